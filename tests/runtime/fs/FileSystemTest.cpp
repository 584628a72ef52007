/*
 * Checks the file helpers of rt::fs on real temporary folders: atomic writes, reads, queries,
 * listings, path confinement, case-insensitive lookup and the data folder. Most tests own a
 * TempFolder, build paths with its operator/ and fill it through put, so they share no files.
 * Failures are expected as results carrying a path and a reason, or as false, nullopt or an empty
 * list, depending on the call. The last test changes environment variables and restores them
 * itself.
 */
#include "runtime/fs/FileSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>

namespace {

namespace fs = rt::fs;
using Names = std::vector<std::string>;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "veldor-fs-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // Joins text only: the name may have several parts, and nothing is created or checked.
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// ASSERT_TRUE needs a function returning void, and it leaves only this helper: after a failed put
// the test is marked failed but carries on.
void put(const std::string& path, std::string_view text) { ASSERT_TRUE(fs::writeAtomic(path, text).ok()) << path; }

TEST(FileSystem, WritesReadsAndQueries) {
    TempFolder dir;
    const std::string file = dir / "a.txt";
    EXPECT_FALSE(fs::exists(file));
    // The length is given because a view made from the bare literal would stop at the NUL. The 9
    // bytes are 3 + 1 + 3 + 2, and reading them back shows that neither the NUL nor the CR LF is
    // altered.
    auto written = fs::writeAtomic(file, std::string_view("one\0two\r\n", 9));
    ASSERT_TRUE(written.ok()) << written.error().message();
    EXPECT_EQ(written.value(), 9u);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(fs::isFile(file));
    EXPECT_FALSE(fs::isDirectory(file));
    EXPECT_TRUE(fs::isDirectory(dir.path()));
    EXPECT_EQ(fs::readText(file).value(), std::string("one\0two\r\n", 9));
    EXPECT_EQ(fs::readBytes(file).value().size(), 9u);
    EXPECT_EQ(fs::fileSize(file), 9u);
    EXPECT_EQ(fs::fileSize(dir.path()), std::nullopt);
    ASSERT_TRUE(fs::lastModified(file).has_value());
    EXPECT_GT(*fs::lastModified(file), 1600000000);  // seconds, not nanoseconds
    // Milliseconds would be above 10^12, so this upper bound rules them out as well as
    // nanoseconds.
    EXPECT_LT(*fs::lastModified(file), 100000000000);

    // An empty file reads as a success with empty text, which callers can tell from a failed read.
    put(file, "");
    EXPECT_EQ(fs::readText(file).value(), "");
    EXPECT_TRUE(fs::remove(file));
    EXPECT_FALSE(fs::remove(file));
    EXPECT_FALSE(fs::exists(file));
}

TEST(FileSystem, ReportsReadFailuresWithPathAndReason) {
    TempFolder dir;
    // Two ways to fail: a path that does not exist, and one that exists but is a folder.
    for (const std::string& path : {dir / "missing.json", dir.path()}) {
        auto text = fs::readText(path);
        ASSERT_FALSE(text.ok()) << path;
        EXPECT_EQ(text.error().path, path);
        EXPECT_FALSE(text.error().reason.empty());
        EXPECT_EQ(text.error().message(), "[" + path + "] " + text.error().reason);
        EXPECT_FALSE(fs::readBytes(path).ok());
    }
    EXPECT_FALSE(fs::remove(dir.path()));  // folders are not removed
    EXPECT_TRUE(fs::isDirectory(dir.path()));
}

TEST(FileSystem, AtomicWriteKeepsTheOldFileWhenItFails) {
    TempFolder dir;
    const std::string file = dir / "slot.json";
    put(file, "old");
    ::chmod(file.c_str(), 0640);
    put(file, "new");
    EXPECT_EQ(fs::readText(file).value(), "new");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits. 0640 differs from the 0600 that mkstemp gives a new file,
    // so a replacement that did not carry the mode over could show up here.
    EXPECT_EQ(info.st_mode & 0777, 0640u);  // permissions survive the replacement

    // The folder does not exist: nothing can be created.
    auto missing = fs::writeAtomic(dir / "no/such/slot.json", "x");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().path, dir / "no/such/slot.json");
    EXPECT_FALSE(fs::exists(dir / "no"));

    // The rename fails after the data was written (the target is a folder): the folder stays
    // and no temporary file is left behind.
    ASSERT_TRUE(fs::makeDirectories(dir / "taken/inside"));
    auto blocked = fs::writeAtomic(dir / "taken", "x");
    ASSERT_FALSE(blocked.ok());
    EXPECT_TRUE(fs::isDirectory(dir / "taken/inside"));
    // The exact listing is what exposes a leftover temporary file, whatever name it had.
    EXPECT_EQ(fs::listDirectory(dir.path()), (Names{"slot.json", "taken"}));
    EXPECT_EQ(fs::readText(file).value(), "new");
}

TEST(FileSystem, ListsFoldersSortedByBytes) {
    TempFolder dir;
    // Byte order puts capitals before the underscore, the underscore before small letters, and
    // bytes above 0x7F last. A name that is a prefix of another comes first, so a precedes a.txt.
    for (const char* name : {"b", "B", "a", "_x", "a.txt", "\xC3\xA9"}) put(dir / name, "");
    ASSERT_TRUE(fs::makeDirectories(dir / "Zed/deep"));
    EXPECT_EQ(fs::listDirectory(dir.path()), (Names{"B", "Zed", "_x", "a", "a.txt", "b", "\xC3\xA9"}));
    // A missing folder looks the same as an empty one to the caller; existence has to be asked
    // separately.
    EXPECT_EQ(fs::listDirectory(dir / "missing"), Names{});
    EXPECT_EQ(fs::listDirectory(dir / "a"), Names{});  // a file is not a folder
    EXPECT_TRUE(fs::makeDirectories(dir / "Zed"));     // already there
    EXPECT_FALSE(fs::makeDirectories(dir / "a/sub"));  // under a file
}

TEST(FileSystem, ConfinesPathsToTheirBase) {
    struct Case {
        std::string relative, out;
    };
    // The test creates no mods folder, so the base need not exist. Parts are folded from left to
    // right: a/b/../../c/ goes down two, back up two and then into c, which gives mods/c without
    // the trailing slash.
    const Case accepted[] = {
        {"images/menuBG.png", "mods/images/menuBG.png"},
        {"./images//x.png", "mods/images/x.png"},
        {"images\\ui\\x.png", "mods/images/ui/x.png"},
        {"a/../b", "mods/b"},
        {"a/b/../../c/", "mods/c"},
        {"a/..", "mods"},
        {"", "mods"},
        {"...", "mods/..."},  // only ".." is special
        {"ab:c", "mods/ab:c"},
        {"dir/C:/x", "mods/dir/C:/x"},
    };
    for (const Case& c : accepted) {
        auto got = fs::confine("mods", c.relative);
        ASSERT_TRUE(got.ok()) << c.relative << ": " << got.error().reason;
        EXPECT_EQ(got.value(), c.out) << c.relative;
    }
    EXPECT_EQ(fs::confine("mods/", "x").value(), "mods/x");
    EXPECT_EQ(fs::confine("", "x/./y").value(), "x/y");
    // With nothing left to name, the result is a dot rather than an empty path.
    EXPECT_EQ(fs::confine("", "").value(), ".");

    // Climbing above the base is refused at any step, even when the path would come back, as
    // ../mods/x does. One letter and a colon at the start is refused like a drive, while ab:c and
    // dir/C:/x above are accepted.
    const std::string refused[] = {
        "/etc/passwd", "\\share\\x", "//server/x", "C:/x", "c:x", "a:b", "..", "../mods/x", "a/../../b", "a\\..\\..\\b",
        std::string("a\0/b", 4),
    };
    for (const std::string& relative : refused) {
        auto got = fs::confine("mods", relative);
        EXPECT_FALSE(got.ok()) << relative << " gave " << (got.ok() ? got.value() : "");
        if (!got.ok()) {
            // The error names the path as the caller gave it, not joined to the base.
            EXPECT_EQ(got.error().path, relative);
        }
    }
}

TEST(FileSystem, ResolvesNamesIgnoringCase) {
    TempFolder dir;
    ASSERT_TRUE(fs::makeDirectories(dir / "Images/Menu"));
    put(dir / "Images/Menu/BG.png", "1");
    put(dir / "Images/menuBG.png", "2");
    ASSERT_TRUE(fs::makeDirectories(dir / "data"));
    put(dir / "data/Song.json", "upper");
    // Two names differing only in case need a case-sensitive file system; elsewhere this put would
    // overwrite Song.json.
    put(dir / "data/song.JSON", "other");

    struct Case {
        std::string relative;
        std::optional<std::string> out;
    };
    const Case cases[] = {
        {"Images/Menu/BG.png", dir / "Images/Menu/BG.png"},
        {"images/menu/bg.PNG", dir / "Images/Menu/BG.png"},
        {"IMAGES\\MENUbg.png", dir / "Images/menuBG.png"},
        {"images/menu", dir / "Images/Menu"},
        {"data/song.JSON", dir / "data/song.JSON"},  // the exact name wins
        {"data/SONG.json", dir / "data/Song.json"},  // else the first in sorted order
        {"images/missing.png", std::nullopt},
        {"nothing/menu/bg.png", std::nullopt},
        {"../x", std::nullopt},
    };
    // Shared by the whole loop, so later cases are answered from folders listed by earlier ones.
    // The results must equal those of the lookup without an index.
    fs::FolderIndex index;
    for (const Case& c : cases) {
        EXPECT_EQ(fs::resolveCaseInsensitive(dir.path(), c.relative), c.out) << c.relative;
        EXPECT_EQ(fs::resolveCaseInsensitive(dir.path(), c.relative, &index), c.out) << c.relative;
    }
    // The index lists a folder once: a name added later is not seen through it.
    put(dir / "Images/Late.png", "3");
    EXPECT_EQ(fs::resolveCaseInsensitive(dir.path(), "images/late.png", &index), std::nullopt);
    EXPECT_EQ(fs::resolveCaseInsensitive(dir.path(), "images/late.png"), dir / "Images/Late.png");
    // A new index lists the folder afresh, and find returns the name as it is on disk, without the
    // folder.
    EXPECT_EQ(fs::FolderIndex().find(dir / "Images", "LATE.PNG"), "Late.png");
}

TEST(FileSystem, FindsTheDataHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copies, since the pointers from getenv may not survive the setenv calls below. Afterwards
    // the pointers only tell whether the variable was set.
    const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";

    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "/data/here", 1);
    EXPECT_EQ(fs::dataHome(), "/data/here");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME counts as unset, so the path is built from HOME.
    EXPECT_EQ(fs::dataHome(), "/home/player/.local/share");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(fs::dataHome(), "/home/player/.local/share");

    // No else is needed: the variable has already been unset above.
    if (savedXdg) ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    if (savedHome) {
        ::setenv("HOME", home.c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
}

}  // namespace
