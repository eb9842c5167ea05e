/*
 * Plays the game as a user would, with pointer events, the menu key and simulated time, while the
 * host writes down each request. Longer routes are built from shorter ones: reaching the score
 * screen enters a level through the menu, solves it by dropping pieces and waits for the playhead.
 * Positions are looked up on the current screen just before they are used, so a route fails loudly
 * when it is not where it expects to be.
 */
#include "tests/support/player.hpp"

#include <algorithm>
#include <stdexcept>

#include "assets/assets.hpp"
#include "runtime/text/font.hpp"
#include "stage/pairings.hpp"

namespace tobrinzel {
namespace {

using Action = PointerInput::Action;

Point middleOf(const TextField& field) {
  return project(field.toStage(), {field.box().width / 2, field.box().height / 2});
}

}  // namespace

// Sounds are told apart by address; any sound other than the match counts as a flub.
void RecordingHost::playSound(const Sound& sound) {
  requests.emplace_back(&sound == &MatchSound ? "sound match" : "sound flub");
}

void RecordingHost::share(std::string_view title, std::string_view message,
                          std::string_view prompt) {
  requests.push_back("share " + std::string(title) + "|" + std::string(message) + "|" +
                     std::string(prompt));
}

void RecordingHost::openAddress(std::string_view address, std::string_view windowName) {
  requests.push_back("open " + std::string(address) + " in " + std::string(windowName));
}

bool RecordingHost::copyText(std::string_view text) {
  requests.push_back("copy " + std::string(text));
  return true;
}

// Like a host, it wakes the app whenever the app asks.
void Player::wait(Duration time) {
  while (time > 0us) {
    // Never steps past a wake the app asked for. With wakes 40 ms apart, waiting 100 ms takes
    // steps of 40, 40 and 20; with none pending, the rest goes in one step.
    const Duration step = std::min(time, app.untilNextWake().value_or(time));
    app.advance(step);
    time -= step;
  }
}

void Player::waitUntilThePlayheadStops() {
  for (int frames = 0; app.root().playing(); ++frames) {
    // Keeps a timeline that loops forever from hanging the tests.
    if (frames > 1000) throw std::runtime_error("the playhead never stops");
    waitFrames(1);
  }
}

void Player::waitUntilScoreIs(std::int64_t points) {
  // Relies on the score falling by one point a second: from 90 to 80 it waits 10 seconds. If the
  // score is already lower, no time passes and the check below throws.
  wait((score() - points) * 1s);
  if (score() != points) throw std::runtime_error("the score is " + std::to_string(score()));
}

void Player::press(Point at, int finger) {
  app.handlePointer({Action::Press, finger, at});
}

void Player::moveTo(Point at, int finger) {
  app.handlePointer({Action::Move, finger, at});
}

void Player::release(Point at, int finger) {
  app.handlePointer({Action::Release, finger, at});
}

void Player::tap(Point at) {
  press(at);
  release(at);
}

void Player::drop(std::string_view piece, Point at) {
  press(on(piece));
  moveTo(at);
  release(at);
}

void Player::openMenu() {
  app.releaseKey(Key::Menu);
  waitUntilThePlayheadStops();
}

void Player::enterLevel(int number) {
  openMenu();
  for (const auto& [level, button] : kMenuEntries) {
    // A number that is not in the table taps nothing and leaves the player in the menu.
    if (level == number) tap(button);
  }
  waitUntilThePlayheadStops();
}

void Player::solveLevel() {
  for (const Pairing& pairing : pairingsOf(scene())) {
    // Skips what is already in place, so a partly solved level can be finished.
    if (shows(pairing.target) && on(pairing.piece) != pairing.rest) {
      drop(pairing.piece, on(pairing.target));
    }
  }
}

void Player::reachScoreScreen() {
  // The last level in the chain of play, so its closing leads on to the score screen.
  enterLevel(37);
  solveLevel();
  waitUntilThePlayheadStops();
}

void Player::reachTimeoutScreen() {
  // Wrong drops are repeated until the tiger is gone, which happens when the level gives way to
  // the timeout screen.
  enterLevel(4);
  while (shows("tiger")) drop("tiger", kNowhere);
}

Point Player::on(std::string_view instance) const {
  // Text fields come first, because for them the middle is wanted, not the position that the
  // general lookup would give.
  if (const auto field = app.root().find<TextField>(instance)) return middleOf(*field);
  if (const auto clip = app.root().find(instance)) return clip->position();
  // The sheet is not part of the root; while open, it is the topmost child of the stage.
  if (const auto* sheet = dynamic_cast<ShareSheet*>(app.platform().stage.children().back().get())) {
    for (const DisplayObjectPtr& child : sheet->children()) {
      const auto& field = dynamic_cast<const TextField&>(*child);
      if (field.text() == instance) return middleOf(field);
    }
  }
  throw std::runtime_error("no " + std::string(instance) + " in " + std::string(scene()));
}

std::string Player::textOf(std::string_view field) const {
  if (const auto found = app.root().find<TextField>(field)) return found->text();
  throw std::runtime_error("no " + std::string(field) + " in " + std::string(scene()));
}

Rect Player::whereItSays(std::string_view words) {
  for (const TextRun& run : drawn<TextRun>()) {
    if (!run.text.starts_with(words)) continue;
    // The ink is measured from the rendered glyphs and is relative to the start of the baseline,
    // hence the sums below.
    const TextBitmap ink = run.font->rasterise(run.text, run.size);
    return {run.baselineStart.x + ink.left, run.baselineStart.y + ink.top, 1.0 * ink.width,
            1.0 * ink.height};
  }
  throw std::runtime_error("nothing says " + std::string(words) + " in " + std::string(scene()));
}

}  // namespace tobrinzel
