#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/movie_code.h"
#include "runtime/movie_file.h"
#include "runtime/scene.h"
#include "runtime/sound_output.h"

namespace runtime {

class ScrollPane;

/// Plays movies: it keeps their time, hands them the pointer and says what there is to paint.
class Stage {
public:
    Stage(MovieSource movies, CodeSource code, SoundOutput& sound);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Shows the first movie at once; the stage takes its size and background. Throws BadMovie.
    Clip& open(const std::string& path);
    /// Builds a movie's root, which starts when it is added to a clip. Throws BadMovie.
    std::shared_ptr<Clip> instantiate(const std::string& path);
    std::shared_ptr<Clip> instantiate(const std::string& path, MovieCode code);

    /// The clip that holds everything shown.
    Clip& display() const { return *display_; }
    Size size() const { return size_; }
    Color background() const { return background_; }
    Scene scene() const;

    /// Runs the posted tasks, then lets `span` pass on every playing timeline.
    void advance(Seconds span);
    Seconds now() const { return now_; }
    /// How long the stage will stay as it is if left alone; nothing if for ever.
    std::optional<Seconds> timeToNextChange() const;
    /// Runs `task` between frames, on the next advance, unless `owner` has ended by then.
    void post(const Listener& owner, std::function<void()> task);

    /// A press and its release are a tap, unless the pointer was dragged in between.
    void press(Point at);
    void move(Point to);
    void release(Point at);
    void tap(Point at);
    /// A positive distance shows what lies further down.
    void scroll(Point at, double distance);

    SoundOutput& sound() const { return sound_; }
    /// Cuts every note. A playing timeline then stays silent until something sends it to a frame.
    void stopAllSounds();

private:
    friend class Timeline;

    struct Task {
        std::weak_ptr<void> owner;
        std::function<void()> run;
    };

    struct Press {
        Point last;
        std::weak_ptr<ScrollPane> pane;
        bool dragging = false;
    };

    void schedule(Timeline& timeline);
    std::vector<std::shared_ptr<Timeline>> playingTimelines() const;
    std::shared_ptr<Timeline> firstDue(Seconds by) const;
    void passTime(Seconds until);
    /// The topmost clip drawn at a point, then each clip that holds it.
    std::vector<std::shared_ptr<Clip>> clipsAt(Point at) const;
    std::shared_ptr<ScrollPane> paneAt(Point at) const;

    MovieSource movies_;
    CodeSource code_;
    SoundOutput& sound_;
    Size size_;
    Color background_ = 0;

    Seconds now_ = 0;
    std::uint64_t moviesLoaded_ = 0;
    std::vector<Task> tasks_;
    std::vector<std::weak_ptr<Timeline>> scheduled_;  // In the order in which they were set playing.
    std::optional<Press> press_;
    std::shared_ptr<Clip> display_;
};

}  // namespace runtime
