/*
 * Scales by finding one source pixel for each destination pixel, working out columns and rows
 * separately with mapAxis. slice9 allocates a transparent bitmap and lets slice9Into fill it;
 * slice9Into can also draw straight into a larger picture. parseSlice9 stands apart and turns
 * script values into the grid the other two take.
 */
#include "platform/flixel/addons/ui/Slice9.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/reflect/Convert.h"

namespace flixel {

namespace {

// Source coordinate (0 .. size-1) for destination coordinate [d] (0 .. out-1) along one axis
// with the middle piece from [a] to [b].
int mapAxis(int d, int out, int size, int a, int b) {
    // 64-bit products: a destination size comes from scripts and can be near the int range.
    const std::int64_t lead = a, trail = size - b;
    // Too small for both corners, or no middle piece: the whole axis is scaled evenly. With size
    // 16, a 1 and b 14, an output of 2 is below 1 + 2, so it samples 0 and 8.
    if (out < lead + trail || b <= a)
        return static_cast<int>(std::min<std::int64_t>(size - 1, std::int64_t{d} * size / std::max(1, out)));
    if (d < lead) return d;
    if (d >= out - trail) return static_cast<int>(b + (d - (out - trail)));
    const std::int64_t middle = out - lead - trail;
    // With size 16, a 1, b 14 and an output of 100, the middle is 97 pixels long and d = 50 gives
    // 1 + 49 * 13 / 97 = 7.
    return static_cast<int>(a + (d - lead) * (b - a) / std::max<std::int64_t>(1, middle));
}

}  // namespace

void slice9Into(openfl::BitmapData& dest, int dx, int dy, const openfl::BitmapData& source, int sx, int sy, int sw,
                int sh, int w, int h, const Slice9Grid& g) {
    if (sw <= 0 || sh <= 0) return;
    // Clamping keeps the pieces in order and inside the region, so mapAxis gets 0 <= a <= b <=
    // size.
    const int x1 = std::clamp(g[0], 0, sw), y1 = std::clamp(g[1], 0, sh);
    const int x2 = std::clamp(g[2], x1, sw), y2 = std::clamp(g[3], y1, sh);
    // Only the part of the w × h picture that lands inside [dest] is computed.
    const int i0 = static_cast<int>(std::clamp<std::int64_t>(-std::int64_t{dx}, 0, std::max(0, w)));
    // For dx = -5, w = 20 and a destination 10 wide, i runs from 5 to 14 and lands on columns 0 to
    // 9.
    const int i1 = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{dest.width()} - dx, i0, std::max(0, w)));
    const int j0 = static_cast<int>(std::clamp<std::int64_t>(-std::int64_t{dy}, 0, std::max(0, h)));
    const int j1 = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{dest.height()} - dy, j0, std::max(0, h)));
    std::vector<int> cols(static_cast<std::size_t>(i1 - i0));
    // Source columns are the same for every row, so they are worked out once.
    for (int i = i0; i < i1; ++i) cols[static_cast<std::size_t>(i - i0)] = sx + mapAxis(i, w, sw, x1, x2);
    for (int j = j0; j < j1; ++j) {
        const int srcY = sy + mapAxis(j, h, sh, y1, y2);
        for (int i = i0; i < i1; ++i)
            dest.setPixel32(dx + i, dy + j, source.getPixel32(cols[static_cast<std::size_t>(i - i0)], srcY));
    }
}

openfl::BitmapDataRef slice9(const openfl::BitmapData& source, int sx, int sy, int sw, int sh, int w, int h,
                             const Slice9Grid& grid) {
    auto out = std::make_shared<openfl::BitmapData>(std::max(0, w), std::max(0, h), true, 0);
    slice9Into(*out, 0, 0, source, sx, sy, sw, sh, w, h, grid);
    return out;
}

std::optional<Slice9Grid> parseSlice9(const rt::Value& v, int state) {
    if (v.isString()) {
        Slice9Grid g{};
        const std::string& s = v.asString();
        std::size_t pos = 0;
        for (int i = 0; i < 4; ++i) {
            // After the last part pos is size + 1, so a text with fewer than four numbers fails
            // here on the next pass.
            if (pos > s.size()) return std::nullopt;
            std::size_t comma = s.find(',', pos);
            std::string part = s.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
            char* end = nullptr;
            long n = std::strtol(part.c_str(), &end, 10);
            if (end == part.c_str()) return std::nullopt;
            g[static_cast<std::size_t>(i)] = static_cast<int>(n);
            pos = comma == std::string::npos ? s.size() + 1 : comma + 1;
        }
        return g;
    }
    if (!v.isArray()) return std::nullopt;
    const auto& a = *v.asArray();
    if (a.empty()) return std::nullopt;
    if (a[0].isArray() || a[0].isString()) {
        // A negative state uses the first entry, and one past the end the last: state 2 with two
        // grids picks index 1.
        const std::size_t i = std::min(static_cast<std::size_t>(std::max(0, state)), a.size() - 1);
        return parseSlice9(a[i], 0);
    }
    if (a.size() < 4) return std::nullopt;
    Slice9Grid g{};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!a[i].isNumber()) return std::nullopt;
        g[i] = rt::floatToInt(a[i].toFloat());
    }
    return g;
}

}  // namespace flixel
