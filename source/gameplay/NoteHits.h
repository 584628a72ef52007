// NoteHits: what the gameplay screen and test play share about hitting notes: which of a press's
// candidates it hits, the digits and offsets of the rating pop-up, and the look of the splash on
// a hit.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/value/Value.h"

class Note;
class NoteSplash;

namespace flixel {
template <class T>
class FlxTypedGroup;
}

namespace notehits {

// Hits [candidates] (sorted, earliest first) from the first while each stands within 1 ms of
// every note hit before it: one press takes a note and those stacked on it.
void hitStacked(const std::vector<std::shared_ptr<Note>>& candidates,
                const std::function<void(const std::shared_ptr<Note>&)>& hit);

// The combo's digits as the pop-up shows them, most significant first: three, four from 1000 on
// (a combo above 9999 shows its last four).
std::vector<std::int32_t> comboDigits(std::int32_t combo);

// Entry [i] of the player's pop-up offsets (rating x, y, then digits x, y); 0 when it is absent.
std::int32_t comboOffsetAt(std::size_t i);

// How a splash looks: its texture and the colour shift (hue in turns, saturation and brightness
// as fractions).
struct SplashLook {
    rt::Value skin;
    double hue = 0;
    double sat = 0;
    double brt = 0;
};

// The splash texture a chart asks for: its "splashSkin" when that is a text that is not empty,
// else "noteSplashes".
rt::Value chartSplashSkin(const rt::MapRef& chart);

// The colour shift the player chose for [lane], read into [look] when its entry is a list of
// three or more; [look] is left as it is otherwise. False when the choices have no entry for
// [lane].
bool laneColourShift(std::int32_t lane, SplashLook& look);

// The look [note] carries for its own splash.
SplashLook noteLook(const Note& note);

// A splash of lane [data] at ([x], [y]) with [look], recycled from [group] and put in it.
void spawnSplash(flixel::FlxTypedGroup<NoteSplash>& group, double x, double y, std::int32_t data,
                 const SplashLook& look);

}  // namespace notehits
