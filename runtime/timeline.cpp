/*
 * Moves a playhead over the scenes and keeps the children in step with it. Ticks of the frame
 * timer reach playOn(), jumps come through gotoAndPlay(), and both end in show(), which swaps
 * instances, applies the animations, and then lets the listeners and the frame's script run. These
 * may jump themselves, so show() can be entered again before it has returned.
 */
#include "runtime/timeline.hpp"

#include <stdexcept>
#include <string>
#include <utility>

namespace tobrinzel {

Timeline::Timeline(Scheduler& scheduler, std::span<const Scene> scenes)
    : frameTimer_(scheduler, kFramePeriod, Timer::kForever) {
  for (const Scene& scene : scenes) scenes_.push_back({scene});
  frameTimer_.addEventListener(events::kTimer,
                               {*this, "playOn", [this](const Event&) { playOn(); }});
}

void Timeline::place(Placement placement) {
  auto& slots = scenes_[sceneIndex(placement.scene, placement.frames.last)].slots;
  slots.push_back({std::move(placement), nullptr});
}

void Timeline::addFrameScript(std::string_view scene, int frame, std::function<void()> script) {
  scenes_[sceneIndex(scene, frame)].scripts[frame] = std::move(script);
}

void Timeline::addAnimation(AnimationPlayer player) {
  auto& animations = scenes_[sceneIndex(player.scene, 1)].animations;
  animations.push_back(std::move(player));
}

void Timeline::start() {
  gotoAndPlay(scenes_.front().scene.name, 1);
}

void Timeline::gotoAndPlay(std::string_view scene, int frame) {
  const std::size_t index = sceneIndex(scene, frame);
  // Started before show(), so that a stop() from the frame's script has the last word.
  frameTimer_.start();
  show(index, frame);
}

void Timeline::stop() {
  frameTimer_.stop();
}

std::size_t Timeline::sceneIndex(std::string_view name, int frame) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    const Scene& scene = scenes_[i].scene;
    if (scene.name == name && FrameRange{1, scene.frameCount}.contains(frame)) return i;
  }
  throw std::out_of_range("no frame " + std::to_string(frame) + " in " + std::string(name));
}

DisplayObjectPtr Timeline::findInstance(std::string_view name) const {
  for (const Slot& slot : scenes_[scene_].slots) {
    if (slot.instance && slot.placement.instance == name) return slot.instance;
  }
  return nullptr;
}

void Timeline::playOn() {
  if (frame_ < scenes_[scene_].scene.frameCount) {
    show(scene_, frame_ + 1);
  } else {
    show((scene_ + 1) % scenes_.size(), 1);
  }
}

void Timeline::show(std::size_t scene, int frame) {
  // Must come before scene_ changes, since it goes through the slots of the scene being left.
  removeInstancesNotOn(scene, frame);
  scene_ = scene;
  frame_ = frame;
  makeMissingInstances();

  const SceneData& data = scenes_[scene];
  for (const AnimationPlayer& player : data.animations) {
    if (const DisplayObjectPtr object = findInstance(player.instance)) player.apply(frame, *object);
  }

  // A listener that jumps has left this frame before its script's turn.
  const std::uint64_t arrival = ++arrivals_;
  // If arrival is 7 and a listener jumps, the inner show() raises arrivals_ to 8, and the outer
  // one skips its script. After a false from dispatchEvent() no member is read again.
  if (!dispatchEvent(events::kFrameConstructed) || arrival != arrivals_) return;
  if (const auto script = data.scripts.find(frame); script != data.scripts.end()) script->second();
}

void Timeline::removeInstancesNotOn(std::size_t scene, int frame) {
  for (Slot& slot : scenes_[scene_].slots) {
    if (!slot.instance || (scene == scene_ && slot.placement.frames.contains(frame))) continue;
    removeChild(*slot.instance);
    slot.instance.reset();
  }
}

void Timeline::makeMissingInstances() {
  // Counts the slots that are on this frame, so that slot order decides the drawing order: with
  // the first and third instance already there, a new second one goes in at index 1, between them.
  std::size_t below = 0;
  for (Slot& slot : scenes_[scene_].slots) {
    if (!slot.placement.frames.contains(frame_)) continue;
    if (!slot.instance) {
      slot.instance = slot.placement.make();
      addChildAt(slot.instance, below);
    }
    ++below;
  }
}

}  // namespace tobrinzel
