// FreeplayState: the screen on which the player picks one song and one difficulty outside story
// mode: one row per song of every week neither locked nor hidden from free play, with its health
// icon; the background takes the row's colour, the panel shows the stored best score and rating
// and the difficulty. Accept loads the chart and opens the gameplay screen through the
// asset-folder step; control opens the modifiers overlay, reset the reset-score overlay.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/group/FlxTypedGroup.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/text/FlxText.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "source/widgets/Alphabet.h"
#include "source/objects/HealthIcon.h"
#include "source/song/MusicBeatState.h"
#include "source/menus/SongMetadata.h"

class FreeplayState : public MusicBeatState {
    RT_CLASS(FreeplayState, "FreeplayState")
    FreeplayState() = default;

    std::vector<std::shared_ptr<SongMetadata>> songs;
    std::int32_t curDifficulty = -1;
    flixel::FlxSpriteRef scoreBG;
    std::shared_ptr<flixel::FlxText> scoreText;
    std::shared_ptr<flixel::FlxText> diffText;
    std::int32_t lerpScore = 0;
    double lerpRating = 0;
    std::int32_t intendedScore = 0;
    double intendedRating = 0;
    std::shared_ptr<flixel::FlxTypedGroup<Alphabet>> grpSongs;
    std::vector<std::shared_ptr<HealthIcon>> iconArray;
    flixel::FlxSpriteRef bg;
    std::int32_t intendedColor = 0;
    std::shared_ptr<flixel::FlxTween> colorTween;
    double holdTime = 0;

    static std::int32_t curSelected;
    static std::string lastDifficultyName;
    static flixel::FlxSoundRef vocals;

    void create() override;
    void update(double elapsed) override;
    void closeSubState() override;
    void addSong(const std::string& songName, std::int32_t weekNum, const std::string& songCharacter, std::int32_t color);
    static bool weekIsLocked(const std::string& name);
    void changeSelection(std::int32_t change = 0, bool playSound = true);
    void changeDiff(std::int32_t change = 0);
    void positionHighscore();
    static void destroyFreeplayVocals();

    // The statics back to their start values (tests).
    static void reset();

private:
    void acceptSong(bool toEditor);
    std::shared_ptr<SongMetadata> selected() const;
};
