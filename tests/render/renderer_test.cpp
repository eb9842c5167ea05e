/*
 * Draws short lists into an offscreen screen and reads single pixels back. The expected places and
 * values are worked out apart from the renderer, by geometry or by the font's own rasteriser.
 * Positions in the draw lists are in stage units, while colourAt takes screen pixels, so the tests
 * on larger screens multiply by the scale between the two.
 */
#include <glm/trigonometric.hpp>

#include "runtime/text/font.hpp"
#include "tests/support/offscreen.hpp"
#include "tests/support/playing.hpp"

namespace tobrinzel {
namespace {

constexpr Colour kWhite = 0xffffff;
constexpr Colour kBlack = 0x000000;

// A disc has its edge at known points all round, so this also shows that the texture, and not just
// its corners, follows the perspective.
TEST(Renderer, DrawsATurnedPictureWhereTheProjectionPutsIt) {
  Offscreen screen({1600, 960});
  const Transform perspective = PerspectiveProjection{74.265168, {275, 200}}.transform();
  screen.draw(
      {Sprite{&drawings::disc,
              perspective * translation({500, 260}) * turnAboutVertical(50) * scaling(2), kBlack}});

  const auto colourAt = [&](double radius, double angle) {
    // Half the stage's width over the tangent of half the angle: 400 / tan(74.265168 / 2 degrees)
    // is about 528.27.
    constexpr double kFocalLength = 528.27;
    const double turn = glm::radians(50.0);
    const double across = radius * std::cos(angle);
    // The turn brings the right side nearer and makes it larger. At radius 168 and angle 0, across
    // * sin(50 degrees) is about 128.7, so the factor is about 1.32 and the point lands near x =
    // 1430 on the screen.
    const double shrink = kFocalLength / (kFocalLength - across * std::sin(turn));
    return screen.colourAt({2 * (275 + (500 + across * std::cos(turn) - 275) * shrink),
                            2 * (200 + (260 + radius * std::sin(angle) - 200) * shrink)});
  };
  for (int degrees = 0; degrees < 360; degrees += 15) {
    // The edge is at 172, and the two samples lie 4 units inside and outside it.
    EXPECT_EQ(colourAt(172 - 4, glm::radians(1.0 * degrees)), kBlack) << degrees;
    EXPECT_EQ(colourAt(172 + 4, glm::radians(1.0 * degrees)), kWhite) << degrees;
  }
}

// Its rim is white and so is the cleared screen: anything darker out there is a fringe.
TEST(Renderer, LeavesNoDarkFringeAroundAPicture) {
  Offscreen screen(kStageSize);
  // The fractional offset and scale force the picture to be resampled, which is where its edges
  // could pick up dark colour.
  screen.draw({Sprite{&drawings::sheet, translation({100.3, 100.6}) * scaling(0.37)}});
  for (int i = 90; i < 110; ++i) {
    EXPECT_GE(screen.colourAt({1.0 * i, 110}) & 0xff, 0xfcU) << i;
    EXPECT_GE(screen.colourAt({180, 1.0 * i}) & 0xff, 0xfcU) << i;
  }
}

TEST(Renderer, DrawsTextPixelForPixelAtTheScreensOwnSize) {
  Offscreen screen({2400, 1440});
  const Font font(DimboText_6);
  screen.draw({TextRun{&font, 24, kBlack, "MENU", {100.1, 100.1}}});
  // The screen is three times the stage's size, so size 24 becomes 72, and 100.1 becomes 300.3,
  // which must settle on the whole pixel 300.
  const TextBitmap text = font.rasterise("MENU", 72);
  const int y = text.height / 2;
  for (int x = 0; x < text.width; ++x) {
    const int blue =
        static_cast<int>(screen.colourAt({300.0 + text.left + x, 300.0 + text.top + y}) & 0xff);
    // Black text on white darkens a pixel by its coverage, so 255 - blue should give the coverage
    // back.
    EXPECT_NEAR(255 - blue, text.coverage[y * text.width + x], 2) << x;
  }
}

TEST(Renderer, FillsAnyScreenWithTheBackdrop) {
  for (const Size size : {Size{1500, 200}, Size{200, 900}, Size{600, 1}, Size{1, 1}}) {
    Offscreen screen(size);
    screen.draw({Sprite{.picture = &backdrops::sea, .fillsScreen = true}});
    // Opposite corners show that the backdrop reaches every side, whatever the screen's shape; a
    // corner left out would still be white.
    for (const Point corner : {Point{0, 0}, Point{size.width - 1, size.height - 1}}) {
      EXPECT_THAT(screen.colourAt(corner),
                  testing::AllOf(testing::Ne(kWhite), testing::Gt(0x404040U)))
          << size.width << " x " << size.height;
    }
  }
}

}  // namespace
}  // namespace tobrinzel
