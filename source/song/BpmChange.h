// BpmChange: a typed view on one entry of the tempo map, a plain record whose members scripts
// read by name: "stepTime" (step from the start of the song, Int), "songTime" (milliseconds),
// "bpm" (beats per minute from there on) and "stepCrochet" (step length in milliseconds).
#pragma once

#include <cstdint>

#include "runtime/json/Record.h"

class BpmChange : public rt::Record {
public:
    using rt::Record::Record;

    // A fresh record with the four members in this order.
    static BpmChange make(std::int32_t stepTime, double songTime, double bpm, double stepCrochet);

    // The members as numbers; an absent member reads as 0.
    double stepTime() const { return getFloat("stepTime"); }
    double songTime() const { return getFloat("songTime"); }
    double bpm() const { return getFloat("bpm"); }
    double stepCrochet() const { return getFloat("stepCrochet"); }
};
