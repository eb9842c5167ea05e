#pragma once

#include <GLES2/gl2.h>

#include "render/image.hpp"
#include "runtime/draw_list.hpp"

namespace tobrinzel {

// A picture or a line of text on the graphics card, made for one scale of the stage.
class Texture {
 public:
  // `image` is only room to work in.
  Texture(const Sprite& sprite, double scale, Image& image);
  Texture(const TextRun& run, double scale);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  void bind() const;
  // What the whole texture spans, padding included: around a picture's origin in stage pixels,
  // around the start of a text's baseline in screen pixels.
  [[nodiscard]] Rect bounds() const { return bounds_; }
  // The part of `bounds` that is not padding.
  [[nodiscard]] Rect content() const { return content_; }

 private:
  explicit Texture(GLint minifyingFilter);

  GLuint name_ = 0;
  Rect bounds_;
  Rect content_;
};

}  // namespace tobrinzel
