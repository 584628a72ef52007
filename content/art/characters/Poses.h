// Frame sequences for the standard character animations, built from a rest pose: idle bobs,
// sing poses that lean toward their direction and settle, misses, and the special poses.
#pragma once

#include <vector>

#include "content/art/characters/Mascot.h"

namespace content {

enum class Dir { Left, Down, Up, Right };

// [n] frames of a bob on the beat: down quickly, back up slowly.
std::vector<MascotPose> idleFrames(const MascotPose& rest, int n);
// Four frames of a sing pose toward [dir], strongest first. [facing] is the design's facing.
std::vector<MascotPose> singFrames(const MascotPose& rest, Dir dir, int facing, bool miss);
// Both arms up with a grin.
std::vector<MascotPose> heyFrames(const MascotPose& rest, int n);
// A shaking, wide-eyed flinch.
std::vector<MascotPose> scaredFrames(const MascotPose& rest, int n);

// One half of the friend's dance: lean to [side] (-1, 1) and back over [n] frames.
std::vector<MascotPose> danceFrames(const MascotPose& rest, int side, int n);
// The friend's rest pose: both hands up by the shoulders.
MascotPose friendRest();
// The game-over sequence: the hit and the fall to the knees (15 frames; the camera follows
// from frame 12), the slumped breathing loop (16), and getting up in a flash (12).
void deathFrames(const MascotPose& rest, std::vector<MascotPose>& first, std::vector<MascotPose>& loop,
                 std::vector<MascotPose>& confirm);

} // namespace content
