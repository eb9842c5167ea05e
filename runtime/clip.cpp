/*
 * Keeps a tree of display objects and walks it to draw, to find what is under the pointer and to
 * test for hits. A clip's sprites lie below its children, and later children lie above earlier
 * ones; drawing goes up through them and the pointer search goes down. A child's link to its
 * parent does not own it, so each change of children_ must keep parent_ in step.
 */
#include "runtime/clip.hpp"

#include <algorithm>
#include <utility>

namespace tobrinzel {
namespace {

bool draws(const Picture& picture, Point point) {
  const Point inside = point - Point{1.0 * picture.left, 1.0 * picture.top};
  if (!Rect{0, 0, 1.0 * picture.width, 1.0 * picture.height}.contains(inside)) return false;
  // A picture without a shape counts as solid throughout its rectangle.
  if (picture.shape.empty()) return true;

  const auto cell = [](double length) {
    return static_cast<std::size_t>(length / Picture::kShapeCell);
  };
  // One bit to a cell, row by row, lowest bit first. With 10 cells to a row, column 3 of row 2 is
  // bit 23: bit 7 of byte 2.
  const std::size_t bit = cell(inside.y) * cell(picture.width) + cell(inside.x);
  return ((picture.shape[bit / 8] >> (bit % 8)) & 1) != 0;
}

}  // namespace

Clip::~Clip() {
  // Others may still hold a child after the clip is gone, and it must not point to a dead parent.
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Clip::addChild(DisplayObjectPtr child) {
  addChildAt(std::move(child), children_.size());
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy outlives the old parent's.
void Clip::addChildAt(DisplayObjectPtr child, std::size_t index) {
  // Asked before the child leaves its old parent, since afterwards it would look new to the stage.
  // A move within the stage thus sends no event.
  const bool arrives = onStage() && !child->onStage();
  if (child->parent_) child->parent_->removeChild(*child);
  child->parent_ = this;
  // Measured after the removal: moving a child of this same clip to index 3 of 3 leaves two
  // others, so it lands at 2, the end.
  const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
  children_.insert(children_.begin() + place, child);
  if (arrives) child->dispatchEvent(events::kAddedToStage);
}

void Clip::removeChild(DisplayObject& child) {
  if (child.parent_ != this) return;
  // Comes before the erase, which may drop the last owner and destroy the child.
  child.parent_ = nullptr;
  children_.erase(std::find_if(children_.begin(), children_.end(),
                               [&](const auto& each) { return each.get() == &child; }));
}

DisplayObjectPtr Clip::pointerTargetAt(Point point) const {
  // NOLINTNEXTLINE(modernize-loop-convert): the web toolchain has no reverse view.
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (const auto* clip = dynamic_cast<const Clip*>(child->get())) {
      if (DisplayObjectPtr inner = clip->pointerTargetAt(point)) return inner;
      // A modal clip hides the siblings behind it, even where nothing inside it answers. The
      // search ends for this parent only; its own parent goes on with a null result.
      if (clip->modal) break;
    }
    if ((*child)->answersPointerAt(point)) return *child;
  }
  return nullptr;
}

bool Clip::hitTestPoint(Point point) const {
  const Transform space = toStage();
  const auto spriteHit = [&](const Sprite& sprite) {
    const std::optional<Point> local = unproject(space * sprite.transform, point);
    // A point that cannot be mapped back into the sprite's plane counts as a miss.
    return local && draws(*sprite.picture, *local);
  };
  const auto childHit = [&](const auto& child) { return child->hitTestPoint(point); };
  return std::any_of(sprites.begin(), sprites.end(), spriteHit) ||
         std::any_of(children_.begin(), children_.end(), childHit);
}

void Clip::draw(DrawList& list) const {
  const Transform space = toStage();
  // Works on a copy, so the clip's own sprite keeps its local transform for the next drawing.
  for (Sprite sprite : sprites) {
    sprite.transform = space * sprite.transform;
    list.emplace_back(sprite);
  }
  for (const auto& child : children_) child->draw(list);
}

}  // namespace tobrinzel
