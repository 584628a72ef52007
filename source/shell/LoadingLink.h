// LoadingLink: how the menus reach the asset-folder step into the next screen
// (LoadingState.loadAndSwitchState), by name through the class registry. While no such class is
// registered the menus say so in one log line, make the chart's asset folder current themselves
// and switch straight to the screen.
#pragma once

#include <string_view>

#include "platform/flixel/FlxState.h"

class LoadingLink {
public:
    // Opens [next] through the asset-folder step; [stopMusic] stops the menu music first.
    static void loadAndSwitchState(const flixel::FlxStateRef& next, bool stopMusic = false);
    // A new screen of the registered class [className], or null with a log line naming [what].
    static flixel::FlxStateRef screen(std::string_view className, std::string_view what);
};
