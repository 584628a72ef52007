/*
 * Shrinks a drawing to hard-edged pixels and scales images back up. pixelate works on the raw ARGB
 * words block by block, so it flushes the source before reading and marks the result dirty after
 * writing; enlarge leaves the sampling to cairo.
 */
#include "content/art/kit/Pixel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace content {

Image pixelate(const Image& src, int factor) {
    const int W = src.width(), H = src.height();
    const int w = (W + factor - 1) / factor, h = (H + factor - 1) / factor;
    Image out(w, h);
    cairo_surface_flush(src.surface());
    const unsigned char* in = cairo_image_surface_get_data(src.surface());
    const int inStride = cairo_image_surface_get_stride(src.surface());
    unsigned char* dst = cairo_image_surface_get_data(out.surface());
    const int outStride = cairo_image_surface_get_stride(out.surface());
    for (int by = 0; by < h; ++by)
        for (int bx = 0; bx < w; ++bx) {
            double r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            // Blocks at the right and bottom edges are clipped to the image, and n counts the
            // pixels inside: width 10 at factor 4 gives 3 blocks, the last 2 pixels wide.
            for (int y = by * factor; y < std::min(H, (by + 1) * factor); ++y)
                for (int x = bx * factor; x < std::min(W, (bx + 1) * factor); ++x) {
                    uint32_t p = reinterpret_cast<const uint32_t*>(in + y * inStride)[x];
                    double pa = (p >> 24) / 255.0;
                    ++n;
                    if (pa <= 0) continue;
                    a += pa;
                    // Premultiplied: divide back out.
                    r += ((p >> 16) & 255) / 255.0;
                    g += ((p >> 8) & 255) / 255.0;
                    b += (p & 255) / 255.0;
                }
            uint32_t q = 0;
            // a sums alpha, so half-transparent pixels count half: 8 of them in a block of 16 give
            // 4 / 16, below a third, and the block stays transparent.
            if (n > 0 && a / n >= 1.0 / 3.0) {
                // Dividing by a gives the mean colour weighted by alpha, rounded to one of 16
                // levels that lie 17 apart: 0.5 becomes 8 * 17 = 136.
                auto level = [&](double v) { return uint32_t(std::min(255.0, std::round(v / a * 15.0) * 17.0)); };
                q = 0xFF000000u | level(r) << 16 | level(g) << 8 | level(b);
            }
            reinterpret_cast<uint32_t*>(dst + by * outStride)[bx] = q;
        }
    cairo_surface_mark_dirty(out.surface());
    return out;
}

Image enlarge(const Image& src, int factor) {
    Image out(src.width() * factor, src.height() * factor);
    cairo_t* cr = cairo_create(out.surface());
    cairo_scale(cr, factor, factor);
    cairo_set_source_surface(cr, src.surface(), 0, 0);
    // The filter belongs to the current source pattern, so it must be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

} // namespace content
