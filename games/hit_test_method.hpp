/*
 * Keeps the rule for a hit apart from DragGame, which asks it about each drop.
 */
#pragma once

#include "runtime/display_object.hpp"

namespace tobrinzel {

// Judges a drop.
class IHitTestMethod {
 public:
  virtual ~IHitTestMethod() = default;

  [[nodiscard]] virtual bool hitTest(const DisplayObject& target,
                                     const DisplayObject& piece) const = 0;
};

}  // namespace tobrinzel
