/*
 * Follows fingers through Touches to the events that clips and the stage send, and checks which
 * points count as being on a clip. The fixture writes the event types down in order, so a missing,
 * extra or misplaced event fails the comparison. Drags are started by hand on the stage while a
 * finger is down. The last test needs no fingers and asks a transformed clip directly.
 */
#include "runtime/stage.hpp"

#include "runtime/touches.hpp"
#include "tests/support/shapes.hpp"

namespace tobrinzel {
namespace {

using Action = PointerInput::Action;

// A button at (100, 100), with a label on top of it that listens for nothing.
struct Pointer : testing::Test {
  Pointer() {
    // The button was added when its member was initialised, so this disc lies above it and presses
    // must fall through.
    addDisc(stage, {100, 100}, 50);
    for (const std::string_view type : {events::kMouseDown, events::kClick}) record(*button, type);
    // The stage hears these wherever the finger is, so sliding off the button still gives a
    // mouseUp.
    for (const auto type : {events::kMouseUp, events::kPressCalledOff}) record(stage, type);
  }

  void record(EventDispatcher& sender, std::string_view type) {
    sender.addEventListener(
        type, {stage, "record", [this](const Event& event) { heard.push_back(event.type); }});
  }

  using Heard = std::vector<std::string_view>;
  Stage stage;
  Touches touches{stage};
  ClipPtr button = addDisc(stage, {100, 100}, 50);
  Heard heard;
};

TEST_F(Pointer, WhatFingersDoBecomesEvents) {
  constexpr Point kOn{100, 100};
  constexpr Point kOff{300, 300};
  const Heard click{"mouseDown", "mouseUp", "click"};
  const Heard noClick{"mouseDown", "mouseUp"};
  // A press on nothing isn't followed, so sliding on gives no events, and the palm's finger
  // neither blocks the tap nor spoils it when cancelled. A second press on the button calls the
  // first one off; after that the first finger's release goes unheard.
  const struct {
    const char* story;
    std::vector<PointerInput> inputs;
    Heard expected;
  } cases[] = {
      {"a tap", {{Action::Press, 1, kOn}, {Action::Release, 1, kOn}}, click},
      {"sliding off", {{Action::Press, 1, kOn}, {Action::Release, 1, kOff}}, noClick},
      {"sliding on", {{Action::Press, 1, kOff}, {Action::Release, 1, kOn}}, {}},
      {"a cancel",
       {{Action::Press, 1, kOn}, {Action::Cancel, 1, {}}, {Action::Release, 1, kOn}},
       {"mouseDown", "pressCalledOff"}},
      {"a resting palm",
       {{Action::Press, 2, kOff},
        {Action::Press, 1, kOn},
        {Action::Cancel, 2, {}},
        {Action::Release, 1, kOn}},
       click},
      {"a second finger",
       {{Action::Press, 1, kOn},
        {Action::Press, 2, kOn},
        {Action::Release, 2, kOn},
        {Action::Release, 1, kOn}},
       {"mouseDown", "pressCalledOff", "mouseDown", "mouseUp", "click"}},
  };
  for (const auto& [story, inputs, expected] : cases) {
    heard.clear();
    for (const PointerInput& input : inputs) touches.handle(input);
    EXPECT_EQ(heard, expected) << story;
  }
}

TEST_F(Pointer, ADragKeepsItsOffsetAndFollowsOnlyItsOwnFinger) {
  touches.handle({Action::Press, 1, {110, 120}});
  stage.startDrag(button);
  touches.handle({Action::Move, 1, {-500, 300}});
  touches.handle({Action::Move, 2, {0, 0}});
  // The finger took hold 10 right of and 20 below the centre, so the centre goes to -500 - 10 and
  // 300 - 20. The other finger's move is ignored.
  EXPECT_EQ(button->position(), (Point{-510, 280}));
}

TEST_F(Pointer, IsFreeAgainWhenWhatWasHeldLeavesTheStage) {
  const ClipPtr next = addDisc(stage, {300, 300}, 50);
  record(*next, events::kClick);
  touches.handle({Action::Press, 1, {100, 100}});
  // Finger 1 is still down and is never released, yet it must not keep finger 2 from clicking.
  stage.removeChild(*button);
  touches.handle({Action::Press, 2, {300, 300}});
  touches.handle({Action::Release, 2, {300, 300}});
  EXPECT_EQ(heard.back(), "click");
}

TEST(HitTest, ReadsTheDrawnShapeThroughTheTransform) {
  Stage stage;
  stage.perspective = PerspectiveProjection{74, {275, 200}};
  const ClipPtr clip = addDisc(stage, {}, 50);
  // The clip is turned, mirrored and stretched, but the points below are in its own units, where
  // the disc keeps its radius of 50.
  clip->transform = translation({600, 100}) * turnAboutVertical(50) * scaling(-2, 1);
  const auto hits = [&](Point local) {
    return clip->hitTestPoint(project(clip->toStage(), local));
  };
  EXPECT_TRUE(hits({46, 0}));
  // About 46.7 from the centre, while (40, 40) below is about 56.6 away.
  EXPECT_TRUE(hits({-33, 33}));
  EXPECT_FALSE(hits({54, 0}));
  EXPECT_FALSE(hits({40, 40})) << "a corner of its box";
  // Coordinates this large must simply miss.
  EXPECT_FALSE(clip->hitTestPoint({1e300, -1e300}));
  clip->transform = scaling(0, 1);
  // A width scaled to zero can't be undone to find the local point, so even the origin is a miss.
  EXPECT_FALSE(clip->hitTestPoint({0, 0}));
}

}  // namespace
}  // namespace tobrinzel
