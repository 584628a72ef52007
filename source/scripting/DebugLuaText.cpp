/*
 * Shows an outlined message and fades it by a countdown that update lowers by the elapsed time.
 * The last second of that countdown doubles as the alpha.
 */
#include "source/scripting/DebugLuaText.h"

#include <algorithm>

#include "runtime/reflect/ClassBuilder.h"
#include "source/shell/Paths.h"

DebugLuaText::DebugLuaText(const std::string& text,
                           const std::shared_ptr<flixel::FlxTypedGroup<flixel::FlxBasic>>& parentGroup,
                           std::int32_t color)
    : flixel::FlxText(10, 10, 0, text, 16), parentGroup(parentGroup) {
    // Replaces the size 16 given to the base constructor with 20.
    setFormat(Paths::font("vcr.ttf"), 20, color, "left", flixel::FlxTextBorderStyle::OUTLINE,
              static_cast<std::int32_t>(0xFF000000));
    // Pins the line to the screen while the camera scrolls.
    scrollFactor->set(0, 0);
    borderSize = 1;
}

void DebugLuaText::update(double elapsed) {
    flixel::FlxText::update(elapsed);
    // Clamped at 0 so that alpha never turns negative. With 0.4 seconds left alpha is 0.4; from 1
    // second up it isn't touched.
    disableTime = std::max(0.0, disableTime - elapsed);
    if (disableTime < 1) alpha = disableTime;
}

void DebugLuaText::reflect(rt::ClassBuilder<DebugLuaText>& c) {
    c.base<flixel::FlxText>()
        .factory({"text", "parentGroup", "color"},
                 [](const std::string& text, const std::shared_ptr<flixel::FlxTypedGroup<flixel::FlxBasic>>& group,
                    std::int32_t color) { return std::make_shared<DebugLuaText>(text, group, color); })
        .field("disableTime", &DebugLuaText::disableTime)
        .property("parentGroup", [](DebugLuaText& t) { return t.parentGroup.lock(); });
}
