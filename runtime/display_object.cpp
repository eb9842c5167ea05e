/*
 * Finds an object's place on the stage by climbing its parent chain, and tests the pointer by
 * running that result backwards.
 */
#include "runtime/display_object.hpp"

#include "runtime/clip.hpp"

namespace tobrinzel {

Point DisplayObject::position() const {
  return {transform[3].x, transform[3].y};
}

void DisplayObject::setPosition(Point position) {
  transform[3].x = position.x;
  transform[3].y = position.y;
}

bool DisplayObject::onStage() const {
  return parent_ && parent_->onStage();
}

Transform DisplayObject::toStage() const {
  if (!parent_) return transform;
  const auto& perspective = parent_->perspective;
  // The rightmost factor acts first: the object's own transform, then the parent's perspective,
  // then the parent's way to the stage.
  return parent_->toStage() * (perspective ? perspective->transform() * transform : transform);
}

bool DisplayObject::answersPointerAt(Point point) const {
  if (!hasEventListener(events::kMouseDown) && !hasEventListener(events::kClick)) return false;
  const std::optional<Point> local = unproject(toStage(), point);
  return (local && touchArea.contains(*local)) || hitTestPoint(point);
}

}  // namespace tobrinzel
