/*
 * Draws a text layout as straight ARGB pixels, with an optional border beneath. Glyph masks are
 * first gathered into one coverage buffer, the border is made by stamping that buffer at a set of
 * offsets into a second one, and the two are then blended pixel by pixel. Both rasterizeText
 * overloads run the same drawText and differ only in where the pixels go. borderPadding gives the
 * text's offset within the picture, so the caller's picture size has to include the same padding.
 */
#include "platform/openfl/text/TextRaster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace openfl {

namespace {

constexpr double kMaxBorder = 32;

double clampedSize(const TextBorder& b) {
    // NaN is caught first because std::clamp would pass it through, and the casts to int below
    // need a finite value. The upper limit also bounds the outline's work, as its offsets grow
    // with the square of the size.
    return std::isnan(b.size) ? 0.0 : std::clamp(b.size, 0.0, kMaxBorder);
}

// Whole-pixel distance of the shadow and fast-outline copies: round(size), at least 1.
int copyDistance(const TextBorder& b) { return std::max(1, static_cast<int>(std::floor(clampedSize(b) + 0.5))); }

struct Coverage {
    int w = 0, h = 0;
    std::vector<float> a;
    Coverage(int width, int height) : w(width), h(height), a(static_cast<std::size_t>(width) * height, 0.f) {}
    // Row-major and without a bounds check: callers clip x and y first.
    float& at(int x, int y) { return a[static_cast<std::size_t>(y) * w + x]; }
};

// Accumulates every glyph mask into [cov]; the box's (0, 0) lands at ([ox], [oy]).
void drawGlyphs(const TextLayout& layout, const TextStyle& style, Coverage& cov, int ox, int oy) {
    const bool slant = style.slanted();
    for (const auto& line : layout.lines) {
        for (const auto& pg : line.glyphs) {
            const auto& g = style.face->glyph(pg.cp, style.size, slant);
            // The pen position plus the glyph's left bearing; the row below counts up from the
            // baseline by the glyph's top.
            int gx = ox + line.x + pg.x + g.left;
            int gy = oy + line.baseline - g.top;
            for (int y = 0; y < g.height; ++y) {
                int ty = gy + y;
                if (ty < 0 || ty >= cov.h) continue;
                for (int x = 0; x < g.width; ++x) {
                    int tx = gx + x;
                    if (tx < 0 || tx >= cov.w) continue;
                    float c = g.coverage[static_cast<std::size_t>(y) * g.width + x] / 255.f;
                    float& dst = cov.at(tx, ty);
                    // Two masks of 0.5 on one pixel give 0.75, and the result cannot pass 1 as a
                    // plain sum could.
                    dst = 1.f - (1.f - dst) * (1.f - c);  // overlapping glyphs add up like layers
                }
            }
        }
    }
}

struct Stamp {
    int dx, dy;
    float weight;
};

std::vector<Stamp> stampsFor(const TextBorder& b) {
    std::vector<Stamp> out;
    if (b.kind == TextBorderKind::Shadow) {
        int d = copyDistance(b);
        out.push_back({d, d, 1.f});
    } else if (b.kind == TextBorderKind::OutlineFast) {
        int d = copyDistance(b);
        for (int sy : {-1, 1})
            for (int sx : {-1, 1}) out.push_back({sx * d, sy * d, 1.f});
    } else if (b.kind == TextBorderKind::Outline) {
        // Every offset within the disk of radius size + 1, weighted 1 inside radius size and
        // falling to 0 across the last pixel, so the rim is antialiased.
        double r = clampedSize(b);
        int reach = static_cast<int>(std::ceil(r + 1));
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                // For size 1 the offset (1, 0) weighs 1, (1, 1) about 0.59 and (2, 0) nothing.
                double w = std::clamp(r + 1 - std::hypot(dx, dy), 0.0, 1.0);
                if (w > 0 && (dx || dy)) out.push_back({dx, dy, static_cast<float>(w)});
            }
    }
    return out;
}

}  // namespace

TextPadding borderPadding(const TextBorder& b) {
    TextPadding p;
    // Size 0 has to be caught here, since copyDistance would still answer 1.
    if (b.kind == TextBorderKind::None || clampedSize(b) <= 0) return p;
    if (b.kind == TextBorderKind::Shadow) {
        p.right = p.bottom = copyDistance(b);
    } else if (b.kind == TextBorderKind::OutlineFast) {
        p.left = p.top = p.right = p.bottom = copyDistance(b);
    } else {
        // Enough for the soft rim too: a whole offset has weight only when it is below size + 1,
        // so it is at most the size rounded up. For size 1.5 that is 2, where the weight is 0.5.
        p.left = p.top = p.right = p.bottom = static_cast<int>(std::ceil(clampedSize(b)));
    }
    return p;
}

namespace {

// Draws the text into a w × h picture that starts clear, handing each pixel it covers to
// [put](x, y, argb) (a template: called once per covered pixel).
template <class Put>
void drawText(const TextLayout& layout, const TextStyle& style, std::uint32_t textColor, const TextBorder& border,
              int w, int h, Put&& put) {
    if (w <= 0 || h <= 0 || !style.face || style.size <= 0 || layout.lines.empty()) return;
    TextPadding pad = borderPadding(border);

    Coverage text(w, h);
    // Layout positions are relative to the box, so the left and top padding moves the text clear
    // of the border's room; for a shadow both are 0.
    drawGlyphs(layout, style, text, pad.left, pad.top);

    // The border's coverage, only for a text that has a visible border.
    const bool hasBorder = pad.right > 0 && (border.color >> 24) != 0;
    // Testing the right padding alone is enough, as each visible border kind sets it. Without a
    // border this buffer is empty and must not be indexed.
    Coverage edge(hasBorder ? w : 0, hasBorder ? h : 0);
    if (hasBorder) {
        const auto stamps = stampsFor(border);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float c = text.at(x, y);
                if (c <= 0.f) continue;
                for (const auto& s : stamps) {
                    int tx = x + s.dx, ty = y + s.dy;
                    if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
                    float& dst = edge.at(tx, ty);
                    // The strongest stamp wins; adding them up would turn soft edges solid where
                    // many offsets meet. Stamps read the text buffer and write this one, so the
                    // border never spreads from itself.
                    dst = std::max(dst, c * s.weight);
                }
            }
    }

    const float tr = static_cast<float>((textColor >> 16) & 0xFF), tg = static_cast<float>((textColor >> 8) & 0xFF),
                tb = static_cast<float>(textColor & 0xFF);
    const float ba = static_cast<float>(border.color >> 24) / 255.f;
    const float br = static_cast<float>((border.color >> 16) & 0xFF), bg = static_cast<float>((border.color >> 8) & 0xFF),
                bb = static_cast<float>(border.color & 0xFF);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float ta = text.at(x, y);
            float ea = hasBorder ? edge.at(x, y) * ba : 0.f;
            // Text over border, straight (not premultiplied) alpha.
            float a = ta + ea * (1.f - ta);
            if (a <= 0.f) continue;
            // Dividing by the total alpha makes the colour straight. White text at coverage 0.5
            // over an opaque black border gives weights 0.5 and 0.5, alpha 255 and channels 128.
            float wt = ta / a, we = ea * (1.f - ta) / a;
            auto ch = [&](float t, float e) { return static_cast<std::uint32_t>(std::lround(t * wt + e * we)); };
            auto alpha = static_cast<std::uint32_t>(std::lround(a * 255.f));
            // Very faint coverage rounds to alpha 0; skipping it leaves the pixel fully clear,
            // with no stray colour.
            if (alpha == 0) continue;
            put(x, y, alpha << 24 | ch(tr, br) << 16 | ch(tg, bg) << 8 | ch(tb, bb));
        }
}

}  // namespace

void rasterizeText(const TextLayout& layout, const TextStyle& style, std::uint32_t textColor,
                   const TextBorder& border, BitmapData& target) {
    // Clearing comes first because drawText hands over only the pixels it covers, so an earlier
    // picture would show through.
    target.fillRect(target.rect(), 0);
    drawText(layout, style, textColor, border, target.width(), target.height(),
             [&](int x, int y, std::uint32_t argb) { target.setPixel32(x, y, argb); });
}

void rasterizeText(const TextLayout& layout, const TextStyle& style, std::uint32_t textColor,
                   const TextBorder& border, int width, int height, std::vector<std::uint32_t>& pixels) {
    // A buffer of another size is left untouched. Negative sizes count as 0 here, as casting them
    // to size_t would give huge values.
    if (pixels.size() != static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)))
        return;
    drawText(layout, style, textColor, border, width, height, [&](int x, int y, std::uint32_t argb) {
        pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = argb;
    });
}

}  // namespace openfl
