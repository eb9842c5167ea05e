/*
 * Checks how SDL events become pointer input, and how the mixer adds up sounds that overlap.
 */
#include <gmock/gmock.h>

#include "hosts/desktop/input.hpp"
#include "hosts/desktop/mixer.hpp"
#include "tests/support/shapes.hpp"

namespace tobrinzel {
namespace {

TEST(DesktopInput, ATouchArrivesOnceAndInStageCoordinates) {
  constexpr Size kWideWindow{2000, 960};
  SDL_Event touch{};
  touch.tfinger.type = SDL_FINGERDOWN;
  touch.tfinger.x = 0.25;
  touch.tfinger.y = 0.5;
  // The 800 by 480 stage is drawn at twice its size with 200 pixels free on either side: (0.25 *
  // 2000 - 200) / 2 = 150 and 0.5 * 960 / 2 = 240.
  EXPECT_TRUE(near(pointerInputOf(touch, kWideWindow).value().position, {150, 240}));

  SDL_Event mouse{};
  mouse.button.type = SDL_MOUSEBUTTONDOWN;
  mouse.button.button = SDL_BUTTON_LEFT;
  EXPECT_NE(pointerInputOf(mouse, kWideWindow).value().finger, touch.tfinger.fingerId);
  // SDL can report a touch a second time as a mouse event with this id, which would double each
  // press.
  mouse.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_FALSE(pointerInputOf(mouse, kWideWindow));
}

TEST(Mixer, SoundsOverlapAndNeverWrapAround) {
  constexpr std::int16_t kSamples[] = {20000, 20000, 5};
  Mixer mixer;
  std::int16_t out[4] = {};
  mixer.play({kSamples});
  mixer.fill({out, 1});
  mixer.play({kSamples});
  mixer.fill(out);
  // The second sound starts one sample late: 40000 is clamped to 32767, then come 5 + 20000, 5
  // alone, and silence.
  EXPECT_THAT(out, testing::ElementsAre(INT16_MAX, 20005, 5, 0));
}

}  // namespace
}  // namespace tobrinzel
