// A week and a character edited in their editors, saved through the save dialog into a mod of a
// scratch game folder, and then met where the game shows them: the week in the story menu and in
// free play, the character in a song.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/ScriptedFileDialog.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/Character.h"
#include "source/objects/HealthIcon.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/menus/SongMetadata.h"
#include "source/editors/CharacterEditorState.h"
#include "source/editors/WeekEditorFreeplayState.h"
#include "source/editors/WeekEditorState.h"
#include "tests/source/editors/FileEditorFixture.h"
#include "tests/source/support/MenuFixture.h"

namespace {

using editors::CharacterEditorState;
using editors::WeekEditorFreeplayState;
using editors::WeekEditorState;
using namespace testsupport::key;

// Both tests follow one pattern: edit through the widgets, queue an answer in dialog_, click the
// save button, then open the screens that read the saved file back. The scripted dialog stands in
// for the system one, so no window waits for a person.
class EditedWeekAndCharacterInAModTest : public testsupport::MenuFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the folders below have relative paths and must land
        // in the scratch game folder.
        MenuFixture::SetUp();
        dialog_ = std::make_shared<dialogs::ScriptedFileDialog>();
        dialogs::FileDialogs::setBackend(dialog_);
        testsupport::ScratchRunDir::makeFolder("mods/Pack/weeks");
        testsupport::ScratchRunDir::makeFolder("mods/Pack/characters");
    }
    void TearDown() override {
        // The dialog backend and the mod directory are static, so both are put back here;
        // otherwise the second test's "Pack" would still be selected for whatever runs next in
        // this process.
        dialogs::FileDialogs::setBackend(nullptr);
        Paths::currentModDirectory.clear();
        MenuFixture::TearDown();
        WeekEditorState::files.reset();
    }
    // A left click at window position ([x], [y]).
    void clickScreen(double x, double y) {
        backend::InputEvent move;
        move.kind = backend::InputEventKind::MouseMove;
        move.x = x;
        move.y = y;
        // Move, press and release are queued one at a time with a frame after each, so the pointer
        // is already over the button when the press arrives, and press and release are seen in
        // different frames.
        host_->window()->queue(move);
        step();
        backend::InputEvent down;
        down.kind = backend::InputEventKind::MouseDown;
        down.button = 0;
        host_->window()->queue(down);
        step();
        backend::InputEvent up;
        up.kind = backend::InputEventKind::MouseUp;
        up.button = 0;
        host_->window()->queue(up);
        step();
    }
    // Types [text] into [input] as the widget reports it to [screen].
    static void type(MusicBeatState& screen, const flixel::FlxUIInputTextRef& input, const std::string& text) {
        // Assigning the text does not by itself tell the screen anything, so the change event is
        // sent by hand with the widget as its sender.
        input->text = text;
        screen.getEvent(flixel::FlxUI::CHANGE_INPUT_TEXT, rt::Value(input), rt::Value());
    }
    static void setStepper(MusicBeatState& screen, const flixel::FlxUINumericStepperRef& stepper, double value) {
        stepper->value = value;
        screen.getEvent(flixel::FlxUI::CHANGE_NUMERIC_STEPPER, rt::Value(stepper), rt::Value());
    }
    static std::string absolute(const std::string& relative) { return std::filesystem::absolute(relative).string(); }

    std::shared_ptr<dialogs::ScriptedFileDialog> dialog_;
};

TEST_F(EditedWeekAndCharacterInAModTest, AWeekEditedOnBothPagesAndSavedIntoAModShowsInTheStoryMenuAndFreePlay) {
    auto week = open<WeekEditorState>();
    type(*week, week->songsInputText, "Fresh Song, Second Song");
    type(*week, week->displayNameInputText, "Edited Week");
    type(*week, week->weekNameInputText, "Edited");
    type(*week, week->weekFileInputText, "myweek");

    clickScreen(640, 660);  // "Freeplay"
    ASSERT_TRUE(stepUntilScreen("editors.WeekEditorFreeplayState"));
    auto page = std::dynamic_pointer_cast<WeekEditorFreeplayState>(flixel::FlxG::state());
    framesUntil([&] { return !page->subState; });  // the fade-in ends
    type(*page, page->iconInputText, "dad");
    // Red and green are only assigned; the single event sent for blue makes the page take over all
    // three. That gives 10, 20, 30, or 0A, 14, 1E in hex, which is the colour checked in free
    // play.
    page->bgColorStepperR->value = 10;
    page->bgColorStepperG->value = 20;
    setStepper(*page, page->bgColorStepperB, 30);
    // Moves the page on to the second song, so the next icon belongs to "Second Song". Its colour
    // steppers are left alone, which is what the default colour check at the end relies on.
    press({DOWN});
    type(*page, page->iconInputText, "bf");

    // The answer must be queued before the click, since the click is what opens the dialog.
    dialog_->choose(absolute("mods/Pack/weeks/myweek.json"));
    clickScreen(760, 695);  // "Save Week"
    ASSERT_EQ(dialog_->requests().size(), 1u);
    EXPECT_EQ(dialog_->requests()[0].suggestedName, "myweek.json");
    ASSERT_TRUE(std::filesystem::exists("mods/Pack/weeks/myweek.json"));

    auto story = open<StoryMenuState>();
    // The list size serves as "not found": if no week matches, at keeps it and the ASSERT_LT below
    // stops the test before the index is used.
    std::size_t at = story->loadedWeeks.size();
    for (std::size_t i = 0; i < story->loadedWeeks.size(); ++i)
        if (story->loadedWeeks[i]->fileName == "myweek") at = i;
    ASSERT_LT(at, story->loadedWeeks.size()) << "the saved week is listed";
    EXPECT_EQ(story->loadedWeeks[at]->storyName, "Edited Week");
    // One press per week, counted from the first entry; the check on curWeek confirms that the
    // menu opened on week 0 and skipped nothing.
    for (std::size_t i = 0; i < at; ++i) press({RIGHT});
    EXPECT_EQ(StoryMenuState::curWeek, static_cast<std::int32_t>(at));
    // The menu shows names in capitals and ends each with a newline, the last one included, while
    // the saved week keeps "Fresh Song" as typed.
    EXPECT_EQ(story->txtTracklist->text.get(), "FRESH SONG\nSECOND SONG\n");
    EXPECT_EQ(story->txtWeekTitle->text.get(), "EDITED WEEK");

    auto freeplay = open<FreeplayState>();
    ASSERT_GE(freeplay->songs.size(), 2u);
    // The mod's songs come last in the free play list, so the two final entries are the week's
    // songs in the order they were typed. The size check above keeps this index from wrapping
    // below zero.
    const auto& fresh = *freeplay->songs[freeplay->songs.size() - 2];
    const auto& second = *freeplay->songs.back();
    EXPECT_EQ(fresh.songName, "Fresh Song");
    EXPECT_EQ(fresh.songCharacter, "dad");
    EXPECT_EQ(fresh.color, static_cast<std::int32_t>(0xFF0A141E));
    EXPECT_EQ(fresh.folder, "Pack");
    EXPECT_EQ(second.songName, "Second Song");
    EXPECT_EQ(second.songCharacter, "bf");
    EXPECT_EQ(second.color, static_cast<std::int32_t>(0xFF9271FD)) << "a new song's colour";
}

TEST_F(EditedWeekAndCharacterInAModTest, ACharacterEditedAndSavedIntoAModShowsAsEditedInASong) {
    auto editor = std::make_shared<CharacterEditorState>("dad", false);
    showAtOnce(editor);
    type(*editor, editor->healthIconInputText, "bf");
    setStepper(*editor, editor->positionXStepper, 120);
    setStepper(*editor, editor->positionYStepper, -40);
    setStepper(*editor, editor->healthColorStepperR, 12);
    setStepper(*editor, editor->healthColorStepperG, 34);
    setStepper(*editor, editor->healthColorStepperB, 56);
    // The name of the selected animation is kept because offsets are stored by name, which lets
    // the same entry be looked up in the reloaded character.
    const std::string idle = editor->char_->animationsArray->at(editor->curAnim).asMap()->get("anim").asString();
    const rt::Value before = editor->char_->animOffsets->get(idle);
    ASSERT_TRUE(before.isArray());
    // The starting offsets are copied out as plain numbers before any key is pressed, so the
    // comparison at the end does not depend on what the editor does to the array.
    const double x0 = before.asArray()->at(0).toFloat(), y0 = before.asArray()->at(1).toFloat();
    // A plain arrow press changes the offset by 1 and one with SHIFT by 10: LEFT raises x by 1,
    // SHIFT with UP raises y by 10.
    press({LEFT});
    press({SHIFT, UP});

    // The chosen name differs from the suggested "dad.json" on purpose: the file must go where the
    // dialog says, and loading "rival" later cannot pick up the stock character instead.
    dialog_->choose(absolute("mods/Pack/characters/rival.json"));
    clickScreen(1213, 673);  // "Save Character"
    ASSERT_EQ(dialog_->requests().size(), 1u);
    EXPECT_EQ(dialog_->requests()[0].suggestedName, "dad.json");
    ASSERT_TRUE(std::filesystem::exists("mods/Pack/characters/rival.json"));

    auto chart = makeChart({{{}}, {{}}});
    // The second player of the chart is the character the song exposes as dad, whatever its file
    // is called.
    chart->set("player2", "rival");
    Paths::currentModDirectory = "Pack";  // as free play sets it for a song of the mod's week
    auto song = play(chart);
    ASSERT_TRUE(song->dad);
    EXPECT_EQ(song->dad->curCharacter, "rival");
    EXPECT_EQ(song->dad->healthIcon, "bf");
    EXPECT_EQ(song->iconP2->getCharacter(), "bf");
    EXPECT_DOUBLE_EQ(song->dad->positionArray->at(0).toFloat(), 120);
    EXPECT_DOUBLE_EQ(song->dad->positionArray->at(1).toFloat(), -40);
    EXPECT_EQ(song->dad->healthColorArray->at(0).toFloat(), 12);
    EXPECT_EQ(song->dad->healthColorArray->at(1).toFloat(), 34);
    EXPECT_EQ(song->dad->healthColorArray->at(2).toFloat(), 56);
    const rt::Value after = song->dad->animOffsets->get(idle);
    ASSERT_TRUE(after.isArray());
    EXPECT_DOUBLE_EQ(after.asArray()->at(0).toFloat(), x0 + 1);
    EXPECT_DOUBLE_EQ(after.asArray()->at(1).toFloat(), y0 + 10);
}

}  // namespace
