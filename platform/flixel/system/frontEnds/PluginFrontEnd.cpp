/*
 * Holds a duplicate-free list of plugins and runs their updates and draws in list order.
 */
#include "platform/flixel/system/frontEnds/PluginFrontEnd.h"

#include <algorithm>

namespace flixel {

FlxBasicRef PluginFrontEnd::add(const FlxBasicRef& plugin) {
    if (plugin && std::find(list.begin(), list.end(), plugin) == list.end()) list.push_back(plugin);
    return plugin;
}

void PluginFrontEnd::remove(const FlxBasicRef& plugin) { std::erase(list, plugin); }

void PluginFrontEnd::update(double elapsed) {
    // The copy lets a plugin add or remove plugins while updating; one added now first runs on the
    // next call.
    auto snapshot = list;
    for (auto& p : snapshot)
        if (p && p->exists && p->active) p->update(elapsed);
}

void PluginFrontEnd::draw() {
    auto snapshot = list;
    // Drawing depends on `visible`, not `active`, so a paused plugin can still be drawn.
    for (auto& p : snapshot)
        if (p && p->exists && p->visible) p->draw();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void PluginFrontEnd::reflect(rt::ClassBuilder<PluginFrontEnd>& c) {
    c.base<rt::Object>()
        .field("list", &PluginFrontEnd::list)
        .method("add", &PluginFrontEnd::add)
        .method("remove", &PluginFrontEnd::remove);
}

}  // namespace flixel
