/*
 * These tests check how one raw chart entry is read into a note, and how a numbered note type is
 * turned into its name. readChartNote takes the entry and the section's mustHitSection flag, and
 * returns nothing if the entry is not a list with at least a time and a lane. Numbered types are
 * looked up in the static ChartingState::noteTypeList, which is why the fixture resets that class
 * on both sides of each test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "runtime/value/Value.h"
#include "source/editors/ChartingState.h"
#include "source/gameplay/ChartNote.h"

namespace {

using rt::Value;

class ChartNoteTest : public testing::Test {
protected:
    void SetUp() override { editors::ChartingState::reset(); }
    void TearDown() override { editors::ChartingState::reset(); }
};

TEST_F(ChartNoteTest, ReadsOddEntriesTheOneWayBothChartReadersShare) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // lane is the expected lane within one side, or -1 for none. A raw lane is taken modulo 4 and
    // truncated, and one above 3 also flips the side: 5 becomes lane 1 with mustPress false. -4.5
    // leaves -0.5, which truncates to 0. Infinity is above 3 and so flips the side, but has no
    // remainder; NaN compares as false and keeps the side.
    struct Case {
        const char* what;
        Value entry;
        int lane;
        bool mustPress;  // in a section whose mustHitSection is true
        double sustain;
        // A number is truncated and used as an index, so 2.7 picks entry 2 and -0.5 entry 0, while
        // 99 and -1 give null. Null in the entry itself means the plain type instead.
        Value type;
    } cases[] = {
        {"two elements: plain type", Value::array({100.0, 1}), 1, true, 0, ""},
        {"the other side's lane", Value::array({100.0, 5, 300.0, 3}), 1, false, 300, "Hurt Note"},
        {"an older event entry", Value::array({100.0, -1}), -1, true, 0, ""},
        {"a lane just below 0", Value::array({100.0, -0.5}), 0, true, 0, ""},
        {"a lane far below 0 keeps its sign modulo 4", Value::array({100.0, -4.5}), 0, true, 0, ""},
        {"an endless lane", Value::array({100.0, inf}), -1, false, 0, ""},
        {"a lane that is no number", Value::array({100.0, nan}), -1, true, 0, ""},
        {"a number past the list", Value::array({100.0, 2, 0, 99}), 2, true, 0, Value()},
        {"a negative number", Value::array({100.0, 2, 0, -1}), 2, true, 0, Value()},
        {"a fraction is truncated", Value::array({100.0, 2, 0, 2.7}), 2, true, 0, "Hey!"},
        {"a fraction above -1 is 0", Value::array({100.0, 2, 0, -0.5}), 2, true, 0, ""},
        {"a name stays a name", Value::array({100.0, 2, 0, "Zap"}), 2, true, 0, "Zap"},
        {"null is the plain type", Value::array({100.0, 2, 0, Value()}), 2, true, 0, ""},
        {"any other value becomes its text", Value::array({100.0, 2, 0, true}), 2, true, 0, "true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<ChartNote> note = readChartNote(c.entry, true);
        // The note is dereferenced below, so an empty result has to end the test here.
        ASSERT_TRUE(note.has_value());
        EXPECT_DOUBLE_EQ(note->time, 100);
        EXPECT_EQ(note->lane, c.lane);
        EXPECT_EQ(note->hasLane(), c.lane >= 0);
        EXPECT_EQ(note->mustPress, c.mustPress);
        EXPECT_DOUBLE_EQ(note->sustainLength, c.sustain);
        EXPECT_EQ(note->noteType, c.type);
    }
    EXPECT_FALSE(readChartNote(Value(100.0), true)) << "not a list";
    EXPECT_FALSE(readChartNote(Value::array({100.0}), true)) << "no lane";
    EXPECT_TRUE(readChartNote(Value::array({100.0, 5}), false)->mustPress) << "4..7 flip the side";
}

TEST_F(ChartNoteTest, NumberedTypesFollowTheChartEditorsList) {
    EXPECT_EQ(chartNoteTypeAt(0), Value(""));
    // Index 5 is the last built-in type, so 6 already gives null.
    EXPECT_EQ(chartNoteTypeAt(5), Value("No Animation"));
    EXPECT_TRUE(chartNoteTypeAt(6).isNull());

    // The new list has two entries. Index 3 is past its end and gives null, although the built-in
    // list has a type there.
    editors::ChartingState::noteTypeList = std::make_shared<rt::Array>(rt::Array{"", "Zap"});
    EXPECT_EQ(chartNoteTypeAt(1), Value("Zap"));
    EXPECT_TRUE(chartNoteTypeAt(3).isNull()) << "a script's list replaces the built-in one";

    editors::ChartingState::noteTypeList = nullptr;
    EXPECT_EQ(chartNoteTypeAt(3), Value("Hurt Note")) << "without a list the built-in types count";
}

}  // namespace
