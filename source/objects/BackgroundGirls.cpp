/*
 * Shows a crowd whose two dance halves are rebuilt under the same two names at each change of
 * mood, so dance need not know which set is loaded.
 */
#include "source/objects/BackgroundGirls.h"

#include "runtime/reflect/ClassBuilder.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/Paths.h"

BackgroundGirls::BackgroundGirls(double x, double y) : FlxSprite(x, y) {
    // The crowd keeps the engine's antialiasing default (it is pixel art).
    frames = Paths::getSparrowAtlas("weeb/bgFreaks");
    // isPissed starts true, so this first swap turns it false and loads the "BG girls group" set;
    // without it there would be no animation to play.
    swapDanceType();
    animation->play("danceLeft");
}

void BackgroundGirls::swapDanceType() {
    isPissed = !isPissed;
    // Frame 14 belongs to neither half.
    const char* prefix = isPissed ? "BG fangirls dissuaded" : "BG girls group";
    animation->addByIndices("danceLeft", prefix, CoolUtil::numberArray(14), "", 24, false);
    animation->addByIndices("danceRight", prefix, CoolUtil::numberArray(30, 15), "", 24, false);
    // Shows the new set at once instead of at the next dance call.
    dance();
}

void BackgroundGirls::dance() {
    danceDir = !danceDir;
    animation->play(danceDir ? "danceRight" : "danceLeft", true);
}

void BackgroundGirls::reflect(rt::ClassBuilder<BackgroundGirls>& c) {
    c.base<flixel::FlxSprite>()
        .constructor<double, double>({"x", "y"}, rt::defaults(0, 0))
        .field("isPissed", &BackgroundGirls::isPissed)
        .field("danceDir", &BackgroundGirls::danceDir)
        .method("swapDanceType", &BackgroundGirls::swapDanceType)
        .method("dance", &BackgroundGirls::dance);
}
