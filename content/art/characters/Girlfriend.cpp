// The friend on her boombox: characters/GF_assets with characters/gf.json (left and right
// dances, sing poses, cheer, fear, sadness, hair blown by a passing wind), and the title
// screen's dancer images/gfDanceTitle (31 frames: 0-14 lean left, 15-29 lean right, 30 the
// lead-in before frame 0).
#include <cmath>

#include "content/art/ArtJobs.h"
#include "content/art/characters/CharacterSheet.h"
#include "content/art/characters/Designs.h"
#include "content/art/characters/Poses.h"

namespace content {

namespace {
// Builds the frame box for a given scale. At 0.8 it is 448 by 512 with the feet at (224, 376), and
// the boombox hangs below the feet.
CharacterFrameBox friendBox(double scale) {
    CharacterFrameBox box;
    box.width = int(560 * scale);
    box.height = int(640 * scale);
    box.feetX = box.width / 2.0;
    box.feetY = 470 * scale;
    // The box is captured by copy because the hook outlives this function. The copy is taken
    // before under is assigned, so it holds an empty hook and no cycle.
    box.under = [box](cairo_t* cr, const MascotPose& p) {
        cairo_save(cr);
        cairo_translate(cr, box.feetX, box.feetY);
        // Recovers the scale from the width, 448 / 560 = 0.8, so the prop matches the figure's
        // size.
        cairo_scale(cr, box.width / 560.0, box.width / 560.0);
        drawBoombox(cr, 0, 0, p.bob / 10.0);
        cairo_restore(cr);
    };
    return box;
}

// Like characterFrame, but scales the figure itself; over and pixel are not applied. The scale
// must be the one given to friendBox, or figure and prop differ in size.
Image scaledFrame(const MascotDesign& d, const CharacterFrameBox& box, const MascotPose& p, double scale) {
    Canvas c(box.width, box.height);
    // The hook runs before the transform below, since it applies its own translation and scale;
    // the other way round both would count twice.
    if (box.under) box.under(c.cr(), p);
    cairo_translate(c.cr(), box.feetX, box.feetY);
    cairo_scale(c.cr(), scale, scale);
    drawMascot(c.cr(), 0, 0, d, p);
    return c.image();
}
} // namespace

void makeGirlfriend(const ArtOut& out) {
    MascotDesign d = friendDesign();
    MascotPose rest = friendRest();
    CharacterFrameBox box = friendBox(1);
    const char* dirName[] = {"LEFT", "DOWN", "UP", "RIGHT"};
    std::vector<CharacterAnim> anims;
    anims.push_back({"danceLeft", "GF Dance Left", 24, false, danceFrames(rest, -1, 15), {}});
    anims.push_back({"danceRight", "GF Dance Right", 24, false, danceFrames(rest, 1, 15), {}});
    for (int i = 0; i < 4; ++i)
        anims.push_back({std::string("sing") + dirName[i], std::string("GF Sing ") + dirName[i], 24, false,
                         singFrames(rest, Dir(i), d.facing, false), {}});
    anims.push_back({"cheer", "GF Cheer", 24, false, heyFrames(rest, 6), {}});
    anims.push_back({"scared", "GF FEAR", 24, true, scaredFrames(rest, 4), {}});
    std::vector<MascotPose> sad;
    for (int i = 0; i < 8; ++i) {
        MascotPose p = rest;
        p.mood = Mood::Sad;
        p.tilt = 0.1;
        // Gives 8, 8, 10, 10 and repeats. The bob lowers the figure and also drives the speaker
        // pulse, here 0.8 and 1.
        p.bob = 8 + (i % 4 < 2 ? 0 : 2);
        p.armFront = 0.1;
        p.armBack = 0.1;
        p.elbowFront = p.elbowBack = 0.2;
        sad.push_back(p);
    }
    anims.push_back({"sad", "GF Sad", 24, false, sad, {}});
    std::vector<MascotPose> blow, fall;
    for (int i = 0; i < 4; ++i) {
        MascotPose p = rest;
        // Alternates between -34 and -40, so the looped hair flutters.
        p.hairSwing = -34 - 6 * (i % 2);
        p.tilt = -0.08;
        p.mood = Mood::Worried;
        p.armBack = 2.2;
        p.elbowBack = 1.4;
        blow.push_back(p);
    }
    for (int i = 0; i < 12; ++i) {
        MascotPose p = rest;
        double t = i / 11.0;
        // Starts at -34, where hairBlow's even frames stand. Dividing by 11 makes the last of the
        // 12 frames reach t = 1, where both terms vanish and the hair is at rest.
        p.hairSwing = -34 * (1 - t) + 8 * std::sin(t * 3 * M_PI) * (1 - t);
        p.tilt = -0.08 * (1 - t);
        fall.push_back(p);
    }
    anims.push_back({"hairBlow", "GF Hair Blowing", 24, true, blow, {}});
    anims.push_back({"hairFall", "GF Hair Landing", 24, false, fall, {}});

    SpriteSheet sheet;
    addCharacterFrames(sheet, d, box, anims);
    sheet.write(out.images("shared") / "characters" / "GF_assets.png");

    CharacterRecord r;
    r.image = "characters/GF_assets";
    r.y = -90;
    r.healthIcon = "gf";
    for (int i = 0; i < 3; ++i) r.rgb[i] = kFriendRgb[i];
    writeCharacterRecord(out, "gf", r, anims);

    // Title dancer, at 0.8 size.
    CharacterFrameBox title = friendBox(0.8);
    SpriteSheet titleSheet;
    auto left = danceFrames(rest, -1, 15), right = danceFrames(rest, 1, 15);
    for (const auto& p : left) titleSheet.add("gfDance", scaledFrame(d, title, p, 0.8));
    for (const auto& p : right) titleSheet.add("gfDance", scaledFrame(d, title, p, 0.8));
    // Repeats the last right-leaning pose as the closing frame; back() needs a non-empty list.
    titleSheet.add("gfDance", scaledFrame(d, title, right.back(), 0.8));
    titleSheet.write(out.images() / "gfDanceTitle.png");
}

} // namespace content
