// ResetScoreSubState: the yes/no overlay that clears a stored best score: of one song at one
// difficulty (with the song's icon), or of one week at one difficulty (week >= 0). "No" starts
// highlighted; left or right flips the choice, accept acts on it, back closes without a change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "source/widgets/Alphabet.h"
#include "source/objects/HealthIcon.h"
#include "source/song/MusicBeatSubstate.h"

class ResetScoreSubState : public MusicBeatSubstate {
    RT_CLASS(ResetScoreSubState, "ResetScoreSubState")
    ResetScoreSubState(std::string song = "", std::int32_t difficulty = 0, const std::string& character = "",
                       std::int32_t week = -1);

    flixel::FlxSpriteRef bg;
    std::vector<AlphabetRef> alphabetArray;
    std::shared_ptr<HealthIcon> icon;
    bool onYes = false;
    AlphabetRef yesText;
    AlphabetRef noText;
    std::string song;
    std::int32_t difficulty = 0;
    std::int32_t week = -1;

    void update(double elapsed) override;
    void updateOptions();
};
