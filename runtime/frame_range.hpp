#pragma once

namespace tobrinzel {

// Frames of one scene, counted from 1, both ends included.
struct FrameRange {
  int first = 1;
  int last = 1;

  [[nodiscard]] constexpr bool contains(int frame) const { return frame >= first && frame <= last; }
};

}  // namespace tobrinzel
