#pragma once

#include <SDL.h>

#include <memory>

#include "runtime/geometry.hpp"

namespace tobrinzel {

// A resizable window with a current OpenGL ES 2 context.
class Window {
 public:
  // Throws a std::runtime_error whose one line tells the user what to do.
  explicit Window(Size size);

  // In the units of SDL's mouse events.
  [[nodiscard]] Size size() const;
  // In real pixels: more than `size` on a dense display.
  [[nodiscard]] Size pixels() const;
  [[nodiscard]] bool hidden() const;

  void showHandCursor(bool hand);
  void present();

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };
  template <typename Resource>
  using Owned = std::unique_ptr<Resource, void (*)(Resource*)>;

  Video video_;
  Owned<SDL_Window> window_{nullptr, SDL_DestroyWindow};
  Owned<void> context_{nullptr, SDL_GL_DeleteContext};
  Owned<SDL_Cursor> hand_{nullptr, SDL_FreeCursor};
};

}  // namespace tobrinzel
