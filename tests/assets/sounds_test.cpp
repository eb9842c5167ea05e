/*
 * Checks the samples of both sounds: each is shorter than one second's worth of samples, near
 * silence at both ends, and limited in its peak.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "assets/assets.hpp"

namespace tobrinzel {
namespace {

int peakOf(std::span<const std::int16_t> samples) {
  const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
  // Both signs promote to int, so std::max sees one type and -32768 becomes 32768.
  return std::max(-*low, +*high);
}

TEST(Sounds, AreShortAndClickFreeAndLeaveRoomForEachOther) {
  for (const auto samples : {MatchSound.samples, FlubSound.samples}) {
    EXPECT_LT(samples.size(), std::size_t{Sound::kSampleRate});
    EXPECT_LT(peakOf(samples.first(2)), 50);
    EXPECT_LT(peakOf(samples.last(20)), 50);
    EXPECT_GT(peakOf(samples), INT16_MAX / 8);
    // Four sounds at 8191 add up to 32764, which still fits 16 bits.
    EXPECT_LE(peakOf(samples), INT16_MAX / 4);
  }
}

}  // namespace
}  // namespace tobrinzel
