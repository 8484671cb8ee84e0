/*
 * Holds the app together around one stage: it chooses the code for each movie by path, loads the
 * sound bank, and moves picture and sound forward in step. The stage asks codeFor for a movie's
 * code, and that code reaches the outside world through the bundle of services. Time passes in
 * play, where the stage and then the synthesiser take each block of samples in turn.
 */
#include "app/app.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "lesson_player/lesson_code.h"
#include "lesson_tables/lesson_tables.h"
#include "shell/shell_code.h"
#include "shell_tables/loader_buttons.h"

namespace app {
namespace {

bool oneLoads(std::span<const shell::LoaderButtonEntry> buttons, std::string_view moviePath) {
    return std::ranges::find(buttons, moviePath, &shell::LoaderButtonEntry::moviePath) != buttons.end();
}

}  // namespace

std::filesystem::path programFolder() {
    // Follows Linux's link to the running executable, so the answer does not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

App::App(runtime::MovieSource movies, services::UrlOpener& urlOpener, services::Trace& trace)
    : stage_(
          std::move(movies), [this](std::string_view path) { return codeFor(path); }, synthesiser_),
      services_{advertising_, consent_, playServices_, urlOpener, trace} {
    // The launcher is opened here, not among the initialisers, because codeFor reads services_,
    // which is the last member to be built.
    try {
        stage_.open(std::string(shell::launcher::moviePath));
    } catch (const runtime::BadMovie& reason) {
        throw std::runtime_error(std::string("cannot load launcher.movie from beside the program: ") +
                                 reason.what());
    }
}

// Tries the fixed movies first, then the pages, then lessons 1 to lessonCount. A path that matches
// none of them gets an empty MovieCode, not an error.
runtime::MovieCode App::codeFor(std::string_view moviePath) const {
    if (moviePath == shell::launcher::moviePath) return shell::launcherCode(services_);
    if (moviePath == shell::content::moviePath) return shell::contentCode(services_, settings_);
    if (oneLoads(shell::instructionsButtons, moviePath)) return shell::instructionsCode();
    if (oneLoads(shell::rateButtons, moviePath)) return shell::ratePageCode(services_.urlOpener, settings_);
    for (int number = 1; number <= lesson_tables::lessonCount; ++number) {
        if (moviePath == lesson_tables::moviePathOf(number))
            return lesson_player::lessonCode(lesson_tables::tableOf(number));
    }
    return {};
}

bool App::loadSounds() {
    const std::filesystem::path bank = builtInSoundBank();
    if (synthesiser_.loadBank(bank)) return true;
    services_.trace.write("Cannot read the sound bank " + bank.string() + "; carrying on without sound");
    return false;
}

void App::play(std::span<desktop::Sample> samples) {
    while (!samples.empty()) {
        // The last block may be shorter than blockSize. Time advances by the block's own length,
        // so the total matches the samples exactly.
        const auto block = samples.first(std::min<std::size_t>(samples.size(), desktop::blockSize));
        // The stage goes first, so that what it starts in this block can be heard in the same
        // block.
        stage_.advance(static_cast<double>(block.size()) / desktop::sampleRate);
        synthesiser_.render(block);
        samples = samples.subspan(block.size());
    }
}

std::optional<runtime::Seconds> App::timeToNextChange() const {
    // A note still sounding counts as change now, even if the stage is still. Zero is a real
    // answer here and differs from an empty one, which means for ever.
    return synthesiser_.isSounding() ? 0 : stage_.timeToNextChange();
}

}  // namespace app
