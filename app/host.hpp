#pragma once

#include <string_view>

#include "runtime/device.hpp"

namespace tobrinzel {

// The device as a host offers it. Where it has no share sheet the app shows one of its own, and
// `share` is never called.
class Host : public Device {
 public:
  [[nodiscard]] virtual bool hasShareSheet() const = 0;
  // Returns whether the text is now on the clipboard.
  virtual bool copyText(std::string_view text) = 0;
};

}  // namespace tobrinzel
