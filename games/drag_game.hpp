#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "games/hit_test_point.hpp"
#include "runtime/stage.hpp"

namespace tobrinzel {

// One round of drag-and-match. It makes the pieces draggable and judges each drop against the
// piece's own target: a hit snaps the piece into place and locks it, a miss sends it back. It knows
// nothing of scores, sounds or scenes, and only announces what happened.
//
// A press that is called off is no drop: the piece goes back, and nothing is announced.
class DragGame : public EventDispatcher {
 public:
  static constexpr std::string_view NO_MATCH = "noMatch";
  static constexpr std::string_view MATCH_MADE = "matchMade";
  static constexpr std::string_view ALL_DONE = "allDone";  // right after the last MATCH_MADE

  // Entry i of `matchArray` and of `posArray` belongs to piece i of `dragArray`. Without positions
  // a piece comes to rest on its target's own position. The lists are kept, not copied, so they
  // must outlive the game; the pieces' parent must use the stage's coordinates.
  DragGame(Stage& stage, const std::vector<ClipPtr>& dragArray,
           const std::vector<ClipPtr>& matchArray, const std::vector<Point>* posArray = nullptr,
           std::unique_ptr<IHitTestMethod> method = nullptr);

  // Judges from the next release on. It takes a value, so there is no way to hand it none.
  template <std::derived_from<IHitTestMethod> Method>
  void hitTestMethod(Method method) {
    _hitTestMethod = std::make_unique<Method>(std::move(method));
  }

 private:
  void item_onMouseDown(const Event& event);
  void stage_onMouseUp(const Event& event);
  void stage_onPressCalledOff(const Event& event);
  void endDrag();
  [[nodiscard]] std::size_t indexOf(const EventDispatcher& piece) const;

  std::int32_t matchesMade = 0;
  Stage& _stage;
  const std::vector<ClipPtr>& _dragArray;
  const std::vector<ClipPtr>& _matchArray;
  const std::vector<Point>* _posArray;
  std::unique_ptr<IHitTestMethod> _hitTestMethod;
  ClipPtr currentClip;
  double startX = 0;
  double startY = 0;
};

}  // namespace tobrinzel
