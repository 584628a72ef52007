// DialogueEditorState: the editor of a song's dialogue file (a "dialogue" list of lines). It
// previews the current line as the game shows it: the speaking portrait, the speech bubble in
// the line's state and the text typed at the line's speed with its letter sound. A and D walk
// the lines, W and S pick the portrait's expression, O removes and P adds a line, SPACE types
// the text again; the tab edits the line, and whole files are loaded and saved as JSON.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/addons/ui/FlxUICheckBox.h"
#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/flixel/text/FlxText.h"
#include "source/overlays/DialogueCharacter.h"
#include "source/song/MusicBeatState.h"
#include "source/widgets/TypedAlphabet.h"
#include "source/editors/EditorFiles.h"

namespace editors {

class DialogueEditorState : public MusicBeatState {
    RT_CLASS(DialogueEditorState, "editors.DialogueEditorState")
    DialogueEditorState();

    static std::string DEFAULT_TEXT;
    // Seconds per letter of a new line.
    static double DEFAULT_SPEED;
    static std::string DEFAULT_BUBBLETYPE;

    std::shared_ptr<DialogueCharacter> character;
    flixel::FlxSpriteRef box;
    std::shared_ptr<TypedAlphabet> daText;
    // "Line: (n / count) - Press A or D to scroll".
    std::shared_ptr<flixel::FlxText> selectedText;
    // The current expression, or "ERROR! NO ANIMATIONS FOUND".
    std::shared_ptr<flixel::FlxText> animText;
    // The values new lines copy.
    rt::MapRef defaultLine;
    // The document being edited: "dialogue" holds one or more lines.
    rt::MapRef dialogueFile;
    flixel::FlxUITabMenuRef UI_box;
    flixel::FlxUIInputTextRef characterInputText;
    flixel::FlxUIInputTextRef lineInputText;
    flixel::FlxUICheckBoxRef angryCheckbox;
    // The line's speed in seconds per letter (labelled "ms" as the game always has).
    flixel::FlxUINumericStepperRef speedStepper;
    flixel::FlxUIInputTextRef soundInputText;
    // Index of the current line in the "dialogue" list.
    std::int32_t curSelected = 0;
    // Index of the current expression in the portrait's "animations" list.
    std::int32_t curAnim = 0;
    // The inputs of the typing guard: character, sound, text.
    std::vector<flixel::FlxUIInputTextRef> blockPressWhileTypingOn;
    // Set once the editor is being left.
    bool transitioning = false;
    // The dialogs and the note about failed loads and saves.
    EditorFilesRef files = EditorFiles::create();

    void create() override;
    void update(double elapsed) override;
    void getEvent(const std::string& name, const rt::Value& sender, const rt::Value& data,
                  const rt::Value& params = {}) override;
    void addEditorBox();
    void addDialogueLineUI();
    // Moves the selection by [step] lines (wrapping) and shows the selected line.
    void changeText(std::int32_t step = 0);
    // The portrait's talking frame rate from the speed stepper.
    void characterAnimSpeed();
    // A new line from defaultLine, keys in the order sound, speed, portrait, boxState,
    // expression, text.
    rt::MapRef copyDefaultLine() const;
    // Rebuilds the portrait from its file and places it for its side.
    void reloadCharacter();
    // Types the text input's text again; [skipDialogue] shows it complete at once.
    void reloadText(bool skipDialogue);
    // Shows the bubble for the portrait's side and the angry box.
    void updateTextBox();
    void loadDialogue();
    void saveDialogue();
    // The presence state for the line text [text]: "(Empty)" when empty, three blanks added to
    // a text shorter than 3 characters.
    static std::string presenceState(const std::string& text);

private:
    // The current line, never null while the editor runs.
    rt::MapRef currentLine() const;
    rt::ArrayRef lines() const;
    // The portrait file's "animations" list (empty when it has none).
    rt::ArrayRef portraitAnimations() const;
    // The "anim" of expression [index] when that entry is a record.
    std::optional<std::string> expressionAt(std::int32_t index) const;
    std::string expressionLine() const;
    // Reads the portrait file [name] into the preview; a file that does not parse keeps the
    // portrait shown and says so.
    void readPortrait(const std::string& name);
};

}  // namespace editors
