// FlxUINumericStepper: a number with a text field and + / − buttons. A button click steps the
// value by stepSize, kept within min .. max and rounded to `decimals` places; typing in the
// field sets the value from the number the text starts with (kept within min .. max, the text
// left as typed until the field loses focus). Each user change sends
// "change_numeric_stepper" (data: the value) through FlxUI.event. Writing `value` from code
// keeps it within min .. max and shows it, and sends nothing.
// Layout: the field (40 pixels wide), then the + and − buttons, squares of the field's height.
#pragma once

#include <string>

#include "platform/flixel/addons/ui/FlxUIGroup.h"
#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/addons/ui/FlxUISpriteButton.h"

namespace flixel {

class FlxUINumericStepper : public FlxUIGroup {
    RT_CLASS(FlxUINumericStepper, "flixel.addons.ui.FlxUINumericStepper")
    static constexpr int STACK_VERTICAL = 0;
    static constexpr int STACK_HORIZONTAL = 1;

    // [decimals] 0..10 places shown; [stack] is accepted (the buttons always sit to the right).
    FlxUINumericStepper(double x = 0, double y = 0, double stepSize = 1, double defaultValue = 0, double min = -999,
                        double max = 999, int decimals = 0, int stack = STACK_HORIZONTAL);

    virtual void set_value(double v);
    Property<FlxUINumericStepper, double, &FlxUINumericStepper::set_value> value{this, 0.0};
    double stepSize;
    double min;
    double max;
    int decimals;
    rt::Value params;
    FlxUIInputTextRef text_field;
    FlxUISpriteButtonRef button_plus;
    FlxUISpriteButtonRef button_minus;

    // The value as shown: rounded to `decimals` places, fixed notation.
    std::string format(double v) const;

    void update(double elapsed) override;

private:
    void step(double delta);
    void typed(const std::string& text);
    void changed();
    bool hadFocus_ = false;
};

using FlxUINumericStepperRef = std::shared_ptr<FlxUINumericStepper>;

}  // namespace flixel
