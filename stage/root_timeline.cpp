/*
 * Builds the game's timeline from the scene tables, all within the constructor. Frame scripts,
 * clips, text fields and animations are handed to the base timeline or the platform's registries
 * there, and later events and frames drive what was registered. Fonts and perspective may come
 * later, through listeners.
 */
#include "stage/root_timeline.hpp"

#include <utility>

#include "assets/assets.hpp"
#include "runtime/text/markup.hpp"
#include "stage/frame_scripts.hpp"
#include "stage/level_scenery.hpp"
#include "stage/scenes.hpp"
#include "stage/screen_scenery.hpp"
#include "stage/texts.hpp"
#include "stage/tracks.hpp"

namespace tobrinzel {

RootTimeline::RootTimeline(Platform& platform)
    : Timeline(platform.scheduler, kScenes), platform_(platform) {
  for (const FrameScript& row : kFrameScripts) {
    // The member pointer is captured by value, since the row is gone when the script runs. Calling
    // through it is a virtual call, so the derived game flow's override runs.
    addFrameScript(row.scene, row.frame, [this, script = row.script] { (this->*script)(); });
  }
  placeLevelScenery(*this);
  placeScreenScenery(*this);

  checkFonts();
  registerTextFields();
  // One loop fills both registries, so they are completed only after it has ended.
  platform_.paragraphTexts.completeRegistrations(*this);
  platform_.singleLineTexts.completeRegistrations(*this);

  addEventListener(events::kAddedToStage,
                   handlerOf(*this, "applyPerspective", &RootTimeline::applyPerspective));
  for (AnimationPlayer& player : buildAnimations()) addAnimation(std::move(player));
}

// Asks again on every constructed frame, ahead of other listeners, until the fonts are there.
void RootTimeline::checkFonts() {
  constexpr std::string_view kRetry = "checkFonts";
  if (platform_.fonts.checkFonts(DimboText_6.qualifiedName, [this] { registerEmbeddedFonts(); })) {
    // Owner and key are the same as when the listener was added; with another key the check would
    // go on every frame.
    removeEventListener(events::kFrameConstructed, *this, kRetry);
  } else {
    addEventListener(events::kFrameConstructed,
                     {*this, kRetry, [this](const Event&) { checkFonts(); }}, 1);
  }
}

void RootTimeline::registerEmbeddedFonts() {
  platform_.fonts.registerFont(DimboText_6);
  platform_.fonts.registerFont(Font_7);
}

void RootTimeline::registerTextFields() {
  // The button labels have spans of nothing but blanks, which must arrive as they are written.
  const ScopedMarkupSettings asWritten({.dropProcessingInstructions = false,
                                        .dropWhitespaceOnlyText = false,
                                        .indentWhenWriting = false});
  for (const TextPlacement& placement : textPlacements()) {
    const bool isParagraph = placement.kind == TextKind::Paragraph;
    (isParagraph ? platform_.paragraphTexts : platform_.singleLineTexts).registerField(placement);
  }
}

void RootTimeline::applyPerspective(const Event& /*event*/) {
  perspective = PerspectiveProjection{.fieldOfView = 74.265168, .projectionCentre = {275, 200}};
}

}  // namespace tobrinzel
