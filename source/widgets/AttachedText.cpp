/*
 * Builds a scaled text and moves it with a tracker sprite, leaving glyph layout and scaling to
 * Alphabet.
 */
#include "source/widgets/AttachedText.h"

AttachedText::AttachedText(const std::string& value, double addX, double addY, bool isBold, double textScale)
    : Alphabet(0, 0, value, isBold) {
    // The base constructor has already laid the glyphs out at scale 1, so these writes run the
    // scale setters, which resize and reposition them.
    scaleX = textScale;
    scaleY = textScale;
    isMenuItem = false;
    offsetX = addX;
    offsetY = addY;
}

void AttachedText::update(double elapsed) {
    if (const auto& tracker = sprTracker) {
        setPosition(tracker->x + offsetX, tracker->y + offsetY);
        if (copyVisible) visible = tracker->visible.get();
        if (copyAlpha) alpha = tracker->alpha.get();
    }
    // The base update can still move the text: turning on isMenuItem or isMenuItemCenter would
    // override the tracked position.
    Alphabet::update(elapsed);
}

#include "runtime/reflect/ClassBuilder.h"

void AttachedText::reflect(rt::ClassBuilder<AttachedText>& c) {
    c.base<Alphabet>()
        .constructor<std::string, double, double, bool, double>({"text", "offsetX", "offsetY", "bold", "scale"},
                                                                rt::defaults("", 0, 0, false, 1))
        .field("offsetX", &AttachedText::offsetX)
        .field("offsetY", &AttachedText::offsetY)
        .field("sprTracker", &AttachedText::sprTracker)
        .field("copyVisible", &AttachedText::copyVisible)
        .field("copyAlpha", &AttachedText::copyAlpha);
}
