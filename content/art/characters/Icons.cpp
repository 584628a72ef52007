// icons/icon-<name>: health icons, two 150×150 faces side by side (normal, losing), drawn from
// the characters' heads; icon-face is the neutral fallback.
#include "content/art/ArtJobs.h"
#include "content/art/characters/Designs.h"
#include "content/art/ArtJobs.h"
#include "content/art/kit/Image.h"
#include "content/art/kit/Pixel.h"

namespace content {

namespace {
void icon(const ArtOut& out, const std::string& name, MascotDesign d, double scale, double dy, bool pixel = false) {
    Canvas c(300, 150);
    // Icons face right, toward the player; the player's own icon is mirrored by the game.
    if (d.facing != 0) d.facing = 1;
    for (int f = 0; f < 2; ++f) {
        MascotPose p;
        p.mood = f == 0 ? Mood::Happy : Mood::Worried;
        p.mouth = f == 0 ? 0 : 0.3;
        p.tilt = f == 0 ? 0 : 0.12;
        cairo_save(c.cr());
        cairo_translate(c.cr(), 75 + 150 * f, 75 + dy);
        cairo_scale(c.cr(), scale, scale);
        drawMascotHead(c.cr(), 0, 0, d, p);
        cairo_restore(c.cr());
    }
    // Pixel icons are drawn in blocks of 6, for nearest filtering.
    (pixel ? enlarge(pixelate(c.image(), 6), 6) : c.image()).savePng(out.images() / "icons" / ("icon-" + name + ".png"));
}
} // namespace

void makeIcons(const ArtOut& out) {
    icon(out, "bf", playerDesign(), 0.62, 14);
    icon(out, "dad", opponentDesign(), 0.62, 6);
    icon(out, "gf", friendDesign(), 0.6, 8);
    icon(out, "spooky", castDesign("spooky"), 0.66, 10);
    icon(out, "volt", castDesign("volt"), 0.6, 14);
    icon(out, "marigold", castDesign("marigold"), 0.6, 10);
    icon(out, "tinsel", castDesign("tinsel"), 0.62, 8);
    icon(out, "frostbite", castDesign("frostbite"), 0.6, 12);
    icon(out, "brass", castDesign("brass"), 0.62, 6);
    icon(out, "speaker", castDesign("speaker"), 0.62, 14);
    MascotDesign bfPixel = playerDesign();
    bfPixel.line = 8;
    icon(out, "bf-pixel", bfPixel, 0.62, 14, true);
    icon(out, "kiri-pixel", castDesign("kiri"), 0.62, 8, true);
    icon(out, "ghost-pixel", castDesign("kiri-ghost"), 0.62, 12, true);
    // The fallback: a plain round face with no hair.
    MascotDesign face = playerDesign();
    face.hairStyle = Hair::Slick;
    face.hair = Rgb::hex(0xA8A8B8);
    face.skin = Rgb::hex(0xE0E0E8);
    icon(out, "face", face, 0.7, 8);
}

} // namespace content
