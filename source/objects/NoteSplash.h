// NoteSplash: the short burst shown over a receptor when a note is hit well. The gameplay screen
// keeps a recycling group of them and calls setupNoteSplash for each one to show: it takes the
// skin and colour, plays one of the lane's two variants at 22 to 26 frames per second and kills
// itself when the animation ends, ready to be recycled. The loaded skin stays between uses.
// Reads the settings, the asset paths, FlxG.random and, by name, the chart's splash skin.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/flixel/FlxSprite.h"
#include "runtime/value/Value.h"
#include "source/objects/ColorSwap.h"

class NoteSplash : public flixel::FlxSprite {
    RT_CLASS(NoteSplash, "NoteSplash")
    // A splash set up at ([x], [y]) for [note] (the lane) with the chart's or the default skin.
    NoteSplash(double x = 0, double y = 0, std::int32_t note = 0);

    // The splash's colour shift; its shader is the sprite's.
    std::shared_ptr<ColorSwap> colorSwap;
    // Kept for scripts (String or null).
    rt::Value idleAnim;
    // Name of the skin whose animations are loaded (String or null).
    rt::Value textureLoaded;

    // Places the splash 0.95 lane widths left of and one lane width above ([x], [y]), loads
    // [texture] (null: the chart's splash skin, else "noteSplashes") unless it is loaded
    // already, sets the colour shift as given and starts a random variant of lane [note].
    void setupNoteSplash(double x, double y, std::int32_t note = 0, const rt::Value& texture = rt::Value(),
                         double hueColor = 0, double satColor = 0, double brtColor = 0);
    // Loads [skin]'s atlas and the eight animations ("note<lane>-<variant>").
    void loadAnims(const std::string& skin);
    // Kills the splash once its animation has finished, then the sprite's update.
    void update(double elapsed) override;
};
