/*
 * Drives the character editor as a user would, through its widgets, keys and file dialog, and
 * checks the character on screen, the animation records and the saved JSON. The fixture writes a
 * small character with its image and atlas into a scratch folder and opens the editor on it. Its
 * helpers fill in the input boxes, press keys and return the text of a save. The records are
 * edited in place and shared with what gets saved, so many tests change one through the interface
 * and read it back by index. Indices shift when a record is removed or replaced.
 */
#include "source/editors/CharacterEditorState.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/lime/system/Clipboard.h"
#include "platform/openfl/display/BitmapData.h"
#include "runtime/json/Json.h"
#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/Paths.h"
#include "tests/source/editors/FileEditorFixture.h"
#include "tests/source/support/ScratchRunDir.h"

namespace {

using editors::CharacterEditorState;
using testsupport::ScratchRunDir;

// The editor on the fixture character "sheetguy" (a mod's character with a sprite-sheet atlas),
// in a scratch run folder that holds the built-in default character and nothing else.
class CharacterEditorStateTest : public testsupport::FileEditorFixture {
protected:
    void SetUp() override {
        FileEditorFixture::SetUp();
        // Resolved before the scratch folder is created, while the working folder is still the one
        // with the real assets.
        const std::filesystem::path builtIn = std::filesystem::current_path() / "assets/characters/bf.json";
        run_ = std::make_unique<ScratchRunDir>("character-editor");
        ScratchRunDir::copy(builtIn, "assets/characters/bf.json");
        // The character, atlas and image have to be on disk before the editor is constructed
        // below, since it is given only a name to load them by.
        ScratchRunDir::write("mods/characters/sheetguy.json", fixture("editors/character.json"));
        ScratchRunDir::write("mods/images/chars/sheetguy.xml", fixture("characters/sheetguy.xml"));
        ScratchRunDir::write("mods/images/chars/sheetguy.png", openfl::BitmapData(320, 960, true, 0xFFFFFFFFu).encodePng());
        editor_ = std::make_shared<CharacterEditorState>("sheetguy", false);
        showAtOnce(editor_);
    }
    void TearDown() override {
        // The reverse of the setup: the editor goes first, then the base fixture, and the scratch
        // folder last, so the files outlive whatever was opened on them.
        editor_.reset();
        FileEditorFixture::TearDown();
        run_.reset();
    }
    // The dialog is given its answer before the save, and one frame runs before the file is read.
    // A test that saves twice should pass a second name, so that it can't read back the first
    // result.
    std::string saved(const std::string& name = "out.json") {
        dialog_->choose(scratch(name));
        editor_->saveCharacter();
        step();
        return readFile(name);
    }
    // The animation record at [i] of the edited character.
    rt::MapRef record(std::size_t i) const { return editor_->char_->animationsArray->at(i).asMap(); }
    std::string json(const rt::Value& v) const { return rt::json::stringify(v); }
    // Shift is held down around the whole tap, because the editor has to see both keys in the same
    // frame.
    void press(const char* key, bool shift = false) {
        const int code = flixel::FlxKey::fromString("SHIFT");
        if (shift) keyDown(code);
        tap(key);
        if (shift) keyUp(code);
    }
    // Sets only the three text boxes. The loop flag and frame rate come from their own widgets, so
    // a test that cares about them sets those first.
    void addUpdate(const std::string& anim, const std::string& prefix, const std::string& indices) {
        editor_->animationInputText->text = anim;
        editor_->animationNameInputText->text = prefix;
        editor_->animationIndicesInputText->text = indices;
        editor_->addUpdateAnimation();
    }

    // Declared before the editor so that, if the members are destroyed without a teardown, the
    // editor still goes first.
    std::unique_ptr<ScratchRunDir> run_;
    std::shared_ptr<CharacterEditorState> editor_;
};

TEST_F(CharacterEditorStateTest, SavesTheTenKeysWithTheLoadedAnimationRecordsAsTheyWereRead) {
    EXPECT_FALSE(editor_->check_player->checked.get()) << "a name not beginning with bf stands on the opponent side";
    EXPECT_EQ(editor_->imageInputText->text.get(), "chars/sheetguy");
    EXPECT_DOUBLE_EQ(editor_->scaleStepper->value, 1.5);
    EXPECT_DOUBLE_EQ(editor_->char_->x, 10 + CharacterEditorState::OFFSET_X + 100);
    // The whole text is compared, so a change in key order, indentation or number format fails
    // here too.
    EXPECT_EQ(saved(), fixture("editors/character-saved.json"))
        << "other top-level members are dropped; records keep their keys, order and unknown members";
    EXPECT_EQ(dialog_->requests().at(0).suggestedName, "sheetguy.json");
}

TEST_F(CharacterEditorStateTest, TheTemplateReplacesTheCharacterAndSavesUnderTheEditedName) {
    editor_->loadTemplate();
    // The ghost has to change along with the character, or it would go on offering the animations
    // of the one replaced.
    EXPECT_EQ(editor_->ghostChar->animationsArray, editor_->char_->animationsArray);
    const std::string text = saved();
    auto parsed = rt::json::parse(text);
    ASSERT_TRUE(parsed.ok());
    const rt::MapRef file = parsed.value().asMap();
    EXPECT_EQ(file->keys(), (std::vector<std::string>{"animations", "no_antialiasing", "image", "position", "healthicon",
                                                      "flip_x", "healthbar_colors", "camera_position", "sing_duration",
                                                      "scale"}));
    // Fixes the tab indentation, the closing brace and the number format: a whole number is
    // written as 1, not 1.0.
    EXPECT_NE(text.find("\t\"sing_duration\": 6.1,\n\t\"scale\": 1\n}"), std::string::npos) << text;
    EXPECT_EQ(file->get("animations").asArray()->at(0).asMap()->keys(),
              (std::vector<std::string>{"loop", "offsets", "fps", "anim", "indices", "name"}));
    // The key order differs between the template's first and fifth records. Records are written in
    // their own order, so building them through one common helper would change the file.
    EXPECT_EQ(file->get("animations").asArray()->at(4).asMap()->keys(),
              (std::vector<std::string>{"offsets", "indices", "fps", "anim", "loop", "name"}));
    EXPECT_EQ(dialog_->requests().at(0).suggestedName, "sheetguy.json");
}

TEST_F(CharacterEditorStateTest, TheIndicesTextBecomesAList) {
    // Text without a comma gives an empty list, so "5" yields nothing while "5," yields 5. Blank
    // parts and negative numbers are dropped, a part that is no number reads as 0, a fraction is
    // cut off (7.9 gives 7), and hexadecimal is understood (0x1f is 31).
    const std::pair<const char*, std::vector<std::int32_t>> cases[] = {
        {"5", {}},           {"5,", {5}},           {" 1, 2,,3 ", {1, 2, 3}}, {"-1,2", {2}},
        {"x,2", {0, 2}},     {"0,-1,4", {0, 4}},    {"7.9,2", {7, 2}},         {"0x1f,3", {31, 3}},
        {"", {}},            {",", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(CharacterEditorState::parseIndices(text), expected) << text;

    // The fixture has four records, so the new one is at index 4. Adding the same name again
    // replaces it and it ends up at index 4 once more.
    addUpdate("pose", "Sheet Idle", "5");
    EXPECT_EQ(json(record(4)->get("indices")), "[]") << "a single number adds the animation by prefix";
    EXPECT_TRUE(editor_->char_->animation->exists("pose"));
    addUpdate("pose", "Sheet Idle", "3,");
    EXPECT_EQ(json(record(4)->get("indices")), "[3]");
    EXPECT_EQ(editor_->char_->animation->getByName("pose")->numFrames(), 1);
}

TEST_F(CharacterEditorStateTest, AddUpdateKeepsTheOffsetsOfAReplacedRecordAndMovesItToTheEnd) {
    // Held before the update, so that the pair can be compared with the one in the new record
    // afterwards.
    const rt::Value pair = record(1)->get("offsets");
    editor_->animationLoopCheckBox->checked = true;
    editor_->animationNameFramerate->value = 12.5;
    addUpdate("singLEFT", "Sheet Left", "");
    // "singLEFT" was at index 1. Taking it out moves "singDOWN" up from 2 to 1, and the new record
    // is appended at index 3.
    EXPECT_EQ(record(1)->get("anim").asString(), "singDOWN");
    const rt::MapRef moved = record(3);
    EXPECT_EQ(moved->keys(), (std::vector<std::string>{"anim", "name", "fps", "loop", "indices", "offsets"}));
    EXPECT_EQ(moved->get("offsets").asArray(), pair.asArray()) << "the same pair object";
    // The frame rate of 12.5 is stored as 13, since records hold a rounded whole number.
    EXPECT_EQ(json(rt::Value(moved)),
              R"({"anim":"singLEFT","name":"Sheet Left","fps":13,"loop":true,"indices":[],"offsets":[-3,4]})");
    EXPECT_EQ(log_->count("Added/Updated animation: singLEFT"), 1);

    addUpdate("fresh", "No Such Prefix", "");
    // An animation with no earlier record starts at zero offsets, even when its prefix matches no
    // frame.
    EXPECT_EQ(json(editor_->char_->animOffsets->get("fresh")), "[0,0]");
    EXPECT_EQ(editor_->textAnim->text.get(), "idle");
    step();
    EXPECT_EQ(editor_->textAnim->text.get(), "idle");
    // Index 4 is the record just added. The label follows on the next frame, which is why a step
    // comes before the check.
    editor_->curAnim = 4;
    step();
    EXPECT_EQ(editor_->textAnim->text.get(), "fresh (ERROR!)") << "no frame has the prefix";

    editor_->animationInputText->text = "idle";
    editor_->removeAnimation();
    EXPECT_EQ(log_->count("Removed animation: idle"), 1);
    // "singLEFT" was moved to the end earlier in this test, so "singDOWN" is now first in line
    // after "idle".
    EXPECT_EQ(editor_->char_->animation->name(), "singDOWN") << "the current animation went; the first record plays";
    EXPECT_FALSE(editor_->char_->animOffsets->has("idle"));
    editor_->animationInputText->text = "nothing";
    editor_->removeAnimation();
    // The count is still one: a name that matches no record removes nothing and logs nothing.
    EXPECT_EQ(log_->count("Removed animation"), 1);
}

TEST_F(CharacterEditorStateTest, OffsetKeysMoveTheCurrentAnimationAndRewriteItsLine) {
    const struct {
        const char* key;
        bool shift;
        const char* line;
    } steps[] = {{"LEFT", false, "idle: [11,-5]"}, {"LEFT", true, "idle: [21,-5]"}, {"UP", false, "idle: [21,-4]"},
                 {"DOWN", true, "idle: [21,-14]"}, {"RIGHT", false, "idle: [20,-14]"}, {"T", false, "idle: [0,0]"}};
    for (const auto& s : steps) {
        press(s.key, s.shift);
        EXPECT_EQ(editor_->dumbTexts->members.at(0)->text.get(), s.line) << s.key;
    }
    EXPECT_EQ(json(record(0)->get("offsets")), "[0,0]");
    // The record already holds zeros, but the sprite keeps the last x of 20; SPACE plays the
    // animation again and applies the new pair.
    EXPECT_DOUBLE_EQ(editor_->char_->offset->x, 20) << "T leaves the sprite until the animation plays again";
    press("SPACE");
    EXPECT_DOUBLE_EQ(editor_->char_->offset->x, 0);

    press("W");
    EXPECT_EQ(editor_->curAnim, 3) << "W on the first animation wraps to the last";
    EXPECT_EQ(editor_->textAnim->text.get(), "singLEFT-loop");
    // From the last index, 3, S wraps forward to 0, the mirror of W above.
    press("S");
    EXPECT_EQ(editor_->curAnim, 0);
}

TEST_F(CharacterEditorStateTest, RecordsWithoutOffsetsOrIndicesReadAsDefaultsUntilEdited) {
    editor_->onAnimationDropDown("2");
    EXPECT_EQ(editor_->animationIndicesInputText->text.get(), "2,0");
    editor_->onAnimationDropDown("3");
    EXPECT_EQ(editor_->animationIndicesInputText->text.get(), "") << "no indices show as an empty list";
    EXPECT_TRUE(editor_->animationLoopCheckBox->checked.get());

    editor_->curAnim = 2;
    press("UP");
    // This record was loaded without offsets. The missing pair counts as [0,0] and is written only
    // once a key changes it, so untouched records are saved as they were read.
    EXPECT_EQ(json(record(2)->get("offsets")), "[0,1]") << "the pair joins the record when it is edited";
    editor_->curAnim = 3;
    press("LEFT");
    // LEFT adds 1 to the single stored entry, -3, giving -2, and the absent y is filled in as 0.
    EXPECT_EQ(json(record(3)->get("offsets")), "[-2,0]") << "a short pair reads its missing entry as 0";
    // Editing the offsets must not add other missing members to the record.
    EXPECT_FALSE(record(3)->has("indices"));
}

TEST_F(CharacterEditorStateTest, ColourSteppersStoreRoundedValuesAndTintTheBar) {
    // Halves go up: 12.5 becomes 13 and 0.5 becomes 1, where rounding to the nearest even number
    // would give 12 and 0.
    const std::pair<double, std::int32_t> cases[] = {{12.5, 13}, {12.49, 12}, {0.5, 1}, {254.5, 255}};
    for (const auto& [value, stored] : cases) {
        editor_->healthColorStepperR->value = value;
        // The event is passed in directly with the stepper as its sender, which is how the editor
        // learns which value changed.
        editor_->getEvent(flixel::FlxUI::CHANGE_NUMERIC_STEPPER, rt::Value(editor_->healthColorStepperR), rt::Value());
        EXPECT_EQ(editor_->char_->healthColorArray->at(0).asInt(), stored) << value;
    }
    // The last case left red at 255, and green and blue keep the loaded 2 and 3. The mask removes
    // the alpha byte from the comparison.
    EXPECT_EQ(static_cast<std::uint32_t>(editor_->healthBarBG->color.get()) & 0xFFFFFFu, 0xFF0203u);
}

TEST_F(CharacterEditorStateTest, TheCharacterListReadsTheModAndAssetFoldersInOrder) {
    ScratchRunDir::write("mods/characters/zed.json", "{}");
    // Two entries that must not be listed: a file whose extension is in capitals, and below it a
    // folder whose name ends like a character file.
    ScratchRunDir::write("mods/characters/Upper.JSON", "{}");
    ScratchRunDir::makeFolder("mods/characters/folder.json");
    ScratchRunDir::write("mods/current/characters/alpha.json", "{}");
    ScratchRunDir::write("mods/current/characters/zed.json", "{}");
    ScratchRunDir::write("assets/characters/sheetguy.json", "{}");
    ScratchRunDir::write("mods/globe/characters/omega.json", "{}");
    ScratchRunDir::write("mods/globe/pack.json", R"({"runsGlobally": true})");
    ScratchRunDir::write("modsList.txt", "current|1\nglobe|1\n");
    // Has to come after the list and the pack file are written, since it works out the global mods
    // from them.
    Paths::pushGlobalMods();
    Paths::currentModDirectory = "current";
    // The order is the shared mod folder, the current mod, the assets, then the global mod. A name
    // found again later keeps its first place, so "zed" and "sheetguy" appear once.
    EXPECT_EQ(CharacterEditorState::listCharacters(),
              (std::vector<std::string>{"sheetguy", "zed", "alpha", "bf", "omega"}));
    Paths::currentModDirectory = "";
    editor_->reloadCharacterDropDown();
    // Without a current mod its folder is no longer read, so "alpha" goes, while "zed" stays
    // because the shared folder has it too.
    EXPECT_EQ(editor_->characterList, (std::vector<std::string>{"sheetguy", "zed", "bf", "omega"}));
    EXPECT_EQ(rt::toText(editor_->charDropDown->get_selectedLabel()), "sheetguy");
}

TEST_F(CharacterEditorStateTest, TheGhostSelectorPicksItsAnimationByName) {
    editor_->animationInputText->text = "idle";
    // Makes the two lists differ: the edited character now starts with "singLEFT", while the ghost
    // still has "idle" as its first record. Row 1 stands for the first edited record, so picking
    // by index would play the wrong animation on the ghost.
    editor_->removeAnimation();
    editor_->onGhostDropDown("1");
    EXPECT_TRUE(editor_->ghostChar->visible);
    EXPECT_EQ(editor_->ghostChar->animation->name(), "singLEFT") << "the row's name, not the ghost's first record";
    // The character is drawn slightly transparent while the ghost is shown, and fully opaque again
    // once it is hidden.
    EXPECT_DOUBLE_EQ(editor_->char_->alpha, 0.85);
    editor_->onGhostDropDown("9");
    EXPECT_FALSE(editor_->ghostChar->visible) << "a row past the list shows no ghost";
    EXPECT_DOUBLE_EQ(editor_->char_->alpha, 1);
}

TEST_F(CharacterEditorStateTest, PlayableCharacterMovesThePointerAndTheBackground) {
    // The pointer is positioned by its top left corner, so half its size is added to get the point
    // it marks.
    const auto centre = [&] {
        return std::make_pair(editor_->cameraFollowPointer->x + editor_->cameraFollowPointer->width / 2,
                              editor_->cameraFollowPointer->y + editor_->cameraFollowPointer->height / 2);
    };
    // Taken once, before the side changes, and used for both checks, so switching sides must leave
    // the midpoint's x where it was.
    const auto mid = editor_->char_->getMidpoint();
    EXPECT_DOUBLE_EQ(centre().first, mid->x + 150 + 30);
    EXPECT_DOUBLE_EQ(centre().second, mid->y - 100 + 40);
    EXPECT_DOUBLE_EQ(editor_->bgLayer->members.at(0)->x, -300);

    editor_->check_player->callback();
    EXPECT_TRUE(editor_->char_->isPlayer);
    // On the player side both parts change: the fixed shift goes from +150 to -100, and the
    // character's own camera x of 30 is subtracted instead of added.
    EXPECT_DOUBLE_EQ(centre().first, mid->x - 100 - 30);
    EXPECT_DOUBLE_EQ(editor_->bgLayer->members.at(0)->x, -970);
    editor_->onPixelBG = true;
    editor_->reloadBGs();
    // The pixel background has its own position, 200 further left than the regular one on the
    // player side.
    EXPECT_DOUBLE_EQ(editor_->bgLayer->members.at(0)->x, -1170);
    EXPECT_EQ(editor_->changeBGbutton->getText(), "Regular BG");
    editor_->check_player->callback();
    EXPECT_FALSE(editor_->char_->isPlayer);
    EXPECT_FALSE(editor_->char_->flipX.get()) << "two clicks restore the flip";
}

TEST_F(CharacterEditorStateTest, FlipAndSmoothingBoxesKeepTheirTickWhenTheCharacterIsReloaded) {
    // Does by hand both things a click does: the tick changes first, then the callback runs and
    // can read the new state.
    auto click = [](const flixel::FlxUICheckBoxRef& box) {
        box->checked = !box->checked.get();
        box->callback();
    };
    click(editor_->flipXCheckBox);
    click(editor_->noAntialiasingCheckBox);
    EXPECT_TRUE(editor_->char_->originalFlipX);
    EXPECT_TRUE(editor_->char_->flipX.get());
    EXPECT_FALSE(editor_->char_->antialiasing.get());
    EXPECT_NE(saved().find("\t\"no_antialiasing\": true,"), std::string::npos);

    // The file is read again, so the character goes back to its stored flip while the boxes keep
    // their ticks. The two can therefore disagree after a reload, and a save follows the
    // character, not the boxes.
    editor_->loadChar(true);
    EXPECT_FALSE(editor_->char_->originalFlipX) << "the file's flip, unsaved changes gone";
    EXPECT_TRUE(editor_->flipXCheckBox->checked.get());
    EXPECT_TRUE(editor_->noAntialiasingCheckBox->checked.get());
    EXPECT_EQ(saved("again.json"), fixture("editors/character-saved.json"));
}

TEST_F(CharacterEditorStateTest, AChosenCharacterWhoseFileDoesNotParseLeavesTheEditedOneOnScreen) {
    // The JSON breaks off in the middle of the list, so the file exists but can't be parsed.
    ScratchRunDir::write("mods/characters/broken.json", "{\"animations\": [");
    editor_->animationInputText->text = "idle";
    editor_->removeAnimation();
    const auto shown = editor_->char_;
    editor_->daAnim = "broken";
    editor_->loadChar(true);
    // Compares the objects themselves: the failed load must not replace the character, or the
    // removal above would be lost.
    EXPECT_EQ(editor_->char_, shown);
    EXPECT_EQ(editor_->daAnim, "sheetguy") << "a save still names the character shown";
    // Four records were loaded and one was removed before the failed load.
    EXPECT_EQ(editor_->char_->animationsArray->size(), 3u) << "the unsaved edit is still there";
    EXPECT_EQ(log_->count("Problem loading character broken"), 1);
    EXPECT_TRUE(editor_->files->note->visible);
}

// The two tab boxes stand where the screen layout puts them, and the larger one, its tabs and
// the widgets of both its pages end within the 1280-pixel screen.
TEST_F(CharacterEditorStateTest, TheTabBoxesKeepTheirPlacesWithinTheScreen) {
    const double right = flixel::FlxG::width;
    const auto& settings = editor_->UI_box;
    const auto& box = editor_->UI_characterbox;
    EXPECT_DOUBLE_EQ(settings->x, right - 232);
    EXPECT_DOUBLE_EQ(settings->y, 343);
    EXPECT_DOUBLE_EQ(box->x, settings->x - 100);
    // The larger box begins exactly where the smaller one ends, so a change in the height of the
    // first moves the second.
    EXPECT_DOUBLE_EQ(box->y, settings->y + settings->height);
    EXPECT_LE(box->back->x + box->back->width, right);
    ASSERT_EQ(box->tabButtons.size(), 2u);
    for (const auto& tab : box->tabButtons) EXPECT_LE(tab->x + tab->width, right) << tab->label->text.get();
    for (const char* page : {"Character", "Animations"}) {
        // A page has to be selected and a frame run before its widgets are measured, because
        // hidden ones are skipped below.
        box->setSelectedTabId(page);
        step();
        for (const auto& m : box->getGroup(page)->members) {
            // Group members that are not sprites give null here and are passed over, as they have
            // no width to check.
            auto sprite = std::dynamic_pointer_cast<flixel::FlxSprite>(m);
            if (sprite && sprite->visible) {
                EXPECT_LE(sprite->x + sprite->width, right) << page;
            }
        }
    }
}

TEST_F(CharacterEditorStateTest, TheHubOpensItByNameOnThePlayerSideForBf) {
    // The arguments are passed by position: the character's name, then whether leaving the editor
    // goes back to the play state.
    const rt::Value args[] = {rt::Value("bf"), rt::Value(false)};
    auto made = rt::createInstance("editors.CharacterEditorState", args);
    ASSERT_TRUE(made.ok());
    auto editor = made.value.asObjectOf<CharacterEditorState>();
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->goToPlayState);
    showAtOnce(editor);
    EXPECT_TRUE(editor->check_player->checked.get());
    EXPECT_TRUE(editor->char_->isPlayer);
    EXPECT_DOUBLE_EQ(editor->bgLayer->members.at(0)->x, -970);

    // With no arguments the defaults apply. This editor is never shown, so the two checks cover
    // only what construction sets.
    auto byDefault = rt::createInstance("editors.CharacterEditorState", {});
    ASSERT_TRUE(byDefault.ok());
    EXPECT_EQ(byDefault.value.asObjectOf<CharacterEditorState>()->daAnim, "spooky");
    EXPECT_TRUE(byDefault.value.asObjectOf<CharacterEditorState>()->goToPlayState);
}

TEST_F(CharacterEditorStateTest, ReloadImagePrefersATextureAtlasExportOverAPackerList) {
    for (const char* file : {"Animation.json", "spritemap.json", "spritemap.png"})
        ScratchRunDir::write(std::string("mods/images/pose/") + file, fixture(std::string("animateatlas/pose/") + file));
    // A competing packer list of the same name with a single 10 x 10 frame. More than one frame
    // after the reload therefore means the export was chosen.
    ScratchRunDir::write("mods/images/pose.txt", "Sheet Idle0000 = 0 0 10 10\n");
    ScratchRunDir::write("mods/images/pose.png", openfl::BitmapData(10, 10, true, 0xFFFFFFFFu).encodePng());
    editor_->imageInputText->text = "pose";
    // Setting the text alone does not stand in for typing; the event tells the editor that the
    // image name has changed.
    editor_->getEvent(flixel::FlxUI::CHANGE_INPUT_TEXT, rt::Value(editor_->imageInputText), rt::Value());
    editor_->reloadCharacterImage();
    ASSERT_TRUE(editor_->char_->frames.get());
    EXPECT_GT(editor_->char_->frames.get()->frames().size(), 1u) << "the export's frames, not the one packer frame";
    EXPECT_EQ(editor_->char_->animationsArray->size(), 4u) << "the records stay for saving";
    // Straight after the reload the label still shows the plain name; the error mark appears once
    // a frame has run.
    EXPECT_EQ(editor_->textAnim->text.get(), "idle");
    step();
    EXPECT_EQ(editor_->textAnim->text.get(), "idle (ERROR!)") << "no frame of the new image has the prefix";
}

TEST_F(CharacterEditorStateTest, HeldKeysZoomWithinBoundsAndMoveTheCameraTarget) {
    // The extra frame after the key is released lets the release register before the next key goes
    // down.
    auto hold = [&](const char* key, int frames) {
        const int code = flixel::FlxKey::fromString(key);
        keyDown(code);
        step(frames);
        keyUp(code);
        step();
    };
    hold("E", 60);
    // Growth in proportion to the current zoom, a sixtieth per frame, gives (1 + 1/60)^60, or
    // about 2.70; adding a fixed sixtieth would give only 2. Another 60 frames would pass 7, so
    // the next check meets the upper limit of 3.
    EXPECT_NEAR(flixel::FlxG::camera()->zoom, 2.7, 0.05);
    hold("E", 60);
    EXPECT_DOUBLE_EQ(flixel::FlxG::camera()->zoom, 3);
    press("R");
    EXPECT_DOUBLE_EQ(flixel::FlxG::camera()->zoom, 1);
    // Shrinking by a sixtieth per frame for this long would end very close to zero, so the zoom
    // has to stop at the lower limit of 0.1.
    hold("Q", 600);
    EXPECT_DOUBLE_EQ(flixel::FlxG::camera()->zoom, 0.1);

    const double x = editor_->camFollow->x;
    hold("L", 60);
    // Sixty frames move the target 500 pixels. The tolerance allows for the rounding of sixty
    // small additions.
    EXPECT_NEAR(editor_->camFollow->x - x, 500, 1e-6);
}

TEST_F(CharacterEditorStateTest, TypingBlocksTheKeysAndEscapeReturnsToTheHub) {
    editor_->animationIndicesInputText->hasFocus = true;
    press("S");
    press("LEFT");
    press("ESCAPE");
    // Leaving the screen may take a number of frames, so the test waits before concluding that
    // ESCAPE did nothing.
    step(60);
    EXPECT_EQ(editor_->curAnim, 0);
    EXPECT_EQ(json(record(0)->get("offsets")), "[10,-5]");
    // The volume keys are cleared while a text box has the focus, so that typing one of them does
    // not change the sound.
    EXPECT_TRUE(flixel::FlxG::sound->volumeUpKeys.empty());
    EXPECT_EQ(testsupport::currentScreenClass(), "editors.CharacterEditorState");
    editor_->animationIndicesInputText->hasFocus = false;
    press("ESCAPE");
    framesUntil([] { return testsupport::currentScreenClass() == "editors.MasterEditorMenu"; });
    // Repeats the condition as an expectation, so the test fails with the actual screen name if
    // the wait ends without reaching the hub.
    EXPECT_EQ(testsupport::currentScreenClass(), "editors.MasterEditorMenu");
}

}  // namespace

namespace {

// Needs no editor, since the function is static and works only on its argument and the clipboard.
TEST(CharacterEditorClipboard, DropsOneTrailingVAndTheClipboardsLineFeeds) {
    lime::Clipboard::setText("ab\ncd\n");
    // Only one final v goes, in either case: "vv" keeps its first and "keyV" becomes "key", while
    // "van" is left whole because its v is not at the end. The clipboard text then follows with
    // both line feeds removed.
    const std::pair<const char*, const char*> cases[] = {
        {"", "abcd"}, {"vv", "vabcd"}, {"keyV", "keyabcd"}, {"van", "vanabcd"}};
    for (const auto& [prefix, expected] : cases)
        EXPECT_EQ(editors::CharacterEditorState::ClipboardAdd(prefix), expected) << prefix;
    lime::Clipboard::setText("");
    // The trailing v is dropped even when the clipboard has nothing to add.
    EXPECT_EQ(editors::CharacterEditorState::ClipboardAdd("mov"), "mo");
}

}  // namespace
