// characters/BOYFRIEND_DEAD and characters/bf-dead.json: the game-over figure. firstDeath
// (15 frames: the hit, a stagger, then down on his knees; the camera starts to follow at
// frame 12), deathLoop (slumped, breathing), deathConfirm (back on his feet in a flash).
#include <cmath>

#include "content/art/ArtJobs.h"
#include "content/art/characters/CharacterSheet.h"
#include "content/art/characters/Designs.h"
#include "content/art/characters/Poses.h"

namespace content {

void makeBoyfriendDead(const ArtOut& out) {
    MascotDesign d = playerDesign();
    MascotPose rest = restPose();
    CharacterFrameBox box{460, 470, 230, 452, nullptr};

    std::vector<MascotPose> first, loop, confirm;
    deathFrames(rest, first, loop, confirm);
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
