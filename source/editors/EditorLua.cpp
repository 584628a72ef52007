/*
 * Runs one Lua script for the chart editor's test play. The constructor opens the interpreter,
 * runs the file, publishes the globals, registers the host functions and then calls onCreate;
 * afterwards the test play reaches the script through call and set. The host functions work on
 * EditorPlayState::instance, looked up anew in each call, and not on the EditorLua object. A null
 * `lua` means that the script is closed: call, set, getBool and stop test for it first, so they
 * can still be called after a script has failed or been stopped.
 */
#include "source/editors/EditorLua.h"

#include <lua.hpp>

#include <span>
#include <vector>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/group/FlxGroupBase.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/llua/Convert.h"
#include "platform/llua/LuaHelper.h"
#include "platform/llua/State.h"
#include "platform/llua/Watchdog.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/shell/DiscordClient.h"
#include "source/scripting/LuaHost.h"
#include "source/gameplay/PlayStateStatics.h"
#include "source/scripting/TunekoLua.h"
#include "source/scripting/TunekoLuaShared.h"
#include "source/editors/EditorPlayState.h"

namespace editors {

// The constructor copies both values into script globals, so a change made here later does not
// reach a script that is already running.
std::int32_t EditorLua::Function_Stop = 1;
std::int32_t EditorLua::Function_Continue = 0;

namespace {

constexpr const char* kAlertTitle = "Error on .LUA script!";

using luahost::alert;

// The test play the host functions act on, as a value (null while none is shown).
rt::Value screen() {
    return EditorPlayState::instance ? rt::Value(std::static_pointer_cast<rt::Object>(EditorPlayState::instance))
                                     : rt::Value();
}

// The parts of a dotted name.
std::vector<std::string> parts(const std::string& path) { return luacallbacks::split(path, "."); }

// [parts] walked from the test play, step by step as the game's scripts resolve them; the
// last [leave] parts are left for the caller.
rt::Value walk(const std::vector<std::string>& path, std::size_t leave = 0) {
    // For "a.b.c" with [leave] 1 the walk resolves a and then b, and the caller handles "c"
    // itself. Adding [leave] to i, where subtracting it from the size could wrap below zero, makes
    // a path shorter than [leave] return the test play itself.
    rt::Value value = screen();
    for (std::size_t i = 0; i + leave < path.size(); ++i) value = TunekoLua::getVarInArray(value, path[i]);
    return value;
}

// The field [name] of the test play, kept only when it is a sprite.
flixel::FlxSpriteRef spriteNamed(const rt::Value& name) {
    // The whole text is passed as one name and is not split at dots. Any other kind of object
    // gives null, and the sprite functions below then do nothing.
    return TunekoLua::getVarInArray(screen(), rt::toText(name)).asObjectOf<flixel::FlxSprite>();
}

// A missing or non-numeric argument counts as 0, so a call without an index addresses the first
// member.
std::int32_t whole(const rt::Value& v) { return v.isNumber() ? rt::floatToInt(v.toFloat()) : 0; }

// Argument [i] of a host-function call (null past the end).
struct Args {
    // A view of the dispatcher's arguments, valid only during the call; a body must not keep it.
    std::span<const rt::Value> values;
    const rt::Value& operator[](std::size_t i) const {
        // Static because the operator returns a reference, which must outlive the call.
        static const rt::Value none;
        return i < values.size() ? values[i] : none;
    }
};

// A host function's body: its result (null for none, which reaches the script as nil).
using Body = rt::Value (*)(const Args& args);

rt::Value getProperty(const Args& a) { return walk(parts(rt::toText(a[0]))); }

rt::Value setProperty(const Args& a) {
    const std::vector<std::string> path = parts(rt::toText(a[0]));
    // The walk stops one part early to find the owner, and the last part is then written on it. A
    // name without dots is written on the test play itself.
    TunekoLua::setVarInArray(walk(path, 1), path.back(), a[1]);
    return {};
}

rt::Value groupField(const Args& a) { return rt::getField(screen(), rt::toText(a[0])); }

rt::Value getPropertyFromGroup(const Args& a) {
    const rt::Value collection = groupField(a);
    const std::int32_t index = whole(a[1]);
    // Flixel groups and plain lists are reached differently: a group hands out its member by
    // position, a list is indexed as a value.
    if (auto group = collection.asObjectOf<flixel::FlxGroupBase>())
        return rt::getField(rt::Value(std::static_pointer_cast<rt::Object>(group->basicAt(index))), rt::toText(a[2]));
    const rt::Value item = rt::getIndex(collection, index);
    if (item.isNull()) return {};
    // An integer third argument picks an element of a nested list, so ("rows", 2, 1) reads
    // rows[2][1]. Anything else is taken as a field name.
    if (a[2].isInt()) return rt::getIndex(item, a[2].asInt());
    return rt::getField(item, rt::toText(a[2]));
}

rt::Value setPropertyFromGroup(const Args& a) {
    const rt::Value collection = groupField(a);
    const std::int32_t index = whole(a[1]);
    if (auto group = collection.asObjectOf<flixel::FlxGroupBase>()) {
        // An index without a member writes nothing.
        if (auto member = group->basicAt(index))
            rt::setField(rt::Value(std::static_pointer_cast<rt::Object>(member)), rt::toText(a[2]), a[3]);
        return {};
    }
    const rt::Value item = rt::getIndex(collection, index);
    if (item.isNull()) return {};
    if (a[2].isInt())
        rt::setIndex(item, a[2].asInt(), a[3]);
    else
        rt::setField(item, rt::toText(a[2]), a[3]);
    return {};
}

rt::Value removeFromGroup(const Args& a) {
    const std::string name = rt::toText(a[0]);
    rt::Value collection = rt::getField(screen(), name);
    const std::int32_t index = whole(a[1]);
    const bool keep = rt::toBool(a[2]);
    if (auto group = collection.asObjectOf<flixel::FlxGroupBase>()) {
        flixel::FlxBasicRef member = group->basicAt(index);
        if (!member) return {};
        // The order matters: the member is killed, taken out of the group and only then destroyed,
        // so the group never holds a destroyed member. A true third argument skips both kill and
        // destroy and leaves the object usable.
        if (!keep) member->kill();
        group->removeBasic(member, true);
        if (!keep) member->destroy();
        return {};
    }
    if (!collection.isArray()) return {};
    rt::callMethod(collection, "remove", {rt::getIndex(collection, index)});
    // A list field may read as a copy; writing it back makes the removal reach the screen.
    rt::setField(screen(), name, collection);
    return {};
}

rt::Value getColorFromHex(const Args& a) { return luacallbacks::colorFromText(rt::toText(a[0])); }

rt::Value setGraphicSize(const Args& a) {
    if (auto sprite = spriteNamed(a[0])) {
        sprite->setGraphicSize(whole(a[1]), whole(a[2]));
        // Changing the scale does not by itself change a flixel sprite's width, height and offset,
        // so the hitbox is recomputed after each resize.
        sprite->updateHitbox();
    }
    return {};
}

rt::Value scaleObject(const Args& a) {
    if (auto sprite = spriteNamed(a[0])) {
        sprite->scale->set(a[1].toFloat(), a[2].toFloat());
        sprite->updateHitbox();
    }
    return {};
}

rt::Value updateHitbox(const Args& a) {
    if (auto sprite = spriteNamed(a[0])) sprite->updateHitbox();
    return {};
}

// The names scripts call, with their bodies. The bodies are plain function pointers without state,
// so a new host function needs only a body and an entry here.
const std::pair<const char*, Body> kHostFunctions[] = {
    {"getProperty", getProperty},
    {"setProperty", setProperty},
    {"getPropertyFromGroup", getPropertyFromGroup},
    {"setPropertyFromGroup", setPropertyFromGroup},
    {"removeFromGroup", removeFromGroup},
    {"getColorFromHex", getColorFromHex},
    {"setGraphicSize", setGraphicSize},
    {"scaleObject", scaleObject},
    {"updateHitbox", updateHitbox},
};

// Null while no song is loaded, so the globals built from it have no value then.
rt::Value chartField(const char* name) { return PlayStateStatics::SONG ? PlayStateStatics::SONG->get(name) : rt::Value(); }

}  // namespace

// [SECTION] construction

EditorLua::EditorLua(const std::string& script) {
    lua = llua::openState();
    if (!lua) {
        RT_LOG("{} no interpreter state for {}", kAlertTitle, script);
        return;
    }
    // The file runs before any global or host function exists.
    scriptName_ = script;
    if (const auto error = luahost::runFile(lua, script)) {
        // Whatever the error value, the script did not run to its end: it is not started.
        const std::string& message = *error;
        // Two kinds of failure are told apart here. A script stopped by a limit is only logged and
        // closed, while an ordinary error is also shown in an alert. Both leave `lua` null, and
        // onCreate is not called.
        if (llua::isStopped(lua)) {
            RT_LOG("{} [{}] (top level) stopped: {}; the script is closed", kAlertTitle, script, message);
            stop();
            return;
        }
        alert(message, kAlertTitle);
        RT_LOG("{} {}", kAlertTitle, message);
        llua::closeState(lua);
        lua = nullptr;
        return;
    }
    // Drops whatever the file left on the stack, so later calls start from an empty one.
    lua_settop(lua, 0);
    RT_LOG("Lua file loaded succesfully:{}", script);

    set("Function_Stop", Function_Stop);
    set("Function_Continue", Function_Continue);
    set("inChartEditor", true);
    set("curBpm", Conductor::bpm);
    set("bpm", chartField("bpm"));
    set("scrollSpeed", chartField("speed"));
    set("crochet", Conductor::crochet);
    set("stepCrochet", Conductor::stepCrochet);
    const auto& music = flixel::FlxG::sound ? flixel::FlxG::sound->music : nullptr;
    set("songLength", music ? music->getLength() : 0.0);
    set("songName", chartField("song"));
    set("screenWidth", flixel::FlxG::width);
    set("screenHeight", flixel::FlxG::height);
    // Four lanes with four names each give 16 globals, from defaultPlayerStrumX0 to
    // defaultOpponentStrumY3. They start at 0 so that a script reading them in onCreate gets a
    // number and not nil.
    for (int lane = 0; lane < 4; ++lane) {
        const std::string n = std::to_string(lane);
        set("defaultPlayerStrumX" + n, 0);
        set("defaultPlayerStrumY" + n, 0);
        set("defaultOpponentStrumX" + n, 0);
        set("defaultOpponentStrumY" + n, 0);
    }
    set("downscroll", ClientPrefs::downScroll);
    set("middlescroll", ClientPrefs::middleScroll);

    registerHostFunctions();
    // Called last because the hook may use every global and host function set above. It can also
    // close the script, so `lua` may be null once the constructor returns.
    call("onCreate", {});
}

EditorLua::~EditorLua() { stop(); }

void EditorLua::registerHostFunctions() {
    for (const auto& [name, body] : kHostFunctions) {
        // An init-capture: clang before 16 cannot capture a structured binding itself.
        llua::Lua_helper::add_callback(lua, name, [body = body](lua_State* L, std::span<const rt::Value> args) {
            rt::Value result = body(Args{args});
            // No value reaches the script as nil (the dispatcher would hand back the last argument).
            if (result.isNull()) lua_pushnil(L);
            return result;
        });
    }
    DiscordClient::addLuaCallbacks(lua);
}

// [SECTION] hooks and globals

rt::Value EditorLua::call(const std::string& event, const rt::Array& args) {
    // A closed script answers Function_Continue, as does one that lacks the hook, so neither holds
    // up the caller. An error inside the hook gives null instead.
    if (!lua) return Function_Continue;
    lua_State* L = lua;
    // The height is remembered because a hook can run while other values are on the stack; each
    // way out below returns to it, unless the state is closed.
    const int top = lua_gettop(L);
    luahost::getGlobal(L, event);
    for (const rt::Value& arg : args)
        if (!llua::push(L, arg)) lua_pushnil(L);
    // Starts as an error so that a refused scope, where lua_pcall is never run, is not taken for a
    // successful call.
    int status = LUA_ERRRUN;
    {
        // The inner block ends the scope before the code below can close the state it was built
        // on.
        llua::CallScope scope(L);
        if (!scope.refused()) status = lua_pcall(L, static_cast<int>(args.size()), 1, 0);
    }
    if (llua::isStopped(L)) {
        // A limit stopped the script: it is closed.
        lua_settop(L, top);
        RT_LOG("{} [{}] {} stopped: {}; the script is closed", kAlertTitle, scriptName_, event, llua::stopReason(L));
        stop();
        return Function_Continue;
    }
    if (status != 0) {
        const char* text = lua_tostring(L, -1);
        // Calling a missing global from here gives exactly this text. A nil call made inside the
        // hook carries the script's name and line in front, so it does not match and counts as a
        // real error. The comparison comes before lua_settop because the text belongs to the value
        // on the stack.
        const bool missing = text && std::string_view(text) == "attempt to call a nil value";
        lua_settop(L, top);
        return missing ? rt::Value(Function_Continue) : rt::Value();
    }
    // A result of a type that is not allowed, such as a function or a coroutine, is replaced by
    // Function_Continue.
    rt::Value result = resultIsAllowed(L, -1) ? llua::toValue(L, -1) : rt::Value(Function_Continue);
    lua_settop(L, top);
    return result;
}

void EditorLua::set(const std::string& variable, const rt::Value& data) {
    if (lua) luahost::setGlobal(lua, variable, data);
}

bool EditorLua::getBool(const std::string& variable) { return lua && luahost::globalIsTrue(lua, variable); }

// Accepts the Lua types that stand for plain data. Functions, userdata and threads fall to the
// default, as does an index with no value.
bool EditorLua::resultIsAllowed(lua_State* L, std::int32_t index) {
    switch (lua_type(L, index)) {
        case LUA_TNIL:
        case LUA_TBOOLEAN:
        case LUA_TNUMBER:
        case LUA_TSTRING:
        case LUA_TTABLE:
            return true;
        default:
            return false;
    }
}

void EditorLua::stop() {
    if (!lua) return;
    llua::closeState(lua);
    // Clearing the pointer makes a second stop do nothing, so the destructor does not close a
    // state that was already closed.
    lua = nullptr;
}

}  // namespace editors

#include "runtime/reflect/ClassBuilder.h"

namespace editors {

void EditorLua::reflect(rt::ClassBuilder<EditorLua>& c) {
    // Reflection shows the interpreter only as true or null, which is enough to test whether the
    // script is open without handing out the raw pointer.
    c.constructor<std::string>({"script"})
        .property("lua", [](EditorLua& s) { return s.lua ? rt::Value(true) : rt::Value(); })
        .staticField("Function_Stop", &EditorLua::Function_Stop)
        .staticField("Function_Continue", &EditorLua::Function_Continue)
        .method("call",
                [](EditorLua& s, const std::string& event, const rt::ArrayRef& args) {
                    // The argument list defaults to null, which is turned into an empty list here.
                    return s.call(event, args ? *args : rt::Array{});
                },
                rt::defaults(rt::Value()))
        .method("set", &EditorLua::set)
        .method("getBool", &EditorLua::getBool)
        .method("stop", &EditorLua::stop);
}

}  // namespace editors
