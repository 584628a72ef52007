// FlxTextBorderStyle: how FlxText draws its border. Registered as the enum
// "flixel.text.FlxTextBorderStyle" with the constructors NONE, SHADOW, OUTLINE and OUTLINE_FAST.
#pragma once

namespace flixel {

enum class FlxTextBorderStyle {
    NONE,          // no border
    SHADOW,        // one copy moved right and down by borderSize
    OUTLINE,       // a full outline of width borderSize
    OUTLINE_FAST,  // four diagonal copies at borderSize
};

// Registers the enum with the class registry (called from the platform class list).
void registerFlxTextBorderStyle();

}  // namespace flixel
