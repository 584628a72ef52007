// EditorWidgets: the small widget conventions the editors share: the tab list and the tab menu,
// the label above a widget, a text field that holds the editor's keys while it has
// the focus, and which widget sent an event.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/flixel/text/FlxText.h"
#include "runtime/value/Value.h"

namespace editors::widgets {

// A tab menu's tab list: one tab for each of [names], named and labelled with it.
inline rt::Value tabList(std::initializer_list<const char*> names) {
    auto list = std::make_shared<rt::Array>();
    for (const char* n : names) {
        auto tab = std::make_shared<rt::ValueMap>();
        tab->set("name", n);
        tab->set("label", n);
        list->push_back(rt::Value(tab));
    }
    return rt::Value(list);
}

// An editor's tab menu of [tabs] (a tabList), [width] by [height] pixels, fixed on the screen
// (scroll factor 0); the caller places it.
inline std::shared_ptr<flixel::FlxUITabMenu> tabMenu(const rt::Value& tabs, double width, double height) {
    auto menu = std::make_shared<flixel::FlxUITabMenu>(rt::Value(), tabs, true);
    menu->resize(width, height);
    menu->scrollFactor->set(0, 0);
    return menu;
}

// Pixels between the top of a widget's label and the top of the widget: in the file editors'
// tabs, and in the chart editor's.
constexpr double kLabelGap = 18;
constexpr double kChartLabelGap = 15;

// The label of a widget row: [text] at [x], [gap] pixels above [widgetY] (the widget's top).
// Tabs add their labels before their widgets, so that a drop-down's open list covers them.
inline std::shared_ptr<flixel::FlxText> labelAbove(double x, double widgetY, const std::string& text,
                                                   double gap = kLabelGap) {
    return std::make_shared<flixel::FlxText>(x, widgetY - gap, 0, text);
}

// A text field at ([x], [y]), [width] pixels wide, holding [text], and listed in [typing]: the
// fields that stop the editor's own keys while one of them has the focus.
inline flixel::FlxUIInputTextRef typingField(std::vector<flixel::FlxUIInputTextRef>& typing, double x, double y,
                                             double width, const std::string& text = "") {
    auto field = std::make_shared<flixel::FlxUIInputText>(x, y, width, text);
    typing.push_back(field);
    return field;
}

// Whether the event's [sender] is [widget] (never when the widget is not there).
inline bool isSender(const rt::Value& sender, const std::shared_ptr<rt::Object>& widget) {
    return widget && sender.isObject() && sender.asObject() == widget;
}

}  // namespace editors::widgets
