// The menu, the score and time-out screens, and the device keys.

#include "tests/support/playing.hpp"

namespace tobrinzel {
namespace {

using testing::ElementsAre;
using Way = std::pair<const char*, std::function<void(Player&)>>;

TEST_F(Playing, EachMenuButtonEntersItsLevelAndEachLevelLeadsBack) {
  openMenu();
  for (const auto& [level, button] : kMenuEntries) {
    tap(button);
    EXPECT_EQ(scene(), sceneOf(level));
    // Level 1 shares its scene with the intro and starts at frame 421; the other levels start on
    // the first frame of their own scenes.
    EXPECT_EQ(frame(), level == 1 ? 421 : 1);
    waitFrames(1);
    tap(level == 1 ? "MENU" : "MENU" + std::to_string(level));
    // The opening takes 16 frames. On the last one before the menu stands, a tap on a button must
    // still do nothing.
    waitFrames(15);
    tap("BT03");  // still turning
    EXPECT_EQ(scene(), "Scene MENU");
    waitFrames(1);
    ASSERT_EQ(scene(), "Scene MENU2");
    // With no wake pending, nothing is left to run, neither a countdown nor the playhead.
    EXPECT_EQ(app.untilNextWake(), std::nullopt) << "a countdown is still running";
  }
  tap("BT15");
  EXPECT_THAT(host.requests, ElementsAre("exit"));
}

TEST_F(Playing, TheStartFlagTakesNoPressFromTheFirstButton) {
  openMenu();
  // This point lies under the flag, and the press must pass through to the button for level 1.
  tap(Point{34, 32});
  EXPECT_EQ(scene(), "Scene 1");
}

TEST(TheMenusOpening, LetsTheCountdownRunOn) {
  for (const auto& [score, scene] : {std::pair{2, "Scene MENU2"}, {1, "Scene TIMEOUT"}}) {
    Player player;
    player.enterLevel(7);
    player.waitUntilScoreIs(score);
    // The tap comes 900 ms after a tick, so the next tick falls during the opening. From 2 it
    // leaves 1 and the menu arrives; from 1 it leaves 0 and the time-out takes over.
    player.wait(900ms);
    player.tap("MENU7");
    player.wait(1min);
    EXPECT_EQ(player.scene(), scene);
    EXPECT_EQ(player.score(), score - 1);
  }
}

TEST_F(Playing, OnlyLevelOneResetsTheScore) {
  reachTimeoutScreen();
  enterLevel(13);
  EXPECT_EQ(score(), 0);
  // The level starts at 0, so its first tick gives -1, and a score below zero must time out just
  // as zero does.
  wait(1s);
  EXPECT_EQ(scene(), "Scene TIMEOUT");
  EXPECT_EQ(score(), -1);
  enterLevel(1);
  EXPECT_EQ(score(), 1000);
}

TEST_F(Playing, BothEndScreensPlayAgainOrOpenTheMenu) {
  for (const auto& [reach, menuButton] : {std::pair{&Player::reachScoreScreen, "MENU200"},
                                          {&Player::reachTimeoutScreen, "TIMEOUT"}}) {
    (this->*reach)();
    tap("PLAYAGAIN");
    // Frame 420 is the one before level 1 starts, so a single frame more begins the level.
    EXPECT_EQ(frame(), 420);
    waitFrames(1);
    EXPECT_EQ(scene(), "Scene 1");
    EXPECT_EQ(score(), 1000);

    (this->*reach)();
    // Opening the menu keeps the score, and the minute's wait would show up a countdown that was
    // still running.
    const std::int64_t before = score();
    tap(menuButton);
    wait(1min);
    EXPECT_EQ(scene(), "Scene MENU2");
    EXPECT_EQ(score(), before);
  }
}

TEST(TheKeys, WorkOnEveryKindOfScreen) {
  // Each entry takes a new player to one state, including the passing ones: a piece held, a level
  // closing and the menu turning.
  const Way screens[] = {
      {"intro", [](Player&) {}},
      {"level", [](Player& player) { player.enterLevel(1); }},
      {"drag", [](Player& player) { player.enterLevel(4), player.press(player.on("kos")); }},
      {"closing", [](Player& player) { player.enterLevel(4), player.solveLevel(); }},
      {"opening", [](Player& player) { player.app.releaseKey(Key::Menu), player.waitFrames(9); }},
      {"menu", &Player::openMenu},
      {"score", &Player::reachScoreScreen},
      {"time-out", &Player::reachTimeoutScreen},
  };
  for (const auto& [screen, reach] : screens) {
    for (const Key key : {Key::Back, Key::Home, Key::Menu, Key::Other}) {
      SCOPED_TRACE(testing::Message() << screen << ", key " << static_cast<int>(key));
      Player player;
      reach(player);
      // Getting to the screen may have left sound requests, which would spoil the exact comparison
      // below.
      player.host.requests.clear();
      using Place = std::pair<std::string_view, int>;
      // Read before the key is released. The menu key leads to the first frame of the opening from
      // everywhere, even from the opening itself, while the other keys must leave the place as it
      // was.
      const Place expected =
          key == Key::Menu ? Place{"Scene MENU", 1} : Place{player.scene(), player.frame()};
      player.app.releaseKey(key);
      EXPECT_EQ((Place{player.scene(), player.frame()}), expected);
      const bool exits = key == Key::Back || key == Key::Home;
      // The vector holds one "exit" for Back and Home, and is empty for the other two keys.
      EXPECT_EQ(player.host.requests, std::vector<std::string>(exits ? 1 : 0, "exit"));
    }
  }
}

}  // namespace
}  // namespace tobrinzel
