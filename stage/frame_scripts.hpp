/*
 * Lists which method of the root timeline belongs to which frame of which scene. The table is
 * constant data and runs nothing itself. The numbered scenes from 4 to 37 share one pattern,
 * levelSetup on frame 2 and sceneEndJump on frame 65, except that Scene 31 has its jump on 67.
 * Scene 1 has these on frames 421 and 483, after a script of its own on frame 1.
 */
#pragma once

#include <string_view>

#include "stage/root_timeline.hpp"

namespace tobrinzel {

// Scene and frame together act as the key: Timeline::addFrameScript() keeps one script for such a
// pair, so adding a second one there replaces the first.
struct FrameScript {
  // Timeline compares the whole name, so "Scene MENU" and "Scene MENU2" are different scenes.
  std::string_view scene;
  // Counted from 1. Timeline throws std::out_of_range for a number beyond the scene's frame count,
  // so shortening a scene can call for a change here.
  int frame;
  // Tells rows apart that share a method: s4_levelSetup and s7_levelSetup both point to
  // levelSetup().
  std::string_view name;
  // Holds no object, so a call has to supply one, as in (root.*script)(). With no parameters, the
  // method is not told which row it was called for.
  void (RootTimeline::*script)();
};

// clang-format off
inline constexpr FrameScript kFrameScripts[] = {
    // scene          frame name                   script
    {"Scene 1",       1,    "startScript",         &RootTimeline::startScript},
    {"Scene 1",       421,  "s1_levelSetup",       &RootTimeline::levelSetup},
    {"Scene 1",       483,  "s1_sceneEndJump",     &RootTimeline::sceneEndJump},
    {"Scene 4",       2,    "s4_levelSetup",       &RootTimeline::levelSetup},
    {"Scene 4",       65,   "s4_sceneEndJump",     &RootTimeline::sceneEndJump},
    {"Scene 7",       2,    "s7_levelSetup",       &RootTimeline::levelSetup},
    {"Scene 7",       65,   "s7_sceneEndJump",     &RootTimeline::sceneEndJump},
    {"Scene 10",      2,    "s10_levelSetup",      &RootTimeline::levelSetup},
    {"Scene 10",      65,   "s10_sceneEndJump",    &RootTimeline::sceneEndJump},
    {"Scene 13",      2,    "s13_levelSetup",      &RootTimeline::levelSetup},
    {"Scene 13",      65,   "s13_sceneEndJump",    &RootTimeline::sceneEndJump},
    {"Scene 16",      2,    "s16_levelSetup",      &RootTimeline::levelSetup},
    {"Scene 16",      65,   "s16_sceneEndJump",    &RootTimeline::sceneEndJump},
    {"Scene 19",      2,    "s19_levelSetup",      &RootTimeline::levelSetup},
    {"Scene 19",      65,   "s19_sceneEndJump",    &RootTimeline::sceneEndJump},
    {"Scene 22",      2,    "s22_levelSetup",      &RootTimeline::levelSetup},
    {"Scene 22",      65,   "s22_sceneEndJump",    &RootTimeline::sceneEndJump},
    {"Scene 23",      2,    "s23_levelSetup",      &RootTimeline::levelSetup},
    {"Scene 23",      65,   "s23_sceneEndJump",    &RootTimeline::sceneEndJump},
    {"Scene 25",      2,    "s25_levelSetup",      &RootTimeline::levelSetup},
    {"Scene 25",      65,   "s25_sceneEndJump",    &RootTimeline::sceneEndJump},
    {"Scene 28",      2,    "s28_levelSetup",      &RootTimeline::levelSetup},
    {"Scene 28",      65,   "s28_sceneEndJump",    &RootTimeline::sceneEndJump},
    {"Scene 31",      2,    "s31_levelSetup",      &RootTimeline::levelSetup},
    {"Scene 31",      67,   "s31_sceneEndJump",    &RootTimeline::sceneEndJump},
    {"Scene 34",      2,    "s34_levelSetup",      &RootTimeline::levelSetup},
    {"Scene 34",      65,   "s34_sceneEndJump",    &RootTimeline::sceneEndJump},
    {"Scene 37",      2,    "s37_levelSetup",      &RootTimeline::levelSetup},
    {"Scene 37",      65,   "s37_sceneEndJump",    &RootTimeline::sceneEndJump},
    {"Scene 200",     1,    "scoreScreenScript",   &RootTimeline::scoreScreenScript},
    {"Scene MENU2",   1,    "menuScript",          &RootTimeline::menuScript},
    {"Scene MENU",    17,   "menuIntroEnd",        &RootTimeline::menuIntroEnd},
    {"Scene TIMEOUT", 1,    "timeoutScreenScript", &RootTimeline::timeoutScreenScript},
};
// clang-format on

}  // namespace tobrinzel
