/*
 * Checks by rendering that each menu card pictures what it leads to. One visitor supplies the list
 * of cards, and a new player taps each of them, since a tap leaves the menu. The pictures of the
 * level reached are then drawn over the card, and exactly one of them must make hardly any
 * difference.
 */
#include <algorithm>

#include "tests/support/offscreen.hpp"
#include "tests/support/playing.hpp"

namespace tobrinzel {
namespace {

// A card shows an animal if drawing that animal over it, in the card's frame, changes next to
// nothing.
bool shows(Offscreen& screen, const Sprite& card, const Picture* animal) {
  const Transform middle = translation({400, 240});
  const auto look = [&](const DrawList& list) {
    screen.draw(list);
    std::vector<int> greens;
    // This grid has 16 by 16 points, 256 in all, around the middle of the screen.
    for (int y = -30; y <= 30; y += 4) {
      for (int x = -30; x <= 30; x += 4) {
        greens.push_back(static_cast<int>(screen.colourAt({400.0 + x, 240.0 + y}) >> 8 & 0xff));
      }
    }
    return greens;
  };
  const Sprite alone{card.picture, middle};
  const auto before = look({alone});
  const auto after = look({alone, Sprite{animal, middle * translation({-3, -6}) * scaling(0.72)}});
  std::size_t changed = 0;
  // Small differences from blending at the edges don't count as a change.
  for (std::size_t i = 0; i < before.size(); ++i) changed += std::abs(before[i] - after[i]) > 32;
  // 256 / 20 is 12, so up to 11 changed points still pass as the same animal.
  return changed < before.size() / 20;
}

TEST(AMenuCard, ShowsAnAnimalOfTheLevelThatItEntersOrElseTheExit) {
  Offscreen screen(kStageSize);
  Player visitor;
  visitor.openMenu();
  int cards = 0;
  for (const Sprite& card : visitor.drawn<Sprite>()) {
    if (card.fillsScreen || card.picture == &drawings::startFlag) continue;
    ++cards;
    Player player;
    player.openMenu();
    // The card's own origin, projected to the stage, is where the tap goes.
    player.tap(project(card.transform, {}));
    EXPECT_EQ(card.picture == &drawings::exitCard, !player.host.requests.empty()) << player.scene();

    // The jigsaw's card is the one that is left over.
    const std::vector<Pairing> pairings = pairingsOf(player.scene());
    if (pairings.empty() || pairings.front().place) continue;
    const auto isOnTheCard = [&](const Pairing& each) { return shows(screen, card, each.picture); };
    EXPECT_EQ(std::count_if(pairings.begin(), pairings.end(), isOnTheCard), 1) << player.scene();
  }
  // Fourteen levels and the exit.
  EXPECT_EQ(cards, 15);
}

}  // namespace
}  // namespace tobrinzel
