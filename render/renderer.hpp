#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <variant>

#include "render/texture.hpp"
#include "render/viewport.hpp"
#include "runtime/draw_list.hpp"

namespace tobrinzel {

// Draws a draw list with OpenGL ES 2 or WebGL, into the context that is current for its whole life.
// It keeps only the textures of the last list drawn, and nothing else of the game: when a context
// is lost, make a new Renderer.
class Renderer {
 public:
  // Throws std::runtime_error if the context cannot build the shaders.
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  void draw(const DrawList& list, const Viewport& viewport);
  [[nodiscard]] std::size_t textureCount() const { return textures_.size(); }

 private:
  using TextureKey = std::variant<const Picture*, std::tuple<const Font*, double, std::string>>;

  [[nodiscard]] static TextureKey keyOf(const Sprite& sprite);
  [[nodiscard]] static TextureKey keyOf(const TextRun& run);
  void dropTexturesNotIn(const DrawList& list);
  void drawItem(const Sprite& sprite, const Viewport& viewport);
  void drawItem(const TextRun& run, const Viewport& viewport);
  void drawQuad(const Texture& texture, Rect area, const Transform& toScreen, Size screen,
                std::optional<Colour> silhouette) const;

  GLuint program_;
  GLint toClip_;
  GLint textureArea_;
  GLint silhouette_;
  GLuint corners_ = 0;
  double textureScale_ = 0;
  std::map<TextureKey, Texture> textures_;
  Image workspace_;
};

}  // namespace tobrinzel
