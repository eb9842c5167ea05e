/*
 * Draws lists with the real renderer and reads single pixels back, so that tests can check actual
 * colours.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "hosts/desktop/window.hpp"
#include "render/renderer.hpp"

namespace tobrinzel {

// A real OpenGL context that needs no display, and a renderer in it.
class Offscreen {
 public:
  explicit Offscreen(Size size) : size_(size) {
    // Must come before the window is created, as SDL picks its video driver when it starts.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window_.emplace(size);
    renderer_.emplace();
  }

  void draw(const DrawList& list) {
    renderer_->draw(list, Viewport(size_));
    glFinish();
  }

  [[nodiscard]] Colour colourAt(Point pixel) const {
    std::array<std::uint8_t, 4> rgba{};
    // OpenGL counts rows from the bottom: at height 600, y 0 reads row 599.
    glReadPixels(static_cast<GLint>(pixel.x),
                 static_cast<GLint>(size_.height) - 1 - static_cast<GLint>(pixel.y), 1, 1, GL_RGBA,
                 GL_UNSIGNED_BYTE, rgba.data());
    return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
  }

  [[nodiscard]] std::size_t textureCount() const { return renderer_->textureCount(); }

 private:
  Size size_;
  // Declared before the renderer, so the context outlives it.
  std::optional<Window> window_;
  std::optional<Renderer> renderer_;
};

}  // namespace tobrinzel
