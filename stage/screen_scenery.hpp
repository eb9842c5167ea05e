#pragma once

#include "runtime/timeline.hpp"

namespace tobrinzel {

// Places the clips of the menu and its opening, the score screen and the time-out screen.
void placeScreenScenery(Timeline& root);

}  // namespace tobrinzel
