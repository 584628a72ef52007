// FlxUIDropDownHeader: the always-visible part of the drop-down menu (FlxUIDropDownMenuCustom):
// a background panel, the text of the current choice and the arrow button. The arrow is drawn
// at the right end, but the button's hit area spans the whole header, so a click anywhere on
// it opens or closes the list.
#pragma once

#include <memory>

#include "platform/flixel/addons/ui/FlxUIGroup.h"
#include "platform/flixel/addons/ui/FlxUISpriteButton.h"
#include "platform/flixel/addons/ui/FlxUIText.h"

class FlxUIDropDownHeader : public flixel::FlxUIGroup {
    RT_CLASS(FlxUIDropDownHeader, "FlxUIDropDownHeader")
    // A header [width] pixels wide. Missing parts get the defaults: a box panel [width] × 20,
    // a black text at (2, 4) as wide as the background, and the thin-skinned arrow button.
    explicit FlxUIDropDownHeader(double width = 120, flixel::FlxSpriteRef background = nullptr,
                                 flixel::FlxUITextRef text = nullptr, flixel::FlxUISpriteButtonRef button = nullptr);

    // The panel behind the text; its height is the height of one list row.
    flixel::FlxSpriteRef background;
    // The label of the current choice.
    flixel::FlxUITextRef text;
    // The arrow button (hit area: the whole header).
    flixel::FlxUISpriteButtonRef button;

    void destroy() override;
};

using FlxUIDropDownHeaderRef = std::shared_ptr<FlxUIDropDownHeader>;
