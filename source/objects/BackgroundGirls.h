// BackgroundGirls: the crowd of the school stage, alternating two halves of a dance and
// swapping between a cheerful and a dismayed set of animations.
#pragma once

#include "platform/flixel/FlxSprite.h"

class BackgroundGirls : public flixel::FlxSprite {
    RT_CLASS(BackgroundGirls, "BackgroundGirls")
    BackgroundGirls(double x = 0, double y = 0);

    // The loaded set: false the cheerful one, true the dismayed one.
    bool isPissed = true;
    // The side of the last half danced (true after "danceRight").
    bool danceDir = false;

    // Loads the other set (replacing "danceLeft" and "danceRight"), then dances once.
    void swapDanceType();
    // The other half, forced, so it restarts from its first frame.
    void dance();
};
