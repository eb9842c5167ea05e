// Holds every level to the geometry that makes it playable for small hands.

#include <map>
#include <numbers>

#include "stage/scenes.hpp"
#include "tests/support/playing.hpp"

namespace tobrinzel {
namespace {

// Every other stage pixel near a clip on which it draws, also off the stage.
std::vector<Point> inkOf(const DisplayObject& clip) {
  std::vector<Point> ink;
  // The grid is centred on the clip's position and has 131 by 131 points. Ink more than 130 pixels
  // away along either axis is not sampled.
  for (int y = -130; y <= 130; y += 2) {
    for (int x = -130; x <= 130; x += 2) {
      const Point point = clip.position() + Point{1.0 * x, 1.0 * y};
      if (clip.hitTestPoint(point)) ink.push_back(point);
    }
  }
  return ink;
}

class EveryLevel : public Playing, public testing::WithParamInterface<MenuEntry> {
 protected:
  void SetUp() override { enterLevel(GetParam().level); }

  [[nodiscard]] bool isJigsaw() const { return GetParam().level == 31; }
  [[nodiscard]] DisplayObjectPtr find(std::string_view name) const { return app.root().find(name); }

  // Where the corners of a picture are drawn; of the topmost, if a shadow lies beneath.
  std::vector<Point> cornersOf(const Picture* picture, bool shadow = false) {
    std::vector<Point> corners;
    for (const Sprite& sprite : drawn<Sprite>()) {
      // A shadow is the same picture drawn with a silhouette, so the picture alone does not tell
      // the two apart.
      if (sprite.picture != picture || sprite.silhouette.has_value() != shadow) continue;
      // Each match replaces the one before, and sprites come from back to front, so the topmost
      // remains. The result is empty if nothing matches. The fixed order of the corners makes a
      // mirrored picture differ from an upright one.
      corners = {project(sprite.transform, {-60, -60}), project(sprite.transform, {60, -60}),
                 project(sprite.transform, {60, 60})};
    }
    return corners;
  }
};

// Pointwise hands over each pair of points as a tuple.
MATCHER_P(IsWithin, tolerance, "") {
  return distance(std::get<0>(arg), std::get<1>(arg)) <= tolerance;
}

TEST_P(EveryLevel, EverythingIsOnTheStageAndNothingOverlaps) {
  std::vector<DisplayObjectPtr> things;
  for (const Pairing& pairing : pairingsOf(scene())) {
    // Pieces get the even indices and targets the odd ones; the overlap check below relies on
    // this.
    things.insert(things.end(), {find(pairing.piece), find(pairing.target)});
  }
  // Counted before the texts are added: texts are tested for being covered, but their own ink is
  // not sampled.
  const std::size_t clips = things.size();
  const std::string menu =
      GetParam().level == 1 ? "MENU" : "MENU" + std::to_string(GetParam().level);
  things.insert(things.end(), {find("cislo"), find("level"), find(menu)});

  for (std::size_t i = 0; i < clips; ++i) {
    const std::vector<Point> ink = inkOf(*things[i]);
    ASSERT_FALSE(ink.empty());
    for (std::size_t k = i + 1; k < things.size(); ++k) {
      // Two targets of the jigsaw may overlap, since its places interlock. A piece may still not
      // touch a target, nor a target a text.
      const bool interlock = isJigsaw() && i % 2 == 1 && k % 2 == 1 && k < clips;
      if (interlock || distance(things[i]->position(), things[k]->position()) > 260) continue;
      for (const Point point : ink) ASSERT_FALSE(things[k]->hitTestPoint(point)) << point;
    }
    for (const Point point : ink) {
      // The inner parentheses keep the preprocessor from splitting the braced list into several
      // macro arguments.
      ASSERT_TRUE((Rect{0, 0, kStageSize.width, kStageSize.height}.contains(point))) << point;
    }
  }
}

TEST_P(EveryLevel, APieceIsEasyToGrabAndARoughDropCounts) {
  // The distance in pixels by which a finger may miss, both when grabbing and when dropping.
  const double slack = isJigsaw() ? 28 : 50;
  for (const Pairing& pairing : pairingsOf(scene())) {
    SCOPED_TRACE(pairing.piece);
    const Point waits = on(pairing.piece);
    EXPECT_TRUE(isJigsaw() || std::abs(waits.x - pairing.rest.x) > 90) << "straight under its card";
    Point off;
    for (int step = 0; step < 24; ++step) {
      // 24 steps of 15 degrees make a full circle.
      const double angle = step * std::numbers::pi / 12;
      off = {slack * std::cos(angle), slack * std::sin(angle)};
      EXPECT_EQ(app.root().pointerTargetAt(waits + off), find(pairing.piece)) << off;
      EXPECT_TRUE(find(pairing.target)->hitTestPoint(pairing.rest + off)) << off;
    }
    // Uses the last offset of the circle, at 345 degrees: with a slack of 50 that is about (48.3,
    // -12.9) from the resting point.
    drop(pairing.piece, pairing.rest + off);
    // Emptying the list lets the next piece be judged by its own single sound.
    EXPECT_THAT(std::exchange(host.requests, {}), testing::ElementsAre("sound match"));
  }
}

TEST_P(EveryLevel, AnAnimalCoversItsShadowAndTheClosingGoesOnFromThere) {
  const std::vector<Pairing> pairings = pairingsOf(scene());

  // Measured before anything is dropped, as the pieces are to be compared with the untouched
  // scene.
  std::vector<std::vector<Point>> shadows;
  shadows.reserve(pairings.size());
  for (const Pairing& pairing : pairings) {
    shadows.push_back(isJigsaw() ? cornersOf(pairing.place) : cornersOf(pairing.picture, true));
  }

  drop(pairings[0].piece, pairings[0].rest);
  EXPECT_THAT(cornersOf(pairings[0].picture), testing::Pointwise(IsWithin(0.01), shadows[0]));

  // Level 1's pieces turn themselves, from their tracks' own start positions.
  solveLevel();
  const double jump = GetParam().level == 1 ? 8 : 0.01;
  // In the jigsaw the same finished picture is compared with every place, so all places must be
  // drawn with the same corners.
  for (std::size_t i = 0; i < pairings.size(); ++i) {
    ASSERT_FALSE(shadows[i].empty());
    const Picture* closing = isJigsaw() ? &jigsaw::finished : pairings[i].picture;
    EXPECT_THAT(cornersOf(closing), testing::Pointwise(IsWithin(jump), shadows[i]));
  }
}

TEST_P(EveryLevel, EachAnimalTurnsInTheClosingAndEndsFacingAsItDid) {
  if (isJigsaw() || GetParam().level == 28) return;  // they close standing still
  // Kept because the scene may change while the closing plays; the loop stops there, and the
  // pairings are looked up by the old name.
  const std::string_view level = scene();
  std::map<const Picture*, std::vector<double>> breadths;
  // Solves the level once, then samples each frame, the first one before any time has passed.
  for (solveLevel(); app.root().playing() && scene() == level; waitFrames(1)) {
    for (const Sprite& each : drawn<Sprite>()) breadths[each.picture].push_back(breadthOf(each));
  }
  for (const Pairing& pairing : pairingsOf(level)) {
    SCOPED_TRACE(pairing.piece);
    const std::vector<double>& turn = breadths.at(pairing.picture);
    EXPECT_THAT(turn, testing::Contains(testing::DoubleNear(0, 0.1))) << "never edge-on";
    // In level 1 all but the lion turn right round.
    const bool turnsRound = GetParam().level == 1 && pairing.piece != "lion";
    // The product is negative only if the sign of the breadth changed, so from 1 to -1 means the
    // animal ends up mirrored.
    EXPECT_EQ(turn.front() * turn.back() < 0, turnsRound);
  }
}

TEST_P(EveryLevel, AScoreOfFourDigitsIsDrawnBesideTheLabel) {
  const Pairing first = pairingsOf(scene()).front();
  drop(first.piece, first.rest);
  // One match and one second on the clock bring the score to 1099; if it is not drawn, the search
  // for it below throws.
  wait(1s);
  const Rect label = whereItSays(textOf("level"));
  EXPECT_LT(label.x + label.width, whereItSays("1099").x);
}

TEST_P(EveryLevel, TheEntryFrameShowsThePicturesOfTheLevelFrame) {
  // Taken on the level frame, where SetUp stopped. The level is then entered again, to compare the
  // frame before it.
  const std::vector<Sprite> waiting = drawn<Sprite>();
  if (GetParam().level == 1) {
    reachTimeoutScreen();
    tap("PLAYAGAIN");
  } else {
    openMenu();
    tap(GetParam().button);
  }
  // A tap takes no time, so the playhead is still on the entry frame. Waiting even one frame here
  // would compare the wrong picture.
  ASSERT_EQ(frame(), levelFrameOf(scene()) - 1);
  EXPECT_TRUE(drawn<Sprite>() == waiting);
}

INSTANTIATE_TEST_SUITE_P(Scenery, EveryLevel, testing::ValuesIn(kMenuEntries),
                         [](const auto& test) { return std::to_string(test.param.level); });

}  // namespace
}  // namespace tobrinzel
