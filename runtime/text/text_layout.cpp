/*
 * Lays a paragraph out as runs of text on baselines. layOut() flattens the spans into one list of
 * characters, then takes lines off its front: lineLength() decides where to break, runsOf() groups
 * the characters back into runs, and alignment and baseline move these into place. Measuring goes
 * through runsOf() too, so a line breaks by the same widths that it is placed with.
 */
#include "runtime/text/text_layout.hpp"

#include <algorithm>
#include <limits>
#include <string>

namespace tobrinzel {
namespace {

// As parts of a span's size.
constexpr double kLineHeight = 4.0 / 3;
constexpr double kRaisedSize = 0.75;
constexpr double kRaisedShift = 0.25;

struct Character {
  char code;
  const Span* span;
  const Font* font;
};

using Line = std::span<const Character>;

// One run for each span of the line, from x = 0 on a baseline at y = 0.
std::vector<TextRun> runsOf(Line line) {
  std::vector<TextRun> runs;
  double x = 0;
  for (std::size_t i = 0; i < line.size();) {
    const Span& span = *line[i].span;
    TextRun& run = runs.emplace_back(TextRun{line[i].font, span.size, span.colour, "", {x, 0}});
    if (span.raised) {
      run.size *= kRaisedSize;
      // A raised span of size 24 is set at size 18, with its baseline 6 above that of the line.
      run.baselineStart.y -= span.size * kRaisedShift;
    }
    for (; i < line.size() && line[i].span == &span; ++i) run.text += line[i].code;
    x += run.font->width(run.text, run.size);
  }
  return runs;
}

double widthOf(const std::vector<TextRun>& runs) {
  if (runs.empty()) return 0;
  const TextRun& last = runs.back();
  return last.baselineStart.x + last.font->width(last.text, last.size);
}

// How many characters go on the next line: whole words if one fits, and at least one character.
std::size_t lineLength(Line rest, double room) {
  std::size_t afterSpace = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i].code == '\n') return i + 1;
    if (rest[i].code == ' ') {
      afterSpace = i + 1;
    } else if (i > 0 && widthOf(runsOf(rest.first(i + 1))) > room) {
      // In "ab cd", if the d no longer fits, this gives 3, and the blank stays on the upper line.
      // A word too long for the room is cut before the character that overflows.
      return afterSpace > 0 ? afterSpace : i;
    }
  }
  return rest.size();
}

// Blanks do not count, so a large space does not push small words down.
double ascentOf(Line line) {
  double ascent = 0;
  for (const auto& [code, span, font] : line) {
    if (code != ' ' && !span->raised) ascent = std::max(ascent, font->ascent(span->size));
  }
  return ascent > 0 ? ascent : line.front().font->ascent(line.front().span->size);
}

double heightOf(Line line) {
  double size = 0;
  for (const Character& character : line) size = std::max(size, character.span->size);
  return size * kLineHeight;
}

double indent(Alignment alignment, double slack) {
  if (alignment == Alignment::Left) return 0;
  return alignment == Alignment::Centre ? slack / 2 : slack;
}

}  // namespace

std::vector<TextRun> layOut(const Paragraph& paragraph, TextKind kind, double boxWidth,
                            const FontLibrary& fonts) {
  std::vector<Character> characters;
  for (const Span& span : paragraph.spans) {
    const Font* font = fonts.find(span.family);
    if (!font) return {};
    for (const char code : span.text) characters.push_back({code, &span, font});
  }

  const double room = boxWidth - 2 * kTextPadding;
  const double wrapAt = kind == TextKind::Paragraph ? room : std::numeric_limits<double>::max();
  std::vector<TextRun> result;
  double baseline = kTextPadding;
  for (Line rest = characters; !rest.empty();) {
    const Line line = rest.first(lineLength(rest, wrapAt));
    // Each line takes at least one character, so the sizes match for the first line only. Later
    // baselines go down by 4/3 of the line's largest size: 32 for size 24.
    baseline += rest.size() == characters.size() ? ascentOf(line) : heightOf(line);
    rest = rest.subspan(line.size());

    // A line that holds only a line break gives no runs, but it has moved the baseline already and
    // so leaves a gap.
    const auto runs = runsOf(line.back().code == '\n' ? line.first(line.size() - 1) : line);
    // In a box 104 wide the room is 100; a centred line of width 60 leaves a slack of 40 and
    // starts at x = 22.
    const Point start{kTextPadding + indent(paragraph.alignment, room - widthOf(runs)), baseline};
    for (TextRun run : runs) {
      run.baselineStart = start + run.baselineStart;
      result.push_back(run);
    }
  }
  return result;
}

}  // namespace tobrinzel
