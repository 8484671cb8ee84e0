// Walks through the app without a window, one step a line of standard input:
//
//   tap X Y        a tap at that place on the stage
//   wait SECONDS   lets time pass
//   picture FILE   writes the stage as a PNG
//   record FILE    writes all sound from here on as a WAV
//   look           prints a line of JSON: the shown clips, and what was traced and opened since the last look

#include <algorithm>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "desktop/image.h"
#include "runtime/movie_instance.h"
#include "walk/simulation.h"
#include "wav_file.h"

namespace {

using Json = nlohmann::ordered_json;

Json describeChildren(const runtime::Clip& holder) {
    Json clips = Json::array();
    for (const auto& clip : holder.children()) {
        if (!clip->isShown()) continue;
        const runtime::Rect box = clip->bounds();
        Json description{{"name", clip->name()},
                         {"class", clip->className()},
                         {"frame", clip->currentFrame()},
                         {"playing", clip->isPlaying()},
                         {"box", {box.x, box.y, box.width, box.height}}};
        if (const auto* movie = clip->rootedMovie()) {
            description["movie"] = movie->path();
            description["rate"] = movie->data().rate;
        }
        description["children"] = describeChildren(*clip);
        clips.push_back(std::move(description));
    }
    return clips;
}

/// The words of one line. Each reader throws if it does not find what it expects.
class Step {
public:
    explicit Step(const std::string& line) : words_(line) { words_ >> verb; }

    std::string verb;

    double number() {
        double value = 0;
        if (!(words_ >> value)) throw std::runtime_error("a number is missing");
        return value;
    }

    std::string fileName() {
        std::string name;
        if (!std::getline(words_ >> std::ws, name)) throw std::runtime_error("a file name is missing");
        return name;
    }

    void finish() {
        if (std::string extra; words_ >> extra) throw std::runtime_error("unexpected \"" + extra + '"');
    }

private:
    std::istringstream words_;
};

class Walker {
public:
    Walker() { simulation_.app.loadSounds(); }

    void take(Step step) {
        if (step.verb == "tap") {
            const runtime::Point at{step.number(), step.number()};
            step.finish();
            simulation_.stage.tap(at);
        } else if (step.verb == "wait") {
            const runtime::Seconds seconds = step.number();
            step.finish();
            wait(seconds);
        } else if (step.verb == "picture") {
            picture(step.fileName());
        } else if (step.verb == "record") {
            recordings_.emplace_back(step.fileName());
        } else if (step.verb == "look") {
            step.finish();
            look();
        } else if (!step.verb.empty()) {
            throw std::runtime_error("the steps are tap, wait, picture, record and look");
        }
    }

private:
    void wait(runtime::Seconds seconds) {
        constexpr runtime::Seconds aDay = 86'400;
        if (seconds < 0 || seconds > aDay) throw std::runtime_error("a wait lasts from no time to a day");
        while (seconds > 0) {
            const walk::Sound sound = simulation_.wait(std::min(seconds, 1.0));
            for (walk::WavFile& recording : recordings_) recording.append(sound);
            seconds -= 1;
        }
    }

    void picture(const std::string& file) const {
        const runtime::Size size = simulation_.stage.size();
        desktop::Image image(static_cast<int>(size.width), static_cast<int>(size.height));
        desktop::Painter().paint(simulation_.stage, image.pixels());
        image.savePng(file);
    }

    void look() {
        const Json report{{"stage", describeChildren(simulation_.stage.display())},
                          {"trace", std::exchange(simulation_.trace, {})},
                          {"opened", std::exchange(simulation_.opened, {})}};
        std::cout << report << std::endl;
    }

    walk::Simulation simulation_;
    std::vector<walk::WavFile> recordings_;
};

}  // namespace

int main() {
    std::string line;
    try {
        Walker walker;
        while (std::getline(std::cin, line)) walker.take(Step(line));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "walk: " << (line.empty() ? "" : line + ": ") << error.what() << '\n';
        return 1;
    }
}
