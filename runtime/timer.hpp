#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "runtime/event_dispatcher.hpp"

namespace tobrinzel {

using Duration = std::chrono::microseconds;

class Timer;

// The game's own time. It moves only when it is told to, and fires the running timers in the order
// in which they fall due. It must outlive its timers.
class Scheduler {
 public:
  // How late a host may be before it counts as stalled.
  static constexpr Duration kLongestDelay = std::chrono::milliseconds{100};

  // After a stall, time moves on to the next tick and no further: nothing is caught up.
  void advance(Duration elapsed);
  // None while no timer runs.
  [[nodiscard]] std::optional<Duration> untilNextTick() const;
  [[nodiscard]] std::size_t runningTimers() const { return running_.size(); }

 private:
  friend class Timer;

  [[nodiscard]] Timer* nextDue() const;

  Duration now_{};
  std::vector<Timer*> running_;
};

// Announces `events::kTimer` once a period until it is stopped or has used up its repeats.
// Time comes from the Scheduler, never from a clock, so a test can play an hour in a moment.
class Timer : public EventDispatcher {
 public:
  static constexpr std::int64_t kForever = std::numeric_limits<std::int64_t>::max();

  Timer(Scheduler& scheduler, Duration period, std::int64_t repeats);
  ~Timer() override;

  // The next tick comes one whole period from now, also if the timer was running.
  void start();
  void stop();
  [[nodiscard]] bool running() const;

 private:
  friend class Scheduler;

  void tick();

  Scheduler& scheduler_;
  Duration period_;
  std::int64_t repeatsLeft_;
  Duration due_{};
};

}  // namespace tobrinzel
