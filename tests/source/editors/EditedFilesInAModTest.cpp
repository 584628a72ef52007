// A user edits files in the editors with the mouse and keyboard, saves them through the save
// dialog into a mod folder, and the game shows them as edited.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/headless/HeadlessWindow.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/ScriptedFileDialog.h"
#include "platform/flixel/FlxBasic.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUIButton.h"
#include "platform/flixel/addons/ui/FlxUICheckBox.h"
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/json/Json.h"
#include "source/overlays/DialogueBoxVexor.h"
#include "source/gameplay/PlayState.h"
#include "source/menus/StoryMenuState.h"
#include "source/editors/DialogueCharacterEditorState.h"
#include "source/editors/DialogueEditorState.h"
#include "source/editors/MenuCharacterEditorState.h"
#include "source/shell/Paths.h"
#include "tests/source/support/MenuFixture.h"

namespace {

using testsupport::ScratchRunDir;

// Works the editors as a user would, with queued mouse, key and text events, and lets them write
// real files below kMod. Saving needs a path given to dialog_ with choose before the save button
// is clicked. The game states opened afterwards read those files, so each test covers the whole
// way from widget to file to screen.
class EditedFilesInAModTest : public testsupport::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        dialog_ = std::make_shared<dialogs::ScriptedFileDialog>();
        dialogs::FileDialogs::setBackend(dialog_);
        ScratchRunDir::makeFolder(kMod);
    }
    // The dialog backend is shared by the whole program, so it is taken out again or later tests
    // would still reach this test's scripted dialog.
    void TearDown() override {
        dialogs::FileDialogs::setBackend(nullptr);
        MenuFixture::TearDown();
    }

    static constexpr const char* kMod = "mods/edited";

    void mouseTo(double x, double y) {
        backend::InputEvent e;
        e.kind = backend::InputEventKind::MouseMove;
        e.x = x;
        e.y = y;
        host_->window()->queue(e);
    }
    // The event is given no position, so the pointer has to be moved first, and nothing happens
    // until a frame is stepped.
    void mouseButton(bool down) {
        backend::InputEvent e;
        e.kind = down ? backend::InputEventKind::MouseDown : backend::InputEventKind::MouseUp;
        e.button = 0;
        host_->window()->queue(e);
    }
    // A left click at ([x], [y]): pressed in one frame, released in the next.
    void click(double x, double y) {
        mouseTo(x, y);
        step();
        mouseButton(true);
        step();
        mouseButton(false);
        step();
    }
    // A click a few pixels inside [widget]'s top-left corner.
    void clickOn(const std::shared_ptr<flixel::FlxObject>& widget, double dx = 4, double dy = 4) {
        // A failed ASSERT in a helper leaves just the helper: a null widget, such as a button that
        // was not found, is recorded as a failure without being dereferenced, and the test goes
        // on.
        ASSERT_TRUE(widget);
        click(widget->x + dx, widget->y + dy);
    }
    // A click on tab [index] of the [count] tabs stretched along [menu]'s top edge.
    void clickTab(const std::shared_ptr<flixel::FlxUITabMenu>& menu, int index, int count) {
        // Aims at the middle of the tab: of two tabs, index 0 is clicked at a quarter of the width
        // and index 1 at three quarters.
        click(menu->x + menu->width * (index + 0.5) / count, menu->y + 10);
    }
    void tap(const char* key, bool shift = false) {
        const int code = flixel::FlxKey::fromString(key);
        const int shiftCode = flixel::FlxKey::fromString("SHIFT");
        if (shift) keyDown(shiftCode);
        keyDown(code);
        step();
        keyUp(code);
        if (shift) keyUp(shiftCode);
        step();
    }
    // Types [text] over the whole content of the field the last click focused.
    void retype(const std::string& text) {
        // CONTROL+A selects the old content so that the text event replaces it. The keys are
        // released and a frame stepped before the text arrives, so it is not taken as part of the
        // shortcut.
        const int control = flixel::FlxKey::fromString("CONTROL");
        keyDown(control);
        keyDown(flixel::FlxKey::fromString("A"));
        step();
        keyUp(flixel::FlxKey::fromString("A"));
        keyUp(control);
        step();
        backend::InputEvent e;
        e.kind = backend::InputEventKind::TextInput;
        e.text = text;
        host_->window()->queue(e);
        step();
    }
    // The button labelled [text] among [members] (a screen's or a tab's), or null.
    template <class Members>
    static std::shared_ptr<flixel::FlxUIButton> button(const Members& members, const std::string& text) {
        for (const auto& m : members)
            if (auto b = std::dynamic_pointer_cast<flixel::FlxUIButton>(m); b && b->label && b->label->text.get() == text)
                return b;
        return nullptr;
    }
    // Returns null when the file cannot be read, does not parse or holds something other than an
    // object, so one check by the caller covers the three cases.
    static rt::MapRef readJson(const std::string& path) {
        auto text = rt::fs::readText(path);
        if (!text.ok()) return nullptr;
        auto parsed = rt::json::parse(text.value(), path);
        return parsed.ok() && parsed.value().isMap() ? parsed.value().asMap() : nullptr;
    }

    std::shared_ptr<dialogs::ScriptedFileDialog> dialog_;
};

TEST_F(EditedFilesInAModTest, ADialogueWithItsEditedPortraitPlaysInTheSongOfTheMod) {
    Paths::currentModDirectory = "edited";

    // The portrait: moved to the left side and 40 pixels right, its "happy" offsets nudged.
    auto portraits = open<editors::DialogueCharacterEditorState>();
    clickOn(portraits->leftCheckbox->box);
    EXPECT_EQ(portraits->character->jsonFile->get("dialogue_pos").asString(), "left");
    // Each click adds 10, so four give the 40 pixels that are checked in the preview and again in
    // the song.
    for (int i = 0; i < 4; ++i) clickOn(portraits->xStepper->button_plus);
    clickTab(portraits->UI_mainbox, 0, 2);
    // Confirms that index 0 is the Animations tab before its widgets are clicked by position.
    ASSERT_EQ(portraits->UI_mainbox->getSelectedTabId(), "Animations");
    clickOn(portraits->animationDropDown->header);
    ASSERT_GE(portraits->animationDropDown->list.size(), 2u);
    clickOn(portraits->animationDropDown->list[1]);
    ASSERT_EQ(portraits->animationInputText->text.get(), "happy");
    for (int i = 0; i < 3; ++i) tap("A");
    // SHIFT makes the step 10, and UP moves the idle offset, so the three A presses and this one
    // end up in different pairs.
    tap("UP", true);
    EXPECT_EQ(portraits->offsetLoopText->text.get(), "Loop: [3,0]");
    EXPECT_EQ(portraits->offsetIdleText->text.get(), "Idle: [0,10]");
    clickTab(portraits->UI_mainbox, 1, 2);
    ScratchRunDir::makeFolder(std::string(kMod) + "/images/dialogue");
    // The answer is set before the click that opens the dialog. The chosen name, hero.json,
    // differs from the suggested bf.json, and the chosen one decides where the file goes.
    dialog_->choose(std::string(kMod) + "/images/dialogue/hero.json");
    clickOn(button(portraits->UI_mainbox->getGroup("Character")->members, "Save Character"));
    ASSERT_EQ(dialog_->requests().size(), 1u);
    EXPECT_EQ(dialog_->requests()[0].suggestedName, "bf.json");
    const rt::MapRef hero = readJson(std::string(kMod) + "/images/dialogue/hero.json");
    ASSERT_TRUE(hero) << "the portrait file is written";

    // The dialogue: one line spoken by the new portrait, with its own words and expression.
    auto lines = open<editors::DialogueEditorState>();
    clickOn(lines->characterInputText, 60);
    retype("hero");
    clickOn(lines->lineInputText, 150);
    retype("Edited words");
    click(600, 300);  // away from the fields: the editor keys act again
    // If the field still had the focus, the S below would be typed into the line instead of
    // changing the expression.
    ASSERT_FALSE(lines->lineInputText->hasFocus);
    tap("S");
    EXPECT_EQ(lines->animText->text.get(), "Animation: happy (2 / 3) - Press W or S to scroll");
    EXPECT_DOUBLE_EQ(lines->character->x, DialogueBoxVexor::LEFT_CHAR_X + 40) << "the edited portrait is previewed";
    ScratchRunDir::makeFolder(std::string(kMod) + "/data/tutorial");
    dialog_->choose(std::string(kMod) + "/data/tutorial/dialogue.json");
    clickOn(button(lines->UI_box->getGroup("Dialogue Line")->members, "Save Dialogue"));
    // The same scripted dialog serves both editors, so its requests add up and this save is the
    // second.
    ASSERT_EQ(dialog_->requests().size(), 2u);
    EXPECT_EQ(dialog_->requests()[1].suggestedName, "dialogue.json");

    // The mod opens its song with that dialogue.
    ScratchRunDir::write(std::string(kMod) + "/data/tutorial/intro.lua", R"(opened = false
function onStartCountdown()
    if not opened then
        opened = true
        startDialogue('dialogue')
        return Function_Stop
    end
    return Function_Continue
end
)");
    // The script answers the first onStartCountdown with Function_Stop, which holds the song back
    // while the dialogue plays. Its opened flag lets a later call continue; without it the
    // dialogue would be started again each time.
    auto song = play(makeChart({{}, {}, {}, {}}));
    ASSERT_FALSE(song->vexorDialogue.isNull()) << "the song opens with the edited dialogue";
    auto box = song->vexorDialogue.asObjectOf<DialogueBoxVexor>();
    ASSERT_TRUE(box);
    step(120);  // the portrait slides in and the line is typed
    ASSERT_EQ(box->arrayCharacters.size(), 1u);
    const auto& portrait = box->arrayCharacters[0];
    EXPECT_EQ(portrait->curCharacter, "hero");
    EXPECT_EQ(portrait->dialoguePos(), "left");
    EXPECT_DOUBLE_EQ(portrait->x, DialogueBoxVexor::LEFT_CHAR_X + 40);
    ASSERT_TRUE(portrait->animation->curAnim());
    EXPECT_EQ(portrait->animation->curAnim()->name, "happy-IDLE") << "the line is typed: the idle pose";
    EXPECT_DOUBLE_EQ(portrait->offset->y, 10) << "the edited idle offset";
    // The idle pose is playing, so the sprite's offset cannot show the loop offsets; they are read
    // from the portrait's animation data instead.
    const rt::Value happy = portrait->dialogueAnimations->get("happy");
    ASSERT_TRUE(happy.isMap());
    EXPECT_EQ(rt::json::stringify(happy.asMap()->get("loop_offsets")), "[3,0]");
    EXPECT_TRUE(box->box->flipX) << "a portrait on the left mirrors the bubble";
    EXPECT_EQ(box->daText->text.get(), "Edited words");
    EXPECT_TRUE(box->daText->finishedText);
}

TEST_F(EditedFilesInAModTest, AnEditedMenuCharacterStandsInTheStoryMenuOfTheMod) {
    // The opponent: flipped, a step larger and moved with the arrow keys.
    auto editor = open<editors::MenuCharacterEditorState>();
    clickOn(editor->flipXCheckbox->box);
    for (int i = 0; i < 2; ++i) clickOn(editor->scaleStepper->button_plus);
    // Three SHIFT presses of 10 and one plain UP of 1 make the [30,1] expected below and again in
    // the story menu.
    for (int i = 0; i < 3; ++i) tap("LEFT", true);
    tap("UP");
    EXPECT_EQ(editor->txtOffsets->text.get(), "[30,1]");
    ScratchRunDir::makeFolder(std::string(kMod) + "/images/menucharacters");
    dialog_->choose(std::string(kMod) + "/images/menucharacters/hero.json");
    // The button is looked up among the screen's own members here, not in a tab group as in the
    // dialogue editors.
    clickOn(button(editor->members, "Save Character"));
    ASSERT_EQ(dialog_->requests().size(), 1u);
    EXPECT_EQ(dialog_->requests()[0].suggestedName, "dad.json");

    // A week of the mod names it as its opponent.
    ScratchRunDir::write(std::string(kMod) + "/weeks/heroweek.json",
                         R"({"songs": [["Tutorial", "gf", [1, 2, 3]]], "weekCharacters": ["hero", "bf", "gf"],
                             "storyName": "Hero", "weekName": "Hero Week", "startUnlocked": true})");
    auto menu = open<StoryMenuState>();
    // Moves right until the mod's week is selected, recognised by its opponent. The limit of 8
    // presses keeps the loop from running forever if the week never appears; the ASSERT below then
    // reports it.
    for (int i = 0; i < 8 && menu->grpWeekCharacters->members[0]->character != std::optional<std::string>("hero"); ++i)
        press({testsupport::key::RIGHT});
    const auto& opponent = menu->grpWeekCharacters->members[0];
    ASSERT_EQ(opponent->character, std::optional<std::string>("hero"));
    EXPECT_TRUE(opponent->flipX);
    // The scale is compared with a tolerance because 1.1 has no exact binary form and the value
    // was reached by stepping.
    EXPECT_NEAR(opponent->scale->x, 1.1, 1e-9);
    EXPECT_DOUBLE_EQ(opponent->offset->x, 30);
    EXPECT_DOUBLE_EQ(opponent->offset->y, 1);
    EXPECT_EQ(opponent->animation->name(), "idle");
}

}  // namespace
