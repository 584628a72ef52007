// Dialogue art: the speech bubble (normal, loud and middle boxes, each appearing and open),
// the player's portrait and each week's opponent's with their records, and the pixel school's text
// boxes, hand pointer and portraits (week6).
#include <cmath>
#include <functional>

#include "content/art/ArtJobs.h"
#include "content/art/characters/Designs.h"
#include "content/art/kit/Draw.h"
#include "content/art/kit/Image.h"
#include "content/art/kit/Pixel.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/common/Files.h"
#include "content/common/Json.h"

namespace content {

namespace {
// A bubble [t] 0..1 of the way open; [loud] spiky; [tail] -1 left, 0 none (middle), 1 right.
Image bubble(double t, bool loud, int tail) {
    const int W = 1200, H = 420;
    Canvas c(W, H);
    cairo_t* cr = c.cr();
    // The scale runs from 0.4 at t 0 to full size at t 1; a quarter open gives 0.55. The canvas
    // keeps its size, so frames of one animation line up.
    double s = 0.4 + 0.6 * t;
    // Moving the centre to the origin, scaling, then moving back makes the bubble grow around the
    // canvas centre instead of its top left corner.
    cairo_translate(cr, W / 2.0, H / 2.0);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -W / 2.0, -H / 2.0);
    auto shape = [=](cairo_t* k) {
        if (loud) {
            cairo_new_path(k);
            // The count must stay even, because long and short points alternate and the last one
            // has to meet the first correctly.
            const int n = 28;
            for (int i = 0; i < n; ++i) {
                double a = i * 2 * M_PI / n, r = i % 2 ? 1.0 : 1.12;
                double x = W / 2.0 + std::cos(a) * 500 * r, y = 180 + std::sin(a) * 140 * r;
                if (i == 0) cairo_move_to(k, x, y); else cairo_line_to(k, x, y);
            }
            cairo_close_path(k);
        } else {
            roundedRect(k, 40, 30, W - 80, 300, 60);
        }
        if (tail != 0) {
            // The sign mirrors the tail: 1 centres it at x 980 with its tip at 1050, and -1
            // centres it at 220 with its tip at 150.
            double tx = W / 2.0 + tail * 380;
            cairo_move_to(k, tx - 40, 320);
            cairo_line_to(k, tx + tail * 70, 410);
            cairo_line_to(k, tx + 40, 320);
            cairo_close_path(k);
        }
    };
    // Opacity starts at 0.3 and is capped at 1, which it reaches at t 0.7, before the bubble is at
    // full size.
    flat(cr, shape, pal::white.withAlpha(std::min(1.0, 0.3 + t)), 10);
    return c.image();
}

// Builds a talking head's sprite sheet and the JSON record that describes it. The two are tied by
// text alone: the record holds the image name and the same frame names that were added to the
// sheet, so a rename has to reach both.
void portrait(const ArtOut& out, const std::string& name, const MascotDesign& design, const std::string& pos,
              std::vector<std::pair<std::string, Mood>> expressions, int facing) {
    SpriteSheet sheet;
    MascotDesign d = design;
    d.facing = facing;
    Json anims = Json::array();
    for (const auto& [anim, mood] : expressions) {
        std::string loop = name + " " + anim + " talk", idle = name + " " + anim + " idle";
        for (int f = 0; f < 6; ++f)
            for (int talking = 0; talking < 2; ++talking) {
                // Idle stops after two frames while talking runs for six, so each expression adds
                // eight frames.
                if (talking == 0 && f > 1) continue;
                Canvas c(520, 520);
                MascotPose p;
                p.mood = mood;
                // Talking alternates between a nearly closed and a wide mouth, 0.2 and 0.7, on
                // even and odd frames; idle keeps it shut.
                p.mouth = talking ? (f % 2 ? 0.7 : 0.2) : 0;
                p.tilt = 0.03 * facing;
                // The head is drawn around the origin, so it is moved into place first and scaled
                // second; the other order would double the offset too.
                cairo_translate(c.cr(), 260, 280);
                cairo_scale(c.cr(), 2.0, 2.0);
                drawMascotHead(c.cr(), 0, 0, d, p);
                sheet.add(talking ? loop : idle, c.image());
            }
        anims.push(Json::object({{"anim", anim}, {"loop_name", loop}, {"loop_offsets", Json::array({0, 0})},
                                 {"idle_name", idle}, {"idle_offsets", Json::array({0, 0})}}));
    }
    // The sheet goes into the shared library's images, while its record goes into the default
    // images folder.
    sheet.write(out.images("shared") / "dialogue" / (name + ".png"));
    Json rec = Json::object({{"image", name}, {"dialogue_pos", pos}, {"no_antialiasing", false},
                             {"position", Json::array({pos == "left" ? 0 : 0, 0})}, {"scale", 1},
                             {"animations", anims}});
    writeFile(out.images() / "dialogue" / (name + ".json"), rec.dump() + "\n");
}

// Side of one art pixel in output pixels. Shapes are drawn at full output size and then reduced to
// blocks of this size.
constexpr int kZoom = 6;

// A pixel text box [t] of the way in, [w]×[h] pixels, in [fill] with a [trim] border.
Image pixelBox(double t, const Rgb& fill, const Rgb& trim, bool jagged) {
    const int w = 180, h = 60;
    Canvas c(w * kZoom, h * kZoom);
    cairo_t* cr = c.cr();
    // The box starts at a fifth of its size and is full at t 0.8, so with six frames the scales
    // are 0.2, 0.4, 0.6, 0.8, 1 and 1.
    double s = std::min(1.0, 0.2 + t);
    cairo_translate(cr, w * kZoom / 2.0, h * kZoom / 2.0);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -w * kZoom / 2.0, -h * kZoom / 2.0);
    flat(cr, [=](cairo_t* k) {
        if (jagged) {
            // These points are in output pixels on the 1080 by 360 canvas and don't follow w, h or
            // kZoom, so a change to any of those means redrawing them.
            polygon(k, {30.0, 40.0, 300.0, 10.0, 600.0, 50.0, 1050.0, 20.0, 1050.0, 330.0, 700.0, 350.0, 300.0, 320.0, 20.0, 340.0});
        } else {
            roundedRect(k, 20, 20, w * kZoom - 40, h * kZoom - 40, 36);
        }
    }, fill, 24);
    stroke(cr, [=](cairo_t* k) { roundedRect(k, 50, 50, w * kZoom - 100, h * kZoom - 100, 24); }, trim, 12);
    // Pixelating comes last so that the fill, outline and trim all fall on the same block grid.
    return pixelate(c.image(), kZoom);
}

void schoolBoxes(const ArtOut& out) {
    auto dir = out.images("week6") / "weeb";
    struct Box {
        const char* key;
        const char* prefix;
        int frames;
        Rgb fill, trim;
        bool jagged;
    } boxes[] = {
        {"dialogueBox-pixel", "Text Box Appear", 6, Rgb::hex(0xF4F1E6), Rgb::hex(0xE890B8), false},
        {"dialogueBox-senpaiMad", "SENPAI ANGRY IMPACT SPEECH", 6, Rgb::hex(0xF4F1E6), Rgb::hex(0xE8484F), true},
        {"dialogueBox-evil", "Spirit Textbox spawn", 12, Rgb::hex(0x2A1020), Rgb::hex(0xFF2A4A), true},
    };
    for (const auto& b : boxes) {
        SpriteSheet s;
        // Dividing by one less than the count makes the first frame 0 and the last exactly 1; a
        // box therefore needs at least two frames, as a single one would divide zero by zero.
        for (int f = 0; f < b.frames; ++f) s.add(b.prefix, pixelBox(f / double(b.frames - 1), b.fill, b.trim, b.jagged));
        // The single open frame the text-list box shows: frame 4 (11 for the spirit's box).
        for (int f = 0; f < b.frames; ++f) s.add(std::string(b.prefix) + " instance 1", pixelBox(1, b.fill, b.trim, b.jagged));
        s.write(dir / "pixelUI" / (std::string(b.key) + ".png"));
    }
    Canvas hand(16 * kZoom, 12 * kZoom);
    flat(hand.cr(), [](cairo_t* k) { polygon(k, {6.0, 6.0, 90.0, 36.0, 6.0, 66.0}); }, pal::white, 10);
    pixelate(hand.image(), kZoom).savePng(dir / "pixelUI" / "hand_textbox.png");
    // The design is taken by value, so turning it to face the other way doesn't touch the caller's
    // copy.
    auto enter = [&](const std::string& key, const std::string& prefix, MascotDesign d, int facing) {
        d.facing = facing;
        SpriteSheet s;
        for (int f = 0; f < 8; ++f) {
            Canvas c(420, 420);
            MascotPose p;
            p.mouth = f > 4 ? 0.3 : 0;
            // Slides the head in by 20 pixels a frame and ends centred on frame 7: facing 1 starts
            // at x 70 and moves right, facing -1 starts at x 350 and moves left.
            cairo_translate(c.cr(), 210 + facing * -20.0 * (7 - f), 220);
            cairo_scale(c.cr(), 1.8, 1.8);
            drawMascotHead(c.cr(), 0, 0, d, p);
            s.add(prefix, pixelate(c.image(), kZoom));
        }
        s.write(dir / (key + ".png"));
    };
    MascotDesign bf = playerDesign();
    // Set on a local copy, so the player's ordinary portrait, drawn from a separate playerDesign
    // call, doesn't get this line value.
    bf.line = 8;
    enter("senpaiPortrait", "Senpai Portrait Enter", castDesign("kiri"), 1);
    enter("bfPortrait", "Boyfriend portrait enter", bf, -1);
}
} // namespace

void makeDialogue(const ArtOut& out) {
    // Each bubble style adds four identical steady frames and five opening ones, whose t runs 0,
    // 0.25, 0.5, 0.75, 1, so an opening ends on the steady picture. Capitals differ from one frame
    // name to the next and are part of the name, so keep them exactly.
    SpriteSheet sb;
    for (int f = 0; f < 4; ++f) sb.add("speech bubble normal", bubble(1, false, 1));
    for (int f = 0; f < 5; ++f) sb.add("Speech Bubble Normal Open", bubble(f / 4.0, false, 1));
    for (int f = 0; f < 4; ++f) sb.add("AHH speech bubble", bubble(1, true, 1));
    for (int f = 0; f < 5; ++f) sb.add("speech bubble loud open", bubble(f / 4.0, true, 1));
    for (int f = 0; f < 4; ++f) sb.add("speech bubble middle", bubble(1, false, 0));
    for (int f = 0; f < 5; ++f) sb.add("Speech Bubble Middle Open", bubble(f / 4.0, false, 0));
    for (int f = 0; f < 4; ++f) sb.add("AHH Speech Bubble middle", bubble(1, true, 0));
    for (int f = 0; f < 5; ++f) sb.add("speech bubble Middle loud open", bubble(f / 4.0, true, 0));
    sb.write(out.images("shared") / "speech_bubble.png");
    portrait(out, "bf", playerDesign(), "right", {{"talk", Mood::Singing}, {"happy", Mood::Happy}, {"worried", Mood::Worried}}, -1);
    portrait(out, "dad", opponentDesign(), "left", {{"talk", Mood::Singing}, {"smug", Mood::Happy}}, 1);
    // The other weeks' speakers, for the dialogue that opens each week's first song.
    portrait(out, "gf", friendDesign(), "left", {{"talk", Mood::Singing}, {"happy", Mood::Happy}}, 1);
    // Each name serves both as the castDesign key and as the portrait's file name.
    for (const char* name : {"spooky", "volt", "marigold", "tinsel", "kiri", "brass"})
        portrait(out, name, castDesign(name), "left", {{"talk", Mood::Singing}, {"happy", Mood::Happy}}, 1);
    schoolBoxes(out);
}

} // namespace content
