// GameFonts: the game's four fonts, built into the program at compile time from Debian's free
// font packages (the same files the content generator copies into assets/fonts/). Start-up
// registers them under their asset paths, so text that asks for "assets/fonts/<file>" finds
// them without reading the disk.
#pragma once

#include <string_view>
#include <vector>

struct GameFont {
    // Path the game's text asks for ("assets/fonts/arcade.ttf").
    std::string_view path;
    // The font file's bytes (TrueType or OpenType), valid for the whole run.
    std::string_view bytes;
};

// arcade.ttf, bold.ttf, joycon.ttf and pixel.otf, in that order.
const std::vector<GameFont>& gameFonts();
