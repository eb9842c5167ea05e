/*
 * Turns each placement into a recipe for a field, then passes the recipes to the timeline in the
 * order of registration.
 */
#include "runtime/text/text_platform.hpp"

#include <stdexcept>
#include <utility>

#include "runtime/text/text_field.hpp"

namespace tobrinzel {

void TextPlatform::registerField(const TextPlacement& placement) {
  if (complete_) throw std::logic_error("a text field was registered after the last one");
  // The markup is read once, here; each call then makes a new field from a copy of the paragraph.
  // The captured `this` must still exist at every call.
  const auto make = [this, corner = placement.corner, box = placement.box,
                     paragraph = readParagraph(placement.markup)] {
    auto field = std::make_shared<TextField>(fonts_, kind_, box, paragraph);
    field->setPosition(corner);
    return field;
  };
  registered_.push_back({placement.scene, placement.frames, placement.instance, make});
}

void TextPlatform::completeRegistrations(Timeline& root) {
  complete_ = true;
  for (Placement& placement : std::exchange(registered_, {})) root.place(std::move(placement));
}

}  // namespace tobrinzel
