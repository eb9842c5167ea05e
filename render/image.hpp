#pragma once

#include <cstdint>
#include <vector>

#include "assets/asset.hpp"

namespace tobrinzel {

// RGBA pixels in memory, row by row. Their alpha is premultiplied, so averaging them leaves no dark
// fringes.
//
// It works in place and keeps its memory from one picture to the next: merely touching a backdrop's
// worth of fresh memory can take longer than decoding it.
class Image {
 public:
  // Becomes the picture, halved so many times. Throws std::runtime_error if its data is damaged.
  void decode(const Picture& picture, int halvings);
  // To half the width and height, rounded up.
  void halve();
  // Adds clear pixels to the right and below: OpenGL ES 2 has mipmaps for powers of two only.
  void padToPowersOfTwo();

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] const std::uint32_t* pixels() const { return pixels_.data(); }

 private:
  template <typename PixelAtIndex>
  void halveFrom(PixelAtIndex pixel);

  int width_ = 0;
  int height_ = 0;
  std::vector<char> indices_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace tobrinzel
