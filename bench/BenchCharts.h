// What the benchmarks share: the median of a sample, and chart records for the built-in song
// "tutorial" (its sounds, characters and stage are the built-in ones) around given sections.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "runtime/value/Value.h"

namespace bench {

// The median of [v]; 0 for an empty sample.
inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// A chart record of the song "tutorial" with [sections] at [bpm] and scroll [speed].
inline rt::MapRef tutorialChart(const rt::ArrayRef& sections, double bpm, double speed) {
    auto song = std::make_shared<rt::ValueMap>();
    song->set("song", "tutorial");
    song->set("bpm", bpm);
    song->set("speed", speed);
    song->set("needsVoices", true);
    song->set("notes", sections);
    song->set("events", rt::Value::array({}));
    song->set("player1", "bf");
    song->set("player2", "dad");
    song->set("gfVersion", "gf");
    song->set("stage", "stage");
    return song;
}

// One empty section of four beats at 100 BPM: a gameplay screen with nothing to play.
inline rt::MapRef emptyChart() {
    auto section = std::make_shared<rt::ValueMap>();
    section->set("sectionNotes", rt::Value::array({}));
    section->set("mustHitSection", true);
    section->set("sectionBeats", 4);
    return tutorialChart(std::make_shared<rt::Array>(rt::Array{rt::Value(section)}), 100, 1);
}

}  // namespace bench
