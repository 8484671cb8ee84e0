#pragma once

#include <filesystem>

#include "shell/settings.h"

// The values given in cmake/Settings.cmake.
namespace app {

shell::Settings builtInSettings();
std::filesystem::path builtInSoundBank();

}  // namespace app
