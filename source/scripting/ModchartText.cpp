/*
 * Applies one fixed style to a script-made text while it is constructed, and registers the class
 * for use by name.
 */
#include "source/scripting/ModchartText.h"

#include "runtime/reflect/ClassBuilder.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"

ModchartText::ModchartText(double x, double y, const std::string& text, double width)
    : flixel::FlxText(x, y, width, text, 16) {
    setFormat(Paths::font("vcr.ttf"), 16, static_cast<std::int32_t>(0xFFFFFFFF), "center",
              flixel::FlxTextBorderStyle::OUTLINE, static_cast<std::int32_t>(0xFF000000));
    // With no screen or HUD camera, the text keeps the cameras its base class gave it.
    if (PlayState::instance && PlayState::instance->camHUD) setCameras({PlayState::instance->camHUD});
    scrollFactor->set(0, 0);
    borderSize = 2;
}

void ModchartText::reflect(rt::ClassBuilder<ModchartText>& c) {
    c.base<flixel::FlxText>()
        .constructor<double, double, std::string, double>({"x", "y", "text", "width"})
        .field("wasAdded", &ModchartText::wasAdded);
}
