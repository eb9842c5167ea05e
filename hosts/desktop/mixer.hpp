#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "assets/asset.hpp"

namespace tobrinzel {

// Adds up the sounds that are playing.
class Mixer {
 public:
  void play(const Sound& sound);
  // Gives the next samples; silence once every sound has ended.
  void fill(std::span<std::int16_t> out);

 private:
  std::vector<std::span<const std::int16_t>> voices_;  // what each has left to play
};

}  // namespace tobrinzel
