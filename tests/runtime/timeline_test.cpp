/*
 * Steps a Timeline one frame at a time through its Scheduler, with no real clock. The tests follow
 * what an arrival on a frame does: instances are made or removed, poses are set, listeners hear
 * that the frame is built, and then its scripts run. Jumps from a script or a listener cut into
 * that order. The last test checks the arithmetic of a motion track by itself.
 */
#include "runtime/timeline.hpp"

#include "tests/support/shapes.hpp"

namespace tobrinzel {
namespace {

struct Playhead : testing::Test {
  void place(std::string_view scene, FrameRange frames, std::string_view name) {
    // Each call makes a new clip, so comparing pointers tells a kept instance from one made
    // afresh.
    timeline.place({scene, frames, name, [] { return std::make_shared<Clip>(); }});
  }
  void note(std::string_view scene, int frame, const std::function<void()>& also = [] {}) {
    timeline.addFrameScript(scene, frame, [=, this] {
      ran += std::string(scene) + std::to_string(frame) + " ";
      also();
    });
  }
  void playFrames(int count) {
    for (int i = 0; i < count; ++i) scheduler.advance(kFramePeriod);
  }

  static constexpr Scene kTwoScenes[] = {{"A", 4}, {"B", 2}};
  // Declared before the timeline, which refers to it and so has to be destroyed first.
  Scheduler scheduler;
  Timeline timeline{scheduler, kTwoScenes};
  std::string ran;
};

TEST_F(Playhead, InstancesAreMadeKeptRemovedAndMadeAfresh) {
  place("A", {3, 3}, "below");
  place("A", {2, 3}, "cat");
  place("B", {1, 2}, "cat");
  timeline.start();
  EXPECT_FALSE(timeline.find("cat"));
  playFrames(1);
  const DisplayObjectPtr first = timeline.find("cat");
  playFrames(1);
  // "below" arrives a frame later but lies underneath, because it was placed first.
  EXPECT_EQ(timeline.children(), (std::vector{timeline.find("below"), first}));

  timeline.gotoAndPlay("B", 2);
  // The scenes each have a "cat", but the one from A isn't carried over into B.
  EXPECT_FALSE(first->parent());
  timeline.gotoAndPlay("A", 2);
  EXPECT_NE(timeline.find("cat"), first);
  EXPECT_EQ(timeline.children().size(), 1U);
}

TEST_F(Playhead, ScriptsRunOncePerArrivalAndMayJumpOrStop) {
  place("B", {2, 2}, "cat");
  note("A", 2, [&] { timeline.gotoAndPlay("B", 2); });
  note("A", 3);
  note("B", 2, [&] {
    // The instances of a frame are there before its script runs.
    EXPECT_TRUE(timeline.find("cat"));
    timeline.stop();
  });
  timeline.start();
  playFrames(10);
  EXPECT_EQ(ran, "A2 B2 ");

  timeline.gotoAndPlay("A", 3);
  playFrames(10);
  // From A3 play passes A4 and B1, and stops again in the script of B2.
  EXPECT_EQ(ran, "A2 B2 A3 B2 ") << "play runs on from one scene into the next";
  EXPECT_THROW(timeline.gotoAndPlay("B", 3), std::out_of_range);
}

TEST_F(Playhead, AJumpFromAListenerSkipsTheScriptOfTheFrameLeft) {
  note("A", 1);
  note("B", 1);
  const auto leave = [&](const Event&) {
    // The event comes for the frame in B as well, and without this test the listener would jump
    // again each time.
    if (timeline.currentScene() == "A") timeline.gotoAndPlay("B", 1);
  };
  timeline.addEventListener(events::kFrameConstructed, {timeline, "leave", leave});
  timeline.start();
  EXPECT_EQ(ran, "B1 ");
}

TEST_F(Playhead, APoseIsSetOnEveryArrivalButNotWhileStanding) {
  place("A", {1, 4}, "cat");
  timeline.addAnimation({"A", "cat", {{{1, 3}, HeldPose{-2, 3, 100, 200, 0.5, 0.25}}}});
  timeline.gotoAndPlay("A", 2);
  timeline.stop();
  const DisplayObjectPtr cat = timeline.find("cat");
  // x = -2 * 10 + 0.25 * 4 + 100 = 81 and y = 0.5 * 10 + 3 * 4 + 200 = 217.
  EXPECT_TRUE(near(project(cat->transform, {10, 4}), {81, 217}));
  cat->setPosition({1, 1});
  // While the playhead stands, a position set from outside, as by a drag, must last.
  playFrames(5);
  EXPECT_EQ(cat->position(), (Point{1, 1}));
  timeline.gotoAndPlay("A", 3);
  EXPECT_EQ(cat->position(), (Point{100, 200}));
}

TEST(Motion, ScalesThenTurnsAboutThePivotAlongStraightRamps) {
  const MotionTrack track{
      {3, 5}, PerFrameMotion{{100, 50}, {10, 5}, {0, 8}, {0, -4}, {2, -1}, 3, {0, 180}}};
  // Seen from the pivot (10, 5) the point is (10, 1), and the pivot starts at (110, 55): 110 + 2 *
  // 10 = 130 and 55 + 3 * 1 = 58.
  EXPECT_TRUE(near(project(track.transformOn(3), {20, 6}), {130, 58}));
  // Half-way the pivot has moved by (4, -2), and the turn of 90 degrees takes away all width,
  // leaving 114 and 55 - 2 + 3 = 56.
  EXPECT_TRUE(near(project(track.transformOn(4), {20, 6}), {114, 56})) << "edge-on";
  // A scale of -1 and a turn of 180 degrees give 118 + 10 = 128.
  EXPECT_TRUE(near(project(track.transformOn(5), {20, 6}), {128, 54})) << "two mirrorings cancel";
}

}  // namespace
}  // namespace tobrinzel
