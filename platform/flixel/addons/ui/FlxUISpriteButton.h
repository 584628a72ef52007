// FlxUISpriteButton: the widget kit's button whose label is a picture (the drop-down arrow,
// the stepper's plus and minus). Default look as FlxUIButton's; the picture is centred.
#pragma once

#include "platform/flixel/ui/FlxTypedButton.h"

namespace flixel {

class FlxUISpriteButton : public FlxTypedButton {
    RT_CLASS(FlxUISpriteButton, "flixel.addons.ui.FlxUISpriteButton")
    // [asset]: a sprite used as the label, or an image (id, graphic, bitmap) shown by a new one;
    // null: no label.
    explicit FlxUISpriteButton(double x = 0, double y = 0, const rt::Value& asset = {},
                               std::function<void()> onClick = nullptr);

    // The label picture (null without one).
    FlxSpriteRef label;
};

using FlxUISpriteButtonRef = std::shared_ptr<FlxUISpriteButton>;

}  // namespace flixel
