/*
 * Paints a two-colour grid pixel by pixel into a new bitmap, and can wrap that bitmap in a sprite.
 * Both entry points share createGrid, so size defaults and cell limits are the same for each.
 */
#include "platform/flixel/addons/display/FlxGridOverlay.h"

#include <algorithm>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/graphics/frames/FlxFramesCollection.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

openfl::BitmapDataRef FlxGridOverlay::createGrid(int cw, int ch, int w, int h, bool alternate, std::int32_t c1,
                                                 std::int32_t c2) {
    if (w < 0) w = FlxG::width;
    if (h < 0) h = FlxG::height;
    // A cell side of at least 1 keeps the divisions in the pixel loop from dividing by zero.
    cw = std::max(1, cw);
    ch = std::max(1, ch);
    auto bmp = std::make_shared<openfl::BitmapData>(std::max(0, w), std::max(0, h), true, 0);
    // The cells of the bitmap as made (one refused as too large is empty).
    const int minW = (bmp->width() + kMaxCellsPerSide - 1) / kMaxCellsPerSide;
    const int minH = (bmp->height() + kMaxCellsPerSide - 1) / kMaxCellsPerSide;
    // The minimum is the side divided by 1024, rounded up: a width of 3000 gives 3, so 1-pixel
    // cells become 3 wide, 1000 columns. An empty bitmap gives 0 and changes nothing.
    if (cw < minW || ch < minH) {
        RT_LOG("GRID: cells of {} x {} on {} x {} taken as {} x {} (at most {} a side)", cw, ch, bmp->width(),
               bmp->height(), std::max(cw, minW), std::max(ch, minH), kMaxCellsPerSide);
        cw = std::max(cw, minW);
        ch = std::max(ch, minH);
    }
    // Over the bitmap as made: one refused as too large is empty, and nothing is drawn.
    for (int y = 0; y < bmp->height(); ++y)
        for (int x = 0; x < bmp->width(); ++x) {
            const int col = x / cw, row = y / ch;
            // Column 1, row 1 sums to 2 and takes the first colour when alternating; otherwise the
            // row is left out, 1 is odd and it takes the second.
            const bool first = ((col + (alternate ? row : 0)) % 2) == 0;
            bmp->setPixel32(x, y, static_cast<std::uint32_t>(first ? c1 : c2));
        }
    return bmp;
}

std::shared_ptr<FlxSprite> FlxGridOverlay::create(int cw, int ch, int w, int h, bool alternate, std::int32_t c1,
                                                  std::int32_t c2) {
    auto sprite = std::make_shared<FlxSprite>();
    // Not cached: each grid is its own picture.
    auto g = std::make_shared<FlxGraphic>("", createGrid(cw, ch, w, h, alternate, c1, c2));
    // Assigning frames goes through set_frames, which also sizes the hit box to the grid.
    sprite->frames = g->imageFrame();
    return sprite;
}

// These defaults repeat those in the header and must be changed together with them; cell sizes
// have none.
void FlxGridOverlay::reflect(rt::ClassBuilder<FlxGridOverlay>& c) {
    c.staticMethod("create", &FlxGridOverlay::create,
                   rt::defaults(-1, -1, true, static_cast<std::int32_t>(0xFFFFFFFF), static_cast<std::int32_t>(0xFF000000)))
        .staticMethod("createGrid", &FlxGridOverlay::createGrid,
                      rt::defaults(-1, -1, true, static_cast<std::int32_t>(0xFFFFFFFF),
                                   static_cast<std::int32_t>(0xFF000000)));
}

}  // namespace flixel
