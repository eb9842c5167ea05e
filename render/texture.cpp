/*
 * Turns a sprite's picture or a run of text into a GL texture and records the area that it spans.
 * Both public constructors first delegate to the private one, which creates the texture and leaves
 * it bound for their uploads. Pictures are reduced to suit the scale and, unless they fill the
 * screen, padded and given mipmaps; text is stored as coverage only.
 */
#include "render/texture.hpp"

#include "runtime/text/font.hpp"

namespace tobrinzel {
namespace {

Rect rectOf(int left, int top, int width, int height) {
  return {1.0 * left, 1.0 * top, 1.0 * width, 1.0 * height};
}

void upload(const Image& image, GLint level) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.width(), image.height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, image.pixels());
}

}  // namespace

// Once this has finished, the object counts as built: if decoding or rasterising then throws, the
// destructor still frees the texture.
Texture::Texture(GLint minifyingFilter) {
  glGenTextures(1, &name_);
  bind();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyingFilter);
  // OpenGL ES 2 demands clamping for sizes that are not powers of two, which backdrops and text
  // may have.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// A backdrop is never turned or scaled, so it does without mipmaps and their padding.
Texture::Texture(const Sprite& sprite, double scale, Image& image)
    : Texture(sprite.fillsScreen ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR) {
  const Picture& picture = *sprite.picture;
  bounds_ = content_ = rectOf(picture.left, picture.top, picture.width, picture.height);

  // Detail that the screen cannot show would only cost memory, and shimmer.
  int halvings = 0;
  double density = picture.density;
  // Stops while there is still at least one texel to a screen pixel. From density 4 at scale 1.5,
  // one halving gives 2; a second would give 1, which is too coarse.
  for (; density / 2 >= scale; density /= 2) ++halvings;
  image.decode(picture, halvings);
  if (sprite.fillsScreen) {
    upload(image, 0);
    return;
  }

  image.padToPowersOfTwo();
  // Padding widens the bounds but not the content: 512 texels at density 2 span 256 stage pixels.
  bounds_.width = image.width() / density;
  bounds_.height = image.height() / density;
  upload(image, 0);
  // A mipmapped texture is incomplete unless every level down to 1 by 1 is there. A side that
  // reaches 1 stays 1 while the other goes on shrinking.
  for (GLint level = 1; image.width() > 1 || image.height() > 1; ++level) {
    image.halve();
    upload(image, level);
  }
}

Texture::Texture(const TextRun& run, double scale) : Texture(GL_LINEAR) {
  const TextBitmap bitmap = run.font->rasterise(run.text, run.size * scale);
  bounds_ = content_ = rectOf(bitmap.left, bitmap.top, bitmap.width, bitmap.height);
  // Coverage has one byte to a pixel and no gaps between rows. GL's default alignment of 4 would
  // take a row of 5 bytes to be 8 long.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, bitmap.width, bitmap.height, 0, GL_ALPHA,
               GL_UNSIGNED_BYTE, bitmap.coverage.data());
}

Texture::~Texture() {
  glDeleteTextures(1, &name_);
}

void Texture::bind() const {
  glBindTexture(GL_TEXTURE_2D, name_);
}

}  // namespace tobrinzel
