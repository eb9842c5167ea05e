#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The forms in which the build embeds pictures, sounds and fonts. Every asset is a constant that
// lives for the whole run, so its address is its identity.
namespace tobrinzel {

struct Picture {
  // The side of one cell of `shape`, in stage pixels.
  static constexpr int kShapeCell = 2;

  // Where the picture lies around its own origin, in stage pixels.
  int left;
  int top;
  int width;
  int height;
  // Its own pixels to one stage pixel.
  int density;
  // RGBA with red in the lowest byte, and premultiplied alpha.
  std::span<const std::uint32_t> palette;
  // One index into the palette for each pixel, row by row, as a zlib stream.
  std::span<const std::uint8_t> pixels;
  // One bit per cell, row by row, lowest bit first: set where the picture draws. Empty if it draws
  // everywhere.
  std::span<const std::uint8_t> shape;
};

struct Sound {
  static constexpr int kSampleRate = 22050;

  std::span<const std::int16_t> samples;  // mono
};

struct FontAsset {
  std::string_view qualifiedName;
  std::string_view family;
  std::span<const std::uint8_t> trueType;
};

}  // namespace tobrinzel
