// characters/BOYFRIEND_DEAD and characters/bf-dead.json: the game-over figure. firstDeath
// (15 frames: the hit, a stagger, then down on his knees; the camera starts to follow at
// frame 12), deathLoop (slumped, breathing), deathConfirm (back on his feet in a flash).
#include <cmath>

#include "content/art/ArtJobs.h"
#include "content/art/characters/CharacterSheet.h"
#include "content/art/characters/Designs.h"

namespace content {

void makeBoyfriendDead(const ArtOut& out) {
    MascotDesign d = playerDesign();
    MascotPose rest = restPose();
    CharacterFrameBox box{460, 470, 230, 452, nullptr};

    std::vector<MascotPose> first, loop, confirm;
    for (int i = 0; i < 15; ++i) {
        double t = i / 14.0;
        MascotPose p = rest;
        p.mood = i < 4 ? Mood::Scared : Mood::Dead;
        p.lean = i < 4 ? 14.0 * (i % 2 ? 1 : -1) : 10 * (1 - t);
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
        MascotPose p = first.back();
        double breathe = std::sin(i / 16.0 * 2 * M_PI);
        p.bob = 10 + 3 * breathe;
        p.tilt = 0.35 + 0.03 * breathe;
        loop.push_back(p);
    }
    for (int i = 0; i < 12; ++i) {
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
    std::vector<CharacterAnim> anims = {
        {"firstDeath", "BF dies", 24, false, first, {}},
        {"deathLoop", "BF Dead Loop", 24, true, loop, {}},
        {"deathConfirm", "BF Dead confirm", 24, false, confirm, {}},
    };
    SpriteSheet sheet;
    addCharacterFrames(sheet, d, box, anims);
    // The confirm frames glow: a white wash that fades.
    sheet.write(out.images("shared") / "characters" / "BOYFRIEND_DEAD.png");

    CharacterRecord r;
    r.image = "characters/BOYFRIEND_DEAD";
    r.y = 90;
    r.healthIcon = "bf";
    r.flipX = true;
    for (int i = 0; i < 3; ++i) r.rgb[i] = kPlayerRgb[i];
    writeCharacterRecord(out, "bf-dead", r, anims);
}

} // namespace content
