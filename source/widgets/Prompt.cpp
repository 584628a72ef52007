/*
 * Builds a modal question box and ties each of its two answers to a callback. The constructor only
 * stores its arguments and makes the buttons; create then either accepts at once or wires the
 * buttons, adds the sprites back to front and lays them out around the centred panel. Each panel
 * starts as a filled rectangle whose four corner squares are cleared and refilled from one shared
 * table of pixel rows.
 */
#include "source/widgets/Prompt.h"

#include <cmath>
#include <cstdlib>

#include "platform/flixel/text/FlxText.h"
#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/geom/Rectangle.h"

namespace {

// The quarter circle of a corner as rows of pixels: unmirrored x, y offset, width, height.
struct CornerRow {
    int x, yOffset, width, height;
};
// The sizes suit a corner square of 10 pixels and do not scale with cornerSize, so the two must
// change together.
constexpr CornerRow kCornerRows[] = {{1, 8, 10, 3}, {2, 6, 9, 2}, {3, 5, 8, 1}, {4, 4, 7, 1},
                                     {5, 3, 6, 1},  {6, 2, 5, 1}, {8, 1, 3, 1}};

// Overwrites pixels instead of blending, so color 0 erases to transparent. A sprite without a
// bitmap is left alone.
void fill(flixel::FlxSprite& sprite, double x, double y, double w, double h, std::int32_t color) {
    if (auto bitmap = sprite.getPixels())
        bitmap->fillRect(std::make_shared<openfl::Rectangle>(x, y, w, h), static_cast<std::uint32_t>(color));
}

}  // namespace

Prompt::Prompt(const std::string& promptText, std::int32_t defaultSelected, std::function<void()> okCallback,
               std::function<void()> cancelCallback, bool acceptOnDefault, std::optional<std::string> acceptLabel,
               std::optional<std::string> cancelLabel)
    : selected(defaultSelected),
      okc(std::move(okCallback)),
      cancelc(std::move(cancelCallback)),
      theText(promptText),
      goAnyway(acceptOnDefault) {
    // Their click handlers are set in create, when the overlay can be referred to safely.
    buttonAccept = std::make_shared<flixel::FlxButton>(473.3, 450, acceptLabel.value_or("OK"));
    // Both starting positions are provisional: create centres the buttons and then sets their
    // final x and y.
    buttonNo = std::make_shared<flixel::FlxButton>(633.3, 450, cancelLabel.value_or("CANCEL"));
}

void Prompt::create() {
    MusicBeatSubstate::create();
    // On this path panel and panelbg stay null and the buttons are never added, so okc must not
    // rely on them.
    if (goAnyway) {
        if (okc) okc();
        close();
        return;
    }
    // The prompt owns the buttons and they own these callbacks, so a shared pointer here would
    // form a cycle that is never freed. Locking also keeps the prompt alive until close returns,
    // even if the callback drops the last other reference.
    std::weak_ptr<Prompt> self = std::static_pointer_cast<Prompt>(shared_from_this());
    buttonAccept->onUp->callback = [self] {
        if (auto p = self.lock()) {
            if (p->okc) p->okc();
            p->close();
        }
    };
    buttonNo->onUp->callback = [self] {
        if (auto p = self.lock()) {
            if (p->cancelc) p->cancelc();
            p->close();
        }
    };

    panel = std::make_shared<flixel::FlxSprite>(0, 0);
    panelbg = std::make_shared<flixel::FlxSprite>(0, 0);
    makeSelectorGraphic(*panel, 300, 150, static_cast<std::int32_t>(0xFF999999));
    // Four pixels larger each way and centred like the grey panel, so 2 pixels of black show on
    // every side.
    makeSelectorGraphic(*panelbg, 304, 154, static_cast<std::int32_t>(0xFF000000));
    for (auto* s : {panel.get(), panelbg.get()}) {
        s->scrollFactor->set(0, 0);
        s->screenCenter();
    }
    // Insertion order is drawing order: the black panel must come first or it would cover the grey
    // one.
    add(panelbg);
    add(panel);
    add(buttonAccept);
    add(buttonNo);

    auto text = std::make_shared<flixel::FlxText>(0, 0, 300, theText, 16);
    text->alignment = std::string("center");
    add(text);
    text->screenCenter();
    text->scrollFactor->set(0, 0);

    buttonAccept->screenCenter();
    buttonNo->screenCenter();
    // Moving each button two thirds of a width from the centre leaves a gap of a third: at width
    // 80 they shift 53.3 each way and stand 26.7 apart.
    buttonAccept->x -= buttonNo->width / 1.5;
    buttonAccept->y = panel->y + panel->height - 30;
    buttonNo->x += buttonNo->width / 1.5;
    buttonNo->y = panel->y + panel->height - 30;
}

void Prompt::makeSelectorGraphic(flixel::FlxSprite& sprite, int w, int h, std::int32_t color) const {
    // A picture of its own: the corners are cut into it.
    sprite.makeGraphic(w, h, color, true);
    const struct {
        bool flipX, flipY;
    } corners[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : corners) {
        // Clearing must precede drawing, since the rows only add colour. At 300 × 150 the bottom
        // right square starts at (290, 140).
        fill(sprite, c.flipX ? w - cornerSize : 0, c.flipY ? h - cornerSize : 0, cornerSize, cornerSize, 0);
        drawCircleCornerOnSelector(sprite, c.flipX, c.flipY, color);
    }
}

void Prompt::drawCircleCornerOnSelector(flixel::FlxSprite& sprite, bool flipX, bool flipY, std::int32_t color) const {
    const double antiX = sprite.width - cornerSize;
    double antiY = flipY ? sprite.height - 3 : 0;
    int index = 0;
    for (const auto& row : kCornerRows) {
        const double x = flipX ? antiX : row.x;
        // At the top antiY is 0 and abs turns -8 into row 8. At the bottom of a 150 high panel
        // antiY starts at 147: the first row covers 139 to 141, the second, from 148, covers 142
        // and 143, and the rest, from 149, run from 144 to 148.
        const double y = std::floor(std::abs(antiY - row.yOffset));
        fill(sprite, x, y, row.width, row.height, color);
        // The bottom corners' first rows are taller: later rows move down by one, twice.
        if (flipY && index < 2) antiY += 1;
        ++index;
    }
}

#include "runtime/reflect/ClassBuilder.h"

void Prompt::reflect(rt::ClassBuilder<Prompt>& c) {
    c.base<MusicBeatSubstate>()
        .factory({"promptText", "defaultSelected", "okCallback", "cancelCallback", "acceptOnDefault", "option1", "option2"},
                 [](const std::string& text, std::int32_t selected, std::function<void()> ok, std::function<void()> cancel,
                    bool goAnyway, const rt::Value& option1, const rt::Value& option2) {
                     // Null selects the constructor's default label, while an empty string stays
                     // an empty label.
                     auto label = [](const rt::Value& v) {
                         return v.isNull() ? std::optional<std::string>() : std::optional<std::string>(v.toString());
                     };
                     return std::make_shared<Prompt>(text, selected, std::move(ok), std::move(cancel), goAnyway,
                                                     label(option1), label(option2));
                 },
                 rt::defaults("", 0, rt::Value(), rt::Value(), false, rt::Value(), rt::Value()))
        .field("selected", &Prompt::selected)
        .field("okc", &Prompt::okc)
        .field("cancelc", &Prompt::cancelc)
        .field("theText", &Prompt::theText)
        .field("goAnyway", &Prompt::goAnyway)
        .field("panel", &Prompt::panel)
        .field("panelbg", &Prompt::panelbg)
        .field("buttonAccept", &Prompt::buttonAccept)
        .field("buttonNo", &Prompt::buttonNo)
        .field("cornerSize", &Prompt::cornerSize)
        .method("makeSelectorGraphic", [](Prompt& p, const flixel::FlxSpriteRef& s, int w, int h, std::int32_t color) {
            if (s) p.makeSelectorGraphic(*s, w, h, color);
            return s;
        })
        .method("drawCircleCornerOnSelector",
                [](Prompt& p, const flixel::FlxSpriteRef& s, bool flipX, bool flipY, std::int32_t color) {
                    if (s) p.drawCircleCornerOnSelector(*s, flipX, flipY, color);
                });
}
