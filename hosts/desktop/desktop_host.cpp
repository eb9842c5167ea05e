/*
 * Runs the app in an SDL window. Each turn of the loop sleeps until an event or the app's next
 * wake, passes on the elapsed time, handles the queued events and draws if something changed.
 * While the window is hidden, time is dropped and only an event ends the sleep.
 */
#include "hosts/desktop/desktop_host.hpp"

#include <algorithm>
#include <string>

#include "hosts/desktop/input.hpp"

namespace tobrinzel {

void DesktopHost::run() {
  // The picture first: a sound server can be slow to answer.
  draw();
  speaker_.emplace();
  // Set once the speaker is open, so that the app does not count that delay as play.
  passedUpTo_ = Clock::now();

  while (running_) {
    waitForEvent();
    passTime();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    hidden_ = window_.hidden();
    if (running_ && !hidden_) draw();
  }
}

void DesktopHost::draw() {
  window_.showHandCursor(app_.showsHandCursor());
  // The refresh stands first so that it runs even when the window is damaged; otherwise an
  // outdated list would be drawn.
  if (!app_.refresh() && !damaged_) return;
  damaged_ = false;
  renderer_.draw(app_.drawList(), Viewport(window_.pixels()));
  window_.present();
}

void DesktopHost::waitForEvent() const {
  const std::optional<Duration> wake = app_.untilNextWake();
  if (hidden_ || !wake) {
    // With a null argument the event stays in the queue for the loop in run.
    SDL_WaitEvent(nullptr);
    return;
  }
  // Rounded up, 12.3 ms to 13, because waking early would find nothing to do.
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(passedUpTo_ + *wake - Clock::now());
  // A wake already past gives 0, as SDL may take a negative timeout for an endless wait.
  SDL_WaitEventTimeout(nullptr, std::max(0, static_cast<int>(left.count())));
}

void DesktopHost::passTime() {
  const auto elapsed = std::chrono::duration_cast<Duration>(Clock::now() - passedUpTo_);
  // Adds what was passed on instead of taking the current time, so a remainder cut off by the cast
  // counts next time.
  passedUpTo_ += elapsed;
  if (!hidden_) app_.advance(elapsed);
}

void DesktopHost::handle(const SDL_Event& event) {
  if (const auto input = pointerInputOf(event, window_.size())) app_.handlePointer(*input);
  if (event.type == SDL_KEYUP) app_.releaseKey(keyOf(event.key.keysym.sym));
  if (event.type == SDL_QUIT) running_ = false;
  if (event.type != SDL_WINDOWEVENT) return;

  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: app_.loseFocus(); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: damaged_ = true; break;
    default: break;
  }
}

void DesktopHost::playSound(const Sound& sound) {
  speaker_->play(sound);
}

// The browser decides between a window and a tab.
void DesktopHost::openAddress(std::string_view address, std::string_view /*windowName*/) {
  // Copied because a view need not end in a zero byte, which SDL expects.
  SDL_OpenURL(std::string(address).c_str());
}

bool DesktopHost::copyText(std::string_view text) {
  return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

}  // namespace tobrinzel
