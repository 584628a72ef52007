// Conductor: the one song clock of the program, static for the whole run. The screen that plays
// music writes songPosition (milliseconds); the tempo map built from a chart turns song time
// into steps (quarter beats) and beats and back; judgeNote picks the rating a timing error earns
// from the live gameplay screen's ratings. Game-loop thread.
#pragma once

#include <cstdint>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"
#include "source/song/BpmChange.h"

class Conductor : public rt::Object {
    RT_CLASS(Conductor, "Conductor")

    // An object without fields; the clock is used through its statics.
    Conductor() = default;

    // [SECTION] State
    // Current tempo in beats per minute.
    static double bpm;
    // Beat length in milliseconds at bpm.
    static double crochet;
    // Step length in milliseconds (crochet / 4).
    static double stepCrochet;
    // Song time in milliseconds; negative during the gameplay screen's countdown.
    static double songPosition;
    // A previous song position the gameplay screen keeps here.
    static double lastSongPos;
    // Milliseconds the gameplay screen subtracts when it compares its music with the clock.
    static double offset;
    // Half width of the hit window in milliseconds: the time of ClientPrefs.safeFrames frames
    // at 60 frames per second, from the setting's default 10 at start-up.
    static double safeZoneOffset;
    // The tempo map of the current chart: BpmChange records in song order.
    static rt::ArrayRef bpmChangeMap;

    // [SECTION] Tempo
    // Beat length in milliseconds of tempo [bpm]: 60 / bpm * 1000.
    static double calculateCrochet(double bpm);
    // Sets bpm, crochet and stepCrochet from [newBpm]; the tempo map is untouched. A tempo that
    // is not finite or outside 1 to 100000 BPM keeps the running one, with a log line.
    static void changeBPM(double newBpm);
    // Rebuilds bpmChangeMap from the sections of chart [song]: one entry per section whose
    // "changeBPM" sets a tempo other than the running one. A change without a usable tempo
    // (absent, not a number, not finite or outside 1 to 100000 BPM) keeps the running tempo,
    // with a log line when one was given. A section length that is not finite or not above 0
    // counts as 4 beats, with a log line. Throws ContentError when the chart has no "notes"
    // list or no usable "bpm".
    static void mapBPMChanges(const rt::MapRef& song);

    // [SECTION] Lookups (times in milliseconds)
    // The last map entry whose songTime is at most [time]; else a fresh record at step 0 with
    // the current bpm and stepCrochet.
    static BpmChange getBPMFromSeconds(double time);
    // The same by stepTime at most [step].
    static BpmChange getBPMFromStep(double step);
    // Song time in milliseconds of beat [beat].
    static double beatToSeconds(double beat);
    // Step at [time], with a fraction.
    static double getStep(double time);
    // stepTime + floor(time - songTime) / stepCrochet of the entry in force: the floor is on
    // the milliseconds, so the result keeps a fraction.
    static double getStepRounded(double time);
    // Beat at [time], with a fraction.
    static double getBeat(double time);
    // floor(getStepRounded(time) / 4).
    static std::int32_t getBeatRounded(double time);
    // Beat length in milliseconds of the tempo in force at [time].
    static double getCrotchetAtTime(double time);
    // "sectionBeats" of section [section] of chart [song] when present, finite and above 0,
    // else 4.
    static double getSectionBeats(const rt::MapRef& song, std::int32_t section);

    // [SECTION] Judging
    // The rating timing error [diff] (milliseconds) earns among the live gameplay screen's
    // ratingsData; null when there is no live screen or it has no ratings. [note] is not used.
    static rt::Value judgeNote(const rt::Value& note, double diff = 0);
    // The same over [ratings] (Rating objects or records with "hitWindow"): the first but the
    // last whose hitWindow is set and at least [diff], else the last; null when empty.
    static rt::Value judgeNoteIn(const rt::Array& ratings, double diff);

    // Puts every static back to its start value (tests).
    static void reset();
};
