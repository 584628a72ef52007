// FlxUI: a group of widgets that a tab menu shows as one page (its name is the tab's name), and
// the kit's event path: widgets call FlxUI::event, which reaches the current screen's
// FlxUIState::getEvent. forceFocus marks one widget (an open drop-down list) as holding the UI
// focus: while it does, other widgets ignore presses, so a click on the open list does not also
// hit what lies under it.
#pragma once

#include <memory>
#include <string>

#include "platform/flixel/addons/ui/FlxUIGroup.h"
#include "runtime/value/Value.h"

namespace flixel {

class FlxUI : public FlxUIGroup {
    RT_CLASS(FlxUI, "flixel.addons.ui.FlxUI")
    // [data] and [superIndex] are accepted and not used (pages are built in code).
    explicit FlxUI(const rt::Value& data = {}, const rt::Value& superIndex = {}) : FlxUIGroup(0, 0) {
        (void)data;
        (void)superIndex;
    }

    // Event names the kit sends.
    static constexpr const char* CLICK_CHECK_BOX = "click_check_box";
    static constexpr const char* CHANGE_NUMERIC_STEPPER = "change_numeric_stepper";
    static constexpr const char* CHANGE_INPUT_TEXT = "change_input_text";
    static constexpr const char* CHANGE_SLIDER = "change_slider";
    // Sent by the game's drop-down menu when a row is clicked.
    static constexpr const char* CLICK_DROPDOWN = "click_dropdown";

    // Sends event [name] from [sender] with [data] and [params] to the current state's getEvent
    // when that state is a FlxUIState; otherwise nothing happens.
    static void event(const std::string& name, const rt::Value& sender, const rt::Value& data = {},
                      const rt::Value& params = {});
    // [on] true: [widget] holds the focus; false: [widget] gives it up (when it holds it).
    static void forceFocus(bool on, const std::shared_ptr<FlxBasic>& widget);
    // The widget holding the focus (null: none, or it no longer exists).
    static std::shared_ptr<FlxBasic> focus();
    // True when another widget holds the focus and [widget] is not inside it: presses on
    // [widget] are ignored.
    static bool isBlocked(const FlxBasic& widget);
};

}  // namespace flixel
