/*
 * Publishes the four alignment names as static properties, each getter returning a new string made
 * from its constant in the class.
 */
#include "platform/flixel/text/FlxTextAlign.h"

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxTextAlign::reflect(rt::ClassBuilder<FlxTextAlign>& c) {
    c.staticProperty("LEFT", [] { return std::string(LEFT); })
        .staticProperty("CENTER", [] { return std::string(CENTER); })
        .staticProperty("RIGHT", [] { return std::string(RIGHT); })
        .staticProperty("JUSTIFY", [] { return std::string(JUSTIFY); });
}

}  // namespace flixel
