// FlxGridOverlay: checkerboard pictures. Cells of cellWidth × cellHeight alternate between two
// colours along each row; with `alternate` each row also starts with the other colour than
// the row above (a checkerboard), without it every row is the same (stripes). The top-left
// cell has the first colour.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/flixel/FlxSprite.h"
#include "runtime/reflect/ClassDecl.h"

namespace flixel {

class FlxGridOverlay {
    RT_STATIC_CLASS(FlxGridOverlay, "flixel.addons.display.FlxGridOverlay")
    // At most this many cells along each side: smaller cells on a larger picture are widened
    // (or heightened) until it holds, with a log line.
    static constexpr int kMaxCellsPerSide = 1024;

    // A new sprite showing the grid, [width] × [height] pixels (−1: the game's width or height).
    static std::shared_ptr<FlxSprite> create(int cellWidth, int cellHeight, int width = -1, int height = -1,
                                             bool alternate = true,
                                             std::int32_t color1 = static_cast<std::int32_t>(0xFFFFFFFF),
                                             std::int32_t color2 = static_cast<std::int32_t>(0xFF000000));
    // The grid as a bitmap (the same rules).
    static openfl::BitmapDataRef createGrid(int cellWidth, int cellHeight, int width = -1, int height = -1,
                                            bool alternate = true,
                                            std::int32_t color1 = static_cast<std::int32_t>(0xFFFFFFFF),
                                            std::int32_t color2 = static_cast<std::int32_t>(0xFF000000));
};

}  // namespace flixel
