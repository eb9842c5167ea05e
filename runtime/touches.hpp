#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "runtime/stage.hpp"

namespace tobrinzel {

// What one finger, or the mouse, just did.
struct PointerInput {
  enum class Action { Press, Move, Release, Cancel };

  Action action;
  std::int64_t finger;  // any number that tells it from the others
  Point position;       // on the stage; a cancel has none
};

// Decides which of the touches on the glass works the stage's one pointer. Children rest a hand
// where they play, and nothing tells a palm from a finger but what it does next:
//
// - A touch counts only if it lands on something that listens, and while that stays on the stage.
// - It taps by lifting, and drags by pulling what it lies on further than a wobble. Until one of
//   them does either, the pointer is lent to the touch that has pulled furthest.
// - A drag keeps the pointer to its end.
// - Once one touch drags or taps, the others are resting: they may still drag later, but their
//   wobbling and lifting do nothing.
//
// A touch that loses the pointer has its press called off.
class Touches {
 public:
  explicit Touches(Stage& stage) : stage_(stage) {}

  void handle(const PointerInput& input);
  void cancelAll();

 private:
  using Finger = std::int64_t;

  struct Touch {
    DisplayObjectPtr target;
    Point landedAt;
    bool resting = false;
    double pull = 0;  // the furthest that it has been from there
  };

  void land(Finger finger, Point at);
  void move(Finger finger, Point to);
  void lift(Finger finger, Point at);
  void forget(Finger finger);
  void forgetThoseOffTheStage();

  void givePointerTo(Finger finger);
  void restAllBut(Finger finger);
  [[nodiscard]] double holdersPull() const;
  [[nodiscard]] bool dragUnderWay() const;

  Stage& stage_;
  std::map<Finger, Touch> touches_;
  std::optional<Finger> holder_;  // of the pointer
};

}  // namespace tobrinzel
