/*
 * Shows the short burst over a receptor when a note is hit, tinted by its own colour swap and
 * removed once its animation ends. Construction loads the default skin, creates the colour swap
 * and hands its shader to the sprite, then runs the same setup that can be called again to reuse
 * the splash. Setup places it, reloads animations only when the skin name changes, and starts one
 * of two random variants for the lane. The per-frame update then kills it when that animation
 * finishes.
 */
#include "source/objects/NoteSplash.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/math/FlxRandom.h"
#include "runtime/reflect/Convert.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/ContentPath.h"
#include "source/objects/Note.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayStateStatics.h"

namespace {

// The chart's splash skin when it names one, else the default.
std::string defaultSkin() {
    const std::string chartSkin = PlayStateStatics::splashSkin();
    return chartSkin.empty() ? "noteSplashes" : chartSkin;
}

}  // namespace

NoteSplash::NoteSplash(double nx, double ny, std::int32_t note) : FlxSprite(nx, ny) {
    loadAnims(defaultSkin());
    colorSwap = std::make_shared<ColorSwap>();
    shader = colorSwap->shader();
    setupNoteSplash(nx, ny, note);
    antialiasing = ClientPrefs::globalAntialiasing;
}

void NoteSplash::setupNoteSplash(double nx, double ny, std::int32_t note, const rt::Value& skinArg, double hueColor,
                                 double satColor, double brtColor) {
    setPosition(nx - Note::swagWidth * 0.95, ny - Note::swagWidth);
    alpha = 0.6;

    const rt::Value skin(skinArg.isNull() ? defaultSkin() : rt::toText(skinArg));
    // The requested name is what gets remembered, even if loadAnims falls back to the default, so
    // repeating a refused name loads nothing again.
    if (!(skin == textureLoaded)) {
        loadAnims(rt::toText(skin));
        textureLoaded = skin;
    }
    // Scripts can write colorSwap; without one there is no colour to set.
    if (colorSwap) {
        colorSwap->hue = hueColor;
        colorSwap->saturation = satColor;
        colorSwap->brightness = brtColor;
    }
    offset->set(10, 10);

    const std::int32_t variant = flixel::FlxG::random->randInt(1, 2);
    // The forced restart lets a reused splash replay an animation it has already finished. Lane 2
    // with variant 1 plays "note2-1".
    animation->play("note" + std::to_string(note) + "-" + std::to_string(variant), true);
    // The random offset gives 22 to 26 frames per second.
    if (auto current = animation->curAnim()) current->setFrameRate(24 + flixel::FlxG::random->randInt(-2, 2));
}

void NoteSplash::loadAnims(const std::string& skinArg) {
    // Skin names come from charts and scripts: one that would leave the image folders is
    // refused (logged) and the default skin is used.
    const std::string skin = ContentPath::isSafe(skinArg, "SPLASH") ? skinArg : std::string("noteSplashes");
    frames = Paths::getSparrowAtlas(skin);
    struct Row {
        int lane;
        const char* colour;
    };
    // Lane 0 variant 1 becomes "note0-1", taken from frames starting with "note splash purple 1".
    // The animations must not loop, or update would never see them finish.
    static const Row kRows[] = {{1, "blue"}, {2, "green"}, {0, "purple"}, {3, "red"}};
    for (int v = 1; v <= 2; ++v)
        for (const Row& r : kRows)
            animation->addByPrefix("note" + std::to_string(r.lane) + "-" + std::to_string(v),
                                   std::string("note splash ") + r.colour + " " + std::to_string(v), 24, false);
}

void NoteSplash::update(double elapsed) {
    if (animation->curAnim() && animation->finished()) kill();
    FlxSprite::update(elapsed);
}

#include "runtime/reflect/ClassBuilder.h"

void NoteSplash::reflect(rt::ClassBuilder<NoteSplash>& c) {
    c.base<flixel::FlxSprite>()
        .constructor<double, double, std::int32_t>({"x", "y", "note"}, rt::defaults(0, 0, 0))
        .field("colorSwap", &NoteSplash::colorSwap)
        .field("idleAnim", &NoteSplash::idleAnim)
        .field("textureLoaded", &NoteSplash::textureLoaded)
        .method("setupNoteSplash", &NoteSplash::setupNoteSplash,
                rt::defaults(0, rt::Value(), 0.0, 0.0, 0.0))
        .method("loadAnims", &NoteSplash::loadAnims);
}
