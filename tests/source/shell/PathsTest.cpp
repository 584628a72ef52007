/*
 * Checks how Paths turns short keys into asset paths, library identifiers and mod files, using
 * real files in a scratch run folder. The fixture writes a small asset tree and builds three
 * libraries from it, so that one key can be answered by a mod layer, by the disk or by a library.
 * Paths keeps its level, current mod folder and global mods in statics, which tests set directly
 * and the fixture resets around each test. File names are relative throughout, so the scratch
 * folder has to be the working directory.
 */
#include "source/shell/Paths.h"

#include <gtest/gtest.h>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxState.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/lime/utils/Assets.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/GameClasses.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/ScratchRunDir.h"

using lime::AssetType;
using testsupport::ScratchRunDir;

namespace {

// Turns a script array into plain strings so that EXPECT_EQ compares contents. Two ArrayRefs
// compared directly only tell whether they are the same array.
std::vector<std::string> strings(const rt::ArrayRef& list) {
    std::vector<std::string> out;
    for (const rt::Value& v : *list) out.push_back(v.toString());
    return out;
}

// A scratch run folder with the libraries default, shared and week3 read from their folders.
class PathsTest : public ::testing::Test {
protected:
    // Clears the static state first, so no level, mod folder or library is left from an earlier
    // test. The files are written before loadLibraries because the libraries are built from those
    // folders.
    void SetUp() override {
        Paths::reset();
        lime::Assets::reset();
        ScratchRunDir::write("assets/data/plain.txt", "plain text");
        ScratchRunDir::write("assets/images/x.png", "png");
        // data/a.txt exists in shared and in week3 with different text, so a result shows which
        // library answered. onlyshared.txt and pic.png exist in just one library each.
        ScratchRunDir::write("assets/shared/data/a.txt", "shared a");
        ScratchRunDir::write("assets/shared/data/onlyshared.txt", "shared only");
        ScratchRunDir::write("assets/week3/data/a.txt", "week3 a");
        ScratchRunDir::write("assets/week3/images/pic.png", "png");
        loadLibraries();
    }
    // The statics outlive the fixture object, so they are cleared again for tests in the same
    // process that do not use this fixture.
    void TearDown() override {
        Paths::reset();
        lime::Assets::reset();
    }
    void loadLibraries() {
        testsupport::LogCapture quiet;  // each folder-built library logs one line
        lime::Assets::reset();
        for (const char* lib : {"default", "shared", "week3"})
            lime::Assets::libraryPaths()->set(lib, std::string("manifest/") + lib + ".json");
        // loadLibrary is given only a name, so each library's path has to be registered before
        // this loop.
        for (const char* lib : {"default", "shared", "week3"}) lime::Assets::loadLibrary(lib);
    }

    // Built before SetUp runs and destroyed after TearDown, so the files SetUp writes already land
    // in the scratch folder.
    ScratchRunDir dir_{"paths"};
};

}  // namespace

// Blanks all become dashes and letters become lower case, but the special characters are handled
// once per set: the first of one set becomes a dash, the first of the other is dropped. In "a#b#c"
// only the first # changes, and in "Hello? World!" the ? goes while the later ! stays.
TEST(PathsSong, FormatToSongPathChangesOnlyTheFirstOfEachSet) {
    const std::pair<const char*, const char*> cases[] = {
        {"Blue Sky", "blue-sky"},
        {"A.B.C", "ab.c"},
        {"a#b#c", "a-b#c"},
        {"a:b:c", "a-b:c"},
        {"Hello? World!", "hello-world!"},
        {"back\\slash\\end", "back-slash\\end"},
        {"It's \"Fine\"", "its-\"fine\""},
        {"~&;", "-&;"},
        {"Two  Blanks", "two--blanks"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Paths::formatToSongPath(in), out) << in;
}

TEST_F(PathsTest, PathFormsAndKindsWithoutALevel) {
    const std::pair<std::string, std::string> cases[] = {
        {Paths::getPreloadPath("images/a.png"), "assets/images/a.png"},
        {Paths::getPreloadPath(), "assets/"},
        {Paths::getLibraryPathForce("images/philly/train.png", "week3"), "week3:assets/week3/images/philly/train.png"},
        {Paths::getLibraryPath("f.txt"), "assets/f.txt"},
        {Paths::getLibraryPath("f.txt", "preload"), "assets/f.txt"},
        {Paths::getLibraryPath("f.txt", "default"), "assets/f.txt"},
        {Paths::getLibraryPath("f.txt", "week2"), "week2:assets/week2/f.txt"},
        {Paths::getPath("images/x.png", AssetType::IMAGE), "assets/images/x.png"},
        {Paths::getPath("images/none.png", AssetType::IMAGE), "assets/images/none.png"},
        {Paths::getPath("data/a.txt", AssetType::TEXT, "week2"), "week2:assets/week2/data/a.txt"},
        {Paths::file("f.bin"), "assets/f.bin"},
        {Paths::txt("k"), "assets/data/k.txt"},
        {Paths::xml("k"), "assets/data/k.xml"},
        {Paths::json("song/song"), "assets/data/song/song.json"},
        {Paths::lua("scripts/s"), "assets/scripts/s.lua"},
        {Paths::shaderFragment("k"), "assets/shaders/k.frag"},
        {Paths::shaderVertex("k"), "assets/shaders/k.vert"},
        {Paths::mods(), "mods/"},
        {Paths::mods("a/b"), "mods/a/b"},
        {Paths::video("intro"), "assets/videos/intro.mp4"},
        {Paths::font("vcr.ttf"), "assets/fonts/vcr.ttf"},
    };
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

// The level's library is asked first, then shared, and the plain assets/ path is the answer when
// neither has the file. Setting the level also lower-cases it: "Week3" is stored as "week3", the
// name the library was loaded under.
TEST_F(PathsTest, GetPathPrefersTheLevelLibraryThenShared) {
    Paths::setCurrentLevel("Week3");
    EXPECT_EQ(Paths::currentLevel, "week3");
    EXPECT_EQ(Paths::getPath("data/a.txt", AssetType::TEXT), "week3:assets/week3/data/a.txt");
    EXPECT_EQ(Paths::getPath("data/onlyshared.txt", AssetType::TEXT), "shared:assets/shared/data/onlyshared.txt");
    EXPECT_EQ(Paths::getPath("data/nowhere.txt", AssetType::TEXT), "assets/data/nowhere.txt");
    // The kind must match: a text asset does not answer an image request.
    EXPECT_EQ(Paths::getPath("data/a.txt", AssetType::IMAGE), "assets/data/a.txt");
    EXPECT_EQ(Paths::getPath("images/pic.png", AssetType::IMAGE), "week3:assets/week3/images/pic.png");

    // With shared as the level, week3 is not asked any more, so pic.png falls through to a plain
    // path at which no file exists.
    Paths::setCurrentLevel("shared");
    EXPECT_EQ(Paths::getPath("data/a.txt", AssetType::TEXT), "shared:assets/shared/data/a.txt");
    EXPECT_EQ(Paths::getPath("images/pic.png", AssetType::IMAGE), "assets/images/pic.png");
}

// A key is judged by where it ends once its .. parts are resolved. One that ends outside its base
// folder gives the bare base folder back and logs a line; one that stays inside is returned as
// written, with its .. still in it.
TEST_F(PathsTest, NamesThatLeaveTheirBaseFolderAreRefused) {
    testsupport::LogCapture log;
    EXPECT_EQ(Paths::getPreloadPath("../secret.txt"), "assets/");
    EXPECT_EQ(Paths::getPreloadPath("/etc/passwd"), "assets/");
    EXPECT_EQ(Paths::getLibraryPathForce("x.png", "../.."), "assets/");
    EXPECT_EQ(Paths::mods("../../etc/passwd"), "mods/");
    // Inside the base is fine, even through "..".
    EXPECT_EQ(Paths::getPreloadPath("songs/../data/a.txt"), "assets/songs/../data/a.txt");
    // One line for each of the four names turned down above; the accepted name adds none.
    EXPECT_EQ(log.count("refused"), 4);

    ScratchRunDir::write("secret.txt", "secret");
    ScratchRunDir::write("mods/secret.txt", "mod secret");
    // From mods/, this folder name leads to the run folder, where a secret.txt really exists. The
    // root layer's file of the same name has to be the one returned.
    Paths::currentModDirectory = "../";
    EXPECT_EQ(Paths::modFolders("secret.txt"), "mods/secret.txt");
    // The second argument, true, leaves the mods out, so the key is taken under assets/. The file
    // one level above it exists, so the empty result does not come from a missing file.
    EXPECT_FALSE(Paths::getTextFromFile("../secret.txt", true).has_value());
    // A song name that climbs out of songs/ and assets/ reads nothing outside.
    EXPECT_EQ(Paths::inst("../../../../x"), nullptr);
}

// The layers are the current mod folder, then the global mods in list order, then mods/ itself.
// The path in mods/ is also the answer when no layer has the file, so such a path is no proof that
// the file exists: root.png and missing.png give the same form.
TEST_F(PathsTest, ModFoldersWalksTheLayersInOrder) {
    ScratchRunDir::write("mods/Cur/images/all.png", "c");
    ScratchRunDir::write("mods/G1/images/all.png", "g1");
    ScratchRunDir::write("mods/G2/images/all.png", "g2");
    ScratchRunDir::write("mods/images/all.png", "root");
    ScratchRunDir::write("mods/G2/images/global.png", "g2");
    ScratchRunDir::write("mods/G1/images/global.png", "g1");
    ScratchRunDir::write("mods/images/root.png", "root");
    ScratchRunDir::makeFolder("mods/Cur/images/folder.png");
    ScratchRunDir::write("mods/G1/images/folder.png", "g1");
    // Written in another case than the key that asks for it; the result must carry the spelling
    // found on disk.
    ScratchRunDir::write("mods/Cur/Sounds/Upper.OGG", "c");
    // Set directly, without a modsList.txt. G1 and G2 both hold all.png and global.png, so G1 must
    // answer because it comes first.
    Paths::globalMods = std::make_shared<rt::Array>(rt::Array{rt::Value("G1"), rt::Value("G2")});

    struct Case {
        const char* current;
        const char* key;
        const char* want;
    };
    const Case cases[] = {
        {"Cur", "images/all.png", "mods/Cur/images/all.png"},
        {"", "images/all.png", "mods/G1/images/all.png"},
        {"Cur", "images/global.png", "mods/G1/images/global.png"},
        {"Cur", "images/root.png", "mods/images/root.png"},
        {"Cur", "images/missing.png", "mods/images/missing.png"},
        // A folder of the file's name is no file: the next layer is tried.
        {"Cur", "images/folder.png", "mods/G1/images/folder.png"},
        // Content made on case-insensitive systems still resolves.
        {"Cur", "sounds/upper.ogg", "mods/Cur/Sounds/Upper.OGG"},
        {"Nope", "images/all.png", "mods/G1/images/all.png"},
    };
    // A change of currentModDirectory has to count at once, even for a key that was looked up
    // before: images/all.png is asked for with Cur, with no folder and with Nope, and gives Cur's
    // file once and G1's twice.
    for (const Case& c : cases) {
        Paths::currentModDirectory = c.current;
        EXPECT_EQ(Paths::modFolders(c.key), c.want) << c.current << " " << c.key;
    }

    Paths::currentModDirectory = "Cur";
    // Cur holds this image and answers. The three keys after it exist in no layer, so they show
    // the root path with the folder and extension that each helper adds.
    EXPECT_EQ(Paths::modsImages("all"), "mods/Cur/images/all.png");
    EXPECT_EQ(Paths::modsSounds("sounds", "x"), "mods/sounds/x.ogg");
    EXPECT_EQ(Paths::modsJson("s/s"), "mods/data/s/s.json");
    EXPECT_EQ(Paths::modsVideo("v"), "mods/videos/v.mp4");
}

// The answer to a mod lookup is kept until the screen changes or the game changes files through
// rt::fs. ScratchRunDir::write does not clear kept answers, which is why late.png shows up only
// after the next switch.
TEST_F(PathsTest, AModFileIsLookedUpOncePerScreenAndAgainAfterTheGameWritesOne) {
    Paths::currentModDirectory = "Cur";
    flixel::GameHost host;
    flixel::FlxG::switchState(std::make_shared<flixel::FlxState>());
    // switchState only asks for the change; the step of the game loop carries it out. Without the
    // step there would be no new screen and the kept answer would stay.
    host.step();
    EXPECT_EQ(Paths::modsImages("late"), "mods/images/late.png") << "missing at first";

    // A file made behind the game's back is seen on the next screen; the answer is kept until then.
    ScratchRunDir::write("mods/Cur/images/late.png", "c");
    EXPECT_EQ(Paths::modsImages("late"), "mods/images/late.png");
    flixel::FlxG::switchState(std::make_shared<flixel::FlxState>());
    host.step();
    EXPECT_EQ(Paths::modsImages("late"), "mods/Cur/images/late.png");

    // A file the game writes itself is seen at once.
    ASSERT_TRUE(rt::fs::writeAtomic("mods/Cur/images/saved.png", "c").ok());
    EXPECT_EQ(Paths::modsImages("saved"), "mods/Cur/images/saved.png");
    // A removal through rt::fs counts as well: the path into Cur is given up and the lookup falls
    // back to the root path.
    ASSERT_TRUE(rt::fs::remove("mods/Cur/images/saved.png"));
    EXPECT_EQ(Paths::modsImages("saved"), "mods/images/saved.png");
}

// Both helpers ask the mod layers first and take that answer only if it is a file. Otherwise they
// give the path under assets/, whether or not anything is there; none of the assets/ files named
// here exist. The folder folder.mp4 does not count as a video.
TEST_F(PathsTest, VideoAndFontUseAModFileOnlyWhenOneExists) {
    ScratchRunDir::write("mods/G1/videos/intro.mp4", "v");
    ScratchRunDir::write("mods/fonts/pixel.otf", "f");
    ScratchRunDir::makeFolder("mods/videos/folder.mp4");
    Paths::globalMods = std::make_shared<rt::Array>(rt::Array{rt::Value("G1")});
    EXPECT_EQ(Paths::video("intro"), "mods/G1/videos/intro.mp4");
    EXPECT_EQ(Paths::video("outro"), "assets/videos/outro.mp4");
    EXPECT_EQ(Paths::video("folder"), "assets/videos/folder.mp4");
    EXPECT_EQ(Paths::font("pixel.otf"), "mods/fonts/pixel.otf");
    EXPECT_EQ(Paths::font("vcr.ttf"), "assets/fonts/vcr.ttf");
}

// Folder names that hold content in mods/ itself, such as images and weeks, are left out, as are
// loose files. The match depends on case, so Images is listed. The names come back sorted: Zed is
// made first and listed last.
TEST_F(PathsTest, GetModDirectoriesListsOnlyModFolders) {
    for (const char* folder : {"mods/Zed", "mods/images", "mods/Images", "mods/weeks", "mods/Alpha"})
        ScratchRunDir::makeFolder(folder);
    ScratchRunDir::write("mods/loose.txt", "x");
    const std::vector<std::string> want = {"Alpha", "Images", "Zed"};
    EXPECT_EQ(Paths::getModDirectories(), want);
}

// The fixture makes no mods/ folder, so this covers a missing folder and not just an empty one.
TEST_F(PathsTest, GetModDirectoriesWithoutModsIsEmpty) { EXPECT_TRUE(Paths::getModDirectories().empty()); }

TEST_F(PathsTest, PushGlobalModsReadsTheModListAndPackFiles) {
    const char* global = R"({"name": "x", "runsGlobally": true})";
    for (const char* mod : {"ModA", "ModB", "ModC", "ModD", "ModF"})
        ScratchRunDir::write(std::string("mods/") + mod + "/pack.json", global);
    // A separate folder whose name ends in a blank and which has no pack.json. The line "ModA |1"
    // must lead here and add nothing, not be trimmed to ModA.
    ScratchRunDir::write("mods/ModA /pack.json.not", "");
    ScratchRunDir::write("mods/Broken/pack.json", "{");
    ScratchRunDir::write("mods/Empty/pack.json", "");
    ScratchRunDir::write("mods/Local/pack.json", R"({"runsGlobally": false})");
    ScratchRunDir::write("mods/Texty/pack.json", R"({"runsGlobally": "true"})");
    // ModA counts despite its \r\n ending, and ModD counts because the third field is ignored.
    // ModB has 0, ModC has no flag, and ModF has a blank before its 1, so they drop out. The last
    // line adds ModA again, which gives ModA, ModD, ModA.
    ScratchRunDir::write("modsList.txt",
                         "ModA|1\r\nModB|0\nModC\n\nModD|1|x\nBroken|1\nEmpty|1\nLocal|1\nTexty|1\n"
                         "ModA |1\nGone|1\nModF| 1\nModA|1\n");

    testsupport::LogCapture log;
    rt::ArrayRef first = Paths::pushGlobalMods();
    EXPECT_EQ(strings(first), (std::vector<std::string>{"ModA", "ModD", "ModA"}));
    EXPECT_EQ(log.count("Broken/pack.json"), 1) << "one line for the pack that does not parse";
    // Compares the arrays by identity: getGlobalMods hands out the array that the last push made.
    EXPECT_EQ(Paths::getGlobalMods(), first);

    ScratchRunDir::write("modsList.txt", "ModF|1");
    rt::ArrayRef second = Paths::pushGlobalMods();
    // Each push makes a new array and leaves the earlier one untouched, so code still holding or
    // walking the first list does not see it change.
    EXPECT_NE(second, first);
    EXPECT_EQ(strings(second), std::vector<std::string>{"ModF"});
    EXPECT_EQ(strings(first), (std::vector<std::string>{"ModA", "ModD", "ModA"}));

    std::filesystem::remove("modsList.txt");
    // A missing modsList.txt gives an empty array and not null, so the result can be used without
    // a check.
    EXPECT_TRUE(Paths::pushGlobalMods()->empty());
}

// The mod layers are asked first, then the file under assets/, then the libraries; true as the
// second argument skips the mods. A folder called folder.txt in Cur is passed over for the file in
// the root layer, and case does not matter on disk. A result without a value, not an empty string,
// means that nothing was found.
TEST_F(PathsTest, GetTextFromFileTakesModsThenDiskThenLibraries) {
    ScratchRunDir::write("mods/Cur/data/plain.txt", "mod text");
    ScratchRunDir::makeFolder("mods/Cur/data/folder.txt");
    ScratchRunDir::write("mods/data/folder.txt", "root text");
    Paths::currentModDirectory = "Cur";
    EXPECT_EQ(Paths::getTextFromFile("data/plain.txt"), "mod text");
    EXPECT_EQ(Paths::getTextFromFile("data/plain.txt", true), "plain text");
    EXPECT_EQ(Paths::getTextFromFile("data/folder.txt"), "root text");
    EXPECT_EQ(Paths::getTextFromFile("DATA/Plain.TXT", true), "plain text");
    EXPECT_FALSE(Paths::getTextFromFile("data/nowhere.txt").has_value());

    // With a level set, a key that is on disk nowhere under assets/<key> comes from the library.
    Paths::setCurrentLevel("week3");
    EXPECT_EQ(Paths::getTextFromFile("data/a.txt"), "week3 a");
    // week3 does not hold this key, so the search goes on to shared, in the same order as getPath.
    EXPECT_EQ(Paths::getTextFromFile("data/onlyshared.txt"), "shared only");
}

// Looks in the current mod folder, in mods/ itself and then among the assets. Unlike modFolders it
// does not ask the global mods, so global.txt is not found although G1 is in the list.
TEST_F(PathsTest, FileExistsSkipsGlobalModsAndFolders) {
    ScratchRunDir::write("mods/Cur/data/cur.txt", "c");
    ScratchRunDir::write("mods/data/root.txt", "r");
    ScratchRunDir::write("mods/G1/data/global.txt", "g");
    ScratchRunDir::makeFolder("mods/Cur/data/folder.txt");
    Paths::globalMods = std::make_shared<rt::Array>(rt::Array{rt::Value("G1")});
    Paths::currentModDirectory = "Cur";
    const std::pair<const char*, bool> cases[] = {
        {"data/cur.txt", true},       {"data/root.txt", true},      {"data/global.txt", false},
        {"data/folder.txt", false},   {"data/plain.txt", true},     {"images/x.png", true},
        {"data/nowhere.txt", false},
    };
    // Without a level the kind makes no difference: images/x.png asked for as TEXT still resolves
    // to assets/images/x.png, which exists.
    for (const auto& [key, want] : cases) EXPECT_EQ(Paths::fileExists(key, AssetType::TEXT), want) << key;

    // The kind picks the library's identifier; that identifier is then asked for with any kind.
    Paths::setCurrentLevel("week3");
    EXPECT_TRUE(Paths::fileExists("images/pic.png", AssetType::IMAGE));
    // As TEXT the file does not match in week3, so the identifier becomes assets/images/pic.png,
    // and nothing is there.
    EXPECT_FALSE(Paths::fileExists("images/pic.png", AssetType::TEXT));
    // With no current mod folder, mods/ itself is still searched.
    Paths::currentModDirectory = "";
    EXPECT_TRUE(Paths::fileExists("data/root.txt", AssetType::TEXT));
}

// Goes through the class registry as a script would, and checks that the statics can be read and
// written and that arguments and results convert.
TEST_F(PathsTest, StaticsAndOperationsAreReachableByName) {
    platform::registerClasses();
    registerGameClasses();
    const rt::ClassInfo* cls = rt::resolveClass("Paths");
    ASSERT_NE(cls, nullptr);
    // An unset level reads as null by name, not as empty text.
    EXPECT_TRUE(rt::getStatic(cls, "currentLevel").isNull());
    ASSERT_TRUE(rt::setStatic(cls, "currentLevel", rt::Value("week3")));
    EXPECT_EQ(Paths::currentLevel, "week3");
    ASSERT_TRUE(rt::setStatic(cls, "currentModDirectory", rt::Value("Cur")));
    EXPECT_EQ(Paths::currentModDirectory, "Cur");
    // The count is fixed here, so adding a name to ignoreModFolders or taking one out means
    // changing this number.
    EXPECT_EQ(rt::getStatic(cls, "ignoreModFolders").asArray()->size(), 15u);
    EXPECT_EQ(rt::getStatic(cls, "dumpExclusions").asArray()->at(0).asString(), "assets/music/freakyMenu.ogg");
    for (const char* name : {"globalMods", "localTrackedAssets"}) EXPECT_TRUE(rt::getStatic(cls, name).isArray());
    for (const char* name : {"currentTrackedAssets", "currentTrackedSounds"})
        EXPECT_TRUE(rt::getStatic(cls, name).isMap()) << name;

    // Calls a static method by name with boxed arguments. The span copies nothing, which works
    // because the argument list outlives the call. EXPECT is used since ASSERT cannot be used in a
    // function that returns a value.
    auto call = [&](const char* name, std::initializer_list<rt::Value> args) {
        rt::CallResult r = rt::callStatic(cls, name, std::span<const rt::Value>(args.begin(), args.size()));
        EXPECT_TRUE(r.ok()) << name;
        return r.value;
    };
    // The level was set by name above; clearing it keeps week3 out of the lookups that follow.
    Paths::currentLevel.reset();
    EXPECT_EQ(call("formatToSongPath", {"Blue Sky"}).asString(), "blue-sky");
    // The asset kind is passed as text. In the calls after this one, a null library means the same
    // as none given, and a missing text comes back as null.
    EXPECT_EQ(call("getPath", {"images/x.png", "IMAGE"}).asString(), "assets/images/x.png");
    EXPECT_EQ(call("getLibraryPath", {"f", rt::Value()}).asString(), "assets/f");
    EXPECT_EQ(call("txt", {"k", "week2"}).asString(), "week2:assets/week2/data/k.txt");
    EXPECT_TRUE(call("fileExists", {"images/x.png", "IMAGE", false, "shared"}).asBool());
    EXPECT_TRUE(call("getTextFromFile", {"data/nowhere.txt"}).isNull());
    EXPECT_EQ(call("getTextFromFile", {"data/plain.txt", true}).asString(), "plain text");
    EXPECT_TRUE(call("getModDirectories", {}).isArray());
}

namespace {

// A folder outside the run folder, for links that lead out of it.
class OutsideFolder {
public:
    // mkdtemp fills in the XXXXXX in place and returns that same buffer, so pattern must be
    // writable and path_ takes its copy before pattern is gone.
    OutsideFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "veldor-outside-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    // The folder lies under the system's temp directory and not in the run folder, so it needs its
    // own cleanup.
    ~OutsideFolder() { std::filesystem::remove_all(path_); }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

// Links are judged by where they end. Here one whole mod folder and two single files lead outside
// and must count as missing, while two links that end inside the game folder must still be read.
TEST_F(PathsTest, ModContentLinkedOutOfTheGameFolderIsMissing) {
    OutsideFolder outside;
    ScratchRunDir::write(outside / "pack.json", R"({"runsGlobally": true})");
    ScratchRunDir::write(outside / "passwd", "root:x:0:0");
    ScratchRunDir::write(outside / "images/menuBG.png", "outside");
    ScratchRunDir::makeFolder("mods");
    std::filesystem::create_directory_symlink(outside.path(), "mods/evil");
    ScratchRunDir::write("mods/Good/pack.json", R"({"runsGlobally": true})");
    ScratchRunDir::write("mods/Good/data/real.txt", "inside");
    ScratchRunDir::makeFolder("mods/sounds");
    std::filesystem::create_symlink(outside / "passwd", "mods/sounds/confirmMenu.ogg");
    std::filesystem::create_symlink(outside / "images/menuBG.png", "mods/Good/data/menuBG.txt");
    // Links that stay inside keep working, relative or absolute.
    std::filesystem::create_symlink("../../Good/data/real.txt", "mods/Good/data/relative.txt");
    // This link stores a full path. The relative one above starts from mods/Good/data, so its two
    // .. steps lead to mods/ and from there back to real.txt.
    std::filesystem::create_symlink(std::filesystem::absolute("mods/Good/data/real.txt"), "mods/Good/data/absolute.txt");
    ScratchRunDir::write("modsList.txt", "evil|1\nGood|1\n");

    testsupport::LogCapture log;
    EXPECT_EQ(strings(Paths::pushGlobalMods()), std::vector<std::string>{"Good"});
    EXPECT_EQ(Paths::getModDirectories(), std::vector<std::string>{"Good"});
    // This is also the path a missing sound gets, so it does not say that the file can be used;
    // the two checks below do.
    EXPECT_EQ(Paths::modsSounds("sounds", "confirmMenu"), "mods/sounds/confirmMenu.ogg");
    EXPECT_FALSE(Paths::fileExists("sounds/confirmMenu.ogg", AssetType::SOUND));
    EXPECT_EQ(Paths::returnSound("sounds", "confirmMenu"), nullptr);
    Paths::currentModDirectory = "Good";
    EXPECT_FALSE(Paths::getTextFromFile("data/menuBG.txt").has_value());
    EXPECT_EQ(Paths::getTextFromFile("data/relative.txt"), "inside");
    EXPECT_EQ(Paths::getTextFromFile("data/absolute.txt"), "inside");
    // The three are evil, confirmMenu.ogg and menuBG.txt. The first two are met by several calls
    // above and must still log once each.
    EXPECT_EQ(log.count("resolves outside the game folder"), 3) << "one line per refused file";
}

// A mod folder that is a link out of the game folder is skipped whole: not listed among the
// mods, not run globally, its folders not listed, nothing in it found; one log line for it.
TEST_F(PathsTest, AModFolderLinkedOutIsSkippedWholeWithOneLine) {
    OutsideFolder outside;
    ScratchRunDir::write(outside / "pack.json", R"({"runsGlobally": true})");
    ScratchRunDir::write(outside / "luascripts/a.lua", "error('must not run')");
    ScratchRunDir::write(outside / "images/x.png", "outside");
    ScratchRunDir::write(outside / "weeks/w.json", "{}");
    ScratchRunDir::makeFolder("mods");
    std::filesystem::create_directory_symlink(outside.path(), "mods/evil");
    ScratchRunDir::write("modsList.txt", "evil|1\n");

    testsupport::LogCapture log;
    EXPECT_TRUE(Paths::getModDirectories().empty());
    EXPECT_TRUE(strings(Paths::pushGlobalMods()).empty());
    // Paths beneath the linked folder are covered too, and so is another spelling of the same
    // place with a leading ./ in front.
    for (const char* folder : {"mods/evil", "mods/evil/luascripts", "mods/evil/weeks", "./mods/evil/images"})
        EXPECT_TRUE(rt::fs::listDirectory(folder).empty()) << folder;
    Paths::currentModDirectory = "evil";
    EXPECT_FALSE(Paths::getTextFromFile("luascripts/a.lua").has_value());
    // The evil layer is skipped, and the root path comes back although no file is there.
    EXPECT_EQ(Paths::modFolders("images/x.png"), "mods/images/x.png");
    // The line names the linked folder itself even when a path below it was asked for. The second
    // count makes sure that no other line was logged for those deeper paths.
    EXPECT_EQ(log.count("[mods/evil] refused: resolves outside the game folder"), 1);
    EXPECT_EQ(log.count("resolves outside the game folder"), 1) << "one line for the whole folder";
}

// An entry is reduced to the folder directly under mods/ that it leads to, and the list gets that
// folder's name as spelled on disk. x/../A gives A although x does not exist. Duplicates stay even
// when spelled differently: a and A give A twice.
TEST_F(PathsTest, ModListNamesAreTheFoldersOwnNames) {
    ScratchRunDir::write("mods/A/pack.json", R"({"runsGlobally": true})");
    ScratchRunDir::makeFolder("mods/A/images");
    // With a pack file of its own that asks to run globally, A/images can only be left out because
    // of where it lies.
    ScratchRunDir::write("mods/A/images/pack.json", R"({"runsGlobally": true})");
    struct Case {
        const char* list;
        std::vector<std::string> mods;
    };
    // Of the names that give nothing, .. leads out of mods/, while . and the empty name stand for
    // mods/ itself.
    const Case cases[] = {
        {"A/|1", {"A"}},
        {"a|1", {"A"}},
        {"x/../A|1", {"A"}},
        {"./A//|1", {"A"}},
        {"A/images|1", {}},  // not a folder directly under mods/
        {"..|1\n.|1\n|1", {}},
        {"a|1\nA|1", {"A", "A"}},
    };
    for (const Case& c : cases) {
        ScratchRunDir::write("modsList.txt", c.list);
        testsupport::LogCapture quiet;
        EXPECT_EQ(strings(Paths::pushGlobalMods()), c.mods) << c.list;
    }
}

TEST_F(PathsTest, ModListReadsAtMostItsCapOfLines) {
    ScratchRunDir::write("mods/Early/pack.json", R"({"runsGlobally": true})");
    ScratchRunDir::write("mods/Late/pack.json", R"({"runsGlobally": true})");
    std::string list = "Early|1\n";
    list.reserve(200000 * 12);
    for (int i = 1; i < 199999; ++i) list += "missing" + std::to_string(i % 1000) + "|1\n";
    list += "Late|1\n";
    ScratchRunDir::write("modsList.txt", list);
    testsupport::LogCapture log;
    EXPECT_EQ(strings(Paths::pushGlobalMods()), std::vector<std::string>{"Early"});
    EXPECT_EQ(log.count("only the first 10000 are read"), 1);

    // Exactly the cap is read whole, without a line.
    list = "Early|1\n";
    // The loop adds two lines fewer than the cap, so with Early and Late the file holds exactly
    // the cap: 1 + 9998 + 1 = 10000. The newline at the end must not count as one more line.
    for (std::size_t i = 2; i < Paths::MOD_LIST_MAX_LINES; ++i) list += "missing|0\n";
    list += "Late|1\n";
    ScratchRunDir::write("modsList.txt", list);
    // Drops the line logged for the long list, which also contains "only the first" and would
    // spoil the check for zero below.
    log.clear();
    EXPECT_EQ(strings(Paths::pushGlobalMods()), (std::vector<std::string>{"Early", "Late"}));
    EXPECT_EQ(log.count("only the first"), 0);
}
