#include "runtime/fs/ScriptAccess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "runtime/fs/FileSystem.h"

namespace {

namespace fs = rt::fs;
namespace stdfs = std::filesystem;

// A game folder as the working folder whose assets/ is a link to a folder elsewhere (as an
// installed game has it), with a mod linked out, a FIFO in a mod and a save folder under mods/:
//   root/game/{mods/real/a.txt, mods/evil -> root/outside, mods/real/pipe, mods/saves/x.json,
//              mods/real/dangling -> root/outside/created.txt, modsList.txt,
//              assets -> root/installed/assets}
//   root/installed/assets/images/a.png, root/outside/secret.txt
class ScriptAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (stdfs::temp_directory_path() / "veldor-access-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        const std::string game = root_ + "/game";
        stdfs::create_directories(game + "/mods/real");
        stdfs::create_directories(game + "/mods/saves");
        stdfs::create_directories(root_ + "/installed/assets/images");
        stdfs::create_directories(root_ + "/outside");
        std::ofstream(game + "/mods/real/a.txt") << "a";
        std::ofstream(game + "/mods/saves/x.json") << "{}";
        std::ofstream(game + "/modsList.txt") << "real|1";
        std::ofstream(root_ + "/installed/assets/images/a.png") << "png";
        std::ofstream(root_ + "/outside/secret.txt") << "secret";
        ::mkfifo((game + "/mods/real/pipe").c_str(), 0600);
        stdfs::create_directory_symlink(root_ + "/outside", game + "/mods/evil");
        stdfs::create_symlink(root_ + "/outside/created.txt", game + "/mods/real/dangling");
        stdfs::create_directory_symlink(root_ + "/installed/assets", game + "/assets");
        old_ = stdfs::current_path();
        stdfs::current_path(game);
        fs::setScriptSaveFolder("mods/saves");
    }
    void TearDown() override {
        fs::setScriptSaveFolder("");
        stdfs::current_path(old_);
        stdfs::remove_all(root_);
    }
    std::string root_;
    stdfs::path old_;
};

TEST_F(ScriptAccessTest, ScriptsReadInTheGameAndWriteOnlyBelowMods) {
    struct Case {
        std::string path;
        const char* read;   // the read refusal, "" when allowed
        const char* write;  // the write refusal, "" when allowed
    };
    const char* outsideMods = "is outside mods/ (scripts write only there)";
    const Case cases[] = {
        {"mods/real/a.txt", "", ""},
        {"mods/real/new.txt", "", ""},
        {"./mods/real/../real/a.txt", "", ""},
        {"mods/other-mod/luascripts/x.lua", "", ""},  // mods share the folder
        {root_ + "/game/mods/real/a.txt", "", ""},
        {"assets/images/a.png", "", outsideMods},  // assets/ is a link: readable, never written
        {root_ + "/installed/assets/images/a.png", "", outsideMods},
        {"modsList.txt", "", outsideMods},
        {"mods/modsList.txt", "", "is the mod list"},
        {"veldor-engine", "", outsideMods},
        {"mods", "", outsideMods},
        {"mods/saves/x.json", "", "is in the save folder"},
        {"mods/real/pipe", "is not a regular file", "is not a regular file"},
        {"mods/evil/secret.txt", "is outside the game folder", outsideMods},
        {"mods/evil/new.txt", "is outside the game folder", outsideMods},
        // A link to a file not there yet: writing it would create that file.
        {"mods/real/dangling", "is outside the game folder", outsideMods},
        {"../outside/secret.txt", "is outside the game folder", outsideMods},
        {"mods/../../outside/secret.txt", "is outside the game folder", outsideMods},
        {"/etc/passwd", "is outside the game folder", outsideMods},
        {"", "is outside the game folder", outsideMods},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(fs::scriptReadRefusal(c.path).value_or(""), c.read);
        EXPECT_EQ(fs::scriptWriteRefusal(c.path).value_or(""), c.write);
    }
}

TEST_F(ScriptAccessTest, ContentOfTheGamesLinkedFoldersIsReadAndALinkedModIsNotListed) {
    // The game's own assets/ may be a link; a mod linked out is neither read nor listed.
    auto image = fs::readText("assets/images/a.png");
    ASSERT_TRUE(image.ok()) << image.error().message();
    EXPECT_EQ(image.value(), "png");
    EXPECT_TRUE(fs::contentStaysInside("assets/images/a.png"));
    EXPECT_EQ(fs::listDirectory("assets/images"), std::vector<std::string>{"a.png"});
    EXPECT_FALSE(fs::readText("mods/evil/secret.txt").ok());
    EXPECT_TRUE(fs::listDirectory("mods/evil").empty());
    EXPECT_FALSE(fs::listDirectory("mods").empty());
    // An error about the missing file can say that a refusal is why.
    EXPECT_EQ(fs::refusalNote("secret.txt"), " ([mods/evil/secret.txt] refused: resolves outside the game folder)");
    EXPECT_EQ(fs::refusalNote("evil/secret.txt"), fs::refusalNote("secret.txt"));
    EXPECT_EQ(fs::refusalNote("cret.txt"), "");
    EXPECT_EQ(fs::refusalNote("a.png"), "");
}

}  // namespace
