// FlxUICheckBox: a box with a tick and a text label beside it. A click anywhere on the box or
// the label (press and release over it) toggles `checked`, runs `callback`, then sends
// "click_check_box" (data: the new checked state) through FlxUI.event. Writing `checked` from
// code sends nothing. The label's text is the box's key for the screens.
#pragma once

#include <functional>
#include <string>

#include "platform/flixel/addons/ui/FlxUIGroup.h"
#include "platform/flixel/addons/ui/FlxUIText.h"

namespace flixel {

class FlxUICheckBox : public FlxUIGroup {
    RT_CLASS(FlxUICheckBox, "flixel.addons.ui.FlxUICheckBox")
    // [box] and [check]: images (null: the built-in 11 × 11 box and tick). [labelWidth] is the
    // label's field width in pixels.
    FlxUICheckBox(double x = 0, double y = 0, const rt::Value& box = {}, const rt::Value& check = {},
                  const std::string& label = "", int labelWidth = 100, const rt::Value& params = {},
                  std::function<void()> callback = nullptr);

    virtual void set_checked(bool v) { checked.raw(v); }
    Property<FlxUICheckBox, bool, &FlxUICheckBox::set_checked> checked{this, false};
    // Run on every click, after the toggle and before the event.
    std::function<void()> callback;
    rt::Value params;
    FlxSpriteRef box;
    FlxSpriteRef mark;
    FlxUITextRef button_label;

    std::string getText() const { return button_label->text.get(); }
    void setText(const std::string& t) { button_label->text = t; }

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    bool over() const;
    bool pressedHere_ = false;
};

using FlxUICheckBoxRef = std::shared_ptr<FlxUICheckBox>;

}  // namespace flixel
