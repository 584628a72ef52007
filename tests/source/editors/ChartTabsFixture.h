// ChartTabsFixture: the menu fixture's scratch run folder (the built-in content hard-linked, an
// empty mods folder) with the chart editor's statics at their start values and the scripted
// save-dialog backend in place. Helpers open the editor on a chart, find a tab's widgets by their
// labels and use them as a click or a change would.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/ScriptedFileDialog.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/addons/ui/FlxUIButton.h"
#include "platform/flixel/addons/ui/FlxUICheckBox.h"
#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/lime/app/MainThreadQueue.h"
#include "source/editors/ChartingState.h"
#include "tests/source/support/MenuFixture.h"

namespace testsupport {

class ChartTabsFixture : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        resetEditor();
        lime::MainThreadQueue::clear();
        dialog_ = std::make_shared<dialogs::ScriptedFileDialog>();
        dialogs::FileDialogs::setBackend(dialog_);
    }
    void TearDown() override {
        dialogs::FileDialogs::setBackend(nullptr);
        lime::MainThreadQueue::clear();
        MenuFixture::TearDown();
        resetEditor();
    }
    static void resetEditor() { editors::ChartingState::reset(); }

    // A note [time, lane, sustain, type].
    static rt::Array note(double time, int lane, double sustain = 0, const char* type = "") {
        return {time, lane, sustain, type};
    }
    // An event entry [time, [[name, value 1, value 2]]].
    static rt::Value event(double time, const char* name, const char* v1 = "", const char* v2 = "") {
        return rt::Value::array({time, rt::Value::array({rt::Value::array({name, v1, v2})})});
    }

    // Opens the editor on [chart] (the tutorial's tracks play under it); the frame that
    // creates it has run.
    std::shared_ptr<editors::ChartingState> openEditor(const rt::MapRef& chart) {
        PlayState::SONG = chart;
        return open<editors::ChartingState>();
    }
    // The chart's sections and the notes of one.
    static rt::Array& sections(const rt::MapRef& chart) { return *chart->get("notes").asArray(); }
    static rt::Array& notesOf(const rt::MapRef& chart, std::size_t section) {
        return *sections(chart)[section].asMap()->get("sectionNotes").asArray();
    }
    static rt::Array& eventsOf(const rt::MapRef& chart) { return *chart->get("events").asArray(); }

    // The widget of class [T] in tab [tab] whose label (or text) is [label].
    template <class T>
    static std::shared_ptr<T> widget(editors::ChartingState& editor, const std::string& tab, const std::string& label) {
        auto group = editor.UI_box->getGroup(tab);
        if (!group) return nullptr;
        for (const auto& member : group->members) {
            auto w = std::dynamic_pointer_cast<T>(member);
            if (!w) continue;
            if constexpr (std::is_base_of_v<flixel::FlxButton, T> || std::is_base_of_v<flixel::FlxUICheckBox, T>) {
                if (w->getText() == label) return w;
            } else if constexpr (std::is_base_of_v<flixel::FlxText, T>) {
                if (w->text.get() == label) return w;
            }
        }
        return nullptr;
    }
    // Clicks the button labelled [label] in [tab].
    void click(editors::ChartingState& editor, const std::string& tab, const std::string& label) {
        auto b = widget<flixel::FlxUIButton>(editor, tab, label);
        ASSERT_TRUE(b) << label;
        b->onUp->fire();
    }
    // Toggles [box] as a click does: its action, then its event to the screen.
    static void toggle(const std::shared_ptr<flixel::FlxUICheckBox>& box) {
        box->checked = !box->checked.get();
        if (box->callback) box->callback();
        flixel::FlxUI::event(flixel::FlxUI::CLICK_CHECK_BOX, rt::Value(box), rt::Value(box->checked.get()));
    }
    // Sets [stepper] to [value] as typing does, with its event.
    static void change(const std::shared_ptr<flixel::FlxUINumericStepper>& stepper, double value) {
        stepper->value = value;
        flixel::FlxUI::event(flixel::FlxUI::CHANGE_NUMERIC_STEPPER, rt::Value(stepper), rt::Value(stepper->value.get()));
    }
    // Types [text] into [input] (as a replacement of its text), with its event.
    static void type(const std::shared_ptr<flixel::FlxUIInputText>& input, const std::string& text) {
        input->text = text;
        flixel::FlxUI::event(flixel::FlxUI::CHANGE_INPUT_TEXT, rt::Value(input), rt::Value(text));
    }

    std::shared_ptr<dialogs::ScriptedFileDialog> dialog_;
};

}  // namespace testsupport
