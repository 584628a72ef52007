// BackgroundDancer: a dancer of the limousine stage, alternating the two halves of one dance
// ("danceLeft", "danceRight") on every dance call.
#pragma once

#include "platform/flixel/FlxSprite.h"

class BackgroundDancer : public flixel::FlxSprite {
    RT_CLASS(BackgroundDancer, "BackgroundDancer")
    BackgroundDancer(double x = 0, double y = 0);

    // The side of the last half danced (true after "danceRight").
    bool danceDir = false;

    // The other half, forced, so it restarts from its first frame.
    void dance();
};
