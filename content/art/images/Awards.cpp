// Award icons (images/achievements): one 150×150 medal per award tag the game gives, and the
// common locked image. Each medal is a round badge in the award's colour with its own emblem,
// so the awards screen (at 0.7 scale) and the pop-up (at 2/3) tell them apart at a glance.
#include <cmath>
#include <functional>
#include <string>

#include "content/art/ArtJobs.h"
#include "content/art/images/Arrow.h"
#include "content/art/kit/Draw.h"
#include "content/art/kit/Image.h"
#include "content/art/kit/Text.h"

namespace content {

namespace {

// Draws one medal per row of a table and saves each as a PNG named by its tag, then saves the
// shared locked icon. The rows pair two colours with an emblem, a callback that paints on a
// ready-made badge. Building the table draws nothing: the emblems run later, when the final loop
// passes each row to medal, so they must own whatever they need. Emblems work in plain icon
// pixels, with kMid as the centre line and the disc centred at y 66.
constexpr int kSize = 150;  // icon width and height, pixels
constexpr double kMid = kSize / 2.0;

using Emblem = std::function<void(cairo_t*)>;

// The medal: a ribbon behind, a toned disc with a light rim, the emblem on top.
Image medal(const Rgb& fill, const Rgb& ribbon, const Emblem& emblem) {
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    // The ribbon tails start at y 86, inside the disc that reaches down to y 124, so the disc must
    // be painted after them to hide their tops.
    toned(cr, [](cairo_t* k) { polygon(k, {38.0, 86.0, 62.0, 86.0, 54.0, 146.0, 42.0, 134.0, 28.0, 142.0}); }, ribbon, 4);
    toned(cr, [](cairo_t* k) { polygon(k, {88.0, 86.0, 112.0, 86.0, 122.0, 142.0, 108.0, 134.0, 96.0, 146.0}); }, ribbon, 4);
    toned(cr, [](cairo_t* k) { ellipse(k, kMid, 66, 58, 58); }, fill, 5, 0.14);
    stroke(cr, [](cairo_t* k) { ellipse(k, kMid, 66, 46, 46); }, fill.mix(pal::white, 0.45), 4);
    // The save and restore pair undoes any transform, clip or colour an emblem sets on the shared
    // context.
    cairo_save(cr);
    emblem(cr);
    cairo_restore(cr);
    return c.image();
}

// A five-pointed star centred on ([cx], [cy]) with outer radius [r].
void star(cairo_t* k, double cx, double cy, double r) {
    // Starting a new path drops whatever was being built, so a star can't be added to an earlier
    // shape; the caller fills the finished path.
    cairo_new_path(k);
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart alternate between the outer radius and 0.45 of it. Since y
        // grows downwards, the start angle of -90 degrees puts the first tip straight up, at (cx,
        // cy - r).
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
        const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        if (i == 0) cairo_move_to(k, x, y);
        else cairo_line_to(k, x, y);
    }
    cairo_close_path(k);
}

// The lambda captures by value because it runs after the arguments of this call are gone.
Emblem text(const std::string& s, double size, const Rgb& fill = pal::white) {
    return [=](cairo_t* cr) {
        double fs = size;
        const TextBox b = measureText(fonts::rounded, fs, s);
        // Text wider than 80 pixels is scaled down to that width: at size 40, a measured width of
        // 100 would give size 32.
        if (b.w > 80) fs *= 80 / b.w;
        drawTextCentred(cr, fonts::rounded, fs, s, kMid, 68, fill, 5);
    };
}

Emblem arrows(std::initializer_list<int> lanes, double size) {
    // The list is copied into a vector because the array behind an initializer_list doesn't
    // outlive the call's full expression, while the emblem is drawn later.
    std::vector<int> list(lanes);
    return [=](cairo_t* cr) {
        // Centres the row on kMid: two arrows of size 44 are 41.8 apart, at x 54.1 and 95.9.
        // Converting the count to double before subtracting keeps an empty list from wrapping
        // round; it then draws nothing.
        const double step = size * 0.95, x0 = kMid - step * (double(list.size()) - 1) / 2;
        for (std::size_t i = 0; i < list.size(); ++i)
            drawArrow(cr, x0 + step * double(i), 66, size, list[i], pal::lane(list[i]), 4);
    };
}

// The week medals: the week's number under a small star.
Emblem weekMark(int week) {
    return [=](cairo_t* cr) {
        toned(cr, [](cairo_t* k) { star(k, kMid, 34, 15); }, pal::white, 3);
        drawTextCentred(cr, fonts::rounded, 50, std::to_string(week), kMid, 78, pal::white, 5);
    };
}

// The tag is also the file name, so it must be unique and valid in a path.
struct Award {
    const char* tag;
    Rgb fill, ribbon;
    Emblem emblem;
};

Image locked() {
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    toned(cr, [](cairo_t* k) { ellipse(k, kMid, 66, 58, 58); }, Rgb::hex(0x4A4A5A), 5, 0.06);
    // The arc runs over the top from left to right and ends at the right leg, which the next line
    // continues; the left leg needs its own move. Both legs end at y 70, and the body drawn next
    // starts at y 66 and covers their ends.
    stroke(cr, [](cairo_t* k) { cairo_arc(k, kMid, 58, 20, M_PI, 2 * M_PI); cairo_line_to(k, kMid + 20, 70); cairo_move_to(k, kMid - 20, 70); cairo_line_to(k, kMid - 20, 58); },
           Rgb::hex(0xB8BCC8), 9);
    toned(cr, [](cairo_t* k) { roundedRect(k, kMid - 30, 66, 60, 44, 9); }, Rgb::hex(0x8A8A9A), 5);
    return c.image();
}

} // namespace

void makeAwards(const ArtOut& out) {
    const auto dir = out.images() / "achievements";
    const Rgb gold = pal::gold, night = Rgb::hex(0x2B2160);
    const Award awards[] = {
        {"tunekonight_play", night, pal::pink,
         [](cairo_t* cr) {
             flat(cr, [](cairo_t* k) { ellipse(k, kMid - 6, 64, 28, 28); }, Rgb::hex(0xFFF1C4), 4);
             // Repeats the hex value of the medal's night fill to cut the pale disc into a
             // crescent, so the two colours must change together.
             flat(cr, [](cairo_t* k) { ellipse(k, kMid + 8, 56, 24, 24); }, Rgb::hex(0x2B2160), 0);
             toned(cr, [](cairo_t* k) { star(k, kMid + 26, 88, 9); }, pal::gold, 2);
         }},
        {"week1_nomiss", gold, Rgb::hex(0xE0607A), weekMark(1)},
        {"week2_nomiss", gold, Rgb::hex(0x6A3FA0), weekMark(2)},
        {"week3_nomiss", gold, Rgb::hex(0x2FA8FF), weekMark(3)},
        {"week4_nomiss", gold, Rgb::hex(0xFF8A5C), weekMark(4)},
        {"week5_nomiss", gold, Rgb::hex(0x1E8A4A), weekMark(5)},
        {"week6_nomiss", gold, Rgb::hex(0xFF9EC8), weekMark(6)},
        {"week7_nomiss", gold, Rgb::hex(0x8A6A3A), weekMark(7)},
        {"ur_bad", Rgb::hex(0x5A6A8A), Rgb::hex(0x3A3A4A),
         [](cairo_t* cr) {
             drawArrow(cr, kMid, 62, 64, 1, pal::missTint, 4);
             stroke(cr, [](cairo_t* k) { cairo_move_to(k, kMid - 30, 34); cairo_line_to(k, kMid + 30, 96); }, pal::laneRight, 7);
         }},
        {"ur_good", Rgb::hex(0xFFD86A), pal::laneUp,
         [](cairo_t* cr) {
             toned(cr, [](cairo_t* k) { polygon(k, {40.0, 88.0, 36.0, 44.0, 56.0, 62.0, 75.0, 34.0, 94.0, 62.0, 114.0, 44.0, 110.0, 88.0}); }, pal::white, 4);
             drawTextCentred(cr, fonts::rounded, 20, "100", kMid, 104, pal::outline, 0);
         }},
        {"hype", Rgb::hex(0xF9393F), pal::gold,
         [](cairo_t* cr) {
             toned(cr, [](cairo_t* k) { polygon(k, {84.0, 22.0, 52.0, 72.0, 72.0, 72.0, 62.0, 112.0, 98.0, 56.0, 78.0, 56.0}); }, pal::gold, 4);
         }},
        {"two_keys", Rgb::hex(0x3A6AD8), pal::white, arrows({0, 3}, 44)},
        {"toastie", Rgb::hex(0xC89A6A), Rgb::hex(0x7A5A3A),
         [](cairo_t* cr) {
             // Painted from back to front: the body, the two slices rising above it, then the dark
             // slot across their lower parts so that they seem to sit in it.
             toned(cr, [](cairo_t* k) { roundedRect(k, 40, 58, 70, 44, 12); }, Rgb::hex(0xD8DCE8), 4);
             toned(cr, [](cairo_t* k) { roundedRect(k, 52, 34, 20, 30, 5); roundedRect(k, 78, 34, 20, 30, 5); }, Rgb::hex(0xE8B060), 4);
             flat(cr, [](cairo_t* k) { roundedRect(k, 48, 52, 54, 10, 4); }, Rgb::hex(0x5A5A6A), 0);
         }},
        {"debugger", Rgb::hex(0x1E8A4A), Rgb::hex(0x12FA05), text("{ }", 54)},
        {"oversinging", pal::laneLeft, Rgb::hex(0x00A8C8),
         [](cairo_t* cr) {
             // The wide dark capsule leaves an edge around the narrower coloured one. Each
             // cairo_fill clears the path, so the second capsule starts afresh, and the arrow goes
             // last to cover the upper end.
             capsule(cr, kMid, 54, kMid, 112, 16);
             setColor(cr, pal::outline);
             cairo_fill(cr);
             capsule(cr, kMid, 54, kMid, 108, 9);
             setColor(cr, pal::lane(2));
             cairo_fill(cr);
             drawArrow(cr, kMid, 44, 50, 2, pal::lane(2), 4);
         }},
        {"roadkill_enthusiast", Rgb::hex(0xFF8A1E), Rgb::hex(0x8A3A5A), text("100", 40)},
    };
    for (const Award& a : awards) medal(a.fill, a.ribbon, a.emblem).savePng(dir / (std::string(a.tag) + ".png"));
    locked().savePng(dir / "lockedachievement.png");
}

} // namespace content
