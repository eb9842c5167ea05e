/*
 * Measures and draws lines of text with stb_truetype. Advances come in the font's integer units,
 * kerning included, and one factor per size turns them into pixels. Drawing takes two passes: the
 * first rasterises each glyph into its own bitmap and widens a common box around them, the second
 * adds the glyphs up in a bitmap of that box. Positions count from the start of the baseline with
 * y downwards, so what rises above the baseline has a negative top.
 */
#include "runtime/text/font.hpp"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tobrinzel {
namespace {

// Copies a glyph into its line. Neighbours may overlap, so coverage adds up.
void stamp(const TextBitmap& glyph, TextBitmap& line) {
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      // Both bitmaps count from the same baseline start, so the difference is the glyph's place in
      // the line: left 3 in a line with left -1 begins at column 4.
      std::uint8_t& pixel =
          line.coverage[(glyph.top - line.top + y) * line.width + glyph.left - line.left + x];
      pixel = static_cast<std::uint8_t>(std::min(255, pixel + glyph.coverage[y * glyph.width + x]));
    }
  }
}

TextBitmap blank(int left, int top, int right, int bottom) {
  const std::size_t area = static_cast<std::size_t>(right - left) * (bottom - top);
  return {left, top, right - left, bottom - top, std::vector<std::uint8_t>(area)};
}

}  // namespace

Font::Font(const FontAsset& asset)
    : family_(asset.family), info_(std::make_unique<stbtt_fontinfo>()) {
  // The library keeps a pointer to these bytes and does not copy them, so they must outlive the
  // font.
  if (!stbtt_InitFont(info_.get(), asset.trueType.data(), 0)) {
    throw std::runtime_error(std::string(asset.qualifiedName) + " is not a font");
  }
}

// Stands here because the unique pointer can delete `stbtt_fontinfo` only where the type is
// complete.
Font::~Font() = default;

double Font::ascent(double size) const {
  int units = 0;
  stbtt_GetFontVMetrics(info_.get(), &units, nullptr, nullptr);
  return units * double{scaleFor(size)};
}

double Font::width(std::string_view text, double size) const {
  int units = 0;
  for (std::size_t i = 0; i < text.size(); ++i) units += advance(text, i);
  return units * double{scaleFor(size)};
}

TextBitmap Font::rasterise(std::string_view text, double size) const {
  const float scale = scaleFor(size);
  std::vector<TextBitmap> glyphs;
  // Starting from one pixel gives an empty text a blank 1 x 1 bitmap instead of one without area.
  int left = 0, top = 0, right = 1, bottom = 1;
  float pen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int whole = static_cast<int>(std::floor(pen));
    // The glyph is rasterised at this shift, which keeps the spacing even: a pen at 7.25 draws at
    // pixel 7, shifted by 0.25.
    const float fraction = pen - std::floor(pen);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBoxSubpixel(info_.get(), text[i], scale, scale, fraction, 0, &x0, &y0,
                                        &x1, &y1);
    TextBitmap& glyph = glyphs.emplace_back(blank(whole + x0, y0, whole + x1, y1));
    stbtt_MakeCodepointBitmapSubpixel(info_.get(), glyph.coverage.data(), glyph.width, glyph.height,
                                      glyph.width, scale, scale, fraction, 0, text[i]);
    left = std::min(left, whole + x0);
    top = std::min(top, y0);
    right = std::max(right, whole + x1);
    bottom = std::max(bottom, y1);
    pen += static_cast<float>(advance(text, i)) * scale;
  }

  TextBitmap line = blank(left, top, right, bottom);
  for (const TextBitmap& glyph : glyphs) stamp(glyph, line);
  return line;
}

float Font::scaleFor(double size) const {
  return stbtt_ScaleForMappingEmToPixels(info_.get(), static_cast<float>(size));
}

int Font::advance(std::string_view text, std::size_t index) const {
  int units = 0;
  stbtt_GetCodepointHMetrics(info_.get(), text[index], &units, nullptr);
  // The last character has no neighbour to kern with.
  if (index + 1 == text.size()) return units;
  return units + stbtt_GetCodepointKernAdvance(info_.get(), text[index], text[index + 1]);
}

}  // namespace tobrinzel
