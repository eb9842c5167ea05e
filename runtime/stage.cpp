#include "runtime/stage.hpp"

namespace tobrinzel {

void Stage::handlePointer(const PointerInput& input) {
  const bool holdsPointer = finger_ == input.finger;
  if (!holdsPointer && pointerTaken()) return;

  switch (input.action) {
    case PointerInput::Action::Press: press(input); break;
    case PointerInput::Action::Move: moveTo(input.position); break;
    case PointerInput::Action::Release:
      moveTo(input.position);
      if (holdsPointer) release();
      break;
    case PointerInput::Action::Cancel:
      if (holdsPointer) cancelPointer();
      break;
  }
}

void Stage::cancelPointer() {
  if (!finger_) return;
  finger_.reset();
  pressed_.reset();
  dispatchEvent(events::kMouseUp);
}

void Stage::startDrag(const DisplayObjectPtr& object) {
  dragged_ = object;
  grabOffset_ = object->position() - pointer_;
}

void Stage::stopDrag() {
  dragged_.reset();
}

bool Stage::showsHandCursor() const {
  const DisplayObjectPtr target = pointerTaken() ? pressed_.lock() : pointerTargetAt(pointer_);
  return target && (target->handCursor || target->hasEventListener(events::kClick));
}

bool Stage::pointerTaken() const {
  const DisplayObjectPtr pressed = pressed_.lock();
  return pressed && pressed->onStage();
}

void Stage::press(const PointerInput& input) {
  // A press may still be open: its release was lost, or what it held has left the stage.
  cancelPointer();
  pointer_ = input.position;
  const DisplayObjectPtr target = pointerTargetAt(pointer_);
  if (!target) return;
  finger_ = input.finger;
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
  const DisplayObjectPtr pressed = pressed_.lock();
  cancelPointer();
  if (pressed && pressed == pointerTargetAt(pointer_)) pressed->dispatchEvent(events::kClick);
}

}  // namespace tobrinzel
