/*
 * Draws a figure with cairo from a design (sizes, colours, features) and a pose (angles, offsets,
 * mood). drawMascot puts the origin at the feet with y growing downward, so the body lies at
 * negative y, and paints from back to front: legs, back arm, torso, head, front arm, microphone.
 * drawMascotHead also works alone, with the head's centre as origin and nearly all distances as
 * multiples of headR. The helpers share only the cairo context, so the order of calls decides what
 * covers what, and each save needs its restore.
 */
#include "content/art/characters/Mascot.h"

#include <cmath>

namespace content {

namespace {
struct Pt {
    double x, y;
};

// A two-segment limb: shoulder, elbow, hand.
void limb(cairo_t* cr, Pt a, double angle, double bend, double len, double w, const Rgb& sleeve, const Rgb& skin,
          double line, Pt* handOut) {
    // angle 0 hangs straight down; positive turns toward the limb's outside, which callers
    // express by mirroring the angle's sign per side.
    Pt b{a.x + std::sin(angle) * len * 0.5, a.y + std::cos(angle) * len * 0.5};
    // The bend is relative to the upper arm. With angle 0.5, bend 1.7 and length 96 the elbow is
    // at (23.0, 42.1) from the shoulder; the forearm then runs at 2.2 rad, where the cosine is
    // negative, and the hand rises to (61.8, 13.9).
    double a2 = angle + bend;
    Pt c{b.x + std::sin(a2) * len * 0.5, b.y + std::cos(a2) * len * 0.5};
    // Upper arm, forearm and hand are painted in this order so that each covers the outlined end
    // of the one before at the joint.
    flat(cr, [&](cairo_t* k) { capsule(k, a.x, a.y, b.x, b.y, w); }, sleeve, line);
    flat(cr, [&](cairo_t* k) { capsule(k, b.x, b.y, c.x, c.y, w * 0.85); }, sleeve, line);
    flat(cr, [&](cairo_t* k) { ellipse(k, c.x, c.y, w * 0.62, w * 0.62); }, skin, line);
    // Callers that don't need the hand position pass null, as the back arm does.
    if (handOut) *handOut = c;
}

// Only lays the path; the caller fills it. Both shapes are 2r wide and 1.9r high around the
// origin, so hair and neck fit either. Raising headSquare from just above 0 to 1 shrinks the
// corner radius from r to 0.45r.
void headShape(cairo_t* cr, const MascotDesign& d) {
    double r = d.headR;
    if (d.headSquare > 0) roundedRect(cr, -r, -r * 0.95, 2 * r, 1.9 * r, r * (1 - 0.55 * d.headSquare));
    else ellipse(cr, 0, 0, r, r * 0.95);
}

// Paints the hair that belongs behind the skull, so it must run before the head is filled. Styles
// other than Buns draw nothing here.
void hairBack(cairo_t* cr, const MascotDesign& d, const MascotPose& p) {
    double r = d.headR;
    if (d.hairStyle == Hair::Buns) {
        for (int s = -1; s <= 1; s += 2) {
            // The swing is in drawing units and is not multiplied by the side, so both buns move
            // the same way.
            double bx = s * r * 0.95 + p.hairSwing, by = -r * 0.55;
            toned(cr, [&](cairo_t* k) { ellipse(k, bx, by, r * 0.42, r * 0.42); }, d.hair, d.line);
            // A ribbon tail under each bun.
            toned(cr, [&](cairo_t* k) {
                // The swing weighs more toward the ribbon's tip, which makes the tail trail. bx
                // already contains it once, so a swing of -34 moves the bun 34 to the left and the
                // tip 102.
                cairo_move_to(k, bx, by + r * 0.2);
                cairo_curve_to(k, bx + s * r * 0.3 + p.hairSwing, by + r * 0.7, bx + s * r * 0.1 + p.hairSwing * 1.5,
                               by + r * 1.1, bx + s * r * 0.35 + p.hairSwing * 2, by + r * 1.4);
                cairo_curve_to(k, bx + s * r * 0.05 + p.hairSwing, by + r * 1.0, bx - s * r * 0.15, by + r * 0.6, bx,
                               by + r * 0.2);
                cairo_close_path(k);
            }, d.hair.darker(0.1), d.line);
        }
    }
}

// Paints the fringe over the finished face. The outlines are fixed shapes in units of r and are
// not mirrored by facing, so Spikes and Slick keep their asymmetry whichever way the character
// looks.
void hairFront(cairo_t* cr, const MascotDesign& d, const MascotPose& p) {
    double r = d.headR;
    switch (d.hairStyle) {
    case Hair::Spikes:
        toned(cr, [&](cairo_t* k) {
            cairo_move_to(k, -r * 0.98, -r * 0.1);
            cairo_curve_to(k, -r * 1.05, -r * 0.8, -r * 0.5, -r * 1.05, 0, -r * 1.0);
            // Just this one spike reacts to the swing, and vertically: -34 lowers its tip by 6.8,
            // a positive swing lifts it.
            cairo_line_to(k, -r * 0.55, -r * 1.55 - p.hairSwing * 0.2);
            cairo_line_to(k, r * 0.1, -r * 1.12);
            cairo_line_to(k, r * 0.05, -r * 1.7);
            cairo_line_to(k, r * 0.55, -r * 1.05);
            cairo_line_to(k, r * 0.85, -r * 1.45);
            cairo_line_to(k, r * 0.95, -r * 0.55);
            cairo_curve_to(k, r * 1.05, -r * 0.2, r * 0.9, -r * 0.1, r * 0.85, -r * 0.2);
            cairo_curve_to(k, r * 0.4, -r * 0.55, -r * 0.3, -r * 0.6, -r * 0.98, -r * 0.1);
            cairo_close_path(k);
        }, d.hair, d.line);
        break;
    case Hair::Slick:
        toned(cr, [&](cairo_t* k) {
            cairo_move_to(k, -r * 1.0, -r * 0.2);
            cairo_curve_to(k, -r * 1.1, -r * 1.2, r * 0.6, -r * 1.35, r * 1.15, -r * 0.75);
            cairo_curve_to(k, r * 0.9, -r * 0.7, r * 0.6, -r * 0.6, r * 0.3, -r * 0.62);
            cairo_curve_to(k, -r * 0.2, -r * 0.66, -r * 0.7, -r * 0.5, -r * 1.0, -r * 0.2);
            cairo_close_path(k);
        }, d.hair, d.line);
        break;
    case Hair::Buns:
        toned(cr, [&](cairo_t* k) {
            cairo_move_to(k, -r * 1.0, -r * 0.05);
            cairo_curve_to(k, -r * 1.1, -r * 1.15, r * 1.1, -r * 1.15, r * 1.0, -r * 0.05);
            cairo_curve_to(k, r * 0.7, -r * 0.35, r * 0.45, -r * 0.25, r * 0.3, -r * 0.5);
            cairo_curve_to(k, r * 0.1, -r * 0.25, -r * 0.2, -r * 0.3, -r * 0.3, -r * 0.5);
            cairo_curve_to(k, -r * 0.5, -r * 0.25, -r * 0.75, -r * 0.35, -r * 1.0, -r * 0.05);
            cairo_close_path(k);
        }, d.hair, d.line);
        break;
    }
}

// Paints eyes, brows, shades, mouth, moustache, cheeks and sweat in that order, in head
// coordinates that the caller has already moved and tilted.
void face(cairo_t* cr, const MascotDesign& d, const MascotPose& p) {
    double r = d.headR;
    double fx = d.facing * r * 0.22;  // the face turns toward where the character looks
    double eyeY = -r * 0.08, eyeGap = r * 0.36;
    bool worried = p.mood == Mood::Worried || p.mood == Mood::Scared || p.mood == Mood::Sad;
    for (int s = -1; s <= 1; s += 2) {
        double ex = fx + s * eyeGap;
        if (p.mood == Mood::Dead) {
            // Crossed-out eyes.
            stroke(cr, [&](cairo_t* k) {
                cairo_move_to(k, ex - r * 0.12, eyeY - r * 0.12);
                cairo_line_to(k, ex + r * 0.12, eyeY + r * 0.12);
                cairo_move_to(k, ex + r * 0.12, eyeY - r * 0.12);
                cairo_line_to(k, ex - r * 0.12, eyeY + r * 0.12);
            }, pal::outline, d.line * 1.1);
            // The cross replaces eyeball, pupil and brow for this side.
            continue;
        }
        double ery = p.mood == Mood::Scared ? r * 0.27 : r * 0.22;
        flat(cr, [&](cairo_t* k) { ellipse(k, ex, eyeY, r * 0.17, ery); }, pal::white, d.line * 0.8);
        // The pupil leans half a look step toward the facing side even when lookX is 0: with r =
        // 80 and facing 1 that is 2.4 px.
        double px = ex + (p.lookX + d.facing * 0.5) * r * 0.06, py = eyeY + p.lookY * r * 0.07;
        flat(cr, [&](cairo_t* k) { ellipse(k, px, py, r * 0.09, r * 0.12); }, d.eyes, 0);
        flat(cr, [&](cairo_t* k) { ellipse(k, px - r * 0.03, py - r * 0.05, r * 0.035, r * 0.035); }, pal::white, 0);
        // Brows: raised and slanted up toward the middle when worried.
        double by = eyeY - r * 0.34;
        double inner = worried ? -r * 0.1 : r * 0.04;
        stroke(cr, [&](cairo_t* k) {
            cairo_move_to(k, ex - s * r * 0.16, by + (worried ? r * 0.05 : 0));
            cairo_line_to(k, ex + s * r * -0.02 - s * 0.0, by + inner);
        }, pal::outline, d.line * 1.1);
    }
    // Painted after the eyes, so the lenses hide the pupils. The eye whites are taller and still
    // show a little above and below.
    if (d.shades) {
        flat(cr, [&](cairo_t* k) {
            roundedRect(k, fx - eyeGap - r * 0.26, eyeY - r * 0.2, r * 0.5, r * 0.34, r * 0.1);
            roundedRect(k, fx + eyeGap - r * 0.24, eyeY - r * 0.2, r * 0.5, r * 0.34, r * 0.1);
        }, worried ? Rgb::hex(0x3A2E5C) : Rgb::hex(0x22203A), d.line * 0.8);
        stroke(cr, [&](cairo_t* k) {
            cairo_move_to(k, fx - r * 0.12, eyeY - r * 0.08);
            cairo_line_to(k, fx + r * 0.12, eyeY - r * 0.08);
        }, pal::outline, d.line);
        flat(cr, [&](cairo_t* k) { roundedRect(k, fx - eyeGap - r * 0.18, eyeY - r * 0.15, r * 0.16, r * 0.07, r * 0.03); },
             pal::white.withAlpha(0.6), 0);
    }
    // Mouth.
    double my = r * 0.42, mx = fx;
    double open = p.mouth;
    // A scared face has its mouth at least half open, so it takes the open branch below.
    if (p.mood == Mood::Scared) open = std::max(open, 0.5);
    if (open > 0.05) {
        // The mouth grows mostly in height. For r = 76 and open = 0.3 the half width is 19 and the
        // half height about 11.6.
        double mw = r * (0.22 + 0.1 * open), mh = r * (0.08 + 0.24 * open);
        flat(cr, [&](cairo_t* k) { ellipse(k, mx, my, mw, mh); }, Rgb::hex(0x5A1A2E), d.line * 0.9);
        cairo_save(cr);
        // Clips tongue and teeth to the mouth's ellipse. The restore after them ends the clip;
        // without it the moustache, cheeks and sweat drop would be cut off too.
        ellipse(cr, mx, my, mw, mh);
        cairo_clip(cr);
        flat(cr, [&](cairo_t* k) { ellipse(k, mx, my + mh * 0.9, mw * 0.7, mh * 0.55); }, Rgb::hex(0xF06A80), 0);
        flat(cr, [&](cairo_t* k) { cairo_rectangle(k, mx - mw, my - mh, 2 * mw, mh * 0.35); }, pal::white, 0);
        cairo_restore(cr);
    } else {
        // Scared needs no case here, because its mouth is never closed.
        bool frown = p.mood == Mood::Worried || p.mood == Mood::Sad || p.mood == Mood::Dead;
        stroke(cr, [&](cairo_t* k) {
            if (frown) {
                cairo_move_to(k, mx - r * 0.2, my + r * 0.06);
                cairo_curve_to(k, mx - r * 0.1, my - r * 0.06, mx + r * 0.1, my - r * 0.06, mx + r * 0.2, my + r * 0.06);
            } else {
                cairo_move_to(k, mx - r * 0.24, my - r * 0.04);
                cairo_curve_to(k, mx - r * 0.1, my + r * 0.14, mx + r * 0.1, my + r * 0.14, mx + r * 0.24, my - r * 0.04);
            }
        }, pal::outline, d.line * 1.1);
    }
    // Comes after the mouth, so a wide open one passes behind it: at open = 1 the mouth reaches
    // 0.32r above its centre, while the middle of the moustache's lower edge is just 0.12r above.
    if (d.moustache) {
        toned(cr, [&](cairo_t* k) {
            cairo_move_to(k, mx, my - r * 0.2);
            cairo_curve_to(k, mx - r * 0.2, my - r * 0.32, mx - r * 0.45, my - r * 0.2, mx - r * 0.42, my - r * 0.05);
            cairo_curve_to(k, mx - r * 0.3, my - r * 0.14, mx - r * 0.15, my - r * 0.1, mx, my - r * 0.12);
            cairo_curve_to(k, mx + r * 0.15, my - r * 0.1, mx + r * 0.3, my - r * 0.14, mx + r * 0.42, my - r * 0.05);
            cairo_curve_to(k, mx + r * 0.45, my - r * 0.2, mx + r * 0.2, my - r * 0.32, mx, my - r * 0.2);
            cairo_close_path(k);
        }, d.hair, d.line * 0.8);
    }
    // Cheeks.
    if (!worried && p.mood != Mood::Dead)
        for (int s = -1; s <= 1; s += 2)
            flat(cr, [&](cairo_t* k) { ellipse(k, fx + s * r * 0.55, r * 0.25, r * 0.12, r * 0.07); },
                 Rgb::hex(0xFF6F91, 0.45), 0);
    // Sad shares the worried brows and the missing cheeks, but gets no sweat drop.
    if (p.mood == Mood::Scared || p.mood == Mood::Worried) {
        // A sweat drop.
        flat(cr, [&](cairo_t* k) {
            double sx = fx + r * 0.75, sy = -r * 0.45;
            cairo_move_to(k, sx, sy - r * 0.16);
            cairo_curve_to(k, sx + r * 0.12, sy, sx + r * 0.1, sy + r * 0.12, sx, sy + r * 0.12);
            cairo_curve_to(k, sx - r * 0.1, sy + r * 0.12, sx - r * 0.12, sy, sx, sy - r * 0.16);
        }, Rgb::hex(0x9FE6FF), d.line * 0.6);
    }
}
} // namespace

// Layers the head from back to front around its own centre, which is also the pivot of the tilt.
// Back hair and headband go under the skull, the ear cups over the front hair. Transform changes
// are undone at the end, so the caller's coordinates stay as they were.
void drawMascotHead(cairo_t* cr, double x, double y, const MascotDesign& d, const MascotPose& p) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, p.tilt);
    hairBack(cr, d, p);
    if (d.headphones) {
        // In cairo's y-down space the angles from 1.05 to 1.95 pi run over the top of the head.
        // The wide dark stroke lies under the narrower coloured one and shows as a border of 0.8
        // line widths on each side.
        stroke(cr, [&](cairo_t* k) { cairo_arc(k, 0, -d.headR * 0.1, d.headR * 1.08, M_PI * 1.05, M_PI * 1.95); },
               pal::outline, d.line * 3.2);
        stroke(cr, [&](cairo_t* k) { cairo_arc(k, 0, -d.headR * 0.1, d.headR * 1.08, M_PI * 1.05, M_PI * 1.95); },
               d.topAccent, d.line * 1.6);
    }
    toned(cr, [&](cairo_t* k) { headShape(k, d); }, d.skin, d.line, 0.06);
    face(cr, d, p);
    hairFront(cr, d, p);
    if (d.headphones)
        for (int s = -1; s <= 1; s += 2)
            toned(cr, [&](cairo_t* k) { roundedRect(k, s * d.headR * 1.02 - d.headR * 0.17, -d.headR * 0.35,
                                                    d.headR * 0.34, d.headR * 0.5, d.headR * 0.14); },
                  d.topAccent, d.line);
    cairo_restore(cr);
}

void drawMascot(cairo_t* cr, double x, double y, const MascotDesign& d, const MascotPose& p) {
    cairo_save(cr);
    // A positive bob moves the whole figure down, shoes included; a prop drawn separately does not
    // follow.
    cairo_translate(cr, x, y + p.bob);
    // Kneeling fully cuts the legs to 45 percent: 150 becomes 67.5 at squash 1. The hips,
    // shoulders and head are derived from this length and sink with it.
    double legLen = d.legLen * p.squash * (1 - 0.55 * p.kneel);
    // The torso takes just 15 percent of the squash. At 0.9 a leg of 150 shrinks to 135, but a
    // torso of 176 only to about 173.4.
    double torsoH = d.torsoH * (0.85 + 0.15 * p.squash);
    double hipY = -legLen;
    double shoulderY = hipY - torsoH;
    double lean = p.lean;
    double tw = d.torsoW;

    // Legs: from the hips to the shoes (knees forward when kneeling).
    for (int s = -1; s <= 1; s += 2) {
        // The feet ignore the lean, the hips take a quarter, the shoulders all of it and the head
        // 1.15 times, so the figure bends over planted shoes.
        double hx = s * tw * 0.22 + lean * 0.25, fx = s * tw * 0.3;
        // The knee moves 20 px toward the facing side at full kneel and sinks from half the leg
        // length above the ground to a fifth of it. With facing 0 it does not shift sideways.
        double kneeX = (hx + fx) / 2 + d.facing * p.kneel * 20, kneeY = hipY * 0.5 + p.kneel * legLen * 0.3;
        flat(cr, [&](cairo_t* k) { capsule(k, hx, hipY, kneeX, kneeY, d.limbW); }, d.bottom, d.line);
        flat(cr, [&](cairo_t* k) { capsule(k, kneeX, kneeY, fx, -d.limbW * 0.3, d.limbW * 0.9); }, d.bottom, d.line);
        toned(cr, [&](cairo_t* k) { ellipse(k, fx + d.facing * d.limbW * 0.25, -d.limbW * 0.3, d.limbW * 0.85, d.limbW * 0.5); },
              d.shoes, d.line);
    }

    // Arms hang from the shoulders; the back one is drawn behind the torso.
    int frontSide = d.facing == 0 ? 1 : d.facing;
    // Shoulder placement uses frontSide rather than facing, because a facing of 0 would put both
    // shoulders on the centre line and cancel the arm angles.
    Pt shoulderFront{frontSide * tw * 0.45 + lean, shoulderY + 16};
    Pt shoulderBack{-frontSide * tw * 0.45 + lean, shoulderY + 16};
    // The negated signs mirror the angles, so positive pose values swing either arm away from the
    // body. The darker sleeve sets this arm behind the torso.
    limb(cr, shoulderBack, -frontSide * p.armBack, -frontSide * p.elbowBack, d.armLen, d.limbW * 0.9, d.top.darker(0.12),
         d.skin, d.line, nullptr);

    // Torso: a rounded trapezoid leaning with the upper body.
    toned(cr, [&](cairo_t* k) {
        double r = 18;
        cairo_new_sub_path(k);
        cairo_move_to(k, -tw * 0.5 + lean, shoulderY + r);
        cairo_curve_to(k, -tw * 0.5 + lean, shoulderY, -tw * 0.5 + lean, shoulderY, -tw * 0.5 + lean + r, shoulderY);
        cairo_line_to(k, tw * 0.5 + lean - r, shoulderY);
        cairo_curve_to(k, tw * 0.5 + lean, shoulderY, tw * 0.5 + lean, shoulderY, tw * 0.5 + lean, shoulderY + r);
        // The hem is narrower than the shoulders, takes the hips' quarter of the lean and reaches
        // 8 px below the hips to cover the tops of the legs.
        cairo_line_to(k, tw * 0.42 + lean * 0.25, hipY + 8);
        cairo_line_to(k, -tw * 0.42 + lean * 0.25, hipY + 8);
        cairo_close_path(k);
    }, d.top, d.line);
    // A stripe across the chest.
    flat(cr, [&](cairo_t* k) {
        // The stripe runs from 38 to 52 percent of the torso height, about 67 to 92 px below the
        // shoulders for a torso of 176. Its lean weakens downward to stay with the slanted sides.
        cairo_move_to(k, -tw * 0.47 + lean, shoulderY + torsoH * 0.38);
        cairo_line_to(k, tw * 0.47 + lean * 0.9, shoulderY + torsoH * 0.38);
        cairo_line_to(k, tw * 0.46 + lean * 0.8, shoulderY + torsoH * 0.52);
        cairo_line_to(k, -tw * 0.46 + lean * 0.8, shoulderY + torsoH * 0.52);
        cairo_close_path(k);
    }, d.topAccent, 0);

    // Head on top, tilted.
    double headY = shoulderY - d.headR * 0.82;
    // The centre lies 0.82r above the shoulders while the head reaches 0.95r down, so it overlaps
    // the torso by 0.13r and no neck is needed.
    drawMascotHead(cr, lean * 1.15, headY, d, p);

    // Front arm with the microphone.
    Pt hand;
    // Drawn after the head so that a raised hand passes in front of the face. The hand position
    // returned here anchors the microphone.
    limb(cr, shoulderFront, frontSide * p.armFront, frontSide * p.elbowFront, d.armLen, d.limbW * 0.9, d.top, d.skin,
         d.line, &hand);
    if (d.mic) {
        // The microphone stands up out of the fist, tipped toward the face.
        cairo_save(cr);
        // From here the origin is the hand: the handle spans -36 to 12 in y, and the ball sits
        // above it at -46.
        cairo_translate(cr, hand.x, hand.y);
        cairo_rotate(cr, d.facing * 0.35);
        flat(cr, [&](cairo_t* k) { roundedRect(k, -7, -36, 14, 48, 6); }, Rgb::hex(0x3A3A48), d.line * 0.8);
        toned(cr, [&](cairo_t* k) { ellipse(k, 0, -46, 18, 18); }, Rgb::hex(0xB8BCC8), d.line * 0.8);
        stroke(cr, [&](cairo_t* k) {
            cairo_move_to(k, -12, -46);
            cairo_line_to(k, 12, -46);
        }, pal::outline.withAlpha(0.6), 3);
        cairo_restore(cr);
        // Repaints the hand at the size limb used, so that the fist covers the handle and seems to
        // grip it.
        flat(cr, [&](cairo_t* k) { ellipse(k, hand.x, hand.y, d.limbW * 0.62, d.limbW * 0.62); }, d.skin, d.line);
    }
    cairo_restore(cr);
    // Runs with the caller's transform restored and after all parts are painted. A missTint of 0
    // or less skips it, and a frame's over hook paints later, so it stays untinted.
    if (p.missTint > 0) tintDrawn(cr, pal::missTint, p.missTint);
}

} // namespace content
