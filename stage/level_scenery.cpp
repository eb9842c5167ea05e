#include "stage/level_scenery.hpp"

#include <algorithm>
#include <cmath>

#include "stage/layout.hpp"
#include "stage/pairings.hpp"
#include "stage/scenery.hpp"
#include "stage/scenes.hpp"
#include "stage/tracks.hpp"

namespace tobrinzel {
namespace {

constexpr double kFullRadius =
    86;  // of drawings::disc, and of the card that an animal is baked for
constexpr double kRimWidth = 5;
constexpr Colour kCardColour = 0xfff8e7;
constexpr Colour kShadowColour = 0x544a6e;
constexpr Colour kSolvedRimColour = 0xffc629;
constexpr Rect kGrabArea{-74, -74, 148, 148};

struct Habitat {
  std::string_view scene;
  const Picture* backdrop;
  Colour rim;
  double cardRadius;  // smaller where the resting positions lie close; the animals shrink with it
};

struct Ornament {
  const Picture* picture;
  Point at;
  double scale;
  int frame;  // on which it has arrived
};

// clang-format off
constexpr Habitat kHabitats[] = {
    // scene     backdrop                 rim       card radius
    {"Scene 1",  &backdrops::savanna,     0xf0a04b, 86},
    {"Scene 4",  &backdrops::bambooGrove, 0x6db662, 86},
    {"Scene 7",  &backdrops::riverside,   0x4fb0e0, 86},
    {"Scene 10", &backdrops::garden,      0xf58bb0, 58},
    {"Scene 13", &backdrops::farm,        0xe2705f, 80},
    {"Scene 16", &backdrops::sea,         0x2f93c9, 86},
    {"Scene 19", &backdrops::forest,      0xd98a4a, 86},
    {"Scene 22", &backdrops::ice,         0x5f9fe0, 86},
    {"Scene 23", &backdrops::jungle,      0x3f9f6c, 86},
    {"Scene 25", &backdrops::desert,      0xe68f62, 86},
    {"Scene 28", &backdrops::lagoon,      0xf28fb1, 86},
    {"Scene 31", &backdrops::mountains,   0,        86},  // a jigsaw, without cards
    {"Scene 34", &backdrops::night,       0xb9a8f0, 86},
    {"Scene 37", &backdrops::volcano,     0xd97b66, 86},
};

// They gather round the title, and leave with it.
constexpr Ornament kIntroGuests[] = {
    // picture           at          scale  frame
    {&animals::elephant, {680, 340}, 1.15,  112},
    {&animals::monkey,   {120, 340}, -1.1,  132},
    {&animals::zebra,    {530, 390}, 0.9,   152},
    {&animals::tiger,    {270, 392}, -0.9,  172},
    {&animals::rabbit,   {400, 404}, 0.7,   192},
    {&animals::parrot,   {672, 150}, 0.8,   212},
    {&animals::honeybee, {130, 140}, -0.6,  232},
};

// The reward for a finished level. Their frames count from the level frame.
constexpr Ornament kStars[] = {
    // picture        at          scale  frame
    {&drawings::star, {228, 400}, 0.8,   11},
    {&drawings::star, {308, 380}, 1.05,  16},
    {&drawings::star, {400, 370}, 1.35,  21},
    {&drawings::star, {492, 380}, 1.05,  26},
    {&drawings::star, {572, 400}, 0.8,   31},
};
// clang-format on

// A negative scale mirrors the picture, to face the middle.
ClipLook lookOf(const Ornament& ornament) {
  return {{{ornament.picture}},
          translation(ornament.at) * scaling(ornament.scale, std::abs(ornament.scale))};
}

// The piece's transform with its registration point moved to `at`.
Transform poseOf(const Pairing& pairing, Point at) {
  // Its closing turn begins mirrored.
  Transform pose = pairing.piece == "circle_word" ? scaling(-1, 1) : kIdentity;
  for (const StartPose& start : kStartPoses) {
    if (start.scene != pairing.scene || start.piece != pairing.piece) continue;
    pose = start.track().transformOn(start.frames.first);
    if (at == kPosed) return pose;
  }
  return translation(at - project(pose, {})) * pose;
}

// Where the piece's picture is drawn once it is placed. Jigsaw pictures are baked in their places.
Transform placedPicture(const Habitat& habitat, const Pairing& pairing) {
  if (pairing.place) return kIdentity;
  return poseOf(pairing, pairing.rest) * scaling(habitat.cardRadius / kFullRadius);
}

// A clip with this transform of its own, that shows the piece exactly as it lies when placed.
ClipLook showingPlaced(const Habitat& habitat, const Pairing& pairing, const Transform& own) {
  return {{{pairing.picture, inverted(own) * placedPicture(habitat, pairing)}}, own};
}

ClipLook piece(const Habitat& habitat, const Pairing& pairing) {
  return {showingPlaced(habitat, pairing, poseOf(pairing, pairing.rest)).sprites,
          poseOf(pairing, pairing.waits), kGrabArea};
}

ClipLook card(const Habitat& habitat, const Pairing& pairing, Colour rim) {
  const auto disc = [](double radius, Colour colour) {
    return Sprite{&drawings::disc, scaling(radius / kFullRadius), colour};
  };
  return {{disc(habitat.cardRadius, rim), disc(habitat.cardRadius - kRimWidth, kCardColour)},
          translation(pairing.rest)};
}

ClipLook target(const Habitat& habitat, const Pairing& pairing) {
  const Transform fromStage = translation(Point{} - pairing.rest);
  if (pairing.place) return {{{pairing.place, fromStage}}, translation(pairing.rest)};
  ClipLook look = card(habitat, pairing, habitat.rim);
  look.sprites.push_back(
      {pairing.picture, fromStage * placedPicture(habitat, pairing), kShadowColour});
  return look;
}

FrameRange closingOf(std::string_view scene) {
  return {levelFrameOf(scene) + 1, lastFrameOf(scene)};
}

void placeSolvedCards(Scenery& scenery, const Habitat& habitat) {
  for (const Pairing& pairing : pairingsOf(habitat.scene)) {
    scenery.place(closingOf(habitat.scene), card(habitat, pairing, kSolvedRimColour));
  }
}

void placePlatesAndStars(Scenery& scenery, int firstFrame) {
  const int levelFrame = levelFrameOf(scenery.scene());
  scenery.place({firstFrame, levelFrame}, pictureAt(drawings::scorePlate, layout::kLabelAndScore));
  scenery.place({firstFrame, levelFrame}, pictureAt(drawings::smallButton, layout::kLevelMenu));
  for (const Ornament& star : kStars) {
    scenery.popInBefore(levelFrame + star.frame, lookOf(star));
    scenery.place({levelFrame + star.frame, lastFrameOf(scenery.scene())}, lookOf(star));
  }
}

void placeTitle(Scenery& scenery) {
  constexpr int kLastFrame = 292;
  const auto& [turn, hold] = kIntroTracks;
  scenery.place({1, kLastFrame}, {{{&drawings::emblem}}, turn.transformOn(turn.frames.first)},
                kIntroClip);
  scenery.popOutAfter(kLastFrame, {{{&drawings::emblem}}, hold.transformOn(hold.frames.last)});
  for (const Ornament& guest : kIntroGuests) {
    scenery.popInBefore(guest.frame, lookOf(guest));
    scenery.place({guest.frame, kLastFrame}, lookOf(guest));
    scenery.popOutAfter(kLastFrame, lookOf(guest));
  }
}

// After the title, level 1 assembles: the posed piece, the cards, then the other pieces. The pieces
// stay for the closing, in which they turn themselves.
void placeFirstLevel(Scenery& scenery, const Habitat& habitat) {
  constexpr int kFramesApart = 12;
  const int posedFrame = kStartPoses[0].frames.first;
  placeTitle(scenery);
  placeSolvedCards(scenery, habitat);

  int frame = posedFrame;
  for (const Pairing& pairing : pairingsOf(habitat.scene)) {
    frame += kFramesApart;
    scenery.popInBefore(frame, target(habitat, pairing));
    scenery.place({frame, levelFrameOf(habitat.scene)}, target(habitat, pairing), pairing.target);
  }
  for (const Pairing& pairing : pairingsOf(habitat.scene)) {
    const int arrival = pairing.waits == kPosed ? posedFrame : frame += kFramesApart;
    scenery.popInBefore(arrival, piece(habitat, pairing));
    scenery.place({arrival, lastFrameOf(habitat.scene)}, piece(habitat, pairing), pairing.piece);
  }
  placePlatesAndStars(scenery, 404);
}

// The slot clips take over from the placed animals, from left to right and without a jump. A level
// without slot clips closes on its animals as they stand.
void placeClosingAnimals(Scenery& scenery, const Habitat& habitat) {
  std::vector<Pairing> pairings = pairingsOf(habitat.scene);
  std::sort(pairings.begin(), pairings.end(),
            [](const Pairing& a, const Pairing& b) { return a.rest.x < b.rest.x; });
  const std::vector<SlotTurn> slots = slotTurnsOf(habitat.scene);
  const FrameRange closing = closingOf(habitat.scene);
  for (std::size_t i = 0; i < pairings.size(); ++i) {
    const Transform own = slots.empty() ? kIdentity : slots[i].track().transformOn(closing.first);
    scenery.place(closing, showingPlaced(habitat, pairings[i], own),
                  slots.empty() ? "" : slots[i].clip);
  }
}

// The entry frame shows the whole level already, so that nothing flashes between two levels.
void placeLaterLevel(Scenery& scenery, const Habitat& habitat) {
  const std::vector<Pairing> pairings = pairingsOf(habitat.scene);
  const bool isJigsaw = pairings.front().place != nullptr;
  const FrameRange play{1, levelFrameOf(habitat.scene)};
  const FrameRange closing = closingOf(habitat.scene);

  if (isJigsaw) scenery.place({1, closing.last}, pictureAt(jigsaw::board, {}));
  for (const Pairing& pairing : pairings) {
    scenery.place(play, target(habitat, pairing), pairing.target);
  }
  for (const Pairing& pairing : pairings) {
    const bool heldInClosing = isJigsaw && pairing.waits == kPosed;
    scenery.place({1, heldInClosing ? kClosingHold.frames.last : play.last},
                  piece(habitat, pairing), pairing.piece);
  }

  if (isJigsaw) {
    scenery.place(closing, pictureAt(jigsaw::finished, {}));
  } else {
    placeSolvedCards(scenery, habitat);
    placeClosingAnimals(scenery, habitat);
  }
  placePlatesAndStars(scenery, 1);
}

}  // namespace

void placeLevelScenery(Timeline& root) {
  for (const Habitat& habitat : kHabitats) {
    Scenery scenery(root, habitat.scene, *habitat.backdrop);
    if (habitat.scene == kFirstScene) {
      placeFirstLevel(scenery, habitat);
    } else {
      placeLaterLevel(scenery, habitat);
    }
  }
}

}  // namespace tobrinzel
