/*
 * Plays a DragGame with two discs and two targets on a bare stage. Touches turns presses and
 * releases into stage events, the game judges each drop by them, and its own events end up in
 * heard as a string of names. That string shows the order of the events as well as their number.
 * The game sits in an optional, so a test can replace or destroy it while the stage, the touches
 * and the pieces live on.
 */
#include "games/drag_game.hpp"

#include "runtime/touches.hpp"
#include "tests/support/shapes.hpp"

namespace tobrinzel {
namespace {

using Action = PointerInput::Action;

// Two pieces along the bottom, and their targets above them.
struct Dragging : testing::Test {
  Dragging() { startGame(&positions); }

  void startGame(const std::vector<Point>* posArray) {
    // This destroys the previous game, and the listeners with it, so they are added again below.
    // What was heard so far stays.
    game.emplace(stage, pieces, targets, posArray);
    for (const auto type : {DragGame::NO_MATCH, DragGame::MATCH_MADE, DragGame::ALL_DONE}) {
      game->addEventListener(type, {stage, "record", [this](const Event& event) {
                                      heard += std::string(event.type) + " ";
                                    }});
    }
  }
  void drag(Point from, Point to) {
    touches.handle({Action::Press, 0, from});
    // No move comes between, so the piece has to follow the position that the release itself
    // brings.
    touches.handle({Action::Release, 0, to});
  }

  Stage stage;
  Touches touches{stage};
  std::vector<ClipPtr> pieces{addDisc(stage, {100, 400}, 40), addDisc(stage, {300, 400}, 40)};
  std::vector<ClipPtr> targets{addDisc(stage, {100, 100}, 50), addDisc(stage, {300, 100}, 50)};
  // These lie a few units off the targets' centres, so a piece that snaps here can be told from
  // one that rests on its target. The third entry has no piece.
  std::vector<Point> positions{{101, 102}, {303, 104}, {0, 0}};
  std::optional<DragGame> game;
  std::string heard;
};

TEST_F(Dragging, AMissSendsThePieceBackAndLeavesItOnTop) {
  // The point (142, 142) is 42 off the centre each way, inside the box but about 59 away, beyond
  // the radius of 50. In the last case the finger holds the piece 30 left of its centre, so a
  // release at (130, 100) puts the piece at (160, 100), 60 from the target.
  const struct {
    const char* story;
    Point from;
    Point to;
  } misses[] = {
      {"on the other target", {100, 400}, {300, 100}},
      {"in its target's box but off its shape", {100, 400}, {142, 142}},
      {"without moving", {100, 400}, {100, 400}},
      {"the finger is on the target but the piece is not", {70, 400}, {130, 100}},
  };
  for (const auto& [story, from, to] : misses) {
    heard.clear();
    drag(from, to);
    EXPECT_EQ(heard, "noMatch ") << story;
    EXPECT_EQ(pieces[0]->position(), (Point{100, 400})) << story;
    // The last child is drawn on top.
    EXPECT_EQ(stage.children().back(), pieces[0]) << story;
    EXPECT_TRUE(pieces[0]->handCursor) << story;
  }
}

TEST_F(Dragging, AHitSnapsAndLocksAndTheLastOneEndsTheGame) {
  // Held 30 right of its centre, the piece comes down at (135, 110), about 36 from the target's
  // centre: a hit, though the finger itself is outside the disc.
  drag({130, 400}, {165, 110});
  EXPECT_EQ(pieces[0]->position(), positions[0]);
  // A matched piece can't be picked up again, and the attempt adds nothing to heard.
  drag(positions[0], {500, 400});
  EXPECT_EQ(pieces[0]->position(), positions[0]);
  EXPECT_FALSE(pieces[0]->handCursor);
  drag({300, 400}, {300, 100});
  EXPECT_EQ(heard, "matchMade matchMade allDone ");
}

TEST_F(Dragging, ADropIsOverAndDoneWithWhateverIsPressedNext) {
  const ClipPtr button = addDisc(stage, {600, 100}, 40);
  button->addEventListener(events::kClick, {stage, "listen", [](const Event&) {}});
  drag({100, 400}, {100, 100});
  drag({600, 100}, {600, 100});
  // One press on the button has been released and this one gets called off. A game still listening
  // for the end of its drag would judge the piece again or send it back.
  touches.handle({Action::Press, 0, {600, 100}});
  touches.cancelAll();
  EXPECT_EQ(heard, "matchMade ");
  EXPECT_EQ(pieces[0]->position(), positions[0]);
}

TEST_F(Dragging, WithoutPositionsAPieceRestsOnItsTarget) {
  startGame(nullptr);
  drag({100, 400}, {120, 90});
  // Without an array the piece goes from (120, 90), where it was dropped, to the target's own
  // position.
  EXPECT_EQ(pieces[0]->position(), targets[0]->position());
}

TEST_F(Dragging, ANewHitTestMethodJudgesTheNextRelease) {
  struct BelowTheTarget : IHitTestMethod {
    [[nodiscard]] bool hitTest(const DisplayObject& target,
                               const DisplayObject& piece) const override {
      return piece.position().y > target.position().y;
    }
  };
  game->hitTestMethod(BelowTheTarget{});
  // The drop is far from the target, but 300 is greater than 100, so the new method calls it a
  // match.
  drag({100, 400}, {700, 300});
  EXPECT_EQ(heard, "matchMade ");
}

TEST_F(Dragging, AGameMayBeReplacedInMidDragOrByItsOwnListener) {
  touches.handle({Action::Press, 0, {100, 400}});
  startGame(&positions);
  // The game that saw the press is gone, and the new one must not judge a drag that it didn't
  // start. The piece stays where it was let go.
  touches.handle({Action::Release, 0, {100, 100}});
  EXPECT_EQ(heard, "");

  drag({100, 100}, {100, 100});
  // This listener runs after the recording one, so the second match is still heard. The game is
  // gone before allDone could follow.
  game->addEventListener(DragGame::MATCH_MADE, {stage, "end", [&](const Event&) { game.reset(); }});
  drag({300, 400}, {300, 100});
  EXPECT_EQ(heard, "matchMade matchMade ");
}

}  // namespace
}  // namespace tobrinzel
