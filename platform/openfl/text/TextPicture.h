// TextPicture: a text laid out once per change and drawn into its own BitmapData on demand.
// The layout is redone when the text or its style changes; the picture is drawn again on the
// next bitmap() call after any change (colours included), and only then. The bitmap can draw
// itself again from what was drawn, so its pixels may be freed once the renderer holds them.
// Shared by FlxText and the frame-rate counter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/text/TextLayout.h"
#include "platform/openfl/text/TextRaster.h"

namespace openfl {

class TextPicture {
public:
    // Lays out [text] in [style], with room for [border].
    void layOut(std::string_view text, const TextStyle& style, const TextBorder& border);
    // Sets the colours: [textColor] RGB, the border's colour and look from [border] (its room
    // was fixed by layOut).
    void paint(std::uint32_t textColor, const TextBorder& border);

    // Picture size: the layout's box plus the border's room.
    int width() const { return layout_.boxWidth + pad_.left + pad_.right; }
    int height() const { return layout_.boxHeight + pad_.top + pad_.bottom; }
    const TextLayout& layout() const { return layout_; }
    // The picture, drawn first when something changed since the last call.
    const BitmapDataRef& bitmap();
    // The picture as last drawn, without drawing (null before the first bitmap() call).
    const BitmapDataRef& lastBitmap() const { return bitmap_; }
    // Times the picture was drawn.
    int renderCount() const { return renderCount_; }
    // Frees the picture.
    void release();

private:
    TextLayout layout_;
    TextStyle style_;
    TextBorder border_;
    TextPadding pad_;
    std::uint32_t color_ = 0xFFFFFF;
    BitmapDataRef bitmap_;
    bool dirty_ = true;
    int renderCount_ = 0;
};

}  // namespace openfl
