/*
 * Keeps a left and a right clip that dance() alternates through danceDir, while swapDanceType()
 * rebuilds both from the other of two crowd moods.
 */
#include "source/BackgroundGirls.h"

#include <numeric>

#include "runtime/reflect/ClassBuilder.h"
#include "source/Paths.h"

namespace {

std::vector<int> range(int from, int to) {
    std::vector<int> out(static_cast<std::size_t>(to - from + 1));
    std::iota(out.begin(), out.end(), from);
    return out;
}

}  // namespace

BackgroundGirls::BackgroundGirls(double x, double y) : FlxSprite(x, y) {
    // The crowd keeps the engine's antialiasing default (it is pixel art).
    frames = Paths::getSparrowAtlas("weeb/bgFreaks");
    // Registers the clips, so it must come before play(); it also flips isPissed and danceDir,
    // leaving both opposite to their initial values.
    swapDanceType();
    animation->play("danceLeft");
}

void BackgroundGirls::swapDanceType() {
    isPissed = !isPissed;
    // Frame 14 belongs to neither half.
    const char* prefix = isPissed ? "BG fangirls dissuaded" : "BG girls group";
    // Reusing the two names replaces the earlier clips, so dance() need not know the mood.
    animation->addByIndices("danceLeft", prefix, range(0, 13), "", 24, false);
    animation->addByIndices("danceRight", prefix, range(15, 29), "", 24, false);
    // Shows the new mood at once, at the cost of one extra flip of danceDir.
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
