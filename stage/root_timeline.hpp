#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "runtime/platform.hpp"
#include "runtime/timeline.hpp"
#include "stage/level_record.hpp"

namespace tobrinzel {

// The whole game as one timeline. Its construction registers all the scene data: frame scripts,
// clips, fonts, text fields, perspective and motion tracks. What the scripts do is the business of
// the game flow, which derives from it.
//
// Placed instances are reached by name, with `find`.
class RootTimeline : public Timeline {
 public:
  static constexpr std::int64_t kStartingScore = 1000;

  explicit RootTimeline(Platform& platform);

  // Level 1's setup sets it. It starts at the same value, for a level that is entered from the menu
  // before that setup has ever run.
  std::int64_t fl_points = kStartingScore;
  // By scene; a level that has never been set up has none.
  std::map<std::string_view, LevelRecord> levelRecords;

  // The frame scripts. `levelSetup` and `sceneEndJump` serve the level whose scene is shown.
  virtual void startScript() = 0;
  virtual void levelSetup() = 0;
  virtual void sceneEndJump() = 0;
  virtual void scoreScreenScript() = 0;
  virtual void menuScript() = 0;
  virtual void menuIntroEnd() = 0;
  virtual void timeoutScreenScript() = 0;

 protected:
  [[nodiscard]] Platform& platform() { return platform_; }

 private:
  void checkFonts();
  void registerEmbeddedFonts();
  void registerTextFields();
  void applyPerspective(const Event& event);

  Platform& platform_;
};

}  // namespace tobrinzel
