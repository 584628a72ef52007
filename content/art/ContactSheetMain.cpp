// content-contact-sheet <assets folder> <output folder>: for every sprite-sheet XML under the
// assets folder, renders each frame (placed in its untrimmed box) with its name into one PNG per
// atlas, named after the atlas path with '/' turned into '_'. Plain images are gathered on one
// extra sheet, "stills.png". Used to look at the generated art.
#include <cairo.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/art/kit/Image.h"

namespace fs = std::filesystem;
using content::Image;

namespace {
constexpr int kCell = 220;   // thumbnail box
constexpr int kLabel = 28;   // label band under each thumbnail
constexpr int kColumns = 8;

struct Thumb {
    std::string label;
    Image image;  // already placed in its frame box
};

void checker(cairo_t* cr, double x, double y, double w, double h) {
    for (int j = 0; j * 16 < h; ++j)
        for (int i = 0; i * 16 < w; ++i) {
            double g = ((i + j) & 1) ? 0.78 : 0.66;
            cairo_set_source_rgb(cr, g, g, g);
            cairo_rectangle(cr, x + i * 16, y + j * 16, std::min(16.0, w - i * 16), std::min(16.0, h - j * 16));
            cairo_fill(cr);
        }
}

void render(const std::vector<Thumb>& thumbs, const fs::path& outPath, const std::string& title) {
    int rows = int((thumbs.size() + kColumns - 1) / kColumns);
    int W = kColumns * kCell, H = 40 + rows * (kCell + kLabel);
    Image sheet(W, H);
    cairo_t* cr = cairo_create(sheet.surface());
    cairo_set_source_rgb(cr, 0.12, 0.1, 0.16);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 20);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, 8, 28);
    cairo_show_text(cr, title.c_str());
    for (size_t k = 0; k < thumbs.size(); ++k) {
        double x = double(k % kColumns) * kCell, y = 40 + double(k / kColumns) * (kCell + kLabel);
        const Image& im = thumbs[k].image;
        double s = std::min(1.0, std::min((kCell - 8.0) / im.width(), (kCell - 8.0) / im.height()));
        double w = im.width() * s, h = im.height() * s;
        double ox = x + (kCell - w) / 2, oy = y + (kCell - h) / 2;
        checker(cr, ox, oy, w, h);
        cairo_save(cr);
        cairo_translate(cr, ox, oy);
        cairo_scale(cr, s, s);
        cairo_set_source_surface(cr, im.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_font_size(cr, 12);
        cairo_set_source_rgb(cr, 1, 1, 0.7);
        cairo_move_to(cr, x + 4, y + kCell + 16);
        std::string label = thumbs[k].label;
        if (label.size() > 34) label = label.substr(0, 33) + "~";
        cairo_show_text(cr, label.c_str());
    }
    cairo_destroy(cr);
    sheet.savePng(outPath);
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: content-contact-sheet <assets folder> <output folder>\n");
        return 2;
    }
    fs::path assets = argv[1], outDir = argv[2];
    fs::create_directories(outDir);
    std::vector<fs::path> xmls, pngs;
    for (const auto& e : fs::recursive_directory_iterator(assets)) {
        if (!e.is_regular_file()) continue;
        if (e.path().extension() == ".xml") xmls.push_back(e.path());
        if (e.path().extension() == ".png") pngs.push_back(e.path());
    }
    std::sort(xmls.begin(), xmls.end());
    std::sort(pngs.begin(), pngs.end());
    std::vector<Thumb> stills;
    for (const auto& png : pngs) {
        auto xml = png;
        xml.replace_extension(".xml");
        if (fs::exists(xml)) continue;
        Image im = Image::loadPng(png);
        if (im.empty()) continue;
        stills.push_back({fs::relative(png, assets).string() + " " + std::to_string(im.width()) + "x" + std::to_string(im.height()), im});
    }
    if (!stills.empty()) render(stills, outDir / "stills.png", "plain images");
    int failures = 0;
    for (const auto& xml : xmls) {
        pugi::xml_document doc;
        auto png = xml;
        png.replace_extension(".png");
        Image sheet = Image::loadPng(png);
        if (!doc.load_file(xml.c_str()) || sheet.empty()) {
            std::fprintf(stderr, "cannot read %s\n", xml.c_str());
            ++failures;
            continue;
        }
        std::vector<Thumb> thumbs;
        for (auto sub : doc.child("TextureAtlas").children("SubTexture")) {
            int x = sub.attribute("x").as_int(), y = sub.attribute("y").as_int();
            int w = sub.attribute("width").as_int(), h = sub.attribute("height").as_int();
            int fx = sub.attribute("frameX").as_int(), fy = sub.attribute("frameY").as_int();
            int fw = sub.attribute("frameWidth").as_int(w), fh = sub.attribute("frameHeight").as_int(h);
            Image frame(std::max(1, fw), std::max(1, fh));
            cairo_t* cr = cairo_create(frame.surface());
            cairo_rectangle(cr, -fx, -fy, w, h);
            cairo_clip(cr);
            cairo_set_source_surface(cr, sheet.surface(), -fx - x, -fy - y);
            cairo_paint(cr);
            cairo_destroy(cr);
            thumbs.push_back({sub.attribute("name").as_string(), frame});
        }
        std::string name = fs::relative(xml, assets).replace_extension("").string();
        std::replace(name.begin(), name.end(), '/', '_');
        render(thumbs, outDir / (name + ".png"), name + " (" + std::to_string(thumbs.size()) + " frames)");
    }
    return failures ? 1 : 0;
}
