/*
 * Renders text into a picture that is drawn as a sprite. Writes to the properties run setters,
 * which store the value with raw() and then call relayout() when the size may change, or repaint()
 * when only the painting does. relayout() also copies the picture's size into the sprite's frame
 * and hitbox. draw() first fetches the current bitmap through textBitmap(), then sends a quad to
 * each usable camera. While batching_ is set, or after destroy(), relayout() and repaint() do
 * nothing.
 */
#include "platform/flixel/text/FlxText.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/graphics/FlxGraphic.h"
#include "platform/openfl/text/FontLibrary.h"
#include "runtime/log/Log.h"
#include "runtime/text/Strings.h"

namespace flixel {

namespace {

// [t] cut to the longest text laid out (whole UTF-8 characters): only the part kept is copied,
// so a huge text leaves no allocation of its size behind.
std::string cut(std::string_view t) {
    RT_LOG("TEXT: a text of {} bytes is cut to its first {} bytes", t.size(), FlxText::kMaxTextBytes);
    return std::string(rt::str::utf8Prefix(t, FlxText::kMaxTextBytes));
}

std::string shown(const std::string& t) { return t.size() <= FlxText::kMaxTextBytes ? t : cut(t); }

// Takes over the buffer of a text that fits; the overload above has to copy it.
std::string shown(std::string&& t) { return t.size() <= FlxText::kMaxTextBytes ? std::move(t) : cut(t); }

}  // namespace

FlxText::FlxText(double nx, double ny, double fw, const std::string& t, std::int32_t sz, bool) : FlxSprite(nx, ny) {
    // raw() bypasses the setters, so the text is laid out once at the end rather than after each
    // value.
    text.raw(shown(t));
    size.raw(std::max(0, sz));
    fieldWidth.raw(std::isnan(fw) ? 0.0 : std::max(0.0, fw));
    color.raw(static_cast<std::int32_t>(0xFFFFFFFFu));
    relayout();
}

// [SECTION] setters

void FlxText::set_text(std::string v) {
    // Cut before the comparison, so that setting the same overlong text again matches the stored
    // prefix and skips the layout.
    v = shown(std::move(v));
    if (v == text.get()) return;
    text.raw(std::move(v));
    relayout();
}

void FlxText::set_size(std::int32_t v) {
    size.raw(std::max(0, v));
    relayout();
}

void FlxText::set_font(std::string v) {
    font.raw(std::move(v));
    relayout();
}

void FlxText::set_alignment(std::string v) {
    static constexpr const char* kNames[] = {"left", "center", "right", "justify"};
    // Whatever the spelling passed in, one of these four names is stored. The array must follow
    // the numeric order of the values textAlignFromName() returns.
    alignment.raw(kNames[static_cast<int>(openfl::textAlignFromName(v))]);
    relayout();
}

void FlxText::set_italic(bool v) {
    italic.raw(v);
    relayout();
}

void FlxText::set_fieldWidth(double v) {
    fieldWidth.raw(std::isnan(v) ? 0.0 : std::max(0.0, v));
    relayout();
}

void FlxText::set_borderStyle(FlxTextBorderStyle v) {
    borderStyle.raw(v);
    relayout();
}

void FlxText::set_borderSize(double v) {
    // NaN becomes 0, while a negative size is stored as given.
    borderSize.raw(std::isnan(v) ? 0.0 : v);
    relayout();
}

void FlxText::set_borderColor(std::int32_t v) {
    // The border colour does not affect the layout, so repainting is enough.
    borderColor.raw(v);
    repaint();
}

void FlxText::set_borderQuality(double v) {
    borderQuality.raw(v);
    repaint();
}

void FlxText::set_color(std::int32_t v) {
    // Forces full opacity: 0x00FF0000 is stored as 0xFFFF0000, so a colour written without alpha
    // does not come out invisible.
    color.raw(static_cast<std::int32_t>(static_cast<std::uint32_t>(v) | 0xFF000000u));
    repaint();
}

FlxText& FlxText::setFormat(const std::string& f, std::int32_t sz, std::int32_t col, const std::string& align,
                            FlxTextBorderStyle style, std::int32_t bColor, bool) {
    // The assignments below run the setters, whose relayout() and repaint() return early while
    // this is set. The whole format then costs one layout.
    batching_ = true;
    if (!f.empty()) font = f;
    size = sz;
    color = col;
    if (!align.empty()) alignment = align;
    // Passes the current size and quality back in, so only the border's style and colour change.
    setBorderStyle(style, bColor, borderSize, borderQuality);
    batching_ = false;
    relayout();
    return *this;
}

FlxText& FlxText::setBorderStyle(FlxTextBorderStyle style, std::int32_t bColor, double bSize, double quality) {
    // Called alone, [outer] is true: batching ends here and one layout follows. Called from
    // setFormat(), [outer] is false, so batching_ stays true and the layout is left to the caller.
    bool outer = !batching_;
    batching_ = true;
    borderStyle = style;
    borderColor = bColor;
    borderSize = bSize;
    borderQuality = quality;
    batching_ = !outer;
    if (outer) relayout();
    return *this;
}

// [SECTION] layout and picture

openfl::TextStyle FlxText::style() const {
    openfl::TextStyle s;
    // The font name is resolved on each layout, not when it is set.
    s.face = openfl::FontLibrary::instance().resolve(font.get());
    s.size = size;
    s.italic = italic;
    s.align = openfl::textAlignFromName(alignment.get());
    s.fieldWidth = fieldWidth;
    return s;
}

openfl::TextBorder FlxText::border() const {
    openfl::TextBorder b;
    switch (borderStyle.get()) {
        case FlxTextBorderStyle::NONE: b.kind = openfl::TextBorderKind::None; break;
        case FlxTextBorderStyle::SHADOW: b.kind = openfl::TextBorderKind::Shadow; break;
        case FlxTextBorderStyle::OUTLINE: b.kind = openfl::TextBorderKind::Outline; break;
        case FlxTextBorderStyle::OUTLINE_FAST: b.kind = openfl::TextBorderKind::OutlineFast; break;
    }
    b.color = static_cast<std::uint32_t>(borderColor.get());
    b.size = borderSize;
    b.quality = borderQuality;
    return b;
}

void FlxText::relayout() {
    if (batching_ || isDestroyed()) return;
    picture_.layOut(text.get(), style(), border());
    repaint();
    int w = picture_.width(), h = picture_.height();
    // The origin is centred again only when the size changes, so a custom origin survives an edit
    // that keeps the size and is lost otherwise.
    bool resized = w != frameWidth || h != frameHeight;
    frameWidth = w;
    frameHeight = h;
    // The hitbox is overwritten on each layout, so a hand-set width or height lasts only until the
    // next one.
    width = w;
    height = h;
    // An empty picture has no frame, which makes currentFrame() return false.
    hasFrame_ = w > 0 && h > 0;
    if (resized) centerOrigin();
}

void FlxText::repaint() {
    if (batching_ || isDestroyed()) return;
    picture_.paint(static_cast<std::uint32_t>(color.get()), border());
}

const openfl::BitmapDataRef& FlxText::textBitmap() {
    if (isDestroyed()) return picture_.lastBitmap();
    // Has to be a copy: bitmap() may replace the picture's bitmap, and a reference would then
    // compare the new one with itself.
    auto before = picture_.lastBitmap();
    const auto& bmp = picture_.bitmap();
    // The graphic is renewed only when the bitmap object changes, and it is not added to the
    // FlxG.bitmap cache here.
    if (bmp != before) graphic = std::make_shared<FlxGraphic>(std::string(), bmp);
    return bmp;
}

bool FlxText::currentFrame(FrameSource& out) const {
    // Being const, this reads the last bitmap produced and does not ask for a new one;
    // textBitmap() has to run first for recent edits to show.
    const auto& bmp = picture_.lastBitmap();
    if (!hasFrame_ || !bmp) return false;
    out = FrameSource();
    out.texture = bmp->textureHandle();
    out.rect = {0, 0, static_cast<double>(frameWidth), static_cast<double>(frameHeight)};
    return true;
}

void FlxText::draw() {
    // Must precede buildQuad(), so that the frame and graphic match the latest text.
    textBitmap();
    backend::Quad q;
    for (const auto& cam : getCameras()) {
        if (!cam || !cam->visible || !cam->exists) continue;
        if (!buildQuad(*cam, q)) continue;
        // The colour is in the picture already: no tint.
        q.color.redMultiplier = q.color.greenMultiplier = q.color.blueMultiplier = 1;
        // Only the colour multipliers were reset, so the alpha set by buildQuad() still applies.
        cam->drawQuad(q);
    }
}

void FlxText::destroy() {
    picture_.release();
    FlxSprite::destroy();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

// Script writes to these properties assign to the C++ members, so they run the same setters and
// trigger the same layouts.
void FlxText::reflect(rt::ClassBuilder<FlxText>& c) {
    c.base<FlxSprite>()
        .constructor<double, double, double, std::string, std::int32_t, bool>(
            {"x", "y", "fieldWidth", "text", "size", "embeddedFont"}, rt::defaults(0, 0, 0, "", 8, true))
        .property(RT_FLX_PROPERTY(FlxText, text))
        .property(RT_FLX_PROPERTY(FlxText, size))
        .property(RT_FLX_PROPERTY(FlxText, font))
        .property(RT_FLX_PROPERTY(FlxText, alignment))
        .property(RT_FLX_PROPERTY(FlxText, italic))
        .property(RT_FLX_PROPERTY(FlxText, fieldWidth))
        .property(RT_FLX_PROPERTY(FlxText, borderStyle))
        .property(RT_FLX_PROPERTY(FlxText, borderSize))
        .property(RT_FLX_PROPERTY(FlxText, borderColor))
        .property(RT_FLX_PROPERTY(FlxText, borderQuality))
        .method("setFormat", &FlxText::setFormat,
                rt::defaults("", 8, static_cast<std::int32_t>(0xFFFFFFFF), "", rt::toValue(FlxTextBorderStyle::NONE), 0,
                             true))
        .method("setBorderStyle", &FlxText::setBorderStyle, rt::defaults(0, 1, 1));
}

}  // namespace flixel
