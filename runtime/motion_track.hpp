#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "runtime/display_object.hpp"
#include "runtime/frame_range.hpp"

namespace tobrinzel {

// A value that runs in a straight line from a track's first frame to its last. A single number
// stands for a value that stays.
struct Ramp {
  constexpr Ramp(double constant) : first(constant), last(constant) {}
  constexpr Ramp(double from, double to) : first(from), last(to) {}

  double first;
  double last;
};

// Scales an instance and turns it about the vertical through its pivot, frame by frame.
struct PerFrameMotion {
  Point start;
  Point pivot;  // in the instance's own coordinates
  Ramp x = 0;   // added to `start`
  Ramp y = 0;
  Ramp scaleX = 1;
  Ramp scaleY = 1;
  Ramp rotationY = 0;
};

// A flat 4 x 4 matrix, by the six entries that are not the identity's:
// x' = m0 x + m4 y + m12 and y' = m1 x + m5 y + m13.
struct HeldPose {
  double m0;
  double m5;
  double m12;
  double m13;
  double m1 = 0;
  double m4 = 0;
};

// Gives an instance its whole transform on each frame of a span.
struct MotionTrack {
  FrameRange frames;
  std::variant<PerFrameMotion, HeldPose> form;

  [[nodiscard]] Transform transformOn(int frame) const;
};

// The tracks of one instance in one scene.
struct AnimationPlayer {
  std::string_view scene;
  std::string_view instance;
  std::vector<MotionTrack> tracks;

  // Leaves the object alone on a frame that no track covers.
  void apply(int frame, DisplayObject& object) const;
};

}  // namespace tobrinzel
