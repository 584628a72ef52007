/*
 * Checks which files rt::fs agrees to read, by where a path leads and by what kind of file it
 * finds. The fixture builds a temporary tree with a game folder and a folder beside it, joins them
 * with symbolic links and makes the game folder the working folder, because content paths such as
 * mods/ and assets/ are relative to it. The first test compares the readers with
 * contentStaysInside on the same paths. The second covers special files and the size cap that
 * belongs to each ReadKind.
 */
#include "runtime/fs/FileSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = rt::fs;
namespace stdfs = std::filesystem;

// A game folder as the working folder, with content that links inside and out of it.
class ContentReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (stdfs::temp_directory_path() / "veldor-content-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs a mutable string, and it
        // creates the folder too.
        root_ = ::mkdtemp(pattern.data());
        game_ = root_ + "/game";
        outside_ = root_ + "/outside";
        stdfs::create_directories(game_ + "/mods/real/sounds");
        stdfs::create_directories(game_ + "/mods/sounds");
        stdfs::create_directories(game_ + "/assets/images");
        stdfs::create_directories(outside_);
        std::ofstream(outside_ + "/secret.txt") << "secret";
        std::ofstream(outside_ + "/pack.json") << R"({"runsGlobally": true})";
        std::ofstream(game_ + "/mods/real/sounds/a.ogg") << "real";
        stdfs::create_directory_symlink(outside_, game_ + "/mods/evil");
        stdfs::create_symlink(outside_ + "/secret.txt", game_ + "/mods/sounds/confirmMenu.ogg");
        // A relative link target counts from the folder holding the link: two steps up from
        // assets/images is the game folder.
        stdfs::create_symlink("../../mods/real/sounds/a.ogg", game_ + "/assets/images/relative.png");
        stdfs::create_symlink(game_ + "/mods/real/sounds/a.ogg", game_ + "/assets/images/absolute.png");
        old_ = stdfs::current_path();
        stdfs::current_path(game_);
    }
    void TearDown() override {
        // The working folder belongs to the whole process, so it is restored before the tree under
        // it is deleted.
        stdfs::current_path(old_);
        stdfs::remove_all(root_);
    }
    std::string root_, game_, outside_;
    stdfs::path old_;
};

TEST_F(ContentReadTest, ContentIsReadOnlyWhereItsLinksLeadInsideTheGameFolder) {
    struct Case {
        std::string path;
        bool read;
    };
    const Case cases[] = {
        {"mods/real/sounds/a.ogg", true},
        {"./mods/real/sounds/a.ogg", true},
        {"assets/images/relative.png", true},  // a link that stays inside
        {"assets/images/absolute.png", true},  // an absolute one that does too
        {"mods/evil/pack.json", false},        // a mod folder linked out
        {"mods/sounds/confirmMenu.ogg", false},
        {"./mods/evil/secret.txt", false},
        {"assets/../../outside/secret.txt", false},
    };
    for (const Case& c : cases) {
        auto text = fs::readText(c.path);
        EXPECT_EQ(text.ok(), c.read) << c.path;
        EXPECT_EQ(fs::readBytes(c.path, fs::ReadKind::Sound).ok(), c.read) << c.path;
        EXPECT_EQ(fs::contentStaysInside(c.path), c.read) << c.path;
        if (c.read) {
            EXPECT_EQ(text.value(), "real") << c.path;
        } else {
            // The reason must say it was refused, so a file that is merely missing would not
            // satisfy this case.
            EXPECT_NE(text.error().reason.find("refused"), std::string::npos) << c.path;
        }
    }
    // Paths that are not content are read where they lead.
    EXPECT_TRUE(fs::readText(outside_ + "/secret.txt").ok());
    // True here means only that the rule for content does not object; the file itself lies outside
    // the game folder.
    EXPECT_TRUE(fs::contentStaysInside(outside_ + "/secret.txt"));
}

TEST_F(ContentReadTest, OnlyRegularFilesWithinTheirKindsCapAreRead) {
    // Opening a FIFO for reading normally waits for a writer. None exists here, so a reader that
    // opened it that way would hang the test rather than fail it.
    ASSERT_EQ(::mkfifo("mods/slot.fifo", 0600), 0);
    ASSERT_EQ(::mkfifo((outside_ + "/slot.fifo").c_str(), 0600), 0);
    // /dev/zero has no end, so the file's type has to be judged through the link before its data
    // is read.
    stdfs::create_symlink("/dev/zero", "zero.sol");
    for (const std::string& path : {std::string("mods/slot.fifo"), outside_ + "/slot.fifo", std::string("zero.sol"),
                                    std::string("/dev/null")}) {
        auto text = fs::readText(path, fs::ReadKind::Save);
        ASSERT_FALSE(text.ok()) << path;
        EXPECT_EQ(text.error().reason, "refused: not a regular file") << path;
    }

    // The cap is inclusive: 4194304 bytes are read and 4194305 are refused.
    const std::uint64_t cap = fs::readCap(fs::ReadKind::Record);
    EXPECT_EQ(cap, 4u * 1024 * 1024);
    std::string big(cap, '.');
    ASSERT_TRUE(fs::writeAtomic("mods/pack.json", big).ok());
    EXPECT_TRUE(fs::readText("mods/pack.json", fs::ReadKind::Record).ok());
    big.push_back('.');
    ASSERT_TRUE(fs::writeAtomic("mods/pack.json", big).ok());
    auto refused = fs::readText("mods/pack.json", fs::ReadKind::Record);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().reason.find("larger than the 4 MiB"), std::string::npos) << refused.error().reason;
    EXPECT_TRUE(fs::readText("mods/pack.json").ok());  // a text may be larger
    EXPECT_LT(fs::readCap(fs::ReadKind::Save), fs::readCap(fs::ReadKind::Text));
    EXPECT_GE(fs::readCap(fs::ReadKind::Image), 8192ull * 8192 * 4);
}

}  // namespace
