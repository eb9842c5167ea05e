#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/draw_list.hpp"

namespace tobrinzel {

enum class Alignment { Left, Centre, Right };

// A stretch of text in one style.
struct Span {
  std::string text;
  std::string family;
  double size = 0;
  Colour colour = 0;
  bool raised = false;  // to the superscript position
};

struct Paragraph {
  Alignment alignment = Alignment::Left;
  std::vector<Span> spans;
};

// Reads a paragraph of at least one span, under the markup settings in force, or throws a
// MarkupError:
//
//   <p align="centre"><span font="Serif" size="24" colour="#ff0033" raised="yes">text</span></p>
//
// `align` is left, centre or right; `raised` may be left out.
[[nodiscard]] Paragraph readParagraph(std::string_view markup);

}  // namespace tobrinzel
