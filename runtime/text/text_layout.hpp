#pragma once

#include <vector>

#include "runtime/draw_list.hpp"
#include "runtime/text/font_library.hpp"
#include "runtime/text/paragraph.hpp"

namespace tobrinzel {

// A paragraph field breaks its lines at the width of its box; a single-line text only where its
// text has a line break.
enum class TextKind { Paragraph, SingleLine };

inline constexpr double kTextPadding = 2;

// Sets a paragraph from the top of a box, whose corner is the origin. Every space keeps its width.
// Lines that the box has no room for run on below it. Gives nothing while a font is missing.
[[nodiscard]] std::vector<TextRun> layOut(const Paragraph& paragraph, TextKind kind,
                                          double boxWidth, const FontLibrary& fonts);

}  // namespace tobrinzel
