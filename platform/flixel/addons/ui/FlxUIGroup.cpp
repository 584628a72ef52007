/*
 * Tells whether an object is a group or sits somewhere inside it, walking nested groups depth
 * first, and exposes the group's own fields to reflection.
 */
#include "platform/flixel/addons/ui/FlxUIGroup.h"

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

namespace {

bool containsIn(const FlxSpriteGroupBase& group, const FlxBasic* object) {
    auto& g = group.groupBase();
    for (int i = 0; i < g.length(); ++i) {
        auto m = g.basicAt(i);
        if (!m) continue;
        if (m.get() == object) return true;
        // Nested groups are recognised by cast; other members are passed over, and an empty group
        // yields false.
        if (auto* sub = dynamic_cast<const FlxSpriteGroupBase*>(m.get()); sub && containsIn(*sub, object)) return true;
    }
    return false;
}

}  // namespace

bool FlxUIGroup::containsDeep(const FlxBasic* object) const { return object == this || containsIn(*this, object); }

void FlxUIGroup::reflect(rt::ClassBuilder<FlxUIGroup>& c) {
    c.base<FlxSpriteGroupBase>()
        .constructor<double, double>({"x", "y"}, rt::defaults(0, 0))
        .field("name", &FlxUIGroup::name)
        .field("broadcastToFlxUI", &FlxUIGroup::broadcastToFlxUI);
}

}  // namespace flixel
