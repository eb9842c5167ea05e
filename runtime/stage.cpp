/*
 * Holds one press and one drag, and turns what the pointer does into events and positions. The
 * press keeps its target alive, while the drag lapses when its object is destroyed.
 */
#include "runtime/stage.hpp"

#include <utility>

namespace tobrinzel {

void Stage::press(const DisplayObjectPtr& target, Point at) {
  callOffPress();
  pointer_ = at;
  pressed_ = target;
  target->dispatchEvent(events::kMouseDown);
}

void Stage::moveTo(Point position) {
  pointer_ = position;
  if (const DisplayObjectPtr dragged = dragged_.lock()) {
    dragged->setPosition(pointer_ + grabOffset_);
  }
}

void Stage::release() {
  // Cleared before any event goes out, so a handler that calls off the press finds none, and the
  // stage does not hear it end twice.
  const DisplayObjectPtr pressed = std::exchange(pressed_, nullptr);
  if (!pressed) return;
  dispatchEvent(events::kMouseUp);
  // Looked up after `kMouseUp`, whose handlers may have moved or removed the target.
  if (pressed == pointerTargetAt(pointer_)) pressed->dispatchEvent(events::kClick);
}

void Stage::callOffPress() {
  if (std::exchange(pressed_, nullptr)) dispatchEvent(events::kPressCalledOff);
}

void Stage::startDrag(const DisplayObjectPtr& object) {
  dragged_ = object;
  grabOffset_ = object->position() - pointer_;
}

void Stage::stopDrag() {
  dragged_.reset();
}

bool Stage::showsHandCursor() const {
  const bool holds = pressed_ && pressed_->onStage();
  const DisplayObjectPtr target = holds ? pressed_ : pointerTargetAt(pointer_);
  return target && (target->handCursor || target->hasEventListener(events::kClick));
}

}  // namespace tobrinzel
