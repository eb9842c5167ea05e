/*
 * Translates SDL's key codes and its mouse and finger events into the game's own input types.
 * Pointer positions pass through a Viewport built from the window's size, so callers receive stage
 * coordinates. Nothing is kept between calls, and events about neither the left button, a mouse
 * move nor a finger give nullopt.
 */
#include "hosts/desktop/input.hpp"

#include <limits>

#include "render/viewport.hpp"

namespace tobrinzel {

Key keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_HOME:
    case SDLK_AC_HOME: return Key::Home;
    case SDLK_MENU:
    case SDLK_APPLICATION:
    case SDLK_m: return Key::Menu;
    default: return Key::Other;
  }
}

std::optional<PointerInput> pointerInputOf(const SDL_Event& event, Size window) {
  using Action = PointerInput::Action;
  // The mouse shares one id type with the fingers, so it takes the lowest 64-bit value to stay
  // apart from them.
  constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();
  const Viewport viewport(window);

  // SDL can report a touch a second time, as the mouse.
  const auto mouse = [&](Action action, const auto& from) -> std::optional<PointerInput> {
    if (from.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    return PointerInput{action, kMouse, viewport.toStage({1.0 * from.x, 1.0 * from.y})};
  };
  const auto leftButton = [&](Action action) {
    return event.button.button == SDL_BUTTON_LEFT ? mouse(action, event.button) : std::nullopt;
  };
  const auto finger = [&](Action action) {
    // SDL gives a finger's place as a fraction of the window: 0.5 across a window 800 wide becomes
    // 400.
    const Point at{event.tfinger.x * window.width, event.tfinger.y * window.height};
    return PointerInput{action, event.tfinger.fingerId, viewport.toStage(at)};
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return leftButton(Action::Press);
    case SDL_MOUSEBUTTONUP: return leftButton(Action::Release);
    case SDL_MOUSEMOTION: return mouse(Action::Move, event.motion);
    case SDL_FINGERDOWN: return finger(Action::Press);
    case SDL_FINGERUP: return finger(Action::Release);
    case SDL_FINGERMOTION: return finger(Action::Move);
    default: return std::nullopt;
  }
}

}  // namespace tobrinzel
