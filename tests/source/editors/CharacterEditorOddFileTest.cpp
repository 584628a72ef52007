// The character editor on character files whose members are not the shapes it writes: it opens
// them, runs its keys and animation edits over them and saves them without crashing.
#include <gtest/gtest.h>

#include "runtime/json/Json.h"
#include "source/editors/CharacterEditorState.h"
#include "tests/source/editors/FileEditorFixture.h"
#include "tests/source/support/ScratchRunDir.h"

namespace {

using editors::CharacterEditorState;
using testsupport::ScratchRunDir;

class CharacterEditorOddFileTest : public testsupport::FileEditorFixture {};

TEST_F(CharacterEditorOddFileTest, OddMembersAreShownEditedAndSavedWithoutACrash) {
    // The absolute path is taken before the scratch folder is set up, so it names the real file
    // whatever the working folder is afterwards.
    const std::filesystem::path builtIn = std::filesystem::current_path() / "assets/characters/bf.json";
    ScratchRunDir run("character-odd");
    ScratchRunDir::copy(builtIn, "assets/characters/bf.json");
    // Four kinds of trouble: members of the wrong type, lists with unusable entries and extreme
    // numbers, an object with no members, and a document that is a list and not an object.
    const char* files[] = {
        R"({"animations": "x", "image": 5, "position": "x", "healthbar_colors": ["a"], "camera_position": null,
            "scale": 0, "sing_duration": "s", "flip_x": "yes", "no_antialiasing": 1, "healthicon": []})",
        R"({"animations": [5, null, {"anim": 3, "name": [], "offsets": "a", "indices": "b", "fps": "x", "loop": "y"},
            {}, {"anim": "idle", "name": "Idle", "offsets": [1], "indices": [1, "q", null, -5, 1e20]},
            {"anim": "", "name": "", "offsets": [1e308, -1e308, 3]}],
            "image": "characters/BOYFRIEND", "position": [1], "healthbar_colors": [300, -5, 1e20, 4],
            "camera_position": ["a", "b"], "scale": -3, "sing_duration": -1})",
        R"({})",
        R"([1, 2, 3])",
    };
    for (const char* text : files) {
        // Adds the file's text to any failure below, which otherwise would not say which input
        // caused it.
        SCOPED_TRACE(text);
        ScratchRunDir::write("mods/characters/odd.json", text);
        auto editor = std::make_shared<CharacterEditorState>("odd", false);
        showAtOnce(editor);
        for (const char* key : {"W", "S", "SPACE", "LEFT", "UP", "T", "E", "Q", "R", "J", "I"}) tap(key);
        // Row "0" may or may not exist depending on the file, "99" is past the end of these lists,
        // and the "x" further down is not a number.
        editor->onAnimationDropDown("0");
        editor->onAnimationDropDown("99");
        editor->onGhostDropDown("1");
        editor->onGhostDropDown("x");
        editor->animationInputText->text = "pose";
        editor->animationNameInputText->text = "Nothing";
        editor->animationIndicesInputText->text = "1,2";
        editor->addUpdateAnimation();
        // Removal goes by the name in the input box, so this takes out the "pose" just added; the
        // next one asks for "idle", which only the second file has.
        editor->removeAnimation();
        editor->animationInputText->text = "idle";
        editor->removeAnimation();
        // The keys run again because the list has changed, and the current index may now point
        // past its end or into an empty list.
        for (const char* key : {"W", "S", "SPACE", "DOWN", "T"}) tap(key);
        editor->reloadCharacterImage();
        editor->check_player->checked = !editor->check_player->checked.get();
        editor->loadChar(false);
        // The dialog's answer must be in place before the save asks for a file name.
        dialog_->choose(scratch("odd-out.json"));
        editor->saveCharacter();
        step(2);
        auto saved = rt::json::parse(readFile("odd-out.json"));
        // Even the file that was a list has to be saved as an object.
        EXPECT_TRUE(saved.ok() && saved.value().isMap()) << readFile("odd-out.json");
    }
}

}  // namespace
