#include "tests/support/offscreen.hpp"
#include "tests/support/playing.hpp"

// The sanitizer's own count of the heap; the C library's does not see its allocations.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace tobrinzel {
namespace {

TEST_F(Playing, AThousandLevelsLeaveEverythingFlat) {
  if (!__sanitizer_get_current_allocated_bytes) GTEST_SKIP() << "needs AddressSanitizer";
  Offscreen screen({80, 48});
  const auto playAllFourteen = [&](bool drawn) {
    for (int level = 0; level < 14; ++level) {
      wait(1s);
      if (app.refresh() && drawn) screen.draw(app.drawList());
      solveLevel();
      waitUntilThePlayheadStops();
    }
    tap("PLAYAGAIN");
    waitUntilThePlayheadStops();
    host.requests.clear();
  };
  const auto census = [&] {
    return std::tuple(screen.textureCount(), app.platform().stage.listenerCount(),
                      app.root().listenerCount(), app.root().children().size(),
                      app.platform().scheduler.runningTimers());
  };

  waitUntilThePlayheadStops();
  playAllFourteen(true);
  const auto before = census();
  const std::size_t heapBefore = __sanitizer_get_current_allocated_bytes();
  // Decoding under the sanitizers is slow, so only some of the rounds are drawn.
  for (int round = 0; round < 71; ++round) playAllFourteen(round % 35 == 0);
  EXPECT_EQ(census(), before);
  EXPECT_LE(__sanitizer_get_current_allocated_bytes(), heapBefore + 4096);
}

}  // namespace
}  // namespace tobrinzel
