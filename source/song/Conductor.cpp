// Conductor: tempo, the tempo map and its lookups, and judging a hit.
#include "source/song/Conductor.h"

#include <cmath>

#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/ContentError.h"
#include "source/gameplay/PlayStateStatics.h"

namespace {

// The safe-frames setting's default; the gameplay screen recomputes the zone from the setting.
constexpr double kDefaultSafeFrames = 10;

// Step length in milliseconds at [bpm].
double stepLength(double bpm) { return 60 / bpm * 1000 * 0.25; }

// Tempos outside these are refused: beyond them step lengths and song times stop being
// meaningful (at 1e308 BPM a step is 1e-304 ms and any time is an infinite step).
constexpr double kMinTempo = 1;
constexpr double kMaxTempo = 100000;

bool usableTempo(double bpm) { return std::isfinite(bpm) && bpm >= kMinTempo && bpm <= kMaxTempo; }

// A tempo a chart may set: a number in the range above.
bool usableTempo(const rt::Value& v) { return v.isNumber() && usableTempo(v.toFloat()); }

// A section length that can be walked: finite and above 0.
bool usableSectionBeats(const rt::Value& v) { return v.isNumber() && std::isfinite(v.toFloat()) && v.toFloat() > 0; }

// The "sectionBeats" member of section [i] of [song] (null when absent).
rt::Value rawSectionBeats(const rt::MapRef& song, std::int32_t i) {
    if (!song || i < 0) return {};
    const rt::Value notes = song->get("notes");
    if (!notes.isArray() || static_cast<std::size_t>(i) >= notes.asArray()->size()) return {};
    const rt::Value& s = (*notes.asArray())[static_cast<std::size_t>(i)];
    return s.isMap() ? s.asMap()->get("sectionBeats") : rt::Value();
}

// The last entry of the map whose member [key] is a number at most [limit].
BpmChange lastEntryUpTo(std::string_view key, double limit) {
    BpmChange found = BpmChange::make(0, 0, Conductor::bpm, Conductor::stepCrochet);
    // A snapshot: a script may replace the map while we walk it.
    const rt::ArrayRef map = Conductor::bpmChangeMap;
    if (!map) return found;
    for (const rt::Value& entry : *map) {
        if (!entry.isMap()) continue;
        const rt::Value at = entry.asMap()->get(key);
        if (at.isNumber() && at.toFloat() <= limit) found = BpmChange(entry.asMap());
    }
    return found;
}

}  // namespace

BpmChange BpmChange::make(std::int32_t stepTime, double songTime, double bpm, double stepCrochet) {
    BpmChange r;
    r.set("stepTime", stepTime);
    r.set("songTime", songTime);
    r.set("bpm", bpm);
    r.set("stepCrochet", stepCrochet);
    return r;
}

// The clock's statics with their built-in values: defined from this list, and reset() restores it.
#define CONDUCTOR_STATICS(X)                                     \
    X(double, bpm, 100)                                          \
    X(double, crochet, 60 / bpm * 1000)                          \
    X(double, stepCrochet, crochet / 4)                          \
    X(double, songPosition, 0)                                   \
    X(double, lastSongPos, 0)                                    \
    X(double, offset, 0)                                         \
    X(double, safeZoneOffset, kDefaultSafeFrames / 60 * 1000)    \
    X(rt::ArrayRef, bpmChangeMap, std::make_shared<rt::Array>())
#define CONDUCTOR_STATICS_DEFINE(Type, name, value) Type Conductor::name = value;
CONDUCTOR_STATICS(CONDUCTOR_STATICS_DEFINE)
#undef CONDUCTOR_STATICS_DEFINE

void Conductor::reset() {
#define CONDUCTOR_STATICS_RESET(Type, name, value) name = value;
    CONDUCTOR_STATICS(CONDUCTOR_STATICS_RESET)
#undef CONDUCTOR_STATICS_RESET
}

// ---- tempo

double Conductor::calculateCrochet(double newBpm) { return 60 / newBpm * 1000; }

void Conductor::changeBPM(double newBpm) {
    if (!usableTempo(newBpm)) {
        RT_LOG("CONDUCTOR: tempo {} refused, keeping {} (1 to 100000 BPM)", newBpm, bpm);
        return;
    }
    bpm = newBpm;
    crochet = calculateCrochet(bpm);
    stepCrochet = crochet / 4;
}

void Conductor::mapBPMChanges(const rt::MapRef& song) {
    bpmChangeMap = std::make_shared<rt::Array>();
    if (!song) throw ContentError("No chart to map the tempo of");
    const rt::Value notes = song->get("notes");
    if (!notes.isArray()) throw ContentError("Chart has no \"notes\" list");
    const rt::Value startBpm = song->get("bpm");
    if (!usableTempo(startBpm)) throw ContentError("Chart has no usable \"bpm\": " + startBpm.toString());

    double curBpm = startBpm.toFloat();
    std::int32_t totalSteps = 0;
    double totalPos = 0;
    const rt::ArrayRef sections = notes.asArray();
    const std::size_t count = sections->size();
    for (std::size_t i = 0; i < count; ++i) {
        const rt::Value& section = (*sections)[i];
        if (section.isMap()) {
            const rt::MapRef& s = section.asMap();
            const rt::Value change = s->get("changeBPM");
            const rt::Value sectionBpm = s->get("bpm");
            // A change without a usable tempo keeps the running one.
            const bool changes = change.isBool() && change.asBool();
            if (changes && !sectionBpm.isNull() && !usableTempo(sectionBpm))
                RT_LOG("CONDUCTOR: section {} tempo {} refused, keeping {} (1 to 100000 BPM)", i,
                       sectionBpm.toString(), curBpm);
            if (changes && usableTempo(sectionBpm) && sectionBpm.toFloat() != curBpm) {
                curBpm = sectionBpm.toFloat();
                bpmChangeMap->push_back(BpmChange::make(totalSteps, totalPos, curBpm, stepLength(curBpm)).toValue());
            }
        }
        if (const rt::Value raw = rawSectionBeats(song, static_cast<std::int32_t>(i));
            raw.isNumber() && !usableSectionBeats(raw))
            RT_LOG("CONDUCTOR: section {} length {} beats taken as 4", i, raw.toString());
        const double beats = getSectionBeats(song, static_cast<std::int32_t>(i));
        const std::int32_t deltaSteps = rt::floatToInt(std::floor(beats * 4 + 0.5));
        // Step counts wrap like the game's 32-bit integers instead of overflowing.
        totalSteps = static_cast<std::int32_t>(static_cast<std::uint32_t>(totalSteps) +
                                               static_cast<std::uint32_t>(deltaSteps));
        totalPos += stepLength(curBpm) * deltaSteps;
    }
    RT_LOG("new BPM map BUDDY {}", rt::Value(bpmChangeMap).toString());
}

// ---- lookups

BpmChange Conductor::getBPMFromSeconds(double time) { return lastEntryUpTo("songTime", time); }

BpmChange Conductor::getBPMFromStep(double step) { return lastEntryUpTo("stepTime", step); }

double Conductor::beatToSeconds(double beat) {
    const double step = beat * 4;
    const BpmChange r = getBPMFromStep(step);
    return r.songTime() + (step - r.stepTime()) / (r.bpm() / 60) * 0.25 * 1000;
}

double Conductor::getStep(double time) {
    const BpmChange r = getBPMFromSeconds(time);
    return r.stepTime() + (time - r.songTime()) / r.stepCrochet();
}

double Conductor::getStepRounded(double time) {
    const BpmChange r = getBPMFromSeconds(time);
    return r.stepTime() + std::floor(time - r.songTime()) / r.stepCrochet();
}

double Conductor::getBeat(double time) { return getStep(time) / 4; }

std::int32_t Conductor::getBeatRounded(double time) {
    return rt::floatToInt(std::floor(getStepRounded(time) / 4));
}

double Conductor::getCrotchetAtTime(double time) { return getBPMFromSeconds(time).stepCrochet() * 4; }

double Conductor::getSectionBeats(const rt::MapRef& song, std::int32_t section) {
    const rt::Value beats = rawSectionBeats(song, section);
    return usableSectionBeats(beats) ? beats.toFloat() : 4;
}

// ---- judging

rt::Value Conductor::judgeNoteIn(const rt::Array& ratings, double diff) {
    if (ratings.empty()) return {};
    for (std::size_t i = 0; i + 1 < ratings.size(); ++i) {
        const rt::Value window = rt::getField(ratings[i], "hitWindow");
        if (!window.isNull() && diff <= window.toFloat()) return ratings[i];
    }
    return ratings.back();
}

rt::Value Conductor::judgeNote(const rt::Value& /*note*/, double diff) {
    const rt::Value screen = PlayStateStatics::liveInstance();
    // Without a live gameplay screen there is nothing to judge against.
    if (screen.isNull()) return {};
    // The list as scripts see it: judgeNoteIn reads each entry's hitWindow by name.
    const rt::Value ratings = rt::getField(screen, "ratingsData");
    if (!ratings.isArray()) return {};
    // A copy: a script may change the list while we walk it.
    const rt::Array list = *ratings.asArray();
    return judgeNoteIn(list, diff);
}

void Conductor::reflect(rt::ClassBuilder<Conductor>& c) {
    using V = const rt::Value&;
    c.constructor<>()
        .staticField("bpm", &Conductor::bpm)
        .staticField("crochet", &Conductor::crochet)
        .staticField("stepCrochet", &Conductor::stepCrochet)
        .staticField("songPosition", &Conductor::songPosition)
        .staticField("lastSongPos", &Conductor::lastSongPos)
        .staticField("offset", &Conductor::offset)
        .staticField("safeZoneOffset", &Conductor::safeZoneOffset)
        .staticField("bpmChangeMap", &Conductor::bpmChangeMap)
        .staticMethod("calculateCrochet", [](double b) { return calculateCrochet(b); })
        .staticMethod("changeBPM", [](double b) { changeBPM(b); })
        .staticMethod("mapBPMChanges", [](const rt::MapRef& song) { mapBPMChanges(song); })
        .staticMethod("getBPMFromSeconds", [](double t) { return getBPMFromSeconds(t).map(); })
        .staticMethod("getBPMFromStep", [](double s) { return getBPMFromStep(s).map(); })
        .staticMethod("beatToSeconds", [](double b) { return beatToSeconds(b); })
        .staticMethod("getStep", [](double t) { return getStep(t); })
        .staticMethod("getStepRounded", [](double t) { return getStepRounded(t); })
        .staticMethod("getBeat", [](double t) { return getBeat(t); })
        .staticMethod("getBeatRounded", [](double t) { return getBeatRounded(t); })
        .staticMethod("getCrotchetAtTime", [](double t) { return getCrotchetAtTime(t); })
        .staticMethod("getSectionBeats", [](const rt::MapRef& song, std::int32_t i) { return getSectionBeats(song, i); })
        .staticMethod("judgeNote", [](V note, double diff) { return judgeNote(note, diff); }, rt::defaults(0));
}
