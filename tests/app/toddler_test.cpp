// A seeded random player. TODDLER_STEPS and TODDLER_SEED in the environment make a run longer, or
// repeat the one that failed.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include "stage/scenes.hpp"
#include "stage/tracks.hpp"
#include "tests/support/playing.hpp"

namespace tobrinzel {
namespace {

using Action = PointerInput::Action;

// An unset variable gives the default. Text that does not begin with a number, even an empty
// value, makes std::stoull throw and so fails the test.
std::uint64_t setting(const char* name, std::uint64_t otherwise) {
  const char* value = std::getenv(name);
  return value ? std::stoull(value) : otherwise;
}

// A pairing marked kPosed takes its place from the first start pose of its scene. The result of
// the search is used unchecked, so each such scene needs a row in kStartPoses.
Point waitingPlaceOf(const Pairing& pairing) {
  if (pairing.waits != kPosed) return pairing.waits;
  const auto isItsOwn = [&](const StartPose& start) { return start.scene == pairing.scene; };
  const HeldPose& pose =
      std::find_if(std::begin(kStartPoses), std::end(kStartPoses), isItsOwn)->pose;
  return {pose.m12, pose.m13};
}

// One run of the game, with a score of its own kept from the sounds heard and the ticks overheard.
class Toddler : public Player {
 public:
  explicit Toddler(std::mt19937_64& random) : random_(random) {
    host.offersShareSheet = below(2) == 0;
  }

  void step() {
    // Out of 1000 rolls, 550 touch, 70 tap on one spot, 120 place a piece, 5 lose the focus, 4
    // release a key and the other 251 let time pass.
    const int roll = below(1000);
    if (roll < 550) return touch(static_cast<Action>(below(4)), below(3));
    if (roll < 620) return swipe(somewhere(), {});
    if (roll < 740) return placeAPiece();
    if (roll < 745) {
      // With the focus gone no finger holds anything, so checkPieces() must then find every piece
      // back in place.
      fingers_.clear();
      return app.loseFocus();
    }
    // Mostly the Menu key; another key comes up seldom, since leaving the game ends the run.
    if (roll < 749) return app.releaseKey(below(20) == 0 ? static_cast<Key>(below(3)) : Key::Menu);
    constexpr Duration kLongest[] = {1us, 110ms, 110ms, 110ms, 1100ms, 24h};
    app.advance(Duration{random_() % kLongest[below(6)].count()});
  }

  void check() {
    // The exchange empties the list, so each sound is scored only once.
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
    // On a level only its level frame waits for the player; elsewhere every scene but the opening
    // of the menu does. The playhead must be moving in exactly the other cases.
    const bool waits = onLevel ? frame() == levelFrameOf(scene()) : scene() != kMenuOpeningScene;
    ASSERT_EQ(app.root().playing(), !waits) << scene() << ' ' << frame();
    if (onLevel && waits) {
      ASSERT_EQ(countdowns, 1);
      checkPieces();
    }
    if (below(8) == 0) app.refresh();
  }

  bool exited = false;

 private:
  struct Finger {
    Point landedAt;
    DisplayObjectPtr landedOn;
  };

  // Gives 0 to limit - 1, so the limit must be above zero.
  int below(int limit) { return static_cast<int>(random_() % limit); }

  Point somewhere() {
    // Usually x runs from -50 to 849 and y from -50 to 529; about one point in thirty is thrown
    // immensely far out.
    const double reach = below(30) == 0 ? 1e12 : 1;
    return {reach * (below(900) - 50), reach * (below(580) - 50)};
  }

  // Half the time a finger lands on a piece, or stays about where it landed.
  void touch(Action action, int finger) {
    Point at = somewhere();
    if (below(2) == 0) {
      const Point wobble{below(41) - 20.0, below(41) - 20.0};
      if (action != Action::Press && fingers_.contains(finger)) {
        at = fingers_[finger].landedAt + wobble;
      } else if (const std::optional<Pairing> pairing = anyPiece()) {
        at = on(pairing->piece) + wobble;
      }
    }
    app.handlePointer({action, finger, at});
    // Remembers what lay under the finger on landing, which checkPieces() later needs to tell a
    // held piece from a stranded one.
    if (action == Action::Press) fingers_[finger] = {at, app.root().pointerTargetAt(at)};
    if (action == Action::Release || action == Action::Cancel) fingers_.erase(finger);
  }

  void swipe(Point from, Point by) {
    press(from);
    release(from + by);
    fingers_.erase(0);
  }

  std::optional<Pairing> anyPiece() {
    const std::vector<Pairing> pairings = pairingsOf(scene());
    if (pairings.empty()) return std::nullopt;
    const Pairing& pairing = pairings[random_() % pairings.size()];
    return shows(pairing.piece) ? std::optional(pairing) : std::nullopt;
  }

  void placeAPiece() {
    if (const std::optional<Pairing> pairing = anyPiece()) {
      const Point from = on(pairing->piece);
      // A skill of 7 aims seven drops in ten at the right place; 0 never aims and 10 always does.
      swipe(from, (below(10) < skill_ ? pairing->rest : somewhere()) - from);
    }
  }

  // No piece is left lying about, and no two are on their way at once.
  void checkPieces() {
    int underWay = 0;
    for (const Pairing& pairing : pairingsOf(scene())) {
      const DisplayObjectPtr piece = app.root().find(pairing.piece);
      const Point at = piece->position();
      // A placed piece must match its rest exactly, while a waiting one need only be near its
      // place.
      if (at == pairing.rest || near(at, waitingPlaceOf(pairing))) continue;
      const auto holdsIt = [&](const auto& finger) { return finger.second.landedOn == piece; };
      ASSERT_TRUE(std::any_of(fingers_.begin(), fingers_.end(), holdsIt))
          << pairing.piece << " of " << scene() << " is stranded at " << at;
      ASSERT_EQ(++underWay, 1);
    }
  }

  // A countdown that only the game listens to is new.
  void overhear(std::string_view level, const Timer& countdown) {
    // The game's own listener is the first and this one the second, so a countdown already
    // overheard is left alone. Without this check each later step would add a listener and count
    // every tick again.
    if (countdown.listenerCount() > 1) return;
    if (level == kFirstScene) expected_ = 1000;
    // The listener keeps `this`, so a Toddler must stay where it was built; the test constructs it
    // in place inside the optional.
    const_cast<Timer&>(countdown).addEventListener(
        events::kTimer, {countdown, "overhear", [this](const Event&) { --expected_; }});
  }

  // Must stay declared before skill_, whose initialiser already draws from it.
  std::mt19937_64& random_;
  std::map<int, Finger> fingers_;  // on the glass
  int skill_ = below(11);          // right drops in ten
  std::int64_t expected_ = 1000;
};

TEST(AToddler, CannotBreakTheGame) {
  const std::uint64_t seed = setting("TODDLER_SEED", 1);
  const std::uint64_t steps = setting("TODDLER_STEPS", 100'000);
  // Now, in case a sanitizer aborts.
  std::printf("TODDLER_SEED=%s\n", std::to_string(seed).c_str());
  std::fflush(stdout);

  // All the toddlers of a run share this generator, so the seed also settles those that follow an
  // exit.
  std::mt19937_64 random(seed);
  std::optional<Toddler> toddler;
  std::set<std::string_view> visited;
  for (std::uint64_t step = 0; step < steps; ++step) {
    if (!toddler || toddler->exited) toddler.emplace(random);
    toddler->step();
    ASSERT_NO_FATAL_FAILURE(toddler->check()) << "seed " << seed << ", step " << step;
    visited.insert(toddler->scene());
  }
  // Every scene has to turn up at least once, so a run with very few steps can fail here although
  // the game did nothing wrong.
  EXPECT_EQ(visited.size(), std::size(kScenes));
}

}  // namespace
}  // namespace tobrinzel
