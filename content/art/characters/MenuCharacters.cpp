// images/menucharacters: the story menu's three characters (Menu_Dad, Menu_BF with a confirm
// cheer, Menu_GF) and their records. Frames are about 340×370 so they stand on the menu's
// band (86 px top margin, 386 px tall).
#include "content/art/ArtJobs.h"
#include "content/art/characters/Designs.h"
#include "content/art/characters/Poses.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/common/Files.h"
#include "content/common/Json.h"

namespace content {

namespace {
Image menuFrame(const MascotDesign& d, const MascotPose& p, double scale, bool boombox) {
    Canvas c(340, 370);
    // Translating before scaling keeps the anchor in canvas pixels at any scale: the origin lands
    // at x 170, 10 px above the bottom edge, or 80 px above it with the boombox.
    cairo_translate(c.cr(), 170, boombox ? 290 : 360);
    cairo_scale(c.cr(), scale, scale);
    // Painted before the figure so that the figure covers it. idleFrames() adds up to 10 to bob,
    // so with a rest bob of 0 the division gives a value from 0 to 1 in step with the dip.
    if (boombox) drawBoombox(c.cr(), 0, 0, p.bob / 10);
    drawMascot(c.cr(), 0, 0, d, p);
    return c.image();
}

// The idle and confirm names must equal the prefixes passed to sheet() for the same image, or the
// record names frames the atlas lacks. An empty confirm is still written, as an empty string.
void writeRecord(const ArtOut& out, const std::string& name, const std::string& image, const std::string& idle,
                 const std::string& confirm, bool flipX) {
    Json doc = Json::object({{"image", image}, {"scale", 1}, {"position", Json::array({0, 0})},
                             {"idle_anim", idle}, {"confirm_anim", confirm}, {"flipX", flipX}});
    writeFile(out.images() / "menucharacters" / (name + ".json"), doc.dump() + "\n");
}

void sheet(const ArtOut& out, const std::string& image, const MascotDesign& d, double scale, bool boombox,
           const std::string& idlePrefix, const std::string& confirmPrefix) {
    SpriteSheet s;
    MascotPose rest = restPose();
    // Uses the same arm values as friendRest(), set before the frame builders copy the pose.
    if (boombox) {
        rest.armFront = rest.armBack = 0.5;
        rest.elbowFront = rest.elbowBack = 1.6;
    }
    for (const auto& p : idleFrames(rest, 12)) s.add(idlePrefix, menuFrame(d, p, scale, boombox));
    // With an empty prefix the sheet holds just the 12 idle frames; otherwise 6 more follow.
    if (!confirmPrefix.empty())
        for (const auto& p : heyFrames(rest, 6)) s.add(confirmPrefix, menuFrame(d, p, scale, boombox));
    s.write(out.images() / "menucharacters" / (image + ".png"));
}
} // namespace

void makeMenuCharacters(const ArtOut& out) {
    sheet(out, "Menu_Dad", opponentDesign(), 0.55, false, "M Dad Idle", "");
    // The confirm name repeats the idle prefix because this sheet has no confirm frames.
    writeRecord(out, "dad", "Menu_Dad", "M Dad Idle", "M Dad Idle", false);
    sheet(out, "Menu_BF", playerDesign(), 0.8, false, "M BF Idle", "M BF HEY");
    writeRecord(out, "bf", "Menu_BF", "M BF Idle", "M BF HEY", false);
    sheet(out, "Menu_GF", friendDesign(), 0.6, true, "M GF Idle", "");
    writeRecord(out, "gf", "Menu_GF", "M GF Idle", "", false);
    // The later weeks' opponents: idle only (no confirm animation).
    const struct {
        // Serves as both the castDesign() key and the record's file name, so "spooky" yields
        // spooky.json.
        const char* name;
        const char* image;
        const char* prefix;
        double scale;
    } opps[] = {{"spooky", "Menu_Spooky", "M Spooky Idle", 0.7}, {"volt", "Menu_Volt", "M Volt Idle", 0.55},
                {"marigold", "Menu_Marigold", "M Marigold Idle", 0.55}, {"tinsel", "Menu_Tinsel", "M Tinsel Idle", 0.5},
                {"kiri", "Menu_Kiri", "M Kiri Idle", 0.7}, {"brass", "Menu_Brass", "M Brass Idle", 0.5}};
    for (const auto& o : opps) {
        sheet(out, o.image, castDesign(o.name), o.scale, false, o.prefix, "");
        writeRecord(out, o.name, o.image, o.prefix, o.prefix, false);
    }
}

} // namespace content
