#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.hpp"

namespace tobrinzel {

using namespace std::chrono_literals;

// Writes down what the game asks of the device, one line each, such as "sound match" or "exit".
class RecordingHost : public Host {
 public:
  std::vector<std::string> requests;
  bool offersShareSheet = true;

  void playSound(const Sound& sound) override;
  void share(std::string_view title, std::string_view message, std::string_view prompt) override;
  void openAddress(std::string_view address, std::string_view windowName) override;
  void exit() override { requests.emplace_back("exit"); }
  [[nodiscard]] bool hasShareSheet() const override { return offersShareSheet; }
  bool copyText(std::string_view text) override;
};

// Plays one run through the app's seam alone, on simulated time. It looks at the root only to find
// out where things are. What cannot be done throws std::runtime_error.
class Player {
 public:
  RecordingHost host;
  App app{host};

  void wait(Duration time);
  void waitFrames(int count) { wait(count * kFramePeriod); }
  void waitUntilThePlayheadStops();
  void waitUntilScoreIs(std::int64_t points);

  void press(Point at, int finger = 0);
  void moveTo(Point at, int finger = 0);
  void release(Point at, int finger = 0);
  void tap(Point at);
  void tap(std::string_view instance) { tap(on(instance)); }
  void drop(std::string_view piece, Point at);

  void openMenu();
  void enterLevel(int number);  // through the menu
  // Places every piece that is not placed yet. It takes no time.
  void solveLevel();
  void reachScoreScreen();
  void reachTimeoutScreen();

  // A clip's registration point, or the middle of a text field. Those of the stand-in share
  // sheet go by their words.
  [[nodiscard]] Point on(std::string_view instance) const;
  [[nodiscard]] bool shows(std::string_view instance) const { return !!app.root().find(instance); }
  [[nodiscard]] std::string textOf(std::string_view field) const;
  [[nodiscard]] std::string_view scene() const { return app.root().currentScene(); }
  [[nodiscard]] int frame() const { return app.root().currentFrame(); }
  [[nodiscard]] std::int64_t score() const { return app.root().fl_points; }

  // The sprites or the text runs on the screen now, from the back to the front.
  template <typename Item>
  [[nodiscard]] std::vector<Item> drawn() {
    app.refresh();
    std::vector<Item> items;
    for (const auto& each : app.drawList()) {
      if (const auto* item = std::get_if<Item>(&each)) items.push_back(*item);
    }
    return items;
  }
  // The box around the ink of the drawn text that begins with these words.
  [[nodiscard]] Rect whereItSays(std::string_view words);
};

// A point that no target of any level covers.
inline constexpr Point kNowhere{400, 470};

struct MenuEntry {
  int level;
  std::string_view button;
};

// In the order of the chain of play.
inline constexpr MenuEntry kMenuEntries[] = {{1, "BT01"},  {4, "BT02"},  {7, "BT03"},  {10, "BT04"},
                                             {13, "BT05"}, {16, "BT06"}, {19, "BT07"}, {22, "BT08"},
                                             {23, "BT12"}, {25, "BT09"}, {28, "BT10"}, {31, "BT11"},
                                             {34, "BT13"}, {37, "BT14"}};

[[nodiscard]] inline std::string sceneOf(int level) {
  return "Scene " + std::to_string(level);
}

}  // namespace tobrinzel
