// FlxText: a sprite whose picture is a text. Every change of the text or its format lays the
// text out again at once (so width and height are right straight after the write) and marks
// the picture to be drawn again before the next draw. The picture is a BitmapData drawn as the
// sprite's frame through the normal sprite quad; the text's own colour is in the picture, so
// the sprite's tint stays white. Depends on openfl/text (fonts, layout, glyph rendering).
//
// Measured size: width = box width + border room, height = box height + border room, where
// the box is the field width (or the widest line) and the lines' height, each with a 2-pixel
// gutter on both sides (see openfl/text/TextLayout.h and TextRaster.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/text/FlxTextBorderStyle.h"
#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/text/EmbeddedFonts.h"
#include "platform/openfl/text/TextPicture.h"

namespace flixel {

class FlxText : public FlxSprite {
    RT_CLASS(FlxText, "flixel.text.FlxText")
    // The longest text laid out (bytes); a longer one is cut there, at a whole character, with
    // one log line.
    static constexpr std::size_t kMaxTextBytes = std::size_t{64} << 10;

    // [fieldWidth] 0: automatic width without wrapping. [size] in pixels. [embeddedFont] is
    // accepted (every font is the engine's own).
    FlxText(double x = 0, double y = 0, double fieldWidth = 0, const std::string& text = "", std::int32_t size = 8,
            bool embeddedFont = true);

    virtual void set_text(std::string v);
    virtual void set_size(std::int32_t v);
    virtual void set_font(std::string v);
    virtual void set_alignment(std::string v);
    virtual void set_italic(bool v);
    virtual void set_fieldWidth(double v);
    virtual void set_borderStyle(FlxTextBorderStyle v);
    virtual void set_borderSize(double v);
    virtual void set_borderColor(std::int32_t v);
    virtual void set_borderQuality(double v);
    // The text colour (0xRRGGBB; the alpha byte is ignored), not a tint.
    void set_color(std::int32_t v) override;

    // UTF-8 text; "\n" breaks lines.
    Property<FlxText, std::string, &FlxText::set_text> text{this, ""};
    // Pixel size; 0 draws nothing. Negative sizes count as 0.
    Property<FlxText, std::int32_t, &FlxText::set_size> size{this, 8};
    // Font as given: a path ("assets/fonts/vcr.ttf"), a registered name or a family name; what
    // the registry cannot find draws in the default font. Reads give what was written.
    Property<FlxText, std::string, &FlxText::set_font> font{this, std::string(openfl::kDefaultFontName)};
    // "left", "center", "right" or "justify" (drawn as left); other names read as "left".
    Property<FlxText, std::string, &FlxText::set_alignment> alignment{this, "left"};
    // Slanted glyphs (a shear when the font has no italic face).
    Property<FlxText, bool, &FlxText::set_italic> italic{this, false};
    // Box width in pixels; 0: as wide as the widest line, without wrapping.
    Property<FlxText, double, &FlxText::set_fieldWidth> fieldWidth{this, 0.0};
    Property<FlxText, FlxTextBorderStyle, &FlxText::set_borderStyle> borderStyle{this, FlxTextBorderStyle::NONE};
    // Border width in pixels (0..32).
    Property<FlxText, double, &FlxText::set_borderSize> borderSize{this, 1.0};
    // Border colour, ARGB; its alpha scales the border.
    Property<FlxText, std::int32_t, &FlxText::set_borderColor> borderColor{this, 0};
    // Accepted and kept; outlines always use their full set of offsets.
    Property<FlxText, double, &FlxText::set_borderQuality> borderQuality{this, 1.0};

    // Sets the format in one go. A null (empty) [font] or [alignment] keeps the current one;
    // [borderStyle] NONE clears the border. Returns this text.
    FlxText& setFormat(const std::string& font = "", std::int32_t size = 8,
                       std::int32_t color = static_cast<std::int32_t>(0xFFFFFFFF), const std::string& alignment = "",
                       FlxTextBorderStyle borderStyle = FlxTextBorderStyle::NONE, std::int32_t borderColor = 0,
                       bool embeddedFont = true);
    // Sets the border in one go. Returns this text.
    FlxText& setBorderStyle(FlxTextBorderStyle style, std::int32_t color = 0, double size = 1, double quality = 1);

    // The picture, drawn again first when the text or format changed since the last time. It
    // is also the sprite's graphic (pixels), which shows the last drawn picture.
    const openfl::BitmapDataRef& textBitmap();
    // The current layout (lines, glyph positions, box size).
    const openfl::TextLayout& layout() const { return picture_.layout(); }
    // Times the picture was drawn (tests check that unchanged texts are not drawn again).
    int renderCount() const { return picture_.renderCount(); }

    void draw() override;
    void destroy() override;
    bool currentFrame(FrameSource& out) const override;

private:
    // Lays the text out again and sizes the sprite; the picture is drawn on the next use.
    void relayout();
    // The colours changed: the picture is drawn on the next use.
    void repaint();
    openfl::TextStyle style() const;
    openfl::TextBorder border() const;

    openfl::TextPicture picture_;
    bool batching_ = false;  // setFormat writes several fields, then lays out once
};

using FlxTextRef = std::shared_ptr<FlxText>;

}  // namespace flixel
