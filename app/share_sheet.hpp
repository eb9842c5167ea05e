#pragma once

#include <memory>
#include <string_view>

#include "app/host.hpp"
#include "runtime/clip.hpp"
#include "runtime/text/text_field.hpp"

namespace tobrinzel {

// Stands in for a device's share sheet: it shows the three texts over the game and offers to copy
// the message. While it is on the stage no press reaches the game; CLOSE takes it off again.
class ShareSheet : public Clip {
 public:
  ShareSheet(Host& host, const FontLibrary& fonts, std::string_view title, std::string_view message,
             std::string_view prompt);

  void close();

 private:
  std::shared_ptr<TextField> addText(Rect box, Alignment alignment, Span span);
  std::shared_ptr<TextField> addButton(Point corner, std::string_view label);

  const FontLibrary& fonts_;
};

}  // namespace tobrinzel
