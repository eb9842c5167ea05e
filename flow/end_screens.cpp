// The two screens on which a run ends: the score and the time-out.

#include <string>

#include "flow/game_flow.hpp"
#include "stage/scenes.hpp"

namespace tobrinzel {
namespace {

constexpr std::string_view kShareTitle = "TOBRINZEL";
constexpr std::string_view kShareMessage =
    "Tobrinzel - The ZIDEZUR UVID FREE version - MY SCORE IS:";
constexpr std::string_view kSharePrompt = "Share:";
constexpr std::string_view storePageAddress = STORE_PAGE_ADDRESS;  // set when configuring the build

}  // namespace

void GameFlow::scoreScreenScript() {
  onClick("SHARE", "shareBtn_clickHandler", [this] { shareBtn_clickHandler(); });
  showScore();
  onClick("PLAYAGAIN", "fl2_ClickToGoToScene_200", [this] { playAgain(); });
  onClick("MENU200", "fl_ClickToGoToScene_200", [this] { openMenu(); });
  stop();
  onClick("BUY", "fl_ClickToGoToWebPage_2", [this] { fl_ClickToGoToWebPage_2(); });
}

void GameFlow::timeoutScreenScript() {
  onClick("PLAYAGAIN", "fl2_ClickToGoToScene_TIMEOUT", [this] { playAgain(); });
  onClick("TIMEOUT", "fl_ClickToGoToScene_290", [this] { openMenu(); });
  stop();
}

void GameFlow::shareBtn_clickHandler() {
  device_.share(kShareTitle, std::string(kShareMessage) + std::to_string(fl_points), kSharePrompt);
}

void GameFlow::fl_ClickToGoToWebPage_2() {
  device_.openAddress(storePageAddress, "_blank");
}

// From the last frame of the intro, which plays on into level 1.
void GameFlow::playAgain() {
  gotoAndPlay(kFirstScene, levelFrameOf(kFirstScene) - 1);
}

}  // namespace tobrinzel
