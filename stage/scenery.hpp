#pragma once

#include <string_view>
#include <vector>

#include "runtime/timeline.hpp"

namespace tobrinzel {

// A clip as the scene data places it.
struct ClipLook {
  std::vector<Sprite> sprites;
  Transform transform = kIdentity;
  Rect touchArea = {};
};

// One picture with its origin at a point.
[[nodiscard]] ClipLook pictureAt(const Picture& picture, Point origin);

// Places the clips of one scene, from the back to the front.
class Scenery {
 public:
  // The backdrop stands on every frame.
  Scenery(Timeline& root, std::string_view scene, const Picture& backdrop);

  [[nodiscard]] std::string_view scene() const { return scene_; }

  void place(FrameRange frames, const ClipLook& look, std::string_view instance = {});
  // Stills of growing size on the ten frames before `frame`, so that what is placed there pops up.
  void popInBefore(int frame, const ClipLook& look);
  // The same in reverse, on the ten frames after `frame`.
  void popOutAfter(int frame, const ClipLook& look);

 private:
  void pop(int frame, int direction, const ClipLook& look);

  Timeline& root_;
  std::string_view scene_;
};

}  // namespace tobrinzel
