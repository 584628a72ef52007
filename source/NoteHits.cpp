/*
 * Hits notes that share a time, picks the splash skin and reads a lane's colour shift; none of the
 * three keeps state between calls.
 */
#include "source/NoteHits.h"

#include <algorithm>
#include <cmath>

#include "source/ClientPrefs.h"
#include "source/Note.h"

namespace notehits {

void hitStacked(const std::vector<std::shared_ptr<Note>>& candidates,
                const std::function<void(const std::shared_ptr<Note>&)>& hit) {
    std::vector<double> hitTimes;
    // The first note is hit because all_of is true on an empty list. Times 1000, 1000.5 and 1001.2
    // hit two notes: the third is 1.2 from the first, and the loop ends there. hit must not change
    // candidates while it is being walked.
    for (const auto& n : candidates) {
        const bool stacked =
            std::all_of(hitTimes.begin(), hitTimes.end(), [&](double t) { return std::abs(t - n->strumTime) < 1; });
        if (!stacked) break;
        hit(n);
        hitTimes.push_back(n->strumTime);
    }
}

rt::Value chartSplashSkin(const rt::MapRef& chart) {
    const rt::Value chartSkin = chart ? chart->get("splashSkin") : rt::Value();
    return chartSkin.isString() && !chartSkin.asString().empty() ? chartSkin : rt::Value("noteSplashes");
}

bool laneColourShift(std::int32_t lane, double& hue, double& sat, double& brt) {
    const auto& hsv = ClientPrefs::arrowHSV;
    if (lane < 0 || !hsv || static_cast<std::size_t>(lane) >= hsv->size()) return false;
    const rt::Value row = (*hsv)[static_cast<std::size_t>(lane)];
    // A row [180, 50, -20] gives 0.5, 0.5 and -0.2. A shorter row leaves the outputs untouched yet
    // still returns true, so the caller must set them beforehand.
    if (row.isArray() && row.asArray()->size() >= 3) {
        hue = (*row.asArray())[0].toFloat() / 360;
        sat = (*row.asArray())[1].toFloat() / 100;
        brt = (*row.asArray())[2].toFloat() / 100;
    }
    return true;
}

}  // namespace notehits
