#pragma once

#include "runtime/geometry.hpp"

// Where the texts stand, by their top-left corners. The scenery puts a plate under each.
namespace tobrinzel::layout {

// The only two gaps along the top edge that no level's cards reach. The label is set from the left
// and the score from the right, so they share one box.
inline constexpr Point kLabelAndScore{155, 2};
inline constexpr Point kLevelMenu{541, 2};

inline constexpr Point kScoreCaption{338, 26};
inline constexpr Point kFinalScore{297.5, 72};
inline constexpr Point kScorePlayAgain{175, 188};
inline constexpr Point kShare{175, 253};
inline constexpr Point kBuy{175, 318};
inline constexpr Point kScoreMenu{354, 384};

inline constexpr Point kTimeoutTitle{175, 30};
inline constexpr Point kTimeoutPlayAgain{175, 326};
inline constexpr Point kTimeoutMenu{354, 392};

inline constexpr Point kStartLetter{22, 7};

}  // namespace tobrinzel::layout
