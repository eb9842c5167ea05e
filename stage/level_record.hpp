#pragma once

#include <optional>
#include <vector>

#include "games/drag_game.hpp"
#include "runtime/timer.hpp"

namespace tobrinzel {

// What one run of a level's setup leaves behind. It stays until that setup runs again.
struct LevelRecord {
  std::vector<ClipPtr> dragArray;
  std::vector<ClipPtr> matchArray;
  std::vector<Point> posArray;
  std::optional<DragGame> dragGame;  // over the three lists
  std::optional<Timer> timer;        // the countdown
};

}  // namespace tobrinzel
