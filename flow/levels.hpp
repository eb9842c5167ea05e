/*
 * Holds the order of play as a constant table, from which the level code reads where to go next
 * and under which names to subscribe. The nextScene of a row is the scene of the row below it, so
 * a new level means changing its neighbour too. The last row leaves the chain for Scene 200, which
 * has no row of its own.
 */
#pragma once

#include <string_view>

namespace tobrinzel {

// One link of the chain of play. All levels share one set of handlers, subscribed under these
// names.
struct Level {
  // The key of the row: levelOf compares it with the name of the current scene and takes the first
  // match.
  std::string_view scene;
  // Entered at its frame 1 when the current scene ends.
  std::string_view nextScene;
  // Names a listener and selects no function: `s4_onMatch` still runs GameFlow::onMatch.
  std::string_view matchHandler;
  std::string_view flubHandler;
  std::string_view doneHandler;
  // Subscribed on the level's countdown, not on its drag game.
  std::string_view tickHandler;
  // Must be findable when levelSetup runs, since onClick uses what it finds without a check.
  std::string_view menuButton;
  // Cannot be derived from the scene: the row of Scene 4 has the ending `4b`.
  std::string_view menuHandler;
};

// clang-format off
inline constexpr Level kLevels[] = {
    // scene     next scene   match handler  flub handler  done handler  tick handler   MENU      its handler
    {"Scene 1",  "Scene 4",   "onMatch",     "onFlub",     "onDone",     "s1_Handler",  "MENU",   "fl_ClickToGoToScene_1"},
    {"Scene 4",  "Scene 7",   "s4_onMatch",  "s4_onFlub",  "s4_onDone",  "s4_Handler",  "MENU4",  "fl_ClickToGoToScene_4b"},
    {"Scene 7",  "Scene 10",  "s7_onMatch",  "s7_onFlub",  "s7_onDone",  "s7_Handler",  "MENU7",  "fl_ClickToGoToScene_7"},
    {"Scene 10", "Scene 13",  "s10_onMatch", "s10_onFlub", "s10_onDone", "s10_Handler", "MENU10", "fl_ClickToGoToScene_10"},
    {"Scene 13", "Scene 16",  "s13_onMatch", "s13_onFlub", "s13_onDone", "s13_Handler", "MENU13", "fl_ClickToGoToScene_13"},
    {"Scene 16", "Scene 19",  "s16_onMatch", "s16_onFlub", "s16_onDone", "s16_Handler", "MENU16", "fl_ClickToGoToScene_16"},
    {"Scene 19", "Scene 22",  "s19_onMatch", "s19_onFlub", "s19_onDone", "s19_Handler", "MENU19", "fl_ClickToGoToScene_19"},
    {"Scene 22", "Scene 23",  "s22_onMatch", "s22_onFlub", "s22_onDone", "s22_Handler", "MENU22", "fl_ClickToGoToScene_22"},
    {"Scene 23", "Scene 25",  "s23_onMatch", "s23_onFlub", "s23_onDone", "s23_Handler", "MENU23", "fl_ClickToGoToScene_23"},
    {"Scene 25", "Scene 28",  "s25_onMatch", "s25_onFlub", "s25_onDone", "s25_Handler", "MENU25", "fl_ClickToGoToScene_25"},
    {"Scene 28", "Scene 31",  "s28_onMatch", "s28_onFlub", "s28_onDone", "s28_Handler", "MENU28", "fl_ClickToGoToScene_28"},
    {"Scene 31", "Scene 34",  "s31_onMatch", "s31_onFlub", "s31_onDone", "s31_Handler", "MENU31", "fl_ClickToGoToScene_31"},
    {"Scene 34", "Scene 37",  "s34_onMatch", "s34_onFlub", "s34_onDone", "s34_Handler", "MENU34", "fl_ClickToGoToScene_34"},
    {"Scene 37", "Scene 200", "s37_onMatch", "s37_onFlub", "s37_onDone", "s37_Handler", "MENU37", "fl_ClickToGoToScene_37"},
};
// clang-format on

}  // namespace tobrinzel
