// A seeded random player. TODDLER_STEPS and TODDLER_SEED in the environment make a run longer, or
// repeat the one that failed.

#include <cstdlib>
#include <random>
#include <set>

#include "stage/scenes.hpp"
#include "tests/support/playing.hpp"

namespace tobrinzel {
namespace {

using Action = PointerInput::Action;

std::uint64_t setting(const char* name, std::uint64_t otherwise) {
  const char* value = std::getenv(name);
  return value ? std::stoull(value) : otherwise;
}

// One run of the game, with a score of its own kept from the sounds heard and the ticks overheard.
class Toddler : public Player {
 public:
  explicit Toddler(std::mt19937_64& random) : random_(random) {
    host.offersShareSheet = below(2) == 0;
  }

  void step() {
    const int roll = below(1000);
    if (roll < 550) {
      return app.handlePointer({static_cast<Action>(below(4)), below(3), somewhere()});
    }
    if (roll < 620) return tap(somewhere());
    if (roll < 740) return placeAPiece();
    if (roll < 745) return app.loseFocus();
    if (roll < 749) return app.releaseKey(below(20) == 0 ? static_cast<Key>(below(3)) : Key::Menu);
    constexpr Duration kLongest[] = {1us, 110ms, 110ms, 110ms, 1100ms, 24h};
    app.advance(Duration{random_() % kLongest[below(6)].count()});
  }

  void check() {
    for (const std::string& request : std::exchange(host.requests, {})) {
      expected_ += request == "sound match" ? 100 : request == "sound flub" ? -50 : 0;
      exited = exited || request == "exit";
    }
    int countdowns = 0;
    for (const auto& [level, record] : app.root().levelRecords) {
      if (!record.timer->running()) continue;
      ++countdowns;
      ASSERT_TRUE(scene() == kMenuOpeningScene ||
                  (scene() == level && frame() == levelFrameOf(level)));
      overhear(level, *record.timer);
    }
    ASSERT_LE(countdowns, 1);
    ASSERT_EQ(score(), expected_);

    const bool onLevel = !pairingsOf(scene()).empty();
    const bool waits = onLevel ? frame() == levelFrameOf(scene()) : scene() != kMenuOpeningScene;
    ASSERT_EQ(app.root().playing(), !waits) << scene() << ' ' << frame();
    if (onLevel && waits) {
      ASSERT_EQ(countdowns, 1);
    }
    if (below(8) == 0) app.refresh();
  }

  bool exited = false;

 private:
  int below(int limit) { return static_cast<int>(random_() % limit); }

  Point somewhere() {
    const double reach = below(30) == 0 ? 1e12 : 1;
    return {reach * (below(900) - 50), reach * (below(580) - 50)};
  }

  void placeAPiece() {
    const std::vector<Pairing> pairings = pairingsOf(scene());
    if (pairings.empty()) return;
    const Pairing& pairing = pairings[random_() % pairings.size()];
    if (shows(pairing.piece)) drop(pairing.piece, below(10) < skill_ ? pairing.rest : somewhere());
  }

  // A countdown that only the game listens to is new.
  void overhear(std::string_view level, const Timer& countdown) {
    if (countdown.listenerCount() > 1) return;
    if (level == kFirstScene) expected_ = 1000;
    const_cast<Timer&>(countdown).addEventListener(
        events::kTimer, {countdown, "overhear", [this](const Event&) { --expected_; }});
  }

  std::mt19937_64& random_;
  int skill_ = below(11);  // right drops in ten
  std::int64_t expected_ = 1000;
};

TEST(AToddler, CannotBreakTheGame) {
  const std::uint64_t seed = setting("TODDLER_SEED", 1);
  const std::uint64_t steps = setting("TODDLER_STEPS", 100'000);
  std::printf("TODDLER_SEED=%s\n",
              std::to_string(seed).c_str());  // now, in case a sanitizer aborts
  std::fflush(stdout);

  std::mt19937_64 random(seed);
  std::optional<Toddler> toddler;
  std::set<std::string_view> visited;
  for (std::uint64_t step = 0; step < steps; ++step) {
    if (!toddler || toddler->exited) toddler.emplace(random);
    toddler->step();
    ASSERT_NO_FATAL_FAILURE(toddler->check()) << "seed " << seed << ", step " << step;
    visited.insert(toddler->scene());
  }
  EXPECT_EQ(visited.size(), std::size(kScenes));
}

}  // namespace
}  // namespace tobrinzel
