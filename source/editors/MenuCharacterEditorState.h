// MenuCharacterEditorState: the editor of a story-menu character file. Three story-menu slots
// (opponent, boyfriend, girlfriend) stand over the yellow band; the chosen slot previews the
// edited record, the arrow keys move its drawing offset, Space previews the boyfriend's confirm
// animation, and the record is saved and loaded as JSON through the file dialogs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/addons/ui/FlxUICheckBox.h"
#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/flixel/group/FlxTypedGroup.h"
#include "platform/flixel/text/FlxText.h"
#include "source/objects/MenuCharacter.h"
#include "source/song/MusicBeatState.h"
#include "source/editors/EditorFiles.h"

namespace editors {

class MenuCharacterEditorState : public MusicBeatState {
    RT_CLASS(MenuCharacterEditorState, "editors.MenuCharacterEditorState")
    MenuCharacterEditorState();

    // The slots: 0 opponent (left), 1 boyfriend (middle), 2 girlfriend (right).
    std::shared_ptr<flixel::FlxTypedGroup<MenuCharacter>> grpWeekCharacters;
    // The record being edited (idle_anim, image, position, flipX, scale, confirm_anim).
    rt::MapRef characterFile;
    // The record's position in list notation.
    std::shared_ptr<flixel::FlxText> txtOffsets;
    // The character each slot shows while it is not being edited.
    std::vector<std::string> defaultCharacters{"dad", "bf", "gf"};
    flixel::FlxUITabMenuRef UI_typebox;
    flixel::FlxUITabMenuRef UI_mainbox;
    // The inputs of the typing guard: image, idle, confirm.
    std::vector<flixel::FlxUIInputTextRef> blockPressWhileTypingOn;
    flixel::FlxUICheckBoxRef opponentCheckbox;
    flixel::FlxUICheckBoxRef boyfriendCheckbox;
    flixel::FlxUICheckBoxRef girlfriendCheckbox;
    // The edited slot, 0..2.
    std::int32_t curTypeSelected = 0;
    flixel::FlxUIInputTextRef imageInputText;
    flixel::FlxUIInputTextRef idleInputText;
    flixel::FlxUIInputTextRef confirmInputText;
    flixel::FlxUINumericStepperRef scaleStepper;
    flixel::FlxUICheckBoxRef flipXCheckbox;
    // The dialogs and the note about failed loads and saves.
    EditorFilesRef files = EditorFiles::create();

    void create() override;
    void addEditorBox();
    void addTypeUI();
    void addCharacterUI();
    // Ticks the box of curTypeSelected only, then updateCharacters.
    void updateCharTypeBox();
    // Gives every slot its default character, then reloadSelectedCharacter.
    void updateCharacters();
    // Rebuilds the edited slot from the record.
    void reloadSelectedCharacter();
    // Applies the record's position to the edited slot and rewrites txtOffsets.
    void updateOffset();
    void getEvent(const std::string& name, const rt::Value& sender, const rt::Value& data,
                  const rt::Value& params = {}) override;
    void update(double elapsed) override;
    void loadCharacter();
    void saveCharacter();
    // The name the save dialog offers for the image text [image]: its last "_" piece, trimmed,
    // lower-cased and without blanks, + ".json".
    static std::string suggestedFileName(const std::string& image);

private:
    void adopt(const rt::MapRef& record);
    std::shared_ptr<MenuCharacter> editedSlot() const;
};

}  // namespace editors
