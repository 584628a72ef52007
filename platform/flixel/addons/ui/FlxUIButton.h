// FlxUIButton: the widget kit's text button. Default look: the built-in thin button image
// nine-sliced to 80 × 20 with a centred 8-pixel dark label; loadGraphicSlice9 reskins it, resize
// redraws the skin at a new size, and up_color / over_color / down_color colour the label per
// status. Its label is a FlxUIText.
#pragma once

#include "platform/flixel/addons/ui/FlxUIText.h"
#include "platform/flixel/ui/FlxButton.h"

namespace flixel {

class FlxUIButton : public FlxButton {
    RT_CLASS(FlxUIButton, "flixel.addons.ui.FlxUIButton")
    // [loadDefault] skins it with the built-in look; [loadBlank] leaves it without a picture.
    explicit FlxUIButton(double x = 0, double y = 0, const std::string& text = "", std::function<void()> onClick = nullptr,
                         bool loadDefault = true, bool loadBlank = false);
};

using FlxUIButtonRef = std::shared_ptr<FlxUIButton>;

}  // namespace flixel
