/*
 * Unpacks zlib-compressed palette indices into RGBA pixels, then shrinks or pads them within one
 * buffer. decode() must come first; halve() and padToPowersOfTwo() rework what it left and update
 * the size. The buffers only ever grow, so width_ and height_, not the length of a buffer, tell
 * which pixels count.
 */
#include "render/image.hpp"

#include <stb/stb_image.h>

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

namespace tobrinzel {
namespace {

// Takes every other byte at a time, which leaves each channel room to carry.
std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  constexpr std::uint32_t kEvenBytes = 0x00ff00ff;
  const auto pair = [&](int shift) {
    // Each channel has 16 bits to itself here: four times 255 is 1020, and the rounding below
    // makes it 1022 at most.
    const std::uint32_t sum = (a >> shift & kEvenBytes) + (b >> shift & kEvenBytes) +
                              (c >> shift & kEvenBytes) + (d >> shift & kEvenBytes);
    // Adding 2 before dividing by 4 rounds to nearest: 1, 2, 2 and 2 add up to 7, and 9 >> 2 is 2.
    // The mask removes bits that the shift brought down from the channel above.
    return ((sum + 0x00020002) >> 2 & kEvenBytes) << shift;
  };
  return pair(0) | pair(8);
}

int powerOfTwoFor(int length) {
  // 300 becomes 512, while 256 stays 256.
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(length)));
}

template <typename Element>
void makeRoom(std::vector<Element>& buffer, int width, int height) {
  buffer.resize(std::max(buffer.size(), static_cast<std::size_t>(width) * height));
}

}  // namespace

void Image::decode(const Picture& picture, int halvings) {
  width_ = picture.width * picture.density;
  height_ = picture.height * picture.density;
  const int count = width_ * height_;
  makeRoom(indices_, width_, height_);
  const auto* stream = reinterpret_cast<const char*>(picture.pixels.data());
  // There is one index byte to a pixel, so any other number of bytes, or the negative result of a
  // failure, means bad data.
  if (stbi_zlib_decode_buffer(indices_.data(), count, stream,
                              static_cast<int>(picture.pixels.size())) != count) {
    throw std::runtime_error("a picture is damaged; please build the game again");
  }

  // A char may be signed: without the cast, index 200 could read as -56.
  const auto pixel = [&](int i) { return picture.palette[static_cast<std::uint8_t>(indices_[i])]; };
  if (halvings == 0) {
    makeRoom(pixels_, width_, height_);
    for (int i = 0; i < count; ++i) pixels_[i] = pixel(i);
    return;
  }
  // Straight from the palette, so that the picture never exists at full size.
  halveFrom(pixel);
  while (--halvings > 0) halve();
}

void Image::halve() {
  halveFrom([this](int i) { return pixels_[i]; });
}

// Each pixel is written behind those that are still to be read.
template <typename PixelAtIndex>
void Image::halveFrom(PixelAtIndex pixel) {
  const int width = std::exchange(width_, (width_ + 1) / 2);
  const int height = std::exchange(height_, (height_ + 1) / 2);
  // When halving pixels_ itself, this changes nothing, as the buffer already holds the larger
  // size.
  makeRoom(pixels_, width_, height_);
  auto out = pixels_.begin();
  for (int y = 0; y < height; y += 2) {
    const int upper = y * width;
    // With an odd height the last row is paired with itself: of 5 rows, row 4 has min(5, 4) = 4
    // below it. Columns do the same.
    const int lower = std::min(y + 1, height - 1) * width;
    for (int x = 0; x < width; x += 2) {
      const int right = std::min(x + 1, width - 1);
      *out++ =
          average(pixel(upper + x), pixel(upper + right), pixel(lower + x), pixel(lower + right));
    }
  }
}

// From the last pixel backwards, for the same reason.
void Image::padToPowersOfTwo() {
  const int width = std::exchange(width_, powerOfTwoFor(width_));
  const int height = std::exchange(height_, powerOfTwoFor(height_));
  makeRoom(pixels_, width_, height_);
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = width_ - 1; x >= 0; --x) {
      // No pixel moves to a lower index, so going backwards reads each one before it is
      // overwritten. Padding 3 by 2 to 4 by 2 moves the last pixel from index 5 to 6.
      pixels_[y * width_ + x] = x < width && y < height ? pixels_[y * width + x] : 0;
    }
  }
}

}  // namespace tobrinzel
