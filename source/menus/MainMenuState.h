// MainMenuState: the screen between the title and the game's modes: a column of animated rows
// (story mode, free play, options) over a fixed background, the version line, a camera that
// follows the highlighted row and bops on the beat. It grants the Friday-evening award when the
// registry has a row for it and shows it with the award pop-up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/group/FlxTypedGroup.h"
#include "source/song/MusicBeatState.h"

class MainMenuState : public MusicBeatState {
    RT_CLASS(MainMenuState, "MainMenuState")
    MainMenuState();

    static std::string vexorEngineVersion;
    // The highlighted row, kept across visits.
    static std::int32_t curSelected;
    // The award the menu grants on Friday evenings.
    static constexpr const char* kEveningAward = "tunekonight_play";

    std::shared_ptr<flixel::FlxTypedGroup<flixel::FlxSprite>> menuItems;
    flixel::FlxCameraRef camGame;
    flixel::FlxCameraRef camAchievement;
    std::vector<std::string> optionShit;
    flixel::FlxSpriteRef magenta;
    flixel::FlxObjectRef camFollow;
    flixel::FlxObjectRef camFollowPos;
    std::vector<int> debugKeys;
    bool selectedSomethin = false;

    void create() override;
    void update(double elapsed) override;
    void beatHit() override;
    void changeItem(std::int32_t huh = 0);
    void giveAchievement();
    void goToSelectedMenu();

private:
    void goBack();
    void accept();
};
