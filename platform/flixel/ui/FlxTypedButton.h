// FlxTypedButton: a sprite that reacts to the mouse, with a label drawn over it. Its status is
// NORMAL, HIGHLIGHT (pointer over) or PRESSED; a press and release over it is a click (onUp).
// The picture shows the frame of the status when it has three frames (normal, highlight,
// pressed). The label sits at the button's position plus the status's label offset.
// Input: only while the button exists, is visible and the UI focus is not held elsewhere
// (FlxUI::forceFocus); hit tests are made on each of the button's cameras in screen pixels.
// This class also carries the widget-kit skinning (nine-slice states, resize, label centring,
// per-status label colours) that FlxUIButton and FlxUISpriteButton expose.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/addons/ui/Slice9.h"
#include "platform/flixel/ui/FlxButtonEvent.h"

namespace flixel {

class FlxTypedButton : public FlxSprite {
    RT_CLASS(FlxTypedButton, "flixel.ui.FlxTypedButton")
    static constexpr int NORMAL = 0;
    static constexpr int HIGHLIGHT = 1;
    static constexpr int PRESSED = 2;

    // [onClick] runs on a click (onUp's callback).
    explicit FlxTypedButton(double x = 0, double y = 0, std::function<void()> onClick = nullptr);

    // NORMAL, HIGHLIGHT or PRESSED.
    int status = NORMAL;
    // Label position relative to the button, per status.
    std::array<FlxPointRef, 3> labelOffsets{FlxPoint::get(), FlxPoint::get(), FlxPoint::get()};
    // Label alpha per status (times the button's alpha).
    std::array<double, 3> labelAlphas{0.8, 1.0, 0.5};
    const std::shared_ptr<FlxButtonEvent> onUp = std::make_shared<FlxButtonEvent>();
    const std::shared_ptr<FlxButtonEvent> onDown = std::make_shared<FlxButtonEvent>();
    const std::shared_ptr<FlxButtonEvent> onOver = std::make_shared<FlxButtonEvent>();
    const std::shared_ptr<FlxButtonEvent> onOut = std::make_shared<FlxButtonEvent>();
    // A toggled button shows its pressed frame whatever its status (selected tabs).
    bool toggled = false;
    // While set, the button ignores the mouse and keeps its status (its owner drives it).
    bool skipButtonUpdate = false;

    // Widget-kit members: id, event broadcasting, per-status label colours (ARGB; unset
    // leaves the label's colour alone), and the extra values sent with events.
    std::string name;
    bool broadcastToFlxUI = true;
    std::optional<std::int32_t> up_color, over_color, down_color;
    rt::Value params;

    // The label sprite (a text for FlxButton), or null.
    const FlxSpriteRef& labelSprite() const { return label_; }
    // Sets every label offset to ([x], [y]).
    void setAllLabelOffsets(double x, double y);
    // True when the mouse is over the button on one of its cameras.
    bool mouseOverlaps() const;

    // Skins the button with nine-slice states of [width] × [height] (whole pixels).
    // [images]: up to three images (ids, graphics or bitmaps), one per state (the last serves
    // the later states); one image with [srcW] × [srcH] holds the states stacked from the top;
    // null or empty: the built-in thin button. [slices]: see parseSlice9 (null: the built-in
    // grid for the built-in image, else the whole picture stretched). [tile], [resizeRatio]
    // and [isToggle] are accepted (pieces always stretch). False when no image loads.
    bool loadGraphicSlice9(const rt::Value& images = {}, int width = 80, int height = 20, const rt::Value& slices = {},
                           bool tile = false, double resizeRatio = -1, bool isToggle = false, int srcW = 0,
                           int srcH = 0);
    // New size: a nine-slice skin is redrawn at [width] × [height], any other picture scaled
    // (setGraphicSize + updateHitbox); then the label is centred again (autoCenterLabel).
    void resize(double width, double height);
    // Centres the label on the button (a text label spans the button's width and keeps its
    // alignment); each status keeps its offset's difference from the normal one.
    void autoCenterLabel();

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

protected:
    // Shows the frame of the current status (or pressed when toggled).
    void showStatusFrame();
    // Label position, alpha, cameras, scroll factor and colour follow the button.
    void syncLabel();
    // Makes the states from the stored nine-slice skin at [w] × [h].
    bool buildSliceSkin(int w, int h);
    void setStatus(int next);

    FlxSpriteRef label_;

private:
    struct SliceSkin {
        std::vector<FlxGraphicRef> images;
        int srcW = 0, srcH = 0;
        rt::Value slices;
        bool builtin = false;
    };
    std::optional<SliceSkin> skin_;
};

using FlxTypedButtonRef = std::shared_ptr<FlxTypedButton>;

}  // namespace flixel
