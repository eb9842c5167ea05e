/*
 * Drives the whole app through the Playing fixture and checks what it asks of its host: when a new
 * picture is due, what lies on top, when it next wants waking, and which requests it makes.
 * refresh() reports whether anything changed since the last picture, so the tests call it first to
 * settle earlier changes.
 */
#include "tests/support/playing.hpp"

namespace tobrinzel {
namespace {

using testing::ElementsAre;

TEST_F(Playing, TheAppAsksForAPictureOnlyWhenSomethingChanged) {
  enterLevel(4);
  EXPECT_TRUE(app.refresh());
  moveTo(on("kos"));
  EXPECT_TRUE(app.showsHandCursor());
  moveTo(kNowhere);
  EXPECT_FALSE(app.showsHandCursor());
  // The cursor went to a hand and back, yet neither change calls for a new picture.
  EXPECT_FALSE(app.refresh());
  EXPECT_EQ(app.untilNextWake(), 1s);
  for (const char* tick : {"the first score", "the next in its place"}) {
    wait(1s);
    EXPECT_TRUE(app.refresh()) << tick;
  }
}

TEST_F(Playing, ADraggedPieceIsOnTopAndUnderTheFingerInTheNextPicture) {
  enterLevel(4);
  press(on("kos"));
  moveTo({333, 222});
  ASSERT_TRUE(app.refresh());
  const auto& top = std::get<Sprite>(app.drawList().back());
  EXPECT_EQ(top.picture, &animals::blackBird);
  EXPECT_TRUE(near(project(top.transform, {}), {333, 222}));
}

TEST_F(Playing, NothingHappensAfterTheExit) {
  enterLevel(4);
  app.releaseKey(Key::Back);
  drop("kos", kNowhere);
  wait(1min);
  // The drop costs no points and a minute takes none off, so both input and countdown have
  // stopped.
  EXPECT_EQ(score(), 1000);
  EXPECT_EQ(app.untilNextWake(), std::nullopt);
}

TEST_F(Playing, TheStandInShareSheetCopiesAndLeavesTheScreenAsItWas) {
  host.offersShareSheet = false;
  reachScoreScreen();
  host.requests.clear();
  // Uses up the change left from reaching the screen; otherwise the first EXPECT_FALSE below would
  // see it.
  app.refresh();

  tap("SHARE");
  press({20, 470}, 5);  // a resting palm
  tap("CLOSE");
  EXPECT_FALSE(app.refresh());
  tap("SHARE");
  app.releaseKey(Key::Back);
  EXPECT_FALSE(app.refresh());

  tap("SHARE");
  tap("MENU200");  // beneath the veil
  tap("COPY");
  EXPECT_EQ(scene(), "Scene 200");
  EXPECT_THAT(host.requests,
              ElementsAre("copy Tobrinzel - The ZIDEZUR UVID FREE version - MY SCORE IS:1400"));

  app.releaseKey(Key::Menu);
  waitUntilThePlayheadStops();
  tap("BT02");
  EXPECT_EQ(scene(), "Scene 4") << "the sheet is still over the menu";
}

TEST_F(Playing, ADoubleTapAnywhereOnCloseOnlyClosesTheSheet) {
  host.offersShareSheet = false;
  reachScoreScreen();
  tap("SHARE");
  const auto close =
      std::dynamic_pointer_cast<TextField>(app.platform().stage.pointerTargetAt(on("CLOSE")));
  const Point corner = project(close->toStage(), {});
  // Once the first tap has closed the sheet, the second reaches the game beneath. The search
  // therefore starts at the game's root rather than the stage, and no pixel of the button may find
  // a target there.
  for (int y = 0; y < close->box().height; ++y) {
    for (int x = 0; x < close->box().width; ++x) {
      ASSERT_FALSE(app.root().pointerTargetAt(corner + Point{1.0 * x, 1.0 * y})) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace tobrinzel
