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
  EXPECT_FALSE(app.refresh());
  EXPECT_EQ(app.untilNextWake(), 1s);
  wait(1s);
  EXPECT_TRUE(app.refresh());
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

TEST_F(Playing, LosingFocusDropsThePieceWhereItIs) {
  enterLevel(4);
  press(on("kos"));
  moveTo(on("fourthMatch"));
  app.loseFocus();
  EXPECT_THAT(host.requests, ElementsAre("sound match"));
}

TEST_F(Playing, NothingHappensAfterTheExit) {
  enterLevel(4);
  app.releaseKey(Key::Back);
  drop("kos", kNowhere);
  wait(1min);
  EXPECT_EQ(score(), 1000);
  EXPECT_EQ(app.untilNextWake(), std::nullopt);
}

TEST_F(Playing, TheStandInShareSheetCopiesAndLeavesTheScreenAsItWas) {
  constexpr Point kCopy{300, 330};
  constexpr Point kClose{500, 330};
  host.offersShareSheet = false;
  reachScoreScreen();
  host.requests.clear();
  app.refresh();

  tap("SHARE");
  press({20, 470}, 5);  // a resting palm
  tap(kClose);
  EXPECT_FALSE(app.refresh());
  tap("SHARE");
  app.releaseKey(Key::Back);
  EXPECT_FALSE(app.refresh());

  tap("SHARE");
  tap("MENU200");  // beneath the veil
  tap(kCopy);
  EXPECT_EQ(scene(), "Scene 200");
  EXPECT_THAT(host.requests,
              ElementsAre("copy Tobrinzel - The ZIDEZUR UVID FREE version - MY SCORE IS:1400"));
}

}  // namespace
}  // namespace tobrinzel
