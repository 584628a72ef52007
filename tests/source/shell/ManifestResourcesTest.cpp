/*
 * Checks that init turns an optional config value into a root path, one manifest path per library
 * and a list of libraries to preload, and that it registers the built-in fonts. The results land
 * in static fields and in shared asset and font registries, so state would leak from test to test
 * without the resets. A library that is already loaded when init runs is handed over as an object,
 * which makes the order of loading and init matter.
 */
#include "source/shell/ManifestResources.h"

#include <gtest/gtest.h>

#include "platform/lime/utils/Assets.h"
#include "platform/openfl/text/EmbeddedFonts.h"
#include "platform/openfl/text/Font.h"
#include "platform/openfl/text/FontLibrary.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/GameClasses.h"
#include "source/shell/GameFonts.h"
#include "tests/source/support/LogCapture.h"

namespace {
// Order counts, because preloadLibraryNames is compared with this list element by element.
const std::vector<std::string> kLibraries = {"videos", "songs", "shared", "week2", "week3",
                                              "week4",  "week5", "week6",  "default"};

// A field can be present and hold null, which differs from a missing field; the cases below try
// both.
rt::Value config(std::initializer_list<std::pair<const char*, rt::Value>> fields) {
    auto m = rt::Value::map();
    for (const auto& [k, v] : fields) m.asMap()->set(k, v);
    return m;
}

std::vector<std::string> names(const rt::ArrayRef& list) {
    std::vector<std::string> out;
    for (const auto& v : *list) out.push_back(v.asString());
    return out;
}

class ManifestResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameClasses();
        lime::Assets::reset();
    }
    // The first reset comes before init because a library still loaded would end up in
    // preloadLibraries. The null config puts rootPath back to "./", and the last reset clears the
    // library paths that init has just set.
    void TearDown() override {
        lime::Assets::reset();
        ManifestResources::init(rt::Value());
        lime::Assets::reset();
    }
};
}  // namespace

TEST_F(ManifestResourcesTest, ManifestPathsFromTheRootPath) {
    struct Case {
        const char* name;
        rt::Value config;
        std::string root;
        bool refused = false;  // with a log line
    };
    // A refused root falls back to "./" with one log line. "a/../data/" never rises above its
    // start and is kept as written, while "data/../../" goes down one folder and up two. An empty
    // string is not treated as missing: it gives "manifest/videos.json".
    const Case cases[] = {
        {"null config", rt::Value(), "./"},
        {"no rootPath field", config({{"width", rt::Value(800)}}), "./"},
        {"rootPath present but null", config({{"rootPath", rt::Value()}}), "./"},
        {"folder prefix", config({{"rootPath", rt::Value("data/")}}), "data/"},
        {"empty stays empty", config({{"rootPath", rt::Value("")}}), ""},
        {"inside through ..", config({{"rootPath", rt::Value("a/../data/")}}), "a/../data/"},
        {"absolute", config({{"rootPath", rt::Value("/etc/")}}), "./", true},
        {"climbs out", config({{"rootPath", rt::Value("data/../../")}}), "./", true},
        {"drive prefix", config({{"rootPath", rt::Value("C:/game/")}}), "./", true},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the count covers a single init.
        testsupport::LogCapture log;
        ManifestResources::init(c.config);
        EXPECT_EQ(log.count("rootPath"), c.refused ? 1 : 0) << c.name;
        EXPECT_EQ(ManifestResources::rootPath, c.root) << c.name;
        const auto& paths = lime::Assets::libraryPaths();
        for (const std::string& lib : kLibraries)
            EXPECT_EQ(paths->get(lib), rt::Value(c.root + "manifest/" + lib + ".json")) << c.name << " " << lib;
        // The same nine names after every case show that init rebuilds the list and does not
        // append to it.
        EXPECT_EQ(names(ManifestResources::preloadLibraryNames), kLibraries) << c.name;
        EXPECT_TRUE(ManifestResources::preloadLibraries->empty()) << c.name;
    }
}

TEST_F(ManifestResourcesTest, AlreadyLoadedLibraryGoesInAsObject) {
    ManifestResources::init(rt::Value());
    ASSERT_TRUE(lime::Assets::loadLibrary("shared")->isComplete);  // from ./manifest/shared.json
    auto shared = lime::Assets::getLibrary("shared");
    ASSERT_TRUE(shared);

    // This second run must follow the load: "shared" now moves from the names to the objects,
    // leaving eight names and one object.
    ManifestResources::init(rt::Value());
    ASSERT_EQ(ManifestResources::preloadLibraries->size(), 1u);
    EXPECT_EQ(ManifestResources::preloadLibraries->at(0).asObject(), std::static_pointer_cast<rt::Object>(shared));
    EXPECT_EQ(names(ManifestResources::preloadLibraryNames),
              (std::vector<std::string>{"videos", "songs", "week2", "week3", "week4", "week5", "week6", "default"}));
}

TEST_F(ManifestResourcesTest, SixBuiltInFontsInOrder) {
    auto& lib = openfl::FontLibrary::instance();
    // Emptied first, so that fonts registered earlier cannot disturb the expected order.
    lib.reset();
    ManifestResources::init(rt::Value());
    std::vector<std::string> registered;
    for (const auto& f : openfl::Font::enumerateFonts()) registered.push_back(f->name);
    // The engine registers its two defaults on first use, so registering them again keeps their
    // places; the game's four follow in order.
    const std::vector<std::string> expected = {"nokiafc22.ttf",           "monsterrat.ttf",
                                               "assets/fonts/arcade.ttf", "assets/fonts/bold.ttf",
                                               "assets/fonts/joycon.ttf", "assets/fonts/pixel.otf"};
    EXPECT_EQ(registered, expected);

    // Each is the program's own bytes, found by the path the game's text asks for.
    for (const GameFont& f : gameFonts()) {
        EXPECT_GT(f.bytes.size(), 10000u) << f.path;
        auto face = lib.find(f.path);
        ASSERT_TRUE(face) << f.path;
    }
    EXPECT_EQ(gameFonts()[3].bytes.substr(0, 4), "OTTO");  // pixel.otf is OpenType (CFF)
    // The length is given because the literal starts with a zero byte; without it the view would
    // be empty.
    EXPECT_EQ(gameFonts()[0].bytes.substr(0, 4), std::string_view("\0\1\0\0", 4));
    lib.reset();
}

TEST_F(ManifestResourcesTest, StaticsByName) {
    const rt::ClassInfo* cls = rt::resolveClass("ManifestResources");
    ASSERT_TRUE(cls);
    ManifestResources::init(rt::Value());
    EXPECT_EQ(rt::getStatic(cls, "rootPath"), rt::Value("./"));
    EXPECT_TRUE(rt::getStatic(cls, "preloadLibraryNames").isArray());
    // Writing by name must change the same static that C++ code reads; TearDown's init restores
    // it.
    EXPECT_TRUE(rt::setStatic(cls, "rootPath", rt::Value("x/")));
    EXPECT_EQ(ManifestResources::rootPath, "x/");
}
