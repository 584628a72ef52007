// The save slots the game keeps for itself, by name and folder inside the save storage
// (flixel::FlxSave): the settings slot FlxG.save is bound to at start-up, and the controls slot.
// A script's slot may never be one of them: initSaveData refuses it, and registerGameClasses
// reserves them in flixel::FlxSave, whose by-name members refuse them to snippets.
#pragma once

#include <string_view>

#include "source/shell/ClientPrefs.h"

struct GameSaveSlot {
    std::string_view name;
    std::string_view path;  // folder inside the storage ("": the storage folder itself)
};

namespace gamesaveslots {

// The settings, scores and awards slot (FlxG.save).
inline constexpr GameSaveSlot kSettings{"tuneko", ""};
// The key and button bindings.
inline constexpr GameSaveSlot kControls{"controls_v2", ClientPrefs::kControlsSavePath};
// Every slot of the game's own.
inline constexpr GameSaveSlot kAll[] = {kSettings, kControls};

}  // namespace gamesaveslots
