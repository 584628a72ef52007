/*
 * Builds a button whose label is a FlxUIText 80 pixels wide, skins it if asked to, then centres
 * the label.
 */
#include "platform/flixel/addons/ui/FlxUIButton.h"

#include "platform/flixel/addons/ui/UIButtonReflect.h"

namespace flixel {

FlxUIButton::FlxUIButton(double x, double y, const std::string& text, std::function<void()> onClick, bool loadDefault,
                         bool loadBlank)
    : FlxButton(x, y, makeLabel(std::make_shared<FlxUIText>(0, 0, 80, text)), std::move(onClick)) {
    // loadBlank wins: with both flags true no skin is loaded. The null image stands for the
    // built-in look.
    if (loadDefault && !loadBlank) loadGraphicSlice9(rt::Value(), 80, 20);
    autoCenterLabel();
}

void FlxUIButton::reflect(rt::ClassBuilder<FlxUIButton>& c) {
    c.base<FlxButton>().constructor<double, double, std::string, std::function<void()>, bool, bool>(
        {"X", "Y", "Label", "OnClick", "LoadDefault", "LoadBlank"}, rt::defaults(0, 0, "", rt::Value(), true, false));
    reflectUIButton(c);
}

}  // namespace flixel
