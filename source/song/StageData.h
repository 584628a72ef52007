// StageData: the stage records (stages/<name>.json, a mod's copy before the built-in one) and
// the choice of the asset folder that the next loading step selects for a chart about to be
// played. Depends on Paths (mod folders) and the JSON parser. Static only; game-loop thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

class StageData {
    RT_STATIC_CLASS(StageData, "StageData")

    // The asset folder (library) the next loading step must select; nullopt or "" means none.
    // Set by loadDirectory; the loading step reads it and sets it back to nullopt.
    static std::optional<std::string> forceNextDirectory;

    // The parsed record of stages/<[stage]>.json (the name is used as it is), or null when the
    // stage has no file or its text is not a JSON object. Throws ContentError when the text
    // does not parse.
    static rt::MapRef getStageFile(std::string_view stage);
    // Chooses the stage of chart [song] (its "stage", else by song name) and sets
    // forceNextDirectory: the stage file's "directory" (nullopt when it has none), or "" when
    // the stage has no file. The chart is not changed.
    static void loadDirectory(const rt::MapRef& song);
    // The stage the built-in songs use when a chart names none, by song name lower-cased with
    // blanks made "-" (no other change); "stage" for every other name.
    static std::string stageForSong(std::string_view songName);

    // Puts the statics back to their start values (tests).
    static void reset();
};
