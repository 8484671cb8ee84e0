#pragma once

#include <string_view>

#include "runtime/clip.h"

namespace support {

/// The shown clip inside `top` with this instance name, class name or movie path, or null. The
/// topmost one, if there are several.
runtime::Clip* findShown(const runtime::Clip& top, std::string_view label);

/// As `findShown`, but throws if there is none.
runtime::Clip& shown(const runtime::Clip& top, std::string_view label);

}  // namespace support
