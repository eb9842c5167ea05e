#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/clip.hpp"

namespace tobrinzel {

// What one finger, or the mouse, just did.
struct PointerInput {
  enum class Action { Press, Move, Release, Cancel };

  Action action;
  std::int64_t finger;  // any number that tells it from the others
  Point position;       // on the stage; a cancel has none
};

// The top of the display list, where input turns into events.
//
// There is one pointer, and children rest a hand on the glass. So a finger takes the pointer only
// by landing on something that listens, and keeps it until it lifts or that thing leaves the stage.
// Meanwhile all other fingers are ignored.
//
// The pressed object hears `kMouseDown`, and `kClick` if the release is on it too. The stage itself
// hears `kMouseUp` and `kKeyUp`.
class Stage : public Clip {
 public:
  void handlePointer(const PointerInput& input);
  // Ends the press in progress, if any, as a release where the pointer last was. It makes no click.
  void cancelPointer();

  // Until the drag is stopped the object follows the pointer, at the offset that it has now.
  void startDrag(const DisplayObjectPtr& object);
  void stopDrag();

  [[nodiscard]] bool showsHandCursor() const;
  [[nodiscard]] bool onStage() const override { return true; }

 private:
  [[nodiscard]] bool pointerTaken() const;
  void press(const PointerInput& input);
  void moveTo(Point position);
  void release();

  Point pointer_;
  std::optional<std::int64_t> finger_;
  std::weak_ptr<DisplayObject> pressed_;
  std::weak_ptr<DisplayObject> dragged_;
  Point grabOffset_;
};

}  // namespace tobrinzel
