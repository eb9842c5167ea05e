#pragma once

#include <string>
#include <vector>

#include "runtime/display_object.hpp"
#include "runtime/text/text_layout.hpp"

namespace tobrinzel {

// Read-only styled text in a box whose top-left corner is the origin. The whole box is its shape,
// so that small fingers need not hit a letter.
class TextField : public DisplayObject {
 public:
  TextField(const FontLibrary& fonts, TextKind kind, Size box, Paragraph paragraph);

  // Replaces the whole text. It takes the style of the first span.
  void setText(std::string text);
  [[nodiscard]] std::string text() const;
  [[nodiscard]] Size box() const { return box_; }

  [[nodiscard]] bool hitTestPoint(Point point) const override;
  void draw(DrawList& list) const override;

 private:
  const FontLibrary& fonts_;
  TextKind kind_;
  Size box_;
  Paragraph paragraph_;
  // Laid out when first drawn, since the fonts may be registered after the field is made.
  mutable std::vector<TextRun> runs_;
};

}  // namespace tobrinzel
