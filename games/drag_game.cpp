/*
 * Follows a piece from the press to the judged drop. A press makes the piece current, starts the
 * stage's drag and puts two temporary listeners on the stage; release and call-off both begin by
 * removing the pair. A release then checks the piece against the target at its own index and
 * announces the outcome.
 */
#include "games/drag_game.hpp"

#include <algorithm>

namespace tobrinzel {
namespace {

// A listener is removed by its name, so adding and removing must use the same one.
constexpr std::string_view kPressHandler = "item_onMouseDown";
constexpr std::string_view kReleaseHandler = "stage_onMouseUp";
constexpr std::string_view kCallOffHandler = "stage_onPressCalledOff";

}  // namespace

DragGame::DragGame(Stage& stage, const std::vector<ClipPtr>& dragArray,
                   const std::vector<ClipPtr>& matchArray, const std::vector<Point>* posArray,
                   std::unique_ptr<IHitTestMethod> method)
    : _stage(stage),
      _dragArray(dragArray),
      _matchArray(matchArray),
      _posArray(posArray),
      _hitTestMethod(method ? std::move(method) : std::make_unique<HitTestPoint>()) {
  for (const ClipPtr& piece : _dragArray) {
    piece->handCursor = true;
    piece->addEventListener(events::kMouseDown,
                            handlerOf(*this, kPressHandler, &DragGame::item_onMouseDown));
  }
}

void DragGame::item_onMouseDown(const Event& event) {
  currentClip = _dragArray[indexOf(event.sender)];
  // Noted before the drag moves the piece, because a miss or a call-off returns it here.
  startX = currentClip->position().x;
  startY = currentClip->position().y;
  currentClip->parent()->addChild(currentClip);
  _stage.startDrag(currentClip);
  // On the stage, since the release need not happen over the piece.
  _stage.addEventListener(events::kMouseUp,
                          handlerOf(*this, kReleaseHandler, &DragGame::stage_onMouseUp));
  _stage.addEventListener(events::kPressCalledOff,
                          handlerOf(*this, kCallOffHandler, &DragGame::stage_onPressCalledOff));
}

void DragGame::stage_onMouseUp(const Event& /*event*/) {
  endDrag();
  const std::size_t index = indexOf(*currentClip);
  const Clip& target = *_matchArray[index];
  if (!_hitTestMethod->hitTest(target, *currentClip)) {
    currentClip->setPosition({startX, startY});
    // Sent last, with the piece already back, as a handler may leave the level.
    dispatchEvent(NO_MATCH);
    return;
  }

  currentClip->setPosition(_posArray ? (*_posArray)[index] : target.position());
  // Locks the piece, so that it cannot be dragged again and counted twice.
  currentClip->removeEventListener(events::kMouseDown, *this, kPressHandler);
  currentClip->handCursor = false;
  ++matchesMade;
  if (!dispatchEvent(MATCH_MADE)) return;
  // With three pieces, the third match gives 3 == 3. A round without pieces has no drop and never
  // gets here.
  if (static_cast<std::size_t>(matchesMade) == _dragArray.size()) dispatchEvent(ALL_DONE);
}

void DragGame::stage_onPressCalledOff(const Event& /*event*/) {
  endDrag();
  currentClip->setPosition({startX, startY});
}

void DragGame::endDrag() {
  // Both go, whichever event came; one left behind would act on the next release or call-off.
  _stage.removeEventListener(events::kMouseUp, *this, kReleaseHandler);
  _stage.removeEventListener(events::kPressCalledOff, *this, kCallOffHandler);
  _stage.stopDrag();
}

// Compares addresses. An object outside the list would give the list's size, so callers must pass
// one of the pieces.
std::size_t DragGame::indexOf(const EventDispatcher& piece) const {
  const auto found = std::find_if(_dragArray.begin(), _dragArray.end(),
                                  [&](const ClipPtr& each) { return each.get() == &piece; });
  return static_cast<std::size_t>(found - _dragArray.begin());
}

}  // namespace tobrinzel
