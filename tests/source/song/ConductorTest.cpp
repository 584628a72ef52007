/*
 * Checks how Conductor turns a chart into a tempo map, converts between time, steps and beats,
 * judges note timing and answers calls by name. Small charts are built as dynamic maps,
 * Conductor::mapBPMChanges fills the static bpmChangeMap from them, and the tests then compare
 * that map as text or run the lookups that read it. Tempo, position and map are static, so a test
 * relies on their start values or sets them first. Bad lengths and tempos must be passed over or
 * raise ContentError, and no time may become infinite.
 */
#include "source/song/Conductor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "runtime/reflect/Reflect.h"
#include "source/shell/ContentError.h"
#include "source/song/Rating.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/SongDataFixture.h"

namespace {

class ConductorTest : public testsupport::SongDataFixture {};

// One section: its length in beats and, when [change] is set, its "changeBPM" and "bpm".
struct Sec {
    double beats = 4;
    bool change = false;
    // Left null, no "bpm" key is written at all, so a section can announce a change without naming
    // a tempo.
    rt::Value bpm;
};

// Optional keys are left out rather than stored as false or null, so the code under test also
// meets sections that lack them.
rt::MapRef chart(double bpm, const std::vector<Sec>& sections) {
    auto notes = std::make_shared<rt::Array>();
    for (const Sec& s : sections) {
        auto m = std::make_shared<rt::ValueMap>();
        m->set("sectionNotes", rt::Value::array());
        m->set("sectionBeats", s.beats);
        if (s.change) m->set("changeBPM", true);
        if (!s.bpm.isNull()) m->set("bpm", s.bpm);
        notes->emplace_back(m);
    }
    auto song = std::make_shared<rt::ValueMap>();
    song->set("notes", notes);
    song->set("bpm", bpm);
    return song;
}

// Comparing text checks entry order, field names and number format at once; 100000, for example,
// prints as 1e+05.
std::string mapText() {
    testsupport::LogCapture quiet;
    return rt::Value(Conductor::bpmChangeMap).toString();
}

// The order matters: windows widen from 45 to 135, and the last entry is the fallback for every
// larger difference, so its 0 is not used as a limit.
std::vector<std::shared_ptr<Rating>> ratings() {
    std::vector<std::shared_ptr<Rating>> list;
    const std::pair<const char*, int> windows[] = {{"sick", 45}, {"good", 90}, {"bad", 135}, {"shit", 0}};
    for (const auto& [name, window] : windows) {
        list.push_back(std::make_shared<Rating>(name));
        list.back()->hitWindow = window;
    }
    return list;
}

// The array holds the same Rating objects as the list, so a window changed through the list shows
// in the next judgement.
rt::Array asArray(const std::vector<std::shared_ptr<Rating>>& list) {
    rt::Array a;
    for (const auto& r : list) a.emplace_back(r);
    return a;
}

}  // namespace

// At 150 bpm a beat is 60000 / 150 = 400 ms and a step a quarter of that, 100 ms. Four plain
// sections are 4 * 16 = 64 steps, so the change in the fifth lies at 6400 ms. Lengths are rounded
// section by section: 4.125 beats are 16.5 steps, giving 17, and 4.1 are 16.4, giving 16, so the
// next section starts at step 33.
TEST_F(ConductorTest, TempoMapHasOneEntryPerRealChange) {
    const Sec plain;
    const Sec to100{4, true, rt::Value(100)};
    struct Case {
        const char* what;
        rt::MapRef song;
        const char* map;
    };
    const Case cases[] = {
        {"fifth section changes", chart(150, {plain, plain, plain, plain, to100}),
         "[{stepTime: 64, songTime: 6400, bpm: 100, stepCrochet: 150}]"},
        {"change to the running tempo", chart(150, {{4, true, rt::Value(150)}, plain}), "[]"},
        {"4.125 beats round to 17 steps, 4.1 to 16", chart(150, {{4.125}, {4.1}, to100}),
         "[{stepTime: 33, songTime: 3300, bpm: 100, stepCrochet: 150}]"},
        {"a section's change covers its own length", chart(150, {to100, {4, true, rt::Value(150)}}),
         "[{stepTime: 0, songTime: 0, bpm: 100, stepCrochet: 150},"
         "{stepTime: 16, songTime: 2400, bpm: 150, stepCrochet: 100}]"},
        // A change without a usable tempo keeps the running one: every time stays finite.
        {"change without a tempo", chart(150, {{4, true}, plain, to100}),
         "[{stepTime: 32, songTime: 3200, bpm: 100, stepCrochet: 150}]"},
        {"change to tempo 0", chart(150, {{4, true, rt::Value(0)}, to100}),
         "[{stepTime: 16, songTime: 1600, bpm: 100, stepCrochet: 150}]"},
        {"change to a text", chart(150, {{4, true, rt::Value("fast")}, to100}),
         "[{stepTime: 16, songTime: 1600, bpm: 100, stepCrochet: 150}]"},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        Conductor::mapBPMChanges(c.song);
        EXPECT_EQ(mapText(), c.map) << c.what;
        EXPECT_EQ(log.count("new BPM map BUDDY"), 1) << c.what;
    }
}

TEST_F(ConductorTest, TempoMapNeedsSectionsAndATempo) {
    testsupport::LogCapture quiet;
    // An empty section list still leaves a "notes" array in the chart, so the key has to be
    // removed to test its absence.
    auto noNotes = chart(150, {});
    noNotes->remove("notes");
    EXPECT_THROW(Conductor::mapBPMChanges(noNotes), ContentError);
    auto noBpm = chart(150, {Sec{}});
    noBpm->remove("bpm");
    EXPECT_THROW(Conductor::mapBPMChanges(noBpm), ContentError);
}

// With an empty map the lookup answers with an entry at step 0 and time 0 made from the running
// tempo, even for a negative time.
TEST_F(ConductorTest, LookupsWithoutAMapUseTheCurrentTempo) {
    Conductor::changeBPM(120);
    EXPECT_DOUBLE_EQ(Conductor::crochet, 500);
    for (double t : {-500.0, 0.0, 12345.0}) {
        BpmChange r = Conductor::getBPMFromSeconds(t);
        EXPECT_EQ(rt::Value(r.map()).toString(), "{stepTime: 0, songTime: 0, bpm: 120, stepCrochet: 125}") << t;
    }
    // The floor applies to the milliseconds, not to the quotient.
    Conductor::changeBPM(100);
    // 1000.7 ms becomes 1000, and 1000 / 150 = 6.67 steps keeps its fraction. A quarter of that is
    // 1.67 beats, which the beat version cuts to 1.
    EXPECT_DOUBLE_EQ(Conductor::getStepRounded(1000.7), 1000.0 / 150);
    EXPECT_EQ(Conductor::getBeatRounded(1000.7), 1);
    EXPECT_DOUBLE_EQ(Conductor::getCrotchetAtTime(0), 600);
}

// The start of an entry is inclusive for both time and step. Just before the first entry the
// lookup falls back to Conductor::bpm, not to the entry that follows.
TEST_F(ConductorTest, AnEntryCountsFromItsOwnTime) {
    Conductor::bpmChangeMap->push_back(BpmChange::make(10, 1000, 200, 75).toValue());
    EXPECT_EQ(Conductor::getBPMFromSeconds(1000).bpm(), 200);
    EXPECT_EQ(Conductor::getBPMFromSeconds(999.9).bpm(), Conductor::bpm);
    EXPECT_EQ(Conductor::getBPMFromStep(10).bpm(), 200);
    EXPECT_EQ(Conductor::getBPMFromStep(9.99).bpm(), Conductor::bpm);
}

// The tempo is set before mapping because times ahead of the first map entry are converted with
// the running tempo.
TEST_F(ConductorTest, StepsBeatsAndTimeConvertAcrossAChange) {
    // 150 bpm (100 ms steps) for two sections, then 100 bpm (150 ms steps) from step 32 at 3200 ms.
    Conductor::changeBPM(150);
    {
        testsupport::LogCapture quiet;
        Conductor::mapBPMChanges(chart(150, {Sec{}, Sec{}, Sec{4, true, rt::Value(100)}, Sec{}}));
    }
    // After the change, steps count from its entry: 3950 ms is 750 ms past 3200, or 5 steps of 150
    // ms, giving 32 + 5 = 37. The pair at 3199 ms still uses 100 ms steps.
    const std::pair<double, double> timeToStep[] = {
        {0, 0}, {1600, 16}, {3199, 31.99}, {3200, 32}, {3950, 37}, {6200, 52},
    };
    for (const auto& [time, step] : timeToStep) {
        EXPECT_NEAR(Conductor::getStep(time), step, 1e-9) << time;
        EXPECT_NEAR(Conductor::getBeat(time), step / 4, 1e-9) << time;
        EXPECT_NEAR(Conductor::beatToSeconds(step / 4), time, 1e-9) << time;
    }
    // Step 37 is beat 9.25, cut to 9.
    EXPECT_EQ(Conductor::getBeatRounded(3950), 9);
    EXPECT_DOUBLE_EQ(Conductor::getCrotchetAtTime(3199), 400);
    EXPECT_DOUBLE_EQ(Conductor::getCrotchetAtTime(3200), 600);
}

// A section without the key, an index past the end, a negative index and a null song all give 4
// rather than fail.
TEST_F(ConductorTest, SectionBeatsDefaultToFour) {
    auto song = chart(150, {Sec{3}, Sec{}});
    (*song->get("notes").asArray())[1].asMap()->remove("sectionBeats");
    const std::pair<int, double> cases[] = {{0, 3}, {1, 4}, {2, 4}, {-1, 4}};
    for (const auto& [index, beats] : cases) EXPECT_EQ(Conductor::getSectionBeats(song, index), beats) << index;
    EXPECT_EQ(Conductor::getSectionBeats(nullptr, 0), 4);
}

// A window includes its upper edge: 45 is still "sick" while 45.5 is already "good". Anything
// beyond 135 gets the last rating, however large.
TEST_F(ConductorTest, JudgementWindowsAtTheirEdges) {
    const auto list = ratings();
    const std::pair<double, const char*> cases[] = {
        {0, "sick"}, {45, "sick"}, {45.5, "good"}, {90, "good"}, {135, "bad"}, {136, "shit"}, {5000, "shit"},
    };
    for (const auto& [diff, name] : cases) {
        rt::Value r = Conductor::judgeNoteIn(asArray(list), diff);
        EXPECT_EQ(rt::getField(r, "name").toString(), name) << diff;
    }
    // A rating without a window (other than the last) is never chosen.
    list[1]->hitWindow = rt::Value();
    // 60 would be "good" by its usual window of 90; with that window null the search goes on to
    // "bad".
    EXPECT_EQ(rt::getField(Conductor::judgeNoteIn(asArray(list), 60), "name").toString(), "bad");
    EXPECT_TRUE(Conductor::judgeNoteIn({}, 0).isNull());
}

// The call by name must succeed and return null, which is different from a failed call.
TEST_F(ConductorTest, JudgeNoteWithoutAGameplayScreenGivesNothing) {
    EXPECT_TRUE(Conductor::judgeNote(rt::Value(), 10).isNull());
    auto viaName = rt::callStatic(rt::resolveClass("Conductor"), "judgeNote", std::vector<rt::Value>{rt::Value()});
    ASSERT_TRUE(viaName.ok());
    EXPECT_TRUE(viaName.value.isNull());
}

TEST_F(ConductorTest, StaticsAreReachableByName) {
    const rt::ClassInfo* cls = rt::resolveClass("Conductor");
    const std::pair<const char*, const char*> start[] = {
        {"bpm", "100"}, {"crochet", "600"}, {"stepCrochet", "150"}, {"songPosition", "0"},
        {"lastSongPos", "0"}, {"offset", "0"}, {"safeZoneOffset", "166.66666666666666"}, {"bpmChangeMap", "[]"},
    };
    for (const auto& [name, text] : start) EXPECT_EQ(rt::getStatic(cls, name).toString(), text) << name;
    // Writing by name must reach the same variable that C++ code reads, not a copy.
    ASSERT_TRUE(rt::setStatic(cls, "songPosition", rt::Value(-250)));
    EXPECT_EQ(Conductor::songPosition, -250);
    // changeBPM also refreshes the derived lengths: 60000 / 200 / 4 = 75 ms a step. The map is
    // still empty, so the lookup below reports this new tempo.
    auto changed = rt::callStatic(cls, "changeBPM", std::vector<rt::Value>{rt::Value(200)});
    ASSERT_TRUE(changed.ok());
    EXPECT_EQ(rt::getStatic(cls, "stepCrochet").toString(), "75");
    auto entry = rt::callStatic(cls, "getBPMFromSeconds", std::vector<rt::Value>{rt::Value(0)});
    EXPECT_EQ(rt::getField(entry.value, "bpm").toString(), "200");
}

// A refused length counts as 4 beats, so three of them put the next change at step 48, or 4800 ms.
// A refused tempo leaves the running one in force. The limits 1 and 100000 are themselves
// accepted: at 100000 a step is 0.15 ms, so the next section starts at 16 * 0.15 = 2.4 ms.
TEST_F(ConductorTest, TempoAndSectionLengthsOutOfRangeKeepTheMapSane) {
    const Sec to100{4, true, rt::Value(100)};
    struct Case {
        const char* what;
        rt::MapRef song;
        const char* map;
        int lines;  // refusal lines
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"negative section length", chart(150, {{-7}, to100}),
         "[{stepTime: 16, songTime: 1600, bpm: 100, stepCrochet: 150}]", 1},
        {"zero, infinite and NaN lengths", chart(150, {{0}, {inf}, {std::nan("")}, to100}),
         "[{stepTime: 48, songTime: 4800, bpm: 100, stepCrochet: 150}]", 3},
        {"tempo 1e308", chart(150, {{4, true, rt::Value(1e308)}, to100}),
         "[{stepTime: 16, songTime: 1600, bpm: 100, stepCrochet: 150}]", 1},
        {"tempo above 100000", chart(150, {{4, true, rt::Value(100001)}, to100}),
         "[{stepTime: 16, songTime: 1600, bpm: 100, stepCrochet: 150}]", 1},
        {"tempo below 1", chart(150, {{4, true, rt::Value(0.5)}, to100}),
         "[{stepTime: 16, songTime: 1600, bpm: 100, stepCrochet: 150}]", 1},
        {"the limits themselves", chart(150, {{4, true, rt::Value(100000)}, {4, true, rt::Value(1)}}),
         "[{stepTime: 0, songTime: 0, bpm: 1e+05, stepCrochet: 0.15},"
         "{stepTime: 16, songTime: 2.4, bpm: 1, stepCrochet: 15000}]", 0},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        Conductor::mapBPMChanges(c.song);
        EXPECT_EQ(mapText(), c.map) << c.what;
        // The case with accepted limits expects 0, so the ordinary line about a new map must not
        // carry this prefix.
        EXPECT_EQ(log.count("CONDUCTOR:"), c.lines) << c.what;
    }
    // Reading a single section applies the same rule as mapping: lengths of zero, below zero or
    // NaN become 4, while a short positive one such as 0.5 is kept.
    for (double beats : {-7.0, 0.0, std::nan("")}) EXPECT_EQ(Conductor::getSectionBeats(chart(150, {{beats}}), 0), 4);
    EXPECT_EQ(Conductor::getSectionBeats(chart(150, {{0.5}}), 0), 0.5);
    testsupport::LogCapture log;
    // A starting tempo out of range raises an error, unlike a change inside a section, which is
    // merely skipped.
    auto huge = chart(1e308, {Sec{}});
    EXPECT_THROW(Conductor::mapBPMChanges(huge), ContentError);

    Conductor::changeBPM(120);
    // Each of the six values is refused with one log line and leaves 120 in place, so the step
    // lookup at the end still gives a finite number.
    for (double bpm : {1e308, inf, -inf, std::nan(""), 0.0, 100000.5}) Conductor::changeBPM(bpm);
    EXPECT_EQ(Conductor::bpm, 120);
    EXPECT_EQ(log.count("CONDUCTOR: tempo"), 6);
    EXPECT_TRUE(std::isfinite(Conductor::getStep(1e6)));
}
