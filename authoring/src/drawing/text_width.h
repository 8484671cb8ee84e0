#pragma once

#include <string>

#include "drawing/theme.h"

namespace authoring {

/// How wide the app will draw one line of text.
double textWidth(const std::string& text, const TextStyle& style);

}  // namespace authoring
