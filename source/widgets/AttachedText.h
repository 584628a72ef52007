// AttachedText: sprite-font text that follows a sprite (its tracker) every frame: the tracker's
// position plus an offset and by default its visibility (not its alpha). It follows before its
// own update; it copies neither the tracker's scale nor its scroll factor.
#pragma once

#include <memory>
#include <string>

#include "source/widgets/Alphabet.h"

class AttachedText : public Alphabet {
    RT_CLASS(AttachedText, "AttachedText")
    // [text] laid out at (0, 0) in the normal style unless [bold], scaled by [scale] on both axes.
    AttachedText(const std::string& text = "", double offsetX = 0, double offsetY = 0, bool bold = false,
                 double scale = 1);

    // Added to the tracker's x and y, pixels.
    double offsetX = 0;
    double offsetY = 0;
    // The sprite followed (the screen owns it too; nothing here destroys it).
    std::shared_ptr<flixel::FlxSprite> sprTracker;
    bool copyVisible = true;
    bool copyAlpha = false;

    void update(double elapsed) override;
};
