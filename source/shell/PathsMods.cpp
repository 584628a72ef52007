// Paths: the mod layers. A key is looked up in the current mod folder, then each global mod in
// mod-list order, then the loose files directly under mods/; the mod list (modsList.txt) and each
// mod's pack.json decide which mods run globally.
#include "source/shell/CoolUtil.h"
#include "source/shell/Paths.h"

#include <algorithm>

#include "runtime/fs/FileSystem.h"
#include "runtime/json/Json.h"
#include "runtime/log/Log.h"
#include "runtime/text/Strings.h"

namespace {

// [key] inside mod folder [folder]; an empty folder name is the mods root itself.
std::string inFolder(std::string_view folder, std::string_view key) {
    if (folder.empty()) return std::string(key);
    return std::string(folder) + "/" + std::string(key);
}

}  // namespace

// ---- mod paths

std::string Paths::mods(std::string_view key) { return confined("mods", key); }

std::string Paths::modsFont(std::string_view key) { return modFolders("fonts/" + std::string(key)); }

std::string Paths::modsJson(std::string_view key) { return modFolders("data/" + std::string(key) + ".json"); }

std::string Paths::modsImages(std::string_view key) { return modFolders("images/" + std::string(key) + ".png"); }

std::string Paths::modsXml(std::string_view key) { return modFolders("images/" + std::string(key) + ".xml"); }

std::string Paths::modsTxt(std::string_view key) { return modFolders("images/" + std::string(key) + ".txt"); }

std::string Paths::modsSounds(std::string_view folder, std::string_view key) {
    return modFolders(std::string(folder) + "/" + std::string(key) + "." + std::string(SOUND_EXT));
}

std::string Paths::modsVideo(std::string_view key) {
    return modFolders("videos/" + std::string(key) + "." + std::string(VIDEO_EXT));
}

// ---- mod folders

std::optional<std::string> Paths::findModFile(std::string_view key) {
    if (!currentModDirectory.empty())
        if (auto found = findFile("mods", inFolder(currentModDirectory, key))) return found;
    if (globalMods) {
        // A snapshot: a script may replace the list while we walk it.
        const rt::ArrayRef mods = globalMods;
        for (const rt::Value& name : *mods) {
            if (!name.isString()) continue;
            if (auto found = findFile("mods", inFolder(name.asString(), key))) return found;
        }
    }
    return findFile("mods", key);
}

std::string Paths::modFolders(std::string_view key) {
    if (auto found = findModFile(key)) return *found;
    return confined("mods", key);
}

std::vector<std::string> Paths::getModDirectories() {
    std::vector<std::string> out;
    if (!rt::fs::isDirectory("mods")) return out;
    for (const std::string& name : rt::fs::listDirectory("mods")) {
        if (!rt::fs::isDirectory("mods/" + name) || !rt::fs::contentStaysInside("mods/" + name)) continue;
        if (listHas(ignoreModFolders, name)) continue;
        if (std::find(out.begin(), out.end(), name) != out.end()) continue;
        out.push_back(name);
    }
    return out;
}

rt::ArrayRef Paths::pushGlobalMods() {
    globalMods = std::make_shared<rt::Array>();
    std::vector<std::string> lines = CoolUtil::coolTextFile("modsList.txt");
    if (lines.size() > MOD_LIST_MAX_LINES) {
        RT_LOG("MODS: modsList.txt has {} lines; only the first {} are read", lines.size(), MOD_LIST_MAX_LINES);
        lines.resize(MOD_LIST_MAX_LINES);
    }
    // One listing of each folder for the whole list, not one per line.
    rt::fs::FolderIndex index;
    for (const std::string& line : lines) {
        std::vector<std::string> fields = rt::str::split(line, "|");
        if (fields.size() < 2 || fields[1] != "1") continue;
        auto checked = rt::fs::confine("", fields[0]);
        if (!checked.ok()) {
            RT_LOG("MODS: [{}] refused under mods/: {}", fields[0], checked.error().reason);
            continue;
        }
        // The mod's name is its folder's own name: a line written "a", "A/" or "x/../A" names
        // folder A. A folder on two enabled lines is listed twice, as the list says.
        const std::string& normal = checked.value();
        if (normal.empty() || normal == "." || normal.find('/') != std::string::npos) continue;
        auto dir = rt::fs::resolveCaseInsensitive("mods", normal, &index);
        if (!dir || !rt::fs::isDirectory(*dir) || !rt::fs::contentStaysInside(*dir)) continue;
        const std::string folder = dir->substr(std::string_view("mods/").size());
        auto pack = rt::fs::resolveCaseInsensitive("mods", inFolder(folder, "pack.json"), &index);
        if (!pack || !rt::fs::isFile(*pack) || !rt::fs::contentStaysInside(*pack)) continue;
        auto text = rt::fs::readText(*pack, rt::fs::ReadKind::Record);
        if (!text.ok()) {
            RT_LOG("MODS: {}", text.error().message());
            continue;
        }
        if (text.value().empty()) continue;
        auto parsed = rt::json::parse(text.value(), *pack);
        if (!parsed.ok()) {
            RT_LOG("MODS: {}", parsed.error().describe());
            continue;
        }
        const rt::Value& record = parsed.value();
        if (!record.isMap()) continue;
        const rt::Value flag = record.asMap()->get("runsGlobally");
        if (flag.isBool() && flag.asBool()) globalMods->emplace_back(folder);
    }
    return globalMods;
}

rt::ArrayRef Paths::getGlobalMods() {
    if (!globalMods) globalMods = std::make_shared<rt::Array>();
    return globalMods;
}
