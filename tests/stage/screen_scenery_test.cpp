// Holds what a screen shows to what it does.

#include <algorithm>

#include "tests/support/playing.hpp"

namespace tobrinzel {
namespace {

bool isPlateAt(const Sprite& sprite, Point point) {
  // A clip of its own, holding just this sprite, limits the hit test to it. The clip has no parent
  // and is not moved, so the sprite's transform still leads straight to stage coordinates.
  Clip alone;
  alone.sprites = {sprite};
  const bool isPlate =
      sprite.picture == &drawings::smallButton || sprite.picture == &drawings::wideButton;
  return isPlate && alone.hitTestPoint(point);
}

TEST(AButton, StandsOnAPlateAndDoesWhatItsWordsSay) {
  using Screen = void (*)(Player&);
  const Screen level = [](Player& player) { player.enterLevel(4); };
  const Screen score = [](Player& player) { player.reachScoreScreen(); };
  const Screen timeOut = [](Player& player) { player.reachTimeoutScreen(); };
  // Each case names how to reach a screen, the words to tap, and how the resulting request or
  // scene name must begin. "Scene MENU" therefore also accepts "Scene MENU2".
  const std::tuple<Screen, const char*, const char*> cases[] = {
      {level, "MENU", "Scene MENU"},
      {score, "MENU", "Scene MENU"},
      {score, "PLAY AGAIN", "Scene 1"},
      {score, "SHARE", "share "},
      {score, "BUY", "open "},
      {timeOut, "MENU", "Scene MENU"},
      {timeOut, "PLAY AGAIN", "Scene 1"},
  };
  for (const auto& [reach, words, outcome] : cases) {
    Player player;
    reach(player);
    SCOPED_TRACE(std::string(player.scene()) + ", " + words);
    const Rect label = player.whereItSays(words);
    const std::vector<Sprite> sprites = player.drawn<Sprite>();
    // Two opposite corners of the ink are enough to show that the words do not stick out of the
    // plate.
    for (const Point corner :
         {Point{label.x, label.y}, Point{label.x + label.width, label.y + label.height}}) {
      const auto liesBeneath = [&](const Sprite& sprite) { return isPlateAt(sprite, corner); };
      EXPECT_TRUE(std::any_of(sprites.begin(), sprites.end(), liesBeneath)) << corner;
    }

    std::vector<std::string>& requests = player.host.requests;
    // Reaching the score screen has already left match sounds in the list.
    requests.clear();
    // Taps the very corner of the words, not the middle, so the button must react there too.
    player.tap(Point{label.x, label.y});
    EXPECT_THAT(requests.empty() ? std::string(player.scene()) : requests.back(),
                testing::StartsWith(outcome));
  }
}

// The few that start last are still in mid-turn when the menu takes over.
TEST_F(Playing, TheMenusCardsLandTheRightWayRound) {
  app.releaseKey(Key::Menu);
  waitFrames(11);
  const std::vector<Sprite> early = drawn<Sprite>();
  ASSERT_GT(early.size(), 10U);
  // Looks 15 and then 16 frames after the key.
  for (const int frames : {4, 1}) {
    waitFrames(frames);
    for (const Sprite& sprite : drawn<Sprite>()) {
      const auto same = [&](const Sprite& each) { return each.picture == sprite.picture; };
      // While the playhead runs, cards that had not appeared by frame 11 are passed over. Once it
      // stops, every sprite must face the right way.
      if (app.root().playing() && std::none_of(early.begin(), early.end(), same)) continue;
      EXPECT_GT(breadthOf(sprite), 0) << scene() << ' ' << project(sprite.transform, {});
    }
  }
  EXPECT_EQ(scene(), "Scene MENU2");
}

}  // namespace
}  // namespace tobrinzel
