// Script management for scripts: listing the running scripts, calling a hook on all or one of
// them, reading and writing another script's globals, adding and taking out scripts, the
// script-driven overlay, Haxe-syntax code in the shared runner, and loading another song.
// Script files are looked up in the mods, then as given, then under assets/, and only inside
// the game folder (links and ".." resolved): a script never loads or names a file outside it.
#include <lua.hpp>

#include <algorithm>
#include <exception>
#include <optional>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/llua/Convert.h"
#include "platform/llua/Protect.h"
#include "platform/llua/Watchdog.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/fs/Resolve.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"
#include "source/scripting/CustomSubstate.h"
#include "source/scripting/HScript.h"
#include "source/scripting/LuaHost.h"
#include "source/shell/Highscore.h"
#include "source/song/MusicBeatState.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/menus/LoadingState.h"
#include "source/song/Song.h"
#include "source/scripting/TunekoLua.h"
#include "source/scripting/TunekoLuaCallbacks.h"

namespace luacallbacks {

namespace {

constexpr std::int32_t kRed = static_cast<std::int32_t>(0xFFFF0000);
constexpr std::int32_t kWhite = static_cast<std::int32_t>(0xFFFFFFFF);

const std::shared_ptr<PlayState>& game() { return PlayState::instance; }

// [path] as a file inside the game folder; a file that resolves outside it is refused.
std::optional<std::string> insideGame(const std::string& path) {
    if (!rt::fs::isFile(path)) return std::nullopt;
    if (!rt::fs::resolvesInside(".", path)) {
        RT_LOG("LUA: [{}] refused: outside the game folder", path);
        return std::nullopt;
    }
    return path;
}

// The path of the script [name] (".lua" added unless it ends so): in the mod folders, else as
// given, else under assets/; nothing when none exists inside the game folder.
std::optional<std::string> findScript(const std::string& name) {
    std::string file = name;
    if (!file.ends_with(".lua")) file += ".lua";
    if (auto mod = insideGame(Paths::modFolders(file))) return mod;
    if (rt::fs::isFile(file)) return insideGame(file);
    return insideGame("assets/" + file);
}

std::vector<TunekoLuaRef> runningScripts() {
    std::vector<TunekoLuaRef> out;
    if (!game() || !game()->luaArray) return out;
    for (const rt::Value& v : *game()->luaArray)
        if (auto script = v.asObjectOf<TunekoLua>()) out.push_back(std::move(script));
    return out;
}

TunekoLuaRef firstRunning(const std::string& path) {
    for (TunekoLuaRef& script : runningScripts())
        if (script->scriptName == path) return script;
    return nullptr;
}

void requireText(const Call& c, std::size_t i, const char* function) {
    if (c.isNull(i))
        throw llua::LuaError("bad argument #" + std::to_string(i + 1) + " to '" + function +
                             "' (string expected, got nil)");
}

// Nil as the call's result (a host function that returns nothing would hand back its last
// argument instead).
rt::Value pushNil(Call& c) {
    lua_pushnil(c.L);
    return rt::Value();
}

// The global [name] of [script] as another script reads it: numbers (also text that reads as
// a number), other text and booleans; anything else is nil.
rt::Value globalOf(TunekoLua& script, const std::string& name) {
    lua_State* L = script.lua;
    if (!L) return rt::Value();
    // Raw: [script] runs no code of its own from here, outside its own calls.
    luahost::getGlobal(L, name);
    rt::Value out;
    const int type = lua_type(L, -1);
    if (type == LUA_TNUMBER || (type == LUA_TSTRING && lua_isnumber(L, -1)))
        out = rt::scriptNumber(lua_tonumber(L, -1));
    else if (type == LUA_TSTRING || type == LUA_TBOOLEAN)
        out = llua::toValue(L, -1);
    lua_pop(L, 1);
    return out;
}

void reportHaxeError(Call& c, const std::exception& e) {
    c.script.luaTrace(c.script.scriptName + ":" + c.script.lastCalledFunction() + " - " + e.what(), false, false, kRed);
}

}  // namespace

void addScriptBodies(Bodies& b) {
    b.def(0, "openCustomSubstate", "s,b=false") = [](Call& c) -> rt::Value {
        auto screen = game();
        if (!screen) return rt::Value();
        if (c.flag(1)) {
            screen->persistentUpdate = false;
            screen->persistentDraw = true;
            screen->paused = true;
            if (auto music = flixel::FlxG::sound ? flixel::FlxG::sound->music : nullptr) {
                music->pause();
                if (screen->vocals) screen->vocals->pause();
            }
        }
        screen->openSubState(std::make_shared<CustomSubstate>(c.str(0)));
        return rt::Value();
    };
    b.def(18, "getRunningScripts", "") = [](Call&) -> rt::Value {
        rt::Array names;
        for (const TunekoLuaRef& script : runningScripts()) names.emplace_back(script->scriptName);
        return rt::Value::array(std::move(names));
    };
    b.def(19, "callOnLuas", "s,a,b=false,b=true,as") = [](Call& c) -> rt::Value {
        requireText(c, 0, "callOnLuas");
        std::vector<std::string> exclusions;
        for (const rt::Value& name : c.list(4)) exclusions.push_back(rt::toText(name));
        if (c.flag(3)) {
            // The caller's global as it stands now, which the script may have changed.
            lua_getglobal(c.L, "scriptName");
            const std::string self = rt::toText(llua::toValue(c.L, -1));
            lua_pop(c.L, 1);
            if (std::find(exclusions.begin(), exclusions.end(), self) == exclusions.end()) exclusions.push_back(self);
        }
        if (game()) game()->callOnLuas(c.str(0), c.list(1), c.flag(2), exclusions);
        return rt::Value();
    };
    b.def(20, "callScript", "s,s,a") = [](Call& c) -> rt::Value {
        requireText(c, 0, "callScript");
        requireText(c, 1, "callScript");
        if (auto path = findScript(c.str(0)))
            if (TunekoLuaRef script = firstRunning(*path)) script->call(c.str(1), c.list(2));
        return rt::Value();
    };
    b.def(21, "getGlobalFromScript", "s,s") = [](Call& c) -> rt::Value {
        requireText(c, 0, "getGlobalFromScript");
        requireText(c, 1, "getGlobalFromScript");
        auto path = findScript(c.str(0));
        TunekoLuaRef script = path ? firstRunning(*path) : nullptr;
        const rt::Value value = script ? globalOf(*script, c.str(1)) : rt::Value();
        return value.isNull() ? pushNil(c) : value;
    };
    b.def(22, "setGlobalFromScript", "s,s,d") = [](Call& c) -> rt::Value {
        if (auto path = findScript(c.str(0)))
            for (const TunekoLuaRef& script : runningScripts())
                if (script->scriptName == *path) script->set(c.str(1), c.value(2));
        return pushNil(c);
    };
    b.def(23, "isRunning", "s") = [](Call& c) -> rt::Value {
        auto path = findScript(c.str(0));
        return path && firstRunning(*path) != nullptr;
    };
    b.def(24, "addLuaScript", "s,b=false") = [](Call& c) -> rt::Value {
        auto path = findScript(c.str(0));
        if (!path) {
            c.script.luaTrace("addLuaScript: Script doesn't exist!", false, false, kRed);
            return rt::Value();
        }
        if (!c.flag(1) && firstRunning(*path)) {
            c.script.luaTrace("addLuaScript: The script \"" + *path + "\" is already running!", false, false, kWhite);
            return rt::Value();
        }
        if (game()) game()->loadLuaScript(*path);
        return rt::Value();
    };
    b.def(25, "removeLuaScript", "s,b=false") = [](Call& c) -> rt::Value {
        auto path = findScript(c.str(0));
        if (!path) {
            c.script.luaTrace("removeLuaScript: Script doesn't exist!", false, false, kRed);
            return rt::Value();
        }
        if (c.flag(1)) return rt::Value();
        if (TunekoLuaRef script = firstRunning(*path)) game()->takeOutLuaScript(script);
        return rt::Value();
    };
    b.def(26, "runHaxeCode", "s") = [](Call& c) -> rt::Value {
        c.script.initHaxeModule();
        rt::Value value;
        try {
            value = TunekoLua::hscript->execute(c.str(0));
        } catch (const std::exception& e) {
            const auto* error = dynamic_cast<const hscript::ScriptError*>(&e);
            if (error && error->kind() == hscript::ScriptError::Kind::Runtime && TunekoLua::hscript &&
                TunekoLua::hscript->interp()->timedOut()) {
                // Over the time limit: the script that ran the snippet is stopped (Watchdog.h).
                llua::stopScript(c.L, "runHaxeCode: " + error->message());
                return pushNil(c);
            }
            reportHaxeError(c, e);
            return pushNil(c);
        }
        if (value.isBool() || value.isNumber() || value.isString() || value.isArray()) return value;
        return pushNil(c);
    };
    b.def(27, "addHaxeLibrary", "s,s") = [](Call& c) -> rt::Value {
        c.script.initHaxeModule();
        try {
            const std::string package = c.str(1);
            const std::string fullName = package.empty() ? c.str(0) : package + "." + c.str(0);
            // Scripts name the class to expose by its script-visible name.
            const rt::ClassInfo* cls = rt::resolveClass(fullName);
            TunekoLua::hscript->variables()->set(c.str(0), cls ? rt::Value(cls) : rt::Value());
        } catch (const std::exception& e) {
            reportHaxeError(c, e);
        }
        return rt::Value();
    };
    b.def(28, "loadSong", "s,i=-1") = [](Call& c) -> rt::Value {
        auto screen = game();
        if (!screen) return rt::Value();
        std::string song = c.str(0);
        if (song.empty() && PlayState::SONG) song = rt::toText(PlayState::SONG->get("song"));
        std::int32_t difficulty = c.integer(1);
        if (difficulty == -1) difficulty = PlayState::storyDifficulty;
        rt::MapRef chart;
        try {
            chart = Song::loadFromJson(Highscore::formatSong(song, difficulty), song);
        } catch (const std::exception& e) {
            // A chart that cannot be read changes nothing: the song goes on.
            c.script.luaTrace(std::string("loadSong: ") + e.what(), false, false, kRed);
            return rt::Value();
        }
        PlayState::SONG = chart;
        PlayState::storyDifficulty = difficulty;
        screen->persistentUpdate = false;
        MusicBeatState::switchState(LoadingState::getNextState(std::make_shared<PlayState>(), true));
        if (auto music = flixel::FlxG::sound ? flixel::FlxG::sound->music : nullptr) {
            music->pause();
            music->setVolume(0);
        }
        if (screen->vocals) {
            screen->vocals->pause();
            screen->vocals->setVolume(0);
        }
        return rt::Value();
    };
}

}  // namespace luacallbacks
