// The rest of the cast, all in the shared library: the week opponents (the haunted kid, the
// neon rider, the limo singer, the market's two hosts, the pixel rival and its ghost, the
// drum major), the friend's stage variants (in the car, in winter, in pixels, on the crates),
// the speaker gunner, the pixel player, the player carrying the friend, and their game-over
// forms. Each sheet has every animation its record names.
#include <cmath>

#include "content/art/ArtJobs.h"
#include "content/art/characters/CharacterSheet.h"
#include "content/art/characters/Designs.h"
#include "content/art/characters/Poses.h"

namespace content {

namespace {
// Puts characters together from a design (colours and proportions), a rest pose and a frame box.
// For most of them makeCast fills a CastMember and write turns its flags into animations, one
// sheet and one record; the friend on the crates, the speaker gunner and the game-over forms build
// these directly. In each case one animation list feeds both the sheet and the record, which keeps
// their names in step. Scenery and carried things are callbacks stored in the box as under and
// over, and they hold a copy of the box as it was when they were attached.
const char* kDir[] = {"LEFT", "DOWN", "UP", "RIGHT"};

// Works on its own copy of d and replaces only the six colours and the hair style. Whatever else
// the base design sets, such as facing or line, carries over to the result.
MascotDesign variant(MascotDesign d, uint32_t skin, uint32_t hair, uint32_t top, uint32_t accent, uint32_t bottom,
                     uint32_t shoes, Hair style) {
    d.skin = Rgb::hex(skin);
    d.hair = Rgb::hex(hair);
    d.top = Rgb::hex(top);
    d.topAccent = Rgb::hex(accent);
    d.bottom = Rgb::hex(bottom);
    d.shoes = Rgb::hex(shoes);
    d.hairStyle = style;
    return d;
}

// What write needs for one character. rgb has no default, so it must be filled before write copies
// it into the record. The animations in extra are added after the ones that the flags produce.
struct CastMember {
    std::string name, image, label, icon;
    MascotDesign design;
    MascotPose rest;
    CharacterFrameBox box;
    bool dances = false;   // danceLeft/danceRight instead of idle
    bool misses = false;
    bool alt = false;      // sing*-alt and idle-alt
    int rgb[3];
    double x = 0, y = 0, camX = 0, camY = 0;
    bool flipX = false;
    std::vector<CharacterAnim> extra;
};

// Centres the feet and leaves 20 px below them: 560 by 700 puts them at 280, 680. Callers that
// need room for something under the feet lower feetY afterwards.
CharacterFrameBox box(int w, int h, int pixel = 1) {
    CharacterFrameBox b;
    b.width = w;
    b.height = h;
    b.feetX = w / 2.0;
    b.feetY = h - 20;
    b.pixel = pixel;
    return b;
}

// The friend's variants set dances and so get danceLeft and danceRight in place of idle; the four
// sing animations are made for each member. misses and alt add further sets with their own frame
// labels, so a sheet can hold them side by side.
void write(const ArtOut& out, const CastMember& c) {
    std::vector<CharacterAnim> anims;
    const std::string& L = c.label;
    if (c.dances) {
        anims.push_back({"danceLeft", L + " dance left", 24, false, danceFrames(c.rest, -1, 15), {}});
        anims.push_back({"danceRight", L + " dance right", 24, false, danceFrames(c.rest, 1, 15), {}});
    } else {
        anims.push_back({"idle", L + " idle", 24, false, idleFrames(c.rest, 14), {}});
    }
    for (int i = 0; i < 4; ++i)
        anims.push_back({std::string("sing") + kDir[i], L + " sing " + kDir[i], 24, false,
                         singFrames(c.rest, Dir(i), c.design.facing, false), {}});
    if (c.misses)
        for (int i = 0; i < 4; ++i)
            anims.push_back({std::string("sing") + kDir[i] + "miss", L + " miss " + kDir[i], 24, false,
                             singFrames(c.rest, Dir(i), c.design.facing, true), {}});
    if (c.alt) {
        MascotPose loud = c.rest;
        loud.mood = Mood::Happy;
        loud.armBack = 1.4;
        loud.elbowBack = 0.6;
        for (int i = 0; i < 4; ++i) {
            auto f = singFrames(loud, Dir(i), c.design.facing, false);
            // The mouth is set wide open in each frame, while the squash is multiplied, so the
            // stretch that singFrames gave a frame is kept and made 4% stronger.
            for (auto& p : f) p.mouth = 1.0, p.squash *= 1.04;
            anims.push_back({std::string("sing") + kDir[i] + "-alt", L + " alt " + kDir[i], 24, false, f, {}});
        }
        MascotPose cheer = c.rest;
        cheer.armBack = cheer.armFront = 2.3;
        cheer.elbowBack = cheer.elbowFront = 0.6;
        cheer.mouth = 0.5;
        anims.push_back({"idle-alt", L + " cheering idle", 24, false, idleFrames(cheer, 14), {}});
    }
    // The copies go in before the sheet is built, so extra animations get frames and record
    // entries like the rest.
    for (const auto& e : c.extra) anims.push_back(e);
    SpriteSheet sheet;
    addCharacterFrames(sheet, c.design, c.box, anims);
    sheet.write(out.images("shared") / "characters" / (c.image + ".png"));
    CharacterRecord r;
    r.image = "characters/" + c.image;
    r.x = c.x;
    r.y = c.y;
    r.cameraX = c.camX;
    r.cameraY = c.camY;
    r.healthIcon = c.icon;
    r.flipX = c.flipX;
    // The record enlarges the frames by the same factor that the box reduced them by, 6 for the
    // pixel figures and 1 for the others. Smoothing is turned off above 1 so that the enlarged
    // pixels keep hard edges.
    r.scale = c.box.pixel;
    r.noAntialiasing = c.box.pixel > 1;
    for (int i = 0; i < 3; ++i) r.rgb[i] = c.rgb[i];
    writeCharacterRecord(out, c.name, r, anims);
}

// The boombox under the friend, scaled to her box.
void onBoombox(CharacterFrameBox& b, double scale) {
    // The callback captures the box by value, so feetX and feetY must be final before this call; a
    // later change would move the figure and leave the boombox behind. The pose's bob is passed
    // on, which ties the boombox to the frame being drawn.
    b.under = [b, scale](cairo_t* cr, const MascotPose& p) {
        cairo_save(cr);
        cairo_translate(cr, b.feetX, b.feetY);
        cairo_scale(cr, scale, scale);
        drawBoombox(cr, 0, 0, p.bob / 10.0);
        cairo_restore(cr);
    };
}

// A stack of ammunition crates (the tank stage's friend sits on them).
void onCrates(CharacterFrameBox& b) {
    // Two crates, each 150 wide, stand side by side and centred on the feet, with one line across
    // both at half height. They reach 110 below feetY, so the box needs that much room: with the
    // feet at 480 they end at 590 of 640.
    b.under = [b](cairo_t* cr, const MascotPose&) {
        for (int i = 0; i < 2; ++i)
            toned(cr, [&](cairo_t* k) { roundedRect(k, b.feetX - 150 + i * 150, b.feetY, 150, 110, 8); },
                  Rgb::hex(0x7A6A3A), 6, 0.1);
        stroke(cr, [&](cairo_t* k) {
            cairo_move_to(k, b.feetX - 150, b.feetY + 55);
            cairo_line_to(k, b.feetX + 150, b.feetY + 55);
        }, pal::outline, 4);
    };
}

// A speaker stack with a confetti cannon held across the chest, aimed by [aim] (-1 left, 1 right).
void speakerBox(CharacterFrameBox& b) {
    // The stack is 280 wide and 150 high and starts at the feet. The loop runs over -1 and 1 to
    // set a speaker cone 70 to each side of the middle.
    b.under = [b](cairo_t* cr, const MascotPose&) {
        toned(cr, [&](cairo_t* k) { roundedRect(k, b.feetX - 140, b.feetY, 280, 150, 14); }, Rgb::hex(0x2A2440), 6, 0.04);
        for (int s = -1; s <= 1; s += 2) {
            flat(cr, [&](cairo_t* k) { ellipse(k, b.feetX + s * 70, b.feetY + 75, 48, 48); }, Rgb::hex(0x15121F), 5);
            flat(cr, [&](cairo_t* k) { ellipse(k, b.feetX + s * 70, b.feetY + 75, 20, 20); }, Rgb::hex(0x55E6FF), 4);
        }
    };
    b.over = [b](cairo_t* cr, const MascotPose& p) {
        // Only the sign of lookX counts, and 0 aims right. Despite its name, a positive up points
        // the cannon down the screen, since y grows downward.
        double aim = p.lookX < 0 ? -1 : 1, up = p.lookY;
        cairo_save(cr);
        cairo_translate(cr, b.feetX + p.lean * 0.6, b.feetY - 130 + p.bob);
        // Aiming left turns the cannon by half a circle, which also reverses the sense of the
        // tilt, so the term is subtracted there. With up = 1 the muzzle dips by 0.35 radians on
        // either side.
        cairo_rotate(cr, aim < 0 ? M_PI - 0.35 * up : 0.35 * up);
        toned(cr, [](cairo_t* k) { roundedRect(k, -40, -22, 170, 44, 12); }, Rgb::hex(0xE8484F), 6, 0.1);
        flat(cr, [](cairo_t* k) { roundedRect(k, 110, -28, 30, 56, 8); }, pal::gold, 5);
        // The open mouth doubles as the firing signal: shootFrames sets it to 1.0 on the first two
        // frames and to 0.3 after that. The dots start at x = 170, past the muzzle that ends at
        // 140.
        if (p.mouth > 0.9) {
            for (int i = 0; i < 8; ++i)
                flat(cr, [&](cairo_t* k) { ellipse(k, 170 + (i % 4) * 22, (i - 4) * 12.0, 7, 7); }, pal::lane(i % 4), 2);
        }
        cairo_restore(cr);
    };
}

// Shots: the cannon pops with confetti on the first frames, then settles.
std::vector<MascotPose> shootFrames(const MascotPose& rest, int side, int up) {
    std::vector<MascotPose> out;
    for (int i = 0; i < 6; ++i) {
        MascotPose p = rest;
        p.lookX = side;
        p.lookY = up;
        // Leans 18 towards the shot on frames 0 and 1, then 8, 7, 6 and 5, so the body eases back
        // without returning fully to rest.
        p.lean = side * (i < 2 ? 18 : 10 - i);
        p.mouth = i < 2 ? 1.0 : 0.3;
        p.mood = i < 2 ? Mood::Singing : Mood::Happy;
        p.bob = i < 2 ? 6 : 0;
        p.armFront = p.armBack = 1.5;
        p.elbowFront = p.elbowBack = 1.0;
        out.push_back(p);
    }
    return out;
}

// The friend carried in the player's arms, drawn at half size against his chest.
void holdingFriend(CharacterFrameBox& b) {
    b.over = [b](cairo_t* cr, const MascotPose& p) {
        MascotDesign f = friendDesign();
        f.facing = 1;
        MascotPose fp = friendRest();
        // She looks worried whenever he is worried or dead, so the same callback serves the misses
        // and the game-over frames as well as the normal ones.
        fp.mood = p.mood == Mood::Worried || p.mood == Mood::Dead ? Mood::Worried : Mood::Happy;
        // Her own bob is cleared because the translation below already adds his; otherwise she
        // would move against his chest.
        fp.bob = 0;
        fp.kneel = 0.6;
        fp.tilt = -0.3 + p.tilt;
        cairo_save(cr);
        // She follows his lean and bob, and sinks by up to 40 as kneel goes to 1. The offsets are
        // applied before the scale, so they are in full-size units and are not halved.
        cairo_translate(cr, b.feetX + 70 + p.lean, b.feetY - 90 + p.bob + p.kneel * 40);
        cairo_scale(cr, 0.5, 0.5);
        drawMascot(cr, 0, 0, f, fp);
        cairo_restore(cr);
        if (p.missTint > 0) tintDrawn(cr, pal::missTint, p.missTint * 0.5);
    };
}

// Splits the poses that deathFrames fills in into the three game-over animations; only deathLoop
// repeats. The labels carry no character name, as each game-over form has a sheet of its own.
std::vector<CharacterAnim> deathAnims(const MascotPose& rest) {
    std::vector<MascotPose> first, loop, confirm;
    deathFrames(rest, first, loop, confirm);
    return {{"firstDeath", "dies", 24, false, first, {}},
            {"deathLoop", "dead loop", 24, true, loop, {}},
            {"deathConfirm", "dead confirm", 24, false, confirm, {}}};
}

// Takes the design, box and y from the living character, so the game-over figure appears at the
// same place and size. The box brings its callbacks along. A pixel size above 1 also selects the
// pixel icon.
void writeDeath(const ArtOut& out, const std::string& name, const std::string& image, const MascotDesign& d,
                const CharacterFrameBox& b, double y) {
    auto anims = deathAnims(restPose());
    SpriteSheet sheet;
    addCharacterFrames(sheet, d, b, anims);
    sheet.write(out.images("shared") / "characters" / (image + ".png"));
    CharacterRecord r;
    r.image = "characters/" + image;
    r.y = y;
    r.healthIcon = b.pixel > 1 ? "bf-pixel" : "bf";
    r.flipX = true;
    r.scale = b.pixel;
    r.noAntialiasing = b.pixel > 1;
    for (int i = 0; i < 3; ++i) r.rgb[i] = kPlayerRgb[i];
    writeCharacterRecord(out, name, r, anims);
}
} // namespace

// Looks a character up by name and starts from the player, friend or opponent design, whichever
// the branch names. An unknown name is no error: it gets the opponent design without shades and
// moustache, so a new character needs a branch here as well as an entry in makeCast.
MascotDesign castDesign(const std::string& name) {
    MascotDesign base = opponentDesign();
    base.shades = base.moustache = false;
    if (name == "spooky") {
        MascotDesign d = variant(playerDesign(), 0xE8E4F4, 0x6A3FA0, 0xF4F1E6, 0xFF8A1E, 0x3B2F52, 0x2A1F1A, Hair::Slick);
        d.facing = 1;
        d.headR = 70;
        d.mic = true;
        return d;
    }
    if (name == "volt") {
        MascotDesign d = variant(base, 0xF0C8A0, 0x2FA8FF, 0xFFD23C, 0x1C1230, 0x2E2E48, 0x55E6FF, Hair::Spikes);
        d.headphones = true;
        d.torsoH = 140;
        return d;
    }
    if (name == "marigold") {
        MascotDesign d = variant(friendDesign(), 0xE9B48A, 0xFF9A1E, 0xD8357A, 0xFFD23C, 0xD8357A, 0x2A1F1A, Hair::Buns);
        d.facing = 1;
        d.mic = true;
        d.headphones = false;
        d.shades = true;
        d.legLen = 120;
        d.armLen = 120;
        return d;
    }
    if (name == "tinsel") {
        MascotDesign d = variant(base, 0xF2C9A8, 0xF4F4F8, 0xC8283C, 0x1E8A4A, 0x1E8A4A, 0x2A1F1A, Hair::Slick);
        d.torsoW = 190;
        d.moustache = true;
        return d;
    }
    if (name == "frostbite") {
        MascotDesign d = variant(base, 0xA8C8E8, 0x1C2040, 0x2A2A3A, 0x8FE6FF, 0x1C1C2A, 0x8FE6FF, Hair::Spikes);
        d.eyes = Rgb::hex(0xFF2A4A);
        d.headSquare = 0.2;
        d.legLen = 170;
        return d;
    }
    if (name == "kiri" || name == "kiri-ghost") {
        MascotDesign d = variant(playerDesign(), 0xF6D6B8, 0xF2D24A, 0x2A3A8C, 0xF4F1E6, 0x2A3A8C, 0x3A2A20, Hair::Slick);
        d.facing = 1;
        d.line = 8;
        if (name == "kiri-ghost") {
            d = variant(d, 0xD8C8F0, 0xB03050, 0x6A2A5A, 0xFF6FA8, 0x3A1A3A, 0x3A1A3A, Hair::Spikes);
            d.eyes = Rgb::hex(0xFF2A4A);
        }
        return d;
    }
    if (name == "brass") {
        MascotDesign d = variant(opponentDesign(), 0xD9A87F, 0x3A2A1A, 0x5A6A3A, 0xFFC93C, 0x3A3A2A, 0x1C1C1C, Hair::Slick);
        d.shades = true;
        d.moustache = false;
        d.headSquare = 0.4;
        return d;
    }
    if (name == "speaker") {
        MascotDesign d = variant(playerDesign(), 0xE9B48A, 0x6BD66A, 0xF4F1E6, 0xE8484F, 0x3B3F5C, 0xF4F1E6, Hair::Spikes);
        // Faces the front, since the same figure shoots to both sides; the cannon drawn by
        // speakerBox shows the direction instead of the body.
        d.facing = 0;
        d.mic = false;
        return d;
    }
    return base;
}

void makeCast(const ArtOut& out) {
    MascotPose rest = restPose();
    // Every record's offset puts a singer's feet 540 below its stage spot (the friend's 380),
    // as the first cast's records do, so a stage file's spots follow from its floor line.
    // Opponents: full size, feet at 680 of a 700 box.
    struct Opp {
        const char* name;
        const char* image;
        const char* label;
        // These repeat a colour of the design for most of the entries: Volt's 47, 168, 255 is the
        // 0x2FA8FF of the hair in castDesign, and Tinsel's 200, 40, 60 is the top, 0xC8283C. A
        // change of colour there has to be made here too.
        int rgb[3];
        bool dances, alt;
        double y;
    } opps[] = {
        {"spooky", "spooky_kid", "Spooky", {213, 126, 0}, true, false, -140},
        {"volt", "volt_rider", "Volt", {47, 168, 255}, false, false, -140},
        {"marigold", "marigold_singer", "Marigold", {216, 53, 122}, false, false, -140},
        {"tinsel", "tinsel_host", "Tinsel", {200, 40, 60}, false, true, -140},
        {"frostbite", "frostbite_host", "Frostbite", {143, 230, 255}, false, false, -140},
        {"brass", "brass_major", "Brass", {255, 201, 60}, false, false, -140},
    };
    for (const auto& o : opps) {
        // A fresh member on each pass, so no flag or extra animation is carried from one opponent
        // to the next.
        CastMember c;
        c.name = o.name;
        c.image = o.image;
        c.label = o.label;
        // The opponent's name serves as record name, icon name and key for castDesign, so the
        // three have to stay the same.
        c.icon = o.name;
        c.design = castDesign(o.name);
        c.rest = rest;
        c.box = box(560, 700);
        c.dances = o.dances;
        c.alt = o.alt;
        c.y = o.y;
        for (int i = 0; i < 3; ++i) c.rgb[i] = o.rgb[i];
        write(out, c);
    }
    // The pixel rival and its ghost: drawn full size, reduced to pixels, scaled back by 6.
    for (const char* name : {"kiri", "kiri-ghost"}) {
        CastMember c;
        c.name = name;
        c.image = std::string(name) == "kiri" ? "kiri_pixel" : "kiri_ghost_pixel";
        c.label = std::string(name) == "kiri" ? "Kiri" : "Kiri Ghost";
        c.icon = std::string(name) == "kiri" ? "kiri-pixel" : "ghost-pixel";
        c.design = castDesign(name);
        c.rest = rest;
        c.box = box(480, 540, 6);
        // The box is 540 high with the feet at 520, so 20 brings them to the common 540. The
        // opponents get there with 680 - 140.
        c.y = 20;
        // Both figures use 242, 210, 74, which is the living rival's hair colour, 0xF2D24A.
        c.rgb[0] = 242, c.rgb[1] = 210, c.rgb[2] = 74;
        write(out, c);
    }
    // The friend's variants: dances only, except on the crates where she can also look sad.
    MascotPose fr = friendRest();
    {
        // One member is reused for three variants. The rest pose, dances, icon and rgb stay as set
        // here, while name, image, label, design, box, y and extra are given anew before each
        // write.
        CastMember c;
        c.name = "gf-car";
        c.image = "gfCar";
        c.label = "GF car";
        c.icon = "gf";
        c.design = friendDesign();
        c.rest = fr;
        c.box = box(560, 560);
        c.dances = true;
        c.y = -160;
        // The crowd's "Hey!" makes the friend cheer on any stage.
        c.extra.push_back({"cheer", c.label + " cheer", 24, false, heyFrames(fr, 6), {}});
        for (int i = 0; i < 3; ++i) c.rgb[i] = kFriendRgb[i];
        // Seated on the limo's roof rail: a short chrome bar under her.
        c.box.under = [b = c.box](cairo_t* cr, const MascotPose&) {
            toned(cr, [&](cairo_t* k) { roundedRect(k, b.feetX - 160, b.feetY - 6, 320, 26, 10); }, Rgb::hex(0xC8CCD8), 5);
        };
        write(out, c);
        c.extra.clear();
        c.name = "gf-christmas";
        c.image = "gfChristmas";
        c.label = "GF winter";
        c.design = variant(friendDesign(), 0xF6CFB0, 0xF0609F, 0xC8283C, 0xF4F4F8, 0xC8283C, 0xF4F4F8, Hair::Buns);
        c.box = box(560, 640);
        // Raises the feet from 620 to 470 to leave 170 px for the boombox. This has to come before
        // onBoombox, which copies the box. With y = -90 the feet end up 380 below the spot.
        c.box.feetY = 470;
        onBoombox(c.box, 1);
        c.y = -90;
        c.extra = {{"cheer", c.label + " cheer", 24, false, heyFrames(fr, 6), {}}};
        write(out, c);
        c.name = "gf-pixel";
        c.image = "gfPixel";
        c.label = "GF pixel";
        c.design = friendDesign();
        // The same value as in the other designs that are drawn with a pixel size of 6.
        c.design.line = 8;
        c.box = box(560, 640, 6);
        c.box.feetY = 470;
        onBoombox(c.box, 1);
        c.y = -90;
        // Replaces the list instead of adding to it, so the winter variant's cheer, with its
        // label, does not end up in this sheet.
        c.extra = {{"cheer", c.label + " cheer", 24, false, heyFrames(fr, 6), {}}};
        write(out, c);
    }
    {
        // The tank stage's friend on her crates: one looping dance prefix the cut-scene plays
        // whole, the two dances taken from it by index, and a sad look.
        MascotDesign d = variant(friendDesign(), 0xF6CFB0, 0xF0609F, 0x6A7A3A, 0x38E0E8, 0x6A7A3A, 0x3A3A2A, Hair::Buns);
        CharacterFrameBox b = box(560, 640);
        b.feetY = 480;
        onCrates(b);
        // The left dance is followed by the right one in a single list of 30 frames, all stored
        // under one prefix.
        std::vector<MascotPose> all = danceFrames(fr, -1, 15), right = danceFrames(fr, 1, 15);
        all.insert(all.end(), right.begin(), right.end());
        std::vector<int> left, rightIdx;
        // Frames 0 to 14 are the left dance and 15 to 29 the right one. Both entries below name
        // the same prefix and differ only in these indices, so the count here must match the 15
        // passed to danceFrames.
        for (int i = 0; i < 15; ++i) left.push_back(i), rightIdx.push_back(15 + i);
        std::vector<MascotPose> sad;
        for (int i = 0; i < 8; ++i) {
            MascotPose p = fr;
            p.mood = Mood::Sad;
            p.armFront = p.armBack = 0.1;
            p.elbowFront = p.elbowBack = 0.2;
            // The bob runs 8, 8, 10, 10 and repeats once, a small sob that ends where a new round
            // can begin.
            p.bob = 8 + (i % 4 < 2 ? 0 : 2);
            sad.push_back(p);
        }
        std::vector<CharacterAnim> anims = {
            {"danceLeft", "GF Dancing at Gunpoint", 24, false, all, left},
            {"danceRight", "GF Dancing at Gunpoint", 24, false, all, rightIdx},
            {"sad", "GF Crying at Gunpoint", 24, false, sad, {}},
            {"cheer", "GF Cheering at Gunpoint", 24, false, heyFrames(fr, 6), {}},
        };
        SpriteSheet sheet;
        addCharacterFrames(sheet, d, b, anims);
        sheet.write(out.images("shared") / "characters" / "gfTankmen.png");
        CharacterRecord r;
        r.image = "characters/gfTankmen";
        r.y = -100;
        r.healthIcon = "gf";
        for (int i = 0; i < 3; ++i) r.rgb[i] = kFriendRgb[i];
        writeCharacterRecord(out, "gf-tankmen", r, anims);
    }
    {
        // The speaker gunner: four shots (left low and high, right low and high).
        MascotDesign d = castDesign("speaker");
        CharacterFrameBox b = box(700, 700);
        // Leaves 180 px for the speaker stack, which is 150 high. As the callbacks copy the box,
        // this has to be set before speakerBox; 520 - 140 gives the friend's 380.
        b.feetY = 520;
        speakerBox(b);
        // The third argument of shootFrames becomes lookY, so 1 is the low shot and -1 the high
        // one. There is no idle: these four are the whole record.
        std::vector<CharacterAnim> anims = {
            {"shoot1", "Speaker low shot left", 24, false, shootFrames(fr, -1, 1), {}},
            {"shoot2", "Speaker high shot left", 24, false, shootFrames(fr, -1, -1), {}},
            {"shoot3", "Speaker low shot right", 24, false, shootFrames(fr, 1, 1), {}},
            {"shoot4", "Speaker high shot right", 24, false, shootFrames(fr, 1, -1), {}},
        };
        SpriteSheet sheet;
        addCharacterFrames(sheet, d, b, anims);
        sheet.write(out.images("shared") / "characters" / "speakerGunner.png");
        CharacterRecord r;
        r.image = "characters/speakerGunner";
        r.y = -140;
        r.healthIcon = "speaker";
        // The green of the hair in castDesign, 0x6BD66A, written in decimal.
        r.rgb[0] = 107, r.rgb[1] = 214, r.rgb[2] = 106;
        writeCharacterRecord(out, "pico-speaker", r, anims);
    }
    {
        // The pixel player.
        CastMember c;
        c.name = "bf-pixel";
        c.image = "bfPixel";
        c.label = "BF pixel";
        c.icon = "bf-pixel";
        c.design = playerDesign();
        c.design.line = 8;
        c.rest = rest;
        c.box = box(460, 480, 6);
        c.misses = true;
        c.flipX = true;
        c.y = 80;
        for (int i = 0; i < 3; ++i) c.rgb[i] = kPlayerRgb[i];
        write(out, c);
        // Uses the design and box set up above, so the game-over form keeps the pixel size of 6
        // and the same y of 80.
        writeDeath(out, "bf-pixel-dead", "bfPixelsDEAD", c.design, c.box, 80);
    }
    {
        // The player carrying the friend, and his game over.
        CastMember c;
        c.name = "bf-holding-gf";
        c.image = "bfAndGF";
        c.label = "BF with GF";
        c.icon = "bf";
        c.design = playerDesign();
        c.rest = rest;
        c.box = box(560, 520);
        // Attached before both write and writeDeath, so the friend is drawn in his arms in the
        // normal sheet and in the game-over sheet.
        holdingFriend(c.box);
        c.misses = true;
        c.flipX = true;
        c.y = 40;
        for (int i = 0; i < 3; ++i) c.rgb[i] = kPlayerRgb[i];
        std::vector<MascotPose> catchFrames;
        for (int i = 0; i < 8; ++i) {
            MascotPose p = rest;
            // The bob goes 16, 11, 6 and then 0: he gives way under her weight and is upright from
            // frame 3, when his mood also turns from worried to happy.
            p.bob = i < 3 ? 16 - 5 * i : 0;
            p.armBack = p.armFront = 1.2;
            p.mood = i < 3 ? Mood::Worried : Mood::Happy;
            catchFrames.push_back(p);
        }
        c.extra.push_back({"bfCatch", "BF catches GF", 24, false, catchFrames, {}});
        write(out, c);
        writeDeath(out, "bf-holding-gf-dead", "bfHoldingGF-DEAD", c.design, c.box, 40);
    }
}

} // namespace content
