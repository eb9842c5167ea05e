/*
 * Tabulates which animal or jigsaw piece belongs on which target in each level, and where both of
 * them stand. The level scenery asks for one scene's rows and turns each row into two clips, a
 * target at the resting point and a piece at the waiting point. The names identify those clips,
 * the points place them, and the pictures decide whether the level is drawn with cards or as a
 * jigsaw. The table is constant and the lookup hands out copies, so a caller may reorder its rows
 * freely.
 */
#pragma once

#include <string_view>
#include <vector>

#include "assets/assets.hpp"
#include "runtime/geometry.hpp"

namespace tobrinzel {

// One piece of one level, with its target. From "Scene 10" on the instance names are only handles:
// a `rabbit` is whatever its picture shows.
struct Pairing {
  // The key of the lookup. It must be spelled as in `kHabitats` and `kStartPoses`, because the
  // scenery compares the whole text.
  std::string_view scene;
  // The instance name of the piece's clip. Together with the scene it also finds the start pose,
  // so renaming a piece here alone would lose its pose. "circle_word" is special too: without a
  // start pose it begins mirrored.
  std::string_view piece;
  // The instance name of the target's clip, which the scenery places before the pieces so that
  // they lie in front.
  std::string_view target;
  // Where the target's origin stands, and the piece's registration point once it is placed. Cards
  // are drawn round this point, so neighbours need room: in "Scene 10" the points {224, 102} and
  // {107, 116} are about 118 apart, just enough for two cards of radius 58.
  Point rest;
  // Where the registration point lies before play. The tiger of "Scene 4" waits at {300, 360} and
  // rests at {500, 120}, so it has to travel 200 to the right and 240 up. `kPosed` is the point
  // {0, 0} used as a marker, so no piece that has a start pose can be made to wait at the origin
  // itself.
  Point waits;
  // Drawn on the piece, and again in the shadow colour on a card target. An animal is shrunk to
  // the habitat's card radius, whereas a jigsaw picture is taken as it is, already lying at its
  // final place on the stage.
  const Picture* picture;
  // A jigsaw piece's pale place. Without one the target is a card with the picture's shadow.
  const Picture* place = nullptr;
};

// For the one piece of each level that waits where its start pose puts it.
inline constexpr Point kPosed{};

// Within a level, in the order of the level's lists.
// clang-format off
inline constexpr Pairing kPairings[] = {
    // scene     piece          target         rests at    waits at    picture          place
    {"Scene 1",  "square_word", "squareMatch", {302, 125}, kPosed,     &animals::giraffe},
    {"Scene 1",  "circle_word", "circleMatch", {505, 122}, {700, 360}, &animals::rhinoceros},
    {"Scene 1",  "lion",        "lionMatch",   {100, 124}, {500, 360}, &animals::lion},
    {"Scene 1",  "fourth",      "fourthMatch", {700, 129}, {300, 360}, &animals::crocodile},

    {"Scene 4",  "housenka",    "squareMatch", {305, 115}, {700, 360}, &animals::bug},
    {"Scene 4",  "zeebra",      "lionMatch",   {100, 135}, {500, 360}, &animals::zebra},
    {"Scene 4",  "kos",         "fourthMatch", {702, 114}, kPosed,     &animals::blackBird},
    {"Scene 4",  "tiger",       "circleMatch", {500, 120}, {300, 360}, &animals::tiger},

    {"Scene 7",  "elephant",    "squareMatch", {305, 115}, {500, 360}, &animals::elephant},
    {"Scene 7",  "frog",        "circleMatch", {500, 115}, {700, 360}, &animals::frog},
    {"Scene 7",  "rabbit",      "lionMatch",   {98, 114},  {300, 360}, &animals::rabbit},
    {"Scene 7",  "kos",         "fourthMatch", {702, 132}, kPosed,     &animals::blackBird},

    {"Scene 10", "rabbit",      "squareMatch", {224, 102}, {500, 360}, &animals::ladyBeetle},
    {"Scene 10", "kos",         "circleMatch", {480, 60},  kPosed,     &animals::honeybee},
    {"Scene 10", "frog",        "lionMatch",   {107, 116}, {300, 360}, &animals::snail},
    {"Scene 10", "elephant",    "fourthMatch", {640, 115}, {100, 360}, &animals::butterfly},

    {"Scene 13", "rabbit",      "squareMatch", {255, 150}, {500, 360}, &animals::pig},
    {"Scene 13", "kos",         "circleMatch", {85, 85},   kPosed,     &animals::rooster},
    {"Scene 13", "frog",        "lionMatch",   {460, 95},  {700, 360}, &animals::cow},
    {"Scene 13", "elephant",    "fourthMatch", {690, 95},  {100, 360}, &animals::goose},

    {"Scene 16", "rabbit",      "squareMatch", {325, 180}, {100, 360}, &animals::octopus},
    {"Scene 16", "kos",         "circleMatch", {125, 120}, kPosed,     &animals::tropicalFish},
    {"Scene 16", "frog",        "lionMatch",   {505, 155}, {300, 360}, &animals::dolphin},
    {"Scene 16", "elephant",    "fourthMatch", {700, 175}, {500, 360}, &animals::turtle},

    {"Scene 19", "rabbit",      "squareMatch", {300, 130}, {700, 360}, &animals::hedgehog},
    {"Scene 19", "kos",         "circleMatch", {100, 120}, kPosed,     &animals::chipmunk},
    {"Scene 19", "frog",        "lionMatch",   {505, 125}, {100, 360}, &animals::deer},
    {"Scene 19", "elephant",    "fourthMatch", {700, 155}, {500, 360}, &animals::fox},

    {"Scene 22", "kos",         "squareMatch", {500, 115}, kPosed,     &animals::seal},
    {"Scene 22", "rabbit",      "circleMatch", {305, 115}, {700, 360}, &animals::penguin},
    {"Scene 22", "frog",        "lionMatch",   {98, 114},  {500, 360}, &animals::polarBear},
    {"Scene 22", "elephant",    "fourthMatch", {702, 132}, {300, 360}, &animals::orca},

    {"Scene 23", "kos",         "squareMatch", {500, 115}, kPosed,     &animals::parrot},
    {"Scene 23", "rabbit",      "circleMatch", {295, 120}, {500, 360}, &animals::monkey},
    {"Scene 23", "frog",        "lionMatch",   {98, 114},  {700, 360}, &animals::sloth},
    {"Scene 23", "elephant",    "fourthMatch", {702, 132}, {300, 360}, &animals::leopard},

    {"Scene 25", "kos",         "squareMatch", {500, 115}, kPosed,     &animals::kangaroo},
    {"Scene 25", "rabbit",      "circleMatch", {305, 115}, {700, 360}, &animals::lizard},
    {"Scene 25", "frog",        "lionMatch",   {98, 114},  {300, 360}, &animals::camel},
    {"Scene 25", "elephant",    "fourthMatch", {702, 132}, {500, 360}, &animals::scorpion},

    {"Scene 28", "kos",         "squareMatch", {440, 195}, kPosed,     &animals::flamingo},
    {"Scene 28", "frog",        "lionMatch",   {170, 195}, {300, 360}, &animals::swan},

    {"Scene 31", "kos",         "squareMatch", {344, 255}, kPosed,     &jigsaw::second, &jigsaw::secondPlace},
    {"Scene 31", "rabbit",      "circleMatch", {465, 250}, {700, 360}, &jigsaw::third,  &jigsaw::thirdPlace},
    {"Scene 31", "frog",        "lionMatch",   {275, 180}, {100, 360}, &jigsaw::first,  &jigsaw::firstPlace},
    {"Scene 31", "elephant",    "fourthMatch", {540, 250}, {700, 130}, &jigsaw::fourth, &jigsaw::fourthPlace},

    {"Scene 34", "kos",         "squareMatch", {300, 145}, {700, 360}, &animals::bat},
    {"Scene 34", "rabbit",      "circleMatch", {500, 145}, {100, 360}, &animals::raccoon},
    {"Scene 34", "frog",        "lionMatch",   {93, 145},  kPosed,     &animals::owl},
    {"Scene 34", "elephant",    "fourthMatch", {702, 137}, {500, 360}, &animals::mouse},

    {"Scene 37", "kos",         "squareMatch", {500, 115}, {700, 360}, &animals::tRex},
    {"Scene 37", "rabbit",      "circleMatch", {295, 115}, {500, 360}, &animals::mammoth},
    {"Scene 37", "frog",        "lionMatch",   {93, 135},  kPosed,     &animals::sauropod},
    {"Scene 37", "elephant",    "fourthMatch", {707, 122}, {100, 360}, &animals::dodo},
};
// clang-format on

[[nodiscard]] inline std::vector<Pairing> pairingsOf(std::string_view scene) {
  // The names are compared whole, so "Scene 1" does not pick up the rows of "Scene 10".
  std::vector<Pairing> result;
  for (const Pairing& pairing : kPairings) {
    // Table order is kept, and it shows on the stage: in "Scene 1" the targets arrive 12, 24, 36
    // and 48 frames after the posed piece, and the three waiting pieces after 60, 72 and 84.
    if (pairing.scene == scene) result.push_back(pairing);
  }
  // Empty for a scene without rows. `placeLaterLevel` reads the first element unasked to tell a
  // jigsaw from a card level, so a level needs at least one row, and its rows must agree on having
  // a `place`.
  return result;
}

}  // namespace tobrinzel
