// The menu, and the device keys that lead to it or end the game.

#include "flow/game_flow.hpp"
#include "stage/scenes.hpp"

namespace tobrinzel {
namespace {

// One row of the menu: a click on the button moves the playhead to the given frame of the scene.
struct LevelButton {
  std::string_view button;
  std::string_view handler;
  // The rows follow the order of play, not the button numbers: BT12 stands between BT08 and BT09.
  std::string_view scene;
  // Counted from 1. The first scene is entered at 421, past its earlier frames, and the others at
  // their start.
  int frame;
};

// clang-format off
constexpr LevelButton kLevelButtons[] = {
    // button handler                     scene       frame
    {"BT01",  "fl_ClickToGoToScene_4",    "Scene 1",  421},
    {"BT02",  "fl_ClickToGoToScene_5",    "Scene 4",  1},
    {"BT03",  "fl_ClickToGoToScene_bt03", "Scene 7",  1},
    {"BT04",  "fl_ClickToGoToScene_bt04", "Scene 10", 1},
    {"BT05",  "fl_ClickToGoToScene_bt05", "Scene 13", 1},
    {"BT06",  "fl_ClickToGoToScene_bt06", "Scene 16", 1},
    {"BT07",  "fl_ClickToGoToScene_bt07", "Scene 19", 1},
    {"BT08",  "fl_ClickToGoToScene_bt08", "Scene 22", 1},
    {"BT12",  "fl_ClickToGoToScene_bt12", "Scene 23", 1},
    {"BT09",  "fl_ClickToGoToScene_bt09", "Scene 25", 1},
    {"BT10",  "fl_ClickToGoToScene_bt10", "Scene 28", 1},
    {"BT11",  "fl_ClickToGoToScene_bt11", "Scene 31", 1},
    {"BT13",  "fl_ClickToGoToScene_bt13", "Scene 34", 1},
    {"BT14",  "fl_ClickToGoToScene_bt14", "Scene 37", 1},
};
// clang-format on

}  // namespace

// Subscribes on the stage, because that is where App dispatches the keys.
void GameFlow::startScript() {
  platform().stage.addEventListener(events::kKeyUp, handlerOf(*this, "fl_OptionsMenuHandler_2",
                                                              &GameFlow::fl_OptionsMenuHandler_2));
}

void GameFlow::fl_OptionsMenuHandler_2(const Event& event) {
  if (event.key == Key::Back || event.key == Key::Home) device_.exit();
  if (event.key == Key::Menu) openMenu();
}

// A running countdown goes on until the menu itself is shown.
void GameFlow::openMenu() {
  // The Menu key, the levels' menu buttons and both end screens come through here. menuIntroEnd
  // then leads on to the menu itself.
  gotoAndPlay(kMenuOpeningScene, 1);
}

void GameFlow::menuIntroEnd() {
  gotoAndPlay(kMenuScene, 1);
}

void GameFlow::menuScript() {
  // A countdown still running would take points in the menu and could jump from it to the time-out
  // scene.
  for (auto& [scene, record] : levelRecords) record.timer->stop();
  for (const LevelButton& row : kLevelButtons) {
    // `row` may be kept by reference, as the table is constant and outlives the listeners.
    onClick(row.button, row.handler, [this, &row] { gotoAndPlay(row.scene, row.frame); });
  }
  onClick("BT15", "fl_ClickToGoToScene_bt15", [this] { device_.exit(); });
  stop();
}

}  // namespace tobrinzel
