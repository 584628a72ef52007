/*
 * Checks how a chart is turned into the asset folder its stage needs, and how stage files are
 * found and parsed. SetUp writes small stage files into the scratch run folder, and the tests call
 * StageData directly or through reflection. loadDirectory leaves its result in the static
 * forceNextDirectory, where no value and empty text are different outcomes: empty text means the
 * stage's file was not found.
 */
#include "source/song/StageData.h"

#include <gtest/gtest.h>

#include "runtime/json/Json.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/ContentError.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/SongDataFixture.h"

using testsupport::ScratchRunDir;

namespace {

class StageDataTest : public testsupport::SongDataFixture {
protected:
    void SetUp() override {
        SongDataFixture::SetUp();
        ScratchRunDir::write("assets/stages/limo.json", R"({"directory": "week4", "defaultZoom": 0.9})");
        ScratchRunDir::write("assets/stages/spooky.json", R"({"directory": "week2"})");
        ScratchRunDir::write("assets/stages/stage.json", R"({"defaultZoom": 0.9})");
        ScratchRunDir::write("assets/stages/philly.json", R"({"directory": "week3"})");
        // Same name as the assets copy but another directory, so the result tells which copy was
        // read.
        ScratchRunDir::write("mods/stages/philly.json", R"({"directory": "modweek"})");
    }
};

}  // namespace

TEST_F(StageDataTest, ChoosesTheStageFolderOfAChart) {
    using Dir = std::optional<std::string>;
    // The expected folders follow from the files of SetUp: "Satin Panties" becomes
    // "satin-panties", which leads to limo and "week4"; "SOUTH" becomes "south", which leads to
    // spooky and "week2".
    const std::pair<const char*, Dir> cases[] = {
        // The chart's own stage always wins.
        {R"({"stage": "limo", "song": "tutorial"})", "week4"},
        // By song name, lower-cased with blanks made "-".
        {R"({"song": "Satin Panties"})", "week4"},
        {R"({"song": "SOUTH"})", "week2"},
        // Punctuation is kept, so this is no table entry.
        {R"({"song": "south!"})", std::nullopt},
        {R"({"song": "tutorial"})", std::nullopt},
        {R"({})", std::nullopt},
        // A present but empty stage is a stage without a file.
        {R"({"stage": "", "song": "south"})", ""},
        {R"({"stage": "nowhere"})", ""},
        // The mods' copy comes first.
        {R"({"song": "philly nice"})", "modweek"},
    };
    for (const auto& [chart, dir] : cases) {
        // A leftover value exposes a call that assigns nothing: the cases expecting nullopt pass
        // only if loadDirectory clears it.
        StageData::forceNextDirectory = "before";
        rt::MapRef song = rt::json::parse(chart).value().asMap();
        // Taken before the call, since song is a shared reference through which the record could
        // be changed.
        const std::string text = rt::json::stringify(rt::Value(song));
        StageData::loadDirectory(song);
        EXPECT_EQ(StageData::forceNextDirectory, dir) << chart;
        // The choice is not written into the chart.
        EXPECT_EQ(rt::json::stringify(rt::Value(song)), text) << chart;
    }
}

TEST_F(StageDataTest, ReadsStageFiles) {
    rt::MapRef limo = StageData::getStageFile("limo");
    ASSERT_TRUE(limo);
    EXPECT_EQ(rt::json::stringify(rt::Value(limo)), R"({"directory":"week4","defaultZoom":0.9})");
    EXPECT_FALSE(StageData::getStageFile("nowhere"));
    EXPECT_EQ(StageData::getStageFile("philly")->get("directory").asString(), "modweek");

    // Cut off after the colon, so the file is found but does not parse; that throws, unlike a
    // missing file, which gives null.
    ScratchRunDir::write("assets/stages/broken.json", R"({"directory": )");
    EXPECT_THROW(StageData::getStageFile("broken"), ContentError);
}

TEST_F(StageDataTest, StageNamesThatLeaveTheContentFoldersCountAsMissing) {
    // Two levels up from assets/stages is the run folder, so "../../elsewhere/stages/limo" would
    // land on this file if it were followed. A null result therefore shows a refusal, not just an
    // absent file.
    ScratchRunDir::write("elsewhere/stages/limo.json", R"({"directory": "outside"})");
    testsupport::LogCapture log;
    for (const char* name :
         {"../elsewhere/stages/limo", "../../elsewhere/stages/limo", "../../limo", "/tmp/limo", "C:limo"}) {
        EXPECT_FALSE(StageData::getStageFile(name)) << name;
        rt::MapRef song = std::make_shared<rt::ValueMap>();
        song->set("stage", name);
        StageData::loadDirectory(song);
        EXPECT_EQ(StageData::forceNextDirectory, std::optional<std::string>("")) << name;
    }
    EXPECT_GE(log.count("refused"), 4);
    // A ".." that stays inside is resolved, as in every other content path.
    ASSERT_TRUE(StageData::getStageFile("a/../limo"));
    EXPECT_EQ(StageData::getStageFile("a/../limo")->get("directory").asString(), "week4");
}

TEST_F(StageDataTest, ReachableByName) {
    const rt::ClassInfo* cls = rt::resolveClass("StageData");
    EXPECT_TRUE(rt::getStatic(cls, "forceNextDirectory").isNull());
    auto song = std::make_shared<rt::ValueMap>();
    song->set("stage", "spooky");
    ASSERT_TRUE(rt::callStatic(cls, "loadDirectory", std::vector<rt::Value>{rt::Value(song)}).ok());
    EXPECT_EQ(rt::getStatic(cls, "forceNextDirectory").toString(), "week2");
    // A null value set through reflection empties the optional, the reverse of the null read
    // above.
    ASSERT_TRUE(rt::setStatic(cls, "forceNextDirectory", rt::Value()));
    EXPECT_FALSE(StageData::forceNextDirectory);
    auto file = rt::callStatic(cls, "getStageFile", std::vector<rt::Value>{rt::Value("limo")});
    EXPECT_EQ(rt::getField(file.value, "directory").toString(), "week4");
}
