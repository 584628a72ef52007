// EditorWidgets: the small widget conventions the file editors share: the tab list a tab menu
// is built from, and which widget sent an event.
#pragma once

#include <initializer_list>
#include <memory>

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

// Whether the event's [sender] is [widget] (never when the widget is not there).
inline bool isSender(const rt::Value& sender, const std::shared_ptr<rt::Object>& widget) {
    return widget && sender.isObject() && sender.asObject() == widget;
}

}  // namespace editors::widgets
