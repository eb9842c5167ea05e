#pragma once

#include <functional>
#include <string_view>

#include "flow/levels.hpp"
#include "runtime/device.hpp"
#include "stage/root_timeline.hpp"

namespace tobrinzel {

// The root's frame scripts and event handlers: the rules of the game. It keeps no state beyond
// RootTimeline's. Scripts never call one another; they hand on by moving the playhead.
class GameFlow final : public RootTimeline {
 public:
  GameFlow(Platform& platform, Device& device) : RootTimeline(platform), device_(device) {}

 private:
  // level_play.cpp
  void levelSetup() override;
  void sceneEndJump() override;
  void onMatch();
  void onFlub(const Level& level);
  void onDone(const Level& level);
  void onTick(const Level& level);
  void timeOutIfNothingIsLeft(const Level& level);

  // menu.cpp
  void startScript() override;
  void menuIntroEnd() override;
  void menuScript() override;
  void fl_OptionsMenuHandler_2(const Event& event);
  void openMenu();

  // end_screens.cpp
  void scoreScreenScript() override;
  void timeoutScreenScript() override;
  void shareBtn_clickHandler();
  void fl_ClickToGoToWebPage_2();
  void playAgain();

  // game_flow.cpp
  void subscribe(EventDispatcher& sender, std::string_view type, std::string_view handler,
                 std::function<void()> action);
  void onClick(std::string_view button, std::string_view handler, std::function<void()> action);
  void showScore();

  Device& device_;
};

}  // namespace tobrinzel
