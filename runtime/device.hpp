#pragma once

#include <string_view>

#include "assets/asset.hpp"

namespace tobrinzel {

// All that a game can ask of the world outside. No call waits, and none tells how it went.
class Device {
 public:
  virtual ~Device() = default;

  // Once, from its start, on top of whatever is still playing.
  virtual void playSound(const Sound& sound) = 0;
  virtual void share(std::string_view title, std::string_view message, std::string_view prompt) = 0;
  virtual void openAddress(std::string_view address, std::string_view windowName) = 0;
  virtual void exit() = 0;
};

}  // namespace tobrinzel
