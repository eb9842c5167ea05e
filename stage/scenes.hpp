#pragma once

#include <string_view>

#include "runtime/timeline.hpp"

namespace tobrinzel {

inline constexpr std::string_view kFirstScene = "Scene 1";
inline constexpr std::string_view kScoreScene = "Scene 200";
inline constexpr std::string_view kMenuScene = "Scene MENU2";
inline constexpr std::string_view kMenuOpeningScene = "Scene MENU";
inline constexpr std::string_view kTimeoutScene = "Scene TIMEOUT";

// In timeline order. A level scene is an entry frame, the level frame on which the child plays, a
// closing animation, and a last frame that jumps on. "Scene 1" has the intro for its entry frame.
// clang-format off
inline constexpr Scene kScenes[] = {
    // scene            frames
    {kFirstScene,       483},
    {"Scene 4",         65},
    {"Scene 7",         65},
    {"Scene 10",        65},
    {"Scene 13",        65},
    {"Scene 16",        65},
    {"Scene 19",        65},
    {"Scene 22",        65},
    {"Scene 23",        65},
    {"Scene 25",        65},
    {"Scene 28",        65},
    {"Scene 31",        67},
    {"Scene 34",        65},
    {"Scene 37",        65},
    {kScoreScene,       1},
    {kMenuScene,        1},
    {kMenuOpeningScene, 17},
    {kTimeoutScene,     1},
};
// clang-format on

[[nodiscard]] constexpr int levelFrameOf(std::string_view scene) {
  return scene == kFirstScene ? 421 : 2;
}

[[nodiscard]] constexpr int lastFrameOf(std::string_view scene) {
  for (const Scene& each : kScenes) {
    if (each.name == scene) return each.frameCount;
  }
  return 0;
}

}  // namespace tobrinzel
