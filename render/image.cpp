#include "render/image.hpp"

#include <stb/stb_image.h>

#include <algorithm>
#include <bit>
#include <new>
#include <stdexcept>
#include <utility>

namespace tobrinzel {
namespace {

// Every other byte of a pixel, so that two channels are worked on at once with room to carry.
constexpr std::uint32_t kEvenBytes = 0x00ff00ff;

std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  const auto pair = [&](int shift) {
    const std::uint32_t sum = (a >> shift & kEvenBytes) + (b >> shift & kEvenBytes) +
                              (c >> shift & kEvenBytes) + (d >> shift & kEvenBytes);
    return ((sum + 0x00020002) >> 2 & kEvenBytes) << shift;
  };
  return pair(0) | pair(8);
}

void premultiply(std::span<std::uint8_t> bytes) {
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const int alpha = bytes[i + 3];
    if (alpha == 255) continue;
    for (std::uint8_t& channel : bytes.subspan(i, 3)) {
      channel = static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    }
  }
}

int powerOfTwoFor(int length) {
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(length)));
}

}  // namespace

Image::Image(const Picture& picture) {
  int channels = 0;
  std::uint8_t* bytes = stbi_load_from_memory(
      picture.png.data(), static_cast<int>(picture.png.size()), &width_, &height_, &channels, 4);
  if (!bytes) throw std::runtime_error("a picture cannot be decoded");
  pixels_.reset(reinterpret_cast<std::uint32_t*>(bytes));
  if (channels == 4) premultiply({bytes, std::size_t{4} * width_ * height_});
}

// In place: each pixel is written behind those that are still to be read.
void Image::halve() {
  std::uint32_t* out = pixels_.get();
  for (std::ptrdiff_t y = 0; y < height_; y += 2) {
    const std::uint32_t* upper = &pixels_[y * width_];
    const std::uint32_t* lower = y + 1 < height_ ? upper + width_ : upper;
    for (int x = 0; x < width_; x += 2) {
      const int right = std::min(x + 1, width_ - 1);
      *out++ = average(upper[x], upper[right], lower[x], lower[right]);
    }
  }
  width_ = (width_ + 1) / 2;
  height_ = (height_ + 1) / 2;
}

void Image::padToPowersOfTwo() {
  const int width = powerOfTwoFor(width_);
  const int height = powerOfTwoFor(height_);
  Pixels padded(static_cast<std::uint32_t*>(std::calloc(height, sizeof(std::uint32_t) * width)));
  if (!padded) throw std::bad_alloc();
  for (std::ptrdiff_t y = 0; y < height_; ++y) {
    std::copy_n(&pixels_[y * width_], width_, &padded[y * width]);
  }
  pixels_ = std::move(padded);
  width_ = width;
  height_ = height;
}

}  // namespace tobrinzel
