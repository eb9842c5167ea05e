#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/text_layout.hpp"
#include "runtime/timeline.hpp"

namespace tobrinzel {

// One text field of one scene.
struct TextPlacement {
  std::string_view scene;
  FrameRange frames;
  std::string_view instance;  // may be empty
  TextKind kind;
  Point corner;
  Size box;
  std::string markup;  // one paragraph
};

// Collects the text fields of one kind, and hands them to their timeline when all are there.
class TextPlatform {
 public:
  TextPlatform(const FontLibrary& fonts, TextKind kind) : fonts_(fonts), kind_(kind) {}

  // Reads the markup now, under the settings in force. Throws a MarkupError if it is malformed, and
  // std::logic_error if the registrations are complete already.
  void registerField(const TextPlacement& placement);
  void completeRegistrations(Timeline& root);

 private:
  const FontLibrary& fonts_;
  TextKind kind_;
  std::vector<Placement> registered_;
  bool complete_ = false;
};

}  // namespace tobrinzel
