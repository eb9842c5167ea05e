#pragma once

#include "runtime/stage.hpp"
#include "runtime/text/font_library.hpp"
#include "runtime/text/text_platform.hpp"
#include "runtime/timer.hpp"
#include "runtime/touches.hpp"

namespace tobrinzel {

// The services that one run of a game stands on. They must outlive the game.
struct Platform {
  Scheduler scheduler;
  FontLibrary fonts;
  TextPlatform paragraphTexts{fonts, TextKind::Paragraph};
  TextPlatform singleLineTexts{fonts, TextKind::SingleLine};
  // Last, so that what stands on the stage goes first.
  Stage stage;
  Touches touches{stage};
};

}  // namespace tobrinzel
