// CheckboxThingie: the animated check box beside on/off settings. It rests in "unchecked" or
// "checked" and plays "checking" / "unchecking" between them (cut from the atlas
// "checkboxanim"); each animation starts with its own draw offset. It follows its tracker
// (usually the setting's name row) 130 pixels to the left and 30 down.
#pragma once

#include <memory>
#include <string>

#include "platform/flixel/FlxSprite.h"

class CheckboxThingie : public flixel::FlxSprite {
    RT_CLASS(CheckboxThingie, "CheckboxThingie")
    // A box at ([x], [y]) resting in the state [ticked] gives, without a transition.
    CheckboxThingie(double x = 0, double y = 0, bool ticked = false);

    void set_daValue(bool value);

    // The sprite followed (the screen owns it too; nothing here destroys it).
    std::shared_ptr<flixel::FlxSprite> sprTracker;
    // The ticked state; writes start the transition towards it.
    flixel::Property<CheckboxThingie, bool, &CheckboxThingie::set_daValue> daValue{this, false};
    bool copyAlpha = true;
    // Added to the follow position, pixels.
    double offsetX = 0;
    double offsetY = 0;

    // The animation finish callback: a transition that ended moves on to its resting state.
    void animationFinished(const std::string& name);
    void update(double elapsed) override;

private:
    void playWithOffset(const std::string& name, double offsetX, double offsetY);
};
