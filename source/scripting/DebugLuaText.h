// DebugLuaText: one line of on-screen script messages on the gameplay screen (errors of
// scripts, their failed lookups and prints). It stays fully visible for 5 seconds, fades out
// during the sixth and then stays, invisible, in its group until the group drops it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/flixel/group/FlxTypedGroup.h"
#include "platform/flixel/text/FlxText.h"

class DebugLuaText : public flixel::FlxText {
    RT_CLASS(DebugLuaText, "DebugLuaText")
    // The line [text] in [color] (0xAARRGGBB) at (10, 10), for [parentGroup].
    DebugLuaText(const std::string& text, const std::shared_ptr<flixel::FlxTypedGroup<flixel::FlxBasic>>& parentGroup,
                 std::int32_t color);

    // Seconds of full visibility left: 6 at construction, down to 0.
    double disableTime = 6;
    // The group that shows the line.
    std::weak_ptr<flixel::FlxTypedGroup<flixel::FlxBasic>> parentGroup;

    void update(double elapsed) override;
};
