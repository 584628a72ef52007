/*
 * Pairs each border style's constructor name with its enum value and hands the list to the
 * registry, so a new style needs its pair here too.
 */
#include "platform/flixel/text/FlxTextBorderStyle.h"

#include "runtime/reflect/Registry.h"

namespace flixel {

void registerFlxTextBorderStyle() {
    using S = FlxTextBorderStyle;
    rt::registerEnum<S>("flixel.text.FlxTextBorderStyle", {{"NONE", S::NONE},
                                                            {"SHADOW", S::SHADOW},
                                                            {"OUTLINE", S::OUTLINE},
                                                            {"OUTLINE_FAST", S::OUTLINE_FAST}});
}

}  // namespace flixel
