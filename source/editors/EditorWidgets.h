// EditorWidgets: the small widget conventions the editors share: the tab list a tab menu is
// built from, the label above a widget, and which widget sent an event.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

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

// Whether the event's [sender] is [widget] (never when the widget is not there).
inline bool isSender(const rt::Value& sender, const std::shared_ptr<rt::Object>& widget) {
    return widget && sender.isObject() && sender.asObject() == widget;
}

}  // namespace editors::widgets
