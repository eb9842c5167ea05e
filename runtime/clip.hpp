#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display_object.hpp"

namespace tobrinzel {

// A display object made of pictures and of other display objects. It draws its own sprites first,
// then its children from the first to the last.
class Clip : public DisplayObject {
 public:
  ~Clip() override;

  std::vector<Sprite> sprites;
  // Under which the children are drawn.
  std::optional<PerspectiveProjection> perspective;
  // Whether it keeps the pointer from the siblings beneath it, wherever the pointer is.
  bool modal = false;

  // Puts the child on top. Adding a child again raises it above its siblings.
  void addChild(DisplayObjectPtr child);
  void addChildAt(DisplayObjectPtr child, std::size_t index);
  void removeChild(DisplayObject& child);
  [[nodiscard]] const std::vector<DisplayObjectPtr>& children() const { return children_; }

  // The topmost descendant that answers the pointer at this point of the stage, if any.
  [[nodiscard]] DisplayObjectPtr pointerTargetAt(Point point) const;

  [[nodiscard]] bool hitTestPoint(Point point) const override;
  void draw(DrawList& list) const override;

 private:
  std::vector<DisplayObjectPtr> children_;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace tobrinzel
