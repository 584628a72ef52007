// FlxUIAssets: the widget kit's built-in images, drawn by code at first use (flat shapes, no
// files) and cached as persistent graphics in FlxG.bitmap under their ids, so sprites can load
// them by id like any image asset ("flixel/flixel-ui/img/box.png"). Also resolves the image
// arguments widgets take (a graphic, a bitmap, a built-in id or an image asset id).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/flixel/graphics/FlxGraphic.h"
#include "runtime/value/Value.h"

namespace flixel {

class FlxUIAssets {
public:
    // 15 × 15 panel, 9-slice [1, 1, 14, 14] (white, grey border).
    static constexpr std::string_view IMG_BOX = "flixel/flixel-ui/img/box.png";
    // 4 × 4 transparent, 9-slice [1, 1, 3, 3].
    static constexpr std::string_view IMG_INVIS = "flixel/flixel-ui/img/invis.png";
    // 4 × 4 blue highlight, 9-slice [1, 1, 3, 3].
    static constexpr std::string_view IMG_HILIGHT = "flixel/flixel-ui/img/hilight.png";
    // 9 × 5 dark arrow pointing down.
    static constexpr std::string_view IMG_DROPDOWN_MARK = "flixel/flixel-ui/img/dropdown_mark.png";
    // 18 × 54: three 18 × 18 button states (normal, highlight, pressed), 9-slice [6, 6, 11, 11].
    static constexpr std::string_view IMG_BUTTON_THIN = "flixel/flixel-ui/img/button_thin.png";
    // 80 × 60: the three 80 × 20 states of the default FlxButton.
    static constexpr std::string_view IMG_BUTTON = "flixel/flixel-ui/img/button.png";
    // 15 × 15 tab-menu back panel, 9-slice [1, 1, 14, 14].
    static constexpr std::string_view IMG_TAB_PANEL = "flixel/flixel-ui/img/tab_panel.png";
    // 18 × 54: tab states (normal, highlight, selected), 9-slice [6, 6, 11, 11].
    static constexpr std::string_view IMG_TAB = "flixel/flixel-ui/img/tab.png";
    // 11 × 11 check-box box and 11 × 11 tick.
    static constexpr std::string_view IMG_CHECK_BOX = "flixel/flixel-ui/img/check_box.png";
    static constexpr std::string_view IMG_CHECK_MARK = "flixel/flixel-ui/img/check_mark.png";
    // 7 × 7 plus and minus marks of the numeric stepper's buttons.
    static constexpr std::string_view IMG_PLUS_MARK = "flixel/flixel-ui/img/plus_mark.png";
    static constexpr std::string_view IMG_MINUS_MARK = "flixel/flixel-ui/img/minus_mark.png";
    // 3 × 3 input-field frame, 9-slice [1, 1, 2, 2]; 1 × 1 white caret (tinted by the text colour).
    static constexpr std::string_view IMG_INPUT_FRAME = "flixel/flixel-ui/img/input_frame.png";
    static constexpr std::string_view IMG_CARET = "flixel/flixel-ui/img/caret.png";
    // 12 × 19 arrow cursor; 15 × 15 white cross cursor (tinted by its users).
    static constexpr std::string_view IMG_CURSOR = "flixel/images/cursor/default.png";
    static constexpr std::string_view IMG_CURSOR_CROSS = "flixel/images/cursor/cross.png";

    // Every built-in id.
    static const std::vector<std::string_view>& ids();
    static bool has(std::string_view id);
    // A freshly drawn bitmap of built-in [id]; null when [id] names none.
    static openfl::BitmapDataRef draw(std::string_view id);
    // The persistent graphic of built-in [id] in FlxG.bitmap (drawn and cached again when it was
    // removed or destroyed); null when [id] names none.
    static FlxGraphicRef graphic(std::string_view id);
    // Caches every built-in image in FlxG.bitmap and makes loads by id find them.
    static void install();

    // A graphic for an image argument: a FlxGraphic, a BitmapData, a built-in id or an image
    // asset id; null for anything else (or an asset that does not load).
    static FlxGraphicRef resolve(const rt::Value& image);
};

}  // namespace flixel
