#pragma once

#include <memory>

#include "runtime/clip.hpp"

namespace tobrinzel {

// The top of the display list, where what the pointer does turns into events. There is one pointer;
// which finger works it is for Touches to say.
//
// The pressed object hears `kMouseDown`, and `kClick` if the release is on it too. The stage itself
// hears how each press ends, as `kMouseUp` or as `kPressCalledOff`, and it hears `kKeyUp`.
class Stage : public Clip {
 public:
  // Calls off the press in progress first.
  void press(const DisplayObjectPtr& target, Point at);
  void moveTo(Point position);
  void release();
  // Ends the press in progress, if any, as one that the player did not mean to end.
  void callOffPress();

  // Until the drag is stopped the object follows the pointer, at the offset that it has now.
  void startDrag(const DisplayObjectPtr& object);
  void stopDrag();

  [[nodiscard]] bool showsHandCursor() const;
  [[nodiscard]] bool onStage() const override { return true; }

 private:
  Point pointer_;
  DisplayObjectPtr pressed_;
  std::weak_ptr<DisplayObject> dragged_;
  Point grabOffset_;
};

}  // namespace tobrinzel
