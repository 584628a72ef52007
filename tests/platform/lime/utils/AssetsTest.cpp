#include "platform/lime/utils/Assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <unistd.h>

#include "platform/PlatformClasses.h"
#include "platform/lime/utils/AssetManifest.h"
#include "platform/openfl/utils/Assets.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"

using lime::AssetType;
namespace fsys = std::filesystem;

namespace {

void writeFile(const fsys::path& p, const std::string& text) {
    if (p.has_parent_path()) fsys::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

void collect(std::string_view line, void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(line); }

// Runs each test in a fresh working directory holding a small assets/ and manifest/ tree.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldCwd_ = fsys::current_path();
        dir_ = fsys::temp_directory_path() / ("veldor-assets-" + std::to_string(std::random_device{}()));
        fsys::create_directories(dir_);
        fsys::current_path(dir_);
        lime::Assets::reset();
        rt::log::setSink(&collect, &log_);

        writeFile("assets/data/introText.txt", "a--b\nc--d");
        writeFile("assets/images/Logo.png", "png");
        writeFile("assets/shared/images/healthBar.png", "bar");
        writeFile("assets/shared/data/Notes.TXT", "shared notes");
        writeFile("assets/shared/music/menu.ogg", "ogg");
        writeFile("assets/shared/sounds/hit.ogg", "ogg");
        writeFile("assets/week3/data/a.txt", "week3 a");
        writeFile("outside.txt", "secret");
        writeFile("manifest/shared.json", R"({
	"name": "shared",
	"rootPath": "assets/shared/",
	"assets": [
		{ "id": "assets/shared/images/healthBar.png", "path": "assets/shared/images/healthBar.png", "type": "IMAGE", "size": 3 },
		{ "id": "assets/shared/data/notes.txt", "path": "assets/shared/data/notes.txt", "type": "TEXT" },
		{ "id": "assets/shared/music/menu.ogg", "path": "assets/shared/music/menu.ogg", "type": "MUSIC" },
		{ "id": "assets/shared/escape.txt", "path": "assets/../outside.txt", "type": "TEXT" },
		{ "id": "assets/shared/abs.txt", "path": "/etc/passwd", "type": "TEXT" },
		{ "id": "assets/shared/base.txt", "path": "assets/shared/..", "type": "TEXT" }
	]
})");
        writeFile("manifest/broken.json", "{ \"name\": ");
        for (const char* lib : {"shared", "week3", "default", "broken", "missing"})
            lime::Assets::libraryPaths()->set(lib, std::string("./manifest/") + lib + ".json");
    }
    void TearDown() override {
        rt::log::setSink(nullptr, nullptr);
        lime::Assets::reset();
        fsys::current_path(oldCwd_);
        fsys::remove_all(dir_);
    }

    std::shared_ptr<lime::AssetLibrary> load(const char* name) {
        auto future = lime::Assets::loadLibrary(name);
        EXPECT_TRUE(future->isComplete) << name << ": " << future->error.toString();
        return future->value.asObjectOf<lime::AssetLibrary>();
    }

    fsys::path oldCwd_, dir_;
    std::vector<std::string> log_;
};

}  // namespace

TEST_F(AssetsTest, LoadsAManifestAndAnswersBothIdForms) {
    EXPECT_FALSE(lime::Assets::hasLibrary("shared"));
    EXPECT_EQ(lime::Assets::getLibrary("shared"), nullptr);
    auto shared = load("shared");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(lime::Assets::getLibrary("shared"), shared);
    EXPECT_EQ(load("shared"), shared);  // a loaded library is handed back as it is
    EXPECT_EQ(shared->size(), 3u);      // the entries leaving assets/ or naming it were dropped
    EXPECT_EQ(log_.size(), 3u);

    struct Case {
        const char* id;
        std::optional<AssetType> type;
        bool exists;
    } cases[] = {
        {"shared:assets/shared/images/healthBar.png", AssetType::IMAGE, true},
        {"shared:assets/shared/images/healthBar.png", std::nullopt, true},
        {"shared:assets/shared/images/healthBar.png", AssetType::TEXT, false},
        {"shared:assets/shared/images/healthBar.png", AssetType::BINARY, true},
        {"shared:assets/shared/music/menu.ogg", AssetType::SOUND, true},  // sound and music answer each other
        {"shared:ASSETS/shared/Images/healthbar.PNG", AssetType::IMAGE, true},  // case-insensitive
        {"shared:assets/shared/escape.txt", std::nullopt, false},
        {"assets/shared/images/healthBar.png", std::nullopt, false},  // default library not loaded
        {"week3:assets/week3/data/a.txt", std::nullopt, false},       // library not loaded
    };
    for (const Case& c : cases) EXPECT_EQ(lime::Assets::exists(c.id, c.type), c.exists) << c.id;

    // The manifest names notes.txt; the disk has Notes.TXT.
    EXPECT_EQ(lime::Assets::getText("shared:assets/shared/data/notes.txt"), "shared notes");
    EXPECT_EQ(lime::Assets::getText("shared:assets/shared/nothing.txt"), std::nullopt);
    EXPECT_EQ(lime::Assets::getPath("shared:assets/shared/images/healthBar.png"), "assets/shared/images/healthBar.png");
    EXPECT_EQ(lime::Assets::list(AssetType::IMAGE),
              (std::vector<std::string>{"shared:assets/shared/images/healthBar.png"}));
}

TEST_F(AssetsTest, ScansTheFolderWhenTheManifestIsMissing) {
    auto week3 = load("week3");
    ASSERT_NE(week3, nullptr);
    EXPECT_EQ(lime::Assets::getText("week3:assets/week3/data/a.txt"), "week3 a");
    EXPECT_TRUE(openfl::Assets::exists("week3:assets/week3/data/a.txt", AssetType::TEXT));

    // The default library leaves out the folders of the other registered libraries.
    auto def = load("default");
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->list(), (std::vector<std::string>{"assets/data/introText.txt", "assets/images/Logo.png"}));
    EXPECT_EQ(openfl::Assets::getText("assets/data/introText.txt"), "a--b\nc--d");
    EXPECT_TRUE(openfl::Assets::exists("assets/images/logo.png", AssetType::IMAGE));

    auto shared = lime::AssetManifest::fromDirectory("shared");
    ASSERT_NE(shared, nullptr);
    std::vector<std::pair<std::string, AssetType>> kinds;
    for (const auto& e : shared->assets) kinds.emplace_back(e.id, e.type);
    EXPECT_EQ(kinds, (std::vector<std::pair<std::string, AssetType>>{
                         {"assets/shared/data/Notes.TXT", AssetType::TEXT},
                         {"assets/shared/images/healthBar.png", AssetType::IMAGE},
                         {"assets/shared/music/menu.ogg", AssetType::MUSIC},
                         {"assets/shared/sounds/hit.ogg", AssetType::SOUND},
                     }));
}

TEST_F(AssetsTest, FailedLoadsSayWhy) {
    struct Case {
        const char* name;
        const char* message;
    } cases[] = {
        {"broken", "Cannot parse asset manifest for library \"broken\""},
        {"missing", "Cannot parse asset manifest for library \"missing\""},
        {"week9", "There is no asset library with an ID of \"week9\""},
    };
    for (const Case& c : cases) {
        auto future = lime::Assets::loadLibrary(c.name);
        EXPECT_TRUE(future->isError) << c.name;
        EXPECT_EQ(future->error, rt::Value(c.message)) << c.name;
        std::string reported;
        future->onError([&](const rt::Value& e) { reported = e.asString(); });
        EXPECT_EQ(reported, c.message);
        EXPECT_FALSE(lime::Assets::hasLibrary(c.name));
    }
}

TEST_F(AssetsTest, CachesClearByPrefix) {
    auto cache = openfl::Assets::cache();
    auto obj = std::make_shared<lime::AssetLibrary>();
    cache->setBitmapData("songs/a.png", obj);
    cache->setSound("songs/b.ogg", obj);
    cache->setSound("sounds/c.ogg", obj);
    cache->clear("songs");
    EXPECT_FALSE(cache->hasBitmapData("songs/a.png"));
    EXPECT_FALSE(cache->hasSound("songs/b.ogg"));
    EXPECT_TRUE(cache->hasSound("sounds/c.ogg"));
    EXPECT_TRUE(cache->removeSound("sounds/c.ogg"));
    EXPECT_FALSE(cache->removeSound("sounds/c.ogg"));

    lime::Assets::cache()->audio["assets/x.ogg"] = obj;
    lime::Assets::cache()->audio["shared:y.ogg"] = obj;
    lime::Assets::cache()->clear("assets/");
    EXPECT_EQ(lime::Assets::cache()->audio.size(), 1u);
}

TEST_F(AssetsTest, ScriptsUseTheRegistryByName) {
    platform::registerClasses();
    load("shared");
    const rt::ClassInfo* cls = rt::resolveClass("openfl.utils.Assets");
    ASSERT_NE(cls, nullptr);
    auto call = [&](const char* name, std::vector<rt::Value> args) {
        auto r = rt::callStatic(cls, name, args);
        EXPECT_TRUE(r.ok()) << rt::describe(r, "openfl.utils.Assets", name);
        return r.value;
    };
    EXPECT_EQ(call("exists", {"shared:assets/shared/images/healthBar.png", "IMAGE"}), rt::Value(true));
    EXPECT_EQ(call("exists", {"shared:assets/shared/images/healthBar.png"}), rt::Value(true));
    EXPECT_EQ(call("exists", {"shared:assets/shared/images/healthBar.png", "BOGUS"}), rt::Value(false));
    EXPECT_EQ(call("getText", {"shared:assets/shared/data/notes.txt"}), rt::Value("shared notes"));
    EXPECT_TRUE(call("getText", {"assets/none.txt"}).isNull());
    EXPECT_EQ(call("hasLibrary", {"shared"}), rt::Value(true));
    EXPECT_EQ(rt::getStatic(rt::resolveClass("openfl.utils.AssetType"), "TEXT"), rt::Value("TEXT"));
    // libraryPaths is the shared map: a write by name is seen by the registry.
    rt::Value paths = rt::getStatic(rt::resolveClass("lime.utils.Assets"), "libraryPaths");
    EXPECT_TRUE(rt::setField(paths, "extra", rt::Value("./manifest/extra.json")));
    EXPECT_EQ(lime::Assets::libraryPaths()->get("extra"), rt::Value("./manifest/extra.json"));
}

// Sizes out of the 64-bit range (or fractional) in a manifest saturate or truncate.
TEST(AssetManifest, SizesOutOfRangeSaturate) {
    auto manifest = lime::AssetManifest::parse(
        R"({"assets": [{"id": "a", "path": "assets/a", "size": 1e300},
                       {"id": "b", "path": "assets/b", "size": -1e300},
                       {"id": "c", "path": "assets/c", "size": 12.7}]})",
        "test.json");
    ASSERT_NE(manifest, nullptr);
    ASSERT_EQ(manifest->assets.size(), 3u);
    EXPECT_EQ(manifest->assets[0].size, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(manifest->assets[1].size, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(manifest->assets[2].size, 12);
}
