#pragma once

#include <memory>
#include <optional>

#include "app/host.hpp"
#include "app/share_sheet.hpp"
#include "runtime/platform.hpp"
#include "stage/root_timeline.hpp"

namespace tobrinzel {

// One run of the game, as a host or a test sees it. The host says what happened, and asks what to
// draw and when to come back. Given the same calls, two runs do exactly the same.
//
// Pass on the time that has gone by before each input, and none for time spent hidden.
class App : private Device {
 public:
  // Starts the intro. The host must outlive the app.
  explicit App(Host& host);

  void advance(Duration elapsed);
  void handlePointer(const PointerInput& input);
  // Also when the window is hidden. It cancels every touch.
  void loseFocus();
  void releaseKey(Key key);

  // Brings the draw list up to date, and returns whether it changed.
  bool refresh();
  [[nodiscard]] const DrawList& drawList() const { return drawList_; }
  // When `advance` next has something to do; none while the game waits for input alone.
  [[nodiscard]] std::optional<Duration> untilNextWake() const;
  [[nodiscard]] bool showsHandCursor() const;

  [[nodiscard]] const RootTimeline& root() const { return *root_; }
  [[nodiscard]] const Platform& platform() const { return platform_; }

 private:
  // What the game asks of the device passes through here on its way to the host.
  void playSound(const Sound& sound) override;
  void share(std::string_view title, std::string_view message, std::string_view prompt) override;
  void openAddress(std::string_view address, std::string_view windowName) override;
  void exit() override;

  Host& host_;
  Platform platform_;
  std::shared_ptr<RootTimeline> root_;
  std::weak_ptr<ShareSheet> shareSheet_;
  DrawList drawList_;
  bool ended_ = false;
};

}  // namespace tobrinzel
