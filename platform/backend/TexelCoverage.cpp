#include "platform/backend/TexelCoverage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace backend {

namespace {

// Sets the bits of rows [y0, y1) (already zero) from [kind] of each texel's index counted from
// the start of row [y0], which gives 0 for a clear texel, 1 for an opaque one and 2 for anything
// between; true when no texel of them is between.
template <typename Kind>
bool fillRows(std::vector<std::uint64_t>& bits, std::size_t words, int width, int y0, int y1, Kind kind) {
    int between = 0;
    for (int y = y0; y < y1; ++y) {
        std::uint64_t* row = bits.data() + static_cast<std::size_t>(y) * words;
        for (int x = 0; x < width; ++x) {
            const int k =
                kind(static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
            between |= k >> 1;
            if (k) row[x / 64] |= std::uint64_t{1} << (x % 64);
        }
    }
    return between == 0;
}

template <typename Kind>
bool fill(std::vector<std::uint64_t>& bits, std::size_t words, int width, int height, Kind kind) {
    bits.assign(words * static_cast<std::size_t>(height), 0);
    return fillRows(bits, words, width, 0, height, kind);
}

// 0 for a clear premultiplied RGBA texel at [p], 1 for an opaque one, 2 for anything between.
int rgbaKind(const std::uint8_t* p) { return (p[0] | p[1] | p[2] | p[3]) == 0 ? 0 : p[3] == 0xFF ? 1 : 2; }

std::uint64_t bitsOf(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

bool sameRect(const RectF& a, const RectF& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

TexelCoverage TexelCoverage::fromArgb(const std::uint32_t* argb, int width, int height) {
    TexelCoverage c;
    if (!argb || width <= 0 || height <= 0) return c;
    c.width_ = width;
    c.height_ = height;
    c.words_ = (static_cast<std::size_t>(width) + 63) / 64;
    c.opaqueOrClear_ = fill(c.bits_, c.words_, width, height, [argb](std::size_t i) {
        const std::uint32_t a = argb[i] >> 24;
        return a == 0 ? 0 : a == 0xFF ? 1 : 2;
    });
    return c;
}

TexelCoverage TexelCoverage::fromRgba(const std::uint8_t* rgba, int width, int height) {
    TexelCoverage c;
    if (!rgba || width <= 0 || height <= 0) return c;
    c.width_ = width;
    c.height_ = height;
    c.words_ = (static_cast<std::size_t>(width) + 63) / 64;
    c.opaqueOrClear_ = fill(c.bits_, c.words_, width, height, [rgba](std::size_t i) { return rgbaKind(rgba + i * 4); });
    return c;
}

TexelCoverage TexelCoverage::forRows(int width, int height) {
    TexelCoverage c;
    if (width <= 0 || height <= 0) return c;
    c.width_ = width;
    c.height_ = height;
    c.words_ = (static_cast<std::size_t>(width) + 63) / 64;
    c.bits_.assign(c.words_ * static_cast<std::size_t>(height), 0);
    c.opaqueOrClear_ = true;
    return c;
}

void TexelCoverage::addRgbaRows(const std::uint8_t* rgba, int y, int rows) {
    if (!rgba || y < 0 || rows <= 0 || y + rows > height_) return;
    if (!fillRows(bits_, words_, width_, y, y + rows, [rgba](std::size_t i) { return rgbaKind(rgba + i * 4); }))
        opaqueOrClear_ = false;
}

TexelCoverage::Memo* TexelCoverage::findMemo(std::uint64_t hash, const RectF& region, int spread) const {
    // Open addressing, kept at most half full: a table twice as large when it would pass that,
    // emptied once it holds kMemoLimit regions (a clip rectangle that moves every frame).
    if (memo_.empty() || (memoCount_ + 1) * 2 > memo_.size()) {
        std::vector<Memo> old;
        old.swap(memo_);
        const bool full = memoCount_ + 1 > kMemoLimit;
        memo_.resize(old.empty() || full ? kMemoSlots : old.size() * 2);
        memoCount_ = 0;
        if (!full)
            for (const Memo& e : old)
                if (e.used) {
                    std::size_t i = e.hash & (memo_.size() - 1);
                    while (memo_[i].used) i = (i + 1) & (memo_.size() - 1);
                    memo_[i] = e;
                    ++memoCount_;
                }
    }
    std::size_t i = hash & (memo_.size() - 1);
    while (memo_[i].used && !(memo_[i].hash == hash && memo_[i].spread == spread && sameRect(memo_[i].region, region)))
        i = (i + 1) & (memo_.size() - 1);
    return &memo_[i];
}

bool TexelCoverage::visibleTexels(const RectF& region, int spread, RectF& out) const {
    if (!isKnown() || !(region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0 &&
                        region.x + region.width <= width_ && region.y + region.height <= height_)) {
        out = region;
        return true;
    }
    std::uint64_t h = bitsOf(region.x) * 0x9E3779B97F4A7C15ull;
    h ^= bitsOf(region.y) * 0xC2B2AE3D27D4EB4Full;
    h ^= bitsOf(region.width) * 0x165667B19E3779F9ull;
    h ^= bitsOf(region.height) * 0x27D4EB2F165667C5ull;
    h ^= static_cast<std::uint64_t>(spread) * 0x5851F42D4C957F2Dull;
    // Mixed down: whole-number coordinates differ only in their high bits, which the products
    // above leave high, so a sheet's frames would otherwise crowd into a few slots.
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    Memo* m = findMemo(h, region, spread);
    if (!m->used) {
        m->used = true;
        m->hash = h;
        m->spread = spread;
        m->region = region;
        m->visible = scan(region, spread, m->bounds);
        ++scans_;
        ++memoCount_;
    }
    out = m->bounds;
    return m->visible;
}

bool TexelCoverage::scan(const RectF& region, int spread, RectF& out) const {
    const int x0 = std::max(0, static_cast<int>(std::floor(region.x)) - spread);
    const int y0 = std::max(0, static_cast<int>(std::floor(region.y)) - spread);
    const int x1 = std::min(width_, static_cast<int>(std::ceil(region.x + region.width)) + spread);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(region.y + region.height)) + spread);
    int minX = x1, maxX = x0 - 1, minY = y1, maxY = y0 - 1;
    const std::size_t firstWord = static_cast<std::size_t>(x0) / 64, lastWord = static_cast<std::size_t>(x1 - 1) / 64;
    for (int y = y0; y < y1; ++y) {
        const std::uint64_t* row = bits_.data() + static_cast<std::size_t>(y) * words_;
        bool any = false;
        for (std::size_t w = firstWord; w <= lastWord; ++w) {
            std::uint64_t bits = row[w];
            const int base = static_cast<int>(w * 64);
            if (base < x0) bits &= ~std::uint64_t{0} << (x0 - base);
            if (x1 - base < 64) bits &= (std::uint64_t{1} << (x1 - base)) - 1;
            if (!bits) continue;
            any = true;
            minX = std::min(minX, base + std::countr_zero(bits));
            maxX = std::max(maxX, base + 63 - std::countl_zero(bits));
        }
        if (any) {
            minY = std::min(minY, y);
            maxY = y;
        }
    }
    if (maxX < minX) return false;
    out = {static_cast<double>(minX), static_cast<double>(minY), static_cast<double>(maxX + 1 - minX),
           static_cast<double>(maxY + 1 - minY)};
    return true;
}

}  // namespace backend
