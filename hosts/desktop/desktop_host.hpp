#pragma once

#include <chrono>
#include <optional>

#include "app/app.hpp"
#include "hosts/desktop/speaker.hpp"
#include "hosts/desktop/window.hpp"
#include "render/renderer.hpp"

namespace tobrinzel {

// The game in a window. It sleeps until there is input or the app wants waking, and draws only what
// has changed.
class DesktopHost final : private Host {
 public:
  // Returns when the game ends or the window is closed.
  void run();

 private:
  using Clock = std::chrono::steady_clock;

  void draw();
  void waitForEvent() const;
  void passTime();
  void handle(const SDL_Event& event);

  void playSound(const Sound& sound) override;
  void share(std::string_view, std::string_view, std::string_view) override {}
  void openAddress(std::string_view address, std::string_view windowName) override;
  void exit() override { running_ = false; }
  [[nodiscard]] bool hasShareSheet() const override { return false; }
  bool copyText(std::string_view text) override;

  Window window_{kStageSize};
  Renderer renderer_;
  std::optional<Speaker> speaker_;
  App app_{*this};
  Clock::time_point passedUpTo_;
  bool running_ = true;
  bool hidden_ = false;
  bool damaged_ = false;
};

}  // namespace tobrinzel
