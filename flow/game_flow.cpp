#include "flow/game_flow.hpp"

#include <string>
#include <utility>

#include "runtime/text/text_field.hpp"

namespace tobrinzel {

// For the handlers that read nothing from their event.
void GameFlow::subscribe(EventDispatcher& sender, std::string_view type, std::string_view handler,
                         std::function<void()> action) {
  sender.addEventListener(
      type, {*this, handler, [action = std::move(action)](const Event&) { action(); }});
}

void GameFlow::onClick(std::string_view button, std::string_view handler,
                       std::function<void()> action) {
  subscribe(*find(button), events::kClick, handler, std::move(action));
}

// The countdown ticks on through the menu's opening, which has no score field.
void GameFlow::showScore() {
  if (const auto cislo = find<TextField>("cislo")) cislo->setText(std::to_string(fl_points));
}

}  // namespace tobrinzel
