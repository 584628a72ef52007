#include "platform/openfl/text/TextPicture.h"

namespace openfl {

void TextPicture::layOut(std::string_view text, const TextStyle& style, const TextBorder& border) {
    style_ = style;
    border_ = border;
    layout_ = layoutText(text, style_);
    pad_ = borderPadding(border_);
    dirty_ = true;
}

void TextPicture::paint(std::uint32_t textColor, const TextBorder& border) {
    color_ = textColor & 0xFFFFFFu;
    border_.color = border.color;
    border_.quality = border.quality;
    dirty_ = true;
}

const BitmapDataRef& TextPicture::bitmap() {
    if (!dirty_) return bitmap_;
    dirty_ = false;
    if (!bitmap_ || bitmap_->width() != width() || bitmap_->height() != height()) {
        if (bitmap_) bitmap_->dispose();
        bitmap_ = std::make_shared<BitmapData>(width(), height(), true, 0);
    }
    rasterizeText(layout_, style_, color_, border_, *bitmap_);
    // What was drawn, kept so the same pixels can be drawn again: the renderer may then free the
    // picture's pixels once it holds its own copy, and whoever reads them later gets them back.
    struct Drawn {
        TextLayout layout;
        TextStyle style;
        std::uint32_t color;
        TextBorder border;
        int width, height;
    };
    auto drawn = std::make_shared<const Drawn>(Drawn{layout_, style_, color_, border_, width(), height()});
    bitmap_->setRedraw(std::make_shared<const BitmapData::Redraw>([drawn](std::vector<std::uint32_t>& pixels) {
        rasterizeText(drawn->layout, drawn->style, drawn->color, drawn->border, drawn->width, drawn->height, pixels);
    }));
    ++renderCount_;
    return bitmap_;
}

void TextPicture::release() {
    if (bitmap_) bitmap_->dispose();
    bitmap_.reset();
    dirty_ = true;
}

}  // namespace openfl
