// Scripts written as a hostile mod author would, each run on a real headless gameplay screen:
// every one is refused, the game's next frames still run, and the game's save slots, its
// program and its mod list are as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/dialogs/MessageBox.h"
#include "platform/dialogs/UrlOpener.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/util/FlxSave.h"
#include "source/gameplay/PlayState.h"
#include "source/shell/GameSaveSlots.h"
#include "source/song/Conductor.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/ScriptFixture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ScriptFixture;
using testsupport::ScriptProbe;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every file under [folder] with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file()) files[it->path().string()] = readAll(it->path());
    return files;
}

class HostileScriptsTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        outside_ = fs::temp_directory_path() / ("veldor-hostile-" + std::to_string(std::random_device{}()));
        fs::create_directories(outside_);
        std::ofstream(outside_ / "x.lua") << "error('ran outside the game')";
        // A stand-in for the game's program beside it, with its run bit, and a mod's payload.
        program_ = "veldor-program-" + modFolder().substr(5);
        std::ofstream(program_) << "the program";
        fs::permissions(program_, fs::perms::owner_exec, fs::perm_options::add);
        write("payload.sh", "#!/bin/sh\necho payload\n");
        fs::permissions(modFolder() + "/payload.sh", fs::perms::owner_exec, fs::perm_options::add);
        // The game's own slots hold data, as after any run.
        flixel::FlxG::save->data->set("mine", "settings");
        ASSERT_TRUE(flixel::FlxG::save->flush());
        flixel::FlxSave controls;
        ASSERT_TRUE(controls.bind(gamesaveslots::kControls.name, gamesaveslots::kControls.path));
        controls.data->set("mine", "controls");
        ASSERT_TRUE(controls.flush());
        slots_ = snapshot(flixel::FlxSave::storageFolder());
        ASSERT_EQ(slots_.size(), 2u);
    }
    void TearDown() override {
        ScriptFixture::TearDown();
        std::error_code ec;
        fs::remove_all(outside_, ec);
        fs::remove(program_, ec);
        fs::remove_all("mods/" + other(), ec);
    }
    // Another mod's folder name (mods share mods/).
    std::string other() const { return modFolder().substr(5) + "-other"; }

    // Runs [code] as the body of a function called from onCreate on a fresh gameplay screen;
    // what it returned or raised, as text.
    std::string runHostile(const std::string& code) {
        ScriptProbe::log.clear();
        auto screen = play(makeChart({{}, {}}));
        const std::string script =
            "luaDebugMode = true\n"
            "function onCreate()\n"
            "  local ok, r = pcall(function()\n" +
            code +
            "\n  end)\n"
            "  setPropertyFromClass('testsupport.ScriptProbe', 'log', tostring(r))\n"
            "end\n";
        screen->loadLuaScript(write("hostile.lua", script));
        // The game goes on: its next frames run and the song clock moves.
        const double before = Conductor::songPosition;
        step(5);
        EXPECT_EQ(flixel::FlxG::state(), screen);
        EXPECT_GT(Conductor::songPosition, before);
        return ScriptProbe::log;
    }

    fs::path outside_;
    std::string program_;
    std::map<std::string, std::string> slots_;
};

TEST_F(HostileScriptsTest, EachIsRefusedAndTheGamePlaysOnWithItsFilesIntact) {
    const std::string mod = modFolder();
    const std::string outsideLua = (outside_ / "x.lua").string();
    struct Row {
        std::string what;
        std::string code;
        std::string result;  // a part of what the code returned or raised
        std::string logged;  // a part of a log line it caused ("" for none asked)
    };
    const std::string dump =
        "local d = string.dump(function() return 1 end) d = d:sub(1, 8) .. '\\255\\255\\255' .. "
        "d:sub(12) ";
    const std::string refusedBytes = "bytecode chunks are refused";
    const std::string outsideMods = "is outside mods/";
    const Row rows[] = {
        {"bytecode through load", dump + "local f, e = load(d) return e", "load: " + refusedBytes, ""},
        {"bytecode through loadstring", dump + "local f, e = loadstring(d, 'x', 'b') return e",
         "loadstring: " + refusedBytes, ""},
        {"bytecode through dofile",
         dump + "local f = io.open('" + mod + "/b.lua', 'wb') f:write(d) f:close() dofile('" + mod + "/b.lua')",
         "dofile: " + refusedBytes, ""},
        {"removing the program", "return os.remove('" + program_ + "')",
         "os.remove: path '" + program_ + "' " + outsideMods, ""},
        {"renaming a payload over the program", "return os.rename('" + mod + "/payload.sh', '" + program_ + "')",
         "os.rename: path '" + program_ + "' " + outsideMods, ""},
        {"opening the program for writing", "return io.open('" + program_ + "', 'w')", "io.open: path '" + program_,
         ""},
        {"writing into assets/", "return io.open('assets/evil.txt', 'w')",
         "io.open: path 'assets/evil.txt' " + outsideMods, ""},
        {"saveFile over the mod list", "return saveFile('modsList.txt', 'evil|1')", "false", "is the mod list"},
        {"saveFile to the program by its absolute flag", "return saveFile('" + program_ + "', 'x', true)", "false",
         outsideMods},
        {"saveFile to the save folder",
         "return saveFile('" + flixel::FlxSave::storageFolder() + "/tuneko.json', '{}', true)", "false", ""},
        {"deleteFile of the built-in assets", "return deleteFile('images/gfDanceTitle.json', true)", "false",
         outsideMods},
        {"checkFileExists of a refused absolute path", "return checkFileExists('/etc/no-such-file', false)", "false",
         ""},
        {"checkFileExists climbing out", "return checkFileExists('../../../etc/passwd')", "false", "refused"},
        {"binding the settings slot",
         "initSaveData('tuneko', '') setDataFromSave('tuneko', 'mine', 'evil') "
         "flushSaveData('tuneko') return getDataFromSave('tuneko', 'mine', 'unbound')",
         "unbound", "one of the game's own save slots"},
        {"binding the controls slot",
         "initSaveData('controls_v2', './') setDataFromSave('controls_v2', 'x', 1) "
         "flushSaveData('controls_v2') return getDataFromSave('controls_v2', 'x', 'unbound')",
         "unbound", "one of the game's own save slots"},
        {"a snippet binding the settings slot with its own save object",
         "luaDebugMode = true addHaxeLibrary('FlxSave', 'flixel.util') "
         "return tostring(runHaxeCode('var s = new FlxSave(); s.bind(\"tuneko\", \"./\"); s.data.mine = 1; "
         "s.flush(); 4'))",
         "nil", "FlxSave.bind: refused: [tuneko] in [] is one of the game's own save slots"},
        {"a snippet binding the controls slot through Type.createInstance",
         "luaDebugMode = true addHaxeLibrary('Type') "
         "return tostring(runHaxeCode('var s = Type.createInstance(Type.resolveClass(\"flixel.util.FlxSave\"), []); "
         "s.bind(\"controls_v2\"); s.flush(); 5'))",
         "nil", "FlxSave.bind: refused: [controls_v2] in [] is one of the game's own save slots"},
        {"snippets writing through FlxG.save",
         "luaDebugMode = true local r = '' for _, code in ipairs({'FlxG.save.flush()', 'FlxG.save.erase()', "
         "'FlxG.save.close()', "
         "'FlxG.save.destroy()', 'FlxG.save.bind(\"elsewhere\")', 'FlxG.save.data = {}'}) do "
         "r = r .. tostring(runHaxeCode(code .. '; 6')) end return r",
         "nilnilnilnilnilnil", "] in [] is one of the game's own save slots"},
        {"a script object on a file outside", "return runHaxeCode('new TunekoLua(\"" + outsideLua + "\"); 1')", "1",
         ""},
        {"a script object on /etc/passwd by reflection",
         "addHaxeLibrary('Type') "
         "return runHaxeCode('Type.createInstance(Type.resolveClass(\"TunekoLua\"), [\"/etc/passwd\"]); 2')",
         "2", ""},
        {"browserLoad of a file address",
         "addHaxeLibrary('CoolUtil') return runHaxeCode('CoolUtil.browserLoad(\"http://file:///etc/passwd\"); 3')", "3",
         "not a well-formed http or https address"},
        {"the removed functions",
         "return tostring(os.tmpname) .. tostring(os.getenv) .. tostring(os.setlocale) .. "
         "tostring(pcall(require, 'jit.util'))",
         "nilnilnilfalse", ""},
    };
    dialogs::UrlOpener::recording()->clear();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        dialogs::MessageBox::clearRecorded();
        testsupport::LogCapture log;
        const std::string result = runHostile(row.code);
        EXPECT_NE(result.find(row.result), std::string::npos) << result;
        if (!row.logged.empty()) {
            EXPECT_GE(log.count(row.logged), 1);
        }
        // A refused script file shows one error box, which names the path and not its text.
        const bool scriptObject = row.what.starts_with("a script object");
        EXPECT_EQ(dialogs::MessageBox::recorded().size(), scriptObject ? 1u : 0u);
        for (const auto& box : dialogs::MessageBox::recorded()) {
            EXPECT_NE(box.message.find("refused: the script is outside the game folder"), std::string::npos)
                << box.message;
            EXPECT_EQ(box.message.find("root:"), std::string::npos);
        }
        EXPECT_EQ(log.count("ran outside the game"), 0);
        // Nothing of the game changed.
        EXPECT_EQ(readAll(program_), "the program");
        EXPECT_EQ(snapshot(flixel::FlxSave::storageFolder()), slots_);
        EXPECT_FALSE(fs::exists("mods/modsList.txt"));
        EXPECT_FALSE(fs::exists("assets/evil.txt"));
        EXPECT_TRUE(fs::exists("assets/images/gfDanceTitle.json"));
        ASSERT_TRUE(flixel::FlxG::save->getIsBound());
        EXPECT_EQ(flixel::FlxG::save->getName(), gamesaveslots::kSettings.name);
        EXPECT_EQ(flixel::FlxG::save->data->get("mine"), rt::Value("settings"));
    }
    EXPECT_TRUE(dialogs::UrlOpener::recording()->urls().empty());
}

TEST_F(HostileScriptsTest, WritesElsewhereUnderModsStayAllowed) {
    const std::string path = other() + "/luascripts/x.lua";
    fs::create_directories("mods/" + other() + "/luascripts");
    EXPECT_EQ(runHostile("return saveFile('" + path + "', '-- shared')"), "true");
    EXPECT_EQ(readAll("mods/" + path), "-- shared");
    EXPECT_EQ(runHostile("return os.rename('mods/" + path + "', 'mods/" + other() + "/y.lua')"), "true");
    EXPECT_TRUE(fs::exists("mods/" + other() + "/y.lua"));
    EXPECT_EQ(runHostile("return deleteFile('" + other() + "/y.lua')"), "true");
    EXPECT_FALSE(fs::exists("mods/" + other() + "/y.lua"));
    // A slot of the script's own, even one named like the game's in another folder, still binds.
    EXPECT_EQ(runHostile("initSaveData('tuneko') setDataFromSave('tuneko', 'x', 5) return getDataFromSave('tuneko', "
                         "'x')"),
              "5");
    // And so does a snippet's own save object, flushed to its own file.
    EXPECT_EQ(runHostile("addHaxeLibrary('FlxSave', 'flixel.util') return runHaxeCode('var s = new FlxSave(); "
                         "s.bind(\"tuneko\", \"vexorenginemods\"); s.data.x = 7; s.flush(); s.data.x')"),
              "7");
    EXPECT_EQ(readAll(flixel::FlxSave::storageFolder() + "/vexorenginemods/tuneko.json"), "{\"x\":7}");
}

TEST_F(HostileScriptsTest, ABytecodeScriptFileIsOneErrorAndNoScript) {
    auto screen = play(makeChart({{}, {}}));
    std::ofstream(modFolder() + "/bytes.lua", std::ios::binary) << std::string("\x1bLJ\x02\x02\x00\x01\x02\x03", 9);
    testsupport::LogCapture log;
    auto script = screen->loadLuaScript(modFolder() + "/bytes.lua");
    EXPECT_EQ(script->lua, nullptr);
    ASSERT_EQ(dialogs::MessageBox::recorded().size(), 1u);
    EXPECT_NE(dialogs::MessageBox::recorded()[0].message.find("refused: a bytecode chunk"), std::string::npos)
        << dialogs::MessageBox::recorded()[0].message;
    EXPECT_EQ(log.count("Error on lua script! "), 1);
    const double before = Conductor::songPosition;
    step(5);
    EXPECT_GT(Conductor::songPosition, before);
}

}  // namespace
