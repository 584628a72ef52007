/*
 * Exercises the Lua scripts that run inside the chart editor's test play: how they load, what
 * globals and functions they see, how errors and limits end them, and what they may read or write.
 * A script is written to the scratch folder and then opened either directly through an EditorLua
 * or by the test play itself from its chart's note types. Opening runs the top level, publishes
 * the globals and then calls onCreate, so a directly opened script needs a test play to exist
 * first. Results come back through a probe function in the script or by looking at the screen, the
 * log and the recorded alerts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/dialogs/MessageBox.h"
#include "source/objects/Note.h"
#include "source/objects/StrumNote.h"
#include "source/editors/EditorLua.h"
#include "source/editors/EditorPlayState.h"
#include "tests/source/editors/EditorFixture.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/ScratchRunDir.h"
#include "tests/source/support/ScriptLimits.h"

namespace {

using editors::EditorLua;
using testsupport::ScratchRunDir;

class EditorLuaTest : public testsupport::EditorFixture {
protected:
    // A script file of [source] in the scratch folder; its path.
    static std::string script(const std::string& name, const std::string& source) {
        // The relative name is also the path handed to the loader, and it appears unchanged in the
        // log lines the tests search for.
        ScratchRunDir::write(name, source);
        return name;
    }
    // A test play far from its notes, so every note still waits in unspawnNotes.
    std::shared_ptr<editors::EditorPlayState> waiting() {
        // The first note is 20 seconds in, so list positions 0 to 2 in unspawnNotes match the
        // chart for as long as a test runs.
        return testPlay(makeChart({{{{20000.0, 0}, {20500.0, 1}, {21000.0, 2}}}}));
    }
};

TEST_F(EditorLuaTest, GlobalsAreNilAtTopLevelAndSetBeforeOnCreate) {
    waiting();
    // The top-level table is built while all three names are still nil, so its length is 0; the
    // one built in onCreate holds real values. Reading both through probe shows that the globals
    // appear between the two moments.
    EditorLua lua(script("globals.lua", R"(
        top = {inChartEditor, bpm, getProperty}
        function onCreate()
            seen = {inChartEditor, bpm, scrollSpeed, songName, screenWidth, screenHeight,
                    defaultPlayerStrumX0, defaultOpponentStrumY3, downscroll, middlescroll,
                    Function_Stop, Function_Continue, type(getProperty), type(changePresence)}
        end
        function probe() return {top = #top, seen = seen} end
    )"));
    ASSERT_NE(lua.lua, nullptr);
    const rt::Value result = lua.call("probe");
    ASSERT_TRUE(result.isMap());
    EXPECT_EQ(rt::toInt(result.asMap()->get("top")), 0) << "nothing is published before the top level has run";
    const rt::Value seen = result.asMap()->get("seen");
    ASSERT_TRUE(seen.isArray());
    // In the order the script lists them: the chart's bpm of 100, speed 1 and song "tutorial", the
    // 1280 by 720 screen, two strum positions still at 0, two options that are off, then Stop as 1
    // and Continue as 0.
    const rt::Array expected = {true, 100, 1, "tutorial", 1280, 720, 0, 0, false, false, 1, 0, "function", "function"};
    ASSERT_EQ(seen.asArray()->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const rt::Value& v = (*seen.asArray())[i];
        // Numbers are compared by value, since an integer here may come back from Lua as a float;
        // the rest are compared as text.
        if (expected[i].isNumber())
            EXPECT_DOUBLE_EQ(v.toFloat(), expected[i].toFloat()) << "global " << i;
        else
            EXPECT_EQ(rt::toText(v), rt::toText(expected[i])) << "global " << i;
    }
}

TEST_F(EditorLuaTest, AnyLoadOrTopLevelErrorIsOneAlertAndNoStart) {
    // The first source does not compile, and the other three compile but raise at the top level
    // with a string, a table and nil. Each defines an onCreate that would set songHits to 7, which
    // makes a wrongly started script visible.
    struct Case {
        const char* source;
        const char* messagePart;
    } cases[] = {
        {"function onCreate() setProperty('songHits', 7) end\nlocal x = = 1", "unexpected symbol"},
        {"function onCreate() setProperty('songHits', 7) end\nerror('plain words')", "plain words"},
        {"function onCreate() setProperty('songHits', 7) end\nerror({})", "(error object is a table value)"},
        {"function onCreate() setProperty('songHits', 7) end\nerror(nil)", "(error object is a nil value)"},
    };
    auto screen = waiting();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // Alerts are recorded across cases, so the list is emptied to make the count of one belong
        // to this script.
        dialogs::MessageBox::clearRecorded();
        testsupport::LogCapture log;
        EditorLua lua(script("broken.lua", c.source));
        EXPECT_EQ(lua.lua, nullptr);
        ASSERT_EQ(dialogs::MessageBox::recorded().size(), 1u);
        EXPECT_EQ(dialogs::MessageBox::recorded()[0].title, "Error on .LUA script!");
        EXPECT_NE(dialogs::MessageBox::recorded()[0].message.find(c.messagePart), std::string::npos)
            << dialogs::MessageBox::recorded()[0].message;
        EXPECT_EQ(log.count("Error on .LUA script! "), 1);
        EXPECT_EQ(log.count("Lua file loaded succesfully:"), 0);
        EXPECT_EQ(screen->songHits, 0) << "no onCreate";
        // A script that failed to load still accepts calls: it answers 0, the same value as
        // Function_Continue, and reads every flag asked here as false.
        EXPECT_EQ(lua.call("onCreate"), rt::Value(0));
        EXPECT_FALSE(lua.getBool("anything"));
    }
}

TEST_F(EditorLuaTest, HooksAnswerByWhatTheyReturnAndNothingAfterStop) {
    waiting();
    testsupport::LogCapture log;
    EditorLua lua(script("hooks.lua", R"(
        flag = "true"
        function gives(x) return x end
        function givesFunction() return print end
        function fails() error("broken") end
    )"));
    EXPECT_EQ(log.count("Lua file loaded succesfully:hooks.lua"), 1);
    EXPECT_EQ(lua.call("missing"), rt::Value(0)) << "an undefined hook continues";
    EXPECT_EQ(lua.call("gives", {rt::Value(5)}), rt::Value(5));
    // A function cannot be handed back as a result, so the hook counts as having said continue.
    EXPECT_EQ(lua.call("givesFunction"), rt::Value(0));
    // A hook that raises gives null, which callers can tell apart from the 0 of a missing hook.
    EXPECT_TRUE(lua.call("fails").isNull());
    // The script holds the string "true", not a boolean, and it still reads as true.
    EXPECT_TRUE(lua.getBool("flag"));
    lua.set("flag", false);
    EXPECT_FALSE(lua.getBool("flag"));

    lua.stop();
    EXPECT_EQ(lua.lua, nullptr);
    EXPECT_EQ(lua.call("gives", {rt::Value(5)}), rt::Value(0));
    // After stop there is no Lua state to write to, so the value is dropped and the read below
    // stays false.
    lua.set("flag", true);
    EXPECT_FALSE(lua.getBool("flag"));
}

TEST_F(EditorLuaTest, HostFunctionsReadAndChangeTheRunningTestPlay) {
    auto screen = waiting();
    ASSERT_EQ(screen->unspawnNotes.size(), 3u);
    // These shared pointers keep the objects reachable after the script has taken them out of
    // their lists, so their state can still be inspected.
    auto second = screen->unspawnNotes[1];
    auto keptStrum = screen->playerStrums->members[0];
    auto droppedStrum = screen->opponentStrums->members[0];
    // The reads come before the removals because removing entry 0 shifts the later ones down.
    // Reading entry 9 of three notes or an unknown field gives nil, and resizing an object that
    // does not exist is ignored; had any of these raised, the later steps would not have run.
    EditorLua lua(script("host.lua", R"(
        function onCreate()
            setPropertyFromGroup('unspawnNotes', 0, 'noteSplashDisabled', true)
            setProperty('songMisses', 3)
            got = {
                y = getProperty('strumLine.y'),
                first = getPropertyFromGroup('unspawnNotes', 0, 'strumTime'),
                lane = getPropertyFromGroup('playerStrums', 1, 'noteData'),
                missingEntry = getPropertyFromGroup('unspawnNotes', 9, 'strumTime') == nil,
                missingField = getProperty('noSuchField') == nil,
                red = getColorFromHex('FF0000'),
                ownAlpha = getColorFromHex('0x80FF0000'),
            }
            removeFromGroup('playerStrums', 0, true)
            removeFromGroup('opponentStrums', 0)
            removeFromGroup('unspawnNotes', 0)
            scaleObject('strumLine', 2, 3)
            setGraphicSize('nothingHere', 10, 10)
        end
        function probe() return got end
    )"));
    const rt::Value got = lua.call("probe");
    ASSERT_TRUE(got.isMap());
    const rt::MapRef g = got.asMap();
    EXPECT_DOUBLE_EQ(g->get("y").toFloat(), 50);
    EXPECT_DOUBLE_EQ(g->get("first").toFloat(), 20000);
    EXPECT_EQ(rt::toInt(g->get("lane")), 1);
    EXPECT_TRUE(rt::toBool(g->get("missingEntry")));
    EXPECT_TRUE(rt::toBool(g->get("missingField")));
    // Colours are signed 32-bit values: opaque red, 0xFFFF0000, is -65536 as a number. The cast
    // goes through int32 first because converting a negative double straight to an unsigned type
    // is undefined. Six digits get full alpha, while eight digits keep their own.
    EXPECT_EQ(static_cast<std::uint32_t>(static_cast<std::int32_t>(g->get("red").toFloat())), 0xFFFF0000u);
    EXPECT_EQ(static_cast<std::uint32_t>(static_cast<std::int32_t>(g->get("ownAlpha").toFloat())), 0x80FF0000u);
    EXPECT_EQ(screen->songMisses, 3);

    // The first waiting note was changed, then taken out of the list.
    ASSERT_EQ(screen->unspawnNotes.size(), 2u);
    EXPECT_EQ(screen->unspawnNotes[0], second);
    // Kept: out of the group but alive; not kept: killed and destroyed.
    EXPECT_EQ(screen->playerStrums->length(), 3);
    EXPECT_TRUE(keptStrum->alive);
    EXPECT_FALSE(keptStrum->isDestroyed());
    EXPECT_EQ(screen->opponentStrums->length(), 3);
    EXPECT_FALSE(droppedStrum->alive);
    EXPECT_TRUE(droppedStrum->isDestroyed());
    EXPECT_DOUBLE_EQ(screen->strumLine->scale->x, 2);
    EXPECT_DOUBLE_EQ(screen->strumLine->scale->y, 3);
}

TEST_F(EditorLuaTest, TestPlayRunsTheModNoteTypeScriptsOfItsChartOnly) {
    ScratchRunDir::write("mods/custom_notetypes/Glow Note.lua",
                         "function onCreate() setPropertyFromGroup('unspawnNotes', 0, 'multAlpha', 0.25) end");
    // A built-in type's script in the assets is not looked for.
    ScratchRunDir::write("assets/custom_notetypes/Hurt Note.lua", "error('must not run')");
    dialogs::MessageBox::clearRecorded();
    testsupport::LogCapture log;
    // The first note names its type as text and the second gives it as the number 3, so the chart
    // covers both ways of writing a type.
    auto screen = testPlay(makeChart({{{{20000.0, 0, 0, "Glow Note"}, {20500.0, 1, 0, 3}}}}));
    EXPECT_EQ(log.count("Lua file loaded succesfully:mods/custom_notetypes/Glow Note.lua"), 1);
    EXPECT_TRUE(dialogs::MessageBox::recorded().empty());
    ASSERT_FALSE(screen->unspawnNotes.empty());
    // The script changed the waiting note through the list, so the notes must already be in
    // unspawnNotes when note type scripts are started.
    EXPECT_DOUBLE_EQ(screen->unspawnNotes[0]->multAlpha, 0.25);
    EXPECT_EQ(screen->noteTypeMap, nullptr);
}

TEST_F(EditorLuaTest, AHostileNoteTypeScriptIsStoppedAndClosedAndTestPlayGoesOn) {
    // The cases cover a loop at the top level, a loop in a hook, a loop that catches errors with
    // pcall and starts again, and a table that grows until memory runs out. The third one shows
    // that a script cannot swallow the time limit's error.
    struct Case {
        const char* source;
        const char* error;
    } cases[] = {
        {"while true do end", "(top level) stopped: script ran longer than"},
        {"function onCreate() while true do end end", "onCreate stopped: script ran longer than"},
        {"function onCreate() while true do pcall(function() while true do end end) end end",
         "onCreate stopped: script ran longer than"},
        {"function onCreate() local t = {} local i = 0 while true do i = i + 1 t[i] = {i} end end",
         "onCreate stopped: not enough memory"},
    };
    // Bounds the whole test, so a script that was not stopped ends in a failure and not in a hang.
    testsupport::Deadline deadline(60);
    testsupport::ShortScriptLimits limits;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // The memory case gets time enough that a loaded machine never reaches the time limit first.
        llua::limits().callSeconds = std::string_view(c.error).find("longer than") == std::string_view::npos
                                         ? 20
                                         : testsupport::ShortScriptLimits::kCallSeconds;
        // The same path is rewritten for each case, and a new test play then loads the new source.
        ScratchRunDir::write("mods/custom_notetypes/Hostile Note.lua", c.source);
        dialogs::MessageBox::clearRecorded();
        testsupport::LogCapture log;
        auto screen = testPlay(makeChart({{{{20000.0, 0, 0, "Hostile Note"}}}}));
        // Exceeding a limit is reported once in the log, prefixed with the script's path, and
        // raises no alert, unlike the load errors tested above.
        EXPECT_EQ(log.count(std::string("[mods/custom_notetypes/Hostile Note.lua] ") + c.error), 1);
        EXPECT_TRUE(dialogs::MessageBox::recorded().empty());
        // The song clock is compared over 30 frames, because a screen that is current but frozen
        // would pass the state check alone.
        const double before = Conductor::songPosition;
        step(30);
        EXPECT_GT(Conductor::songPosition, before);
        EXPECT_EQ(flixel::FlxG::state(), screen);
    }
}

// Test play hands the script nil for a result that cannot be passed to Lua, never the call's
// own argument.
TEST_F(EditorLuaTest, AResultWithNoLuaFormIsNilNotAnArgument) {
    auto screen = waiting();
    ASSERT_EQ(screen->unspawnNotes.size(), 3u);
    testsupport::LogCapture log;
    // The comparisons with nil are made inside the script because a nil value stored in a Lua
    // table leaves no entry to read back. The strum entry is the control: an ordinary number still
    // arrives as 0 and not as nil.
    EditorLua lua(script("nolua.lua", R"(
        function probe()
            return {
                notes = getProperty('notes') == nil,
                notesType = type(getProperty('notes')),
                prevNote = getPropertyFromGroup('unspawnNotes', 1, 'prevNote') == nil,
                strum = getPropertyFromGroup('playerStrums', 0, 'noteData') == 0,
                nothing = setProperty('songMisses', 2) == nil,
            }
        end
    )"));
    const rt::Value got = lua.call("probe");
    ASSERT_TRUE(got.isMap());
    for (const char* key : {"notes", "prevNote", "strum", "nothing"})
        EXPECT_EQ(got.asMap()->get(key), rt::Value(true)) << key;
    EXPECT_EQ(got.asMap()->get("notesType"), rt::Value("nil"));
    // At least two, since both the note group and prevNote have to be reported; the group is read
    // twice, so the exact number is left open.
    EXPECT_GE(log.count("cannot be passed to Lua"), 2);
}

// Test play opens its scripts through the same loader as the gameplay screen, with the same
// libraries: source text only, from inside the game folder, files written only below mods/.
TEST_F(EditorLuaTest, TestPlayScriptsAreSourceTextFromInsideTheGameAndWriteOnlyBelowMods) {
    auto screen = waiting();
    // The random suffix keeps two runs on one machine from sharing the folder.
    const std::filesystem::path outside =
        std::filesystem::temp_directory_path() / ("veldor-editor-outside-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "x.lua") << "function onCreate() error('ran outside') end";
    // The length is passed explicitly because the sixth byte is zero; built from the literal
    // alone, the string would end after five bytes.
    ScratchRunDir::write("mods/custom_notetypes/bytes.lua", std::string("\x1bLJ\x02\x02\x00\x01\x02\x03", 9));
    struct Case {
        std::string path;
        const char* messagePart;
    } cases[] = {
        {"mods/custom_notetypes/bytes.lua", "refused: a bytecode chunk"},
        {(outside / "x.lua").string(), "refused: the script is outside the game folder"},
        {"/etc/passwd", "refused: the script is outside the game folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        dialogs::MessageBox::clearRecorded();
        // The path goes to the loader directly and not through script(), which would write a file
        // of its own in the scratch folder.
        EditorLua lua(c.path);
        EXPECT_EQ(lua.lua, nullptr);
        ASSERT_EQ(dialogs::MessageBox::recorded().size(), 1u);
        EXPECT_NE(dialogs::MessageBox::recorded()[0].message.find(c.messagePart), std::string::npos)
            << dialogs::MessageBox::recorded()[0].message;
    }
    ScratchRunDir::write("game-file.txt", "kept");
    // Both load and pcall return a failure value followed by a message, and select(2, ...) picks
    // out the message. Followed by further list items, each select yields exactly one value, and
    // tostring(pcall(...)) keeps only the leading false, so the table has four entries.
    EditorLua lua(script("hostile.lua", R"(
        function onCreate()
            local d = string.dump(function() return 1 end)
            seen = {select(2, load(d)), select(2, pcall(os.remove, 'game-file.txt')),
                    tostring(os.getenv), tostring(pcall(require, 'jit.util'))}
        end
        function probe() return seen end
    )"));
    // The script itself must load: what it attempts is refused call by call, and it keeps running
    // afterwards.
    ASSERT_NE(lua.lua, nullptr);
    const rt::Value seen = lua.call("probe");
    ASSERT_TRUE(seen.isArray());
    ASSERT_EQ(seen.asArray()->size(), 4u);
    EXPECT_EQ(rt::toText((*seen.asArray())[0]), "load: bytecode chunks are refused (only Lua source text is loaded)");
    EXPECT_EQ(rt::toText((*seen.asArray())[1]),
              "os.remove: path 'game-file.txt' is outside mods/ (scripts write only there)");
    EXPECT_EQ(rt::toText((*seen.asArray())[2]), "nil");
    EXPECT_EQ(rt::toText((*seen.asArray())[3]), "false");
    // The message alone would not prove that the removal was prevented, so the file is looked for
    // as well.
    EXPECT_TRUE(std::filesystem::exists("game-file.txt"));
    step(3);
    EXPECT_EQ(flixel::FlxG::state(), screen);
    // With an error code the removal does not throw, so a failed clean-up cannot fail the test.
    std::error_code ec;
    std::filesystem::remove_all(outside, ec);
}

}  // namespace
