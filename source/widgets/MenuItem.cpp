#include "source/widgets/MenuItem.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/FlxG.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/Paths.h"

MenuItem::MenuItem(double x, double y, const std::string& weekName) : flixel::FlxSprite(x, y) {
    // Frames of a tenth of a second at the current frame time; a frame time above 0.2 s would
    // give 0, which the flash cannot divide by, so it is held at 1.
    const double frame = flixel::FlxG::elapsed > 0 ? flixel::FlxG::elapsed : 1.0 / 60;
    fakeFramerate = std::max(1, static_cast<std::int32_t>(std::floor(1 / frame / 10 + 0.5)));
    if (auto g = Paths::image("storymenu/" + weekName)) loadGraphic(rt::Value(g));
    antialiasing = ClientPrefs::globalAntialiasing;
}

void MenuItem::update(double elapsed) {
    flixel::FlxSprite::update(elapsed);
    y = y + (targetY * 120 + 480 - y) * std::clamp(elapsed * 10.2, 0.0, 1.0);
    if (isFlashing) ++flashingInt;
    color = flashingInt % fakeFramerate >= fakeFramerate / 2 ? kFlashColor : static_cast<std::int32_t>(0xFFFFFFFF);
}

#include "runtime/reflect/ClassBuilder.h"

void MenuItem::reflect(rt::ClassBuilder<MenuItem>& c) {
    c.base<flixel::FlxSprite>()
        .constructor<double, double, std::string>({"x", "y", "weekName"}, rt::defaults(0.0, 0.0, std::string()))
        .field("targetY", &MenuItem::targetY)
        .field("flashingInt", &MenuItem::flashingInt)
        .field("isFlashing", &MenuItem::isFlashing)
        .field("fakeFramerate", &MenuItem::fakeFramerate)
        .method("startFlashing", &MenuItem::startFlashing)
        .method("update", &MenuItem::update);
}
