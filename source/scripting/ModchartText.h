// ModchartText: a text that a script makes on the gameplay screen (makeLuaText): the VCR font,
// size 16, white, centred, with a black outline of size 2, on the screen's HUD camera and fixed
// on screen. The screen keeps it under the script's tag in modchartTexts.
#pragma once

#include <string>

#include "platform/flixel/text/FlxText.h"

class ModchartText : public flixel::FlxText {
    RT_CLASS(ModchartText, "ModchartText")
    // A text at ([x], [y]) pixels, [width] pixels wide (0: its own width).
    ModchartText(double x, double y, const std::string& text, double width);

    // Whether a script has added the text to the screen (added at most once).
    bool wasAdded = false;
};
