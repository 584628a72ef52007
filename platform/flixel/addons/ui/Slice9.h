// Slice9: scales a picture to any size by nine pieces: the corners keep their pixels, the
// edges stretch along one axis and the middle along both (nearest sampling). The slice grid is
// [x1, y1, x2, y2]: the corners of the middle piece inside the source rectangle.
#pragma once

#include <array>
#include <optional>

#include "platform/openfl/display/BitmapData.h"
#include "runtime/value/Value.h"

namespace flixel {

using Slice9Grid = std::array<int, 4>;

// The [sw] × [sh] region at ([sx], [sy]) of [source] scaled to [w] × [h] by [grid]; a size too
// small for the corners scales the whole region instead. An empty result for sizes below 1.
openfl::BitmapDataRef slice9(const openfl::BitmapData& source, int sx, int sy, int sw, int sh, int w, int h,
                             const Slice9Grid& grid);
// Draws that scaled region into [dest] at ([dx], [dy]).
void slice9Into(openfl::BitmapData& dest, int dx, int dy, const openfl::BitmapData& source, int sx, int sy, int sw,
                int sh, int w, int h, const Slice9Grid& grid);

// The grid for [state] (0, 1, 2) from a slice argument: [x1, y1, x2, y2], a list of such
// lists (one per state; the last one serves later states), or the text "x1,y1,x2,y2" (also
// inside a list). Null (or anything unreadable) gives nothing.
std::optional<Slice9Grid> parseSlice9(const rt::Value& slices, int state = 0);

}  // namespace flixel
