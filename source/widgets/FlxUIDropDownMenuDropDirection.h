// FlxUIDropDownMenuDropDirection: where the drop-down menu's list opens: Automatic (above the
// header when the list would run past the bottom of the game surface, else below), Down, Up.
#pragma once

enum class FlxUIDropDownMenuDropDirection { Automatic = 0, Down = 1, Up = 2 };

// Registers the enum under its name with the class registry.
void registerDropDirectionEnum();
