/*
 * Checks that resolvesInside judges a path by where it ends up after links and dot-dot parts, not
 * by its text. The fixture makes a game folder, a second folder outside it and links leading to
 * both. One test uses absolute paths, the other relative ones from the working folder. Nothing is
 * read: only the verdict is compared, also for files that do not exist.
 */
#include "runtime/fs/Resolve.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace stdfs = std::filesystem;

class ResolveTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (stdfs::temp_directory_path() / "veldor-resolve-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        // A sibling of root_, not a child, so TearDown has to remove it separately.
        outside_ = root_ + "-outside";
        stdfs::create_directories(root_ + "/game/mods/real");
        stdfs::create_directories(outside_);
        std::ofstream(outside_ + "/secret.txt") << "x";
        std::ofstream(root_ + "/game/mods/real/a.txt") << "a";
        stdfs::create_directory_symlink(outside_, root_ + "/game/mods/evil");
        stdfs::create_symlink(outside_ + "/secret.txt", root_ + "/game/mods/link.txt");
        stdfs::create_symlink(root_ + "/game/mods/real/a.txt", root_ + "/game/mods/inside.txt");
    }
    void TearDown() override {
        stdfs::remove_all(root_);
        stdfs::remove_all(outside_);
    }
    std::string root_, outside_;
};

TEST_F(ResolveTest, JudgesLinksAndDotDotByWhereTheyLead) {
    const std::string game = root_ + "/game";
    struct Case {
        std::string path;
        bool inside;
    } cases[] = {
        {game + "/mods/real/a.txt", true},
        {game + "/mods/inside.txt", true},            // a link that stays inside
        {game + "/mods/link.txt", false},             // a link to a file outside
        {game + "/mods/evil/secret.txt", false},      // through a linked folder
        {game + "/mods/evil/not-yet.txt", false},     // a new file under a linked folder
        {game + "/mods/real/../../../x", false},      // ".." climbing out
        {game + "/mods/new/deeper/file.txt", true},   // missing parts below an inside folder
        {game, true},
        {game + "-other/x", false},                   // a sibling sharing the prefix
        {std::string("a\0b", 3), false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::fs::resolvesInside(game, c.path), c.inside) << c.path;
}

// The base is relative here as well, so both arguments depend on the working folder.
TEST_F(ResolveTest, RelativePathsStartAtTheWorkingFolder) {
    auto before = stdfs::current_path();
    stdfs::current_path(root_ + "/game");
    EXPECT_TRUE(rt::fs::resolvesInside(".", "mods/real/a.txt"));
    EXPECT_FALSE(rt::fs::resolvesInside(".", "mods/evil/secret.txt"));
    EXPECT_FALSE(rt::fs::resolvesInside(".", "../outside.txt"));
    // Restored before TearDown deletes the folder. The checks above are EXPECT, not ASSERT, so a
    // failure still reaches this line.
    stdfs::current_path(before);
}

}  // namespace
