#pragma once

#include <memory>
#include <optional>

#include "runtime/draw_list.hpp"
#include "runtime/event_dispatcher.hpp"
#include "runtime/geometry.hpp"

namespace tobrinzel {

class Clip;

// Something that can stand on the stage: it has a place in a parent clip, draws itself there, and
// can be pressed. Its origin is its registration point.
class DisplayObject : public EventDispatcher {
 public:
  Transform transform = kIdentity;
  bool handCursor = false;
  // What answers the pointer besides the drawn shape, in the object's own coordinates.
  Rect touchArea;

  // The registration point in the parent's coordinates. Moving it keeps scale and turn.
  [[nodiscard]] Point position() const;
  void setPosition(Point position);

  [[nodiscard]] Clip* parent() const { return parent_; }
  [[nodiscard]] virtual bool onStage() const;
  // From the object's own coordinates to the stage's, perspective included.
  [[nodiscard]] Transform toStage() const;

  // Whether a point of the stage lies on what the object really draws.
  [[nodiscard]] virtual bool hitTestPoint(Point point) const = 0;
  // Whether the object listens for presses or clicks, and a pointer at this point is on it.
  [[nodiscard]] bool answersPointerAt(Point point) const;

  virtual void draw(DrawList& list) const = 0;

 private:
  friend class Clip;

  Clip* parent_ = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace tobrinzel
