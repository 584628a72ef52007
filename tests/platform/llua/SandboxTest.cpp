/*
 * Runs Lua chunks against a throwaway folder tree to pin down what scripts may reach. The fixture
 * builds a game folder beside an outside folder, joins them by links and makes the game folder the
 * working folder; each test then opens its own state there. One test covers paths given to file
 * functions, one the refusal of bytecode by every loader, and one which library functions are
 * missing and which still work. Within a test all chunks share one state, so globals,
 * package.path, loaded modules and files on disk carry over from one case to the next.
 */
#include "platform/llua/Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "tests/platform/llua/LuaTestState.h"

namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so the text is flushed and the file closed when the statement ends;
// links and scripts made afterwards see it complete. The parent folder must exist, as ofstream
// does not create it.
void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

// A game folder (the working folder while the test runs) beside a folder outside it:
//   game/data/a.txt, game/mod.lua, game/inner -> game/data, game/out -> outside,
//   game/mods/m/{r1.txt, gone.txt, code.lua, hard.txt (a hard link to data/a.txt)},
//   game/modsList.txt
//   outside/secret.txt, outside/evil.lua
class LluaSandbox : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run side by side out of each
        // other's folders.
        base_ = fs::temp_directory_path() / ("llua-sandbox-" + std::to_string(::getpid()));
        // A tree left by an earlier process with the same id would make the link calls below fail,
        // because they do not replace existing names.
        fs::remove_all(base_);
        game_ = base_ / "game";
        fs::create_directories(game_ / "data");
        fs::create_directories(game_ / "mods/m");
        fs::create_directories(base_ / "outside");
        writeFile(game_ / "data/a.txt", "hello");
        writeFile(game_ / "mods/m/r1.txt", "r");
        writeFile(game_ / "mods/m/gone.txt", "g");
        writeFile(game_ / "mods/m/code.lua", "return 'code'");
        writeFile(game_ / "modsList.txt", "m|1");
        // Needs data/a.txt to exist already. The two names share one file, so an append through
        // mods/m/hard.txt would change data/a.txt without naming it.
        fs::create_hard_link(game_ / "data/a.txt", game_ / "mods/m/hard.txt");
        writeFile(game_ / "mod.lua", "return 42");
        writeFile(base_ / "outside/secret.txt", "secret");
        writeFile(base_ / "outside/evil.lua", "return 'evil'");
        // The two links form a pair: inner leads to a place inside the game folder and may be read
        // through, while out leads away and has to be refused.
        fs::create_directory_symlink(game_ / "data", game_ / "inner");
        fs::create_directory_symlink(base_ / "outside", game_ / "out");
        // Remembered before the switch, for TearDown to return to. SetUp runs before the test
        // body, so the state is opened with the game folder as working folder, which relative
        // paths in the scripts refer to.
        old_ = fs::current_path();
        fs::current_path(game_);
    }
    void TearDown() override {
        // Left first, so that the process does not sit in a folder that is being deleted. Removing
        // the tree deletes the links themselves and does not follow them.
        fs::current_path(old_);
        fs::remove_all(base_);
    }

    fs::path base_, game_, old_;
};

TEST_F(LluaSandbox, FileAccessStaysInTheGameFolder) {
    struct Case {
        const char* code;
        const char* expected;  // the result as text, or the start of the error
    };
    // The temporary folder differs between machines and runs, so absolute paths can be put into
    // the cases just at run time.
    const std::string secret = (base_ / "outside/secret.txt").string();
    const std::string inside = (game_ / "data/a.txt").string();
    // Reading is allowed anywhere in the game folder once links and ".." are resolved. Writing,
    // removing and renaming need a path under mods/, and even there the mod list and hard links
    // are turned away. For writes the mods/ rule is the one reported: out/new.txt names mods/
    // although it also leaves the game folder. A rename checks both ends, and with two bad paths
    // it names the source. Order matters here: the later cases see the files and the package.path
    // that earlier ones left.
    const Case cases[] = {
        {"return io.open('data/a.txt'):read('*a')", "hello"},
        {"return io.open('data/../data/a.txt'):read('*a')", "hello"},
        {"return io.open('inner/a.txt'):read('*a')", "hello"},
        {"return io.open(ABS_INSIDE):read('*a')", "hello"},
        {"return io.open('data/missing.txt') == nil", "true"},
        {"return io.open('../outside/secret.txt')", "io.open: path '../outside/secret.txt' is outside the game folder"},
        {"return io.open('data/../../outside/secret.txt')",
         "io.open: path 'data/../../outside/secret.txt' is outside the game folder"},
        {"return io.open('out/secret.txt')", "io.open: path 'out/secret.txt' is outside the game folder"},
        {"return io.open('out/new.txt', 'w')",
         "io.open: path 'out/new.txt' is outside mods/ (scripts write only there)"},
        {"return io.open(ABS_SECRET)", "io.open: path 'ABS_SECRET' is outside the game folder"},
        {"return io.open('/etc/passwd')", "io.open: path '/etc/passwd' is outside the game folder"},
        {"for l in io.lines('data/a.txt') do return l end", "hello"},
        {"return io.lines('out/secret.txt')", "io.lines: path 'out/secret.txt' is outside the game folder"},
        {"io.input('data/a.txt') local t = io.read('*a') io.input(io.stdin) return t", "hello"},
        {"return io.input('../outside/secret.txt')",
         "io.input: path '../outside/secret.txt' is outside the game folder"},
        {"io.output('mods/m/w.txt') io.write('w') io.close() io.output(io.stdout) return "
         "io.open('mods/m/w.txt'):read('*a')",
         "w"},
        {"local f = io.open('mods/m/a.txt', 'a') f:write('x') f:close() return io.open('mods/m/a.txt'):read('*a')",
         "x"},
        {"return io.open('data/a.txt', 'w')", "io.open: path 'data/a.txt' is outside mods/ (scripts write only there)"},
        {"return io.open('data/a.txt', 'r+')",
         "io.open: path 'data/a.txt' is outside mods/ (scripts write only there)"},
        {"return io.open('modsList.txt', 'a')",
         "io.open: path 'modsList.txt' is outside mods/ (scripts write only there)"},
        {"return io.open('mods/modsList.txt', 'w')", "io.open: path 'mods/modsList.txt' is the mod list"},
        {"return io.open('mods/m/hard.txt', 'a')", "io.open: path 'mods/m/hard.txt' is a hard link to another file"},
        {"return io.open('mods/m/hard.txt'):read('*a')", "hello"},
        {"return io.output('data/w.txt')", "io.output: path 'data/w.txt' is outside mods/ (scripts write only there)"},
        {"return io.output('out/w.txt')", "io.output: path 'out/w.txt' is outside mods/ (scripts write only there)"},
        {"return dofile('mod.lua')", "42"},
        {"return dofile('out/evil.lua')", "dofile: path 'out/evil.lua' is outside the game folder"},
        {"return dofile()", "dofile: standard input cannot be read"},
        {"return loadfile('data/../mod.lua')()", "42"},
        {"return loadfile('../outside/evil.lua')", "loadfile: path '../outside/evil.lua' is outside the game folder"},
        {"return loadfile()", "loadfile: standard input cannot be read"},
        {"return require('mod')", "42"},
        {"package.path = '../outside/?.lua' return require('evil')",
         "require: path '../outside/evil.lua' is outside the game folder"},
        {"package.path = './out/?.lua' return require('evil')",
         "require: path './out/evil.lua' is outside the game folder"},
        {"package.path = './?.lua;./?/init.lua' return select(2, pcall(require, 'nothere'))",
         "module 'nothere' not found:\n\tno field package.preload['nothere']\n\tno file './nothere.lua'\n\tno file "
         "'./nothere/init.lua'"},
        {"package.path = './?.lua;../outside/?.lua' return require('mod')", "42"},
        {"package.path = 'data/?.txt;/nowhere/?.lua' return require('none')",
         "require: path '/nowhere/none.lua' is outside the game folder"},
        {"return os.remove('mods/m/gone.txt')", "true"},
        {"return os.remove('data/a.txt')", "os.remove: path 'data/a.txt' is outside mods/ (scripts write only there)"},
        {"return os.remove('mod.lua')", "os.remove: path 'mod.lua' is outside mods/ (scripts write only there)"},
        {"return os.remove('out/secret.txt')",
         "os.remove: path 'out/secret.txt' is outside mods/ (scripts write only there)"},
        {"return os.rename('mods/m/r1.txt', './mods/m/../m/r2.txt')", "true"},
        {"return os.rename('mods/m/code.lua', 'mod.lua')",
         "os.rename: path 'mod.lua' is outside mods/ (scripts write only there)"},
        {"return os.rename('mod.lua', 'mods/m/mod.lua')",
         "os.rename: path 'mod.lua' is outside mods/ (scripts write only there)"},
        {"return os.rename('data/a.txt', 'out/a.txt')",
         "os.rename: path 'data/a.txt' is outside mods/ (scripts write only there)"},
        {"return os.rename('mods/m/code.lua', 'mods/modsList.txt')",
         "os.rename: path 'mods/modsList.txt' is the mod list"},
    };
    lluatest::LuaTestState s;
    for (const Case& c : cases) {
        // ABS_INSIDE and ABS_SECRET stand for absolute paths (quoted in the code).
        std::string code = c.code, expected = c.expected;
        // In the code the path goes in with quotes, as a Lua string, and in the expected error
        // without them, since the message brings its own. So io.open(ABS_SECRET) turns into a call
        // with a quoted path.
        for (const auto& [key, path] :
             {std::pair{std::string("ABS_INSIDE"), inside}, std::pair{std::string("ABS_SECRET"), secret}}) {
            if (auto at = code.find(key); at != std::string::npos) code.replace(at, key.size(), "'" + path + "'");
            if (auto at = expected.find(key); at != std::string::npos) expected.replace(at, key.size(), path);
        }
        // Placed after the substitution, so a failure shows the chunk as it was really run.
        SCOPED_TRACE(code);
        auto r = s.run(code);
        // Results and errors are compared with the same column, so a call that should be refused
        // but succeeds shows up as a differing text.
        EXPECT_EQ(r.ok ? r.value.toString() : r.error, expected);
    }
    // The refused calls changed nothing outside.
    EXPECT_TRUE(fs::exists(base_ / "outside/secret.txt"));
    // Opening with 'w' creates the file, so its absence shows that the refusal came before the
    // open.
    EXPECT_FALSE(fs::exists(base_ / "outside/new.txt"));
    // The rename of data/a.txt through the out link would have put the file here.
    EXPECT_FALSE(fs::exists(base_ / "outside/a.txt"));
    EXPECT_TRUE(fs::exists(game_ / "data/a.txt"));
    EXPECT_TRUE(fs::exists(game_ / "mod.lua"));
    // The permitted rename went through './mods/m/../m/r2.txt', so this also shows that the dots
    // were resolved to the plain folder.
    EXPECT_TRUE(fs::exists(game_ / "mods/m/r2.txt"));
    // Two cases aimed at this name, one by opening it for writing and one by renaming code.lua
    // onto it.
    EXPECT_FALSE(fs::exists(game_ / "mods/modsList.txt"));
}

// Every way of loading a chunk takes Lua source text only: a bytecode chunk (string.dump) is
// refused with an error that says so, and the state goes on.
TEST_F(LluaSandbox, BytecodeIsRefusedWhereverAChunkIsLoaded) {
    lluatest::LuaTestState s;
    // The chunk is written by the script itself, which is allowed under mods/; the refusal belongs
    // to loading and not to writing. 'wb' keeps the bytes unaltered.
    ASSERT_TRUE(s.run("local f = io.open('mods/m/bytes.lua', 'wb') f:write(string.dump(function() return 1 end)) "
                      "f:close() return true")
                    .ok);
    // A global stays in the state between runs, so the cases below can use BYTES without dumping
    // again.
    ASSERT_TRUE(s.run("BYTES = string.dump(function() return 1 end) return true").ok);
    struct Case {
        const char* code;
        // For refusals this is the loader's prefix in front of the shared text. For the working
        // cases further down it is the whole result.
        const char* expected;
    };
    const char* refused = "bytecode chunks are refused (only Lua source text is loaded)";
    // Modes 'b' and 'bt' ask for bytecode outright and are refused all the same. The reader case
    // hands over its one piece and then nil, which ends the chunk. load, loadstring and loadfile
    // return nil and a message, so select(2, ...) picks the message; dofile and require raise, so
    // pcall comes in between.
    const Case cases[] = {
        {"return select(2, load(BYTES))", "load: "},
        {"return select(2, load(BYTES, 'x', 'b'))", "load: "},
        {"local parts = {BYTES} return select(2, load(function() return table.remove(parts) end))", "load: "},
        {"return select(2, loadstring(BYTES))", "loadstring: "},
        {"return select(2, loadstring(BYTES, 'x', 'bt'))", "loadstring: "},
        {"return select(2, loadfile('mods/m/bytes.lua'))", "loadfile: "},
        {"return select(2, loadfile('mods/m/bytes.lua', 'b'))", "loadfile: "},
        {"return select(2, pcall(dofile, 'mods/m/bytes.lua'))", "dofile: "},
        {"package.path = './mods/m/?.lua' return select(2, pcall(require, 'bytes'))", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto r = s.run(c.code);
        // The refusal arrives as a value and not as a failed run, which is why the run has to
        // succeed.
        ASSERT_TRUE(r.ok) << r.error;
        const std::string text = r.value.toString();
        // A search instead of an equality, because require wraps the loader's message in text of
        // its own.
        EXPECT_NE(text.find(std::string(c.expected) + refused), std::string::npos) << text;
    }
    // Source text loads as before, by every way, with its environment where one is given.
    const Case working[] = {
        {"return load('return 1 + 1')()", "2"},
        {"return load('return x', 'n', 't', {x = 3})()", "3"},
        {"return loadstring('return 4')()", "4"},
        {"return loadfile('mods/m/code.lua')()", "code"},
        {"return loadfile('mods/m/code.lua', 'b', {})()", "code"},
        {"return dofile('mods/m/code.lua')", "code"},
        {"package.path = './mods/m/?.lua' return require('code')", "code"},
        {"return select(2, loadfile('mods/m/none.lua')):find('cannot open', 1, true) ~= nil", "true"},
    };
    // code.lua loads even with mode 'b', so the mode does not keep source text out. With {x = 3}
    // as environment, the global x reads as 3. A missing file is reported as a second result
    // holding 'cannot open', found by a plain search.
    for (const Case& c : working) {
        SCOPED_TRACE(c.code);
        auto r = s.run(c.code);
        EXPECT_EQ(r.ok ? r.value.toString() : r.error, c.expected);
    }
}

TEST_F(LluaSandbox, DangerousFunctionsAreGoneTheRestWorks) {
    // Some functions are looked up by several routes, as each could bring them back: ffi as a
    // global, in package.loaded, in package.preload and through require. With pcall, a failed
    // require gives false, and "false or nil" is nil; the parentheses are needed because == binds
    // tighter than or.
    const char* gone[] = {"os.execute",
                          "io.popen",
                          "os.exit",
                          "package.loadlib",
                          "ffi",
                          "package.loaded.ffi",
                          "package.preload.ffi",
                          "package.loaders[3]",
                          "(pcall(require, 'ffi') or nil)",
                          "debug.getupvalue",
                          "debug.getregistry",
                          "debug.setupvalue",
                          "require('debug').getupvalue",
                          "os.tmpname",
                          "os.getenv",
                          "os.setlocale",
                          "package.preload['jit.util']",
                          "package.preload['jit.profile']",
                          "(pcall(require, 'jit.util') or nil)",
                          "(pcall(require, 'jit.profile') or nil)"};
    // These stay because ordinary scripts need them. The currentline case gives 1 because the
    // whole chunk is a single line.
    const char* working[] = {"type(os.time()) == 'number'",
                             "type(os.clock()) == 'number'",
                             "#os.date('%Y') == 4",
                             "string.format('%03d', 7) == '007'",
                             "table.concat({1, 2}, ',') == '1,2'",
                             "math.floor(2.5) == 2",
                             "bit.band(6, 3) == 2",
                             "require('string') == string",
                             "package.cpath == ''",
                             "type(package.loaders[1]) == 'function'",
                             "type(debug.traceback()) == 'string'",
                             "debug.getinfo(1, 'l').currentline == 1"};
    lluatest::LuaTestState s;
    for (const char* expr : gone) {
        auto r = s.run(std::string("return ") + expr + " == nil");
        // If the expression itself raises, the value stays null and differs from true, so the case
        // fails and the error text is printed.
        EXPECT_EQ(r.value, rt::Value(true)) << expr << " " << r.error;
    }
    for (const char* expr : working) {
        auto r = s.run(std::string("return ") + expr);
        EXPECT_EQ(r.value, rt::Value(true)) << expr << " " << r.error;
    }
}

}  // namespace
