/*
 * Embeds four font files in the program at build time and lists each under its asset path, for
 * ManifestResources::init to register.
 */
#include "source/shell/GameFonts.h"

#include "platform/openfl/text/EmbedFile.h"

// The build passes the absolute paths of the Debian font files (source/sources.cmake).
VELDOR_EMBED_FILE(veldor_game_font_arcade, VELDOR_GAME_FONT_ARCADE)
VELDOR_EMBED_FILE(veldor_game_font_bold, VELDOR_GAME_FONT_BOLD)
VELDOR_EMBED_FILE(veldor_game_font_joycon, VELDOR_GAME_FONT_JOYCON)
VELDOR_EMBED_FILE(veldor_game_font_pixel, VELDOR_GAME_FONT_PIXEL)

const std::vector<GameFont>& gameFonts() {
    // Built on the first call and kept until exit, so the returned reference stays valid. Each
    // entry only views the embedded bytes between its begin and end symbols.
    static const std::vector<GameFont> fonts = {
        {"assets/fonts/arcade.ttf", embeddedSpan(veldor_game_font_arcade_begin, veldor_game_font_arcade_end)},
        {"assets/fonts/bold.ttf", embeddedSpan(veldor_game_font_bold_begin, veldor_game_font_bold_end)},
        {"assets/fonts/joycon.ttf", embeddedSpan(veldor_game_font_joycon_begin, veldor_game_font_joycon_end)},
        {"assets/fonts/pixel.otf", embeddedSpan(veldor_game_font_pixel_begin, veldor_game_font_pixel_end)},
    };
    return fonts;
}
