#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "assets/asset.hpp"

struct stbtt_fontinfo;

namespace tobrinzel {

// A line of text as pixels: one byte of coverage each, row by row.
struct TextBitmap {
  int left = 0;  // from the start of the baseline
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

// Measures and rasterises one face, with kerning. Texts are ASCII; sizes are em sizes in pixels.
class Font {
 public:
  explicit Font(const FontAsset& asset);
  ~Font();

  [[nodiscard]] std::string_view family() const { return family_; }
  [[nodiscard]] double ascent(double size) const;
  [[nodiscard]] double width(std::string_view text, double size) const;
  [[nodiscard]] TextBitmap rasterise(std::string_view text, double size) const;

 private:
  [[nodiscard]] float scaleFor(double size) const;
  // From the character at `index` to the next one, in the font's own units.
  [[nodiscard]] int advance(std::string_view text, std::size_t index) const;

  std::string_view family_;
  std::unique_ptr<stbtt_fontinfo> info_;
};

}  // namespace tobrinzel
