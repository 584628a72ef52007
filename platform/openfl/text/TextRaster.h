// TextRaster: draws a laid-out text into a BitmapData: antialiased glyph masks in the text
// colour over an optional border. Borders: an outline (the glyph coverage spread over a disk of
// radius borderSize, soft at its rim), a fast outline (four diagonal copies at borderSize), or
// a shadow (one copy moved right and down by borderSize). The border's room is added to the
// picture: all four sides for outlines, the right and bottom for the shadow.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/text/TextLayout.h"

namespace openfl {

enum class TextBorderKind { None, Shadow, Outline, OutlineFast };

struct TextBorder {
    TextBorderKind kind = TextBorderKind::None;
    std::uint32_t color = 0;  // ARGB; its alpha scales the border
    double size = 1;          // pixels, 0..32
    double quality = 1;       // accepted; the outline always uses every offset of its disk
};

// Room the border adds around the box, in whole pixels.
struct TextPadding {
    int left = 0, top = 0, right = 0, bottom = 0;
};
TextPadding borderPadding(const TextBorder& border);

// Draws [layout] (laid out in [style]) in [textColor] (RGB; drawn opaque) with [border] into
// [target], which must be (box + padding) in size; its pixels are replaced.
void rasterizeText(const TextLayout& layout, const TextStyle& style, std::uint32_t textColor,
                   const TextBorder& border, BitmapData& target);
// The same into [pixels]: [width] × [height] straight ARGB, row-major, all 0 on entry (pixels the
// text does not cover stay 0). The same arguments always give the same pixels.
void rasterizeText(const TextLayout& layout, const TextStyle& style, std::uint32_t textColor,
                   const TextBorder& border, int width, int height, std::vector<std::uint32_t>& pixels);

}  // namespace openfl
