/*
 * Plays whole levels through the Playing fixture and checks the score, the scene and the requests
 * that reach the host. Time passes only through wait and waitFrames, so a tick or a frame can be
 * hit exactly. A match adds 100 points, a wrong drop takes 50 and a tick takes 1, and the expected
 * totals are built from these. The later tests cover the time-out, entering a level again, and a
 * piece let go after its level was left.
 */
#include "tests/support/playing.hpp"

namespace tobrinzel {
namespace {

using testing::ElementsAre;

TEST_F(Playing, TheWholeGameFromTheIntroToTheScoreScreen) {
  waitFrames(419);
  tap("MENU");  // shown, but not wired yet
  waitFrames(1);
  // Frame 1 plus 419 plus 1 is 421, so the tap on frame 420 moved nothing.
  EXPECT_EQ(frame(), 421);

  std::vector<std::string> requests;
  for (const auto& [level, button] : kMenuEntries) {
    ASSERT_EQ(scene(), sceneOf(level));
    EXPECT_EQ(textOf("level"), (level < 10 ? "0" : "") + std::to_string(level) + "/40");
    // Level 1 starts with its score showing; in the others the field is blank until the first
    // tick.
    EXPECT_EQ(textOf("cislo"), level == 1 ? "1000" : "");
    const std::vector<Pairing> pairings = pairingsOf(scene());
    // The first piece goes to the second piece's target, which costs 50 points and gives the flub.
    drop(pairings[0].piece, on(pairings[1].target));
    // Two ticks fall in this time, and the half second left over keeps the solving clear of the
    // third.
    wait(2500ms);
    EXPECT_EQ(textOf("cislo"), std::to_string(score()));
    solveLevel();
    requests.emplace_back("sound flub");
    requests.insert(requests.end(), pairings.size(), "sound match");

    EXPECT_FALSE(shows("cislo"));
    // The closings differ in length, so each wait stops just short of its end, and two more frames
    // must be enough to finish it.
    waitFrames(level == 1 ? 60 : level == 31 ? 63 : 61);
    EXPECT_EQ(scene(), sceneOf(level)) << "the closing ends early";
    waitFrames(2);
    EXPECT_FALSE(app.root().playing()) << "the closing ends late";
  }

  // 1000, and 54 pieces, less a wrong drop and two seconds in each of 14 levels.
  wait(1h);
  // 1000 + 54 * 100 - 14 * 50 - 14 * 2 = 5672, and the hour adds no further ticks to that.
  ASSERT_EQ(scene(), "Scene 200");
  EXPECT_EQ(textOf("cislo"), "5672");
  tap("SHARE");
  tap("BUY");
  requests.emplace_back(
      "share TOBRINZEL|Tobrinzel - The ZIDEZUR UVID FREE version - MY SCORE IS:5672|Share:");
  requests.emplace_back("open " STORE_PAGE_ADDRESS " in _blank");
  EXPECT_EQ(host.requests, requests);
  EXPECT_EQ(scene(), "Scene 200");
}

TEST_F(Playing, TheScoreIsShownOnlyOnTicks) {
  waitUntilThePlayheadStops();
  drop("lion", on("lionMatch"));
  wait(999ms);
  EXPECT_EQ(textOf("cislo"), "1000");
  wait(1ms);
  // The 100 points for the match and the 1 lost to this tick show up together: 1000 + 100 - 1.
  EXPECT_EQ(textOf("cislo"), "1099");
}

TEST(TimingOut, ComesAtZeroAndNotAtOne) {
  // From 51 a wrong drop leaves 1, and from 50 it leaves 0; a tick does the same from 2 and from
  // 1.
  const struct {
    int score;
    bool wrongDrop;  // or else a tick
    std::string_view scene;
  } cases[] = {{51, true, "Scene 4"},
               {50, true, "Scene TIMEOUT"},
               {2, false, "Scene 4"},
               {1, false, "Scene TIMEOUT"}};
  for (const auto& [score, wrongDrop, scene] : cases) {
    Player player;
    player.enterLevel(4);
    player.waitUntilScoreIs(score);
    wrongDrop ? player.drop("tiger", player.on("lionMatch")) : player.wait(1s);
    EXPECT_EQ(player.scene(), scene) << score;
    // Where 1 was left, the countdown takes it to 0 within this minute, and in all four cases it
    // must stop there.
    player.wait(1min);
    EXPECT_EQ(player.score(), 0) << "the countdown ran on";
  }
}

TEST_F(Playing, ALevelEnteredAgainIsNew) {
  enterLevel(10);
  const Point waits = on("kos");
  drop("kos", on("circleMatch"));
  wait(1s);
  enterLevel(10);
  EXPECT_EQ(on("kos"), waits);
  EXPECT_EQ(textOf("cislo"), "");
  drop("kos", on("circleMatch"));
  wait(3s);
  // The score carries over when the level is entered again: two matches, less one tick before and
  // three after.
  EXPECT_EQ(score(), 1000 + 2 * 100 - 4);
}

TEST(ALateDrop, HasNoEffect) {
  const std::pair<const char*, std::function<void(Player&)>> waysToLeave[] = {
      {"the time-out", [](Player& player) { player.waitUntilScoreIs(0); }},
      {"the menu's opening", [](Player& player) { player.app.releaseKey(Key::Menu); }},
      {"the same level again", [](Player& player) { player.enterLevel(28); }},
  };
  for (const auto& [way, leave] : waysToLeave) {
    for (const Point at : {Point{170, 195}, kNowhere}) {
      Player player;
      player.enterLevel(28);
      player.drop("kos", player.on("squareMatch"));
      // Finger 7 holds the second piece while the level is left, so the release below comes too
      // late.
      player.press(player.on("frog"), 7);
      player.moveTo(at, 7);
      leave(player);
      // Taken after leaving, so that the comparison sees the effect of the release alone.
      const auto before = std::tuple(player.scene(), player.frame(), player.score());
      player.release(at, 7);
      EXPECT_EQ(std::tuple(player.scene(), player.frame(), player.score()), before) << way;
      EXPECT_THAT(player.host.requests, ElementsAre("sound match")) << way;
    }
  }
}

}  // namespace
}  // namespace tobrinzel
