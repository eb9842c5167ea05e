/*
 * Turns the input of several fingers into presses, moves and releases of the stage's one pointer.
 * handle() first drops touches whose target has left the stage, then passes the input to land(),
 * move() or lift(). At most one touch, the holder, works the pointer; another takes it over by its
 * pull or by lifting. holder_ must name a finger in touches_, so the two are cleared together.
 */
#include "runtime/touches.hpp"

#include <algorithm>
#include <cmath>

namespace tobrinzel {
namespace {

constexpr double kWobble = 20;

}  // namespace

void Touches::handle(const PointerInput& input) {
  const auto [action, finger, position] = input;
  forgetThoseOffTheStage();
  switch (action) {
    case PointerInput::Action::Press: land(finger, position); break;
    case PointerInput::Action::Move: move(finger, position); break;
    case PointerInput::Action::Release: lift(finger, position); break;
    case PointerInput::Action::Cancel: return forget(finger);
  }
  if (!holder_) stage_.moveTo(position);  // for the cursor
}

void Touches::cancelAll() {
  while (!touches_.empty()) forget(touches_.begin()->first);
}

void Touches::land(Finger finger, Point at) {
  forget(finger);  // in case its last release was lost
  const DisplayObjectPtr target = stage_.pointerTargetAt(at);
  if (!target || (dragUnderWay() && target == touches_.at(*holder_).target)) return;
  touches_[finger] = {.target = target, .landedAt = at, .resting = dragUnderWay()};
  if (!holder_) givePointerTo(finger);
}

void Touches::move(Finger finger, Point to) {
  if (!touches_.contains(finger)) return;
  Touch& touch = touches_.at(finger);
  // What listens for clicks alone cannot be pulled, however far a thumb slides on it.
  if (touch.target->hasEventListener(events::kMouseDown)) {
    touch.pull = std::max(touch.pull, std::round(distance(touch.landedAt, to)));
  }

  if (holder_ != finger) {
    // While the holder has pulled 8, a touch that is not resting takes the pointer at 9; a resting
    // one needs 21, the first whole number beyond the wobble.
    if (touch.pull <= (touch.resting ? kWobble : holdersPull())) return;
    // It slides along with the hand that drags, and must not snatch its piece afterwards.
    if (dragUnderWay()) return forget(finger);
    givePointerTo(finger);
  }
  stage_.moveTo(to);
  if (dragUnderWay()) restAllBut(finger);
}

void Touches::lift(Finger finger, Point at) {
  move(finger, at);
  // Looked up again, since move() may have forgotten the finger.
  if (!touches_.contains(finger) || touches_.at(finger).resting) return forget(finger);
  // A tap by a finger without the pointer takes it first, so that the release has a press to go
  // with it.
  if (holder_ != finger) givePointerTo(finger);
  restAllBut(finger);
  touches_.erase(finger);
  holder_.reset();
  stage_.moveTo(at);
  stage_.release();
}

void Touches::forget(Finger finger) {
  touches_.erase(finger);
  if (holder_ != finger) return;
  holder_.reset();
  stage_.callOffPress();
}

void Touches::forgetThoseOffTheStage() {
  for (auto next = touches_.begin(); next != touches_.end();) {
    // Steps on before forget() can erase this entry; erasing from a map leaves its other iterators
    // valid.
    const auto& [finger, touch] = *next++;
    if (!touch.target->onStage()) forget(finger);
  }
}

void Touches::givePointerTo(Finger finger) {
  holder_ = finger;
  const Touch& touch = touches_.at(finger);
  // Presses where the touch landed, not where it is now; the caller moves the pointer on from
  // there.
  stage_.press(touch.target, touch.landedAt);
}

void Touches::restAllBut(Finger finger) {
  for (auto& [each, touch] : touches_) touch.resting = each != finger;
}

double Touches::holdersPull() const {
  return holder_ ? touches_.at(*holder_).pull : 0;
}

bool Touches::dragUnderWay() const {
  return holdersPull() > kWobble;
}

}  // namespace tobrinzel
