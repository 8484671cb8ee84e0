#pragma once

#include <vector>

#include "runtime/scene.h"

namespace desktop {

/// The items of either scene that may make the two look different: those that came, went, moved or
/// changed places in the stack.
std::vector<const runtime::SceneItem*> differences(const runtime::Scene& before, const runtime::Scene& after);

}  // namespace desktop
