// A level from its setup to the jump into the next.

#include <algorithm>

#include "assets/assets.hpp"
#include "flow/game_flow.hpp"
#include "stage/pairings.hpp"
#include "stage/scenes.hpp"

namespace tobrinzel {
namespace {

// One match makes up for two misses, or for 100 ticks of the countdown.
constexpr int kMatchReward = 100;
constexpr int kFlubPenalty = 50;
constexpr int kTickPenalty = 1;
constexpr std::chrono::milliseconds kTickPeriod{1000};
// At one tick a second this lasts over eleven days, so in practice the countdown ends only when it
// is stopped.
constexpr int kTickRepeats = 1'000'000;

// Only for a scene that is in kLevels: the search result is used unchecked.
const Level& levelOf(std::string_view scene) {
  return *std::find_if(std::begin(kLevels), std::end(kLevels),
                       [&](const Level& level) { return level.scene == scene; });
}

}  // namespace

void GameFlow::levelSetup() {
  const Level& level = levelOf(currentScene());
  // Without this, a second visit would append its pairings to those of the first.
  levelRecords.erase(level.scene);
  LevelRecord& record = levelRecords[level.scene];
  // The three lists grow together, so one index means the same pairing in each, as DragGame
  // expects.
  for (const Pairing& pairing : pairingsOf(level.scene)) {
    record.dragArray.push_back(find<Clip>(pairing.piece));
    record.matchArray.push_back(find<Clip>(pairing.target));
    record.posArray.push_back(pairing.rest);
  }

  DragGame& game = record.dragGame.emplace(platform().stage, record.dragArray, record.matchArray,
                                           &record.posArray);
  subscribe(game, DragGame::MATCH_MADE, level.matchHandler, [this] { onMatch(); });
  // The handlers may keep a reference to `level`, as it is an entry of a constant table.
  subscribe(game, DragGame::NO_MATCH, level.flubHandler, [this, &level] { onFlub(level); });
  subscribe(game, DragGame::ALL_DONE, level.doneHandler, [this, &level] { onDone(level); });
  stop();
  // The other levels carry on with the points that are left, also when entered from the menu.
  if (level.scene == kFirstScene) fl_points = kStartingScore;

  Timer& countdown = record.timer.emplace(platform().scheduler, kTickPeriod, kTickRepeats);
  subscribe(countdown, events::kTimer, level.tickHandler, [this, &level] { onTick(level); });
  countdown.start();
  onClick(level.menuButton, level.menuHandler, [this] { openMenu(); });
}

void GameFlow::sceneEndJump() {
  gotoAndPlay(levelOf(currentScene()).nextScene, 1);
}

void GameFlow::onMatch() {
  device_.playSound(MatchSound);
  fl_points += kMatchReward;
}

void GameFlow::onFlub(const Level& level) {
  device_.playSound(FlubSound);
  fl_points -= kFlubPenalty;
  timeOutIfNothingIsLeft(level);
}

void GameFlow::onDone(const Level& level) {
  // Stopped first, so that the rest of the scene costs no points.
  levelRecords.at(level.scene).timer->stop();
  // The setup halted the playhead on the level's frame; play resumes from the one after it.
  gotoAndPlay(level.scene, levelFrameOf(level.scene) + 1);
}

void GameFlow::onTick(const Level& level) {
  fl_points -= kTickPenalty;
  showScore();
  timeOutIfNothingIsLeft(level);
}

void GameFlow::timeOutIfNothingIsLeft(const Level& level) {
  // A miss can jump past zero: 30 points become -20, which ends the run as well.
  if (fl_points > 0) return;
  // A further tick would send the playhead back to the start of the time-out scene.
  levelRecords.at(level.scene).timer->stop();
  gotoAndPlay(kTimeoutScene, 1);
}

}  // namespace tobrinzel
