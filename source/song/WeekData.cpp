// WeekData: week files, the week list across assets and mods, and the current mod folder.
#include "source/song/WeekData.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/fs/FileSystem.h"
#include "runtime/json/Json.h"
#include "runtime/json/Record.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/text/Strings.h"
#include "source/shell/ContentError.h"
#include "source/shell/ContentPath.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayStateStatics.h"

namespace {

constexpr std::string_view kModsRoot = "mods/";
constexpr std::string_view kModList = "modsList.txt";

rt::Value ints(std::initializer_list<int> items) {
    rt::Array a;
    for (int i : items) a.emplace_back(i);
    return rt::Value::array(std::move(a));
}

// The mod folder name of directory [directory] ("mods/foo/" gives "foo").
std::string folderOf(std::string_view directory) {
    // "mods/" has 5 characters and gives the empty name; without this test the length below would
    // wrap around. "mods/foo/" has 9, so 3 characters from index 5 are taken. The prefix itself is
    // not checked ("assets/" would give "s"), so callers pass only directories from the mod part
    // of the list.
    if (directory.size() < kModsRoot.size() + 1) return "";
    return std::string(directory.substr(kModsRoot.size(), directory.size() - kModsRoot.size() - 1));
}

bool has(const std::vector<std::string>& list, std::string_view s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// True when [week] stays in the list built for story mode ([storyMode]) or for free play.
bool shown(const WeekData& week, bool storyMode) { return storyMode ? !week.hideStoryMode : !week.hideFreeplay; }

// Map and list are written together, so each key added here has its week. Callers test weeksLoaded
// for the key first; without that, a repeated key would replace the map entry and stand twice in
// the list.
void record(const std::shared_ptr<WeekData>& week) {
    WeekData::weeksLoaded->set(week->fileName, rt::Value(week));
    WeekData::weeksList->emplace_back(week->fileName);
}

// The keys of the week list file [path] (one per line, trimmed; empty lines stay).
std::vector<std::string> weekListKeys(const std::string& path) {
    // A directory without a list file simply contributes no keys.
    auto found = ContentPath::findFile(path, "WEEK");
    if (!found) return {};
    return CoolUtil::coolTextFile(*found);
}

// The entry of weeksList at PlayState.storyWeek, or null.
rt::Value currentKey() {
    const std::int32_t index = PlayStateStatics::storyWeek;
    const rt::ArrayRef list = WeekData::weeksList;
    // storyWeek is set elsewhere and can outlast the list it was chosen from, so it is checked
    // against the present size. The negative test comes before the cast, which would turn -1 into
    // a huge index.
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return {};
    return (*list)[static_cast<std::size_t>(index)];
}

}  // namespace

// The week list's statics with their built-in values: defined from this list, and reset() restores it.
#define WEEK_DATA_STATICS(X)                                     \
    X(rt::MapRef, weeksLoaded, std::make_shared<rt::ValueMap>()) \
    X(rt::ArrayRef, weeksList, std::make_shared<rt::Array>())
#define WEEK_DATA_STATICS_DEFINE(Type, name, value) Type WeekData::name = value;
WEEK_DATA_STATICS(WEEK_DATA_STATICS_DEFINE)
#undef WEEK_DATA_STATICS_DEFINE

void WeekData::reset() {
// The value expressions run again at each expansion, so reset() installs new containers. Code
// still holding the old references keeps the old contents.
#define WEEK_DATA_STATICS_RESET(Type, name, value) name = value;
    WEEK_DATA_STATICS(WEEK_DATA_STATICS_RESET)
#undef WEEK_DATA_STATICS_RESET
}

// The key comes from the caller, not from the record. The folder stays empty here; reloadWeekFiles
// and addWeek fill it in for weeks that come from a mod.
WeekData::WeekData(const rt::MapRef& weekFile, std::string key) : fileName(std::move(key)) {
    // A missing or mistyped member reads as false, the empty text or null.
    const rt::Record r(weekFile);
    songs = r.getArray("songs");
    weekCharacters = r.getArray("weekCharacters");
    weekBackground = r.getString("weekBackground");
    weekBefore = r.getString("weekBefore");
    storyName = r.getString("storyName");
    weekName = r.getString("weekName");
    freeplayColor = r.getArray("freeplayColor");
    startUnlocked = r.getBool("startUnlocked");
    hiddenUntilUnlocked = r.getBool("hiddenUntilUnlocked");
    hideStoryMode = r.getBool("hideStoryMode");
    hideFreeplay = r.getBool("hideFreeplay");
    difficulties = r.getString("difficulties");
}

rt::MapRef WeekData::createWeekFile() {
    auto week = std::make_shared<rt::ValueMap>();
    // The order in which the week editor writes a new week's keys.
    week->set("songs", rt::Value::array({rt::Value::array({"Beep", "icon", ints({146, 113, 253})})}));
    week->set("hiddenUntilUnlocked", false);
    week->set("hideFreeplay", false);
    week->set("weekBackground", "replace");
    week->set("difficulties", "");
    week->set("weekCharacters", rt::Value::array({"", "", ""}));
    week->set("storyName", "Type New Week Here");
    week->set("weekName", "Type Custom Week");
    week->set("freeplayColor", ints({146, 113, 253}));
    week->set("hideStoryMode", false);
    week->set("weekBefore", "Type Week Before Here");
    week->set("startUnlocked", true);
    return week;
}

rt::MapRef WeekData::getWeekFile(std::string_view path) {
    auto found = ContentPath::findFile(path, "WEEK");
    if (!found) return nullptr;
    auto text = rt::fs::readText(*found);
    if (!text.ok()) {
        RT_LOG("WEEK: {}", text.error().message());
        return nullptr;
    }
    // An empty file counts as no week. This has to be tested before parsing, because text the
    // parser refuses leads to a throw.
    if (text.value().empty()) return nullptr;
    auto parsed = rt::json::parse(text.value(), *found);
    // Neither addWeek nor reloadWeekFiles catches this error, so one malformed week file ends the
    // whole rebuild with just the weeks recorded so far.
    if (!parsed.ok()) throw ContentError(parsed.error().describe());
    if (!parsed.value().isMap()) {
        RT_LOG("WEEK: [{}] is not a JSON object; skipped", *found);
        return nullptr;
    }
    return parsed.value().asMap();
}

void WeekData::reloadWeekFiles(bool isStoryMode) {
    // New containers replace the old ones instead of being cleared, so a holder of the previous
    // list does not see it change during the rebuild.
    weeksList = std::make_shared<rt::Array>();
    weeksLoaded = std::make_shared<rt::ValueMap>();

    std::vector<std::string> disabledMods;
    std::vector<std::string> directories = {std::string(kModsRoot), "assets/"};
    // This is 2 and marks the border in directories: indexes 0 and 1 are the mods root and the
    // assets, whose weeks have no folder name, and from 2 on each entry is a single mod. Another
    // fixed directory must therefore be added before this line.
    const std::int32_t originalLength = static_cast<std::int32_t>(directories.size());

    // Enabled mods in mod-list order ("name|0" disables; a line without a bar enables).
    if (rt::fs::isFile(std::string(kModList))) {
        for (const std::string& line : CoolUtil::coolTextFile(kModList)) {
            std::vector<std::string> dat = rt::str::split(rt::str::trim(line), "|");
            const std::string& name = dat[0];
            // The name is remembered as well as skipped, since the disk pass below would otherwise
            // add the folder again. Only "0" disables; "foo", "foo|1" and "foo|x" all count as
            // enabled.
            if (dat.size() >= 2 && dat[1] == "0") {
                disabledMods.push_back(name);
                continue;
            }
            if (name.empty() || !ContentPath::isSafe(name, "WEEK")) continue;
            const std::string folder = std::string(kModsRoot) + name;
            const std::string directory = folder + "/";
            // When a mod has several lines, the first usable one decides: after "foo|0" a later
            // "foo|1" is ignored, and after "foo|1" a later "foo|0" does not remove the directory
            // already added.
            if (rt::fs::isDirectory(folder) && !Paths::listHas(Paths::ignoreModFolders, name) &&
                !has(disabledMods, name) && !has(directories, directory))
                directories.push_back(directory);
        }
    }
    // Then the remaining mod folders on disk.
    for (const std::string& name : Paths::getModDirectories()) {
        const std::string directory = std::string(kModsRoot) + name + "/";
        // Listed mods are recognised by comparing the full text, so both loops have to build the
        // directory in the same form, "mods/" + name + "/". Mods without a line in the list end up
        // here, after the listed ones.
        if (!has(disabledMods, name) && !has(directories, directory)) directories.push_back(directory);
    }

    // List pass: the built-in list's keys, each from the first directory that has it.
    for (const std::string& key : weekListKeys("assets/weeks/weekList.txt")) {
        for (std::size_t j = 0; j < directories.size(); ++j) {
            // Once a week is recorded, the remaining directories are passed over for this key. A
            // week hidden for the mode is not recorded, so the search goes on and a later
            // directory's file may still supply the key.
            if (weeksLoaded->has(key)) continue;
            const rt::MapRef file = getWeekFile(directories[j] + "weeks/" + key + ".json");
            if (!file) continue;
            auto week = std::make_shared<WeekData>(file, key);
            // At j = 2 with "mods/foo/" the folder becomes "foo"; for j = 0 or 1 it stays empty.
            if (static_cast<std::int32_t>(j) >= originalLength) week->folder = folderOf(directories[j]);
            if (shown(*week, isStoryMode)) record(week);
        }
    }

    // Folder pass: every directory's own week list, then its other week files.
    for (std::size_t i = 0; i < directories.size(); ++i) {
        const std::string& dir = directories[i];
        const std::string weeksFolder = dir + "weeks/";
        // onDisk is the real location and serves only to list the files; the week paths keep the
        // form with dir in front, which getWeekFile resolves itself.
        auto onDisk = ContentPath::findFolder(weeksFolder, "WEEK");
        if (!onDisk) continue;
        const auto index = static_cast<std::int32_t>(i);
        // The directory's own list runs before the file listing, so its order decides where those
        // weeks stand. The listing then adds the files it does not name.
        for (const std::string& key : weekListKeys(weeksFolder + "weekList.txt")) {
            const std::string path = weeksFolder + key + ".json";
            // addWeek filters by PlayState.isStoryMode, not by this function's isStoryMode, so the
            // two must agree before the call; otherwise the list pass and the folder pass would
            // filter for different modes.
            if (ContentPath::findFile(path, "WEEK")) addWeek(key, path, dir, index, originalLength);
        }
        for (const std::string& entry : rt::fs::listDirectory(*onDisk)) {
            if (rt::fs::isDirectory(*onDisk + "/" + entry) || !rt::str::endsWith(entry, ".json")) continue;
            // The last 5 characters are ".json", so "week1.json" gives the key "week1".
            addWeek(entry.substr(0, entry.size() - 5), weeksFolder + entry, dir, index, originalLength);
        }
    }
}

void WeekData::addWeek(std::string_view weekToCheck, std::string_view path, std::string_view directory,
                       std::int32_t i, std::int32_t originalLength) {
    const std::string key(weekToCheck);
    // The first directory to supply a key keeps it, so in the folder pass an earlier mod wins over
    // a later one and a week from the list pass is never replaced.
    if (weeksLoaded->has(key)) return;
    const rt::MapRef file = getWeekFile(path);
    if (!file) return;
    auto week = std::make_shared<WeekData>(file, key);
    if (i >= originalLength) week->folder = folderOf(directory);
    // The menus set PlayState.isStoryMode to the mode of the list they rebuild.
    if (shown(*week, PlayStateStatics::isStoryMode)) record(week);
}

std::shared_ptr<WeekData> WeekData::getCurrentWeek() {
    const rt::Value key = currentKey();
    // The list holds plain values and is open to scripts through reflect, so an entry need not be
    // text.
    if (!key.isString() || !weeksLoaded) return nullptr;
    return weeksLoaded->get(key.asString()).asObjectOf<WeekData>();
}

rt::Value WeekData::getWeekFileName() { return currentKey(); }

void WeekData::setDirectoryFromWeek(const std::shared_ptr<WeekData>& data) {
    // Clearing first means that a null week, or one from the mods root or the assets, does not
    // leave the previous week's mod selected.
    Paths::currentModDirectory = "";
    if (data && !data->folder.empty()) Paths::currentModDirectory = data->folder;
}

void WeekData::loadTheFirstEnabledMod() {
    // The folder stays empty when the list file is missing or unreadable, or has no line marked
    // "1".
    Paths::currentModDirectory = "";
    if (!rt::fs::isFile(std::string(kModList))) return;
    auto text = rt::fs::readText(std::string(kModList));
    if (!text.ok()) {
        RT_LOG("WEEK: {}", text.error().message());
        return;
    }
    for (const std::string& line : CoolUtil::listFromString(text.value())) {
        std::vector<std::string> dat = rt::str::split(line, "|");
        // This is stricter than reloadWeekFiles: a bare line "foo" enables the mod there but is
        // passed over here, where "foo|1" is needed.
        if (dat.size() >= 2 && dat[1] == "1") {
            Paths::currentModDirectory = dat[0];
            return;
        }
    }
}

void WeekData::reflect(rt::ClassBuilder<WeekData>& c) {
    using S = const std::string&;
    // Scripts that call reloadWeekFiles without an argument get the free-play list, and
    // setDirectoryFromWeek without one clears the current mod folder.
    c.factory({"weekFile", "fileName"},
              [](const rt::MapRef& file, S key) { return std::make_shared<WeekData>(file, key); })
        .field("folder", &WeekData::folder)
        .field("songs", &WeekData::songs)
        .field("weekCharacters", &WeekData::weekCharacters)
        .field("weekBackground", &WeekData::weekBackground)
        .field("weekBefore", &WeekData::weekBefore)
        .field("storyName", &WeekData::storyName)
        .field("weekName", &WeekData::weekName)
        .field("freeplayColor", &WeekData::freeplayColor)
        .field("startUnlocked", &WeekData::startUnlocked)
        .field("hiddenUntilUnlocked", &WeekData::hiddenUntilUnlocked)
        .field("hideStoryMode", &WeekData::hideStoryMode)
        .field("hideFreeplay", &WeekData::hideFreeplay)
        .field("difficulties", &WeekData::difficulties)
        .field("fileName", &WeekData::fileName)
        .staticField("weeksLoaded", &WeekData::weeksLoaded)
        .staticField("weeksList", &WeekData::weeksList)
        .staticMethod("createWeekFile", [] { return createWeekFile(); })
        .staticMethod("getWeekFile", [](S path) { return getWeekFile(path); })
        .staticMethod("reloadWeekFiles", [](bool story) { reloadWeekFiles(story); }, rt::defaults(false))
        .staticMethod("addWeek", [](S key, S path, S dir, std::int32_t i, std::int32_t fixed) {
            addWeek(key, path, dir, i, fixed);
        })
        .staticMethod("getCurrentWeek", [] { return getCurrentWeek(); })
        .staticMethod("getWeekFileName", [] { return getWeekFileName(); })
        .staticMethod("setDirectoryFromWeek",
                      [](const std::shared_ptr<WeekData>& week) { setDirectoryFromWeek(week); },
                      rt::defaults(rt::Value()))
        .staticMethod("loadTheFirstEnabledMod", [] { loadTheFirstEnabledMod(); });
}
