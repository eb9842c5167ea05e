#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "assets/asset.hpp"

namespace tobrinzel {

// RGBA pixels in memory. Their alpha is premultiplied, so averaging them leaves no dark fringes.
class Image {
 public:
  // Throws std::runtime_error if the picture cannot be decoded.
  explicit Image(const Picture& picture);

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] const std::uint32_t* pixels() const { return pixels_.get(); }

  // To half the width and height, rounded up.
  void halve();
  // Adds clear pixels to the right and below: OpenGL ES 2 has mipmaps for powers of two only.
  void padToPowersOfTwo();

 private:
  struct Free {
    void operator()(void* memory) const { std::free(memory); }
  };
  using Pixels = std::unique_ptr<std::uint32_t[], Free>;

  int width_ = 0;
  int height_ = 0;
  Pixels pixels_;
};

}  // namespace tobrinzel
