/*
 * Turns the constant tables of the header into animation players: each row becomes a motion track,
 * and buildAnimations() binds the tracks to a scene and a clip name. It starts with the intro,
 * then walks the start poses and appends a level's turns behind its pose, and ends with the menu
 * cards.
 */
#include "stage/tracks.hpp"

#include "stage/scenes.hpp"

namespace tobrinzel {

MotionTrack PieceTurn::track() const {
  return {{422, 482},
          PerFrameMotion{.start = start,
                         .pivot = pivot,
                         .x = {0, lastOffset.x},
                         .y = {0, lastOffset.y},
                         .scaleX = scaleX,
                         .rotationY = {0, 176.066}}};
}

MotionTrack SlotTurn::track() const {
  return {
      {3, 64},
      PerFrameMotion{start, pivot, {0, lastOffset.x}, {0, lastOffset.y}, scaleX, scaleY, {0, 179}}};
}

MotionTrack MenuTurn::track() const {
  return {{firstFrame, 16},
          PerFrameMotion{start, pivot, {0, lastX}, 0, -0.993103, 1, {0, lastAngle}}};
}

std::vector<SlotTurn> slotTurnsOf(std::string_view scene) {
  std::vector<SlotTurn> turns;
  for (const SlotTurn& turn : kSlotTurns) {
    if (turn.scene == scene) turns.push_back(turn);
  }
  return turns;
}

std::vector<AnimationPlayer> buildAnimations() {
  std::vector<AnimationPlayer> players{
      {kFirstScene, kIntroClip, {kIntroTracks[0], kIntroTracks[1]}}};
  const auto add = [&](std::string_view scene, std::string_view instance,
                       const MotionTrack& track) { players.push_back({scene, instance, {track}}); };

  // Slot turns are reached only through a start pose of their scene, so a scene with no row here
  // would lose them and one with two rows would get them twice. In all, 1 intro, 14 poses, 4 piece
  // turns, 1 hold, 44 slot turns and 15 menu turns make 79 players.
  for (const StartPose& start : kStartPoses) {
    add(start.scene, start.piece, start.track());
    if (start.scene == kFirstScene) {
      for (const PieceTurn& turn : kPieceTurns) add(start.scene, turn.piece, turn.track());
    }
    if (start.scene == "Scene 31") add(start.scene, start.piece, kClosingHold);
    for (const SlotTurn& turn : slotTurnsOf(start.scene)) add(start.scene, turn.clip, turn.track());
  }
  for (const MenuTurn& turn : kMenuTurns) add(kMenuOpeningScene, turn.cell, turn.track());
  return players;
}

}  // namespace tobrinzel
