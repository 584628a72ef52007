/*
 * Cuts one atlas animation into a left and a right clip, which dance() plays in turn by flipping
 * danceDir on every call.
 */
#include "source/BackgroundDancer.h"

#include <numeric>

#include "runtime/reflect/ClassBuilder.h"
#include "source/ClientPrefs.h"
#include "source/Paths.h"

namespace {

// Both ends count, so range(15, 29) holds 15 numbers; a to below from - 1 would wrap the size to a
// huge value.
std::vector<int> range(int from, int to) {
    std::vector<int> out(static_cast<std::size_t>(to - from + 1));
    std::iota(out.begin(), out.end(), from);
    return out;
}

}  // namespace

BackgroundDancer::BackgroundDancer(double x, double y) : FlxSprite(x, y) {
    frames = Paths::getSparrowAtlas("limo/limoDancer");
    // Neither clip loops: 15 frames at 24 per second run 0.625 s, then the last one holds.
    animation->addByIndices("danceLeft", "bg dancer sketch PINK", range(0, 14), "", 24, false);
    animation->addByIndices("danceRight", "bg dancer sketch PINK", range(15, 29), "", 24, false);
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
