// Stage previews for the contact sheets: each built-in stage's props placed where the stage
// code puts them (positions and sizes as the game builds them, scroll factors ignored), with
// the chart's three characters standing at the stage file's spots, as the camera would frame
// them at the stage's zoom. Used to check that floors, props and feet line up.
#include "content/art/StageComposite.h"

#include <cairo.h>
#include <pugixml.hpp>

#include <cmath>
#include <fstream>
#include <sstream>

#include "content/art/kit/Image.h"
#include "runtime/json/Json.h"

namespace content {

namespace fs = std::filesystem;

namespace {
// Rebuilds each stage as a still picture from a table of looks, the stage's JSON file and the
// character records. renderStageComposites sets one camera transform per stage and then draws in
// stage coordinates, back to front: props, friend, opponent, player, front props. drawProps and
// drawCharacter both get their picture from firstFrame and put it down through place. A JSON file
// that does not parse turns into a default value that is not a map; for a stage this counts as a
// failure, for a character it only leaves the figure out.
struct Prop {
    std::string key;  // under images/ of [lib]
    double x, y;
    double sized = 0;   // width × this (0 = as is)
    double scale = 1;   // a plain scale, about the frame's centre (no hitbox update)
    double width = 0;   // a fixed width (the school's units)
};

// lib is the folder under the assets whose images hold the props. The three names are record files
// under characters/, stood at the stage file's boyfriend, girlfriend and opponent spots.
struct StageLook {
    std::string stage, lib;
    std::vector<Prop> props;
    std::string player, friendName, opponent;
    std::vector<Prop> front;  // drawn over the characters
};

// A file that cannot be opened gives an empty string, so it is left to the parser in load to
// reject it.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

rt::Value load(const fs::path& p) {
    auto parsed = rt::json::parse(readText(p), p.string());
    return parsed.ok() ? parsed.value() : rt::Value();
}

// Gives a default value when v is not a map, so callers can test the result's type without first
// checking what they looked it up in.
rt::Value member(const rt::Value& v, std::string_view key) { return v.isMap() ? v.asMap()->get(key) : rt::Value(); }

// The first frame of an atlas (untrimmed box), or the plain image.
Image firstFrame(const fs::path& base, const std::string& prefix = "") {
    fs::path png = base, xml = base;
    // Appending adds the extension to the whole name, so a dot inside a key would be kept, where
    // replace_extension would cut the name there.
    png += ".png";
    xml += ".xml";
    Image sheet = Image::loadPng(png);
    // Without an XML the picture is a plain image and is returned whole; a picture that did not
    // load is returned empty, which place then skips.
    if (sheet.empty() || !fs::exists(xml)) return sheet;
    pugi::xml_document doc;
    if (!doc.load_file(xml.c_str())) return sheet;
    for (auto sub : doc.child("TextureAtlas").children("SubTexture")) {
        std::string name = sub.attribute("name").as_string();
        // rfind from position 0 matches only at the start of the name. An empty prefix accepts the
        // entry listed first.
        if (!prefix.empty() && name.rfind(prefix, 0) != 0) continue;
        int x = sub.attribute("x").as_int(), y = sub.attribute("y").as_int();
        int w = sub.attribute("width").as_int(), h = sub.attribute("height").as_int();
        int fx = sub.attribute("frameX").as_int(), fy = sub.attribute("frameY").as_int();
        int fw = sub.attribute("frameWidth").as_int(w), fh = sub.attribute("frameHeight").as_int(h);
        Image frame(std::max(1, fw), std::max(1, fh));
        cairo_t* cr = cairo_create(frame.surface());
        // The box keeps the blank border that trimming took away: with frameX = -12, a width of 70
        // and a frameWidth of 100, 12 columns stay clear on the left and 18 on the right. Without
        // it the picture would sit too far up and left on the stage.
        cairo_rectangle(cr, -fx, -fy, w, h);
        cairo_clip(cr);
        cairo_set_source_surface(cr, sheet.surface(), -fx - x, -fy - y);
        cairo_paint(cr);
        cairo_destroy(cr);
        return frame;
    }
    // No entry matched the prefix, so the whole atlas is returned and the wrong name shows plainly
    // in the preview.
    return sheet;
}

void place(cairo_t* cr, const Image& im, double x, double y, double sx, double sy, bool nearest) {
    if (im.empty()) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, im.surface(), 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after
    // cairo_set_source_surface, which installs a new one.
    if (nearest) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A prop is sized in one of three ways. sized and width keep its top left corner at x, y, and
// width wins if both are given; the plain scale grows it about its centre.
void drawProps(cairo_t* cr, const fs::path& images, const std::vector<Prop>& props, bool pixel) {
    for (const auto& p : props) {
        Image im = firstFrame(images / p.key);
        double s = p.scale;
        double x = p.x, y = p.y;
        // Rounds the new width down to whole pixels and takes the scale from that: 333 px at 0.85
        // is 283.05, so the scale is 283 / 333.
        if (p.sized > 0) s = std::floor(im.width() * p.sized) / std::max(1, im.width());
        if (p.width > 0) s = p.width / std::max(1, im.width());
        // Half of the added size goes to each side: a picture 100 px wide at scale 6 moves 250 px
        // to the left. At scale 1 the shift is 0.
        if (p.sized <= 0 && p.width <= 0) x -= im.width() * (s - 1) / 2, y -= im.height() * (s - 1) / 2;
        place(cr, im, x, y, s, s, pixel);
    }
}

// A character at the stage spot [at]: the record's offset, scale and first idle/dance frame.
void drawCharacter(cairo_t* cr, const fs::path& assets, const std::string& name, const rt::Value& at) {
    rt::Value rec = load(assets / "characters" / (name + ".json"));
    if (!rec.isMap() || !at.isArray()) return;
    std::string prefix;
    for (const rt::Value& a : *member(rec, "animations").asArray()) {
        std::string anim = member(a, "anim").asString();
        // The record's order decides, since the search stops at the first match. shoot1 covers a
        // record that holds only shots, like the speaker gunner's.
        if (anim == "idle" || anim == "danceLeft" || anim == "shoot1") {
            prefix = member(a, "name").asString();
            break;
        }
    }
    Image im = firstFrame(assets / "shared/images" / member(rec, "image").asString(), prefix);
    double scale = member(rec, "scale").toFloat();
    const auto& pos = *member(rec, "position").asArray();
    const auto& spot = *at.asArray();
    // The spot and the record's offset add up to the top left corner of the frame box: a spot at y
    // = 100 with an offset of -140 puts it at -40.
    place(cr, im, spot[0].toFloat() + pos[0].toFloat(), spot[1].toFloat() + pos[1].toFloat(), scale, scale,
          member(rec, "no_antialiasing").asBool());
}

// After the key, a prop's numbers are x, y, sized, scale and width, so {"weeb/weebSky", 0, 0, 0,
// 1, 1536} has a fixed width of 1536, while {"tankGround", -420, -150, 1.15} is sized by 1.15.
// Within a list, later props cover earlier ones. The table is built on the first call and kept.
const std::vector<StageLook>& looks() {
    static const std::vector<StageLook> kLooks = {
        {"stage", "shared",
         {{"stageback", -600, -200}, {"stagefront", -650, 600, 1.1}, {"stage_light", -125, -100, 1.1},
          {"stage_light", 1225, -100, 1.1}},
         "bf", "gf", "dad", {{"stagecurtains", -500, -300, 0.9}}},
        {"spooky", "week2", {{"halloween_bg", -200, -100}}, "bf", "gf", "spooky", {}},
        {"philly", "week3",
         {{"philly/sky", -100, 0}, {"philly/city", -10, 0, 0.85}, {"philly/behindTrain", -40, 50}, {"philly/train", 400, 360},
          {"philly/street", -40, 50}},
         "bf", "gf", "volt", {}},
        {"limo", "week4",
         {{"limo/limoSunset", -120, -50}, {"gore/metalPole", -500, 220}, {"limo/bgLimo", -150, 480},
          {"limo/limoDancer", 170, 80}, {"limo/limoDancer", 540, 80}, {"limo/limoDancer", 910, 80},
          {"limo/limoDancer", 1280, 80}},
         "bf", "gf-car", "marigold", {{"limo/limoDrive", -120, 550}}},
        {"mall", "week5",
         {{"christmas/bgWalls", -1000, -500, 0.8}, {"christmas/upperBop", -240, -90, 0.85},
          {"christmas/bgEscalator", -1100, -600, 0.9}, {"christmas/christmasTree", 370, -250},
          {"christmas/bottomBop", -300, 140}, {"christmas/fgSnow", -600, 700}, {"christmas/santa", -840, 150}},
         "bf", "gf-christmas", "tinsel", {}},
        {"mallEvil", "week5",
         {{"christmas/evilBG", -400, -500, 0.8}, {"christmas/evilTree", 300, -300}, {"christmas/evilSnow", -200, 700}},
         "bf", "gf-christmas", "frostbite", {}},
        {"school", "week6",
         {{"weeb/weebSky", 0, 0, 0, 1, 1536}, {"weeb/weebSchool", -200, 0, 0, 1, 1536}, {"weeb/weebStreet", -200, 0, 0, 1, 1536},
          {"weeb/weebTreesBack", -30, 130, 0, 1, 1228}, {"weeb/petals", -200, -40, 0, 1, 1536},
          {"weeb/bgFreaks", -100, 190, 6}},
         "bf-pixel", "gf-pixel", "kiri", {}},
        {"schoolEvil", "week6", {{"weeb/animatedEvilSchool", 400, 200, 0, 6}}, "bf-pixel", "gf-pixel", "kiri-ghost", {}},
        {"tank", "shared",
         {{"tankSky", -400, -400}, {"tankClouds", -400, 0}, {"tankMountains", -300, -20, 1.2}, {"tankBuildings", -200, 0, 1.1},
          {"tankRuins", -200, 0, 1.1}, {"smokeLeft", -200, -100}, {"smokeRight", 1100, -100}, {"tankWatchtower", 100, 50},
          {"tankRolling", 300, 300}, {"tankGround", -420, -150, 1.15}},
         "bf", "gf-tankmen", "brass",
         {{"tank0", -500, 650}, {"tank2", 450, 940}, {"tank5", 1620, 700}}},
    };
    return kLooks;
}
} // namespace

int renderStageComposites(const fs::path& assets, const fs::path& outDir) {
    int failures = 0;
    for (const auto& look : looks()) {
        rt::Value stage = load(assets / "stages" / (look.stage + ".json"));
        if (!stage.isMap()) {
            ++failures;
            continue;
        }
        double zoom = member(stage, "defaultZoom").toFloat();
        bool pixel = member(stage, "isPixelStage").asBool();
        // The camera's view at the stage zoom, centred between the singers, at half size.
        const auto& bf = *member(stage, "boyfriend").asArray();
        const auto& dad = *member(stage, "opponent").asArray();
        // The midpoint of the two spots moved by 250 both ways, as the spots are corner positions
        // and not the middle of a figure: x = 770 and x = 100 give 435 + 250 = 685.
        double cx = (bf[0].toFloat() + dad[0].toFloat()) / 2 + 250, cy = (bf[1].toFloat() + dad[1].toFloat()) / 2 + 250;
        // A smaller zoom shows more of the stage: 0.9 gives a view of about 1422 by 800 stage
        // units.
        double viewW = 1280 / zoom, viewH = 720 / zoom, out = 0.5;
        Image im(int(1280 * out), int(720 * out));
        cairo_t* cr = cairo_create(im.surface());
        cairo_set_source_rgb(cr, 0.05, 0.05, 0.08);
        cairo_paint(cr);
        // One factor serves both axes because the view keeps the shape of the picture; it comes to
        // zoom × 0.5, or 0.45 at a zoom of 0.9. The scale has to come before the translation,
        // which is given in stage units.
        cairo_scale(cr, 1280 * out / viewW, 1280 * out / viewW);
        cairo_translate(cr, -(cx - viewW / 2), -(cy - viewH / 2));
        fs::path images = look.lib == "shared" ? assets / "shared/images" : assets / look.lib / "images";
        drawProps(cr, images, look.props, pixel);
        drawCharacter(cr, assets, look.friendName, member(stage, "girlfriend"));
        drawCharacter(cr, assets, look.opponent, member(stage, "opponent"));
        drawCharacter(cr, assets, look.player, member(stage, "boyfriend"));
        drawProps(cr, images, look.front, pixel);
        cairo_destroy(cr);
        im.savePng(outDir / ("stage-" + look.stage + ".png"));
    }
    return failures;
}

} // namespace content
