// What a frame costs the core, and what entering each scene costs, decoding and drawing included.

#include <benchmark/benchmark.h>

#include "tests/support/offscreen.hpp"
#include "tests/support/player.hpp"

namespace tobrinzel {
namespace {

// Runs the frames of an animation again and again; `start` is not timed.
void coreFrame(benchmark::State& state, void (*start)(Player&)) {
  std::optional<Player> player;
  for ([[maybe_unused]] auto iteration : state) {
    if (!player || !player->app.root().playing()) {
      state.PauseTiming();
      start(player.emplace());
      state.ResumeTiming();
    }
    player->app.advance(kFramePeriod);
    benchmark::DoNotOptimize(player->app.refresh());
  }
}

BENCHMARK_CAPTURE(coreFrame, intro, [](Player&) {})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(coreFrame, closing, [](Player& player) {
  player.enterLevel(4);
  player.solveLevel();
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(coreFrame, menuOpening, [](Player& player) {
  player.app.releaseKey(Key::Menu);
})->Unit(benchmark::kMicrosecond);

using Step = std::function<void(Player&)>;

// Times one step and the picture that follows it, after `before` has been drawn.
void timeStep(benchmark::State& state, const Step& before, const Step& step) {
  Offscreen screen(kStageSize);
  const auto run = [&](Player& player, const auto& action) {
    action(player);
    player.app.refresh();
    screen.draw(player.app.drawList());
  };
  Player player;
  run(player, [](Player& first) { first.enterLevel(1); });  // the driver compiles on first use
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    run(player, before);
    state.ResumeTiming();
    run(player, step);
  }
  state.SetLabel(std::string(player.scene()));
}

void enterLevel(benchmark::State& state) {
  const MenuEntry& entry = kMenuEntries[state.range(0)];
  timeStep(state, &Player::openMenu, [&](Player& player) { player.tap(entry.button); });
}

void enterScreen(benchmark::State& state, const Step& reach) {
  timeStep(state, [](Player& player) { player.enterLevel(1); }, reach);
}

void inMilliseconds(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
}

BENCHMARK(enterLevel)->DenseRange(0, std::size(kMenuEntries) - 1)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(enterScreen, score, &Player::reachScoreScreen)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(enterScreen, timeout, &Player::reachTimeoutScreen)->Apply(inMilliseconds);
// The worst case: no frame of the opening is drawn, so all fifteen cards are new at once.
BENCHMARK_CAPTURE(enterScreen, menu, &Player::openMenu)->Apply(inMilliseconds);

}  // namespace
}  // namespace tobrinzel
