/*
 * Paints the widget kit's images in code and serves them through the shared bitmap cache. The
 * painters table maps each id to a drawing function; draw runs it, graphic wraps the result and
 * caches it, and install does this for the whole table and hooks lookups by id. resolve turns a
 * widget's image argument into a graphic, trying the built-in ids first. The id list and the has
 * check come from the same table, so a new image needs just its id constant and a table entry.
 */
#include "platform/flixel/addons/ui/FlxUIAssets.h"

#include <cstdint>
#include <functional>
#include <map>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"

namespace flixel {

namespace {

using Bitmap = openfl::BitmapData;
using BitmapRef = openfl::BitmapDataRef;

// Covers x to x + w - 1 and y to y + h - 1; a zero or negative size paints nothing. Colours are
// 0xAARRGGBB, so a leading FF is opaque.
void fill(Bitmap& b, int x, int y, int w, int h, std::uint32_t argb) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) b.setPixel32(i, j, argb);
}

// A filled rectangle with a 1-pixel border; [round] leaves the four corner pixels clear.
void panel(Bitmap& b, int x, int y, int w, int h, std::uint32_t border, std::uint32_t inside, bool round) {
    // The border colour fills the whole rectangle first and the inside then covers all but a
    // one-pixel ring, so these two calls must keep their order.
    fill(b, x, y, w, h, border);
    fill(b, x + 1, y + 1, w - 2, h - 2, inside);
    if (!round) return;
    // Clearing comes last because the border fill has painted the corners.
    for (auto [cx, cy] : {std::pair{x, y}, {x + w - 1, y}, {x, y + h - 1}, {x + w - 1, y + h - 1}})
        b.setPixel32(cx, cy, 0);
}

// Three 18 × 18 button states stacked vertically, rounded, with a light top edge.
BitmapRef buttonStates(int w, int h, const std::uint32_t (&inside)[3], std::uint32_t border) {
    auto b = std::make_shared<Bitmap>(w, h * 3, true, 0);
    // State s starts at row s * h: for 18 × 18 states, rows 0, 18 and 36.
    for (int s = 0; s < 3; ++s) {
        panel(*b, 0, s * h, w, h, border, inside[s], true);
        if (s < 2) fill(*b, 1, s * h + 1, w - 2, 1, 0xFFFFFFFF);  // raised look; pressed is flat
    }
    return b;
}

BitmapRef drawBox() {
    auto b = std::make_shared<Bitmap>(15, 15, true, 0);
    panel(*b, 0, 0, 15, 15, 0xFF808080, 0xFFFFFFFF, false);
    return b;
}

BitmapRef drawHilight() {
    auto b = std::make_shared<Bitmap>(4, 4, true, 0);
    panel(*b, 0, 0, 4, 4, 0xFF2C5AA8, 0xFF3D74D0, false);
    return b;
}

BitmapRef drawDropdownMark() {
    auto b = std::make_shared<Bitmap>(9, 5, true, 0);
    // Each row starts one pixel further right and is two pixels narrower: row 0 is 9 wide, row 4
    // is a single pixel at x = 4.
    for (int row = 0; row < 5; ++row) fill(*b, row, row, 9 - 2 * row, 1, 0xFF303030);
    return b;
}

BitmapRef drawTabPanel() {
    auto b = std::make_shared<Bitmap>(15, 15, true, 0);
    panel(*b, 0, 0, 15, 15, 0xFF4A4A4A, 0xFFD8D8D8, false);
    return b;
}

BitmapRef drawCheckBox() {
    auto b = std::make_shared<Bitmap>(11, 11, true, 0);
    panel(*b, 0, 0, 11, 11, 0xFF404040, 0xFFFFFFFF, false);
    return b;
}

BitmapRef drawCheckMark() {
    // A tick: a short stroke down-right, then a long one up-right, two pixels thick.
    auto b = std::make_shared<Bitmap>(11, 11, true, 0);
    // Each point is the upper pixel of a stroke two pixels high, so the lowest one, {4, 7}, fills
    // rows 7 and 8.
    const int pts[][2] = {{2, 5}, {3, 6}, {4, 7}, {5, 6}, {6, 5}, {7, 4}, {8, 3}};
    for (auto [x, y] : pts) fill(*b, x, y, 1, 2, 0xFF1A8A1A);
    return b;
}

BitmapRef drawMark(bool plus) {
    auto b = std::make_shared<Bitmap>(7, 7, true, 0);
    // Index 3 is the middle of 7 pixels, so the two bars of the plus cross at its centre.
    fill(*b, 0, 3, 7, 1, 0xFF303030);
    if (plus) fill(*b, 3, 0, 1, 7, 0xFF303030);
    return b;
}

BitmapRef drawInputFrame() {
    auto b = std::make_shared<Bitmap>(3, 3, true, 0);
    panel(*b, 0, 0, 3, 3, 0xFF404040, 0xFFFFFFFF, false);
    return b;
}

BitmapRef drawCursor() {
    // An arrow: a black-edged white wedge with a short tail.
    auto b = std::make_shared<Bitmap>(12, 19, true, 0);
    // White covers all but the first and last pixel of the black row: row 5 is black from 0 to 5,
    // then white from 1 to 4. Rows 0 and 1 are too narrow for any white.
    for (int row = 0; row < 12; ++row) {
        fill(*b, 0, row, row + 1, 1, 0xFF000000);
        if (row >= 2) fill(*b, 1, row, row - 1, 1, 0xFFFFFFFF);
    }
    for (int row = 12; row < 19; ++row) {
        // The tail moves right one pixel every two rows, from x = 4 in row 12 to x = 7 in row 18,
        // where its 3 pixels still fit the width of 12.
        int x = 4 + (row - 12) / 2;
        fill(*b, x, row, 3, 1, 0xFF000000);
        fill(*b, x + 1, row, 1, 1, 0xFFFFFFFF);
    }
    return b;
}

BitmapRef drawCross() {
    auto b = std::make_shared<Bitmap>(15, 15, true, 0);
    // Bars 3 pixels thick starting at 6 are centred on pixel 7, the middle of 15.
    fill(*b, 6, 0, 3, 15, 0xFFFFFFFF);
    fill(*b, 0, 6, 15, 3, 0xFFFFFFFF);
    return b;
}

const std::map<std::string_view, std::function<BitmapRef()>>& painters() {
    // Built on the first call and kept. The keys are views, so each id must refer to text that
    // lasts as long as the table, as the literals behind the header constants do.
    static const std::map<std::string_view, std::function<BitmapRef()>> table = {
        {FlxUIAssets::IMG_BOX, drawBox},
        {FlxUIAssets::IMG_INVIS, [] { return std::make_shared<Bitmap>(4, 4, true, 0); }},
        {FlxUIAssets::IMG_HILIGHT, drawHilight},
        {FlxUIAssets::IMG_DROPDOWN_MARK, drawDropdownMark},
        {FlxUIAssets::IMG_BUTTON_THIN,
         [] { return buttonStates(18, 18, {0xFFE6E6E6, 0xFFF4F4F4, 0xFFC4C4C4}, 0xFF6E6E6E); }},
        {FlxUIAssets::IMG_BUTTON, [] { return buttonStates(80, 20, {0xFFD0D0D0, 0xFFE8E8E8, 0xFFA8A8A8}, 0xFF505050); }},
        {FlxUIAssets::IMG_TAB_PANEL, drawTabPanel},
        {FlxUIAssets::IMG_TAB, [] { return buttonStates(18, 18, {0xFFA8A8A8, 0xFFBEBEBE, 0xFFD8D8D8}, 0xFF4A4A4A); }},
        {FlxUIAssets::IMG_CHECK_BOX, drawCheckBox},
        {FlxUIAssets::IMG_CHECK_MARK, drawCheckMark},
        {FlxUIAssets::IMG_PLUS_MARK, [] { return drawMark(true); }},
        {FlxUIAssets::IMG_MINUS_MARK, [] { return drawMark(false); }},
        {FlxUIAssets::IMG_INPUT_FRAME, drawInputFrame},
        {FlxUIAssets::IMG_CARET, [] { return std::make_shared<Bitmap>(1, 1, true, 0xFFFFFFFF); }},
        {FlxUIAssets::IMG_CURSOR, drawCursor},
        {FlxUIAssets::IMG_CURSOR_CROSS, drawCross},
    };
    return table;
}

}  // namespace

const std::vector<std::string_view>& FlxUIAssets::ids() {
    static const std::vector<std::string_view> list = [] {
        std::vector<std::string_view> v;
        // The ids come out in the map's sorted order, not in the order the table is written.
        for (const auto& [id, fn] : painters()) v.push_back(id);
        return v;
    }();
    return list;
}

bool FlxUIAssets::has(std::string_view id) { return painters().count(id) > 0; }

// Paints a new bitmap on each call; callers that want the shared image use graphic.
openfl::BitmapDataRef FlxUIAssets::draw(std::string_view id) {
    auto it = painters().find(id);
    return it == painters().end() ? nullptr : it->second();
}

FlxGraphicRef FlxUIAssets::graphic(std::string_view id) {
    if (!has(id)) return nullptr;
    // An entry whose bitmap is gone counts as missing, so the image is painted again and added
    // under the same id.
    if (auto g = FlxG::bitmap->get(id); g && g->bitmap) return g;
    auto g = std::make_shared<FlxGraphic>(std::string(id), draw(id), true);
    FlxG::bitmap->addGraphic(g);
    return g;
}

void FlxUIAssets::install() {
    // Loads by id anywhere (FlxG.bitmap.add, loadGraphic) find the images even after a cache reset.
    FlxGraphic::builtinImages = [](std::string_view id) { return draw(id); };
    // Fills the cache up front. graphic returns entries that are still usable, so a repeated
    // install redraws only what was lost.
    for (std::string_view id : ids()) graphic(id);
}

FlxGraphicRef FlxUIAssets::resolve(const rt::Value& image) {
    if (image.isString()) {
        // A string that is no built-in id falls through to the general load below, as do graphics
        // and bitmaps. A null value stops before it.
        if (auto g = graphic(image.asString())) return g;
    }
    if (image.isNull()) return nullptr;
    return FlxG::bitmap->add(image);
}

}  // namespace flixel
