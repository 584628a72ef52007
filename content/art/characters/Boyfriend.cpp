// characters/BOYFRIEND and characters/bf.json: the player. Drawn facing left; the record's
// flip_x is on, which the player side flips back, so he faces the opponent.
#include "content/art/ArtJobs.h"
#include "content/art/characters/CharacterSheet.h"
#include "content/art/characters/Designs.h"
#include "content/art/characters/Poses.h"

namespace content {

void makeBoyfriend(const ArtOut& out) {
    MascotDesign d = playerDesign();
    MascotPose rest = restPose();
    CharacterFrameBox box{460, 470, 230, 452, nullptr};
    const char* dirName[] = {"LEFT", "DOWN", "UP", "RIGHT"};
    std::vector<CharacterAnim> anims;
    // The miss return jumps to idle frame 10, so idle has more than 11 frames.
    anims.push_back({"idle", "BF idle dance", 24, false, idleFrames(rest, 14), {}});
    for (int i = 0; i < 4; ++i)
        anims.push_back({std::string("sing") + dirName[i], std::string("BF NOTE ") + dirName[i], 24, false,
                         singFrames(rest, Dir(i), d.facing, false), {}});
    for (int i = 0; i < 4; ++i)
        anims.push_back({std::string("sing") + dirName[i] + "miss", std::string("BF MISS ") + dirName[i], 24, false,
                         singFrames(rest, Dir(i), d.facing, true), {}});
    anims.push_back({"hey", "BF HEY", 24, false, heyFrames(rest, 6), {}});
    anims.push_back({"scared", "BF scared", 24, true, scaredFrames(rest, 4), {}});
    std::vector<MascotPose> hurt = scaredFrames(rest, 4);
    for (auto& p : hurt) { p.mood = Mood::Worried; p.missTint = 0.3; p.bob = 14; }
    anims.push_back({"hurt", "BF hurt", 24, false, hurt, {}});

    SpriteSheet sheet;
    addCharacterFrames(sheet, d, box, anims);
    sheet.write(out.images("shared") / "characters" / "BOYFRIEND.png");

    CharacterRecord r;
    r.image = "characters/BOYFRIEND";
    r.y = 90;
    r.healthIcon = "bf";
    r.flipX = true;
    for (int i = 0; i < 3; ++i) r.rgb[i] = kPlayerRgb[i];
    writeCharacterRecord(out, "bf", r, anims);
}

} // namespace content
