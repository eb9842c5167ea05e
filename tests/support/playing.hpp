#pragma once

#include <gmock/gmock.h>

#include "stage/pairings.hpp"
#include "tests/support/player.hpp"
#include "tests/support/shapes.hpp"

namespace tobrinzel {

// A fresh run, on the first frame of the intro.
class Playing : public testing::Test, public Player {};

}  // namespace tobrinzel
