// StoryMenuState: the week picker of story mode. One week at a time: its title between arrows,
// its three menu characters on the yellow band over the week's background, its name, best
// score and track list, and a difficulty row below. Confirming fills the story statics of the
// gameplay screen, loads the first song's chart and a second later opens the gameplay screen
// through the asset-folder step. It owns the record of completed weeks that locks weeks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/group/FlxTypedGroup.h"
#include "platform/flixel/text/FlxText.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "source/objects/MenuCharacter.h"
#include "source/widgets/MenuItem.h"
#include "source/song/MusicBeatState.h"
#include "source/song/WeekData.h"

class StoryMenuState : public MusicBeatState {
    RT_CLASS(StoryMenuState, "StoryMenuState")
    StoryMenuState() = default;

    static std::int32_t curWeek;
    static std::string lastDifficultyName;
    // Week key → completed.
    static rt::MapRef weekCompleted;

    std::shared_ptr<flixel::FlxText> scoreText;
    std::int32_t curDifficulty = 1;
    std::shared_ptr<flixel::FlxText> txtWeekTitle;
    flixel::FlxSpriteRef bgSprite;
    std::shared_ptr<flixel::FlxText> txtTracklist;
    std::int32_t curSelection = 0;
    std::shared_ptr<flixel::FlxTypedGroup<MenuItem>> grpWeekText;
    std::shared_ptr<flixel::FlxTypedGroup<MenuCharacter>> grpWeekCharacters;
    std::shared_ptr<flixel::FlxTypedGroup<flixel::FlxSprite>> grpLocks;
    std::shared_ptr<flixel::FlxTypedGroup<flixel::FlxSprite>> difficultySelectors;
    flixel::FlxSpriteRef sprDifficulty;
    flixel::FlxSpriteRef leftArrow, rightArrow, leftArrow2, rightArrow2;
    std::vector<std::shared_ptr<WeekData>> loadedWeeks;
    bool movedBack = false;
    bool selectedWeek = false;
    bool stopspamming = false;
    std::shared_ptr<flixel::FlxTween> tweenDifficulty;
    std::int32_t lerpScore = 0;
    std::int32_t intendedScore = 0;

    void create() override;
    void update(double elapsed) override;
    void closeSubState() override;
    void changeWeek(std::int32_t change = 0);
    void changeDifficulty(std::int32_t change = 0);
    void changeSelected(std::int32_t change = 0);
    void selectWeek();
    void updateText();
    // True when the loaded week [name] waits for a week before it that is not completed.
    static bool weekIsLocked(const std::string& name);
    // The difficulty names a week offers: its own comma list (blanks trimmed, empty names
    // dropped) when that gives a usable list, else the built-in list.
    static rt::ArrayRef difficultiesOf(const WeekData& week);

    // The statics back to their start values (tests).
    static void reset();

private:
    std::shared_ptr<WeekData> shownWeek() const;
    std::int32_t weekListIndex(const std::string& key) const;
};
