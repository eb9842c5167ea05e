#pragma once

#include "runtime/stage.hpp"
#include "runtime/text/font_library.hpp"
#include "runtime/text/text_platform.hpp"
#include "runtime/timer.hpp"

namespace tobrinzel {

// The services that one run of a game stands on. They must outlive the game.
struct Platform {
  Scheduler scheduler;
  FontLibrary fonts;
  TextPlatform paragraphTexts{fonts, TextKind::Paragraph};
  TextPlatform singleLineTexts{fonts, TextKind::SingleLine};
  // Last, so that what stands on it goes first.
  Stage stage;
};

}  // namespace tobrinzel
