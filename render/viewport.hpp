#pragma once

#include <algorithm>

#include "runtime/geometry.hpp"

namespace tobrinzel {

// Where the stage lies on a screen: as large as fits, centred, never distorted. All in the screen's
// real pixels.
class Viewport {
 public:
  explicit Viewport(Size screen) : Viewport(screen, {0, 0, screen.width, screen.height}) {}
  // The stage keeps within `safeArea`, clear of notches; the backdrop fills the rest.
  Viewport(Size screen, Rect safeArea)
      : screen_{std::max(screen.width, 1.0), std::max(screen.height, 1.0)},
        scale_(std::min(std::max(safeArea.width, 1.0) / kStageSize.width,
                        std::max(safeArea.height, 1.0) / kStageSize.height)),
        corner_{safeArea.x + (safeArea.width - kStageSize.width * scale_) / 2,
                safeArea.y + (safeArea.height - kStageSize.height * scale_) / 2} {}

  [[nodiscard]] Size screen() const { return screen_; }
  // Screen pixels to one stage pixel.
  [[nodiscard]] double scale() const { return scale_; }
  [[nodiscard]] Transform toScreen() const { return translation(corner_) * scaling(scale_); }
  [[nodiscard]] Point toStage(Point pixel) const {
    return {(pixel.x - corner_.x) / scale_, (pixel.y - corner_.y) / scale_};
  }

 private:
  Size screen_;
  double scale_;
  Point corner_;
};

}  // namespace tobrinzel
