/*
 * Builds a button whose label is a sprite, and exposes it to scripts together with the members
 * shared by the kit's buttons.
 */
#include "platform/flixel/addons/ui/FlxUISpriteButton.h"

#include "platform/flixel/addons/ui/FlxUIAssets.h"
#include "platform/flixel/addons/ui/UIButtonReflect.h"

namespace flixel {

FlxUISpriteButton::FlxUISpriteButton(double x, double y, const rt::Value& asset, std::function<void()> onClick)
    : FlxTypedButton(x, y, std::move(onClick)) {
    if (auto sprite = asset.asObjectOf<FlxSprite>()) {
        label = sprite;
    } else if (auto g = FlxUIAssets::resolve(asset)) {
        label = std::make_shared<FlxSprite>();
        label->loadGraphic(rt::Value(g));
    }
    // The base class works with label_, so both pointers must name the same sprite before
    // autoCenterLabel runs.
    label_ = label;
    labelAlphas = {1.0, 1.0, 1.0};
    loadGraphicSlice9(rt::Value(), 80, 20);
    autoCenterLabel();
}

void FlxUISpriteButton::reflect(rt::ClassBuilder<FlxUISpriteButton>& c) {
    // The label has a getter only: scripts can alter the picture but not swap it.
    c.base<FlxTypedButton>()
        .constructor<double, double, rt::Value, std::function<void()>>({"X", "Y", "Asset", "OnClick"},
                                                                       rt::defaults(0, 0, rt::Value(), rt::Value()))
        .property("label", [](FlxUISpriteButton& b) { return b.label; });
    reflectUIButton(c);
}

}  // namespace flixel
