#include "platform/llua/Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "tests/platform/llua/LuaTestState.h"

namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

// A game folder (the working folder while the test runs) beside a folder outside it:
//   game/data/a.txt, game/mod.lua, game/inner -> game/data, game/out -> outside
//   outside/secret.txt, outside/evil.lua
class LluaSandbox : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() / ("llua-sandbox-" + std::to_string(::getpid()));
        fs::remove_all(base_);
        game_ = base_ / "game";
        fs::create_directories(game_ / "data");
        fs::create_directories(base_ / "outside");
        writeFile(game_ / "data/a.txt", "hello");
        writeFile(game_ / "data/r1.txt", "r");
        writeFile(game_ / "data/gone.txt", "g");
        writeFile(game_ / "mod.lua", "return 42");
        writeFile(base_ / "outside/secret.txt", "secret");
        writeFile(base_ / "outside/evil.lua", "return 'evil'");
        fs::create_directory_symlink(game_ / "data", game_ / "inner");
        fs::create_directory_symlink(base_ / "outside", game_ / "out");
        old_ = fs::current_path();
        fs::current_path(game_);
    }
    void TearDown() override {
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
    const std::string secret = (base_ / "outside/secret.txt").string();
    const std::string inside = (game_ / "data/a.txt").string();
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
        {"return io.open('out/new.txt', 'w')", "io.open: path 'out/new.txt' is outside the game folder"},
        {"return io.open(ABS_SECRET)", "io.open: path 'ABS_SECRET' is outside the game folder"},
        {"return io.open('/etc/passwd')", "io.open: path '/etc/passwd' is outside the game folder"},
        {"for l in io.lines('data/a.txt') do return l end", "hello"},
        {"return io.lines('out/secret.txt')", "io.lines: path 'out/secret.txt' is outside the game folder"},
        {"io.input('data/a.txt') local t = io.read('*a') io.input(io.stdin) return t", "hello"},
        {"return io.input('../outside/secret.txt')",
         "io.input: path '../outside/secret.txt' is outside the game folder"},
        {"io.output('data/w.txt') io.write('w') io.close() io.output(io.stdout) return "
         "io.open('data/w.txt'):read('*a')",
         "w"},
        {"return io.output('out/w.txt')", "io.output: path 'out/w.txt' is outside the game folder"},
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
        {"return os.remove('data/gone.txt')", "true"},
        {"return os.remove('out/secret.txt')", "os.remove: path 'out/secret.txt' is outside the game folder"},
        {"return os.rename('data/r1.txt', 'data/r2.txt')", "true"},
        {"return os.rename('data/a.txt', 'out/a.txt')", "os.rename: path 'out/a.txt' is outside the game folder"},
        {"return os.rename('../outside/secret.txt', 'data/s.txt')",
         "os.rename: path '../outside/secret.txt' is outside the game folder"},
    };
    lluatest::LuaTestState s;
    for (const Case& c : cases) {
        // ABS_INSIDE and ABS_SECRET stand for absolute paths (quoted in the code).
        std::string code = c.code, expected = c.expected;
        for (const auto& [key, path] :
             {std::pair{std::string("ABS_INSIDE"), inside}, std::pair{std::string("ABS_SECRET"), secret}}) {
            if (auto at = code.find(key); at != std::string::npos) code.replace(at, key.size(), "'" + path + "'");
            if (auto at = expected.find(key); at != std::string::npos) expected.replace(at, key.size(), path);
        }
        SCOPED_TRACE(code);
        auto r = s.run(code);
        EXPECT_EQ(r.ok ? r.value.toString() : r.error, expected);
    }
    // The refused calls changed nothing outside.
    EXPECT_TRUE(fs::exists(base_ / "outside/secret.txt"));
    EXPECT_FALSE(fs::exists(base_ / "outside/new.txt"));
    EXPECT_FALSE(fs::exists(base_ / "outside/a.txt"));
    EXPECT_TRUE(fs::exists(game_ / "data/a.txt"));
}

TEST_F(LluaSandbox, DangerousFunctionsAreGoneTheRestWorks) {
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
                          "require('debug').getupvalue"};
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
        EXPECT_EQ(r.value, rt::Value(true)) << expr << " " << r.error;
    }
    for (const char* expr : working) {
        auto r = s.run(std::string("return ") + expr);
        EXPECT_EQ(r.value, rt::Value(true)) << expr << " " << r.error;
    }
}

}  // namespace
