// The built-in songs and weeks: the tutorial (also the game's default chart) and the first
// story week of three songs, with the names, tempos and colours the menus show.
#pragma once

#include "content/sound/Song.h"

#include <array>
#include <string>
#include <vector>

namespace content::sound {

struct WeekSpec {
    std::string file;         // week key, the file name under weeks/
    std::string storyName;    // title line of the story menu
    std::string weekName;
    std::string weekBefore;
    std::string background;   // "menubackgrounds/menu_" + this
    std::array<std::string, 3> characters;
    std::vector<SongSpec> songs;
    std::string icon;         // health icon of the week's opponent
    std::array<int, 3> colour;
    bool hideStoryMode = false;
};

// Every week in story order.
const std::vector<WeekSpec>& builtInWeeks();

}  // namespace content::sound
