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

// Times one step and the picture that follows it, after `before` has been drawn.
void enter(benchmark::State& state, const std::function<void(Player&)>& before,
           const std::function<void(Player&)>& step) {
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
}

[[maybe_unused]] const bool kRegistered = [] {
  const auto add = [](const std::string& name, auto before, auto step) {
    benchmark::RegisterBenchmark(("enter/" + name).c_str(), enter, before, step)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(20);
  };
  for (const MenuEntry& entry : kMenuEntries) {
    add(sceneOf(entry.level), &Player::openMenu, [&](Player& player) { player.tap(entry.button); });
  }
  const auto inLevelOne = [](Player& player) { player.enterLevel(1); };
  add("Scene 200", inLevelOne, &Player::reachScoreScreen);
  add("Scene TIMEOUT", inLevelOne, &Player::reachTimeoutScreen);
  add("Scene MENU", inLevelOne, [](Player& player) { player.app.releaseKey(Key::Menu); });
  // The worst case: no frame of the opening was drawn, so all fifteen cards are new.
  add("Scene MENU2", inLevelOne, &Player::openMenu);
  return true;
}();

}  // namespace
}  // namespace tobrinzel
