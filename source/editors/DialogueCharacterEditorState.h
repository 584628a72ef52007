// DialogueCharacterEditorState: the editor of a dialogue portrait file. The portrait is drawn by
// the game's own DialogueCharacter beside the speech bubble with a sample text typed into it;
// two tinted ghosts of the portrait (red: talking loop, blue: idle pose) show the chosen
// expression's offsets on the "Animations" tab, where WASD and the arrow keys move them. The
// "Character" tab edits image, position, scale and antialiasing, and the "Character Type" box
// picks the portrait's side. The record is loaded and saved as JSON through the file dialogs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/addons/ui/FlxUICheckBox.h"
#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/flixel/group/FlxSpriteGroupBase.h"
#include "platform/flixel/text/FlxText.h"
#include "source/overlays/DialogueCharacter.h"
#include "source/widgets/FlxUIDropDownMenuCustom.h"
#include "source/song/MusicBeatState.h"
#include "source/widgets/TypedAlphabet.h"
#include "source/editors/EditorFiles.h"

namespace editors {

class DialogueCharacterEditorState : public MusicBeatState {
    RT_CLASS(DialogueCharacterEditorState, "editors.DialogueCharacterEditorState")
    explicit DialogueCharacterEditorState(rt::Value transIn = {}, rt::Value transOut = {});

    static std::string DEFAULT_TEXT;
    // Key help of the "Character" tab and of the "Animations" tab.
    static std::string TIP_TEXT_MAIN;
    static std::string TIP_TEXT_OFFSET;

    flixel::FlxSpriteRef box;
    std::shared_ptr<TypedAlphabet> daText;
    std::shared_ptr<flixel::FlxText> tipText;
    // "Loop: [x,y]" and "Idle: [x,y]" of the chosen expression.
    std::shared_ptr<flixel::FlxText> offsetLoopText;
    std::shared_ptr<flixel::FlxText> offsetIdleText;
    // "Animation: name (n / count) - Press W or S to scroll".
    std::shared_ptr<flixel::FlxText> animText;
    // Draws the portrait, ghosts, bubble and text; camHUD the help texts and the panels.
    flixel::FlxCameraRef camGame;
    flixel::FlxCameraRef camHUD;
    // Holds the portrait; J, I, L and K move it.
    std::shared_ptr<flixel::FlxTypedSpriteGroup<flixel::FlxSprite>> mainGroup;
    // Holds the bubble and the sample text; follows mainGroup.
    std::shared_ptr<flixel::FlxTypedSpriteGroup<flixel::FlxSprite>> hudGroup;
    // The edited portrait: its jsonFile is the record, shared with both ghosts.
    std::shared_ptr<DialogueCharacter> character;
    std::shared_ptr<DialogueCharacter> ghostLoop;
    std::shared_ptr<DialogueCharacter> ghostIdle;
    // The expression shown on the "Character" tab (index into "animations").
    std::int32_t curAnim = 0;
    flixel::FlxUITabMenuRef UI_typebox;
    flixel::FlxUITabMenuRef UI_mainbox;
    flixel::FlxUICheckBoxRef leftCheckbox;
    flixel::FlxUICheckBoxRef centerCheckbox;
    flixel::FlxUICheckBoxRef rightCheckbox;
    // The expression chosen on the "Animations" tab; the offset keys act on it.
    std::optional<std::string> curSelectedAnim;
    // The names listed by animationDropDown.
    std::vector<std::string> animationArray;
    FlxUIDropDownMenuCustomRef animationDropDown;
    flixel::FlxUIInputTextRef animationInputText;
    flixel::FlxUIInputTextRef loopInputText;
    flixel::FlxUIInputTextRef idleInputText;
    flixel::FlxUIInputTextRef imageInputText;
    flixel::FlxUINumericStepperRef scaleStepper;
    flixel::FlxUINumericStepperRef xStepper;
    flixel::FlxUINumericStepperRef yStepper;
    flixel::FlxUICheckBoxRef noAntialiasingCheckbox;
    // The inputs of the typing guard: animation, loop, idle, image.
    std::vector<flixel::FlxUIInputTextRef> blockPressWhileTypingOn;
    // Ghost display mode 0..2 on the "Animations" tab.
    std::int32_t currentGhosts = 0;
    // The main panel's tab as the last frame saw it.
    std::string lastTab = "Character";
    // Set once the editor is being left.
    bool transitioning = false;
    // The dialogs and the note about failed loads and saves.
    EditorFilesRef files = EditorFiles::create();

    void create() override;
    void update(double elapsed) override;
    void getEvent(const std::string& name, const rt::Value& sender, const rt::Value& data,
                  const rt::Value& params = {}) override;
    void addEditorBox();
    void addTypeUI();
    void addAnimationsUI();
    void addCharacterUI();
    // Rebuilds the three portrait sprites from the record and places the portrait.
    void reloadCharacter();
    // Ticks the side box of the record's dialogue_pos, then reloadCharacter and updateTextBox.
    void updateCharTypeBox();
    // The bubble for the portrait's side.
    void updateTextBox();
    // Rebuilds animationArray and the drop-down from the record.
    void reloadAnimationsDropDown();
    void loadCharacter();
    void saveCharacter();
    // The drop-down's choice of row [id]: the ghosts, offset texts and inputs show that expression.
    void chooseAnimation(const std::string& id);
    // "Add/Update": changes the atlas names of the expression named in the input, or appends it.
    void addOrUpdateAnimation();
    // "Remove": drops the first expression named in the input.
    void removeAnimation();
    // [prefix] without one trailing "v" or "V", followed by the clipboard's text without line feeds.
    static std::string ClipboardAdd(const std::string& prefix = "");
    // The name the save dialog offers for the image text [image]: its first "_" piece, trimmed,
    // lower-cased and without blanks, + ".json".
    static std::string suggestedFileName(const std::string& image);

private:
    // The record's "animations" list (a fresh empty one when it has none).
    rt::ArrayRef animations() const;
    // The "anim" of record [index] when that entry is a record.
    std::optional<std::string> animAt(std::int32_t index) const;
    std::string animationLine() const;
    void reloadAllAnimations();
    void showGhosts(const std::string& anim);
    void showOffsets(const rt::MapRef& entry);
    // With no expression left nothing plays and nothing is labelled.
    void showNoAnimation();
    void applyGhostMode();
    void adopt(const rt::MapRef& record);
    // The selected tab of the main panel.
    std::string selectedTab() const;
};

}  // namespace editors
