// StageData: stage files and the next loading step's asset folder.
#include "source/song/StageData.h"

#include <array>
#include <utility>

#include "runtime/fs/FileSystem.h"
#include "runtime/json/Json.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Convert.h"
#include "runtime/text/Strings.h"
#include "source/shell/ContentError.h"
#include "source/shell/ContentPath.h"
#include "source/shell/Paths.h"

std::optional<std::string> StageData::forceNextDirectory;

void StageData::reset() { forceNextDirectory.reset(); }

rt::MapRef StageData::getStageFile(std::string_view stage) {
    const std::string key = "stages/" + std::string(stage) + ".json";
    // A refused name gives null, which loadDirectory treats like a stage without a file.
    if (!ContentPath::isSafe(key, "STAGE")) return nullptr;
    std::optional<std::string> path;
    const std::string modPath = Paths::modFolders(key);
    // The mod copy wins as soon as it exists; if reading it then fails, the result is null and the
    // built-in file is not tried.
    if (rt::fs::isFile(modPath))
        path = modPath;
    else
        path = ContentPath::findFile("assets/" + key, "STAGE");
    if (!path) return nullptr;
    auto text = rt::fs::readText(*path);
    if (!text.ok()) {
        RT_LOG("STAGE: {}", text.error().message());
        return nullptr;
    }
    auto parsed = rt::json::parse(text.value(), *path);
    if (!parsed.ok()) throw ContentError(parsed.error().describe());
    if (!parsed.value().isMap()) {
        RT_LOG("STAGE: [{}] is not a JSON object; the stage counts as having no file", *path);
        return nullptr;
    }
    return parsed.value().asMap();
}

std::string StageData::stageForSong(std::string_view songName) {
    static const std::array<std::pair<const char*, const char*>, 19> table = {{
        {"spookeez", "spooky"}, {"south", "spooky"}, {"monster", "spooky"},
        {"pico", "philly"}, {"blammed", "philly"}, {"philly", "philly"}, {"philly-nice", "philly"},
        {"milf", "limo"}, {"satin-panties", "limo"}, {"high", "limo"},
        {"cocoa", "mall"}, {"eggnog", "mall"},
        {"winter-horrorland", "mallEvil"},
        {"senpai", "school"}, {"roses", "school"},
        {"thorns", "schoolEvil"},
        {"ugh", "tank"}, {"guns", "tank"}, {"stress", "tank"},
    }};
    // The table keys are lower case with hyphens, so "Satin Panties" becomes "satin-panties" and
    // gives "limo". The match is exact: a name with an extra character falls through to "stage".
    const std::string name = rt::str::replace(rt::str::toLower(songName), " ", "-");
    for (const auto& [song, stage] : table)
        if (name == song) return stage;
    return "stage";
}

void StageData::loadDirectory(const rt::MapRef& song) {
    std::string stage;
    // A null chart reads as having neither a stage nor a song name, which leads to the stage named
    // "stage".
    const rt::Value given = song ? song->get("stage") : rt::Value();
    const rt::Value songName = song ? song->get("song") : rt::Value();
    // A stage given by the chart wins over the song name, and a value that is not text is turned
    // into text first.
    if (!given.isNull())
        stage = rt::toText(given);
    else if (songName.isNull())
        stage = "stage";
    else
        stage = stageForSong(rt::toText(songName));

    const rt::MapRef file = getStageFile(stage);
    if (!file) {
        // Both "" and nullopt mean no folder, but scripts can tell them apart: they read "" when
        // the stage has no file and null when its file names no directory.
        forceNextDirectory = "";
        return;
    }
    const rt::Value directory = file->get("directory");
    // Clearing matters here, since a folder left from an earlier chart would otherwise be selected
    // for this one.
    if (directory.isNull())
        forceNextDirectory.reset();
    else
        forceNextDirectory = rt::toText(directory);
}

void StageData::reflect(rt::ClassBuilder<StageData>& c) {
    // Scripts see nullopt as null and clear the choice by writing null; any other value is stored
    // as text.
    c.staticProperty(
         "forceNextDirectory",
         [] { return forceNextDirectory ? rt::Value(*forceNextDirectory) : rt::Value(); },
         [](const rt::Value& v) {
             forceNextDirectory = v.isNull() ? std::nullopt : std::optional<std::string>(rt::toText(v));
         })
        .staticMethod("getStageFile", [](const std::string& stage) { return getStageFile(stage); })
        .staticMethod("loadDirectory", [](const rt::MapRef& song) { loadDirectory(song); });
}
