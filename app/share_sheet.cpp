/*
 * Builds a modal panel out of sprites and text fields, placed in the constructor relative to one
 * corner. Two of the fields serve as buttons: one passes the message to the host's clipboard and
 * shows the outcome as its own label, the other takes the panel off its parent.
 */
#include "app/share_sheet.hpp"

#include <string>
#include <utility>

#include "assets/assets.hpp"

namespace tobrinzel {
namespace {

// The button corners below are relative to this one, so COPY starts at (315, 305) in the parent
// and CLOSE at (484, 83).
constexpr Point kCorner{170, 105};
constexpr Point kCopy{145, 200};
// Above all the buttons of the screen beneath, so that a double tap presses none of them.
constexpr Point kClose{314, -22};
constexpr Colour kInk = 0x40345a;
constexpr Colour kButtonInk = 0xff0033;
constexpr double kVeilScale = 1000;  // large enough for any screen

Span lettering(std::string_view text, double size, Colour colour) {
  return {std::string(text), std::string(DimboText_6.family), size, colour};
}

}  // namespace

ShareSheet::ShareSheet(Host& host, const FontLibrary& fonts, std::string_view title,
                       std::string_view message, std::string_view prompt)
    : fonts_(fonts) {
  setPosition(kCorner);
  // Assigned before the calls to addButton, which append to this list; afterwards it would wipe
  // out the button pictures.
  sprites = {{&drawings::veil, scaling(kVeilScale)}, {&drawings::sheet}};
  modal = true;

  addText({34, 12, 270, 40}, Alignment::Left, lettering(prompt, 33, kInk));
  addText({34, 66, 392, 36}, Alignment::Left, lettering(title, 30, kButtonInk));
  addText({34, 104, 392, 72}, Alignment::Left, lettering(message, 26, kInk));

  // A raw pointer, because the handler sits on this very field and a shared one would keep the
  // field alive through itself.
  TextField* copy = addButton(kCopy, "COPY").get();
  // The message is copied, since the caller's view may be gone by the time of the click.
  const auto copyMessage = [&host, copy, text = std::string(message)](const Event&) {
    copy->setText(host.copyText(text) ? "COPIED" : "NOT COPIED");
  };
  copy->addEventListener(events::kClick, {*this, "copy", copyMessage});
  addButton(kClose, "CLOSE")
      ->addEventListener(events::kClick, {*this, "close", [this](const Event&) { close(); }});
}

void ShareSheet::close() {
  // Needs a parent. The removal may drop the last owner of the sheet, so no member is used after
  // it.
  parent()->removeChild(*this);
}

std::shared_ptr<TextField> ShareSheet::addText(Rect box, Alignment alignment, Span span) {
  auto field = std::make_shared<TextField>(fonts_, TextKind::Paragraph, Size{box.width, box.height},
                                           Paragraph{alignment, {std::move(span)}});
  field->setPosition({box.x, box.y});
  addChild(field);
  return field;
}

std::shared_ptr<TextField> ShareSheet::addButton(Point corner, std::string_view label) {
  // Picture and label box share a corner: COPY's box runs from (145, 200) to (315, 252) within the
  // sheet.
  sprites.push_back({&drawings::sheetButton, translation(corner)});
  return addText({corner.x, corner.y, 170, 52}, Alignment::Centre,
                 lettering(label, 33, kButtonInk));
}

}  // namespace tobrinzel
