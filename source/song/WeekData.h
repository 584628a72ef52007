// WeekData: one loaded week (weeks/<key>.json: its songs, story-menu characters, banner, titles,
// unlock rule, menu filters and difficulty names) and the static week list built from the
// built-in assets and the mods in their order, filtered for story mode or free play. Its statics
// also choose the current mod folder of Paths: from a week, or from the first enabled mod of
// modsList.txt. Depends on Paths, CoolUtil and the JSON parser. Game-loop thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class WeekData : public rt::Object {
    RT_CLASS(WeekData, "WeekData")

    // A week from record [weekFile] (a WeekFile) under key [fileName]; folder empty. Missing
    // or mistyped members read as false, the empty text or null.
    WeekData(const rt::MapRef& weekFile, std::string fileName);

    // Mod folder the week came from; empty for the mods root and the built-in assets.
    std::string folder;
    // Song entries [name, icon, [r, g, b]] in play order.
    rt::ArrayRef songs;
    // Three story-menu character names (left, middle, right).
    rt::ArrayRef weekCharacters;
    std::string weekBackground;
    // Key of the week whose completion unlocks this one.
    std::string weekBefore;
    std::string storyName;
    std::string weekName;
    // [r, g, b], 0..255 each.
    rt::ArrayRef freeplayColor;
    bool startUnlocked = false;
    bool hiddenUntilUnlocked = false;
    bool hideStoryMode = false;
    bool hideFreeplay = false;
    // Difficulty names separated by commas; empty: the default list.
    std::string difficulties;
    // The week's key (file name without ".json").
    std::string fileName;

    // [SECTION] Week list
    // Key → WeekData of the weeks of the current list.
    static rt::MapRef weeksLoaded;
    // Keys in list order; PlayState.storyWeek indexes it.
    static rt::ArrayRef weeksList;

    // A new WeekFile record with the week editor's starting values (fresh lists every call).
    static rt::MapRef createWeekFile();
    // The parsed record of the file at [path], or null when it is missing, empty or not a JSON
    // object. Throws ContentError when the text does not parse.
    static rt::MapRef getWeekFile(std::string_view path);
    // Rebuilds weeksList and weeksLoaded: the built-in list's keys first (mods root, assets,
    // then the mods), then every other week file folder by folder; weeks hidden for the mode
    // ([isStoryMode]: story, else free play) are left out.
    static void reloadWeekFiles(bool isStoryMode = false);
    // Adds the week [weekToCheck] read from [path] unless its key is loaded already; [folder]
    // is set from [directory] when [i] >= [originalLength].
    static void addWeek(std::string_view weekToCheck, std::string_view path, std::string_view directory,
                        std::int32_t i, std::int32_t originalLength);
    // The week at PlayState.storyWeek of weeksList, or null.
    static std::shared_ptr<WeekData> getCurrentWeek();
    // The key at PlayState.storyWeek of weeksList, or null.
    static rt::Value getWeekFileName();
    // Paths.currentModDirectory becomes [data]'s folder, or empty without a week.
    static void setDirectoryFromWeek(const std::shared_ptr<WeekData>& data = nullptr);
    // Paths.currentModDirectory becomes the first mod marked "|1" in modsList.txt, else empty.
    static void loadTheFirstEnabledMod();

    // Empties the week list (tests).
    static void reset();
};
