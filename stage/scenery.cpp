/*
 * Turns a clip's look into timeline placements for one scene. The backdrop goes in first, and
 * later calls stack in front of it. The pops are built from one-frame placements through the same
 * `place`.
 */
#include "stage/scenery.hpp"

#include "stage/scenes.hpp"

namespace tobrinzel {

ClipLook pictureAt(const Picture& picture, Point origin) {
  return {{{&picture}}, translation(origin)};
}

Scenery::Scenery(Timeline& root, std::string_view scene, const Picture& backdrop)
    : root_(root), scene_(scene) {
  place({1, lastFrameOf(scene)}, {{{.picture = &backdrop, .fillsScreen = true}}});
}

void Scenery::place(FrameRange frames, const ClipLook& look, std::string_view instance) {
  // The look is copied into the maker, because callers pass temporaries and the maker is kept by
  // the timeline.
  const auto make = [look] {
    auto clip = std::make_shared<Clip>();
    clip->sprites = look.sprites;
    clip->transform = look.transform;
    clip->touchArea = look.touchArea;
    return clip;
  };
  root_.place({scene_, frames, instance, make});
}

void Scenery::popInBefore(int frame, const ClipLook& look) {
  pop(frame, -1, look);
}

void Scenery::popOutAfter(int frame, const ClipLook& look) {
  pop(frame, +1, look);
}

void Scenery::pop(int frame, int direction, const ClipLook& look) {
  for (const double scale : {1.02, 1.05, 1.08, 1.08, 1.02, 0.92, 0.78, 0.6, 0.4, 0.18}) {
    // Stepping first leaves `frame` itself free: a pop before 13 fills 12 down to 3, from scale
    // 1.02 to 0.18.
    frame += direction;
    place({frame, frame}, {look.sprites, look.transform * scaling(scale)});
  }
}

}  // namespace tobrinzel
