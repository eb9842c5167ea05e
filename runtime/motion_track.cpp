/*
 * Turns a frame number into an instance's whole transform. The result replaces the object's
 * transform, so nothing accumulates from frame to frame.
 */
#include "runtime/motion_track.hpp"

namespace tobrinzel {
namespace {

Transform transformOf(const PerFrameMotion& motion, double progress) {
  const auto value = [&](Ramp ramp) { return ramp.first + (ramp.last - ramp.first) * progress; };
  const Point offset{value(motion.x), value(motion.y)};
  // From the right: the pivot moves to the origin, is scaled and turned about there, and then goes
  // to its place in the parent.
  return translation(motion.start + offset + motion.pivot) *
         turnAboutVertical(value(motion.rotationY)) *
         scaling(value(motion.scaleX), value(motion.scaleY)) * translation(Point{} - motion.pivot);
}

Transform transformOf(const HeldPose& pose) {
  return {
      {pose.m0, pose.m1, 0, 0}, {pose.m4, pose.m5, 0, 0}, {0, 0, 1, 0}, {pose.m12, pose.m13, 0, 1}};
}

}  // namespace

Transform MotionTrack::transformOn(int frame) const {
  if (const auto* pose = std::get_if<HeldPose>(&form)) return transformOf(*pose);
  // A double, so that the division keeps its fraction: frame 3 of 1 to 5 gives 2 / 4 = 0.5.
  const double steps = frames.last - frames.first;
  return transformOf(std::get<PerFrameMotion>(form),
                     steps > 0 ? (frame - frames.first) / steps : 0);
}

void AnimationPlayer::apply(int frame, DisplayObject& object) const {
  for (const MotionTrack& track : tracks) {
    if (track.frames.contains(frame)) object.transform = track.transformOn(frame);
  }
}

}  // namespace tobrinzel
