/*
 * Checks how Song finds, parses and converts chart files. The tests place charts in a scratch run
 * folder, load them with Song::loadFromJson, which formats the names, picks a mod or asset copy
 * and converts older layouts, and compare the resulting map. The mod folder and the next stage
 * folder are static state that a load reads or writes. Unusable input must end in ContentError.
 */
#include "source/song/Song.h"

#include <gtest/gtest.h>

#include "runtime/json/Json.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/ContentError.h"
#include "source/shell/Paths.h"
#include "source/song/StageData.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/SongDataFixture.h"

using testsupport::ScratchRunDir;

namespace {

class SongTest : public testsupport::SongDataFixture {};

// Members are written in their stored order, so comparing this text also checks where a conversion
// puts new keys.
std::string json(const rt::Value& v) { return rt::json::stringify(v); }

rt::MapRef section(const rt::MapRef& song, std::size_t i) {
    return (*song->get("notes").asArray())[i].asMap();
}

}  // namespace

// Both names are lowercased and their spaces become hyphens, which leads to
// old-layout/old-layout-hard.json. The title inside the chart keeps its own spelling.
TEST_F(SongTest, LoadsFromTheAssetsUnderFormattedNames) {
    copyChart("legacy.json", "assets/data/old-layout/old-layout-hard.json");
    rt::MapRef song = Song::loadFromJson("Old Layout-hard", "Old Layout");
    EXPECT_EQ(song->get("song").asString(), "Old Layout");
    // The loader marks every chart valid, whatever the file says.
    EXPECT_EQ(song->get("validScore"), rt::Value(true));
    // Unknown members and member order survive the load.
    EXPECT_EQ(song->get("extraKey").asString(), "kept");
    std::vector<std::string> keys = song->keys();
    EXPECT_EQ(keys.front(), "song");
    EXPECT_LT(std::find(keys.begin(), keys.end(), "bpm"), std::find(keys.begin(), keys.end(), "extraKey"));
}

// All three copies exist at once, so the title tells which was chosen. The mods root wins over the
// assets, and a selected mod folder wins over the mods root.
TEST_F(SongTest, ModCopyComesBeforeTheAssets) {
    ScratchRunDir::write("assets/data/tune/tune.json", R"({"song": {"song": "Built In", "notes": [], "bpm": 100}})");
    ScratchRunDir::write("mods/data/tune/tune.json", R"({"song": {"song": "Mods Root", "notes": [], "bpm": 100}})");
    ScratchRunDir::write("mods/pack/data/tune/tune.json", R"({"song": {"song": "Pack", "notes": [], "bpm": 100}})");
    EXPECT_EQ(Song::loadFromJson("tune", "tune")->get("song").asString(), "Mods Root");
    Paths::currentModDirectory = "pack";
    EXPECT_EQ(Song::loadFromJson("tune", "tune")->get("song").asString(), "Pack");
}

TEST_F(SongTest, OlderLayoutMovesEventEntriesOutOfTheSections) {
    copyChart("legacy.json", "assets/data/old-layout/old-layout.json");
    rt::MapRef song = Song::loadFromJson("old-layout", "old-layout");
    // Neighbouring entries both move (the index does not advance after a removal), in section
    // order, each with its own triple; a missing value becomes null.
    EXPECT_EQ(json(song->get("events")),
              R"([[1000,[["Hey!","BF","0.6"]]],[1000,[["Change Scroll Speed","1.2","1"]]],)"
              R"([2600,[["Play Animation",null,null]]]])");
    // Plain notes and notes without a lane stay, in their order.
    EXPECT_EQ(json(section(song, 0)->get("sectionNotes")), "[[1200,2,0],[1300],[1400,null,0]]");
    // A note with a fourth member stays in its section; having extra data does not make it an
    // event.
    EXPECT_EQ(json(section(song, 1)->get("sectionNotes")), R"([[2500,1,120,"Hurt Note"]])");
    EXPECT_EQ(song->get("gfVersion").asString(), "gf-car");
    // The key must be present and hold null, so presence and value are checked separately.
    EXPECT_TRUE(song->has("player3"));
    EXPECT_TRUE(song->get("player3").isNull());
}

// An empty event list stays empty, both notes remain in the section, and player3 keeps its text
// instead of being cleared.
TEST_F(SongTest, ChartWithEventsIsNotConverted) {
    copyChart("current.json", "assets/data/current/current.json");
    rt::MapRef song = Song::loadFromJson("current", "current");
    EXPECT_EQ(json(song->get("events")), "[]");
    EXPECT_EQ(section(song, 0)->get("sectionNotes").asArray()->size(), 2u);
    EXPECT_EQ(song->get("player3").asString(), "unused");
}

// player3 moves to gfVersion only when gfVersion is absent or null. A key that already exists
// keeps its place, so the first case lists player3 before gfVersion, while the second, with
// neither key, adds gfVersion first.
TEST_F(SongTest, BackgroundCharacterConversion) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"player3": "gf-pixel"})", R"({"player3":null,"gfVersion":"gf-pixel","events":[]})"},
        {R"({})", R"({"gfVersion":null,"player3":null,"events":[]})"},
        {R"({"gfVersion": null, "player3": "a"})", R"({"gfVersion":"a","player3":null,"events":[]})"},
        {R"({"gfVersion": "gf", "player3": "a"})", R"({"gfVersion":"gf","player3":"a","events":[]})"},
    };
    for (const auto& [in, out] : cases) {
        rt::MapRef song = rt::json::parse(in).value().asMap();
        // The conversion fails without sections, so an empty list is added for the call and
        // removed again before comparing.
        song->set("notes", rt::Value::array());
        Song::onLoadJson(song);
        song->remove("notes");
        EXPECT_EQ(json(rt::Value(song)), out) << in;
    }
}

TEST_F(SongTest, EventsFileYieldsItsOlderEntriesAndLeavesTheStageFolder) {
    copyChart("events.json", "assets/data/tune/events.json");
    // A marker value: it must still be there after the events file is loaded, and be replaced once
    // an ordinary chart is.
    StageData::forceNextDirectory = "week3";
    rt::MapRef events = Song::loadFromJson("events", "Tune");
    EXPECT_EQ(json(events->get("events")),
              R"([[3000,[["Camera Follow Pos","100","200"]]],[4000,[["Hey!","GF","1"]]],)"
              R"([4000,[["Add Camera Zoom","",""]]]])");
    EXPECT_EQ(StageData::forceNextDirectory, std::optional<std::string>("week3"));

    // Any other chart chooses the folder: the stage "stage" has no file here, so none.
    copyChart("current.json", "assets/data/tune/tune.json");
    Song::loadFromJson("tune", "Tune");
    EXPECT_EQ(StageData::forceNextDirectory, std::optional<std::string>(""));
}

TEST_F(SongTest, ChartTextIsCutAfterItsLastBrace) {
    const std::string body = R"({"song": {"song": "T", "notes": [], "bpm": 100}})";
    // The third text passes an explicit length of 2, because a plain C string would end at its
    // first zero byte and add nothing. The last one ends in a bracket, which must not be taken for
    // the end of the chart.
    const std::string texts[] = {
        body,
        "\n\t " + body + "\r\n\r\n",
        body + std::string("\0\0", 2),
        body + " trailing words ]",
    };
    for (const std::string& text : texts) {
        ScratchRunDir::write("assets/data/t/t.json", text);
        EXPECT_EQ(Song::loadFromJson("t", "t")->get("song").asString(), "T");
    }
}

// The texts fail at different stages: nothing to parse, no closing brace, broken syntax before the
// last brace, a root that is not an object, a "song" that is not an object, and no "song" at all.
// Callers get the same error type for each, and for a missing file.
TEST_F(SongTest, UnusableTextsRaiseTheChartError) {
    // A text without any "}" fails exactly like malformed JSON instead of never finishing.
    const char* texts[] = {
        "", "   \n", R"({"song": {"song": "T")", R"({"song": {} ,})", "[1, 2]",
        R"({"song": "just text"})", R"({"other": {}})",
    };
    for (const char* text : texts) {
        ScratchRunDir::write("assets/data/t/t.json", text);
        EXPECT_THROW(Song::loadFromJson("t", "t"), ContentError) << text;
    }
    EXPECT_THROW(Song::loadFromJson("missing", "t"), ContentError);
    // The conversion needs sections with notes.
    ScratchRunDir::write("assets/data/t/t.json", R"({"song": {"notes": [{"sectionBeats": 4}]}})");
    // This text parses correctly; the error comes from the section having no "sectionNotes". The
    // next one lacks "notes" altogether.
    EXPECT_THROW(Song::loadFromJson("t", "t"), ContentError);
    ScratchRunDir::write("assets/data/t/t.json", R"({"song": {"bpm": 100}})");
    EXPECT_THROW(Song::loadFromJson("t", "t"), ContentError);
}

// One formatting pass removes a single full stop, so "v1.2.3" becomes "v12.3" and finds the file.
// Passing "v12.3" gives "v123", which does not exist, so callers must hand over the unformatted
// name.
TEST_F(SongTest, NamesAreFormattedOnceMore) {
    ScratchRunDir::write("assets/data/v12.3/v12.3.json", R"({"song": {"song": "V", "notes": [], "bpm": 100}})");
    EXPECT_EQ(Song::loadFromJson("v1.2.3", "V1.2.3")->get("song").asString(), "V");
    // A name formatted already loses its next full stop here.
    EXPECT_THROW(Song::loadFromJson("v12.3", "v12.3"), ContentError);
}

// A folder that climbs out with ".." raises the same error as a missing chart, and the refusal
// also leaves a log line.
TEST_F(SongTest, NamesThatLeaveTheContentFoldersCountAsMissing) {
    testsupport::LogCapture log;
    EXPECT_THROW(Song::loadFromJson("x", "../../../../etc"), ContentError);
    EXPECT_GE(log.count("refused"), 1);
}

TEST_F(SongTest, ClassesAreReachableByName) {
    // The three arguments are title, sections and tempo; the remaining fields checked below come
    // from defaults.
    auto made = rt::createInstance("Song", std::vector<rt::Value>{rt::Value("Tune"), rt::Value::array(), rt::Value(150)});
    ASSERT_TRUE(made.ok());
    const rt::Value song = made.value;
    const std::pair<const char*, const char*> fields[] = {
        {"song", "Tune"}, {"bpm", "150"}, {"needsVoices", "true"}, {"speed", "1"}, {"player1", "bf"},
        {"player2", "dad"}, {"gfVersion", "gf"}, {"events", "null"}, {"arrowSkin", "null"}, {"stage", "null"},
    };
    for (const auto& [name, text] : fields) EXPECT_EQ(rt::getField(song, name).toString(), text) << name;

    // The capture has to be open before the Section is made, because creating it writes the line
    // counted below.
    testsupport::LogCapture log;
    auto sectionMade = rt::createInstance("Section", std::vector<rt::Value>{});
    ASSERT_TRUE(sectionMade.ok());
    EXPECT_EQ(rt::getField(sectionMade.value, "sectionBeats").toString(), "4");
    EXPECT_EQ(rt::getField(sectionMade.value, "mustHitSection").toString(), "true");
    EXPECT_EQ(log.count("test created section: 4"), 1);
    EXPECT_EQ(rt::getStatic(rt::resolveClass("Section"), "COPYCAT").toString(), "0");

    // The result is the inner "song" map, not the whole document, with validScore forced to true.
    // Parsing alone does not run the conversion, so a chart without "notes" is accepted here
    // although loadFromJson rejects one.
    auto loaded = rt::callStatic(rt::resolveClass("Song"), "parseJSONshit",
                                 std::vector<rt::Value>{rt::Value(R"({"song": {"validScore": false}})")});
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(json(loaded.value), R"({"validScore":true})");
}
