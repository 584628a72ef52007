// CharacterEditorState: the editor of a character file. The character is built by the game's own
// Character class and shown on a stage background with a ghost copy behind it, a cross at its
// camera point, its health bar and icon; a "Settings" box chooses the character and its side, and
// the "Character" and "Animations" tabs edit the file's fields and animation list. Keys zoom and
// move the camera, step through the animations and nudge their offsets; the file is saved through
// the save dialog. The character is loaded by name from the character folders; the editor only
// reads those folders.
// Index of the sources: CharacterEditorState.cpp (screen, tabs, events), ...Files.cpp (loading,
// template, saving, the character list), ...Animations.cpp (animation tab, offsets, keys),
// ...Preview.cpp (ghost, camera pointer, backgrounds, presence).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/addons/ui/FlxUICheckBox.h"
#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/flixel/group/FlxTypedGroup.h"
#include "platform/flixel/text/FlxText.h"
#include "platform/flixel/ui/FlxButton.h"
#include "source/objects/Character.h"
#include "source/widgets/FlxUIDropDownMenuCustom.h"
#include "source/objects/HealthIcon.h"
#include "source/song/MusicBeatState.h"
#include "source/editors/EditorFiles.h"

namespace editors {

class CharacterEditorState : public MusicBeatState {
    RT_CLASS(CharacterEditorState, "editors.CharacterEditorState")
    // Edits the character [name]; Escape leads to a new gameplay screen when [goToPlayState],
    // else back to the editor hub.
    explicit CharacterEditorState(const std::string& name = "spooky", bool goToPlayState = true);

    // The edited character and its ghost; both are new objects after every load.
    std::shared_ptr<Character> char_;
    std::shared_ptr<Character> ghostChar;
    // The name of the current animation, " (ERROR!)" behind it when it cannot play.
    std::shared_ptr<flixel::FlxText> textAnim;
    std::shared_ptr<flixel::FlxTypedGroup<flixel::FlxSprite>> bgLayer;
    // Holds ghostChar, then char_.
    std::shared_ptr<flixel::FlxTypedGroup<Character>> charLayer;
    // The offset list, one text per entry of the offset map.
    std::shared_ptr<flixel::FlxTypedGroup<flixel::FlxText>> dumbTexts;
    // Index of the current animation in the animation list.
    std::int32_t curAnim = 0;
    // Name of the edited character; also the suggested file name.
    std::string daAnim = "spooky";
    bool goToPlayState = true;
    std::shared_ptr<flixel::FlxObject> camFollow;
    flixel::FlxUITabMenuRef UI_box;
    flixel::FlxUITabMenuRef UI_characterbox;
    flixel::FlxCameraRef camEditor;
    flixel::FlxCameraRef camHUD;
    flixel::FlxCameraRef camMenu;
    std::shared_ptr<flixel::FlxButton> changeBGbutton;
    std::shared_ptr<HealthIcon> leHealthIcon;
    // The names the character drop-down offers, in the order found.
    std::vector<std::string> characterList;
    std::shared_ptr<flixel::FlxSprite> cameraFollowPointer;
    std::shared_ptr<flixel::FlxSprite> healthBarBG;
    bool onPixelBG = false;
    // Pixels added to the character's x position on screen.
    static constexpr double OFFSET_X = 300;
    // The built-in template character as JSON text.
    static const std::string TemplateCharacter;

    std::shared_ptr<FlxUIDropDownMenuCustom> charDropDown;
    std::shared_ptr<flixel::FlxUICheckBox> check_player;
    flixel::FlxUIInputTextRef imageInputText;
    flixel::FlxUIInputTextRef healthIconInputText;
    flixel::FlxUINumericStepperRef singDurationStepper;
    // Kept equal to the character's scale; not placed on a tab.
    flixel::FlxUINumericStepperRef scaleStepper;
    flixel::FlxUINumericStepperRef positionXStepper;
    flixel::FlxUINumericStepperRef positionYStepper;
    flixel::FlxUINumericStepperRef positionCameraXStepper;
    flixel::FlxUINumericStepperRef positionCameraYStepper;
    flixel::FlxUICheckBoxRef flipXCheckBox;
    flixel::FlxUICheckBoxRef noAntialiasingCheckBox;
    flixel::FlxUINumericStepperRef healthColorStepperR;
    flixel::FlxUINumericStepperRef healthColorStepperG;
    flixel::FlxUINumericStepperRef healthColorStepperB;
    // The ghost selector (built and refilled, not shown) and the animation list's drop-down.
    std::shared_ptr<FlxUIDropDownMenuCustom> ghostDropDown;
    std::shared_ptr<FlxUIDropDownMenuCustom> animationDropDown;
    flixel::FlxUIInputTextRef animationInputText;
    flixel::FlxUIInputTextRef animationNameInputText;
    flixel::FlxUIInputTextRef animationIndicesInputText;
    flixel::FlxUINumericStepperRef animationNameFramerate;
    flixel::FlxUICheckBoxRef animationLoopCheckBox;
    // The save dialog and the note about a failed save.
    EditorFilesRef files = EditorFiles::create();

    // [SECTION] Screen and tabs (CharacterEditorState.cpp)
    void create() override;
    void addSettingsUI();
    void addCharacterUI();
    void getEvent(const std::string& name, const rt::Value& sender, const rt::Value& data,
                  const rt::Value& params = {}) override;
    // Refreshes every widget of the "Character" tab from the character.
    void reloadCharacterOptions();
    // The colour steppers and the health bar's tint from the character's colour.
    void resetHealthBarColor();
    // [prefix] without a trailing "v" (either case), then the clipboard's text without line feeds.
    static std::string ClipboardAdd(const std::string& prefix = "");

    // [SECTION] Loading, template and saving (CharacterEditorStateFiles.cpp)
    // Builds char_ and ghostChar anew for daAnim, on the opponent side when [isDad].
    void loadChar(bool isDad, bool blahBlahBlah = true);
    // Rebuilds the character's frames and animations from its image and animation list.
    void reloadCharacterImage();
    // Rebuilds characterList and the character drop-down.
    void reloadCharacterDropDown();
    // Applies TemplateCharacter to the character and the ghost.
    void loadTemplate();
    // Opens the save dialog for the character file, suggesting daAnim + ".json".
    void saveCharacter();
    // The character file of [character] with its ten keys in the file's order.
    static rt::MapRef characterRecord(const Character& character);
    // The character names of the character folders: the mods root, the current mod, the assets,
    // then the global mods; each name once, at its first place.
    static std::vector<std::string> listCharacters();

    // [SECTION] Animations, offsets and keys (CharacterEditorStateAnimations.cpp)
    void addAnimationsUI();
    // Refills the animation drop-down and the ghost selector, then reloadGhost.
    void reloadAnimationDropDown();
    // Rebuilds the offset list.
    void genBoyOffsets();
    // The first record whose "anim" is [name]; null when none.
    rt::MapRef findAnimationByName(const std::string& name) const;
    void update(double elapsed) override;
    void onAnimationDropDown(const std::string& id);
    void addUpdateAnimation();
    void removeAnimation();
    // The indices box's text as a list: no comma gives an empty list; negative and empty pieces
    // are left out; "0x" pieces are hexadecimal.
    static std::vector<std::int32_t> parseIndices(const std::string& text);
    // [indices] as decimal numbers joined by "," (what the indices box shows).
    static std::string indicesText(const rt::Value& indices);
    // The offset list's line for [name] and its pair: "idle: [0,-10]".
    static std::string offsetLine(const std::string& name, const rt::Value& pair);

    // [SECTION] Ghost, camera pointer, backgrounds and presence (CharacterEditorStatePreview.cpp)
    // Redefines the ghost's animations and offsets from the character's list; shown only while
    // the ghost selector names an animation.
    void reloadGhost();
    void onGhostDropDown(const std::string& id);
    void updatePointerPos();
    void reloadBGs();
    void updatePresence();

private:
    // The animation list's record at [index] as a map; null when there is none.
    rt::MapRef recordAt(std::size_t index) const;
    // Defines [target]'s animation of [record] on its atlas (by indices or by prefix).
    static void defineAnimation(Character& target, const rt::MapRef& record);
    // True when the character has a playable animation [name] (one with frames).
    bool canPlay(const std::string& name) const;
    void placeCharacter(Character& target) const;
    std::vector<flixel::FlxUIInputTextRef> typingInputs() const;
    void nudgeOffset(int axis, double delta);
};

}  // namespace editors
