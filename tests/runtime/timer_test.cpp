/*
 * Steps a scheduler by hand, so that the expected ticks follow from plain arithmetic. Every
 * listener appends its timer's name to one shared string, which records both how many ticks came
 * and in which order.
 */
#include "runtime/timer.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tobrinzel {
namespace {

using namespace std::chrono_literals;

struct Timers : testing::Test {
  void run(Timer& timer, std::string_view name) {
    timer.addEventListener(events::kTimer,
                           {timer, name, [=, this](const Event&) { ticks += name; }});
    timer.start();
  }

  Scheduler scheduler;
  std::string ticks;
};

TEST_F(Timers, TickInTheOrderTheyFallDueUntilTheirRepeatsAreUsedUp) {
  Timer slow(scheduler, 25ms, Timer::kForever);
  Timer fast(scheduler, 10ms, 4);
  run(slow, "S");
  run(fast, "f");
  // Due are f at 10, 20, 30 and 40 ms, then no more, and S at 25, 50 and 75 ms.
  scheduler.advance(80ms);
  EXPECT_EQ(ticks, "ffSffSS");
  slow.stop();
  EXPECT_EQ(scheduler.untilNextTick(), std::nullopt);
}

TEST_F(Timers, ALateHostCausesNoDriftButAStallIsNotCaughtUp) {
  Timer timer(scheduler, 1s, Timer::kForever);
  run(timer, "t");
  scheduler.advance(1030ms);
  EXPECT_EQ(scheduler.untilNextTick(), 970ms);
  // A whole day brings one tick, not 86400, and the next falls due a full second after the stall.
  scheduler.advance(24h);
  EXPECT_EQ(ticks, "tt");
  EXPECT_EQ(scheduler.untilNextTick(), 1s);
}

TEST_F(Timers, MayBeDestroyedByTheirOwnTick) {
  auto timer = std::make_unique<Timer>(scheduler, 10ms, Timer::kForever);
  run(*timer, "t");
  // Runs after the listener that adds "t"; the remaining 40 ms must add nothing.
  timer->addEventListener(events::kTimer, {*timer, "end", [&](const Event&) { timer.reset(); }});
  scheduler.advance(50ms);
  EXPECT_EQ(ticks, "t");
}

}  // namespace
}  // namespace tobrinzel
