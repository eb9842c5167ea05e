/*
 * Lays out the screens that are not levels: score, menu with its opening, and time-out. Each
 * function opens a `Scenery`, whose backdrop goes in first, and then adds pictures from back to
 * front. The menu and its opening are filled in one loop, so that their cards agree in picture and
 * position.
 */
#include "stage/screen_scenery.hpp"

#include "assets/assets.hpp"
#include "stage/layout.hpp"
#include "stage/scenery.hpp"
#include "stage/scenes.hpp"
#include "stage/tracks.hpp"

namespace tobrinzel {
namespace {

constexpr FrameRange kOnlyFrame{1, 1};

// In the order of kMenuTurns.
// clang-format off
constexpr const Picture* kMenuCards[std::size(kMenuTurns)] = {
    &menuCards::level1,  &menuCards::level4,  &menuCards::level7,  &menuCards::level10, &menuCards::level13,
    &menuCards::level16, &menuCards::level19, &menuCards::level22, &menuCards::level23, &menuCards::level25,
    &menuCards::level28, &menuCards::level34, &menuCards::level31, &menuCards::level37, &drawings::exitCard,
};
// clang-format on

void placeMenu(Timeline& root) {
  Scenery menu(root, kMenuScene, backdrops::menu);
  Scenery opening(root, kMenuOpeningScene, backdrops::menu);
  const int lastFrame = lastFrameOf(kMenuOpeningScene);
  // The index ties a card's picture to its cell. The picture array takes its size from
  // `kMenuTurns`, so a new turn without a picture would leave a null pointer to be dereferenced
  // here.
  for (std::size_t i = 0; i < std::size(kMenuTurns); ++i) {
    const MenuTurn& turn = kMenuTurns[i];
    const ClipLook card = pictureAt(*kMenuCards[i], turn.start);
    // The first cell goes by "BT01" in the menu but keeps its cell name in the opening.
    menu.place(kOnlyFrame, card, turn.cell == kFirstMenuCell ? "BT01" : turn.cell);
    opening.place({turn.firstFrame, lastFrame}, card, turn.cell);
  }
  // Placed after the cards, and so in front of them.
  const ClipLook flag = pictureAt(drawings::startFlag, layout::kStartLetter);
  menu.place(kOnlyFrame, flag);
  opening.place({1, lastFrame}, flag);
}

// The picture at each end tells a child who cannot read what the button does.
void placeWideButton(Scenery& scenery, Point corner, const Picture& icon) {
  scenery.place(kOnlyFrame, pictureAt(drawings::wideButton, corner));
  // Measured from the button's corner. With a corner at x = 175 the icons stand at 209 and 591,
  // evenly about x = 400.
  for (const double x : {34.0, 416.0}) {
    scenery.place(kOnlyFrame, pictureAt(icon, corner + Point{x, 23.5}));
  }
}

void placeScoreScreen(Timeline& root) {
  Scenery scenery(root, kScoreScene, backdrops::party);
  scenery.place(kOnlyFrame, pictureAt(drawings::scoreCard, {400, 22}));
  // The mirroring is applied before the move, so the monkey flips about its own origin and stays
  // at x = 88, as far from the left edge of an 800 wide layout as the elephant's 712 is from the
  // right.
  scenery.place(kOnlyFrame, {{{&animals::monkey}}, translation({88, 366}) * scaling(-1, 1)});
  scenery.place(kOnlyFrame, pictureAt(animals::elephant, {712, 366}));
  placeWideButton(scenery, layout::kScorePlayAgain, drawings::playIcon);
  placeWideButton(scenery, layout::kShare, drawings::shareIcon);
  placeWideButton(scenery, layout::kBuy, drawings::buyIcon);
  scenery.place(kOnlyFrame, pictureAt(drawings::smallButton, layout::kScoreMenu));
}

void placeTimeoutScreen(Timeline& root) {
  Scenery scenery(root, kTimeoutScene, backdrops::bedtime);
  scenery.place(kOnlyFrame, pictureAt(drawings::timeOutCloud, {400, 24}));
  scenery.place(kOnlyFrame, pictureAt(drawings::sleeper, {400, 232}));
  placeWideButton(scenery, layout::kTimeoutPlayAgain, drawings::playIcon);
  scenery.place(kOnlyFrame, pictureAt(drawings::smallButton, layout::kTimeoutMenu));
}

}  // namespace

void placeScreenScenery(Timeline& root) {
  placeScoreScreen(root);
  placeMenu(root);
  placeTimeoutScreen(root);
}

}  // namespace tobrinzel
