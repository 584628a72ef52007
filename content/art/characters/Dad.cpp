// characters/DADDY_DEAREST and characters/dad.json: the first opponent, facing right. The
// prefixes are the ones the character editor's template names.
#include "content/art/ArtJobs.h"
#include "content/art/characters/CharacterSheet.h"
#include "content/art/characters/Designs.h"
#include "content/art/characters/Poses.h"

namespace content {

void makeDad(const ArtOut& out) {
    MascotDesign d = opponentDesign();
    MascotPose rest = restPose();
    // The feet stand centred, 20 px above the lower edge. At squash 1 and kneel 0 the head's top
    // is 150 + 176 + 0.82 * 80 + 0.95 * 80 = about 468 px above them, which leaves room for raised
    // arms and hair.
    CharacterFrameBox box{540, 660, 270, 640, nullptr};
    const char* dirName[] = {"LEFT", "DOWN", "UP", "RIGHT"};
    std::vector<CharacterAnim> anims;
    anims.push_back({"idle", "Dad idle dance", 24, false, idleFrames(rest, 14), {}});
    // The index picks both the name and the Dir value, so dirName must keep the order of Dir.
    for (int i = 0; i < 4; ++i)
        anims.push_back({std::string("sing") + dirName[i], std::string("Dad Sing Note ") + dirName[i], 24, false,
                         singFrames(rest, Dir(i), d.facing, false), {}});
    SpriteSheet sheet;
    addCharacterFrames(sheet, d, box, anims);
    sheet.write(out.images("shared") / "characters" / "DADDY_DEAREST.png");

    CharacterRecord r;
    r.image = "characters/DADDY_DEAREST";
    r.y = -100;
    r.healthIcon = "dad";
    r.singDuration = 6;
    for (int i = 0; i < 3; ++i) r.rgb[i] = kOpponentRgb[i];
    writeCharacterRecord(out, "dad", r, anims);
}

} // namespace content
