#include "platform/backend/TexelCoverage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace backend {

namespace {

constexpr int kBlock = TexelCoverage::kBlock;
static_assert(kBlock * kBlock == 64, "a mixed block's texels are one 64-bit word");
constexpr int kShift = 3;  // log2 of kBlock
constexpr std::uint64_t kAll = ~std::uint64_t{0};
constexpr std::uint64_t kEveryRow = 0x0101010101010101ull;  // bit 0 of each row of a block

int blocksFor(int texels) { return (texels + kBlock - 1) >> kShift; }

// The bits of a block's columns [c0, c1) in every row, and of its rows [r0, r1) (0 <= c0, r0 and
// c1, r1 <= kBlock).
std::uint64_t columnsMask(int c0, int c1) { return (((1u << c1) - 1) & ~((1u << c0) - 1)) * kEveryRow; }
std::uint64_t rowsMask(int r0, int r1) {
    return (r1 == kBlock ? kAll : (std::uint64_t{1} << (r1 * kBlock)) - 1) & (kAll << (r0 * kBlock));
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

TexelCoverage::TexelCoverage(int width, int height)
    : width_(width),
      height_(height),
      opaqueOrClear_(true),
      blockColumns_(blocksFor(width)),
      blockRows_(blocksFor(height)),
      words_((static_cast<std::size_t>(blockColumns_) + 63) / 64),
      shown_(words_ * static_cast<std::size_t>(blockRows_), 0),
      mixed_(words_ * static_cast<std::size_t>(blockRows_), 0),
      rowMasks_(static_cast<std::size_t>(blockRows_), 0),
      pending_(static_cast<std::size_t>(blockColumns_), 0) {}

template <typename Kind>
void TexelCoverage::addRows(int y0, int rows, Kind kind) {
    int seen = 0;
    for (int y = y0; y < y0 + rows; ++y) {
        const std::size_t first = static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(width_);
        const int shift = (y & (kBlock - 1)) * kBlock;
        for (int bx = 0, x = 0; x < width_; ++bx) {
            const int end = std::min(width_, x + kBlock);
            std::uint64_t bits = 0;
            for (int c = 0; x < end; ++x, ++c) {
                const int k = kind(first + static_cast<std::size_t>(x));
                seen |= k;
                bits |= static_cast<std::uint64_t>(k != 0) << c;
            }
            pending_[static_cast<std::size_t>(bx)] |= bits << shift;
        }
        if ((y & (kBlock - 1)) == kBlock - 1 || y == height_ - 1) fileBlockRow(y >> kShift);
    }
    if (seen & 2) opaqueOrClear_ = false;
    nextRow_ = y0 + rows;
    if (nextRow_ == height_) {
        // Whole: the block row buffer is no longer needed, and the masks keep no spare room.
        std::vector<std::uint64_t>().swap(pending_);
        masks_.shrink_to_fit();
    }
}

void TexelCoverage::fileBlockRow(int by) {
    rowMasks_[static_cast<std::size_t>(by)] = static_cast<std::uint32_t>(masks_.size());
    const int lastRows = height_ - by * kBlock;
    const std::uint64_t rows = rowsMask(0, std::min(kBlock, lastRows));
    std::uint64_t* shown = shown_.data() + static_cast<std::size_t>(by) * words_;
    std::uint64_t* mixed = mixed_.data() + static_cast<std::size_t>(by) * words_;
    for (int bx = 0; bx < blockColumns_; ++bx) {
        std::uint64_t& bits = pending_[static_cast<std::size_t>(bx)];
        if (!bits) continue;
        // The texels of a block on the right or bottom edge that lie in the picture.
        const std::uint64_t inside = rows & columnsMask(0, std::min(kBlock, width_ - bx * kBlock));
        const std::uint64_t bit = std::uint64_t{1} << (bx % 64);
        shown[bx / 64] |= bit;
        if (bits != inside) {
            mixed[bx / 64] |= bit;
            masks_.push_back(bits);
        }
        bits = 0;
    }
}

TexelCoverage TexelCoverage::fromArgb(const std::uint32_t* argb, int width, int height) {
    if (!argb || width <= 0 || height <= 0) return {};
    TexelCoverage c(width, height);
    c.addRows(0, height, [argb](std::size_t i) {
        const std::uint32_t a = argb[i] >> 24;
        return a == 0 ? 0 : a == 0xFF ? 1 : 2;
    });
    return c;
}

TexelCoverage TexelCoverage::fromRgba(const std::uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return {};
    TexelCoverage c(width, height);
    c.addRows(0, height, [rgba](std::size_t i) { return rgbaKind(rgba + i * 4); });
    return c;
}

TexelCoverage TexelCoverage::forRows(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    return TexelCoverage(width, height);
}

void TexelCoverage::addRgbaRows(const std::uint8_t* rgba, int y, int rows) {
    if (!isKnown() || rows <= 0) return;
    if (!rgba || y != nextRow_ || rows > height_ - y) {
        *this = TexelCoverage();
        return;
    }
    addRows(y, rows, [rgba](std::size_t i) { return rgbaKind(rgba + i * 4); });
}

std::size_t TexelCoverage::byteSize() const {
    return (shown_.capacity() + mixed_.capacity() + masks_.capacity() + pending_.capacity()) * sizeof(std::uint64_t) +
           rowMasks_.capacity() * sizeof(std::uint32_t);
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
    // The texels within reach, [x0, x1) × [y0, y1), and the blocks holding them.
    const int x0 = std::max(0, static_cast<int>(std::floor(region.x)) - spread);
    const int y0 = std::max(0, static_cast<int>(std::floor(region.y)) - spread);
    const int x1 = std::min(width_, static_cast<int>(std::ceil(region.x + region.width)) + spread);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(region.y + region.height)) + spread);
    const int bx0 = x0 >> kShift, by0 = y0 >> kShift, bx1 = ((x1 - 1) >> kShift) + 1, by1 = ((y1 - 1) >> kShift) + 1;
    int minX = x1, maxX = x0 - 1, minY = y1, maxY = y0 - 1;
    const std::size_t firstWord = static_cast<std::size_t>(bx0) / 64, lastWord = static_cast<std::size_t>(bx1 - 1) / 64;
    for (int by = by0; by < by1; ++by) {
        const std::uint64_t* shown = shown_.data() + static_cast<std::size_t>(by) * words_;
        const std::uint64_t* mixed = mixed_.data() + static_cast<std::size_t>(by) * words_;
        const int top = by * kBlock;
        const std::uint64_t rows = rowsMask(std::max(0, y0 - top), std::min(kBlock, y1 - top));
        // Mixed blocks of this row before the first word scanned: where its masks start.
        std::size_t mask = rowMasks_[static_cast<std::size_t>(by)];
        for (std::size_t w = 0; w < firstWord; ++w) mask += static_cast<std::size_t>(std::popcount(mixed[w]));
        for (std::size_t w = firstWord; w <= lastWord; ++w) {
            std::uint64_t bits = shown[w];
            const int base = static_cast<int>(w * 64);
            if (base < bx0) bits &= kAll << (bx0 - base);
            if (bx1 - base < 64) bits &= (std::uint64_t{1} << (bx1 - base)) - 1;
            for (; bits; bits &= bits - 1) {
                const int b = std::countr_zero(bits);
                const std::uint64_t bit = std::uint64_t{1} << b;
                const int left = (base + b) * kBlock;
                // A mixed block's mask is the one after those of the mixed blocks before it.
                std::uint64_t texels =
                    (mixed[w] & bit) ? masks_[mask + static_cast<std::size_t>(std::popcount(mixed[w] & (bit - 1)))] : kAll;
                texels &= rows & columnsMask(std::max(0, x0 - left), std::min(kBlock, x1 - left));
                if (!texels) continue;
                // The columns that show in any row, and the rows that show in any column.
                std::uint64_t cols = texels | (texels >> 32);
                cols |= cols >> 16;
                cols |= cols >> 8;
                cols &= 0xFF;
                std::uint64_t lines = texels | (texels >> 4);
                lines |= lines >> 2;
                lines |= lines >> 1;
                lines &= kEveryRow;
                minX = std::min(minX, left + std::countr_zero(cols));
                maxX = std::max(maxX, left + 7 - std::countl_zero(static_cast<std::uint8_t>(cols)));
                minY = std::min(minY, top + std::countr_zero(lines) / kBlock);
                maxY = std::max(maxY, top + (63 - std::countl_zero(lines)) / kBlock);
            }
            mask += static_cast<std::size_t>(std::popcount(mixed[w]));
        }
    }
    if (maxX < minX) return false;
    out = {static_cast<double>(minX), static_cast<double>(minY), static_cast<double>(maxX + 1 - minX),
           static_cast<double>(maxY + 1 - minY)};
    return true;
}

}  // namespace backend
