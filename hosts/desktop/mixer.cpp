/*
 * Mixes the playing sounds by taking one sample from each for every sample of output.
 */
#include "hosts/desktop/mixer.hpp"

#include <algorithm>

namespace tobrinzel {

void Mixer::play(const Sound& sound) {
  voices_.push_back(sound.samples);
}

void Mixer::fill(std::span<std::int16_t> out) {
  for (std::int16_t& sample : out) {
    int sum = 0;
    for (auto& voice : voices_) {
      if (voice.empty()) continue;
      sum += voice.front();
      voice = voice.subspan(1);
    }
    // Two voices at 30000 add up to 60000, which becomes 32767 here instead of wrapping round to a
    // negative sample.
    sample = static_cast<std::int16_t>(std::clamp(sum, INT16_MIN, INT16_MAX));
  }
  std::erase_if(voices_, [](auto voice) { return voice.empty(); });
}

}  // namespace tobrinzel
