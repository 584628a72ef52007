// ModchartSprite: a sprite that a script makes on the gameplay screen under a tag; the screen
// keeps it in modchartSprites.
#pragma once

#include "platform/flixel/FlxSprite.h"
#include "runtime/value/Value.h"

class ModchartSprite : public flixel::FlxSprite {
    RT_CLASS(ModchartSprite, "ModchartSprite")
    // A sprite at ([x], [y]) pixels with no picture yet.
    explicit ModchartSprite(double x = 0, double y = 0);

    // Whether a script has added the sprite to the screen (added at most once).
    bool wasAdded = false;
    // Offsets by animation name: [x, y] pixels.
    rt::MapRef animOffsets;
};
