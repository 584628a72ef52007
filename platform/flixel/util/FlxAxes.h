// FlxAxes: which screen axes an operation applies to (centring, following, shaking).
#pragma once

namespace flixel {

// Registered as the enum "flixel.util.FlxAxes" with the constructors X, Y, XY and NONE.
enum class FlxAxes { X, Y, XY, NONE };

// True when [axes] includes the horizontal axis.
inline bool hasX(FlxAxes axes) { return axes == FlxAxes::X || axes == FlxAxes::XY; }
// True when [axes] includes the vertical axis.
inline bool hasY(FlxAxes axes) { return axes == FlxAxes::Y || axes == FlxAxes::XY; }

// Registers the enum with the class registry (called from the platform class list).
void registerFlxAxes();

}  // namespace flixel
