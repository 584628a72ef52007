/*
 * Registers the event class for reflection: a callback argument that defaults to null, the
 * callback field and the fire method.
 */
#include "platform/flixel/ui/FlxButtonEvent.h"

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxButtonEvent::reflect(rt::ClassBuilder<FlxButtonEvent>& c) {
    c.base<rt::Object>()
        .constructor<std::function<void()>>({"callback"}, rt::defaults(rt::Value()))
        .field("callback", &FlxButtonEvent::callback)
        .method("fire", &FlxButtonEvent::fire);
}

}  // namespace flixel
