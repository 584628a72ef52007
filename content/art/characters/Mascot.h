// Mascot: the shared figure rig every character is drawn with. A design fixes proportions,
// colours and features; a pose places the body for one frame. Coordinates: the origin is
// between the feet, y grows downward, sizes are in pixels at scale 1.
#pragma once

#include <cairo.h>

#include "content/art/kit/Draw.h"

namespace content {

enum class Hair { Spikes, Slick, Buns };
enum class Mood { Happy, Singing, Worried, Scared, Sad, Dead };

struct MascotDesign {
    Rgb skin, hair, top, topAccent, bottom, shoes, eyes;
    Hair hairStyle = Hair::Spikes;
    double headR = 80;       // head radius
    double headSquare = 0;   // 0 round .. 1 rounded square
    double torsoW = 110, torsoH = 110;
    double legLen = 80, armLen = 100, limbW = 30;
    int facing = -1;         // -1 looks left, 1 right, 0 front
    bool mic = true;         // holds a microphone in the front hand
    bool shades = false;
    bool moustache = false;
    bool headphones = false;
    double line = 5;         // outline width
};

struct MascotPose {
    double bob = 0;        // whole body down (px)
    double squash = 1;     // torso and legs height factor (crouch < 1 < stretch)
    double lean = 0;       // upper body sideways shift (px, + right)
    double tilt = 0;       // head rotation (radians, + clockwise)
    double armBack = 0.25; // back arm angle from hanging (radians, + outward/up)
    double armFront = 0.6; // front (mic) arm angle
    double elbowBack = 0.3, elbowFront = 1.2;  // elbow bends (radians)
    double mouth = 0;      // 0 closed .. 1 wide open
    Mood mood = Mood::Happy;
    double lookX = 0, lookY = 0;  // pupil shift (-1..1)
    double hairSwing = 0;  // sideways swing of loose hair (px)
    double missTint = 0;   // blue-purple wash (0..1)
    double kneel = 0;      // 0 standing .. 1 on the knees
};

// Draws the figure with its feet at (x, y).
void drawMascot(cairo_t* cr, double x, double y, const MascotDesign& d, const MascotPose& p);

// Draws only the head centred on (x, y) (health icons, title art).
void drawMascotHead(cairo_t* cr, double x, double y, const MascotDesign& d, const MascotPose& p);

} // namespace content
