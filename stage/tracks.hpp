/*
 * Holds the fixed numbers behind the animated poses, in row types that can turn themselves into a
 * MotionTrack. A row gives what differs between clips, while the frames and angles shared by its
 * kind sit in track(), so a change of timing may touch both. Where a level has closing turns, its
 * start pose ends on the frame before they begin. slotTurnsOf() picks the rows of one scene, and
 * buildAnimations() joins all the tables into one list of players.
 */
#pragma once

#include <string_view>
#include <vector>

#include "runtime/motion_track.hpp"

// Everything that turns or holds a pose. The scenery reads these tables too, to stand its pictures
// where a track will pick them up.
namespace tobrinzel {

// Handles for the two animated clips that have no instance name.
inline constexpr std::string_view kIntroClip = "(intro clip)";
// Stands in the `cell` column of the first menu row and travels through buildAnimations() like an
// instance name, so it must differ from every real name in that scene.
inline constexpr std::string_view kFirstMenuCell = "(first menu cell)";

// How one piece of each level waits on the level frame.
struct StartPose {
  // Matched by its text against SlotTurn::scene, so both tables must spell a scene alike. The view
  // points at a string literal, which lets copies of a row outlive any scope; a row made from a
  // temporary string would dangle.
  std::string_view scene;
  // In "Scene 31" this piece gets two players, one for this pose and one for kClosingHold, whose
  // frames start right after it.
  std::string_view piece;
  // Both ends count: {2, 2} is the single frame 2, and the slot turns take over on frame 3. Level
  // 1 waits far longer, from 309 to 421, and its piece turns begin on 422. Moving one bound
  // without the other leaves a gap or an overlap.
  FrameRange frames;
  // The values follow the column heads of kStartPoses: two scales, then the place, then an
  // optional turn. A negative scale x, such as -0.993088 in "Scene 1", shows the piece mirrored.
  HeldPose pose;

  [[nodiscard]] MotionTrack track() const { return {frames, pose}; }
};

// Level 1 closes by turning its own pieces.
struct PieceTurn {
  std::string_view piece;
  // The x and y ramps begin at 0, so the first frame of the turn adds no offset to this point.
  Point start;
  Point pivot;
  // A single number keeps the scale constant through the turn. With -0.993103 `circle_word` begins
  // mirrored, and the cosine of 176.066 degrees, about -0.998, brings it to roughly +0.991, facing
  // forwards. `lion` instead ramps through zero, from 0.958417 to -0.926993, and so ends the way
  // it began.
  Ramp scaleX;
  // The offset on the last frame, 482, which is 60/61 of a full turn's offset. For `lion` 60/61
  // gives 0.983607 and 120/61 gives 1.96721, so the full offset would be {1, 2}. Other frames in
  // track() would need these numbers scaled again.
  Point lastOffset;

  // Frames 422 to 482 are 60 steps, one fewer than a slot turn has. The angle therefore ends at
  // 179 * 60 / 61 = 176.066 degrees, and the other ramps in the row are cut short to match.
  [[nodiscard]] MotionTrack track() const;
};

// Later levels close by turning four slot clips. The scale changes sign as a clip passes edge-on,
// so it ends up facing the way it started.
struct SlotTurn {
  // slotTurnsOf() compares the whole text and returns the matches in table order, so the rows of a
  // scene must stay sorted from left to right.
  std::string_view scene;
  std::string_view clip;
  Point start;
  Point pivot;
  // The sign change works together with the turn. `chchew` ends at -0.958417, and the cosine of
  // 179 degrees is about -0.99985, so its width comes out near +0.9583, almost what it started
  // with. An end value of the wrong sign would leave the clip mirrored.
  Ramp scaleX;
  // Both values are positive, since a turn about the vertical axis does not flip the height. Most
  // rows that give a pair only stretch the clip a little, as `chchchz` does not but `hhh` does,
  // from 1 to 1.04462.
  Ramp scaleY;
  // Reached on frame 64, the end of the full turn, so unlike PieceTurn::lastOffset it is not cut
  // to 60/61.
  Point lastOffset;

  // Every slot turn shares frames 3 to 64, which are 61 steps, and the full angle of 179 degrees,
  // or about 2.93 degrees a step.
  [[nodiscard]] MotionTrack track() const;
};

// A menu card swings in, mirrored at first, about a hinge near its edge.
struct MenuTurn {
  std::string_view cell;
  // Every card ends on frame 16, so this alone sets how long it moves: 15 leaves two frames, 15
  // and 16, while 1 gives sixteen. It must not exceed 16, or the range would run backwards.
  int firstFrame;
  Point start;
  Point pivot;
  // The angle on frame 16, ramped up from 0. No card gets as far as 179 degrees, and in this table
  // a later first frame goes with a smaller angle: 157.52 from frame 1, 125.3 from frame 12 and
  // 44.75 from frame 15.
  double lastAngle;
  // Tied to lastAngle: in each row it is -lastAngle / 179, up to rounding. For "BT02" 125.3 / 179
  // = 0.7 gives -0.7, so the two have to be changed together.
  double lastX;

  // Only x and the angle move. The vertical offset stays 0 and the scales stay -0.993103 and 1, so
  // the card loses its mirrored look by turning past 90 degrees; those that stop at 44.75 do not
  // get that far.
  [[nodiscard]] MotionTrack track() const;
};

// clang-format off
inline constexpr MotionTrack kIntroTracks[] = {
    // frames                  start           pivot             x        y  scale x                scale y  angle
    {{60, 97},  PerFrameMotion{{407.1, 171.4}, {152.8, 156.05},  {0, -1}, 0, {0.967781, -0.981677}, 1,       {0, 179}}},
    {{98, 200}, PerFrameMotion{{406.1, 171.4}, {153.25, 156.05}, 0,       0, -0.981677,             1,       179}},
};

// Has one row for each scene it names. buildAnimations() follows this order and hangs a scene's
// turns on its row, so a second row for a scene would repeat them. "Scene 28" and "Scene 31" have
// a pose but no slot turns.
inline constexpr StartPose kStartPoses[] = {
    // scene     piece          frames      scale x     scale y   x           y           turn
    {"Scene 1",  "square_word", {309, 421}, {-0.993088, 1,        103.300003, 370.75}},
    {"Scene 4",  "kos",         {2, 2},     {0.949554,  1,        106,        366.850006}},
    {"Scene 7",  "kos",         {2, 2},     {0.86489,   0.910841, 96.24733,   363.619812, 0.015185, -0.015992}},
    {"Scene 10", "kos",         {2, 2},     {0.873535,  0.919617, 701.950012, 357.049988}},
    {"Scene 13", "kos",         {2, 2},     {0.949554,  1,        294.100006, 345.850006}},
    {"Scene 16", "kos",         {2, 2},     {0.949554,  1,        704.900024, 351.700012}},
    {"Scene 19", "kos",         {2, 2},     {1.066589,  1.06601,  303,        358.850006}},
    {"Scene 22", "kos",         {2, 2},     {0.999908,  1.000046, 93,         356.850006}},
    {"Scene 23", "kos",         {2, 2},     {0.999908,  1.000046, 93,         356.850006}},
    {"Scene 25", "kos",         {2, 2},     {0.986679,  0.986847, 97.550003,  353.100006}},
    {"Scene 28", "kos",         {2, 2},     {0.829285,  0.829178, 53,         363.899994}},
    {"Scene 31", "kos",         {2, 2},     {0.811539,  0.854645, 92,         128.350006}},
    {"Scene 34", "frog",        {2, 2},     {1.06456,   1.064484, 298.549988, 383.200012}},
    {"Scene 37", "frog",        {2, 2},     {0.929184,  0.929413, 300.850006, 361.950012}},
};

// `kos` in the closing frames of "Scene 31".
inline constexpr MotionTrack kClosingHold{{3, 66}, HeldPose{0.811539, 0.854645, 344.049988, 253.25}};

// The rows name no scene, because buildAnimations() adds them to kFirstScene. They are not sorted
// from left to right as the slot turns are: `square_word`, second by its start x of 291.5, comes
// last.
inline constexpr PieceTurn kPieceTurns[] = {
    // piece        start             pivot          scale x                last offset
    {"lion",        {99.35, 122.05},  {-1.35, -0.3}, {0.958417, -0.926993}, {0.983607, 1.96721}},
    {"circle_word", {495.35, 121.05}, {2.2, 1.15},   -0.993103,             {8.85246, 0}},
    {"fourth",      {696.45, 128.45}, {1, -1},       0.975904,              {-0.983607, 0}},
    {"square_word", {291.5, 119.15},  {2.55, -9},    -0.993103,             {3.78687, 0}},
};

// Within a scene, from left to right.
inline constexpr SlotTurn kSlotTurns[] = {
    // scene     clip         start             pivot          scale x                scale y               last offset
    {"Scene 4",  "chchew",    {101.5, 122.35},  {-1.35, -0.3}, {0.958417, -0.958417}, 1,                    {-1.15, 1.7}},
    {"Scene 4",  "ii",        {303.1, 109.45},  {2.55, -9},    {0.956022, -0.980632}, 1,                    {1.89998, -0.0500002}},
    {"Scene 4",  "jj",        {501.2, 121.05},  {1.95, 1.15},  {0.947511, -1.02583},  {0.901962, 0.965751}, {-0.85, 0}},
    {"Scene 4",  "kk",        {708.45, 122.45}, {1, -1},       {0.975904, -1.06498},  1,                    {1, 2}},

    {"Scene 7",  "tt",        {95.5, 112.35},   {-1.3, -0.3},  {0.904073, -0.891131}, {0.943298, 0.890978}, {1.3, 6.35}},
    {"Scene 7",  "uu",        {299.9, 107.65},  {2.55, -9},    {0.956022, -0.980632}, 1,                    {-3.65002, 1.75}},
    {"Scene 7",  "vv",        {501.2, 128.25},  {1.95, 1.15},  {1.0505, -1.14426},    {1, 1.11573},         {1.4, -0.0499997}},
    {"Scene 7",  "ww",        {703.6, 123.1},   {1.2, -1},     {0.854824, -0.863086}, {0.875931, 0.893934}, {2.6, 3.55}},

    {"Scene 10", "fff",       {95.5, 112.35},   {-1.35, -0.3}, {0.958417, -0.958417}, 1,                    {-2.15, 5.7}},
    {"Scene 10", "ggg",       {307.1, 109.45},  {2.55, -9},    {0.956022, -0.980632}, 1,                    {-3.10002, 0.95}},
    {"Scene 10", "hhh",       {501.2, 121.05},  {1.95, 1.15},  {1.0505, -1.14426},    {1, 1.04462},         {3.15, 0}},
    {"Scene 10", "chchchz",   {710.45, 116.45}, {1, -1},       {0.975904, -1.06498},  1,                    {0, 7}},

    {"Scene 13", "qqq",       {93.5, 131.35},   {},            {1.00002, -0.998337},  1.00015,              {3.85, -8.3}},
    {"Scene 13", "rrr",       {300.1, 102.45},  {0.9, -9},     {1.00035, -0.97493},   {1, 0.994019},        {-2.10002, 3.95}},
    {"Scene 13", "sss",       {502.2, 130.05},  {0.3, 1.15},   {1.00046, -1.00964},   {1, 0.998047},        {2.15, 4}},
    {"Scene 13", "ttt",       {711.45, 127.45}, {0, -1},       {1.00056, -1.01749},   1,                    {-1, -4}},

    {"Scene 16", "ad",        {98.5, 125.35},   {0, -0.3},     {1.00041, -0.998337},  1,                    {-1.15, 0.7}},
    {"Scene 16", "ae",        {300.1, 102.45},  {0.45, -9},    {1.00035, -0.97493},   {1, 0.994019},        {-2.10002, -4.05}},
    {"Scene 16", "af",        {504.2, 127.05},  {0.1, 1.15},   {1.00046, -1.00964},   {1, 0.998047},        {-0.85, 2}},
    {"Scene 16", "ag",        {710.45, 116.45}, {0, -1},       {1.00056, -1.01749},   1,                    {0, 7}},

    {"Scene 19", "fajfkaap",  {98.5, 125.35},   {},            {1.10677, -1.03149},   {1.10675, 1.14468},   {-1.15, 0.7}},
    {"Scene 19", "fajfkaaq",  {301.1, 116.45},  {0.05, -9},    {1.00035, -0.97493},   {1, 0.994019},        {-0.10002, -3.05}},
    {"Scene 19", "fajfkaar",  {502.2, 124.05},  {0.6, 0.65},   {1.06715, -1.10384},   {1.067, 1.09125},     {1.15, -1}},
    {"Scene 19", "fajfkaas",  {701.45, 125.45}, {0, -1},       {1.00056, -1.01749},   1,                    {0, 1}},

    {"Scene 22", "fajfkabb",  {103.5, 120.35},  {-1.35, -0.3}, {0.958417, -0.958417}, 1,                    {0.85, 0.7}},
    {"Scene 22", "fajfkabc",  {306.1, 113.45},  {0.45, -8},    {0.755249, -1.00063},  0.755203,             {-9.10002, -7.05}},
    {"Scene 22", "fajfkabd",  {501.2, 121.05},  {0.4, 1.15},   {1.00014, -1.00964},   {1, 0.998047},        {3.15, 0}},
    {"Scene 22", "fajfkabe",  {703.45, 120.45}, {1, -1},       {0.975904, -0.987518}, {1, 0.930984},        {0, -1}},

    {"Scene 23", "fajfkabf",  {98.5, 120.35},   {-1.35, -0.3}, {0.958417, -0.958417}, 1,                    {-1.15, 1.7}},
    {"Scene 23", "fajfkabg",  {298.1, 119.45},  {0.9, -8.75},  {0.917969, -1.00063},  {0.917923, 1.00029},  {-1.10002, 2.95}},
    {"Scene 23", "fajfkabh",  {501.2, 121.05},  {0.2, 1.15},   {1.00014, -1.00964},   {1, 0.998047},        {0.15, 0}},
    {"Scene 23", "fajfkabch", {703.45, 120.45}, {1, -1},       {0.975904, -1.01457},  {1, 0.997467},        {0, -1}},

    {"Scene 25", "fajfkabm",  {88.5, 118.35},   {-1.35, -0.3}, {0.958417, -0.958417}, 1,                    {13.85, 1.7}},
    {"Scene 25", "fajfkabn",  {298.1, 105.45},  {0.3, -9},     {1.00035, -1.00063},   1,                    {-0.10002, -0.05}},
    {"Scene 25", "fajfkabo",  {501.2, 121.05},  {0.1, 0.1},    {0.97374, -0.977142},  {0.973618, 0.979599}, {0.15, 0}},
    {"Scene 25", "fajfkabp",  {703.45, 120.45}, {1, -1},       {0.975904, -0.987518}, {1, 0.930984},        {0, -1}},

    {"Scene 34", "fajfkaca",  {96.5, 142.35},   {-1.35, -0.3}, {0.958417, -0.958417}, 1,                    {-0.15, -1.3}},
    {"Scene 34", "fajfkacb",  {300.1, 133.45},  {0, -9},       {1.00035, -1.00063},   1,                    {-0.10002, -1.05}},
    {"Scene 34", "fajfkacc",  {501.2, 140.05},  {0.1, 0.1},    {0.97374, -0.977142},  {0.973618, 0.979599}, {0.15, -1}},
    {"Scene 34", "fajfkacd",  {702.45, 138.45}, {1, -1},       {0.975904, -0.987518}, {1, 0.930984},        {0, -1}},

    {"Scene 37", "fajfkacl",  {88.5, 124.35},   {-1.35, -0.3}, {0.958417, -0.958417}, 1,                    {-0.15, 0.7}},
    {"Scene 37", "fajfkacm",  {298.1, 117.45},  {0, -9},       {1.00035, -1.00063},   1,                    {-0.10002, -0.05}},
    {"Scene 37", "fajfkacn",  {501.2, 127.05},  {0.1, 0.1},    {0.97374, -0.977142},  {0.973618, 0.979599}, {0.15, 0}},
    {"Scene 37", "fajfkaco",  {703.45, 123.45}, {1, -1},       {0.975904, -0.987518}, {1, 0.930984},        {1, 0}},
};

// Three rows of five, in reading order.
inline constexpr MenuTurn kMenuTurns[] = {
    // cell          from frame start             pivot        last angle last x
    {kFirstMenuCell, 15,        {89.05, 86.5},    {48.55, 50}, 44.75,     -0.25},
    {"BT02",         12,        {242.5, 84.75},   {48.5, 50},  125.3,     -0.7},
    {"BT03",         1,         {401.05, 79.65},  {48.45, 50}, 157.52,    -0.88},
    {"BT04",         15,        {556.2, 79.65},   {48.4, 50},  44.75,     -0.25},
    {"BT05",         1,         {709.6, 81.35},   {48.55, 50}, 157.52,    -0.88},
    {"BT06",         11,        {89.05, 239.95},  {48.5, 50},  130.182,   -0.727273},
    {"BT07",         5,         {247.15, 243.35}, {48.5, 50},  153.429,   -0.857143},
    {"BT08",         8,         {400.15, 244.35}, {48.5, 50},  149.167,   -0.833333},
    {"BT12",         8,         {555.1, 239.35},  {48.45, 50}, 149.167,   -0.833333},
    {"BT09",         15,        {710.1, 238.35},  {48.55, 50}, 44.75,     -0.25},
    {"BT10",         1,         {89.15, 396.35},  {48.55, 50}, 157.52,    -0.88},
    {"BT13",         3,         {245.15, 399.35}, {48.5, 50},  155.652,   -0.869565},
    {"BT11",         11,        {404.1, 398.35},  {48.5, 50},  130.182,   -0.727273},
    {"BT14",         1,         {558.1, 400.35},  {48.5, 50},  157.52,    -0.88},
    {"BT15",         1,         {713.1, 396.35},  {48.45, 50}, 157.52,    -0.88},
};
// clang-format on

// The four slot turns of a scene from left to right, or none.
[[nodiscard]] std::vector<SlotTurn> slotTurnsOf(std::string_view scene);

// One player for each animation block, scene by scene in timeline order.
[[nodiscard]] std::vector<AnimationPlayer> buildAnimations();

}  // namespace tobrinzel
