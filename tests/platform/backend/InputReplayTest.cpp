/*
 * Gives the parser short replay texts and checks the events it returns, or the exact error when a
 * line is bad. Failures come back in the result object, for a malformed line as for a file that
 * cannot be opened.
 */
#include "platform/backend/headless/InputReplay.h"

#include <gtest/gtest.h>

using namespace backend;

TEST(InputReplay, ParsesEveryEventKind) {
    auto r = parseInputReplay(
        "# a comment\n"
        "\n"
        "1 key ENTER down\n"
        "1 key 65 repeat\n"
        "2 key ENTER up\r\n"
        "2 text hello world\n"
        "3 mouse move 640 360.5\n"
        "3 mouse down right\n"
        "4 mouse wheel -1\n"
        "5 pad 0 add\n"
        "5 pad 0 down START\n"
        "6 pad 0 axis 1 -0.5\n"
        "7 resize 1920 1080\n"
        "8 focus out\n"
        "9 quit\n",
        "in.txt");
    ASSERT_TRUE(r.ok()) << r.error();
    const auto& ev = r.value().events;
    // Of the fifteen lines the comment and the blank one yield no event, so ev[0] comes from the
    // third line.
    ASSERT_EQ(ev.size(), 13u);
    EXPECT_EQ(ev[0].frame, 1);
    EXPECT_EQ(ev[0].event.kind, InputEventKind::KeyDown);
    // A key may be given by name or by number: ENTER becomes 13, and 65 on the next line is taken
    // as it stands.
    EXPECT_EQ(ev[0].event.code, 13);
    EXPECT_TRUE(ev[1].event.repeat);
    EXPECT_EQ(ev[1].event.code, 65);
    // This line ends in \r\n, so the carriage return must not be read as part of "up".
    EXPECT_EQ(ev[2].event.kind, InputEventKind::KeyUp);
    // The text is the rest of the line, inner space included, not just its next word.
    EXPECT_EQ(ev[3].event.text, "hello world");
    EXPECT_EQ(ev[4].event.y, 360.5);
    EXPECT_EQ(ev[5].event.button, 2);
    EXPECT_EQ(ev[6].event.value, -1);
    EXPECT_EQ(ev[8].event.code, 7);
    EXPECT_EQ(ev[9].event.value, -0.5);
    EXPECT_EQ(ev[10].event.x, 1920);
    EXPECT_EQ(ev[11].event.kind, InputEventKind::FocusLost);
    EXPECT_EQ(ev[12].event.kind, InputEventKind::Quit);
}

TEST(InputReplay, BadLinesReportTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Blank lines count towards the reported number, as the third case shows. Several events may
    // share a frame, but a later line may not go back to an earlier frame. One bad line fails the
    // whole parse, even after a good one.
    const Case cases[] = {
        {"1 key ENTER down\nx key A down\n", "r.txt:2: bad frame 'x'"},
        {"0 key A down\n", "r.txt:1: bad frame '0'"},
        {"\n\n1 key WHAT down\n", "r.txt:3: unknown key 'WHAT'"},
        {"1 key A sideways\n", "r.txt:1: expected down, up or repeat, not 'sideways'"},
        {"5 quit\n3 quit\n", "r.txt:2: frame 3 comes before frame 5 of an earlier line"},
        {"1 jump\n", "r.txt:1: unknown event 'jump'"},
        {"1 mouse down thumb\n", "r.txt:1: unknown mouse button 'thumb'"},
        {"1 pad -1 add\n", "r.txt:1: expected 'pad <id> ...' with an id from 0"},
        {"1 pad 0 down SELECTISH\n", "r.txt:1: unknown gamepad button 'SELECTISH'"},
        {"1 pad 0 axis 7 0\n", "r.txt:1: bad axis '7'"},
        {"1 resize 0 10\n", "r.txt:1: expected 'resize <width> <height>'"},
        {"1\n", "r.txt:1: expected '<frame> <event>'"},
    };
    for (const auto& c : cases) {
        auto r = parseInputReplay(c.text, "r.txt");
        ASSERT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.error(), c.error);
    }
    auto missing = loadInputReplay("/nonexistent/replay.txt");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("cannot open"), std::string::npos);
}
