#pragma once

#include "runtime/timeline.hpp"

namespace tobrinzel {

// Places the clips of the fourteen level scenes: the intro, the pieces and targets, the closings.
void placeLevelScenery(Timeline& root);

}  // namespace tobrinzel
