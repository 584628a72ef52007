/*
 * Checks how week files from the assets, the mods root and the mod folders are merged into one
 * ordered list, and how the current week and mod folder are picked. reloadWeekFiles fills two
 * statics that belong together: weeksList holds the keys in order, and weeksLoaded maps a key to
 * its WeekData. The lookups read those statics, so a test reloads before it asks for a week.
 */
#include "source/song/WeekData.h"

#include <gtest/gtest.h>

#include "runtime/reflect/Reflect.h"
#include "source/shell/ContentError.h"
#include "source/shell/Paths.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/SongDataFixture.h"

using testsupport::ScratchRunDir;

namespace {

// A minimal week file. [extra] goes in just before the closing brace, so it has to start with its
// own comma. Neither text is escaped: a quote in [name] would break the JSON.
std::string week(std::string_view name, std::string_view extra = "") {
    return R"({"songs": [["Tune", "dad", [1, 2, 3]]], "weekName": ")" + std::string(name) + "\"" +
           std::string(extra) + "}";
}

// Week files spread over the assets, the mods root and five mod folders, with a mod list that
// enables, disables and repeats mods.
class WeekDataTest : public testsupport::SongDataFixture {
protected:
    void SetUp() override {
        SongDataFixture::SetUp();
        // The blank line in the middle is an entry too: its key is empty, which leads to the file
        // named .json written next.
        ScratchRunDir::write("assets/weeks/weekList.txt", "week1\n\nweek2\n");
        ScratchRunDir::write("assets/weeks/.json", week("assets nameless"));
        ScratchRunDir::write("assets/weeks/week1.json", week("assets week1"));
        ScratchRunDir::write("assets/weeks/week2.json", week("assets week2", R"(, "hideFreeplay": true)"));
        ScratchRunDir::write("assets/weeks/shared.json", week("assets shared"));
        // An empty file counts as no week and is passed over, whereas malformed JSON makes the
        // reload throw.
        ScratchRunDir::write("assets/weeks/broken.json", "");
        ScratchRunDir::write("mods/weeks/week1.json", week("root week1"));
        ScratchRunDir::write("mods/foo/weeks/week1.json", week("foo week1"));
        ScratchRunDir::write("mods/foo/weeks/week2.json", week("foo week2"));
        ScratchRunDir::write("mods/foo/weeks/shared.json", week("foo shared"));
        ScratchRunDir::write("mods/foo/weeks/extra.json", week("foo extra", R"(, "hideStoryMode": true)"));
        // zeta stands before alpha, and the expected lists keep that order, so a mod's
        // weekList.txt goes before a sorted listing.
        ScratchRunDir::write("mods/bar/weeks/weekList.txt", "zeta\nalpha");
        ScratchRunDir::write("mods/bar/weeks/alpha.json", week("bar alpha"));
        ScratchRunDir::write("mods/bar/weeks/zeta.json", week("bar zeta"));
        ScratchRunDir::write("mods/baz/weeks/bazweek.json", week("baz"));
        ScratchRunDir::write("mods/images/weeks/imgweek.json", week("images"));
        ScratchRunDir::write("mods/qux/weeks/quxweek.json", week("qux"));
        ScratchRunDir::makeFolder("mods/qux/weeks/folder.json");
        // For reloadWeekFiles the first line of a mod decides: foo stays on despite the later
        // foo|0, and baz stays off despite the later baz|1. The line bar has no flag and counts as
        // enabled there. qux is not listed, yet its weeks are still loaded, after those of the
        // listed mods.
        ScratchRunDir::write("modsList.txt", "bar\nfoo|1\nbaz|0\nbaz|1\nimages|1\nfoo|0\n");
    }

    // "key=weekName@folder" for every week of the list, in order.
    static std::vector<std::string> listed() {
        std::vector<std::string> out;
        for (const rt::Value& key : *WeekData::weeksList) {
            auto w = WeekData::weeksLoaded->get(key.asString()).asObjectOf<WeekData>();
            out.push_back(key.asString() + "=" + w->weekName + "@" + w->folder);
        }
        return out;
    }
};

}  // namespace

// The first copy of a key that is not hidden wins. week1 exists in the mods root, assets and foo,
// and the root's is taken; shared exists in assets and foo, and the assets' is taken.
TEST_F(WeekDataTest, BuildsTheFreePlayListAcrossAssetsAndMods) {
    WeekData::reloadWeekFiles(false);
    const std::vector<std::string> expected = {
        // The built-in list's keys first: mods root, then assets, then the mods.
        "week1=root week1@",
        "=assets nameless@",
        "week2=foo week2@foo",  // the built-in copy is hidden in free play
        // Then each directory's files: assets, then the mods in mod-list order, then the rest.
        "shared=assets shared@",
        "zeta=bar zeta@bar",
        "alpha=bar alpha@bar",
        "extra=foo extra@foo",
        "quxweek=qux@qux",
    };
    EXPECT_EQ(listed(), expected);
}

// hideFreeplay has no effect here, so week2 comes from assets instead of foo. extra drops out
// because of its hideStoryMode, which leaves seven entries rather than eight.
TEST_F(WeekDataTest, BuildsTheStoryList) {
    // The story menu sets the gameplay screen's flag before it rebuilds the list.
    PlayStateStatics::isStoryMode = true;
    WeekData::reloadWeekFiles(true);
    const std::vector<std::string> expected = {
        "week1=root week1@", "=assets nameless@", "week2=assets week2@", "shared=assets shared@",
        "zeta=bar zeta@bar", "alpha=bar alpha@bar", "quxweek=qux@qux",
    };
    EXPECT_EQ(listed(), expected);
}

TEST_F(WeekDataTest, WithoutAModListEveryModFolderCounts) {
    std::filesystem::remove("modsList.txt");
    WeekData::reloadWeekFiles(false);
    // Folder order is then the sorted listing: bar, baz, foo, qux (images is never a mod).
    const std::vector<std::string> all = listed();
    // Stops the test before begin() + 3 could run past the end. The three skipped entries are the
    // keys from the assets' weekList.txt.
    ASSERT_GE(all.size(), 3u);
    const std::vector<std::string> tail(all.begin() + 3, all.end());
    const std::vector<std::string> expected = {
        "shared=assets shared@", "zeta=bar zeta@bar", "alpha=bar alpha@bar", "bazweek=baz@baz",
        "extra=foo extra@foo", "quxweek=qux@qux",
    };
    EXPECT_EQ(tail, expected);
}

TEST_F(WeekDataTest, CurrentWeekAndModFolder) {
    WeekData::reloadWeekFiles(false);
    // Story week 0.
    ASSERT_TRUE(WeekData::getCurrentWeek());
    EXPECT_EQ(WeekData::getCurrentWeek()->fileName, "week1");
    EXPECT_EQ(WeekData::getWeekFileName().toString(), "week1");

    // extra was loaded from mods/foo, so its folder is foo; the call without a week clears the
    // directory again.
    WeekData::setDirectoryFromWeek(WeekData::weeksLoaded->get("extra").asObjectOf<WeekData>());
    EXPECT_EQ(Paths::currentModDirectory, "foo");
    WeekData::setDirectoryFromWeek();
    EXPECT_EQ(Paths::currentModDirectory, "");

    // The first "|1" line wins; a line without a bar is skipped here.
    WeekData::loadTheFirstEnabledMod();
    EXPECT_EQ(Paths::currentModDirectory, "foo");
    // The file is read again at each call. Blanks around a line are trimmed, and gone is chosen
    // although the test creates no such mod folder.
    ScratchRunDir::write("modsList.txt", "bar\n  gone|1  \nfoo|1");
    WeekData::loadTheFirstEnabledMod();
    EXPECT_EQ(Paths::currentModDirectory, "gone");
    std::filesystem::remove("modsList.txt");
    WeekData::loadTheFirstEnabledMod();
    EXPECT_EQ(Paths::currentModDirectory, "");

    // storyWeek is an index into weeksList, which holds week1, the empty key and then week2 at 2.
    // An index past the end gives null, not an error.
    PlayStateStatics::storyWeek = 2;
    EXPECT_EQ(WeekData::getCurrentWeek()->fileName, "week2");
    PlayStateStatics::storyWeek = 99;
    EXPECT_FALSE(WeekData::getCurrentWeek());
    EXPECT_TRUE(WeekData::getWeekFileName().isNull());
    WeekData::weeksList = std::make_shared<rt::Array>();
    EXPECT_FALSE(WeekData::getCurrentWeek());
    EXPECT_TRUE(WeekData::getWeekFileName().isNull());
}

TEST_F(WeekDataTest, WeekFilesAndNewWeeks) {
    EXPECT_FALSE(WeekData::getWeekFile("assets/weeks/broken.json"));
    EXPECT_FALSE(WeekData::getWeekFile("assets/weeks/none.json"));
    ScratchRunDir::write("mods/qux/weeks/bad.json", "{\"songs\": [");
    EXPECT_THROW(WeekData::reloadWeekFiles(false), ContentError);

    rt::MapRef a = WeekData::createWeekFile();
    rt::MapRef b = WeekData::createWeekFile();
    EXPECT_EQ(a->keys(), (std::vector<std::string>{"songs", "hiddenUntilUnlocked", "hideFreeplay", "weekBackground",
                                                   "difficulties", "weekCharacters", "storyName", "weekName",
                                                   "freeplayColor", "hideStoryMode", "weekBefore", "startUnlocked"}));
    EXPECT_EQ(rt::Value(a).toString(),
              "{songs: [[Beep,icon,[146,113,253]]], hiddenUntilUnlocked: false, hideFreeplay: false, "
              "weekBackground: replace, difficulties: , weekCharacters: [,,], storyName: Type New Week Here, "
              "weekName: Type Custom Week, freeplayColor: [146,113,253], hideStoryMode: false, "
              "weekBefore: Type Week Before Here, startUnlocked: true}");
    // Emptying one record's songs must leave the other's alone, so the nested arrays have to be
    // built anew on each call, not shared as defaults.
    a->get("songs").asArray()->clear();
    EXPECT_EQ(b->get("songs").asArray()->size(), 1u);
    EXPECT_NE(a->get("freeplayColor").asArray(), b->get("freeplayColor").asArray());
}

TEST_F(WeekDataTest, MissingAndMistypedMembersReadAsEmpty) {
    auto file = std::make_shared<rt::ValueMap>();
    // The number 1 is not converted to true, and text in place of a list gives a null songs;
    // neither throws.
    file->set("startUnlocked", 1);
    file->set("songs", "not a list");
    file->set("storyName", "Story");
    WeekData w(file, "key");
    EXPECT_FALSE(w.startUnlocked);
    EXPECT_FALSE(w.songs);
    EXPECT_EQ(w.storyName, "Story");
    EXPECT_EQ(w.weekName, "");
    EXPECT_EQ(w.fileName, "key");
    EXPECT_EQ(w.folder, "");
}

TEST_F(WeekDataTest, ModAndWeekNamesStayInsideTheContentFolders) {
    ScratchRunDir::write("outside/weeks/escape.json", week("escape"));
    // Two levels up from assets/weeks is the run folder, so this entry points at
    // outside/weeks/escape.json, and the mod name ../outside reaches the same file from mods. Both
    // have to be refused, hence at least two log entries.
    ScratchRunDir::write("assets/weeks/weekList.txt", "week1\n../../outside/weeks/escape\n");
    ScratchRunDir::write("modsList.txt", "../outside|1\n");
    testsupport::LogCapture log;
    WeekData::reloadWeekFiles(false);
    for (const std::string& entry : listed()) EXPECT_EQ(entry.find("escape"), std::string::npos) << entry;
    EXPECT_GE(log.count("refused"), 2);
}

TEST_F(WeekDataTest, ReachableByName) {
    const rt::ClassInfo* cls = rt::resolveClass("WeekData");
    ASSERT_TRUE(rt::callStatic(cls, "reloadWeekFiles", std::vector<rt::Value>{}).ok());
    // Eight entries is the free play list, while the story list has seven, so the argument left
    // out above defaults to false.
    EXPECT_EQ(rt::getStatic(cls, "weeksList").asArray()->size(), 8u);
    auto current = rt::callStatic(cls, "getCurrentWeek", std::vector<rt::Value>{});
    EXPECT_EQ(rt::getField(current.value, "weekName").toString(), "root week1");
    EXPECT_EQ(rt::getField(current.value, "songs").toString(), "[[Tune,dad,[1,2,3]]]");
    auto made = rt::createInstance("WeekData", std::vector<rt::Value>{rt::Value(WeekData::createWeekFile()),
                                                                     rt::Value("fresh")});
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(rt::getField(made.value, "storyName").toString(), "Type New Week Here");
    EXPECT_EQ(rt::getField(made.value, "startUnlocked").toString(), "true");
    // The new week has no folder, so passing it leaves the current mod directory empty.
    ASSERT_TRUE(rt::callStatic(cls, "setDirectoryFromWeek", std::vector<rt::Value>{made.value}).ok());
    EXPECT_EQ(Paths::currentModDirectory, "");
}
