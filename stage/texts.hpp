#pragma once

#include <vector>

#include "runtime/text/text_platform.hpp"

namespace tobrinzel {

// Every text field of the game, in the order of registration.
[[nodiscard]] std::vector<TextPlacement> textPlacements();

}  // namespace tobrinzel
