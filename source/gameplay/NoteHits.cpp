/*
 * Holds note-hit rules as free functions that keep no state of their own: choosing stacked notes,
 * splitting a combo into digits, reading the player's offsets and lane colours from ClientPrefs,
 * and placing splashes. A SplashLook can be filled from the chart skin, the lane colours or a
 * note, and spawnSplash() applies it.
 */
#include "source/gameplay/NoteHits.h"

#include <algorithm>
#include <cmath>

#include "runtime/reflect/Convert.h"
#include "source/shell/ClientPrefs.h"
#include "platform/flixel/group/FlxTypedGroup.h"
#include "source/objects/Note.h"
#include "source/objects/NoteSplash.h"

namespace notehits {

void hitStacked(const std::vector<std::shared_ptr<Note>>& candidates,
                const std::function<void(const std::shared_ptr<Note>&)>& hit) {
    // Comparing with every earlier hit stops drift: times 1000, 1000.6 and 1001.2 hit two notes,
    // as the third is 1.2 ms from the first.
    std::vector<double> hitTimes;
    for (const auto& n : candidates) {
        const bool stacked =
            std::all_of(hitTimes.begin(), hitTimes.end(), [&](double t) { return std::abs(t - n->strumTime) < 1; });
        if (!stacked) break;
        hit(n);
        hitTimes.push_back(n->strumTime);
    }
}

std::vector<std::int32_t> comboDigits(std::int32_t combo) {
    std::vector<std::int32_t> digits;
    // For 12345 this gives 12 % 10 = 2, then 3, 4, 5; for 7 the digits are 0, 0, 7.
    if (combo >= 1000) digits.push_back((combo / 1000) % 10);
    digits.push_back((combo / 100) % 10);
    digits.push_back((combo / 10) % 10);
    digits.push_back(combo % 10);
    return digits;
}

std::int32_t comboOffsetAt(std::size_t i) {
    const auto& offsets = ClientPrefs::comboOffset;
    return offsets && i < offsets->size() ? static_cast<std::int32_t>(rt::toInt((*offsets)[i])) : 0;
}

rt::Value chartSplashSkin(const rt::MapRef& chart) {
    const rt::Value chartSkin = chart ? chart->get("splashSkin") : rt::Value();
    return chartSkin.isString() && !chartSkin.asString().empty() ? chartSkin : rt::Value("noteSplashes");
}

bool laneColourShift(std::int32_t lane, SplashLook& look) {
    const auto& hsv = ClientPrefs::arrowHSV;
    if (lane < 0 || !hsv || static_cast<std::size_t>(lane) >= hsv->size()) return false;
    const rt::Value row = (*hsv)[static_cast<std::size_t>(lane)];
    if (row.isArray() && row.asArray()->size() >= 3) {
        // Scales degrees and percentages down: 90, 50, -20 become 0.25, 0.5, -0.2.
        look.hue = (*row.asArray())[0].toFloat() / 360;
        look.sat = (*row.asArray())[1].toFloat() / 100;
        look.brt = (*row.asArray())[2].toFloat() / 100;
    }
    return true;
}

SplashLook noteLook(const Note& note) {
    return SplashLook{note.noteSplashTexture, note.noteSplashHue, note.noteSplashSat, note.noteSplashBrt};
}

void spawnSplash(flixel::FlxTypedGroup<NoteSplash>& group, double x, double y, std::int32_t data,
                 const SplashLook& look) {
    auto splash = group.recycle([] { return std::make_shared<NoteSplash>(); });
    if (!splash) return;
    // A recycled splash may carry its last look, so every spawn sets it up afresh.
    splash->setupNoteSplash(x, y, data, look.skin, look.hue, look.sat, look.brt);
    group.add(splash);
}

}  // namespace notehits
