// EmbeddedFonts: the engine's own fonts, built into the program file at compile time (free fonts
// from Debian's packages, stored under the names the engine's defaults have). The font registry
// registers them at start-up; the game's start-up may register them again under its own names.
#pragma once

#include <string_view>
#include <vector>

namespace openfl {

struct EmbeddedFont {
    // Name the font is registered under ("nokiafc22.ttf").
    std::string_view name;
    // The font file's bytes (TrueType), valid for the whole run.
    std::string_view bytes;
};

// Every embedded font; the first is the engine's default font.
const std::vector<EmbeddedFont>& embeddedFonts();
// Bytes of the embedded font called [name] (exact name); empty when there is none.
std::string_view embeddedFontBytes(std::string_view name);

// Name of the default font: FlxText's font, the fallback for unknown names, the FPS counter's.
inline constexpr std::string_view kDefaultFontName = "nokiafc22.ttf";
// Name of the engine's second default font (a rounded geometric face).
inline constexpr std::string_view kRoundedFontName = "monsterrat.ttf";

}  // namespace openfl
