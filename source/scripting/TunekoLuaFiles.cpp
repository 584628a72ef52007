// Script save slots, plain files and string helpers. Save slots are the engine's, bound under
// the save root with a name and folder that cannot leave it (a name that had to change is
// logged) and never one of the game's own slots. The file functions obey the scripts' file
// rule (runtime/fs/ScriptAccess.h): they read only inside the game folder and write and delete
// only below mods/ (never the mod list); a refused path is logged and gives a false, nil or
// empty result.
#include "platform/flixel/FlxG.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/lime/utils/Assets.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/fs/ScriptAccess.h"
#include "runtime/log/Log.h"
#include "source/shell/GameSaveSlots.h"
#include "source/shell/Paths.h"
#include "source/scripting/TunekoLuaShared.h"

namespace luacallbacks {

namespace {

constexpr const char* kDefaultSaveFolder = "vexorenginemods";

bool insideGame(const std::string& path) {
    const auto refused = rt::fs::scriptReadRefusal(path);
    if (!refused) return true;
    RT_LOG("LUA: [{}] refused: {}", path, *refused);
    return false;
}

bool mayWrite(const std::string& path) {
    const auto refused = rt::fs::scriptWriteRefusal(path);
    if (!refused) return true;
    RT_LOG("LUA: [{}] refused: {}", path, *refused);
    return false;
}

// A key a script names relative to the mod and asset folders: refused (false) when it would
// leave them, so no refused key falls back to the folder itself.
bool keyStaysInside(const std::string& key) {
    if (rt::fs::confine("", key).ok()) return true;
    RT_LOG("LUA: [{}] refused: leaves the mod and asset folders", key);
    return false;
}

// True when slot [name] in folder [path] (both sanitised) is one of the game's own slots, or
// the one FlxG.save is bound to now.
bool isGameSlot(const std::string& name, const std::string& path) {
    for (const GameSaveSlot& slot : gamesaveslots::kAll)
        if (slot.name == name && slot.path == path) return true;
    const auto& shared = flixel::FlxG::save;
    return shared && shared->getIsBound() && shared->getName() == name && shared->getPath() == path;
}

std::shared_ptr<flixel::FlxSave> openSlot(const std::string& name) {
    auto screen = game();
    if (!screen || !screen->modchartSaves || !screen->modchartSaves->has(name)) return nullptr;
    return screen->modchartSaves->get(name).asObjectOf<flixel::FlxSave>();
}

Body slotBody(const char* function, std::function<rt::Value(flixel::FlxSave&, Call&)> work,
              bool defaultOnMissing = false) {
    return [function, work, defaultOnMissing](Call& c) -> rt::Value {
        if (auto slot = openSlot(c.str(0))) return c.orNil(work(*slot, c));
        c.script.luaTrace(std::string(function) + ": Save file not initialized: " + c.str(0), false, false, kRedColor);
        return c.orNil(defaultOnMissing ? c.value(2) : rt::Value());
    };
}

bool isBlank(char c) { return c == ' ' || (c >= 9 && c <= 13); }

}  // namespace

void addFileBodies(Bodies& b) {
    // [SECTION] save slots
    b.def(175, "initSaveData", "s,s") = [](Call& c) -> rt::Value {
        auto screen = game();
        if (!screen) return rt::Value();
        const std::string name = c.str(0);
        if (screen->modchartSaves->has(name)) {
            c.script.luaTrace("initSaveData: Save file already initialized: " + name);
            return rt::Value();
        }
        const std::string folder = c.isNull(1) ? kDefaultSaveFolder : c.str(1);
        const std::string safeName = flixel::FlxSave::sanitizeName(name);
        const std::string safeFolder = flixel::FlxSave::sanitizePath(folder);
        if (isGameSlot(safeName, safeFolder)) {
            c.script.luaTrace(
                "initSaveData: refused: [" + name + "] in [" + folder + "] is one of the game's own save slots", true,
                false, kRedColor);
            return rt::Value();
        }
        if (safeName != name || safeFolder != folder)
            RT_LOG("LUA: save slot [{}] in [{}] kept as [{}] in [{}]", name, folder, safeName, safeFolder);
        auto slot = std::make_shared<flixel::FlxSave>();
        if (!slot->bind(safeName, safeFolder)) {
            RT_LOG("LUA: save slot [{}] could not be opened", name);
            return rt::Value();
        }
        screen->modchartSaves->set(name, rt::Value(slot));
        return rt::Value();
    };
    b.def(176, "flushSaveData", "s") = slotBody("flushSaveData", [](flixel::FlxSave& slot, Call&) {
        slot.flush();
        return rt::Value();
    });
    b.def(177, "getDataFromSave", "s,s,d") = slotBody(
        "getDataFromSave",
        [](flixel::FlxSave& slot, Call& c) { return slot.data ? slot.data->get(c.str(1)) : rt::Value(); }, true);
    b.def(178, "setDataFromSave", "s,s,d") = slotBody("setDataFromSave", [](flixel::FlxSave& slot, Call& c) {
        if (slot.data) slot.data->set(c.str(1), c.value(2));
        return rt::Value();
    });

    // [SECTION] files
    b.def(179, "checkFileExists", "s,b=false") = [](Call& c) -> rt::Value {
        const std::string name = c.str(0);
        if (c.flag(1)) return insideGame(name) && rt::fs::exists(name);
        if (!keyStaysInside(name)) return false;
        const std::string mod = Paths::modFolders(name);
        if (rt::fs::exists(mod)) return insideGame(mod);
        const std::string asset = Paths::getPath("assets/" + name, Paths::AssetType::TEXT);
        return rt::fs::exists(asset) && insideGame(asset);
    };
    b.def(180, "saveFile", "s,s,b=false") = [](Call& c) -> rt::Value {
        const std::string target = c.flag(2) ? c.str(0) : "mods/" + c.str(0);
        if (!mayWrite(target)) return false;
        auto written = rt::fs::writeAtomic(target, c.str(1));
        if (written) return true;
        c.script.luaTrace("saveFile: Error trying to save " + c.str(0) + ": " + written.error().message(), false, false,
                          kRedColor);
        return false;
    };
    b.def(181, "deleteFile", "s,b=false") = [](Call& c) -> rt::Value {
        const std::string path = c.str(0);
        const auto removeAt = [&c, &path](const std::string& file) -> rt::Value {
            if (!mayWrite(file)) return false;
            if (rt::fs::remove(file)) return true;
            c.script.luaTrace("deleteFile: Error trying to delete " + path + ": [" + file + "] could not be deleted",
                              false, false, kRedColor);
            return false;
        };
        if (!c.flag(1)) {
            const std::string mod = Paths::modFolders(path);
            if (rt::fs::isFile(mod)) return removeAt(mod);
        }
        const std::string asset = Paths::getPath(path, Paths::AssetType::TEXT);
        if (lime::Assets::exists(asset)) return removeAt(asset);
        return false;
    };
    b.def(182, "getTextFromFile", "s,b=false") = [](Call& c) -> rt::Value {
        const std::string key = c.str(0);
        // Every place the text may come from must stay inside the game folder.
        if ((!c.flag(1) && !insideGame(Paths::modFolders(key))) || !insideGame("assets/" + key))
            return c.orNil(rt::Value());
        auto text = Paths::getTextFromFile(key, c.flag(1));
        return c.orNil(text ? rt::Value(*text) : rt::Value());
    };
    b.def(200, "directoryFileList", "s") = [](Call& c) -> rt::Value {
        rt::Array names;
        if (insideGame(c.str(0)))
            for (std::string& name : rt::fs::listDirectory(c.str(0))) names.emplace_back(std::move(name));
        return rt::Value::array(std::move(names));
    };

    // [SECTION] strings: a nil text gives the empty result (false, an empty list, "")
    b.def(196, "stringStartsWith", "s,s") = [](Call& c) -> rt::Value {
        return !c.isNull(0) && !c.isNull(1) && c.str(0).starts_with(c.str(1));
    };
    b.def(197, "stringEndsWith", "s,s") = [](Call& c) -> rt::Value {
        return !c.isNull(0) && !c.isNull(1) && c.str(0).ends_with(c.str(1));
    };
    b.def(198, "stringSplit", "s,s") = [](Call& c) -> rt::Value {
        rt::Array pieces;
        if (!c.isNull(0) && !c.isNull(1))
            for (std::string& piece : split(c.str(0), c.str(1))) pieces.emplace_back(std::move(piece));
        return rt::Value::array(std::move(pieces));
    };
    b.def(199, "stringTrim", "s") = [](Call& c) -> rt::Value {
        const std::string text = c.str(0);
        std::size_t first = 0, last = text.size();
        while (first < last && isBlank(text[first])) ++first;
        while (last > first && isBlank(text[last - 1])) --last;
        return text.substr(first, last - first);
    };
}

}  // namespace luacallbacks
