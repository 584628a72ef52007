// TexelCoverage: which texels of a picture are not fully transparent. A textured quad whose
// colour transform has no offsets leaves every pixel it covers with a transparent texel as it was
// (the premultiplied texel is 0 in every channel), so a renderer need only draw the part of its
// source rectangle around the texels that show (GlRenderer): the same pixels for less
// rasterising, and nothing at all for a rectangle with no visible texel. Kept by blocks of
// kBlock × kBlock texels: two bits tell a clear block, a block whose texels all show, and a mixed
// one, and only a mixed block (the edges of shapes) keeps a bit per texel, so a picture costs a
// small part of a bit per texel and the answers stay exact to the texel.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend/DrawCommands.h"

namespace backend {

class TexelCoverage {
public:
    // Texels per side of a block: a mixed block's bits are one 64-bit word.
    static constexpr int kBlock = 8;

    // Knows no picture: visibleTexels() gives every region back whole.
    TexelCoverage() = default;
    // From [width] × [height] straight 0xAARRGGBB pixels, row-major from the top left.
    static TexelCoverage fromArgb(const std::uint32_t* argb, int width, int height);
    // From [width] × [height] RGBA bytes (premultiplied, so a texel shows unless all four are 0).
    static TexelCoverage fromRgba(const std::uint8_t* rgba, int width, int height);
    // From a picture given a band of rows at a time: start with the size, add every row from
    // the top with addRgbaRows, and it is whole (as fromRgba would make it) once the last is in.
    static TexelCoverage forRows(int width, int height);
    // Adds [rows] rows of premultiplied RGBA bytes starting at row [y]. Rows must come in order,
    // each band starting where the last ended: one that does not makes the picture unknown, so
    // every region is drawn whole rather than trimmed by rows that never came.
    void addRgbaRows(const std::uint8_t* rgba, int y, int rows);

    // True when built from a picture (regions can be trimmed).
    bool isKnown() const { return width_ > 0 && height_ > 0; }
    // True when every texel is opaque or wholly clear (no partial alpha, no colour without
    // alpha): drawn nearest and opaque, such a picture covers or leaves each pixel as it was.
    bool isOpaqueOrClear() const { return isKnown() && opaqueOrClear_; }
    // Fills [out] with the bounds (whole texels) of the texels that show among those lying
    // within [spread] texels of [region] (texels; [spread] 0 for nearest sampling, 1 for bilinear,
    // which blends in the neighbours of the texels a sample falls in); false when none shows.
    // Unknown pictures, and regions reaching outside the picture (where edge texels repeat), give
    // [region] itself.
    bool visibleTexels(const RectF& region, int spread, RectF& out) const;
    // Regions scanned so far rather than answered from the memo (tests).
    std::size_t scanCount() const { return scans_; }
    // Bytes held for the picture's texels, the memo aside (tests).
    std::size_t byteSize() const;

private:
    // Sized for [width] × [height] texels, no row added yet.
    TexelCoverage(int width, int height);
    // Adds rows [y, y + rows), [kind] giving of each texel's index counted from the start of row
    // [y] 0 for a clear texel, 1 for an opaque one and 2 for anything between; a block row is
    // filed once its last row is in.
    template <typename Kind>
    void addRows(int y, int rows, Kind kind);
    // Files the block row [by] from pending_.
    void fileBlockRow(int by);
    bool scan(const RectF& region, int spread, RectF& out) const;

    int width_ = 0, height_ = 0;
    bool opaqueOrClear_ = false;
    int blockColumns_ = 0, blockRows_ = 0;
    std::size_t words_ = 0;              // 64-bit words per block row in shown_ and mixed_
    std::vector<std::uint64_t> shown_;   // a bit per block: some texel in it shows
    std::vector<std::uint64_t> mixed_;   // a bit per block: some texel shows, but not all
    std::vector<std::uint64_t> masks_;   // each mixed block's texels, bit row × kBlock + column
    std::vector<std::uint32_t> rowMasks_;  // per block row: the index in masks_ of its first
    // The block row being filled, a texel bit word per block, and the next row it expects.
    std::vector<std::uint64_t> pending_;
    int nextRow_ = 0;

    // Answers of recent regions: a draw asks the same few regions (a sprite sheet's frames) for
    // every quad, so each is scanned once.
    struct Memo {
        RectF region;
        RectF bounds;
        int spread = 0;
        bool visible = false;
        bool used = false;
        std::uint64_t hash = 0;
    };
    // The slot of [region] and [spread]: the one holding them, or the empty one to fill.
    Memo* findMemo(std::uint64_t hash, const RectF& region, int spread) const;
    static constexpr std::size_t kMemoSlots = 64;    // first size (a power of two)
    static constexpr std::size_t kMemoLimit = 4096;  // regions kept at most
    mutable std::vector<Memo> memo_;
    mutable std::size_t scans_ = 0;
    mutable std::size_t memoCount_ = 0;
};

}  // namespace backend
