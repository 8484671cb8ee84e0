#pragma once

#include <gmock/gmock.h>

#include "scripted_services.h"
#include "shell/settings.h"
#include "support/test_stage.h"

/// The shell's code on sketched movies that show every control on every frame. Each screen holds
/// all eighty loader buttons; each of their movies is ten plain frames with a clip called "page".
class ShellFixture : public support::TestStage {
public:
    ShellFixture();

    void openLauncher();
    /// Opens the launcher and the content movie, clears the log and taps a language's button.
    void openScreen(std::string_view languageButton = "btn_ing");
    void tapInside(std::string_view holder, std::string_view control);
    void finishLoads() { passFrames(0); }

    ScriptedServices device{log};
    const shell::Settings settings;
};
