/*
 * Keeps a paragraph and the runs laid out from it, which draw() makes on demand and setText()
 * throws away.
 */
#include "runtime/text/text_field.hpp"

#include <utility>

namespace tobrinzel {

TextField::TextField(const FontLibrary& fonts, TextKind kind, Size box, Paragraph paragraph)
    : fonts_(fonts), kind_(kind), box_(box), paragraph_(std::move(paragraph)) {}

void TextField::setText(std::string text) {
  paragraph_.spans.resize(1);
  paragraph_.spans.front().text = std::move(text);
  runs_.clear();
}

std::string TextField::text() const {
  std::string result;
  for (const Span& span : paragraph_.spans) result += span.text;
  return result;
}

bool TextField::hitTestPoint(Point point) const {
  const std::optional<Point> local = unproject(toStage(), point);
  return local && Rect{0, 0, box_.width, box_.height}.contains(*local);
}

void TextField::draw(DrawList& list) const {
  // A layout that gave nothing, as with a missing font, is tried again at the next draw.
  if (runs_.empty()) runs_ = layOut(paragraph_, kind_, box_.width, fonts_);
  const Transform space = toStage();
  // Works on copies, so the kept runs stay in the field's own coordinates and follow it when it
  // moves.
  for (TextRun run : runs_) {
    run.baselineStart = project(space, run.baselineStart);
    list.emplace_back(std::move(run));
  }
}

}  // namespace tobrinzel
