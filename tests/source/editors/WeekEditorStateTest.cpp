/*
 * These tests drive the week editor and its freeplay page by putting text or numbers into their
 * controls and sending the change event by hand, then check the shown texts, the week record and
 * the saved JSON. The fixture opens a fresh editor page before each test. Both pages work on the
 * same record object, so an edit made through one is seen by the other. The name of the file to
 * save is a static of WeekEditorState, so it outlives a page and has to be considered whenever a
 * test switches screens.
 */
#include "source/editors/WeekEditorState.h"

#include <gtest/gtest.h>

#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/json/Json.h"
#include "runtime/reflect/Reflect.h"
#include "source/song/WeekData.h"
#include "source/editors/WeekEditorFreeplayState.h"
#include "tests/source/editors/FileEditorFixture.h"

namespace {

using editors::WeekEditorFreeplayState;
using editors::WeekEditorState;

class WeekEditorStateTest : public testsupport::FileEditorFixture {
protected:
    // The stale name is planted before the page is built. A page made without a record must
    // replace it with "weektest", which the first test then sees in the input box and in the
    // suggested file name.
    void SetUp() override {
        FileEditorFixture::SetUp();
        WeekEditorState::weekFileName = "left over";
        week_ = std::make_shared<WeekEditorState>();
        showAtOnce(week_);
    }
    // The test's own reference to the page goes first, so it does not hold the page while the base
    // fixture cleans up. The static files reference is cleared as well, because it would otherwise
    // carry over into the next test.
    void TearDown() override {
        week_.reset();
        FileEditorFixture::TearDown();
        WeekEditorState::files.reset();
    }
    // Saves the record and returns the text that reached the disk. The dialog's answer is queued
    // before saveWeek asks for it, and one step lets the save finish before the file is read. The
    // request stays in dialog_->requests(), where callers look up the suggested name.
    std::string saved(const rt::MapRef& weekFile, const std::string& name = "out.json") {
        dialog_->choose(scratch(name));
        WeekEditorState::saveWeek(weekFile);
        step();
        return readFile(name);
    }
    // Types [text] into [input] of [page] (the first page by default).
    void type(const flixel::FlxUIInputTextRef& input, const std::string& text,
              std::shared_ptr<WeekEditorState> page = nullptr) {
        // Assigning the text is only half of an edit: the page reacts to the event, so both are
        // needed and in this order. After a screen switch the new page must be passed in, since
        // week_ still points to the first one.
        input->text = text;
        (page ? page : week_)->getEvent(flixel::FlxUI::CHANGE_INPUT_TEXT, rt::Value(input), rt::Value());
    }
    static std::string json(const rt::Value& v) { return rt::json::stringify(v); }

    std::shared_ptr<WeekEditorState> week_;
};

TEST_F(WeekEditorStateTest, ANewWeekShowsTheDefaultsAndSavesItsTwelveKeysAsWeektest) {
    // The track list shows each song in capitals with a line break after it, while the songs input
    // below keeps the name as stored.
    EXPECT_EQ(week_->txtTracklist->text.get(), "BEEP\n");
    EXPECT_EQ(week_->txtWeekTitle->text.get(), "TYPE NEW WEEK HERE");
    EXPECT_EQ(week_->weekFileInputText->text.get(), "weektest");
    EXPECT_EQ(week_->backgroundInputText->text.get(), "replace");
    EXPECT_EQ(week_->songsInputText->text.get(), "Beep");
    EXPECT_FALSE(week_->lock->visible);
    EXPECT_EQ(saved(week_->weekFile), fixture("editors/week.json"));
    EXPECT_EQ(dialog_->requests().at(0).suggestedName, "weektest.json");
}

TEST_F(WeekEditorStateTest, TheSongListKeepsRowsByPlaceAndGivesNewRowsTheNewSongIcon) {
    // Each case gives the songs before the edit as JSON, the text typed, and the songs expected
    // afterwards.
    struct Case {
        const char* label;
        std::string rows;
        const char* text;
        std::string expected;
    };
    const std::string icon = R"(["Old","icon",[1,2,3]])";
    // Names are split at commas and trimmed, so " A, B,, D " gives four rows: A, B, an empty name
    // and D. A row keeps its icon and colour by position, not by name. The icon is tested by the
    // number its text starts with: "2dad" reads as 2 and " -7" as -7, so both are replaced along
    // with their colours, while "0x" and "-0" read as 0 and stay.
    const Case cases[] = {
        {"a new week's row keeps its word icon", "[" + icon + "]", " A, B,, D ",
         R"([["A","icon",[1,2,3]],["B","weektest",[146,113,253]],["","weektest",[146,113,253]],)"
         R"(["D","weektest",[146,113,253]]])"},
        {"shortening drops the last rows", R"([["a","dad",[1,2,3]],["b","x",[4,5,6]],["c","y",[7,8,9]]])", "first",
         R"([["first","dad",[1,2,3]]])"},
        {"an icon reading as a non-zero number is replaced", R"([["a","2dad",[1,2,3]],["b"," -7",[1,2,3]]])", "a,b",
         R"([["a","weektest",[146,113,253]],["b","weektest",[146,113,253]]])"},
        {"an icon reading as zero is kept", R"([["a","0x",[1,2,3]],["b","-0",[4,5,6]]])", "a,b",
         R"([["a","0x",[1,2,3]],["b","-0",[4,5,6]]])"},
        {"a row without an icon gets one", R"([["a"]])", "a", R"([["a","weektest",[146,113,253]]])"},
        {"an empty text is one song without a name", R"([["a","dad",[1,2,3]],["b","dad",[1,2,3]]])", "",
         R"([["","dad",[1,2,3]]])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // applySongList changes the record in place, so each case starts from a new one.
        auto weekFile = WeekData::createWeekFile();
        weekFile->set("songs", rt::json::parse(c.rows).value());
        WeekEditorState::applySongList(weekFile, c.text);
        EXPECT_EQ(json(weekFile->get("songs")), c.expected);
    }

    // The same splitting through the page: the empty third name still takes a line of its own in
    // the track list.
    type(week_->songsInputText, "One, Two,, Four");
    EXPECT_EQ(week_->txtTracklist->text.get(), "ONE\nTWO\n\nFOUR\n");
}

TEST_F(WeekEditorStateTest, TheWeekFileNameNamesTheSaveOnBothPages) {
    // The name is trimmed before it goes into the static, and the image path in the warning uses
    // the trimmed form.
    type(week_->weekFileInputText, "  myweek ");
    EXPECT_EQ(WeekEditorState::weekFileName, "myweek");
    EXPECT_TRUE(week_->missingFileText->visible);
    EXPECT_EQ(week_->missingFileText->text.get(), "MISSING FILE: images/storymenu/myweek.png");
    type(week_->weekFileInputText, "week1");
    EXPECT_TRUE(week_->weekThing->visible) << "a built-in title image";
    EXPECT_FALSE(week_->missingFileText->visible);
    // The display name loses its outer spaces but keeps its case in the record, as the reopened
    // page shows further down; only the title on screen is in capitals.
    type(week_->displayNameInputText, "  Night Walk ");
    type(week_->backgroundInputText, " stage ");
    EXPECT_TRUE(week_->bgSprite->visible);
    EXPECT_EQ(week_->txtWeekTitle->text.get(), "NIGHT WALK");

    // The record is handed over by reference, and the freeplay page must hold this very object.
    // The file name is not passed along: the freeplay save is still suggested as week1.json
    // because the name lives in the static.
    const rt::MapRef record = week_->weekFile;
    flixel::FlxG::switchState(std::make_shared<WeekEditorFreeplayState>(record));
    step();
    auto freeplay = std::dynamic_pointer_cast<WeekEditorFreeplayState>(flixel::FlxG::state());
    ASSERT_TRUE(freeplay);
    EXPECT_EQ(freeplay->weekFile, record);
    saved(freeplay->weekFile);
    EXPECT_EQ(dialog_->requests().back().suggestedName, "week1.json");

    // Opening the editor with a record fills its inputs from that record and leaves the file name
    // alone, unlike opening it without one.
    flixel::FlxG::switchState(std::make_shared<WeekEditorState>(record));
    step();
    auto again = std::dynamic_pointer_cast<WeekEditorState>(flixel::FlxG::state());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->weekFileInputText->text.get(), "week1");
    EXPECT_EQ(again->displayNameInputText->text.get(), "Night Walk");
    // An empty name is accepted as it is, so the image path and the suggested file name consist of
    // little more than their extensions.
    type(again->weekFileInputText, "", again);
    EXPECT_EQ(again->missingFileText->text.get(), "MISSING FILE: images/storymenu/.png");
    saved(again->weekFile);
    EXPECT_EQ(dialog_->requests().back().suggestedName, ".json");

    auto fromHub = rt::createInstance("editors.WeekEditorState", {});
    ASSERT_TRUE(fromHub.ok()) << "the hub opens it by name without a record";
    EXPECT_EQ(WeekEditorState::weekFileName, "weektest") << "a visit from the hub starts afresh";
    EXPECT_NE(fromHub.value.asObjectOf<WeekEditorState>()->weekFile, record);
}

TEST_F(WeekEditorStateTest, TheFreeplayPageRoundsAndClampsTheColourAndKeepsTheIconAsTyped) {
    // The first row has one value to round and two out of range: 12.5 becomes 13, 300 becomes 255
    // and -4 becomes 0. The second row is not selected and must stay untouched.
    week_->weekFile->set("songs", rt::json::parse(R"([["A","dad",[12.5,300,-4]],["B","gf",[1,2,3]]])").value());
    flixel::FlxG::switchState(std::make_shared<WeekEditorFreeplayState>(week_->weekFile));
    step();
    auto page = std::dynamic_pointer_cast<WeekEditorFreeplayState>(flixel::FlxG::state());
    ASSERT_TRUE(page);
    EXPECT_EQ(json(week_->weekFile->get("songs")), R"([["A","dad",[13,255,0]],["B","gf",[1,2,3]]])")
        << "selecting a row writes the rounded, limited stepper values back";
    // The mask drops the alpha byte; 13, 255, 0 is 0x0DFF00.
    EXPECT_EQ(static_cast<std::uint32_t>(page->bg->color.get()) & 0xFFFFFFu, 0x0DFF00u);
    EXPECT_EQ(page->iconInputText->text.get(), "dad");

    // Halves round up: 20.5 is stored as 21 but 20.49 as 20, and 254.5 reaches 255 without passing
    // the limit. Only green changes, so red stays 13 and blue 0.
    const std::pair<double, std::int32_t> steps[] = {{20.5, 21}, {20.49, 20}, {254.5, 255}};
    for (const auto& [value, stored] : steps) {
        page->bgColorStepperG->value = value;
        page->getEvent(flixel::FlxUI::CHANGE_NUMERIC_STEPPER, rt::Value(page->bgColorStepperG), rt::Value());
        EXPECT_EQ(json(week_->weekFile->get("songs").asArray()->at(0)), "[\"A\",\"dad\",[13," + std::to_string(stored) + ",0]]")
            << value;
    }
    // Unlike the week name and the display name, the icon is stored with its spaces.
    page->iconInputText->text = " pico ";
    page->getEvent(flixel::FlxUI::CHANGE_INPUT_TEXT, rt::Value(page->iconInputText), rt::Value());
    EXPECT_EQ(week_->weekFile->get("songs").asArray()->at(0).asArray()->at(1).asString(), " pico ");

    // With two songs, going up from index 0 wraps to 1 and going down from 1 wraps to 0. The icon
    // input has to follow the selection, or the next edit would show the wrong row's icon.
    page->changeSelection(-1);
    EXPECT_EQ(page->curSelected, 1) << "up on the first song selects the last";
    EXPECT_EQ(page->iconInputText->text.get(), "gf");
    page->changeSelection(1);
    EXPECT_EQ(page->curSelected, 0);
}

TEST_F(WeekEditorStateTest, TypingInAFieldBlocksEscapeUntilEnterEndsIt) {
    week_->displayNameInputText->hasFocus = true;
    tap("ESCAPE");
    // The wait gives a screen change time to happen, so still being on the editor shows that the
    // key was ignored and not merely slow to act.
    step(60);
    EXPECT_EQ(testsupport::currentScreenClass(), "editors.WeekEditorState");
    // The volume keys are taken away while a field has the focus, so that typing one of them does
    // not change the volume.
    EXPECT_TRUE(flixel::FlxG::sound->volumeUpKeys.empty());
    tap("ENTER");
    EXPECT_FALSE(week_->displayNameInputText->hasFocus);
    tap("ESCAPE");
    framesUntil([] { return testsupport::currentScreenClass() == "editors.MasterEditorMenu"; });
    EXPECT_EQ(testsupport::currentScreenClass(), "editors.MasterEditorMenu");
}

}  // namespace
