/*
 * Looks up loaded assets by qualified name and registered fonts by family, each by a linear
 * search.
 */
#include "runtime/text/font_library.hpp"

#include <algorithm>

namespace tobrinzel {

void FontLibrary::load(const FontAsset& asset) {
  loaded_.push_back(asset.qualifiedName);
}

bool FontLibrary::checkFonts(std::string_view qualifiedName,
                             const std::function<void()>& whenLoaded) const {
  if (std::find(loaded_.begin(), loaded_.end(), qualifiedName) == loaded_.end()) return false;
  whenLoaded();
  return true;
}

void FontLibrary::registerFont(const FontAsset& asset) {
  // A list does not move its elements, so pointers that `find` gave out survive later
  // registrations.
  registered_.emplace_back(asset);
}

// Of two fonts with one family, the first registered is found.
const Font* FontLibrary::find(std::string_view family) const {
  for (const Font& font : registered_) {
    if (font.family() == family) return &font;
  }
  return nullptr;
}

}  // namespace tobrinzel
