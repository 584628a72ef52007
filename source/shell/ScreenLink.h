// ScreenLink: what the warning screens reach of the menus, by name through the class registry so
// they need no compile-time link to them: a new title screen ("TitleState") or main menu
// ("MainMenuState") made by its no-argument constructor, the running version
// (MainMenuState.vexorEngineVersion) and the newer one (TitleState.updateVersion). While a class
// is not registered the screen is null (with a log line) and the versions are the start values.
#pragma once

#include <string>
#include <string_view>

#include "platform/flixel/FlxState.h"

class ScreenLink {
public:
    // A new screen of the registered class [className]; null when there is none.
    static flixel::FlxStateRef make(std::string_view className);
    // MainMenuState.vexorEngineVersion; "0.1.0" while the main menu is not registered.
    static std::string engineVersion();
    // TitleState.updateVersion; empty while the title screen is not registered.
    static std::string updateVersion();
};
