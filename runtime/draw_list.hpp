#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "assets/asset.hpp"
#include "runtime/geometry.hpp"

namespace tobrinzel {

class Font;

using Colour = std::uint32_t;  // 0xrrggbb

// One picture, drawn once.
struct Sprite {
  const Picture* picture = nullptr;
  Transform transform = kIdentity;
  // Draws only the picture's shape, in this colour.
  std::optional<Colour> silhouette = std::nullopt;
  // Continues the picture to the edges of the screen: mirrored to the sides, its first and last row
  // upwards and downwards.
  bool fillsScreen = false;

  friend bool operator==(const Sprite&, const Sprite&) = default;
};

// Characters of one style on one line. Text is never scaled or turned.
struct TextRun {
  const Font* font = nullptr;
  double size = 0;
  Colour colour = 0;
  std::string text;
  Point baselineStart;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// All that is on the screen, from the back to the front, in stage coordinates.
using DrawList = std::vector<std::variant<Sprite, TextRun>>;

}  // namespace tobrinzel
