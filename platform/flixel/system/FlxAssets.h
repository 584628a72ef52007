// FlxAssets: the engine's built-in asset names scripts read. GraphicCursorCross is the id of
// the widget kit's white cross cursor (FlxUIAssets), which loadGraphic and FlxG.bitmap find
// like any image asset.
#pragma once

#include <string>

#include "runtime/reflect/ClassDecl.h"

namespace flixel {

class FlxAssets {
    RT_STATIC_CLASS(FlxAssets, "flixel.system.FlxAssets")
    static std::string GraphicCursorCross();
};

}  // namespace flixel
