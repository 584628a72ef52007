/*
 * Supplies the proportions and colours that the drawing code in Mascot.cpp turns into figures,
 * plus a shared rest pose and the boombox prop. Designs and poses are returned by value, so a
 * caller can alter its own copy; fields not set here keep their defaults.
 */
#include "content/art/characters/Designs.h"

namespace content {

MascotDesign playerDesign() {
    MascotDesign d;
    d.skin = Rgb::hex(0xF2C29A);
    d.hair = Rgb::hex(0xFF8A1E);
    d.top = Rgb::hex(0x1FA7A0);
    d.topAccent = Rgb::hex(0xF4F1E6);
    d.bottom = Rgb::hex(0x3B3F5C);
    d.shoes = Rgb::hex(0xE8484F);
    d.eyes = Rgb::hex(0x2A3A8C);
    d.hairStyle = Hair::Spikes;
    d.headR = 76;
    d.torsoW = 108;
    d.torsoH = 104;
    d.legLen = 72;
    d.armLen = 96;
    d.limbW = 28;
    d.facing = -1;
    return d;
}

MascotDesign opponentDesign() {
    MascotDesign d;
    d.skin = Rgb::hex(0xD9B48F);
    d.hair = Rgb::hex(0x2F5D4A);
    d.top = Rgb::hex(0xD6A02A);
    d.topAccent = Rgb::hex(0x6A2C8E);
    d.bottom = Rgb::hex(0x4A3322);
    d.shoes = Rgb::hex(0x2A1F1A);
    d.eyes = Rgb::hex(0x222222);
    d.hairStyle = Hair::Slick;
    d.headR = 80;
    // Above 0 the head becomes a rounded rectangle; here its corner radius is 80 * (1 - 0.55 *
    // 0.7) = 49.2.
    d.headSquare = 0.7;
    d.torsoW = 156;
    d.torsoH = 176;
    d.legLen = 150;
    d.armLen = 150;
    d.limbW = 36;
    d.facing = 1;
    d.shades = true;
    d.moustache = true;
    d.line = 6;
    return d;
}

MascotDesign friendDesign() {
    MascotDesign d;
    d.skin = Rgb::hex(0xF6CFB0);
    d.hair = Rgb::hex(0xF0609F);
    d.top = Rgb::hex(0x8E4BD6);
    d.topAccent = Rgb::hex(0x38E0E8);
    d.bottom = Rgb::hex(0x8E4BD6);
    d.shoes = Rgb::hex(0xF4F1E6);
    d.eyes = Rgb::hex(0x3A1E6A);
    d.hairStyle = Hair::Buns;
    d.headR = 78;
    d.torsoW = 112;
    d.torsoH = 116;
    d.legLen = 84;
    d.armLen = 104;
    d.limbW = 27;
    // With 0 the face is not shifted sideways, and drawMascot takes the right side as the front
    // arm.
    d.facing = 0;
    d.mic = false;
    d.headphones = true;
    return d;
}

MascotPose restPose() {
    MascotPose p;
    p.armFront = 0.5;
    // Added to armFront this gives 2.2 rad, past the horizontal, so the forearm points upward.
    p.elbowFront = 1.7;
    p.armBack = 0.25;
    p.elbowBack = 0.3;
    return p;
}

void drawBoombox(cairo_t* cr, double x, double y, double pulse) {
    double w = 300, h = 120;
    toned(cr, [&](cairo_t* k) { roundedRect(k, x - w / 2, y, w, h, 18); }, Rgb::hex(0x3C3A5A), 6, 0.04);
    // Handle.
    stroke(cr, [&](cairo_t* k) { roundedRect(k, x - 70, y - 26, 140, 40, 14); }, pal::outline, 10);
    for (int s = -1; s <= 1; s += 2) {
        double cx = x + s * 88, cy = y + 62;
        // The pulse is not clamped: 0 gives a radius of 40, 1 gives 44. The inner rings are
        // fractions of r and swell along.
        double r = 40 + 4 * pulse;
        flat(cr, [&](cairo_t* k) { ellipse(k, cx, cy, r, r); }, Rgb::hex(0x22203A), 5);
        flat(cr, [&](cairo_t* k) { ellipse(k, cx, cy, r * 0.55, r * 0.55); }, Rgb::hex(0x55E6FF), 4);
        flat(cr, [&](cairo_t* k) { ellipse(k, cx, cy, r * 0.18, r * 0.18); }, Rgb::hex(0x22203A), 0);
    }
    flat(cr, [&](cairo_t* k) { roundedRect(k, x - 34, y + 24, 68, 30, 6); }, Rgb::hex(0xFFC93C), 4);
    flat(cr, [&](cairo_t* k) { roundedRect(k, x - 22, y + 70, 44, 24, 5); }, Rgb::hex(0x22203A), 3);
}

} // namespace content
