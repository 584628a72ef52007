// NOTE_assets: the four lane arrows, their hold pieces and ends, and the receptors (static in
// grey, pressed and confirm in the lane colour) in one sheet.
#include <cmath>

#include "content/art/ArtJobs.h"
#include "content/art/kit/Draw.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/art/images/Arrow.h"

namespace content {

namespace {
// The skin being drawn: the lane colours, or the dark crimson of the notes to dodge.
thread_local bool tHurt = false;
// Depends on tHurt, so makeNotes must set the flag before it draws anything. The dodge skin keeps
// a 0.15 share of the lane colour so that its lanes still differ slightly.
Rgb skinColour(int lane) { return tHurt ? Rgb::hex(0x6A1A3A).mix(pal::lane(lane), 0.15) : pal::lane(lane); }
// The name tables and pal::lane share one lane index, 0 to 3 for left, down, up and right, so
// their order must stay in step. The colour words are fixed frame names, used unchanged in the
// dodge sheet.
const char* kColour[] = {"purple", "blue", "green", "red"};
const char* kDir[] = {"left", "down", "up", "right"};
const char* kDirUpper[] = {"LEFT", "DOWN", "UP", "RIGHT"};

constexpr int kNoteSize = 160;     // note and receptor frames
constexpr int kConfirmSize = 230;  // confirm frames carry a glow ring
constexpr int kHoldW = 52;

Image note(int lane) {
    Canvas c(kNoteSize, kNoteSize);
    drawArrow(c.cr(), kNoteSize / 2.0, kNoteSize / 2.0, 148, lane, skinColour(lane), 9);
    return c.image();
}

// Uses a fixed grey instead of skinColour, so resting receptors look the same in both sheets.
Image receptorStatic(int lane) {
    Canvas c(kNoteSize, kNoteSize);
    drawArrow(c.cr(), kNoteSize / 2.0, kNoteSize / 2.0, 148, lane, Rgb::hex(0x8FA5B8), 9);
    return c.image();
}

Image receptorPressed(int lane, int frame) {
    Canvas c(kNoteSize, kNoteSize);
    double size = 148 * (frame == 0 ? 0.86 : 0.9);
    drawArrow(c.cr(), kNoteSize / 2.0, kNoteSize / 2.0, size, lane, skinColour(lane).mix(Rgb::hex(0x8FA5B8), 0.45), 9);
    return c.image();
}

Image receptorConfirm(int lane, int frame) {
    Canvas c(kConfirmSize, kConfirmSize);
    cairo_t* cr = c.cr();
    double cx = kConfirmSize / 2.0;
    // A bright ring that widens and fades across the four frames.
    double t = frame / 3.0;
    Rgb glow = skinColour(lane).lighter(0.5);
    // From frame 0 to 3 the radius grows from 80 to 108 while the line thins from 14 to 6. The
    // outer edge thus ends at 111, inside the 115 available from the centre.
    ellipse(cr, cx, cx, 80 + 28 * t, 80 + 28 * t);
    cairo_set_line_width(cr, 14 - 8 * t);
    setColor(cr, glow.withAlpha(0.85 - 0.6 * t));
    cairo_stroke(cr);
    // The arrow pops to 1.08 on the first frame, then settles through 1.00, 0.98 and 0.96.
    double size = 148 * (frame == 0 ? 1.08 : 1.02 - 0.02 * frame);
    drawArrow(cr, cx, cx, size, lane, skinColour(lane).lighter(0.28 - 0.06 * frame), 9);
    return c.image();
}

Image holdPiece(int lane) {
    Canvas c(kHoldW, 44);
    cairo_t* cr = c.cr();
    Rgb col = skinColour(lane);
    // The body and its side edges run the full height with no line at top or bottom, so pieces
    // placed end to end join without a seam.
    cairo_rectangle(cr, 6, 0, kHoldW - 12, 44);
    setColor(cr, col);
    cairo_fill(cr);
    cairo_rectangle(cr, 14, 0, 8, 44);
    setColor(cr, col.lighter(0.45));
    cairo_fill(cr);
    setColor(cr, pal::outline);
    cairo_rectangle(cr, 3, 0, 5, 44);
    cairo_rectangle(cr, kHoldW - 8, 0, 5, 44);
    cairo_fill(cr);
    return c.image();
}

Image holdEnd(int lane) {
    Canvas c(kHoldW, 64);
    cairo_t* cr = c.cr();
    Rgb col = skinColour(lane);
    auto shape = [](cairo_t* k) {
        // The shape begins above the canvas so that its top is cut off flat, ready to meet a hold
        // piece.
        cairo_move_to(k, 5.5, -4);
        cairo_line_to(k, 5.5, 38);
        cairo_curve_to(k, 5.5, 62, kHoldW - 5.5, 62, kHoldW - 5.5, 38);
        cairo_line_to(k, kHoldW - 5.5, -4);
        cairo_close_path(k);
    };
    shape(cr);
    setColor(cr, col);
    cairo_fill(cr);
    cairo_rectangle(cr, 14, 0, 8, 40);
    setColor(cr, col.lighter(0.45));
    cairo_fill(cr);
    // The outline is traced again as an open path, since stroking the closed shape could put a
    // line across the joint. A width of 5 centred on x 5.5 covers 3 to 8, the same columns as the
    // hold piece's edge.
    cairo_move_to(cr, 5.5, 0);
    cairo_line_to(cr, 5.5, 38);
    cairo_curve_to(cr, 5.5, 62, kHoldW - 5.5, 62, kHoldW - 5.5, 38);
    cairo_line_to(cr, kHoldW - 5.5, 0);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    return c.image();
}
} // namespace

void makeNotes(const ArtOut& out) {
    for (bool hurt : {false, true}) {
        // Set before any frame of this pass is drawn, because the drawing functions read the flag
        // instead of taking a parameter.
        tHurt = hurt;
        SpriteSheet sheet;
        for (int lane = 0; lane < 4; ++lane) {
            sheet.add(kColour[lane], note(lane));
            sheet.add(std::string(kColour[lane]) + " hold piece", holdPiece(lane));
            sheet.add(std::string(kColour[lane]) + " hold end", holdEnd(lane));
    }
    for (int lane = 0; lane < 4; ++lane) {
        sheet.add(std::string("arrow") + kDirUpper[lane], receptorStatic(lane));
        // Four frames show two poses, the smaller arrow twice and then the slightly larger one
        // twice.
        for (int f = 0; f < 4; ++f) sheet.add(std::string(kDir[lane]) + " press", receptorPressed(lane, f < 2 ? 0 : 1));
        for (int f = 0; f < 4; ++f) sheet.add(std::string(kDir[lane]) + " confirm", receptorConfirm(lane, f));
    }
    sheet.write(out.images("shared") / (hurt ? "HURTNOTE_assets.png" : "NOTE_assets.png"));
    }
    // Puts the flag back so that later drawing on this thread gets the normal lane colours.
    tHurt = false;
}

} // namespace content
