// The week libraries' stage props, each in the library of its stage: the haunted house
// (week2), the neon rooftop and its train (week3), the limo at sunset with its dancers and
// the henchmen on the poles (week4), the winter market and its dark twin (week5), and the
// pixel school with its haunted copy (week6, drawn small for nearest scaling).
#include <cmath>
#include <functional>

#include "content/art/ArtJobs.h"
#include "content/art/characters/Designs.h"
#include "content/art/characters/Poses.h"
#include "content/art/kit/Draw.h"
#include "content/art/kit/Image.h"
#include "content/art/kit/Pixel.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/common/Files.h"

namespace content {

namespace {
using DrawFn = std::function<void(cairo_t*)>;

// The callback has finished by the time this returns, so callers can let it capture their locals
// by reference.
Image draw(int w, int h, const DrawFn& fn) {
    Canvas c(w, h);
    fn(c.cr());
    return c.image();
}

// A row of building blocks along [base] with lit windows.
void skyline(cairo_t* cr, int w, double base, double minH, double spread, const Rgb& col, const Rgb& lit, int seed) {
    // Starts at -20 and runs one step past the width, so a row of 1800 has its last block at 1780
    // and the right edge is filled.
    for (int i = 0; i * 120 < w + 120; ++i) {
        double bw = 100 + std::fmod(i * 37.0 + seed, 60), x = i * 120.0 - 20;
        // Heights lie from minH up to, but not including, minH + spread. The spread must not be
        // zero, because it is the divisor of the remainder.
        double h = minH + std::fmod(i * 97.0 + seed * 13, spread);
        // The 2000 below the base line runs off the canvas, so nothing shows through under the
        // buildings.
        flat(cr, [&](cairo_t* k) { cairo_rectangle(k, x, base - h, bw, h + 2000); }, col, 0);
        for (int wy = 0; wy * 40 < h - 40; ++wy)
            for (int wx = 0; wx * 28 < bw - 28; ++wx)
                if ((i * 7 + wx * 3 + wy * 5 + seed) % 4 == 0)
                    flat(cr, [&](cairo_t* k) { cairo_rectangle(k, x + 12 + wx * 28, base - h + 18 + wy * 40, 12, 18); }, lit, 0);
    }
}

void stars(cairo_t* cr, int w, int h, int n) {
    for (int i = 0; i < n; ++i) {
        // The height passed in is the band of sky to fill, not the canvas height; callers pass
        // less so that the stars stay in the upper part.
        double x = std::fmod(i * 733.0, w), y = std::fmod(i * 389.0, h);
        flat(cr, [&](cairo_t* k) { ellipse(k, x, y, 2 + i % 3, 2 + i % 3); }, pal::white.withAlpha(0.4 + 0.1 * (i % 4)), 0);
    }
}

// ---- week2: a crooked house on a stormy night ----
Image hauntedHall(double flash) {
    // The flash runs from 0, the plain night, to 1, the brightest moment of the strike. It is
    // mixed into the colours and moves no shape, so the frames line up exactly.
    return draw(2000, 1150, [flash](cairo_t* cr) {
        verticalGradient(cr, 0, 0, 2000, 1150, Rgb::hex(0x0C0A1C).mix(pal::white, flash * 0.7), Rgb::hex(0x3A2A5A).mix(pal::white, flash * 0.5));
        stars(cr, 2000, 400, 40);
        // The house: walls, a pointed roof, two tall windows glowing orange.
        Rgb wall = Rgb::hex(0x3B2F52).mix(Rgb::hex(0xB8B0D8), flash);
        toned(cr, [](cairo_t* k) { polygon(k, {150.0, 1150.0, 150.0, 300.0, 1000.0, 60.0, 1850.0, 300.0, 1850.0, 1150.0}); }, wall, 7, 0.05);
        for (int s = 0; s < 2; ++s) {
            // The windows cover 330 to 630 and 1370 to 1670, mirrored about the middle at 1000,
            // where the door is centred too.
            double x = s == 0 ? 330 : 1370;
            toned(cr, [&](cairo_t* k) { roundedRect(k, x, 330, 300, 420, 140); }, Rgb::hex(0xFFB347).mix(pal::white, flash), 7, 0.1);
            stroke(cr, [&](cairo_t* k) { cairo_move_to(k, x + 150, 330); cairo_line_to(k, x + 150, 750); cairo_move_to(k, x, 540); cairo_line_to(k, x + 300, 540); }, pal::outline, 8);
        }
        // A door between, and the floorboards.
        toned(cr, [](cairo_t* k) { roundedRect(k, 860, 420, 280, 400, 60); }, Rgb::hex(0x4A2E22), 7, 0.06);
        // Painted after the wall and the door, since the door reaches 820 and the floor has to
        // cover its last 20.
        flat(cr, [](cairo_t* k) { cairo_rectangle(k, 0, 800, 2000, 350); }, Rgb::hex(0x2A1E30).mix(pal::white, flash * 0.4), 0);
        for (int i = 0; i < 12; ++i)
            stroke(cr, [&](cairo_t* k) { cairo_move_to(k, 0, 830 + i * 28); cairo_line_to(k, 2000, 830 + i * 28); }, pal::outline.withAlpha(0.5), 3);
        // The bolt is left out at flash 0, so the calm picture has none.
        if (flash > 0)
            stroke(cr, [](cairo_t* k) { cairo_move_to(k, 1500, 0); cairo_line_to(k, 1440, 120); cairo_line_to(k, 1520, 160); cairo_line_to(k, 1430, 320); }, pal::white, 10);
    });
}

void makeWeek2(const ArtOut& out) {
    auto dir = out.images("week2");
    SpriteSheet bg;
    bg.add("halloweem bg0", hauntedHall(0));
    // The light flares twice before it dies away. The closing 0.0 gives the same drawing as the
    // idle frame, so the return to idle shows no jump.
    for (double f : {1.0, 0.7, 1.0, 0.4, 0.2, 0.0}) bg.add("halloweem bg lightning strike", hauntedHall(f));
    bg.write(dir / "halloween_bg.png");
    hauntedHall(0).savePng(dir / "halloween_bg_low.png");
}

// ---- week3: a neon city rooftop over the rails ----
const Rgb kNight = Rgb::hex(0x0E1230);

void makeWeek3(const ArtOut& out) {
    auto dir = out.images("week3") / "philly";
    draw(1500, 800, [](cairo_t* cr) {
        verticalGradient(cr, 0, 0, 1500, 800, Rgb::hex(0x0A0C24), Rgb::hex(0x6A2A8A));
        stars(cr, 1500, 500, 60);
        flat(cr, [](cairo_t* k) { ellipse(k, 1100, 160, 70, 70); }, Rgb::hex(0xF8E8FF), 0);
    }).savePng(dir / "sky.png");
    // The base 760, minimum height 220, spread 360 and seed 3 are repeated by hand in the window
    // layer below; change both together.
    draw(1800, 900, [](cairo_t* cr) { skyline(cr, 1800, 760, 220, 360, Rgb::hex(0x1A1640), Rgb::hex(0x2A2660), 3); }).savePng(dir / "city.png");
    // The windows alone, white so the game's five colours tint them.
    draw(1800, 900, [](cairo_t* cr) {
        // Repeats skyline()'s arithmetic for seed 3, with 39 being 3 * 13, so that the white panes
        // fall exactly on those in the city picture. For i = 1 the block is 140 wide and 356 high,
        // and its first lit pane sits at 168, 422 in both.
        for (int i = 0; i * 120 < 1920; ++i) {
            double bw = 100 + std::fmod(i * 37.0 + 3, 60), x = i * 120.0 - 20;
            double h = 220 + std::fmod(i * 97.0 + 39, 360);
            for (int wy = 0; wy * 40 < h - 40; ++wy)
                for (int wx = 0; wx * 28 < bw - 28; ++wx)
                    if ((i * 7 + wx * 3 + wy * 5 + 3) % 4 == 0)
                        flat(cr, [&](cairo_t* k) { cairo_rectangle(k, x + 12 + wx * 28, 760 - h + 18 + wy * 40, 12, 18); }, pal::white, 0);
        }
    }).savePng(dir / "window.png");
    // The wall of the station behind the rails.
    draw(2600, 900, [](cairo_t* cr) {
        toned(cr, [](cairo_t* k) { cairo_rectangle(k, 0, 330, 2600, 330); }, Rgb::hex(0x3A3058), 6, 0.05);
        // The pillars start at 260, and the pink strip painted next covers 240 to 270, so it hides
        // their upper ends.
        for (int i = 0; i < 13; ++i)
            toned(cr, [&](cairo_t* k) { cairo_rectangle(k, 60 + i * 200, 260, 40, 400); }, Rgb::hex(0x5A4A78), 5, 0.05);
        flat(cr, [](cairo_t* k) { cairo_rectangle(k, 0, 240, 2600, 30); }, Rgb::hex(0xFF5FA8), 5);
    }).savePng(dir / "behindTrain.png");
    draw(2600, 320, [](cairo_t* cr) {
        for (int car = 0; car < 4; ++car) {
            // Four cars of 650 fill the 2600 exactly. A body is 620 wide, which leaves 30 between
            // neighbours.
            double x = car * 650.0;
            toned(cr, [&](cairo_t* k) { roundedRect(k, x + 10, 20, 620, 260, 30); }, Rgb::hex(0xC8CCD8), 7, 0.08);
            flat(cr, [&](cairo_t* k) { cairo_rectangle(k, x + 10, 170, 620, 30); }, Rgb::hex(0xFF5FA8), 0);
            for (int w = 0; w < 5; ++w)
                flat(cr, [&](cairo_t* k) { roundedRect(k, x + 50 + w * 115, 60, 80, 80, 10); }, Rgb::hex(0x55E6FF), 5);
            // Wheel centres are at 130 and 510 within the car, evenly placed about the body's
            // middle at 320. They reach down to 315 of the 320 available.
            for (int wh = 0; wh < 2; ++wh)
                flat(cr, [&](cairo_t* k) { ellipse(k, x + 130 + wh * 380, 285, 30, 30); }, Rgb::hex(0x22203A), 5);
        }
    }).savePng(dir / "train.png");
    // The rooftop floor the singers stand on, with the rails sunk in front of the wall.
    draw(2600, 900, [](cairo_t* cr) {
        // Painting starts at 600 with the rail. The upper part of the picture is left alone, so
        // the floor keeps its place on a canvas as tall as the station wall's.
        verticalGradient(cr, 0, 630, 2600, 270, Rgb::hex(0x4A4468), Rgb::hex(0x242040));
        stroke(cr, [](cairo_t* k) { cairo_move_to(k, 0, 630); cairo_line_to(k, 2600, 630); }, pal::outline, 8);
        for (int i = 0; i < 26; ++i)
            stroke(cr, [&](cairo_t* k) { cairo_move_to(k, i * 100.0, 630); cairo_line_to(k, i * 100.0 - 60, 900); }, pal::outline.withAlpha(0.4), 3);
        flat(cr, [](cairo_t* k) { cairo_rectangle(k, 0, 600, 2600, 30); }, Rgb::hex(0x8A86A8), 5);
    }).savePng(dir / "street.png");
    draw(32, 400, [](cairo_t* cr) {
        // The line runs upward, so stop 0 is the bottom edge: solid white there, fading to clear
        // at the top.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 400, 0, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_rectangle(cr, 0, 0, 32, 400);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }).savePng(dir / "gradient.png");
    draw(30, 30, [](cairo_t* cr) { flat(cr, [](cairo_t* k) { roundedRect(k, 3, 3, 24, 24, 6); }, pal::white, 0); }).savePng(dir / "particle.png");
}

// ---- week4: a limousine at sunset ----
Image limoBody(int w, int h, double glint, bool roof) {
    // The glint is a position along the car from 0 to 1, and the roof flag selects the proportions
    // for the taller drawing. The frames of a sheet differ in the glint alone, so the body stays
    // still.
    return draw(w, h, [=](cairo_t* cr) {
        // With the flag set, a 420 high picture has its body from 60 to 360; without it, a 300
        // high one has it from 40 to 250. The space below is for the wheels.
        toned(cr, [=](cairo_t* k) { roundedRect(k, 20, roof ? 60 : 40, w - 40, h - (roof ? 120 : 90), 60); }, Rgb::hex(0xF4F1F8), 7, 0.08);
        flat(cr, [=](cairo_t* k) { cairo_rectangle(k, 40, h * 0.55, w - 80, 22); }, pal::pink, 0);
        // The step is (w - 240) / 6 and the pane (w - 300) / 6, so the gap is 10 at any width.
        for (int i = 0; i < 6; ++i)
            flat(cr, [=](cairo_t* k) { roundedRect(k, 120 + i * (w - 240) / 6.0, roof ? 90 : 60, (w - 300) / 6.0, h * 0.22, 14); },
                 Rgb::hex(0x2A2440), 5);
        for (double x : {w * 0.15, w * 0.82})
            flat(cr, [=](cairo_t* k) { ellipse(k, x, h - 40, 50, 36); }, Rgb::hex(0x22203A), 6);
        flat(cr, [=](cairo_t* k) { ellipse(k, w * (0.2 + 0.6 * glint), h * 0.3, 60, 8); }, pal::white.withAlpha(0.7), 0);
    });
}

void makeWeek4(const ArtOut& out) {
    auto dir = out.images("week4");
    draw(1600, 900, [](cairo_t* cr) {
        verticalGradient(cr, 0, 0, 1600, 900, Rgb::hex(0x5A2A7A), Rgb::hex(0xFFB060));
        flat(cr, [](cairo_t* k) { ellipse(k, 800, 620, 200, 200); }, Rgb::hex(0xFFE08A), 0);
        // The hills come after the sun so that they cover its lower part. They are 420 wide on a
        // step of 300, and the last ends at 1820, past the right edge.
        for (int i = 0; i < 6; ++i)
            flat(cr, [&](cairo_t* k) { roundedRect(k, -100 + i * 300.0, 700 - (i % 3) * 40, 420, 400, 120); }, Rgb::hex(0x8A3A6A), 0);
    }).savePng(dir / "limo" / "limoSunset.png");
    SpriteSheet bgLimo;
    // Dividing by 3 rather than 2 puts the glint at 0.2, 0.4 and 0.6 of the width.
    for (int i = 0; i < 3; ++i) bgLimo.add("background limo pink", limoBody(2000, 300, i / 3.0, false));
    bgLimo.write(dir / "limo" / "bgLimo.png");
    SpriteSheet drive;
    for (int i = 0; i < 3; ++i) drive.add("Limo stage", limoBody(2200, 420, i / 3.0, true));
    drive.write(dir / "limo" / "limoDrive.png");
    // The dancers on the limo behind: small figures, 30 frames of a left and right sway.
    SpriteSheet dancer;
    // A local copy of the design, so the changes below do not reach other users of the friend.
    MascotDesign dd = friendDesign();
    dd.mic = false;
    dd.headphones = false;
    dd.hair = Rgb::hex(0xD8357A);
    dd.top = Rgb::hex(0xFF8AC8);
    MascotPose fr = friendRest();
    // The whole left half comes before the right half, 15 frames asked for on each side. Anything
    // that picks frames by index depends on this order.
    for (int side : {-1, 1})
        for (const auto& p : danceFrames(fr, side, 15))
            dancer.add("bg dancer sketch PINK", draw(300, 420, [&](cairo_t* cr) {
                // Moves the origin to the bottom middle before scaling, so the 150 and 410 are
                // canvas units and the figure shrinks toward its feet.
                cairo_translate(cr, 150, 410);
                cairo_scale(cr, 0.55, 0.55);
                drawMascot(cr, 0, 0, dd, p);
            }));
    dancer.write(dir / "limo" / "limoDancer.png");
    draw(700, 260, [](cairo_t* cr) {
        toned(cr, [](cairo_t* k) { roundedRect(k, 20, 60, 660, 140, 50); }, Rgb::hex(0xE8484F), 7, 0.08);
        toned(cr, [](cairo_t* k) { roundedRect(k, 160, 20, 300, 90, 30); }, Rgb::hex(0x55E6FF), 6, 0.05);
        for (double x : {140.0, 560.0}) flat(cr, [&](cairo_t* k) { ellipse(k, x, 200, 44, 44); }, Rgb::hex(0x22203A), 6);
    }).savePng(dir / "limo" / "fastCarLol.png");
    draw(60, 700, [](cairo_t* cr) { toned(cr, [](cairo_t* k) { roundedRect(k, 10, 0, 40, 700, 12); }, Rgb::hex(0xB8BCC8), 5); }).savePng(dir / "gore" / "metalPole.png");
    draw(400, 400, [](cairo_t* cr) {
        // The glow reaches zero opacity at radius 200, and Cairo carries the last stop on beyond
        // it, so the corners of the square stay clear and no edge shows.
        cairo_pattern_t* p = cairo_pattern_create_radial(200, 200, 10, 200, 200, 200);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.95, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.4, 0.7, 0);
        cairo_rectangle(cr, 0, 0, 400, 400);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }).savePng(dir / "gore" / "coldHeartKiller.png");
    // The henchmen riding the poles, their fall, and the flying bits.
    MascotDesign hench = opponentDesign();
    // These changes come before the figures are drawn, and the loose limbs below take their
    // colours from the same design, so the pieces match the body.
    hench.top = Rgb::hex(0x2A2A3A);
    hench.mic = false;
    hench.moustache = false;
    auto figure = [&](double tilt, double bob, bool worried) {
        return draw(360, 420, [&](cairo_t* cr) {
            MascotPose p = restPose();
            p.tilt = tilt;
            p.bob = bob;
            p.mood = worried ? Mood::Scared : Mood::Happy;
            p.armFront = p.armBack = 2.6;
            cairo_translate(cr, 180, 400);
            cairo_scale(cr, 0.4, 0.4);
            drawMascot(cr, 0, 0, hench, p);
        });
    };
    SpriteSheet gore;
    // The index is reduced to 0 or 1, so two poses alternate: upright, then tilted 0.05 with a bob
    // of 4.
    for (int i = 0; i < 4; ++i) gore.add("Henchmen on rail", figure(0.05 * (i % 2), i % 2 * 4, false));
    // The tilt grows through 0.6, 0.9, 1.2 and 1.5 while the bob goes from 0 to 60, so the order
    // of the frames makes the fall.
    for (int i = 0; i < 4; ++i) gore.add("henchmen death", figure(0.6 + 0.3 * i, 20.0 * i, true));
    // Six steps of 60 degrees end at 300, so the spin runs on into the first frame without a
    // repeated one. The shape is centred on the origin and turns about its own middle; the
    // longest, 90, fits the 120 canvas at any angle.
    auto bit = [&](const std::string& prefix, double w, double h, const Rgb& c) {
        for (int i = 0; i < 6; ++i)
            gore.add(prefix, draw(120, 120, [&](cairo_t* cr) {
                cairo_translate(cr, 60, 60);
                cairo_rotate(cr, i * M_PI / 3);
                toned(cr, [&](cairo_t* k) { roundedRect(k, -w / 2, -h / 2, w, h, std::min(w, h) / 2); }, c, 4);
            }));
    };
    // Draws the same three pieces again under a second set of names.
    for (const char* two : {"", " 2"}) {
        bit(std::string("hench leg spin") + two + " PINK", 30, 90, hench.bottom);
        bit(std::string("hench arm spin") + two + " PINK", 26, 80, hench.top);
        bit(std::string("hench head spin") + two + " PINK", 70, 70, hench.skin);
    }
    gore.write(dir / "gore" / "noooooo.png");
    SpriteSheet blood;
    // Drops start together at the centre and move out 15 a frame, to 75. The radius falls from 14
    // to 4 and the opacity from 1 to about 0.29; an eighth frame would bring the radius to zero.
    for (int i = 0; i < 6; ++i)
        blood.add("blood", draw(200, 200, [i](cairo_t* cr) {
            for (int j = 0; j < 6; ++j)
                flat(cr, [&](cairo_t* k) { ellipse(k, 100 + std::cos(j) * 15 * i, 100 + std::sin(j) * 15 * i, 14 - i * 2, 14 - i * 2); },
                     Rgb::hex(0xFF5FA8, 1 - i / 7.0), 0);
        }));
    blood.write(dir / "gore" / "stupidBlood.png");
}

// ---- week5: the winter market and its dark twin ----
Image crowd(int w, int h, int n, double bob, bool hey, uint32_t seedColour) {
    return draw(w, h, [=](cairo_t* cr) {
        for (int i = 0; i < n; ++i) {
            // People stand in the middle of equal slots, and neighbours move opposite ways by half
            // the bob. In a 420 high picture with a bob of 8, y is 406 for even and 414 for odd.
            double x = (i + 0.5) * w / n, y = h - 10 + (i % 2 ? bob : -bob) * 0.5;
            Rgb c = Rgb::hex(seedColour).mix(pal::lane(i % 4), 0.35);
            toned(cr, [&](cairo_t* k) { roundedRect(k, x - 50, y - 160, 100, 170, 30); }, c, 5);
            // The head takes the full bob on top of the body's half, so with a bob of 8 it drops 4
            // for even people and 12 for odd ones, and the row does not move as one.
            toned(cr, [&](cairo_t* k) { ellipse(k, x, y - 200 + bob, 44, 44); }, Rgb::hex(0xF2C9A8), 5);
            if (hey)
                for (int s = -1; s <= 1; s += 2)
                    stroke(cr, [&](cairo_t* k) { cairo_move_to(k, x + s * 45, y - 140); cairo_line_to(k, x + s * 70, y - 260); }, pal::outline, 18);
        }
    });
}

void makeWeek5(const ArtOut& out) {
    auto dir = out.images("week5") / "christmas";
    draw(3000, 2000, [](cairo_t* cr) {
        verticalGradient(cr, 0, 0, 3000, 2000, Rgb::hex(0x2A3A7A), Rgb::hex(0x6A8AC8));
        for (int i = 0; i < 10; ++i)
            toned(cr, [&](cairo_t* k) { roundedRect(k, 100 + i * 290.0, 500, 200, 700, 90); }, Rgb::hex(0x8AB8E8), 6, 0.05);
        for (int i = 0; i < 30; ++i)
            flat(cr, [&](cairo_t* k) { ellipse(k, 100 + i * 97.0, 420 + (i % 3) * 10, 12, 12); }, pal::lane(i % 4), 3);
    }).savePng(dir / "bgWalls.png");
    draw(3000, 2000, [](cairo_t* cr) {
        for (int s = 0; s < 2; ++s) {
            // Both ramps are the same slanted band, 120 wide, rising from 1500 to 700. The walkway
            // painted afterwards passes in front of them.
            double x = s == 0 ? 300 : 2200;
            toned(cr, [&](cairo_t* k) { polygon(k, {x, 1500.0, x + 500, 700.0, x + 620, 700.0, x + 120, 1500.0}); }, Rgb::hex(0xB8BCC8), 6);
        }
        toned(cr, [](cairo_t* k) { cairo_rectangle(k, 0, 1150, 3000, 60); }, Rgb::hex(0xF4F1F8), 6);
    }).savePng(dir / "bgEscalator.png");
    // The evil flag changes colours and nothing else, so the two trees have the same outline and
    // can stand at the same spot.
    auto tree = [](bool evil) {
        return draw(700, 1100, [evil](cairo_t* cr) {
            // Painted from the top down, so a lower tier's peak lies over the one above. The bases
            // widen from 540 to 660, and the last ends at 1020, where the trunk overlaps it by 20.
            for (int t = 0; t < 4; ++t)
                toned(cr, [&](cairo_t* k) { polygon(k, {350.0, 80.0 + t * 200, 80.0 - t * 20, 420.0 + t * 200, 620.0 + t * 20, 420.0 + t * 200}); },
                      evil ? Rgb::hex(0x2A1A2A) : Rgb::hex(0x1E8A4A), 7, 0.08);
            toned(cr, [](cairo_t* k) { cairo_rectangle(k, 300, 1000, 100, 100); }, Rgb::hex(0x6A4A2A), 6);
            // Wrapped multiples scatter the baubles the same way each time: i = 6 gives 180 + 62 =
            // 242 across and 300 + 136 = 436 down.
            for (int i = 0; i < 16; ++i)
                flat(cr, [&](cairo_t* k) { ellipse(k, 180 + (i * 67) % 340, 300 + (i * 131) % 650, 14, 14); },
                     evil ? Rgb::hex(0xFF2A4A) : pal::lane(i % 4), 3);
            flat(cr, [](cairo_t* k) { polygon(k, {350.0, 10.0, 380.0, 70.0, 440.0, 80.0, 390.0, 110.0, 350.0, 150.0, 310.0, 110.0, 260.0, 80.0, 320.0, 70.0}); },
                 evil ? Rgb::hex(0x8A1A2A) : pal::gold, 5);
        });
    };
    tree(false).savePng(dir / "christmasTree.png");
    tree(true).savePng(dir / "evilTree.png");
    auto snow = [](int w, int h, bool evil) {
        return draw(w, h, [=](cairo_t* cr) {
            toned(cr, [=](cairo_t* k) {
                cairo_move_to(k, 0, 60);
                // The crest waves between 10 and 70, so its peaks stay inside the canvas. The two
                // lines that follow close the drift along the bottom corners.
                for (int i = 0; i <= 12; ++i) cairo_line_to(k, w * i / 12.0, 40 + 30 * std::sin(i * 1.3));
                cairo_line_to(k, w, h);
                cairo_line_to(k, 0, h);
                cairo_close_path(k);
            }, evil ? Rgb::hex(0xC8B8D8) : Rgb::hex(0xF4F8FF), 6, 0.06);
        });
    };
    snow(3000, 600, false).savePng(dir / "fgSnow.png");
    snow(2600, 500, true).savePng(dir / "evilSnow.png");
    draw(2600, 1900, [](cairo_t* cr) {
        verticalGradient(cr, 0, 0, 2600, 1900, Rgb::hex(0x05040C), Rgb::hex(0x3A1020));
        stars(cr, 2600, 1200, 80);
        flat(cr, [](cairo_t* k) { ellipse(k, 1900, 400, 140, 140); }, Rgb::hex(0xFF4A5A), 0);
        // Nine spikes of 300 make 2700, enough to cover the 2600 width, with peaks cycling through
        // 900, 1050 and 1200.
        for (int i = 0; i < 9; ++i)
            flat(cr, [&](cairo_t* k) { polygon(k, {i * 300.0, 1900.0, i * 300.0 + 150, 900.0 + (i % 3) * 150, i * 300.0 + 300, 1900.0}); },
                 Rgb::hex(0x120812), 0);
    }).savePng(dir / "evilBG.png");
    SpriteSheet upper;
    // Holds each of the two positions for two frames instead of moving in between.
    for (int i = 0; i < 4; ++i) upper.add("Upper Crowd Bob", crowd(2000, 420, 12, i < 2 ? 8 : -8, false, 0x6A4A8A));
    upper.write(dir / "upperBop.png");
    SpriteSheet bottom;
    for (int i = 0; i < 4; ++i) bottom.add("Bottom Level Boppers Idle", crowd(2200, 460, 9, i < 2 ? 10 : -6, false, 0x8A4A4A));
    // A held pose: the bob is fixed at -10, so these four frames are alike. The arms rise to y -
    // 260, above the heads.
    for (int i = 0; i < 4; ++i) bottom.add("Bottom Level Boppers HEY", crowd(2200, 460, 9, -10, true, 0x8A4A4A));
    bottom.write(dir / "bottomBop.png");
    // The frightened market mascot in his red coat.
    MascotDesign s = castDesign("tinsel");
    s.top = Rgb::hex(0xC8283C);
    s.mic = false;
    SpriteSheet santa;
    for (const auto& p : scaredFrames(restPose(), 6))
        santa.add("santa idle in fear", draw(600, 720, [&](cairo_t* cr) { drawMascot(cr, 300, 700, s, p); }));
    santa.write(dir / "santa.png");
}

// ---- week6: the pixel school (drawn at full size, reduced to pixels) ----
const int kPx = 6;

// Callbacks draw in units six times finer than the result: for 256 by 150 they work on 1536 by
// 900. The sizes passed in are those of the finished picture.
Image px(int w, int h, const DrawFn& fn) { return pixelate(draw(w * kPx, h * kPx, fn), kPx); }

void makeWeek6(const ArtOut& out) {
    auto dir = out.images("week6") / "weeb";
    // A constant known at compile time, which is why the lambdas below can use it without
    // capturing it.
    const int W = 256;  // every school layer is one unit wide (the sky's width × 6)
    px(W, 150, [](cairo_t* cr) {
        verticalGradient(cr, 0, 0, W * kPx, 150 * kPx, Rgb::hex(0x6AB8F0), Rgb::hex(0xFFD0E0));
        for (int i = 0; i < 5; ++i) flat(cr, [&](cairo_t* k) { ellipse(k, 200 + i * 300.0, 150 + (i % 2) * 80, 110, 40); }, pal::white.withAlpha(0.9), 0);
    }).savePng(dir / "weebSky.png");
    px(W, 150, [](cairo_t* cr) {
        toned(cr, [](cairo_t* k) { cairo_rectangle(k, 200, 200, 1136, 560); }, Rgb::hex(0xF4E0C8), 12, 0.05);
        // The peak at 768 is the middle of the 1536 wide drawing, and the walls and eaves are even
        // on both sides of it.
        toned(cr, [](cairo_t* k) { polygon(k, {160.0, 210.0, 768.0, 40.0, 1376.0, 210.0}); }, Rgb::hex(0xB85A5A), 12);
        for (int r = 0; r < 2; ++r)
            for (int i = 0; i < 7; ++i)
                flat(cr, [&](cairo_t* k) { cairo_rectangle(k, 260 + i * 150.0, 280 + r * 200, 90, 110); }, Rgb::hex(0x6AB8F0), 10);
    }).savePng(dir / "weebSchool.png");
    px(W, 150, [](cairo_t* cr) {
        flat(cr, [](cairo_t* k) { cairo_rectangle(k, 0, 720, W * kPx, 180); }, Rgb::hex(0xB8A088), 12);
        for (int i = 0; i < 12; ++i) flat(cr, [&](cairo_t* k) { cairo_rectangle(k, i * 130.0, 760, 60, 12); }, Rgb::hex(0xF4F1E6), 0);
    }).savePng(dir / "weebStreet.png");
    px(W, 150, [](cairo_t* cr) {
        // Crowns are 260 across on a step of 180, so they merge into one hedge from edge to edge.
        for (int i = 0; i < 9; ++i) toned(cr, [&](cairo_t* k) { ellipse(k, 90 + i * 180.0, 560, 130, 120); }, Rgb::hex(0xE890B8), 12);
    }).savePng(dir / "weebTreesBack.png");
    // The trees in front: a packer sheet of 19 frames, leaves swaying.
    {
        const int tw = 180, th = 180, cols = 5;
        // Five columns by four rows make 20 cells for 19 frames, so the last cell stays empty.
        Canvas sheet(tw * cols, th * 4);
        std::string txt;
        for (int f = 0; f < 19; ++f) {
            Image t = px(tw, th, [f](cairo_t* cr) {
                // One full sine over 19 frames, so frame 18 leads back into frame 0. The peak of
                // 24 comes to 4 pixels after reduction; the trunk does not take part.
                double sway = 24 * std::sin(f * 2 * M_PI / 19);
                toned(cr, [](cairo_t* k) { cairo_rectangle(k, 480, 500, 120, 580); }, Rgb::hex(0x7A5A3A), 12);
                for (int i = 0; i < 5; ++i)
                    toned(cr, [&](cairo_t* k) { ellipse(k, 300 + i * 120 + sway, 380 + (i % 2) * 90, 200, 160); }, Rgb::hex(0xFF9AC8), 12);
            });
            // Fills row by row: frame 7 goes to column 2, row 1, which is 360, 180. The text line
            // uses the same x and y, so picture and list agree.
            int x = (f % cols) * tw, y = (f / cols) * th;
            cairo_set_source_surface(sheet.cr(), t.surface(), x, y);
            // Paints the whole sheet, but outside the frame the source is transparent, so cells
            // already filled are kept.
            cairo_paint(sheet.cr());
            char line[96];
            // Gives lines such as tree_07 = 360 180 180 180: name, position, then size, in pixels
            // of the finished sheet.
            std::snprintf(line, sizeof line, "tree_%02d = %d %d %d %d\n", f, x, y, tw, th);
            txt += line;
        }
        sheet.image().savePng(dir / "weebTrees.png");
        writeFile(dir / "weebTrees.txt", txt);
    }
    SpriteSheet petals;
    for (int f = 0; f < 8; ++f)
        petals.add("PETALS ALL", px(W, 150, [f](cairo_t* cr) {
            // Petals move 40 right and 30 down a frame and wrap at 1536 and 900, so the number on
            // screen stays the same.
            for (int i = 0; i < 30; ++i)
                flat(cr, [&](cairo_t* k) { ellipse(k, std::fmod(i * 211.0 + f * 40, W * kPx), std::fmod(i * 97.0 + f * 30, 150 * kPx), 12, 8); }, Rgb::hex(0xFFC8E0), 0);
        }));
    petals.write(dir / "petals.png");
    // The friends in the back (each dance 30 frames; indices 0-13 and 15-29).
    auto girls = [](double sway, bool dismayed) {
        return px(100, 60, [=](cairo_t* cr) {
            // Smaller than the singers: they stand at the back of the yard.
            cairo_translate(cr, 300, 360);
            // Shrinks about 300, 360, the bottom middle of the drawing, so the group stays centred
            // and near the ground: a body's lower edge at 350 moves to 353.
            cairo_scale(cr, 0.7, 0.7);
            cairo_translate(cr, -300, -360);
            for (int i = 0; i < 3; ++i) {
                // The middle figure moves against the outer two.
                double x = 120 + i * 180 + sway * (i % 2 ? 1 : -1);
                toned(cr, [&](cairo_t* k) { roundedRect(k, x - 50, 200, 100, 150, 30); }, Rgb::hex(0x2A3A8C), 10);
                toned(cr, [&](cairo_t* k) { ellipse(k, x, 150, 60, 60); }, Rgb::hex(0xF6D6B8), 10);
                flat(cr, [&](cairo_t* k) { ellipse(k, x, 110, 66, 36); }, dismayed ? Rgb::hex(0x6A5A8A) : Rgb::hex(0xF2A04A), 8);
                if (dismayed) stroke(cr, [&](cairo_t* k) { cairo_move_to(k, x - 20, 175); cairo_line_to(k, x + 20, 175); }, pal::outline, 8);
            }
        });
    };
    SpriteSheet freaks;
    // A full swing takes exactly 30 frames, so both dances loop. After scaling and reduction, the
    // 12 comes to about 1.4 pixels.
    for (int f = 0; f < 30; ++f) freaks.add("BG girls group", girls(12 * std::sin(f * M_PI / 15), false));
    for (int f = 0; f < 30; ++f) freaks.add("BG fangirls dissuaded", girls(4 * std::sin(f * M_PI / 15), true));
    freaks.write(dir / "bgFreaks.png");
    SpriteSheet ghouls;
    // The sideways shift repeats after 3 frames and the opacity after 4, so the 12 frames are all
    // different and the flicker still loops evenly.
    for (int f = 0; f < 12; ++f) ghouls.add("BG freaks glitch instance", px(100, 60, [f](cairo_t* cr) {
        for (int i = 0; i < 3; ++i)
            flat(cr, [&](cairo_t* k) { ellipse(k, 120 + i * 180 + (f % 3) * 10, 200, 70, 120); }, Rgb::hex(0xFF2A4A, 0.3 + 0.05 * (f % 4)), 10);
    }));
    ghouls.write(dir / "bgGhouls.png");
    // The haunted school: a red sky over a warped copy, two frames.
    auto evil = [](int f) {
        return px(256, 150, [f](cairo_t* cr) {
            verticalGradient(cr, 0, 0, 256 * kPx, 150 * kPx, Rgb::hex(0x1A0410), Rgb::hex(0x8A1A2A));
            toned(cr, [f](cairo_t* k) { polygon(k, {200.0, 800.0, 220.0 + f * 20, 240.0, 768.0, 60.0, 1316.0 - f * 20, 240.0, 1336.0, 800.0}); }, Rgb::hex(0x3A1A2A), 12);
            // Evaluated from the left, so the offset is 0 or 20. Neighbouring windows differ, and
            // they swap heights between the two frames.
            for (int i = 0; i < 6; ++i) flat(cr, [&](cairo_t* k) { cairo_rectangle(k, 300 + i * 160.0, 360 + (i + f) % 2 * 20, 80, 100); }, Rgb::hex(0xFF2A4A), 8);
        });
    };
    SpriteSheet evilSchool;
    for (int f = 0; f < 4; ++f) evilSchool.add("background 2", evil(f % 2));
    evilSchool.write(dir / "animatedEvilSchool.png");
    evil(0).savePng(dir / "animatedEvilSchool_low.png");
    // The rival before the thorns intro bursts.
    MascotDesign kiri = castDesign("kiri-ghost");
    SpriteSheet crazy;
    for (int f = 0; f < 16; ++f) {
        // Takes a copy of one of two poses, so the changes below affect this frame alone and must
        // follow the copy to hold.
        MascotPose p = scaredFrames(restPose(), 2)[f % 2];
        p.missTint = 0;
        // Cycles through -0.05, 0 and 0.05. Against the two alternating poses, that gives six
        // combinations before the shake repeats.
        p.tilt = 0.05 * (f % 3 - 1);
        // Sized in large units here, unlike px(): 480 by 540 becomes 80 by 90, so both should stay
        // multiples of kPx.
        crazy.add("Senpai Pre Explosion", pixelate(draw(480, 540, [&](cairo_t* cr) { drawMascot(cr, 240, 520, kiri, p); }), kPx));
    }
    crazy.write(dir / "senpaiCrazy.png");
    pixelate(draw(600, 600, [&](cairo_t* cr) {
        MascotPose p;
        p.mood = Mood::Sad;
        cairo_translate(cr, 300, 300);
        // Follows the move to the centre, so the head is doubled about the middle of the 600
        // square, which reduces to 100 by 100.
        cairo_scale(cr, 2, 2);
        drawMascotHead(cr, 0, 0, kiri, p);
    }), kPx).savePng(dir / "spiritFaceForward.png");
}
} // namespace

// The weeks hand nothing to one another, so their order is free.
void makeStages(const ArtOut& out) {
    makeWeek2(out);
    makeWeek3(out);
    makeWeek4(out);
    makeWeek5(out);
    makeWeek6(out);
}

} // namespace content
