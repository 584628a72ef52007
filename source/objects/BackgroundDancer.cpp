/*
 * Cuts one atlas animation into a left and a right half, which dance plays in turn by flipping
 * danceDir.
 */
#include "source/objects/BackgroundDancer.h"

#include "runtime/reflect/ClassBuilder.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/Paths.h"

BackgroundDancer::BackgroundDancer(double x, double y) : FlxSprite(x, y) {
    frames = Paths::getSparrowAtlas("limo/limoDancer");
    // Indices 0 to 14 form the left half, 15 to 29 the right.
    animation->addByIndices("danceLeft", "bg dancer sketch PINK", CoolUtil::numberArray(15), "", 24, false);
    animation->addByIndices("danceRight", "bg dancer sketch PINK", CoolUtil::numberArray(30, 15), "", 24, false);
    // Agrees with danceDir's start value of false, so the first dance call turns it true and plays
    // danceRight.
    animation->play("danceLeft");
    antialiasing = ClientPrefs::globalAntialiasing;
}

void BackgroundDancer::dance() {
    danceDir = !danceDir;
    animation->play(danceDir ? "danceRight" : "danceLeft", true);
}

void BackgroundDancer::reflect(rt::ClassBuilder<BackgroundDancer>& c) {
    c.base<flixel::FlxSprite>()
        .constructor<double, double>({"x", "y"}, rt::defaults(0, 0))
        .field("danceDir", &BackgroundDancer::danceDir)
        .method("dance", &BackgroundDancer::dance);
}
