#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "assets/assets.hpp"
#include "runtime/clip.hpp"

namespace tobrinzel {

// A clip that draws a disc of this radius around its position.
inline ClipPtr addDisc(Clip& parent, Point position, double radius) {
  auto clip = std::make_shared<Clip>();
  clip->sprites = {{&drawings::disc, scaling(radius / 86)}};
  clip->setPosition(position);
  parent.addChild(clip);
  return clip;
}

// How wide a sprite is drawn: 1 at its natural size, 0 edge-on, and negative if mirrored.
[[nodiscard]] inline double breadthOf(const Sprite& sprite) {
  return project(sprite.transform, {0.5, 0}).x - project(sprite.transform, {-0.5, 0}).x;
}

inline std::ostream& operator<<(std::ostream& out, Point point) {
  return out << '(' << point.x << ", " << point.y << ')';
}

[[nodiscard]] inline testing::AssertionResult near(Point a, Point b, double tolerance = 0.01) {
  if (distance(a, b) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << a << " is not near " << b;
}

}  // namespace tobrinzel
