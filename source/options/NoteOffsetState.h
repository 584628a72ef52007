// NoteOffsetState: the calibration screen, in two modes over the default stage. In the combo mode
// the rating image and the combo numbers are placed with the arrow keys and W, A, S, D (shift:
// 10 pixels a press) or by dragging them with the mouse (ClientPrefs.comboOffset). In the delay
// mode ClientPrefs.noteOffset (0 to 500 ms) is set on a bar while "offsetSong" loops at 128 BPM
// and the stage dances, bumps and shows "Beat Hit!" on beats delayed by the offset. ACCEPT
// switches modes; BACK returns to a new options hub, which saves.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/group/FlxSpriteGroupBase.h"
#include "platform/flixel/group/FlxTypedGroup.h"
#include "platform/flixel/math/FlxPoint.h"
#include "platform/flixel/text/FlxText.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/ui/FlxBar.h"
#include "source/widgets/Alphabet.h"
#include "source/objects/Character.h"
#include "source/song/MusicBeatState.h"

namespace options {

class NoteOffsetState : public MusicBeatState {
    RT_CLASS(NoteOffsetState, "options.NoteOffsetState")
    explicit NoteOffsetState(rt::Value transIn = {}, rt::Value transOut = {});

    std::shared_ptr<Character> boyfriend;
    std::shared_ptr<Character> gf;
    flixel::FlxCameraRef camHUD;
    flixel::FlxCameraRef camGame;
    flixel::FlxCameraRef camOther;
    // Horizontal anchor of the combo placement; never shown.
    std::shared_ptr<flixel::FlxText> coolText;
    flixel::FlxSpriteRef rating;
    std::shared_ptr<flixel::FlxSpriteGroup> comboNums;
    std::shared_ptr<flixel::FlxTypedGroup<flixel::FlxText>> dumbTexts;
    // The note offset being edited, milliseconds.
    double barPercent = 0;
    std::int32_t delayMin = 0;
    std::int32_t delayMax = 500;
    flixel::FlxSpriteRef timeBarBG;
    std::shared_ptr<flixel::FlxBar> timeBar;
    std::shared_ptr<flixel::FlxText> timeTxt;
    AlphabetRef beatText;
    std::shared_ptr<flixel::FlxTween> beatTween;
    std::shared_ptr<flixel::FlxText> changeModeText;
    // Seconds left or right has been held in the delay mode.
    double holdTime = 0;
    bool onComboMenu = true;
    // What the mouse drags: null nothing, true the numbers, false the rating.
    rt::Value holdingObjectType;
    flixel::FlxPointRef startMousePos = flixel::FlxPoint::get();
    flixel::FlxPointRef startComboOffset = flixel::FlxPoint::get();
    std::shared_ptr<flixel::FlxTween> zoomTween;
    std::int32_t lastBeatHit = -1;

    void create() override;
    void update(double elapsed) override;
    void beatHit() override;
    void createTexts();
    void reloadTexts();
    void repositionCombo();
    void updateMode();
    void updateNoteDelay();

private:
    // Entry [i] of ClientPrefs.comboOffset (0 when missing); setOffset pads the list to four.
    static std::int32_t offset(std::size_t i);
    static void setOffset(std::size_t i, std::int32_t value);
    void limitBar();
};

}  // namespace options
