#pragma once

#include "games/hit_test_method.hpp"

namespace tobrinzel {

// A drop hits when the piece's registration point lies on what the target really draws.
class HitTestPoint final : public IHitTestMethod {
 public:
  [[nodiscard]] bool hitTest(const DisplayObject& target,
                             const DisplayObject& piece) const override {
    return target.hitTestPoint(piece.position());
  }
};

}  // namespace tobrinzel
