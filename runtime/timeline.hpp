#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/clip.hpp"
#include "runtime/frame_range.hpp"
#include "runtime/motion_track.hpp"
#include "runtime/timer.hpp"

namespace tobrinzel {

inline constexpr int kFramesPerSecond = 60;
inline constexpr Duration kFramePeriod = Duration{std::chrono::seconds{1}} / kFramesPerSecond;

struct Scene {
  std::string_view name;
  int frameCount;
};

// Puts an instance on some frames of a scene. The instance is made afresh whenever the playhead
// comes from outside these frames, kept while it stays among them, and removed when it leaves.
struct Placement {
  std::string_view scene;
  FrameRange frames;
  std::string_view instance;  // may be empty
  std::function<DisplayObjectPtr()> make;
};

// A clip with a playhead that runs through named scenes of numbered frames.
//
// Arriving on a frame, by playing on or by a jump, makes and removes instances, applies the motion
// tracks, announces `kFrameConstructed` and runs the frame's script. None of this is repeated while
// the playhead stands still. Naming a scene or frame that does not exist throws std::out_of_range.
class Timeline : public Clip {
 public:
  Timeline(Scheduler& scheduler, std::span<const Scene> scenes);

  // A later placement is drawn above the earlier ones of its scene.
  void place(Placement placement);
  void addFrameScript(std::string_view scene, int frame, std::function<void()> script);
  void addAnimation(AnimationPlayer player);

  // Shows the first frame of the first scene and plays on.
  void start();
  // Shows the frame at once, for a whole frame period, and plays on unless its script stops.
  void gotoAndPlay(std::string_view scene, int frame);
  void stop();

  [[nodiscard]] std::string_view currentScene() const { return scenes_[scene_].scene.name; }
  [[nodiscard]] int currentFrame() const { return frame_; }
  [[nodiscard]] bool playing() const { return frameTimer_.running(); }

  // The instance of this name and kind on the frame shown, or none.
  template <typename Kind = DisplayObject>
  [[nodiscard]] std::shared_ptr<Kind> find(std::string_view instance) const {
    return std::dynamic_pointer_cast<Kind>(findInstance(instance));
  }

 private:
  struct Slot {
    Placement placement;
    DisplayObjectPtr instance;  // while the playhead is on its frames
  };
  struct SceneData {
    Scene scene;
    std::vector<Slot> slots = {};
    std::vector<AnimationPlayer> animations = {};
    std::map<int, std::function<void()>> scripts = {};
  };

  [[nodiscard]] std::size_t sceneIndex(std::string_view name, int frame) const;
  [[nodiscard]] DisplayObjectPtr findInstance(std::string_view name) const;
  void playOn();
  void show(std::size_t scene, int frame);
  void removeInstancesNotOn(std::size_t scene, int frame);
  void makeMissingInstances();

  std::vector<SceneData> scenes_;
  std::size_t scene_ = 0;
  int frame_ = 0;
  std::uint64_t arrivals_ = 0;
  Timer frameTimer_;
};

}  // namespace tobrinzel
