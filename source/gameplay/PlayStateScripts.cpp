// The gameplay screen's script hosting: loading the scripts of a song in their order, calling a
// hook on every loaded script and combining their answers, setting a global in all of them,
// finding a script-made object by tag, the on-screen message lines, runtime shaders by name,
// and the end of the scripts with the screen.
#include <algorithm>
#include <set>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/ClientPrefs.h"
#include "source/scripting/DebugLuaText.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/gameplay/ScriptSnapshot.h"
#include "source/scripting/TunekoLua.h"
#include "source/flixel/addons/display/FlxRuntimeShader.h"

namespace {

// The script objects of [list] as they stand now (the list may change while hooks run).
std::vector<TunekoLuaRef> scriptsOf(const rt::ArrayRef& list) {
    std::vector<TunekoLuaRef> out;
    if (!list) return out;
    out.reserve(list->size());
    for (const rt::Value& v : *list)
        if (auto script = v.asObjectOf<TunekoLua>()) out.push_back(std::move(script));
    return out;
}

// The screen's last snapshot of its script list, shared by its hook dispatches and global
// writes; dropped with the screen's scripts. Only one gameplay screen runs scripts at a time,
// and a snapshot is checked against the list it is asked for, so another list only rebuilds it.
ScriptSnapshot& dispatchSnapshot() {
    static ScriptSnapshot snapshot;
    return snapshot;
}

// The path of [path] in the mod folders when it exists there, else under assets/ when it
// exists there, else nothing.
std::optional<std::string> modOrAssetFile(const std::string& path) {
    const std::string inMods = Paths::modFolders(path);
    if (!inMods.empty() && rt::fs::isFile(inMods)) return inMods;
    const std::string inAssets = Paths::getPreloadPath(path);
    if (rt::fs::isFile(inAssets)) return inAssets;
    return std::nullopt;
}

// The folders searched for global and song scripts: every global mod (the last of the list
// first), the current mod, the mods folder itself, then the assets; [sub] under each.
std::vector<std::string> scriptFolders(const std::string& sub) {
    std::vector<std::string> folders;
    if (const rt::ArrayRef mods = Paths::getGlobalMods())
        for (auto it = mods->rbegin(); it != mods->rend(); ++it)
            if (it->isString()) folders.push_back(Paths::mods(it->asString() + "/" + sub));
    if (!Paths::currentModDirectory.empty()) folders.push_back(Paths::mods(Paths::currentModDirectory + "/" + sub));
    folders.push_back(Paths::mods(sub));
    folders.push_back(Paths::getPreloadPath(sub));
    return folders;
}

}  // namespace

// [SECTION] loading

std::shared_ptr<TunekoLua> PlayState::loadLuaScript(const std::string& path) {
    auto script = std::make_shared<TunekoLua>(path);
    if (!luaArray) luaArray = std::make_shared<rt::Array>();
    luaArray->push_back(rt::Value(script));
    return script;
}

void PlayState::loadScriptFolders(const std::string& sub) {
    // A file name loaded from an earlier folder is skipped in the later ones.
    std::set<std::string> loaded;
    for (std::string folder : scriptFolders(sub)) {
        if (folder.empty() || !rt::fs::isDirectory(folder)) continue;
        if (folder.back() != '/') folder += '/';
        for (const std::string& file : rt::fs::listDirectory(folder)) {
            if (file.size() < 4 || file.compare(file.size() - 4, 4, ".lua") != 0) continue;
            if (!loaded.insert(file).second) continue;
            if (rt::fs::isFile(folder + file)) loadLuaScript(folder + file);
        }
    }
}

void PlayState::loadGlobalAndStageScripts() {
    loadScriptFolders("luascripts/");
    if (auto stage = modOrAssetFile("stages/" + curStage + ".lua")) loadLuaScript(*stage);
}

void PlayState::loadNoteTypeAndEventScripts() {
    if (noteTypeMap)
        for (const std::string& key : noteTypeMap->keys())
            if (auto file = modOrAssetFile("custom_notetypes/" + key + ".lua")) loadLuaScript(*file);
    if (eventPushedMap)
        for (const std::string& key : eventPushedMap->keys())
            if (auto file = modOrAssetFile("events/" + key + ".lua")) loadLuaScript(*file);
}

void PlayState::loadSongScripts() { loadScriptFolders("data/" + songPathName() + "/"); }

void PlayState::startCharacterLua(const std::string& name) {
    auto file = modOrAssetFile("characters/" + name + ".lua");
    if (!file) return;
    for (const TunekoLuaRef& script : scriptsOf(luaArray))
        if (script->scriptName == *file) return;
    loadLuaScript(*file);
}

void PlayState::takeOutLuaScript(const std::shared_ptr<TunekoLua>& script) {
    if (!luaArray || !script) return;
    auto it = std::find_if(luaArray->begin(), luaArray->end(),
                           [&](const rt::Value& v) { return v.isObject() && v.asObject() == script; });
    if (it == luaArray->end()) return;
    luaArray->erase(it);
    // Kept so that its state closes with the screen, like every other script's.
    removedLuaScripts.push_back(script);
}

void PlayState::destroyScripts() {
    for (const TunekoLuaRef& script : scriptsOf(luaArray)) {
        script->call("onDestroy", {});
        script->stop();
    }
    for (const TunekoLuaRef& script : removedLuaScripts) script->stop();
    removedLuaScripts.clear();
    luaArray = std::make_shared<rt::Array>();
    dispatchSnapshot() = ScriptSnapshot();
    // The next screen's snippets get a runner that sees that screen as `game`.
    TunekoLua::hscript = nullptr;
}

// [SECTION] hooks and globals

rt::Value PlayState::callOnLuas(const std::string& event, const rt::Array& args, bool ignoreStops,
                                const std::vector<std::string>& exclusions) {
    const llua::HookName name(event);
    // Kept alive for the pass: a hook that changes the list does not change the pass it runs in.
    const auto scripts = dispatchSnapshot().of(luaArray);
    return TunekoLua::callEach(*scripts, luaArray, name, args, ignoreStops, exclusions);
}

void PlayState::setOnLuas(const std::string& variable, const rt::Value& arg) {
    const llua::HookName name(variable);
    const auto scripts = dispatchSnapshot().of(luaArray);
    TunekoLua::setEach(*scripts, name, arg);
}

// [SECTION] script objects, message lines

flixel::FlxSpriteRef PlayState::getLuaObject(const std::string& tag, bool text) {
    rt::Value found;
    if (modchartSprites && modchartSprites->has(tag))
        found = modchartSprites->get(tag);
    else if (text && modchartTexts && modchartTexts->has(tag))
        found = modchartTexts->get(tag);
    else if (variables && variables->has(tag))
        found = variables->get(tag);
    return found.asObjectOf<flixel::FlxSprite>();
}

void PlayState::addTextToDebug(const std::string& text, std::int32_t color) {
    if (!luaDebugGroup) {
        RT_LOG("{}", text);
        return;
    }
    auto& lines = luaDebugGroup->members;
    for (const auto& line : lines)
        if (auto object = std::dynamic_pointer_cast<flixel::FlxObject>(line); object && object->alive) object->y += 20;
    if (lines.size() > 34) {
        flixel::FlxBasicRef oldest = lines[34];
        if (oldest) oldest->destroy();
        lines.erase(lines.begin() + 34);
    }
    luaDebugGroup->insert(0, std::make_shared<DebugLuaText>(text, luaDebugGroup, color));
}

// [SECTION] shaders and the music's fade

bool PlayState::initLuaShader(const std::string& name, std::int32_t) {
    if (!ClientPrefs::shaders) return false;
    if (runtimeShaders && runtimeShaders->has(name)) return true;
    std::vector<std::string> folders{Paths::mods("shaders/")};
    if (!Paths::currentModDirectory.empty())
        folders.insert(folders.begin(), Paths::mods(Paths::currentModDirectory + "/shaders/"));
    if (const rt::ArrayRef mods = Paths::getGlobalMods())
        for (const rt::Value& mod : *mods)
            if (mod.isString()) folders.insert(folders.begin(), Paths::mods(mod.asString() + "/shaders/"));
    for (std::string folder : folders) {
        if (folder.empty() || !rt::fs::isDirectory(folder)) continue;
        if (folder.back() != '/') folder += '/';
        rt::Value frag, vert;
        if (rt::fs::isFile(folder + name + ".frag"))
            if (auto text = rt::fs::readText(folder + name + ".frag")) frag = text.value();
        if (rt::fs::isFile(folder + name + ".vert"))
            if (auto text = rt::fs::readText(folder + name + ".vert")) vert = text.value();
        if (frag.isNull() && vert.isNull()) continue;
        if (!runtimeShaders) runtimeShaders = std::make_shared<rt::ValueMap>();
        runtimeShaders->set(name, rt::Value::array({frag, vert}));
        return true;
    }
    return false;
}

std::shared_ptr<flixel::addons::display::FlxRuntimeShader> PlayState::createRuntimeShader(const std::string& name) {
    using flixel::addons::display::FlxRuntimeShader;
    if (!ClientPrefs::shaders) return std::make_shared<FlxRuntimeShader>();
    if ((!runtimeShaders || !runtimeShaders->has(name)) && !initLuaShader(name))
        return std::make_shared<FlxRuntimeShader>();
    const rt::Value sources = runtimeShaders->get(name);
    auto source = [&](int i) -> std::optional<std::string> {
        const rt::Value v = rt::getIndex(sources, i);
        return v.isString() ? std::optional<std::string>(v.asString()) : std::nullopt;
    };
    return std::make_shared<FlxRuntimeShader>(source(0), source(1));
}

void PlayState::cancelMusicFadeTween() {
    auto music = flixel::FlxG::sound ? flixel::FlxG::sound->music : nullptr;
    if (!music) return;
    if (music->fadeTween) music->fadeTween->cancel();
    music->fadeTween = nullptr;
}
