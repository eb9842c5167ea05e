#pragma once

#include <SDL.h>

#include <optional>

#include "runtime/touches.hpp"

namespace tobrinzel {

[[nodiscard]] Key keyOf(SDL_Keycode code);

// What the left mouse button or a finger did, if the event is about that. `window` is the window's
// size in the units of mouse events.
[[nodiscard]] std::optional<PointerInput> pointerInputOf(const SDL_Event& event, Size window);

}  // namespace tobrinzel
