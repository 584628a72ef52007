/*
 * Drives check boxes, numeric steppers, text fields and tab menus the way a user would, through
 * the pointer, key and text input of a uitest::Harness. Each case adds its widget to the harness
 * screen, steps the frames, and then compares the widget's state with the events the screen has
 * recorded. A recurring rule is that input by the user sends an event while a write from code
 * changes the widget silently. Hidden widgets and hidden tab pages are clicked as well, to show
 * that they stay unchanged.
 */
#include <gtest/gtest.h>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/addons/ui/FlxUICheckBox.h"
#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/flixel/addons/ui/StrNameLabel.h"
#include "platform/lime/system/Clipboard.h"
#include "runtime/reflect/Reflect.h"
#include "tests/platform/flixel/addons/ui/UIHarness.h"

using namespace flixel;

namespace {
constexpr int kBackspace = 8, kShift = 16, kControl = 17, kEnd = 35, kHome = 36, kLeft = 37, kDelete = 46, kV = 86;

// Builds the tab list as an array of maps, each with the same text as name and label, so a tab's
// id equals what it shows.
rt::Value tabList(std::initializer_list<const char*> names) {
    auto a = std::make_shared<rt::Array>();
    for (const char* n : names) {
        auto m = std::make_shared<rt::ValueMap>();
        m->set("name", rt::Value(n));
        m->set("label", rt::Value(n));
        a->push_back(rt::Value(m));
    }
    return rt::Value(a);
}
}  // namespace

TEST(FlxUICheckBox, ClickTogglesRunsCallbackThenSendsEvent) {
    uitest::Harness h;
    std::vector<std::string> order;
    auto box = std::make_shared<FlxUICheckBox>(10, 15, rt::Value(), rt::Value(), "Must hit section", 100);
    // The callback reads checked itself, so the recorded order also proves that the new state is
    // set before the callback runs.
    box->callback = [&] { order.push_back(box->checked ? "callback:on" : "callback:off"); };
    h.screen->add(box);
    EXPECT_EQ(box->getText(), "Must hit section");

    box->checked = true;  // from code: no event
    h.step();
    EXPECT_TRUE(h.screen->events.empty());

    // The box was switched on from code above, so this first click turns it off.
    h.click(15, 20);  // on the box
    EXPECT_FALSE(box->checked);
    h.click(60, 20);  // on the label
    EXPECT_TRUE(box->checked);
    EXPECT_EQ(order, (std::vector<std::string>{"callback:off", "callback:on"}));
    ASSERT_EQ(h.screen->events.size(), 2u);
    EXPECT_EQ(h.screen->events[0].name, "click_check_box");
    EXPECT_EQ(h.screen->events[0].sender.asObject(), box);
    EXPECT_EQ(h.screen->events[1].data.asBool(), true);
    // The label text tells boxes apart by name.
    EXPECT_EQ(rt::getField(h.screen->events[1].sender, "text").asString(), "Must hit section");

    box->visible = false;
    h.click(15, 20);
    EXPECT_TRUE(box->checked);
    EXPECT_EQ(h.screen->events.size(), 2u);
}

TEST(FlxUINumericStepper, ButtonsStepAndClampCodeWritesSendNothing) {
    uitest::Harness h;
    // The numbers after the position are step 1, start 4, range 1 to 6 and 2 decimals.
    auto s = std::make_shared<FlxUINumericStepper>(10, 100, 1, 4, 1, 6, 2);
    s->name = "section_beats";
    h.screen->add(s);
    h.step();
    EXPECT_EQ(s->value.get(), 4);
    EXPECT_EQ(s->text_field->text.get(), "4.00");
    // The button positions are read from the widget after it is on the screen, so the test does
    // not depend on the width of the field.
    const double plusX = s->button_plus->x + 2, minusX = s->button_minus->x + 2, by = s->y + 2;
    h.click(plusX, by);
    h.click(plusX, by);
    h.click(plusX, by);  // stops at the maximum
    EXPECT_EQ(s->value.get(), 6);
    h.click(minusX, by);
    EXPECT_EQ(s->value.get(), 5);
    std::vector<double> sent;
    for (const auto& e : h.screen->events) {
        EXPECT_EQ(e.name, "change_numeric_stepper");
        EXPECT_EQ(e.sender.asObject(), s);
        sent.push_back(e.data.toFloat());
    }
    // The third click on plus finds the value already at 6, yet it still sends an event, hence the
    // second 6. Listeners must accept a repeated value.
    EXPECT_EQ(sent, (std::vector<double>{5, 6, 6, 5}));
    EXPECT_EQ(rt::getField(h.screen->events[0].sender, "name").asString(), "section_beats");

    h.screen->events.clear();
    s->value = 40;  // out of range from code: kept to the range, shown, no event
    h.step();
    EXPECT_EQ(s->value.get(), 6);
    EXPECT_EQ(s->text_field->text.get(), "6.00");
    EXPECT_TRUE(h.screen->events.empty());

    struct Case {
        int decimals;
        double v;
        const char* shown;
    };
    // Halves round away from zero as written in decimal. 0.15 and 1.0005 are stored slightly below
    // those values, so plain fixed-point printing would give 0.1 and 1.000. A value that rounds to
    // zero shows no minus sign: −0.2 gives "0".
    const Case cases[] = {{0, 2.5, "3"}, {0, -0.2, "0"}, {1, 0.15, "0.2"}, {3, 1.0005, "1.001"}, {2, -3.14159, "-3.14"}};
    for (const auto& c : cases) {
        FlxUINumericStepper f(0, 0, 1, 0, -10, 10, c.decimals);
        EXPECT_EQ(f.format(c.v), c.shown) << c.v;
    }
}

TEST(FlxUINumericStepper, TypingInTheFieldSetsTheValueWhileFocused) {
    uitest::Harness h;
    auto s = std::make_shared<FlxUINumericStepper>(10, 10, 0.1, 1, 0.1, 10, 1);
    h.screen->add(s);
    h.step();
    // The click lands right of the text "1.0", which puts the caret at its end; three Backspaces
    // then empty the field.
    h.click(s->text_field->x + 30, s->text_field->y + 3);
    ASSERT_TRUE(s->text_field->hasFocus);
    h.key(kBackspace);
    h.key(kBackspace);
    h.key(kBackspace);
    h.text("2.5x");
    h.step();
    // The number at the start of the text is taken and the "x" is ignored. The text itself stays
    // as typed while the field has focus, so it is not rewritten under the user's caret.
    EXPECT_EQ(s->value.get(), 2.5);
    EXPECT_EQ(s->text_field->text.get(), "2.5x");
    ASSERT_FALSE(h.screen->events.empty());
    EXPECT_EQ(h.screen->events.back().name, "change_numeric_stepper");
    EXPECT_EQ(h.screen->events.back().data.toFloat(), 2.5);
    h.click(600, 600);  // leaving the field shows the value
    EXPECT_FALSE(s->text_field->hasFocus);
    EXPECT_EQ(s->text_field->text.get(), "2.5");
}

TEST(FlxUIInputText, FocusTypingDeletingCaretAndPaste) {
    uitest::Harness h;
    auto in = std::make_shared<FlxUIInputText>(10, 315, 150, "ab", 8);
    h.screen->add(in);
    h.step();
    // The caret stood at 2, the end of "ab", and stays there because 2 is still valid in the
    // longer text.
    in->text = "noteSplashes";  // from code: no event, caret kept in range
    EXPECT_EQ(in->caretIndex.get(), 2);
    h.text("z");  // not focused: ignored
    h.step();
    EXPECT_EQ(in->text.get(), "noteSplashes");

    h.click(in->x + 140, in->y + 3);  // right of the text: caret at the end
    ASSERT_TRUE(in->hasFocus);
    EXPECT_EQ(in->caretIndex.get(), 12);
    struct Step {
        std::function<void()> input;
        const char* text;
        int caret;
    };
    // Each step starts from the text and caret the one before it left, so their order matters. The
    // caret counts characters and not bytes: "é" takes two bytes in UTF-8 but moves it by 1. Shift
    // with End selects characters 1 to 12, and the paste replaces them: "é" plus the 11 letters of
    // "pixelSplash" is 12. The line break is dropped, as the field has one line.
    const Step steps[] = {
        {[&] { h.text("X"); }, "noteSplashesX", 13},
        {[&] { h.key(kBackspace); }, "noteSplashes", 12},
        {[&] { h.key(kHome); }, "noteSplashes", 0},
        {[&] { h.key(kDelete); }, "oteSplashes", 0},
        {[&] { h.text("é"); }, "éoteSplashes", 1},
        {[&] {
             h.host.keyDown(kShift);
             h.key(kEnd);
             h.host.keyUp(kShift);
         },
         "éoteSplashes", 12},
        {[&] {
             lime::Clipboard::setText("pixel\nSplash");
             h.host.keyDown(kControl);
             h.key(kV);
             h.host.keyUp(kControl);
         },
         "épixelSplash", 12},
        {[&] { h.key(kLeft); }, "épixelSplash", 11},
    };
    std::size_t before = h.screen->events.size();
    for (const auto& s : steps) {
        s.input();
        h.step();
        EXPECT_EQ(in->text.get(), s.text);
        EXPECT_EQ(in->caretIndex.get(), s.caret) << s.text;
        // Home, End and Left send an event although the text is unchanged, while Shift and Control
        // on their own send none; otherwise the count would rise by more than one.
        ASSERT_EQ(h.screen->events.size(), before + 1) << s.text;  // one event per key
        EXPECT_EQ(h.screen->events.back().name, "change_input_text");
        EXPECT_EQ(h.screen->events.back().sender.asObject(), in);
        EXPECT_EQ(h.screen->events.back().data.asString(), s.text);
        before = h.screen->events.size();
    }
    // Writes by name: caret clamps, focus off, no events.
    rt::Value v(std::static_pointer_cast<rt::Object>(in));
    // 99 is past the end and is cut to the length, 12.
    rt::setField(v, "caretIndex", rt::Value(99));
    EXPECT_EQ(in->caretIndex.get(), in->length());
    rt::setField(v, "hasFocus", rt::Value(false));
    h.text("q");
    h.step();
    EXPECT_EQ(in->text.get(), "épixelSplash");
    EXPECT_EQ(h.screen->events.size(), before);
    // Hidden: a click does not focus it.
    in->visible = false;
    h.click(in->x + 5, in->y + 3);
    EXPECT_FALSE(in->hasFocus);
}

TEST(FlxUITabMenu, TabsShowTheirPagesAndOnlyTheShownPageTakesInput) {
    uitest::Harness h;
    auto menu = std::make_shared<FlxUITabMenu>(rt::Value(), tabList({"Song", "Section", "Events", "Chart"}), true);
    menu->resize(322, 522);
    menu->x = 660;
    menu->y = 25;
    menu->scrollFactor->set(0, 0);
    auto cam = std::make_shared<FlxCamera>(0, 0, 1280, 720);
    cam->scroll->set(500, 300);  // world scroll must not move a screen-fixed menu
    FlxG::cameras->add(cam, false);
    menu->setCameras({cam});
    std::vector<std::shared_ptr<FlxUICheckBox>> boxes;
    // A page belongs to the tab of the same name. "Note" has no tab, while "Events" and "Chart"
    // have no page. The pages share one position, so their boxes lie on top of each other.
    for (const char* name : {"Song", "Section", "Note"}) {
        auto page = std::make_shared<FlxUI>(rt::Value(), rt::Value());
        page->name = name;
        auto box = std::make_shared<FlxUICheckBox>(10, 15, rt::Value(), rt::Value(), name);
        page->add(box);
        menu->addGroup(page);
        boxes.push_back(box);
    }
    // Set after the pages are in, so the value has to reach the boxes nested inside them.
    menu->alpha = 0.8;
    h.screen->add(menu);
    h.step();

    EXPECT_EQ(menu->getSelectedTab(), 0);
    EXPECT_EQ(menu->getSelectedTabId(), "Song");
    // Stretched tabs share the width; pages start below the tabs.
    EXPECT_EQ(menu->tabButtons[0]->width.get(), 80);
    EXPECT_EQ(menu->tabButtons[1]->x.get(), 660 + 80);
    // 322 / 4 = 80.5 is no whole width, so the first tab gets 80 and the last 81.
    EXPECT_EQ(menu->tabButtons[3]->width.get(), 322 - 241);
    EXPECT_EQ(boxes[0]->x.get(), 670);
    // The menu's y, plus the height of the tab row, plus the box's own y within its page.
    EXPECT_EQ(boxes[0]->y.get(), 25 + 20 + 15);
    EXPECT_DOUBLE_EQ(boxes[0]->box->alpha.get(), 0.8);
    EXPECT_EQ(boxes[0]->getCamera(), cam);
    EXPECT_TRUE(boxes[0]->visible);
    EXPECT_FALSE(boxes[1]->visible);
    EXPECT_FALSE(boxes[2]->visible);

    // Only the shown page's box answers a click at the shared spot.
    h.click(675, 65);
    EXPECT_TRUE(boxes[0]->checked);
    EXPECT_FALSE(boxes[1]->checked);

    // The second tab starts at x 740, so 750 is 10 pixels into it.
    h.click(660 + 80 + 10, 30);  // the "Section" tab
    EXPECT_EQ(menu->getSelectedTabId(), "Section");
    EXPECT_TRUE(boxes[1]->visible);
    EXPECT_FALSE(boxes[0]->visible);
    h.click(675, 65);
    EXPECT_TRUE(boxes[1]->checked);
    // The first box lies under the same click and would have toggled back to off if its hidden
    // page still took input.
    EXPECT_TRUE(boxes[0]->checked);

    // By name; unknown tabs change nothing; "Note" is never shown.
    rt::Value v(std::static_pointer_cast<rt::Object>(menu));
    // A tab without a page can still be selected; no page is shown then.
    rt::setField(v, "selected_tab", rt::Value(3));
    EXPECT_EQ(rt::getField(v, "selected_tab_id").asString(), "Chart");
    // A page of this name exists, but the selection goes by tabs, so index 3 stays.
    rt::setField(v, "selected_tab_id", rt::Value("Note"));
    EXPECT_EQ(menu->getSelectedTab(), 3);
    rt::setField(v, "selected_tab_id", rt::Value("Song"));
    // Showing a group again makes its members visible too, so the menu has to apply its page
    // choice afterwards; without that the pages of other tabs would appear as well.
    menu->visible = false;
    menu->visible = true;
    EXPECT_TRUE(boxes[0]->visible);
    EXPECT_FALSE(boxes[2]->visible);
    // The first box was on, so this click turns it off; the "Note" box at the same spot must not
    // react.
    h.click(675, 65);
    EXPECT_FALSE(boxes[2]->checked);
    EXPECT_FALSE(boxes[0]->checked);
    // The events name their senders.
    EXPECT_EQ(h.screen->namesFrom(boxes[1]), (std::vector<std::string>{"click_check_box"}));
}
