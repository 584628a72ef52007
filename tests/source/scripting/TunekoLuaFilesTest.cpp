/*
 * Calls the Lua host functions for files, save slots and text from a script, and checks which
 * paths they accept, what a second run finds again and what nil arguments give. Each test calls
 * start(), which opens a screen and loads a small script; run() then sends a function name and up
 * to three arguments through that script's call(). The path tests aim at a folder outside the game
 * folder, which SetUp makes with one file in it and TearDown removes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/flixel/util/FlxSave.h"
#include "runtime/fs/Resolve.h"
#include "source/gameplay/PlayState.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/ScriptFixture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ScriptFixture;

// Host functions are looked up by name in _G. The nil test and the length are taken inside Lua, so
// they do not depend on how nil or a table is converted on the way back; count would raise an
// error on nil, so it also shows that a table came back.
constexpr const char* kFiles = R"(
function call(name, a, b, c) return _G[name](a, b, c) end
function isNil(name, a, b, c) return _G[name](a, b, c) == nil end
function count(t) return #t end
function list(folder) return directoryFileList(folder) end
)";

// A file that cannot be opened reads as an empty text.
std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class TunekoLuaFilesTest : public ScriptFixture {
protected:
    std::shared_ptr<PlayState> screen;
    TunekoLuaRef script;
    fs::path outside;
    void SetUp() override {
        ScriptFixture::SetUp();
        outside = fs::temp_directory_path() / ("veldor-outside-" + std::to_string(std::random_device{}()));
        fs::create_directories(outside);
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the test body starts.
        std::ofstream(outside / "secret.txt") << "secret";
    }
    void TearDown() override {
        ScriptFixture::TearDown();
        std::error_code ec;
        fs::remove_all(outside, ec);
    }
    // May be called again in the same test: it replaces the screen and the script with new ones,
    // which stands for the next run of the game.
    void start() {
        screen = play(makeChart({{}}));
        script = screen->loadLuaScript(write("files.lua", kFiles));
        ASSERT_NE(script->lua, nullptr);
    }
    // Arguments left out reach the host function as nil.
    rt::Value run(const char* name, rt::Value a = {}, rt::Value b = {}, rt::Value c = {}) {
        return script->call("call", {rt::Value(name), a, b, c});
    }
    // The test's mod folder as seen from mods/ ("<mod>").
    std::string mod() const { return modFolder().substr(5); }
};

TEST_F(TunekoLuaFilesTest, FilesStayInsideTheGameFolder) {
    start();
    // The link itself lies inside the mod folder and only its target is outside, so comparing the
    // text of a path would not notice it.
    fs::create_directory_symlink(outside, modFolder() + "/link");
    const std::string inside = (fs::current_path() / modFolder() / "abs.txt").string();
    struct Case {
        const char* what;
        std::string path;
        // Handed to saveFile as its third argument: false starts from mods/, true takes the path
        // as it is, from the game folder when it is relative.
        bool absolute;
        bool saved;
        fs::path written;  // where the text lands when saved
    };
    // In the dot-dot row the first ".." leaves mods/ and the second leaves the game folder, so the
    // file would land one level above it, at "../escape-...".
    const Case cases[] = {
        {"relative under mods", mod() + "/out.txt", false, true, modFolder() + "/out.txt"},
        {"flag, relative to the game folder", modFolder() + "/flag.txt", true, true, modFolder() + "/flag.txt"},
        {"flag, absolute inside", inside, true, true, inside},
        {"flag, absolute outside", (outside / "new.txt").string(), true, false, outside / "new.txt"},
        {"dot-dot escape", "../../escape-" + mod() + ".txt", false, false, "../escape-" + mod() + ".txt"},
        {"link leading out", mod() + "/link/new.txt", false, false, outside / "new.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LogCapture log;
        EXPECT_EQ(run("saveFile", c.path, "text", c.absolute), rt::Value(c.saved));
        // The disk is checked as well as the answer, at the place the path really leads to.
        EXPECT_EQ(fs::exists(c.written), c.saved);
        if (c.saved) {
            EXPECT_EQ(readAll(c.written), "text");
        }
        // The capture is new for each case, so a refusal is exactly one line and a save none.
        EXPECT_EQ(log.count("refused: is outside"), c.saved ? 0 : 1);
    }

    // Reads, checks, listings and deletes through the same gate.
    const std::string secret = (outside / "secret.txt").string();
    // The file does exist, so false here comes from its place and not from its absence.
    EXPECT_EQ(run("checkFileExists", secret, true), rt::Value(false));
    EXPECT_EQ(run("checkFileExists", mod() + "/link/secret.txt"), rt::Value(false));
    EXPECT_EQ(run("checkFileExists", mod() + "/out.txt"), rt::Value(true));
    EXPECT_EQ(script->call("isNil", {"getTextFromFile", mod() + "/link/secret.txt"}), rt::Value(true));
    EXPECT_EQ(run("getTextFromFile", mod() + "/out.txt"), rt::Value("text"));
    // A refused folder gives an empty table, not nil, so a script can loop over the result without
    // a check.
    EXPECT_EQ(script->call("count", {script->call("list", {outside.string()})}), rt::Value(0));
    EXPECT_EQ(script->call("count", {script->call("list", {modFolder() + "/link"})}), rt::Value(0));
    // By now files.lua, out.txt, flag.txt and abs.txt are there, which makes at least four.
    EXPECT_GE(rt::toInt(script->call("count", {script->call("list", {modFolder()})})), 4);
    EXPECT_EQ(run("deleteFile", mod() + "/link/secret.txt"), rt::Value(false));
    EXPECT_TRUE(fs::exists(outside / "secret.txt"));
    EXPECT_EQ(run("deleteFile", mod() + "/out.txt"), rt::Value(true));
    EXPECT_FALSE(fs::exists(modFolder() + "/out.txt"));
    EXPECT_EQ(run("deleteFile", mod() + "/out.txt"), rt::Value(false));

    // A missing folder is a reported failure.
    script->set("luaDebugMode", true);
    screen->luaDebugGroup->members.clear();
    EXPECT_EQ(run("saveFile", mod() + "/no/such/dir/x.txt", "t"), rt::Value(false));
    ASSERT_EQ(debugLines(screen).size(), 1u);
    // Only the start is compared; the reason that follows the last colon is left open.
    EXPECT_EQ(debugLines(screen)[0].rfind("saveFile: Error trying to save " + mod() + "/no/such/dir/x.txt: ", 0), 0u);
}

TEST_F(TunekoLuaFilesTest, SaveSlotsComeBackInTheNextRunUnderSafeNames) {
    start();
    // The mod folder's name is part of the slot, which keeps it apart from slots made under
    // another mod folder.
    const std::string slot = "slot-" + mod();
    testsupport::LogCapture log;
    run("initSaveData", slot);
    run("setDataFromSave", slot, "best", 42);
    run("setDataFromSave", slot, "list", rt::Value::array({1, "two"}));
    run("flushSaveData", slot);
    // Odd names are kept under the save root, with a log line.
    run("initSaveData", "../up/" + slot, "../../far");
    EXPECT_EQ(log.count("kept as"), 1);
    auto odd = screen->modchartSaves->get("../up/" + slot).asObjectOf<flixel::FlxSave>();
    ASSERT_TRUE(odd);
    EXPECT_TRUE(rt::fs::resolvesInside(flixel::FlxSave::storageFolder(), odd->getFilePath()));
    EXPECT_EQ(odd->getPath(), "far");
    // Only nil takes the default folder; an empty text is the empty folder.
    run("initSaveData", "empty-" + mod(), "");
    EXPECT_EQ(screen->modchartSaves->get(slot).asObjectOf<flixel::FlxSave>()->getPath(), "vexorenginemods");
    EXPECT_EQ(screen->modchartSaves->get("empty-" + mod()).asObjectOf<flixel::FlxSave>()->getPath(), "");

    // The next run opens the slot again and finds the stored values.
    screen = nullptr;
    script = nullptr;
    start();
    // A slot that was not opened gives the caller's default, 7. In an open slot a missing field
    // gives nil and the default is ignored, as checked below.
    EXPECT_EQ(run("getDataFromSave", "never", "best", 7), rt::Value(7));
    run("initSaveData", slot);
    EXPECT_EQ(run("getDataFromSave", slot, "best", 7), rt::Value(42));
    EXPECT_EQ(script->call("isNil", {"getDataFromSave", slot, "missing", 7}), rt::Value(true));
    const rt::Value list = run("getDataFromSave", slot, "list");
    ASSERT_TRUE(list.isArray());
    EXPECT_EQ(list.asArray()->at(1), rt::Value("two"));

    script->set("luaDebugMode", true);
    screen->luaDebugGroup->members.clear();
    run("initSaveData", slot, "elsewhere");
    run("flushSaveData", "never");
    // The newest line comes first, so the flush, which ran last, leads the list.
    EXPECT_EQ(debugLines(screen), (std::vector<std::string>{"flushSaveData: Save file not initialized: never",
                                                             "initSaveData: Save file already initialized: " + slot}));
}

TEST_F(TunekoLuaFilesTest, StringHelpersGivenNilGiveEmptyResults) {
    start();
    // Nil is not treated as an empty text here: "" would start with "", nil does not.
    EXPECT_EQ(run("stringStartsWith", rt::Value(), ""), rt::Value(false));
    EXPECT_EQ(run("stringEndsWith", "abc", rt::Value()), rt::Value(false));
    EXPECT_EQ(run("stringEndsWith", "abc", "bc"), rt::Value(true));
    EXPECT_EQ(script->call("count", {run("stringSplit", rt::Value(), ",")}), rt::Value(0));
    // The empty piece between the two commas counts: "a", "b", "" and "c" make four.
    EXPECT_EQ(script->call("count", {run("stringSplit", "a,b,,c", ",")}), rt::Value(4));
    EXPECT_EQ(run("stringTrim", rt::Value()), rt::Value(""));
}

}  // namespace
