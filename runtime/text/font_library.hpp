#pragma once

#include <functional>
#include <list>
#include <string_view>
#include <vector>

#include "assets/asset.hpp"
#include "runtime/text/font.hpp"

namespace tobrinzel {

// The fonts of a run. A font asset is first loaded, by the app, and then registered, by the game;
// only a registered font draws. There are no device fonts to fall back on.
class FontLibrary {
 public:
  void load(const FontAsset& asset);
  // If the asset of this name is loaded, calls `whenLoaded` and returns true.
  bool checkFonts(std::string_view qualifiedName, const std::function<void()>& whenLoaded) const;

  void registerFont(const FontAsset& asset);
  [[nodiscard]] const Font* find(std::string_view family) const;

 private:
  std::vector<std::string_view> loaded_;
  std::list<Font> registered_;
};

}  // namespace tobrinzel
