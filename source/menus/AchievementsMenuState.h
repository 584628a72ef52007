// AchievementsMenuState: the awards screen: one row per award of the registry (hidden awards
// only once their tag is in the unlocked map) with its icon, its name once unlocked and "?"
// before, and the selected award's description at the foot of the screen. BACK returns to the
// main menu.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/group/FlxTypedGroup.h"
#include "platform/flixel/text/FlxText.h"
#include "source/widgets/Alphabet.h"
#include "source/widgets/AttachedAchievement.h"
#include "source/song/MusicBeatState.h"

class AchievementsMenuState : public MusicBeatState {
    RT_CLASS(AchievementsMenuState, "AchievementsMenuState")
    AchievementsMenuState() = default;

    // The selected position among the listed awards, kept between visits.
    static std::int32_t curSelected;

    // One entry per listed award (the row as text).
    std::vector<std::string> options;
    std::shared_ptr<flixel::FlxTypedGroup<Alphabet>> grpOptions;
    std::vector<std::shared_ptr<AttachedAchievement>> achievementArray;
    // Registry index of each listed award.
    std::vector<std::int32_t> achievementIndex;
    flixel::FlxTextRef descText;

    void create() override;
    void update(double elapsed) override;
    void changeSelection(std::int32_t change = 0);
};
