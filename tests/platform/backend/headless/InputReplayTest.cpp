/*
 * Checks how a text of timed input lines becomes a list of events, and how those events reach a
 * running game. Parsing is tested on in-memory text, first with good lines and then with bad ones,
 * whose errors name the source and the line. The last test writes a replay to disk, passes its
 * path to a host through the options, and reads the global FlxG input state after each step.
 */
#include "platform/backend/headless/InputReplay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/FlxInput.h"
#include "platform/flixel/input/gamepad/FlxGamepad.h"
#include "platform/flixel/input/gamepad/FlxGamepadInputID.h"
#include "platform/flixel/input/gamepad/FlxGamepadManager.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/system/GameHost.h"

using namespace backend;

TEST(InputReplay, ParsesEveryEventKind) {
    // Besides one line of each event, the text holds the forms that could trip the parser: a
    // full-line comment, a blank line, a trailing comment, a carriage return before the newline
    // and several events on one frame. None of these may add or lose an event.
    auto r = parseInputReplay(
        "# a comment\n"
        "\n"
        "0 key-down ENTER   # trailing comment\n"
        "0 key-down ENTER\n"
        "1 key-up ENTER\r\n"
        "1 text hello # world\n"
        "3 mouse-move 640 360.5\n"
        "3 mouse-down right\n"
        "3 mouse-up left\n"
        "4 wheel -1\n"
        "5 pad-down 1 START\n"
        "6 pad-up 0 DPAD_UP\n"
        "6 pad-axis 0 1 -0.5\n",
        "in.txt");
    ASSERT_TRUE(r.ok()) << r.error();
    const auto& ev = r.value().events;
    ASSERT_EQ(ev.size(), 13u);  // pad 1's first event connects pads 0 and 1
    struct Row {
        int frame;
        InputEventKind kind;
    };
    // Parsed frames are one higher than those in the text, so "3 mouse-move" comes out as frame 4.
    // Events keep the order of their lines. The eleven event lines give thirteen rows because "5
    // pad-down 1 START" also yields two GamepadAdded events.
    const Row rows[] = {
        {1, InputEventKind::KeyDown},      {1, InputEventKind::KeyDown},     {2, InputEventKind::KeyUp},
        {2, InputEventKind::TextInput},    {4, InputEventKind::MouseMove},   {4, InputEventKind::MouseDown},
        {4, InputEventKind::MouseUp},      {5, InputEventKind::MouseWheel},  {6, InputEventKind::GamepadAdded},
        {6, InputEventKind::GamepadAdded}, {6, InputEventKind::GamepadDown}, {7, InputEventKind::GamepadUp},
        {7, InputEventKind::GamepadAxis},
    };
    // The size assertion above also keeps rows[i] within its bounds here.
    for (std::size_t i = 0; i < ev.size(); ++i) {
        EXPECT_EQ(ev[i].frame, rows[i].frame) << i;
        EXPECT_EQ(ev[i].event.kind, rows[i].kind) << i;
    }
    EXPECT_EQ(ev[0].event.code, 13);
    EXPECT_FALSE(ev[0].event.repeat);
    EXPECT_TRUE(ev[1].event.repeat);  // a second key-down of a held key
    // A text event takes the rest of its line, so the '#' stays in the string, while after a key
    // name it starts a comment.
    EXPECT_EQ(ev[3].event.text, "hello # world");
    EXPECT_EQ(ev[4].event.x, 640);
    EXPECT_EQ(ev[4].event.y, 360.5);
    EXPECT_EQ(ev[5].event.button, 2);
    // The left button is released without having been pressed earlier in the text, and the parser
    // accepts that.
    EXPECT_EQ(ev[6].event.button, 0);
    EXPECT_EQ(ev[7].event.value, -1);
    // The connections come in id order and ahead of the press that caused them. The later lines
    // for pad 0 find it already connected and add nothing.
    EXPECT_EQ(ev[8].event.device, 0);
    EXPECT_EQ(ev[9].event.device, 1);
    EXPECT_EQ(ev[10].event.code, flixel::FlxGamepadInputID::START);
    EXPECT_EQ(ev[11].event.code, flixel::FlxGamepadInputID::DPAD_UP);
    EXPECT_EQ(ev[12].event.code, 1);
    EXPECT_EQ(ev[12].event.value, -0.5);
}

TEST(InputReplay, BadLinesReportTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"0 key-down ENTER\nx key-down A\n", "r.txt:2: bad frame 'x'"},
        {"-1 key-down A\n", "r.txt:1: bad frame '-1'"},
        {"\n\n0 key-down WHAT\n", "r.txt:3: unknown key 'WHAT'"},
        {"0 key-down ANY\n", "r.txt:1: unknown key 'ANY'"},
        {"0 key-down 65\n", "r.txt:1: unknown key '65'"},
        {"0 key-up\n", "r.txt:1: expected 'key-up NAME'"},
        {"0 key-down A B\n", "r.txt:1: expected 'key-down NAME'"},
        {"5 wheel 1\n3 wheel 1\n", "r.txt:2: frame 3 comes before frame 5 of an earlier line"},
        {"0 jump\n", "r.txt:1: unknown event 'jump'"},
        {"0 key A down\n", "r.txt:1: unknown event 'key'"},
        {"0 text\n", "r.txt:1: expected 'text STRING'"},
        {"0 mouse-move 1\n", "r.txt:1: expected 'mouse-move X Y'"},
        {"0 mouse-move 1 y\n", "r.txt:1: expected 'mouse-move X Y' with numbers"},
        {"0 mouse-down thumb\n", "r.txt:1: unknown mouse button 'thumb' (left, middle or right)"},
        {"0 wheel up\n", "r.txt:1: bad wheel steps 'up'"},
        {"0 pad-down -1 A\n", "r.txt:1: bad gamepad id '-1' (0..15)"},
        {"0 pad-down 16 A\n", "r.txt:1: bad gamepad id '16' (0..15)"},
        {"0 pad-up 0 SELECTISH\n", "r.txt:1: unknown gamepad button 'SELECTISH'"},
        {"0 pad-axis 0 7 0\n", "r.txt:1: bad axis '7' (0..5)"},
        {"0 pad-axis 0 1 2\n", "r.txt:1: bad axis value '2' (-1..1)"},
        {"1\n", "r.txt:1: expected 'FRAME EVENT ARGS'"},
        {"1 # nothing\n", "r.txt:1: expected 'FRAME EVENT ARGS'"},
    };
    for (const auto& c : cases) {
        auto r = parseInputReplay(c.text, "r.txt");
        ASSERT_FALSE(r.ok()) << c.text;
        // The whole message is compared, so rewording an error in the parser means changing its
        // row here.
        EXPECT_EQ(r.error(), c.error);
    }
    auto missing = loadInputReplay("/nonexistent/replay.txt");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("cannot open"), std::string::npos);
}

// A replay file drives the game: frame 0's events are seen by the first update.
TEST(InputReplay, EventsApplyBeforeTheirFramesUpdate) {
    using namespace flixel;
    auto path = std::filesystem::temp_directory_path() / "veldor-replay-test.txt";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before the host is created.
    std::ofstream(path) << "0 key-down SPACE\n"
                           "0 mouse-move 100 50\n"
                           "1 key-up SPACE\n"
                           "1 mouse-down left\n"
                           "2 pad-down 0 A\n";
    auto opts = lime::EngineOptions::headless();
    opts.inputReplay = path.string();
    GameHost host(opts);
    struct Frame {
        bool spaceJustPressed, spaceJustReleased, mouseJustPressed, padJustPressed;
    };
    // One row for each step, matching frames 0 to 2 of the file. A "just" state lasts a single
    // step: SPACE is just pressed in the first row and just released in the second, and the left
    // button, still held in the third, no longer counts as just pressed.
    const Frame frames[] = {
        {true, false, false, false},
        {false, true, true, false},
        {false, false, false, true},
    };
    for (const auto& f : frames) {
        host.step();
        EXPECT_EQ(FlxG::keys->checkStatus(FlxKey::fromString("SPACE"), FlxInputState::JUST_PRESSED), f.spaceJustPressed);
        EXPECT_EQ(FlxG::keys->checkStatus(FlxKey::fromString("SPACE"), FlxInputState::JUST_RELEASED),
                  f.spaceJustReleased);
        EXPECT_EQ(FlxG::mouse->justPressed(), f.mouseJustPressed);
        EXPECT_EQ(FlxG::gamepads->anyJustPressed(FlxGamepadInputID::A), f.padJustPressed);
    }
    // The move came on frame 0, so this also shows that the pointer keeps its position over later
    // steps.
    EXPECT_EQ(FlxG::mouse->screenX, 100);
    ASSERT_NE(FlxG::gamepads->getByID(0), nullptr);
    FlxG::gamepads->onDisconnect(0);  // the gamepad list is global: leave it as it was
    std::filesystem::remove(path);
}
