/*
 * Keeps a number within limits and lets it be changed by typing or by plus and minus buttons.
 * Button clicks run step(), which rounds, stores and rewrites the field; typing runs typed(),
 * which stores the number but leaves the field's text alone. Both end in changed(), the one place
 * that sends the stepper's event. Writing the value from code updates the text and sends nothing.
 */
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/addons/ui/FlxUIAssets.h"

namespace flixel {

namespace {
double roundTo(double v, int decimals) {
    const double p = std::pow(10.0, decimals);
    // Halves round upwards: with one decimal, 0.25 becomes 0.3 and -0.25 becomes -0.2.
    return std::floor(v * p + 0.5) / p;
}
}  // namespace

FlxUINumericStepper::FlxUINumericStepper(double x, double y, double step, double defaultValue, double lo, double hi,
                                         int places, int)
    : FlxUIGroup(x, y), stepSize(step), min(lo), max(hi), decimals(std::clamp(places, 0, 10)) {
    text_field = std::make_shared<FlxUIInputText>(0, 0, 40, "", 8);
    // The inner widgets stay silent towards the screen, so that a change is announced only by the
    // stepper's own event.
    text_field->broadcastToFlxUI = false;
    // The buttons are squares as high as the field, with one pixel between neighbours: the field
    // ends at 40 and plus starts at 41.
    const double side = text_field->height;
    button_plus = std::make_shared<FlxUISpriteButton>(41, 0, rt::Value(std::string(FlxUIAssets::IMG_PLUS_MARK)));
    button_minus = std::make_shared<FlxUISpriteButton>(42 + side, 0, rt::Value(std::string(FlxUIAssets::IMG_MINUS_MARK)));
    button_plus->broadcastToFlxUI = button_minus->broadcastToFlxUI = false;
    button_plus->resize(side, side);
    button_minus->resize(side, side);
    add(text_field);
    add(button_plus);
    add(button_minus);
    // Must follow the creation of text_field, as the setter writes the formatted number into it.
    value = defaultValue;
}

std::string FlxUINumericStepper::format(double v) const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, roundTo(v, decimals));
    std::string s = buf;
    // Drops the sign of a negative zero: "-0.00" holds nothing but '-', '0' and '.', so it becomes
    // "0.00".
    if (s == "-0" || s.find_first_not_of("-0.") == std::string::npos) s.erase(0, s[0] == '-' ? 1 : 0);
    return s;
}

void FlxUINumericStepper::set_value(double v) {
    if (std::isnan(v)) v = min;
    // std::clamp needs its lower bound first, so the limits are ordered here in case min is larger
    // than max.
    value.raw(std::clamp(v, std::min(min, max), std::max(min, max)));
    if (text_field) text_field->text = format(value.get());
}

void FlxUINumericStepper::changed() {
    if (broadcastToFlxUI)
        FlxUI::event(FlxUI::CHANGE_NUMERIC_STEPPER, rt::Value(std::static_pointer_cast<FlxUINumericStepper>(shared_from_this())),
                     rt::Value(value.get()), params);
}

void FlxUINumericStepper::step(double delta) {
    // A step past a limit is clamped by the setter: 999 + 1 stays 999 when max is 999, and the
    // event is still sent.
    value = roundTo(value.get() + delta, decimals);
    changed();
}

void FlxUINumericStepper::typed(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    // strtod reads a leading number, so "12a" gives 12. An empty field or a lone "-" gives none,
    // and the old value stays.
    if (end == begin || !std::isfinite(v)) return;
    // raw() avoids the setter, which would reformat the text under the user's caret: "1." would
    // turn into "1" before the next digit.
    value.raw(std::clamp(v, std::min(min, max), std::max(min, max)));
    changed();
}

void FlxUINumericStepper::update(double elapsed) {
    // An empty callback marks the first update, so the wiring is done once. The lambdas hold weak
    // pointers because the stepper owns these widgets, and strong ones would form a cycle.
    if (!text_field->callback) {
        // Wired here rather than in the constructor, where the stepper is not yet shared.
        std::weak_ptr<FlxUINumericStepper> self = std::static_pointer_cast<FlxUINumericStepper>(shared_from_this());
        text_field->callback = [self](const std::string& text, const std::string& action) {
            auto me = self.lock();
            if (me && action != "caret" && action != "enter") me->typed(text);
        };
        button_plus->onUp->callback = [self] {
            if (auto me = self.lock()) me->step(me->stepSize);
        };
        button_minus->onUp->callback = [self] {
            if (auto me = self.lock()) me->step(-me->stepSize);
        };
    }
    FlxUIGroup::update(elapsed);
    if (isDestroyed()) return;
    // Leaving the field shows the value as the stepper keeps it.
    if (hadFocus_ && !text_field->hasFocus.get()) text_field->text = format(value.get());
    // Remembered for the next update, which detects the loss of focus by comparison. With max 999,
    // a typed "5000" stays visible until then and turns into "999".
    hadFocus_ = text_field->hasFocus.get();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxUINumericStepper::reflect(rt::ClassBuilder<FlxUINumericStepper>& c) {
    c.base<FlxUIGroup>()
        .constructor<double, double, double, double, double, double, int, int>(
            {"X", "Y", "StepSize", "DefaultValue", "Min", "Max", "Decimals", "Stack"},
            rt::defaults(0, 0, 1, 0, -999, 999, 0, STACK_HORIZONTAL))
        .staticProperty("STACK_VERTICAL", [] { return STACK_VERTICAL; })
        .staticProperty("STACK_HORIZONTAL", [] { return STACK_HORIZONTAL; })
        .property(RT_FLX_PROPERTY(FlxUINumericStepper, value))
        .field("stepSize", &FlxUINumericStepper::stepSize)
        .field("min", &FlxUINumericStepper::min)
        .field("max", &FlxUINumericStepper::max)
        .field("decimals", &FlxUINumericStepper::decimals)
        .field("params", &FlxUINumericStepper::params)
        .field("text_field", &FlxUINumericStepper::text_field)
        .field("button_plus", &FlxUINumericStepper::button_plus)
        .field("button_minus", &FlxUINumericStepper::button_minus);
}

}  // namespace flixel
