/*
 * Builds animations as lists of poses: each frame copies a base pose, usually the rest pose, and
 * changes some fields by a formula of the frame index. Fields a builder leaves alone keep the base
 * value. idleFrames() adds its motion to the rest pose, while the other builders mostly assign
 * absolute values that replace it. No state is kept between calls; the one order that matters is
 * in deathFrames(), whose loop starts from the last frame of the fall.
 */
#include "content/art/characters/Poses.h"

#include "content/art/characters/Designs.h"

#include <algorithm>
#include <cmath>

namespace content {

std::vector<MascotPose> idleFrames(const MascotPose& rest, int n) {
    std::vector<MascotPose> out;
    for (int i = 0; i < n; ++i) {
        // Dividing by n, not n - 1, leaves out t = 1, which would repeat frame 0 when the loop
        // wraps. With n = 12 the dip is 0 at frame 0, peaks near 0.997 at frame 4 and is about
        // 0.19 at frame 11.
        double t = double(i) / n;
        // Dip in the first third, rise over the rest.
        double dip = t < 0.3 ? std::sin(t / 0.3 * M_PI / 2) : std::cos((t - 0.3) / 0.7 * M_PI / 2);
        MascotPose p = rest;
        p.bob = rest.bob + 10 * dip;
        p.squash = rest.squash - 0.05 * dip;
        p.tilt = rest.tilt + 0.03 * dip;
        p.hairSwing = rest.hairSwing + 6 * dip;
        out.push_back(p);
    }
    return out;
}

std::vector<MascotPose> singFrames(const MascotPose& rest, Dir dir, int facing, bool miss) {
    // One factor per frame, so the count must match the loop below. The first overshoots and the
    // rest settle: a sideways lean runs 35.4, 30, 28.8, 27.9 px.
    static const double kStrength[] = {1.18, 1.0, 0.96, 0.93};
    // A front-facing design (0) counts as facing right, so one arm can still be picked as the
    // front one.
    int frontSide = facing == 0 ? 1 : facing;
    std::vector<MascotPose> out;
    for (int f = 0; f < 4; ++f) {
        double k = kStrength[f];
        MascotPose p = rest;
        p.mouth = miss ? 0.25 : 1.0 - 0.1 * f;
        p.mood = miss ? Mood::Worried : Mood::Singing;
        switch (dir) {
        case Dir::Left:
        case Dir::Right: {
            int side = dir == Dir::Left ? -1 : 1;
            p.lean = side * 30 * k;
            p.tilt = side * 0.13 * k;
            p.lookX = side;
            p.hairSwing = -side * 10 * k;
            // The arm on the side being sung toward reaches out. For a design facing left (-1),
            // Left raises the front arm to 1.75 * 1.18 = 2.07 at first, while Right raises the
            // back arm instead.
            if (side == frontSide) {
                p.armFront = 1.75 * k;
                p.elbowFront = 0.5;
                p.armBack = 0.35;
            } else {
                p.armBack = 1.7 * k;
                p.elbowBack = 0.4;
                p.armFront = 0.35;
                p.elbowFront = 2.3;  // mic up at the mouth
            }
            break;
        }
        case Dir::Up:
            p.squash = 1 + 0.1 * k;
            p.bob = -8 * k;
            p.tilt = -frontSide * 0.06 * k;
            p.lookY = -1;
            // The cap holds the first frame at 2.7 * 1.05 = 2.84 radians; the full 1.18 would give
            // 3.19, past straight up (pi).
            p.armFront = 2.7 * std::min(k, 1.05);
            p.elbowFront = 0.2;
            p.armBack = 0.7 * k;
            p.elbowBack = 0.5;
            p.hairSwing = 6;
            break;
        case Dir::Down:
            p.squash = 1 - 0.2 * k;
            p.bob = 6 * k;
            p.tilt = frontSide * 0.08 * k;
            p.lookY = 1;
            p.armFront = 0.9;
            p.elbowFront = 1.7;
            p.armBack = 0.55 * k;
            p.elbowBack = 0.9;
            p.hairSwing = -4;
            break;
        }
        if (miss) {
            p.missTint = 0.42;
            // Must follow the switch, because Left and Right assign lean and would wipe the shake
            // out.
            p.lean += (f % 2 ? 4 : -4);  // a small shake
        }
        out.push_back(p);
    }
    return out;
}

std::vector<MascotPose> heyFrames(const MascotPose& rest, int n) {
    std::vector<MascotPose> out;
    for (int i = 0; i < n; ++i) {
        MascotPose p = rest;
        // The first frame throws the arms higher (2.86 against 2.6 in front) before they settle.
        double k = i == 0 ? 1.1 : 1.0;
        p.armFront = 2.6 * k;
        p.elbowFront = 0.3;
        p.armBack = 2.5 * k;
        p.elbowBack = -0.2;
        p.mouth = 0.8;
        p.mood = Mood::Happy;
        p.squash = 1.04;
        p.bob = -6 + (i % 2) * 3;
        out.push_back(p);
    }
    return out;
}

std::vector<MascotPose> scaredFrames(const MascotPose& rest, int n) {
    std::vector<MascotPose> out;
    for (int i = 0; i < n; ++i) {
        MascotPose p = rest;
        p.mood = Mood::Scared;
        p.squash = 0.9;
        p.bob = 6;
        // Flips side every frame, so an even n also alternates across the loop's wrap.
        p.lean = (i % 2 ? 5 : -5);
        p.armFront = 1.2;
        p.elbowFront = 2.0;
        p.armBack = 1.2;
        p.elbowBack = 2.0;
        p.mouth = 0.5;
        out.push_back(p);
    }
    return out;
}

// One half of the dance: lean to [side] and back over [n] frames, arms pumping.
std::vector<MascotPose> danceFrames(const MascotPose& rest, int side, int n) {
    std::vector<MascotPose> out;
    for (int i = 0; i < n; ++i) {
        // Needs n of at least 2. Unlike the idle, both ends are included, so swing is 0 on the
        // first and last frames and the two halves meet with the body upright.
        double t = double(i) / (n - 1);
        double swing = std::sin(t * M_PI);  // out and back
        // A landing bounce apart from the swing: 1, 2/3, 1/3, then 0, so bob runs 10, 6.7, 3.3, 0.
        double hit = i < 3 ? 1.0 - i / 3.0 : 0;
        MascotPose p = rest;
        p.lean = side * 16 * swing;
        p.tilt = side * 0.14 * swing;
        p.hairSwing = -side * 16 * swing;
        p.bob = 10 * hit;
        p.squash = 1 - 0.05 * hit;
        p.mouth = 0.3 * swing;
        p.armFront = side > 0 ? 0.6 + 1.8 * swing : 0.5;
        p.elbowFront = side > 0 ? 0.8 : 1.6;
        p.armBack = side < 0 ? 0.6 + 1.8 * swing : 0.5;
        p.elbowBack = side < 0 ? 0.8 : 1.6;
        out.push_back(p);
    }
    return out;
}

MascotPose friendRest() {
    MascotPose p = restPose();
    p.armFront = 0.5;
    p.elbowFront = 1.6;
    p.armBack = 0.5;
    p.elbowBack = 1.6;
    return p;
}


// Appends to the three vectors without clearing them.
void deathFrames(const MascotPose& rest, std::vector<MascotPose>& first, std::vector<MascotPose>& loop,
                 std::vector<MascotPose>& confirm) {
    for (int i = 0; i < 15; ++i) {
        double t = i / 14.0;
        MascotPose p = rest;
        p.mood = i < 4 ? Mood::Scared : Mood::Dead;
        p.lean = i < 4 ? 14.0 * (i % 2 ? 1 : -1) : 10 * (1 - t);
        // Kneeling starts after t = 0.2 and is clamped at 1 from frame 12 on (frame 11 gives
        // 0.98). Tilt, bob and the front arm follow it, so they land together.
        p.kneel = std::min(1.0, std::max(0.0, (t - 0.2) / 0.6));
        p.tilt = 0.35 * p.kneel;
        p.bob = 10 * p.kneel;
        p.armFront = 0.3 - 0.2 * p.kneel;
        p.elbowFront = 1.2 * (1 - p.kneel) + 0.2;
        p.armBack = 0.2;
        p.elbowBack = 0.2;
        p.missTint = 0.35 * std::min(1.0, t * 2);
        first.push_back(p);
    }
    for (int i = 0; i < 16; ++i) {
        // Needs the fall built first. Its last frame has bob 10 and tilt 0.35, exactly the values
        // at breathe = 0, so the loop begins without a jump.
        MascotPose p = first.back();
        double breathe = std::sin(i / 16.0 * 2 * M_PI);
        p.bob = 10 + 3 * breathe;
        p.tilt = 0.35 + 0.03 * breathe;
        loop.push_back(p);
    }
    for (int i = 0; i < 12; ++i) {
        // Reaches 1 at frame 5; frames 5 to 11 hold the finished cheer.
        double t = std::min(1.0, i / 5.0);
        MascotPose p = rest;
        p.kneel = 1 - t;
        p.mood = t < 1 ? Mood::Worried : Mood::Happy;
        p.mouth = t >= 1 ? 0.6 : 0;
        p.armFront = 0.3 + 2.2 * t;
        p.elbowFront = 0.4;
        p.tilt = 0.35 * (1 - t);
        confirm.push_back(p);
    }
}

} // namespace content
