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
#include <map>
#include <string>
#include <vector>

#include "content/art/StageComposite.h"
#include "content/art/images/AlphabetTable.h"
#include "content/art/kit/Image.h"

namespace fs = std::filesystem;
using content::Image;

namespace {
// Cuts atlases back into their frames and lays them out on labelled pages. main gathers the XML
// and PNG paths, draws the images that have no XML as one set, then turns each atlas into a list
// of Thumbs. render picks a cell size and splits the list into pages, and renderPage draws one
// page. The letter atlas also goes through renderAlphabetPreview, which sets sample lines with its
// frames. Atlases that cannot be read and stages that fail in the composites are added up, and a
// sum above zero gives exit code 1.
constexpr int kWidth = 1760;      // sheet width
constexpr int kLabel = 28;        // label band under each thumbnail
constexpr int kPageHeight = 1600; // longer sheets are split into numbered pages

struct Thumb {
    std::string label;
    Image image;  // already placed in its frame box
};

// Lays 16 px squares in two greys behind a thumbnail so that its transparent parts can be told
// from painted ones. The last column and row are trimmed to the area: a width of 40 gives squares
// of 16, 16 and 8.
void checker(cairo_t* cr, double x, double y, double w, double h) {
    for (int j = 0; j * 16 < h; ++j)
        for (int i = 0; i * 16 < w; ++i) {
            double g = ((i + j) & 1) ? 0.78 : 0.66;
            cairo_set_source_rgb(cr, g, g, g);
            cairo_rectangle(cr, x + i * 16, y + j * 16, std::min(16.0, w - i * 16), std::min(16.0, h - j * 16));
            cairo_fill(cr);
        }
}

void renderPage(const std::vector<Thumb>& thumbs, int kCell, int kColumns, const fs::path& outPath,
                const std::string& title) {
    // Rounds up, so a part-filled last row still gets its height: 17 thumbs in 8 columns give (17
    // + 7) / 8 = 3 rows. The extra 40 px in the height hold the title.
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
        // Shrinks to fit with 4 px free on each side but does not enlarge, so small frames show at
        // their real size. A 424 px wide frame in a 220 px cell gets 212 / 424 = 0.5, if its
        // height does not ask for less.
        double s = std::min(1.0, std::min((kCell - 8.0) / im.width(), (kCell - 8.0) / im.height()));
        double w = im.width() * s, h = im.height() * s;
        double ox = x + (kCell - w) / 2, oy = y + (kCell - h) / 2;
        checker(cr, ox, oy, w, h);
        // The saved state keeps this thumbnail's offset and scale from adding to those of the next
        // one and from moving the label below.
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
        // Reckons 6.5 px for a character at this font size. A 220 px cell holds 33, so a longer
        // label keeps its first 32 characters and ends in "~".
        size_t maxChars = size_t(kCell / 6.5);
        if (label.size() > maxChars) label = label.substr(0, maxChars - 1) + "~";
        cairo_show_text(cr, label.c_str());
    }
    cairo_destroy(cr);
    sheet.savePng(outPath);
}

// Cells sized to the atlas's largest frame (80..220 px), pages of at most kPageHeight.
void render(const std::vector<Thumb>& thumbs, const fs::path& outPath, const std::string& title) {
    int largest = 0;
    for (const auto& t : thumbs) largest = std::max({largest, t.image.width(), t.image.height()});
    // The 8 px are the margin that renderPage takes off again, so frames of up to 212 px are drawn
    // unscaled. An empty list leaves largest at 0 and gives the 80 px minimum.
    int cell = std::clamp(largest + 8, 80, 220);
    int columns = kWidth / cell;
    // Whole rows that fit below the title band, times the columns: cells of 220 px give 8 columns
    // and 1560 / 248 = 6 rows, so 48 thumbs. The max keeps at least one row, without which the
    // page loop would not advance.
    size_t perPage = size_t(columns) * std::max(1, (kPageHeight - 40) / (cell + kLabel));
    if (thumbs.size() <= perPage) {
        renderPage(thumbs, cell, columns, outPath, title);
        return;
    }
    // With 48 to a page, 100 thumbs become pages of 48, 48 and 4, saved as name-1.png to
    // name-3.png; the min below stops the last slice at the end of the list.
    for (size_t start = 0, page = 1; start < thumbs.size(); start += perPage, ++page) {
        std::vector<Thumb> part(thumbs.begin() + long(start), thumbs.begin() + long(std::min(thumbs.size(), start + perPage)));
        auto p = outPath;
        p.replace_filename(outPath.stem().string() + "-" + std::to_string(page) + ".png");
        renderPage(part, cell, columns, p, title + " page " + std::to_string(page));
    }
}

// The letter atlas laid out as the sprite-font text places it: plain frames stand on a line
// 110 px below the row top, bold frames hang from it, each raised by its table shift.
void renderAlphabetPreview(const std::map<std::string, Thumb>& firstFrame, const fs::path& outPath) {
    const std::vector<std::pair<std::string, bool>> lines = {
        {"The quick brown fox, jumping (gladly) - yes!?", false},
        {"\"Hi\" it's 7:30; 50% off * ~ ^ [a|b] #1 @me $5 & <> _/\\", false},
        {"THE QUICK BROWN FOX JUMPS - 1234567890", true},
        {"OK! WHY? \"HI\" (A+B) 50% #1 @ME $5 & <> _/\\ :; ~^*", true},
    };
    Image sheet(1900, 40 + int(lines.size()) * 150);
    cairo_t* cr = cairo_create(sheet.surface());
    cairo_set_source_rgb(cr, 0.3, 0.25, 0.45);
    cairo_paint(cr);
    for (size_t l = 0; l < lines.size(); ++l) {
        bool bold = lines[l].second;
        double rowTop = 20 + double(l) * 150, x = 20;
        cairo_set_source_rgba(cr, 1, 1, 0, 0.5);
        // A thin line at the height the frames are measured from: the row top for bold, 110 px
        // lower for plain.
        cairo_rectangle(cr, 0, rowTop + (bold ? 0 : 110), 1900, 1);
        cairo_fill(cr);
        const std::string& text = lines[l].first;
        for (size_t i = 0; i < text.size(); ++i) {
            char ch = text[i];
            if (ch == ' ') { x += 28; continue; }
            // Frame names are built from the lower-case character and a suffix: 'T' becomes "t
            // uppercase" in a plain line and "t bold" in a bold one, and '7' becomes "7 normal". A
            // symbol found in the table takes the base name given there instead.
            std::string key(1, char(std::tolower(static_cast<unsigned char>(ch))));
            std::string base = key, suffix = bold ? " bold" : " normal";
            double up = 0;
            for (const auto& g : content::alphabetSymbols())
                if (g.text == std::string(1, ch)) { base = g.base; up = bold ? g.boldUp : g.plainUp; }
            if (!bold && std::isalpha(static_cast<unsigned char>(ch)))
                suffix = std::islower(static_cast<unsigned char>(ch)) ? " lowercase" : " uppercase";
            auto it = firstFrame.find(base + suffix);
            // A character without a frame is shown as the question mark; if the atlas lacks that
            // too, it is skipped and takes up no width.
            if (it == firstFrame.end()) it = firstFrame.find(std::string("question") + (bold ? " bold" : " normal"));
            if (it == firstFrame.end()) continue;
            const Image& im = it->second.image;
            // A plain frame 60 px high with a shift of 10 starts at rowTop + 40, so its bottom
            // edge ends 10 px above the line. A bold frame is placed by its top edge, so its
            // height plays no part.
            double y = bold ? rowTop - up : rowTop + 110 - im.height() - up;
            cairo_set_source_surface(cr, im.surface(), x, y);
            cairo_paint(cr);
            x += im.width() + 2;
        }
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
    // Directory iteration has no fixed order; sorting keeps the thumbnails and messages in the
    // same order from run to run.
    std::sort(xmls.begin(), xmls.end());
    std::sort(pngs.begin(), pngs.end());
    std::vector<Thumb> stills;
    for (const auto& png : pngs) {
        auto xml = png;
        xml.replace_extension(".xml");
        // An image with an XML beside it is an atlas and is left to the loop over xmls.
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
        std::map<std::string, Thumb> firstFrame;  // prefix (name without its 4 digits) -> frame 0
        for (auto sub : doc.child("TextureAtlas").children("SubTexture")) {
            int x = sub.attribute("x").as_int(), y = sub.attribute("y").as_int();
            int w = sub.attribute("width").as_int(), h = sub.attribute("height").as_int();
            int fx = sub.attribute("frameX").as_int(), fy = sub.attribute("frameY").as_int();
            // An entry without frame attributes is untrimmed: its box is then the packed rectangle
            // itself, with an offset of 0.
            int fw = sub.attribute("frameWidth").as_int(w), fh = sub.attribute("frameHeight").as_int(h);
            Image frame(std::max(1, fw), std::max(1, fh));
            cairo_t* cr = cairo_create(frame.surface());
            cairo_rectangle(cr, -fx, -fy, w, h);
            cairo_clip(cr);
            // Shifts the whole atlas so that this entry lands at its place in the box. With x =
            // 100 and frameX = -5 the atlas is drawn at 5 - 100 = -95, which puts its column 100
            // at column 5. The clip set before it keeps neighbouring entries out.
            cairo_set_source_surface(cr, sheet.surface(), -fx - x, -fy - y);
            cairo_paint(cr);
            cairo_destroy(cr);
            std::string frameName = sub.attribute("name").as_string();
            thumbs.push_back({frameName, frame});
            // emplace leaves an existing key alone, so the entry listed first for a prefix stays.
            // Names of four characters or fewer have no prefix left and are passed over.
            if (frameName.size() > 4) firstFrame.emplace(frameName.substr(0, frameName.size() - 4), thumbs.back());
        }
        std::string name = fs::relative(xml, assets).replace_extension("").string();
        std::replace(name.begin(), name.end(), '/', '_');
        render(thumbs, outDir / (name + ".png"), name + " (" + std::to_string(thumbs.size()) + " frames)");
        if (xml.stem() == "alphabet") renderAlphabetPreview(firstFrame, outDir / (name + "-layout.png"));
    }
    failures += content::renderStageComposites(assets, outDir);
    return failures ? 1 : 0;
}
