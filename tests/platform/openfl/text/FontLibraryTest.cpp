/*
 * Checks how fonts are found, shared, listed and refused, mostly on real files in a folder made
 * for each test. The library is one shared instance, so tests start from a reset and what they
 * register must not outlast them. Lookups go through find, which leaves unknown names empty, or
 * through resolve, which falls back to the default face and logs the miss. The script tests go
 * through reflection or the Font class and then look at the font or face that comes back.
 */
#include "platform/openfl/text/FontLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <string>
#include <vector>

#include "platform/PlatformClasses.h"
#include "platform/openfl/text/EmbeddedFonts.h"
#include "platform/openfl/text/Font.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/reflect/Reflect.h"
#include "tests/source/support/LogCapture.h"

using openfl::FontLibrary;

namespace {

// A folder under the working directory holding copies of the embedded fonts and a family
// table, removed afterwards; one per test, as tests may run at the same time.
class FontFolder : public ::testing::Test {
protected:
    // Relative on purpose: path lookups that leave the working directory are refused.
    const std::string dir = std::string("text-test-fonts-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    void SetUp() override {
        FontLibrary::instance().reset();
        rt::fs::makeDirectories(dir + "/sub");
        // The upper-case extension lets a lookup of plain.ttf show that case is ignored on disk
        // too.
        write("Plain.TTF", openfl::embeddedFontBytes(openfl::kDefaultFontName));
        write("sub/round.ttf", openfl::embeddedFontBytes(openfl::kRoundedFontName));
        write("junk.ttf", "not a font");
        // One alias points at a file written above, the other at a file that is never written.
        write("families.json", R"({"Made Up Family": "sub/round.ttf", "Gone": "missing.ttf"})");
    }
    void TearDown() override {
        for (const char* f : {"Plain.TTF", "sub/round.ttf", "junk.ttf", "families.json"}) rt::fs::remove(dir + "/" + f);
        // Also takes what a test added beyond the four files, such as a pipe left behind when an
        // assertion ended it early.
        std::filesystem::remove_all(dir);
        FontLibrary::instance().reset();
    }
    void write(const std::string& name, std::string_view bytes) {
        // A failure here leaves only this helper, so SetUp carries on with its next step; gtest
        // then skips the test body, as a fatal failure is on record.
        ASSERT_TRUE(rt::fs::writeAtomic(dir + "/" + name, bytes).ok()) << name;
    }
};

}  // namespace

TEST_F(FontFolder, LooksFontsUpByNamePathFileNameAndFamily) {
    auto& lib = FontLibrary::instance();
    ASSERT_TRUE(lib.defaultFace());
    EXPECT_EQ(lib.defaultFace()->familyName(), "DejaVu Sans");
    ASSERT_TRUE(lib.registerFile(dir + "/sub/round.ttf"));
    ASSERT_TRUE(lib.loadFamilyTable(dir + "/families.json"));
    struct Case {
        std::string name;
        const char* family;  // null: not found
    };
    // Plain.TTF is deliberately not registered above, so its row has to load it from disk.
    const Case cases[] = {
        {"nokiafc22.ttf", "DejaVu Sans"},                 // embedded, by registered name
        {"MONSTERRAT.TTF", "Comfortaa"},                  // names ignore case
        {"comfortaa", "Comfortaa"},                       // the face's family name
        {dir + "/sub/round.ttf", "Comfortaa"},            // a registered path
        {"./" + dir + "//SUB/Round.ttf", "Comfortaa"},    // the same path, spelled differently
        {"round.ttf", "Comfortaa"},                       // a registered font's file name
        {dir + "/plain.ttf", "DejaVu Sans"},              // loaded from disk on first use, any case
        {"made up family", "Comfortaa"},                  // family table alias
        {"Gone", nullptr},                                // table entry whose file is missing
        {"No Such Family", nullptr},
        {dir + "/junk.ttf", nullptr},                     // not a font
        {"../outside.ttf", nullptr},                      // refused: leaves the working directory
        {"", nullptr},
    };
    for (const auto& c : cases) {
        auto face = lib.find(c.name);
        // There is no fallback in find. The continue keeps an expected empty face away from the
        // ASSERT below, which would end the whole table.
        if (!c.family) {
            EXPECT_FALSE(face) << c.name;
            continue;
        }
        ASSERT_TRUE(face) << c.name;
        EXPECT_EQ(face->familyName(), c.family) << c.name;
    }
    // Compares the faces themselves, not their names: path and bare file name must lead to one
    // shared face.
    EXPECT_EQ(lib.find(dir + "/sub/round.ttf"), lib.find("ROUND.TTF"));
}

TEST_F(FontFolder, UnknownNamesFallBackToTheDefaultWithOneLogLine) {
    auto& lib = FontLibrary::instance();
    testsupport::LogCapture log;
    // Four lookups but two distinct misses: the first three differ at most in case and share one
    // log line, the path gets its own. The folder is put in front here because it is known only at
    // run time.
    for (std::string name : {"No Such Family", "no such family", "No Such Family", "missing.ttf"})
        EXPECT_EQ(lib.resolve(name == "missing.ttf" ? dir + "/" + name : name), lib.defaultFace()) << name;
    EXPECT_EQ(log.count("No Such Family"), 1);
    EXPECT_EQ(log.count("missing.ttf"), 1);
    // Registering the name later makes it resolve.
    ASSERT_TRUE(lib.registerBytes("No Such Family", std::string(openfl::embeddedFontBytes(openfl::kRoundedFontName))));
    // A remembered miss would still give the default, whose family is DejaVu Sans, so the family
    // name tells the two apart.
    EXPECT_EQ(lib.resolve("No Such Family")->familyName(), "Comfortaa");
}

TEST_F(FontFolder, BadFontBytesAreRefusedWithALogLine) {
    testsupport::LogCapture log;
    EXPECT_FALSE(FontLibrary::instance().registerBytes("broken", "abc"));
    EXPECT_EQ(log.count("broken"), 1);
}

TEST_F(FontFolder, ScriptsRegisterAndEnumerateFonts) {
    platform::registerClasses();
    const auto* cls = rt::resolveClass("openfl.text.Font");
    ASSERT_TRUE(cls);
    const rt::Value byName[] = {rt::Value("nokiafc22.ttf")};
    auto r = rt::callStatic(cls, "registerFont", byName);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(rt::getField(r.value, "fontName").asString(), "DejaVu Sans");
    EXPECT_EQ(rt::getField(r.value, "fontType").asString(), "embedded");
    const rt::Value byPath[] = {rt::Value(dir + "/Plain.TTF")};
    ASSERT_TRUE(rt::callStatic(cls, "registerFont", byPath).ok());
    const rt::Value none[] = {rt::Value("No Such Font")};
    auto missing = rt::callStatic(cls, "registerFont", none);
    // An unknown font is a null result, not a failed call, so a script can test for it.
    EXPECT_TRUE(missing.ok() && missing.value.isNull());

    auto list = rt::callStatic(cls, "enumerateFonts", {});
    ASSERT_TRUE(list.ok() && list.value.isArray());
    std::vector<std::string> families;
    for (const auto& f : *list.value.asArray()) families.push_back(rt::getField(f, "fontName").asString());
    // The two embedded fonts come first. Registering nokiafc22.ttf by name adds no entry, as it is
    // already there; Plain.TTF adds the third, so equal family names are not merged; the missing
    // font adds nothing.
    EXPECT_EQ(families, (std::vector<std::string>{"DejaVu Sans", "Comfortaa", "DejaVu Sans"}));
}

TEST_F(FontFolder, BuiltInFontsAreReadInPlaceAndScriptBytesAreCopied) {
    const std::string_view builtIn = openfl::embeddedFontBytes(openfl::kDefaultFontName);
    auto face = FontLibrary::instance().defaultFace();
    ASSERT_TRUE(face);
    // Equal addresses, not just equal contents, show that no copy was made.
    EXPECT_EQ(face->bytes().data(), builtIn.data());
    // Registering the same program bytes again under the name keeps the one face.
    auto again = openfl::Font::registerBuiltIn(std::string(openfl::kDefaultFontName), builtIn);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->face(), face);
    auto other = openfl::Font::registerBuiltIn("assets/fonts/copy.ttf", builtIn);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->face()->bytes().data(), builtIn.data());
    EXPECT_EQ(other->face()->familyName(), "DejaVu Sans");
    EXPECT_FALSE(openfl::Font::registerBuiltIn("assets/fonts/none.ttf", {}));
    // Bytes a script hands over live only for the call: the font keeps its own copy.
    std::string bytes(builtIn);
    auto fromScript = openfl::Font::registerFont("scripted.ttf", bytes);
    ASSERT_TRUE(fromScript);
    EXPECT_NE(fromScript->face()->bytes().data(), bytes.data());
    // The length stays the same, so the buffer is overwritten in place. A face still reading it
    // would find only zeros, and the glyph check below would fail.
    bytes.assign(bytes.size(), '\0');
    EXPECT_GT(fromScript->face()->glyph(U'A', 16, false).width, 0);
}

TEST(FontLibrary, GameFamilyNamesResolveThroughTheContentFamilyTable) {
    if (!rt::fs::isFile("assets/fonts/families.json")) GTEST_SKIP() << "no built-in content in the run folder";
    auto& lib = FontLibrary::instance();
    // There is no fixture here, so the test resets the shared library itself, now and at the end.
    lib.reset();
    auto face = lib.find("VCR OSD Mono");
    ASSERT_TRUE(face);
    EXPECT_EQ(face, lib.find("assets/fonts/vcr.ttf"));
    lib.reset();
}

TEST_F(FontFolder, AFamilyTableOrFontThatIsNotARegularFileIsRefusedAtOnce) {
    rt::fs::remove(dir + "/families.json");
    // Opening a pipe for reading normally blocks until a writer comes, so a loader that opened it
    // before checking its type would hang the test. The regular families.json is removed first
    // because mkfifo fails on an existing path.
    ASSERT_EQ(::mkfifo((dir + "/families.json").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir + "/pipe.ttf").c_str(), 0600), 0);
    auto& lib = FontLibrary::instance();
    testsupport::LogCapture log;
    EXPECT_FALSE(lib.loadFamilyTable(dir + "/families.json"));
    EXPECT_FALSE(lib.registerFile(dir + "/pipe.ttf"));
    EXPECT_EQ(log.count("not a regular file"), 1);
    EXPECT_EQ(log.count("pipe.ttf] font file not found"), 1);
    // One line per refusal and nothing more.
    EXPECT_EQ(log.lines().size(), 2u);
    rt::fs::remove(dir + "/pipe.ttf");
}
