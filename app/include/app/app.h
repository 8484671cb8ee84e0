#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "app/build_settings.h"
#include "desktop/synthesiser.h"
#include "runtime/stage.h"
#include "services/services.h"
#include "services/stand_ins.h"

namespace app {

/// The folder of the running program, which is where the build puts the movies.
std::filesystem::path programFolder();

/// The whole app, short of a window, a sound device and a browser.
class App {
public:
    /// Starts on the launcher. Throws std::runtime_error if that movie does not load.
    App(runtime::MovieSource movies, services::UrlOpener& urlOpener, services::Trace& trace);

    runtime::Stage& stage() { return stage_; }

    /// Takes a moment. If the bank cannot be read, the app says so on the trace and stays silent.
    bool loadSounds();

    /// Lets exactly the time of these samples pass, and fills them with what is heard in it.
    void play(std::span<desktop::Sample> samples);
    /// How long nothing will move or sound unless there is input; nothing if for ever.
    std::optional<runtime::Seconds> timeToNextChange() const;

private:
    runtime::MovieCode codeFor(std::string_view moviePath) const;

    const shell::Settings settings_ = builtInSettings();
    desktop::Synthesiser synthesiser_;
    runtime::Stage stage_;
    services::StandInAdvertising advertising_{stage_};
    services::StandInConsent consent_{stage_};
    services::StandInPlayServices playServices_;
    const services::Services services_;
};

}  // namespace app
