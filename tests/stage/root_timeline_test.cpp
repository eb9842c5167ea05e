/*
 * Checks what the root timeline builds from its data: fonts, texts and the tracks that place its
 * instances. The scripts are replaced by empty ones, so a test can jump to any frame and read the
 * instances there. Fonts must be loaded before texts are measured, which the fixture does before
 * it builds its root. Two tests build their own root instead, to watch the construction itself.
 */
#include "stage/root_timeline.hpp"

#include "runtime/text/markup.hpp"
#include "runtime/text/text_field.hpp"
#include "stage/scenes.hpp"
#include "stage/texts.hpp"
#include "stage/tracks.hpp"
#include "tests/support/shapes.hpp"

namespace tobrinzel {
namespace {

// The scene data alone: no script does anything, so any frame can be visited.
struct BareRoot : RootTimeline {
  using RootTimeline::RootTimeline;
  void startScript() override {}
  void levelSetup() override {}
  void sceneEndJump() override {}
  void scoreScreenScript() override {}
  void menuScript() override {}
  void menuIntroEnd() override {}
  void timeoutScreenScript() override {}
};

TEST(Construction, FontsThatLoadLateAreRegisteredOnALaterFrame) {
  Platform platform;
  BareRoot root(platform);
  root.start();
  EXPECT_FALSE(platform.fonts.find("Dimbo"));

  platform.fonts.load(DimboText_6);
  // Loading alone is not enough; the root registers the fonts when the next frame is constructed.
  platform.scheduler.advance(kFramePeriod);
  EXPECT_TRUE(platform.fonts.find("Dimbo"));
  EXPECT_TRUE(platform.fonts.find("Eras Bold ITC"));
  // Once the fonts are there, the root must stop listening, or it would repeat the work on every
  // frame.
  EXPECT_FALSE(root.hasEventListener(events::kFrameConstructed));
}

TEST(Construction, TheMarkupSettingsAreRestoredEvenIfARegistrationFails) {
  Platform platform;
  const BareRoot first(platform);
  EXPECT_EQ(markupSettings(), MarkupSettings{});
  // The first root is still alive here, so the second fails midway through its construction, after
  // which the settings must be the defaults again.
  EXPECT_THROW(BareRoot{platform}, std::logic_error) << "the platform takes only one root's texts";
  EXPECT_EQ(markupSettings(), MarkupSettings{});
}

struct SceneData : testing::Test {
  SceneData() {
    platform.fonts.load(DimboText_6);
    root = std::make_shared<BareRoot>(platform);
    platform.stage.addChild(root);
  }

  Platform platform;
  std::shared_ptr<BareRoot> root;
};

TEST_F(SceneData, DepthIsDrawnUnderThePerspective) {
  const auto deep = std::make_shared<Clip>();
  // The last row is the translation. Without depth the clip would be drawn at (675, 400); the
  // perspective moves it 200 to the left and 100 up.
  deep->transform[3] = {675, 400, 528.27, 1};
  root->addChild(deep);
  EXPECT_TRUE(near(project(deep->toStage(), {}), {475, 300}));
}

TEST_F(SceneData, EveryTrackFindsItsInstanceOnEveryFrame) {
  const std::vector<AnimationPlayer> players = buildAnimations();
  EXPECT_EQ(players.size(), 79U);
  for (const auto& [scene, instance, tracks] : players) {
    for (const MotionTrack& track : tracks) {
      // Both ends of the range belong to the track, and the transforms must match exactly, not
      // just nearly.
      for (int frame = track.frames.first; frame <= track.frames.last; ++frame) {
        root->gotoAndPlay(scene, frame);
        const DisplayObjectPtr object = root->find(instance);
        ASSERT_TRUE(object && object->transform == track.transformOn(frame))
            << scene << ' ' << instance << ' ' << frame;
      }
    }
  }
}

TEST_F(SceneData, ButtonLabelsKeepTheirBlanks) {
  root->gotoAndPlay(kScoreScene, 1);
  EXPECT_EQ(root->find<TextField>("MENU200")->text(), ".   MENU .");
  EXPECT_EQ(root->find<TextField>("BUY")->text(), ".   BUY FULL VERSION . ");
}

TEST_F(SceneData, NoTextWrapsOrOutgrowsItsBox) {
  const ScopedMarkupSettings asWritten({false, false, false});
  for (const TextPlacement& placement : textPlacements()) {
    Paragraph paragraph = readParagraph(placement.markup);
    // The score changes during play, so its box is measured with five wide digits instead of the
    // text it starts with.
    if (placement.instance == "cislo") paragraph.spans.front().text = "88888";
    const auto runs = layOut(paragraph, TextKind::SingleLine, placement.box.width, platform.fonts);
    // If a text gave no runs, the index would wrap round and at() would throw.
    const TextRun& last = runs.at(runs.size() - 1);
    const double right = last.baselineStart.x + last.font->width(last.text, last.size);
    // The padding is taken off on both sides, as the text has only the space between.
    EXPECT_LE(right - runs.front().baselineStart.x, placement.box.width - 2 * kTextPadding)
        << placement.markup;
  }
}

}  // namespace
}  // namespace tobrinzel
