// The input constants scripts reach by name: FlxInputState ("flixel.input.FlxInputState":
// JUST_RELEASED -1, RELEASED 0, PRESSED 1, JUST_PRESSED 2) and FlxInputDeviceID
// ("flixel.input.actions.FlxInputDeviceID": FIRST_ACTIVE -2, ALL -1, NONE -3).
#pragma once

namespace flixel {

// Registers both constant classes with the class registry.
void registerInputStatics();

}  // namespace flixel
