/*
 * Runs timers on a time that advance() moves from one due tick to the next. A timer runs while it
 * is listed in running_: start() and stop() edit that list, and nextDue() searches it.
 */
#include "runtime/timer.hpp"

#include <algorithm>

namespace tobrinzel {

void Scheduler::advance(Duration elapsed) {
  const std::optional<Duration> awaited = untilNextTick();
  if (!awaited || elapsed <= Duration::zero()) return;

  // With 10 ms to the next tick and a period of 50 ms, an advance of 105 ms ticks at 10 and 60 ms;
  // one of 111 ms exceeds the limit of 110 and ticks once.
  const bool stalled = elapsed > *awaited + kLongestDelay;
  const Duration end = now_ + (stalled ? *awaited : elapsed);
  // Looked up afresh after each tick, because a listener may start or stop timers.
  for (Timer* timer = nextDue(); timer && timer->due_ <= end; timer = nextDue()) {
    now_ = timer->due_;
    timer->tick();
  }
  now_ = end;
}

std::optional<Duration> Scheduler::untilNextTick() const {
  const Timer* timer = nextDue();
  if (!timer) return std::nullopt;
  return timer->due_ - now_;
}

Timer* Scheduler::nextDue() const {
  const auto first = std::min_element(running_.begin(), running_.end(),
                                      [](Timer* a, Timer* b) { return a->due_ < b->due_; });
  return first == running_.end() ? nullptr : *first;
}

Timer::Timer(Scheduler& scheduler, Duration period, std::int64_t repeats)
    : scheduler_(scheduler), period_(period), repeatsLeft_(repeats) {}

Timer::~Timer() {
  stop();
}

void Timer::start() {
  due_ = scheduler_.now_ + period_;
  if (!running() && repeatsLeft_ > 0) scheduler_.running_.push_back(this);
}

void Timer::stop() {
  std::erase(scheduler_.running_, this);
}

bool Timer::running() const {
  const auto& running = scheduler_.running_;
  return std::find(running.begin(), running.end(), this) != running.end();
}

void Timer::tick() {
  due_ += period_;
  // Due time and repeats are settled before the event goes out, so a listener's start() or stop()
  // holds.
  if (--repeatsLeft_ == 0) stop();
  dispatchEvent(events::kTimer);
}

}  // namespace tobrinzel
