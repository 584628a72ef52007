// The desert parade ground (stage "tank", in shared like its stage file): sky, clouds, dunes,
// the far town and its ruins, smoke, the watchtower, the rolling tank, the ground and the six
// foreground tanks; the running recruits; the spotlight and smoke of the first stage's event;
// and the tank cut-scene sheets with the texture-atlas folder of the last one.
#include <cmath>
#include <functional>

#include "content/art/ArtJobs.h"
#include "content/art/characters/Designs.h"
#include "content/art/characters/Poses.h"
#include "content/art/kit/Draw.h"
#include "content/art/kit/Image.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/common/Files.h"
#include "content/common/Json.h"

namespace content {

namespace {
using DrawFn = std::function<void(cairo_t*)>;

// Runs fn before returning, so the drawing lambdas passed in may capture the caller's locals by
// reference.
Image draw(int w, int h, const DrawFn& fn) {
    Canvas c(w, h);
    fn(c.cr());
    return c.image();
}

const Rgb kSand = Rgb::hex(0xE8B870), kSandDark = Rgb::hex(0xB8844A), kOlive = Rgb::hex(0x6A7A3A);

// The ridge has 17 points, each between base - amp and base, and seed shifts the wave's phase in
// radians. For the mountains (base 600, amp 260, seed 1) the left edge is at 600 - 260 * sin(1),
// about y 381.
void dunes(cairo_t* cr, int w, int h, double base, double amp, const Rgb& c, int seed) {
    toned(cr, [=](cairo_t* k) {
        // Starting and ending at the bottom corners makes the shape fill everything below the
        // ridge.
        cairo_move_to(k, 0, h);
        for (int i = 0; i <= 16; ++i) cairo_line_to(k, w * i / 16.0, base - amp * std::fabs(std::sin(i * 0.9 + seed)));
        cairo_line_to(k, w, h);
        cairo_close_path(k);
    }, c, 6, 0.05);
}

// A tank seen from the side, [w] wide, facing right; [wheel] turns the road wheels.
void tank(cairo_t* cr, double x, double y, double w, double wheel, const Rgb& body) {
    // All parts scale from w, and they are painted back to front: track, wheels, hull, turret,
    // barrel. The hull therefore covers the top edge of the track.
    double h = w * 0.45;
    toned(cr, [=](cairo_t* k) { roundedRect(k, x, y + h * 0.45, w, h * 0.4, h * 0.18); }, Rgb::hex(0x3A3A2A), 6);
    // Wheel centres run from 0.12 to 0.88 of the width. Adding i to the angle sets each spoke one
    // radian ahead of its neighbour, so they don't turn in step.
    for (int i = 0; i < 5; ++i) {
        double cx = x + w * (0.12 + 0.19 * i), cy = y + h * 0.65, r = h * 0.12;
        flat(cr, [=](cairo_t* k) { ellipse(k, cx, cy, r, r); }, Rgb::hex(0x8A8A7A), 4);
        stroke(cr, [=](cairo_t* k) { cairo_move_to(k, cx, cy); cairo_line_to(k, cx + r * std::cos(wheel + i), cy + r * std::sin(wheel + i)); }, pal::outline, 3);
    }
    toned(cr, [=](cairo_t* k) { roundedRect(k, x + w * 0.05, y + h * 0.25, w * 0.9, h * 0.28, h * 0.1); }, body, 6, 0.08);
    toned(cr, [=](cairo_t* k) { roundedRect(k, x + w * 0.3, y, w * 0.38, h * 0.3, h * 0.12); }, body.lighter(0.1), 6, 0.08);
    // The barrel ends at x + 1.06 * w, beyond the nominal width. The rolling tank, 820 wide at x
    // 20, reaches about 889 on its 900-wide canvas.
    toned(cr, [=](cairo_t* k) { roundedRect(k, x + w * 0.66, y + h * 0.08, w * 0.4, h * 0.08, h * 0.04); }, body.darker(0.2), 5);
}

// A recruit in olive (the running tankmen and the cut-scene talkers share him).
MascotDesign recruit() {
    // Starts from the opponent's design, so whatever is not overridden below, such as other
    // proportions and colours, follows changes made there.
    MascotDesign d = opponentDesign();
    d.top = kOlive;
    d.topAccent = kSand;
    d.bottom = Rgb::hex(0x4A4A2A);
    d.moustache = false;
    d.mic = false;
    d.headR = 64;
    d.torsoH = 120;
    d.legLen = 110;
    return d;
}

// Writes every prop to assets/shared/images: still layers as single PNGs, moving ones as sprite
// sheets whose frames are added in playing order before the sheet is written.
void makeTankSet(const ArtOut& out) {
    auto dir = out.images("shared");
    draw(2400, 1300, [](cairo_t* cr) {
        verticalGradient(cr, 0, 0, 2400, 1300, Rgb::hex(0xE87A4A), Rgb::hex(0xF8E0A8));
        flat(cr, [](cairo_t* k) { ellipse(k, 1500, 420, 160, 160); }, Rgb::hex(0xFFF1C4), 0);
    }).savePng(dir / "tankSky.png");
    draw(2600, 500, [](cairo_t* cr) {
        for (int i = 0; i < 8; ++i)
            flat(cr, [&](cairo_t* k) { ellipse(k, 150 + i * 330.0, 200 + (i % 3) * 60, 180, 50); }, pal::white.withAlpha(0.7), 0);
    }).savePng(dir / "tankClouds.png");
    draw(2000, 900, [](cairo_t* cr) { dunes(cr, 2000, 900, 600, 260, Rgb::hex(0xC8885A), 1); }).savePng(dir / "tankMountains.png");
    draw(2000, 900, [](cairo_t* cr) {
        for (int i = 0; i < 12; ++i) {
            // Heights vary from 160 to just under 340 by fixed arithmetic. Each wall is h + 200
            // tall from y 700 - h, so they all end at the canvas bottom, y 900, whatever their
            // height.
            double x = 60 + i * 160.0, h = 160 + std::fmod(i * 71.0, 180);
            toned(cr, [&](cairo_t* k) { roundedRect(k, x, 700 - h, 130, h + 200, 10); }, Rgb::hex(0xB87A5A), 5, 0.05);
            flat(cr, [&](cairo_t* k) { cairo_rectangle(k, x + 30, 740 - h, 30, 40); }, Rgb::hex(0x3A2A2A), 0);
        }
    }).savePng(dir / "tankBuildings.png");
    draw(2000, 900, [](cairo_t* cr) {
        for (int i = 0; i < 6; ++i) {
            double x = 80 + i * 330.0;
            // Odd ruins have their left peak 80 higher, at y 520 instead of 600, which breaks up
            // the repetition.
            toned(cr, [&](cairo_t* k) { polygon(k, {x, 900.0, x + 20, 600.0 - (i % 2) * 80, x + 120, 660.0, x + 180, 560.0, x + 240, 900.0}); },
                  Rgb::hex(0x9A6A4A), 5, 0.05);
        }
    }).savePng(dir / "tankRuins.png");
    // Builds one eight-frame column, with side -1 leaning it left and 1 leaning it right as it
    // rises.
    auto smoke = [&](const std::string& key, const std::string& prefix, int side) {
        SpriteSheet s;
        for (int f = 0; f < 8; ++f)
            s.add(prefix, draw(700, 900, [=](cairo_t* cr) {
                for (int i = 0; i < 6; ++i) {
                    // Puffs are 140 apart and climb 17.5 per frame, so over eight frames each one
                    // rises to where the puff above it began. That keeps the climb even when the
                    // animation loops.
                    double y = 850 - i * 140 - f * 17.5, x = 350 + side * (i * 30 + 20 * std::sin(f + i));
                    // Higher puffs are wider and fainter: the horizontal radius grows from 110 to
                    // 210 while opacity falls from 0.55 to 0.25.
                    flat(cr, [=](cairo_t* k) { ellipse(k, x, y, 110 + i * 20, 90 + i * 10); }, Rgb::hex(0xD8C8B8, 0.55 - i * 0.06), 0);
                }
            }));
        s.write(dir / (key + ".png"));
    };
    smoke("smokeLeft", "SmokeBlurLeft", -1);
    smoke("smokeRight", "SmokeRight", 1);
    SpriteSheet tower;
    for (int f = 0; f < 6; ++f)
        tower.add("watchtower gradient color", draw(400, 800, [f](cairo_t* cr) {
            for (int s = -1; s <= 1; s += 2)
                stroke(cr, [=](cairo_t* k) { cairo_move_to(k, 200 + s * 40, 200); cairo_line_to(k, 200 + s * 140, 800); }, Rgb::hex(0x5A4A3A), 18);
            // The cabin sits 6 lower in the first two frames, which makes the bob. Its top is then
            // at y 86, still under the roof edge at y 90, so no gap opens.
            toned(cr, [=](cairo_t* k) { roundedRect(k, 90, 80 + (f < 2 ? 6 : 0), 220, 150, 16); }, Rgb::hex(0x8A6A4A), 6);
            flat(cr, [](cairo_t* k) { polygon(k, {70.0, 90.0, 200.0, 20.0, 330.0, 90.0}); }, Rgb::hex(0x6A4A3A), 6);
        }));
    tower.write(dir / "tankWatchtower.png");
    SpriteSheet rolling;
    // Only the wheel angle changes, by half a radian per frame. The tank stays at the same spot on
    // the canvas, so the sheet holds no travel across the stage.
    for (int f = 0; f < 6; ++f)
        rolling.add("BG tank w lighting", draw(900, 440, [f](cairo_t* cr) { tank(cr, 20, 20, 820, f * 0.5, Rgb::hex(0x7A8A4A)); }));
    rolling.write(dir / "tankRolling.png");
    draw(2600, 1300, [](cairo_t* cr) {
        // The parade ground: the stage's floor line sits near y 740 of this image.
        verticalGradient(cr, 0, 700, 2600, 600, kSand, kSandDark);
        // The ridge stays between y 690 and 720, and the spots below start at y 800, so they all
        // lie on the ground.
        dunes(cr, 2600, 1300, 720, 30, kSand, 3);
        // Multiplying by i and wrapping scatters the spots the same way on each run. Spot 8 lands
        // at x 2696 mod 2600 = 96 and y 800 + 1208 mod 450 = 1108.
        for (int i = 0; i < 30; ++i)
            flat(cr, [&](cairo_t* k) { ellipse(k, std::fmod(i * 337.0, 2600), 800 + std::fmod(i * 151.0, 450), 20, 6); }, kSandDark, 0);
    }).savePng(dir / "tankGround.png");
    // The foreground tanks and onlookers, each dancing on the beat.
    auto fg = [&](const std::string& key, const std::string& prefix, double w, const Rgb& body) {
        SpriteSheet s;
        // The tank is 6 lower in the first two frames and back up in the last two, giving one dip
        // per pass.
        for (int f = 0; f < 4; ++f)
            s.add(prefix, draw(int(w + 40), int(w * 0.5 + 40), [=](cairo_t* cr) { tank(cr, 20, 20 + (f < 2 ? 6 : 0), w, f * 0.6, body); }));
        s.write(dir / (key + ".png"));
    };
    fg("tank0", "fg", 500, Rgb::hex(0x6A7A3A));
    fg("tank1", "fg", 460, Rgb::hex(0x7A6A3A));
    fg("tank2", "foreground", 520, Rgb::hex(0x5A6A4A));
    fg("tank3", "fg", 600, Rgb::hex(0x6A5A3A));
    fg("tank4", "fg", 480, Rgb::hex(0x7A7A4A));
    fg("tank5", "fg", 540, Rgb::hex(0x5A7A3A));

    // The running recruits: a run cycle and two ways of being knocked flat by confetti.
    MascotDesign d = recruit();
    SpriteSheet killed;
    // Every recruit frame uses the same canvas size and the same anchor point, so he doesn't jump
    // when the animation changes from running to being hit.
    auto frame = [&](const MascotPose& p) {
        return draw(420, 520, [&](cairo_t* cr) { drawMascot(cr, 210, 500, d, p); });
    };
    for (int f = 0; f < 8; ++f) {
        MascotPose p = restPose();
        // Eight steps of pi / 4 make one full cycle, so the last frame leads back into the first.
        // The arms swing in opposition about 0.6: at frame 2 the front is 1.4 and the back -0.2.
        // The bob uses the absolute sine and so peaks twice per cycle.
        double ph = f * M_PI / 4;
        p.lean = 16;
        p.tilt = 0.12;
        p.armFront = 0.8 * std::sin(ph) + 0.6;
        p.armBack = -0.8 * std::sin(ph) + 0.6;
        p.bob = 6 * std::fabs(std::sin(ph));
        killed.add("tankman running", frame(p));
    }
    // The two variants share their timing but mirror tilt and lean, so he falls to opposite sides.
    for (int shot = 1; shot <= 2; ++shot)
        for (int f = 0; f < 10; ++f) {
            MascotPose p = restPose();
            p.mood = f < 3 ? Mood::Scared : Mood::Dead;
            // Knocked back and down over the frames, tinted as he fades out of the fight.
            p.kneel = std::min(1.0, f / 5.0);
            // Tilt and lean have opposite signs and grow with each frame. For shot 1 the last
            // frame has tilt 1.35, lean -45, bob 54 and tint 0.45, while the kneel is already
            // complete at frame 5.
            p.tilt = (shot == 1 ? 1 : -1) * 0.15 * f;
            p.lean = (shot == 1 ? -1 : 1) * 5.0 * f;
            p.bob = 6.0 * f;
            p.missTint = 0.05 * f;
            p.armFront = p.armBack = 2.4;
            killed.add("John Shot " + std::to_string(shot), frame(p));
        }
    killed.write(dir / "tankmanKilled1.png");

    // The first stage's spotlight event: the light cone and drifting smoke.
    draw(600, 1200, [](cairo_t* cr) {
        // The light fades from 0.9 opacity at the top to 0.35 at the bottom. The context holds its
        // own reference to the pattern, but this one must still be released, which happens after
        // the fill.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 1200);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.85, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.97, 0.85, 0.35);
        polygon(cr, {240.0, 0.0, 360.0, 0.0, 600.0, 1140.0, 0.0, 1140.0});
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // The pool of light is centred on the cone's lower edge at y 1140. Its radius of 60 takes
        // it exactly to the canvas bottom.
        ellipse(cr, 300, 1140, 300, 60);
        setColor(cr, Rgb::hex(0xFFF4D8, 0.6));
        cairo_fill(cr);
    }).savePng(dir / "spotlight.png");
    draw(1500, 400, [](cairo_t* cr) {
        // Puffs 360 wide sit only 140 apart, so they overlap and their low opacity builds up into
        // a denser bank.
        for (int i = 0; i < 10; ++i)
            flat(cr, [&](cairo_t* k) { ellipse(k, 120 + i * 140.0, 250 - (i % 3) * 40, 180, 110); }, Rgb::hex(0xC8C0D8, 0.35), 0);
    }).savePng(dir / "smoke.png");
}

// Cut-scene sheets: [n] frames of the drum major talking, [gesture] raising an arm.
std::vector<Image> talk(const MascotDesign& d, int n, double gesture, int seed) {
    // The seed only shifts the mouth pattern, so clips with different seeds don't start on the
    // same mouth shape. The arm, tilt and bob depend on the frame number alone.
    std::vector<Image> out;
    for (int f = 0; f < n; ++f) {
        MascotPose p = restPose();
        // The mouth closes on every third count and otherwise opens to 0.8 on odd counts and 0.5
        // on even ones. Seed 0 gives 0, 0.8, 0.5, 0, 0.5, 0.8 and then repeats.
        p.mouth = (f + seed) % 3 == 0 ? 0.0 : 0.5 + 0.3 * ((f + seed) % 2);
        // The arm moves between 0.3 and 0.3 + gesture. With gesture 1.0 it starts at 0.8.
        p.armBack = 0.3 + gesture * (0.5 + 0.5 * std::sin(f * 0.4));
        p.elbowBack = 0.6;
        p.tilt = 0.04 * std::sin(f * 0.3);
        p.bob = 4 * std::fabs(std::sin(f * 0.5));
        out.push_back(draw(640, 760, [&](cairo_t* cr) { drawMascot(cr, 320, 740, d, p); }));
    }
    return out;
}

void makeCutscenes(const ArtOut& out) {
    auto dir = out.images("shared") / "cutscenes";
    MascotDesign brass = castDesign("brass");
    brass.mic = false;
    SpriteSheet ugh;
    ugh.addAll("TANK TALK 1 P1", talk(brass, 24, 0.4, 0));
    ugh.addAll("TANK TALK 1 P2", talk(brass, 20, 1.0, 1));
    ugh.write(dir / "ugh.png");
    SpriteSheet guns;
    guns.addAll("TANK TALK 2", talk(brass, 28, 0.8, 2));
    guns.write(dir / "guns.png");
    // Both sheets use the same animation name, so they have to stay separate files. The second
    // doubles the arm movement.
    SpriteSheet stress, stress2;
    stress.addAll("TANK TALK 3", talk(brass, 30, 0.6, 3));
    stress2.addAll("TANK TALK 3", talk(brass, 30, 1.2, 4));
    stress.write(dir / "stress.png");
    stress2.write(dir / "stress2.png");
    // The friend turning on her crates as the gunner arrives.
    MascotDesign gf = friendDesign();
    SpriteSheet turn;
    // This resting pose is the base for both the turning friend and the gunner below.
    MascotPose fr = friendRest();
    for (int part = 1; part <= 2; ++part)
        for (int f = 0; f < 16; ++f) {
            MascotPose p = fr;
            // Progress runs from 0 to 0.5 in part 1 and from 0.5 to 1 in part 2. Part 2 therefore
            // opens on the body position that part 1 ended on, and only the mood changes.
            double t = (part - 1 + f / 15.0) / 2;
            p.tilt = -0.3 * t;
            p.lookX = -t * 2;
            p.mood = part == 1 ? Mood::Worried : Mood::Scared;
            p.armBack = 0.5 + 1.5 * t;
            turn.add("GF STARTS TO TURN PART " + std::to_string(part),
                     draw(600, 700, [&](cairo_t* cr) { drawMascot(cr, 300, 560, gf, p); }));
        }
    turn.write(dir / "stressGF.png");

    // The gunner's entrance as a texture-atlas folder: one symbol frame per drawing, each
    // frame of the timeline placing its drawing. No spritemap1.json: the reader refuses it.
    MascotDesign gunner = castDesign("speaker");
    // The map is a grid of 4 columns by 3 rows, exactly enough for n drawings. Raising n means
    // enlarging the map and the size given in spritemap.json as well.
    const int n = 12, cw = 360, ch = 420;
    Canvas map(cw * 4, ch * 3);
    Json sprites = Json::array();
    Json frames = Json::array();
    for (int f = 0; f < n; ++f) {
        MascotPose p = fr;
        p.lean = 10 * std::sin(f * 0.5);
        p.mouth = f % 2 ? 0.6 : 0.1;
        p.mood = Mood::Singing;
        p.armFront = p.armBack = 1.0 + 0.4 * std::sin(f * 0.7);
        Image img = draw(cw, ch, [&](cairo_t* cr) {
            // The origin is placed at the cell's bottom centre, 10 above the edge, before scaling,
            // so the figure shrinks toward that point.
            cairo_translate(cr, cw / 2.0, ch - 10);
            cairo_scale(cr, 0.55, 0.55);
            drawMascot(cr, 0, 0, gunner, p);
        });
        // Cells fill row by row: drawing 6 goes to x 720, y 420.
        int x = (f % 4) * cw, y = (f / 4) * ch;
        cairo_set_source_surface(map.cr(), img.surface(), x, y);
        cairo_paint(map.cr());
        // This name ties the two JSON files together: the timeline element finds its rectangle in
        // the sprite list by it, so both must use the same string.
        std::string name = std::to_string(f);
        sprites.push(Json::object({{"SPRITE", Json::object({{"name", name}, {"x", x}, {"y", y}, {"w", cw}, {"h", ch},
                                                            {"rotated", false}})}}));
        // An identity matrix without offset puts each drawing at the same place, so all movement
        // comes from the drawings themselves.
        Json matrix = Json::object({{"m00", 1}, {"m01", 0}, {"m10", 0}, {"m11", 1}, {"m30", 0}, {"m31", 0}});
        Json element = Json::object({{"ATLAS_SPRITE_instance", Json::object({{"name", name}, {"Matrix3D", matrix}})}});
        Json frame = Json::object({{"index", f}, {"duration", 1}, {"elements", Json::array({element})}});
        // Only the first frame carries a name, which labels the start of the animation on the
        // timeline.
        if (f == 0) frame = Json::object({{"index", f}, {"duration", 1}, {"name", "Pico Badass"}, {"elements", Json::array({element})}});
        frames.push(frame);
    }
    auto folder = dir / "stressPico";
    map.image().savePng(folder / "spritemap.png");
    writeFile(folder / "spritemap.json",
              Json::object({{"ATLAS", Json::object({{"SPRITES", sprites}})},
                            {"meta", Json::object({{"image", "spritemap.png"}, {"format", "RGBA8888"},
                                                   {"size", Json::object({{"w", cw * 4}, {"h", ch * 3}})}})}})
                      .dump("") + "\n");
    // One layer holds all the frames. Twelve frames of duration 1 at the framerate of 24 last half
    // a second.
    Json layer = Json::object({{"Layer_name", "gunner"}, {"Frames", frames}});
    writeFile(folder / "Animation.json",
              Json::object({{"ANIMATION", Json::object({{"SYMBOL_name", "stressPico"},
                                                        {"TIMELINE", Json::object({{"LAYERS", Json::array({layer})}})}})},
                            {"SYMBOL_DICTIONARY", Json::object({{"Symbols", Json::array()}})},
                            {"metadata", Json::object({{"framerate", 24}})}})
                      .dump("") + "\n");
}
} // namespace

void makeTankStage(const ArtOut& out) {
    makeTankSet(out);
    makeCutscenes(out);
}

} // namespace content
