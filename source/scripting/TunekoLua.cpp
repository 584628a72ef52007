#include "source/scripting/TunekoLua.h"

#include <lua.hpp>

#include <algorithm>
#include <exception>

#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/util/FlxTimer.h"
#include "platform/llua/Convert.h"
#include "platform/llua/State.h"
#include "platform/llua/Status.h"
#include "platform/llua/Watchdog.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Reflect.h"
#include "runtime/text/Strings.h"
#include "source/scripting/HScript.h"
#include "source/scripting/LuaHost.h"
#include "source/gameplay/PlayState.h"
#include "source/flixel/addons/display/FlxRuntimeShader.h"

namespace {

constexpr std::int32_t kRed = static_cast<std::int32_t>(0xFFFF0000);

using luahost::alert;

// Scripts being built inside one another right now (a script that adds scripts from onCreate).
int buildDepth = 0;

// Shows [text] in red on the screen's message lines and logs it, whatever the debug settings.
void showError(const std::string& text) {
    RT_LOG("{}", text);
    if (PlayState::instance && PlayState::instance->luaDebugGroup) PlayState::instance->addTextToDebug(text, kRed);
}

// Pushes [name]'s string onto [L]'s stack: the state's kept string when [names] has it (an
// array read), else the text, which [names] keeps from then on.
[[gnu::always_inline]] inline void pushName(lua_State* L, llua::NameCache& names, const llua::HookName& name) {
    if (const int ref = names.refOf(name); ref >= 0)
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    else
        names.intern(L, name);
}

}  // namespace

rt::Value TunekoLua::Function_Stop = rt::Value(1);
rt::Value TunekoLua::Function_Continue = rt::Value(0);
rt::Value TunekoLua::Function_StopLua = rt::Value(2);
std::shared_ptr<HScript> TunekoLua::hscript;

// [SECTION] construction

TunekoLua::TunekoLua(const std::string& script) {
    if (buildDepth >= kMaxScriptNesting) {
        showError("LUA: [" + script + "] not loaded: scripts added inside one another deeper than " +
                  std::to_string(kMaxScriptNesting));
        return;
    }
    ++buildDepth;
    struct Leave {
        ~Leave() { --buildDepth; }
    } leave;
    lua = llua::openState();
    if (!lua) {
        RT_LOG("Error on lua script! no interpreter state for {}", script);
        return;
    }
    watch_ = llua::watchOf(lua);
    // The file runs before any global or host function exists: at top level a script sees only
    // the standard libraries.
    // An error value without a text form (a table, nil) is a failure too: the script did not
    // run to its end, so it gets no globals and no onCreate.
    if (const auto error = luahost::runFile(lua, script)) {
        const std::string& message = *error;
        if (llua::isStopped(lua)) {
            showError("LUA: [" + script + "] (top level) stopped: " + llua::stopReason(lua) + "; the script is closed");
            llua::closeState(lua);
            lua = nullptr;
            watch_ = nullptr;
            return;
        }
        RT_LOG("Error on lua script! {}", message);
        alert(message, "Error on lua script!");
        llua::closeState(lua);
        lua = nullptr;
        watch_ = nullptr;
        return;
    }
    lua_settop(lua, 0);
    scriptName = script;
    initHaxeModule();
    RT_LOG("lua file loaded succesfully:{}", script);
    publishGlobals();
    registerHostFunctions();
    call("onCreate", {});
}

TunekoLua::~TunekoLua() {
    if (lua) llua::closeState(lua);
    lua = nullptr;
}

// [SECTION] hooks and globals

rt::Value TunekoLua::call(const std::string& func, const rt::Array& args) { return callHook(llua::HookName(func), args); }

rt::Value TunekoLua::callHook(const llua::HookName& name, const rt::Array& args) {
    rt::Value answer;
    if (!runHook(name, args, answer)) return Function_Continue;
    return answer;
}

// The whole of a hook call; the rare cases are calls of their own, so that the common path is
// small enough to be written out in the dispatch loop below.
[[gnu::always_inline]] inline bool TunekoLua::runHookHere(const llua::HookName& name, const rt::Array& args,
                                                          rt::Value& answer) {
    if (closed) return false;
    noteCalled(name);
    lua_State* L = lua;
    if (!L) return false;
    const int top = lua_gettop(L);
    try {
        const std::size_t count = args.size();
        // One stack check for the function, its arguments and the answer when they fit.
        const bool roomy = count <= llua::kMaxArguments && lua_checkstack(L, static_cast<int>(count) + 3);
        if (!roomy && !lua_checkstack(L, 3)) return false;
        // Read raw, as luahost::getGlobal does: no metatable of the script's runs from here.
        pushName(L, names_, name);
        lua_rawget(L, LUA_GLOBALSINDEX);
        const int type = lua_type(L, -1);
        if (type != LUA_TFUNCTION) {
            lua_settop(L, top);
            if (type > LUA_TNIL) traceNotCallable(name, type);
            return false;
        }
        // The frame time of onUpdate and the like: the common case without a call.
        if (roomy && count == 1 && args[0].isFloat())
            lua_pushnumber(L, args[0].asFloat());
        else if (count != 0 && !pushHookArguments(L, top, name, args, roomy))
            return false;
        int status = LUA_ERRRUN;
        {
            llua::CallScope scope(watch_);
            if (scope.refused()) {
                refuseHook(L, top, name, scope);
                return false;
            }
            ++callDepth_;
            // Every result is kept, so that a hook that returns nothing (the common case) leaves
            // nothing to look at or to pop; the first result is the answer.
            status = lua_pcall(L, static_cast<int>(count), LUA_MULTRET, 0);
            --callDepth_;
        }
        if (status != 0) {
            failHook(L, top, name, status);
            return false;
        }
        if (lua_gettop(L) == top) {
            finishPendingStop();
            return false;
        }
        // Most other hooks answer nil or Continue: those need no conversion.
        const int kind = lua_type(L, top + 1);
        if (kind == LUA_TNIL || (kind == LUA_TNUMBER && lua_tonumber(L, top + 1) == 0)) {
            lua_settop(L, top);
            finishPendingStop();
            return false;
        }
        return takeAnswer(L, top, answer);
    } catch (const std::exception& e) {
        RT_LOG("LUA: [{}] {} failed: {}", scriptName, name.text, e.what());
        if (lua == L) lua_settop(L, top);
        answer = rt::Value();
        return false;
    }
}

bool TunekoLua::runHook(const llua::HookName& name, const rt::Array& args, rt::Value& answer) {
    return runHookHere(name, args, answer);
}

void TunekoLua::traceNotCallable(const llua::HookName& name, int type) {
    luaTrace("ERROR (" + name.text + "): attempt to call a " + typeToString(type) + " value", false, false, kRed);
}

bool TunekoLua::pushHookArguments(lua_State* L, int top, const llua::HookName& name, const rt::Array& args,
                                  bool roomy) {
    if (roomy) {
        llua::pushCheckedArguments(L, args);
        return true;
    }
    if (llua::pushArguments(L, args)) return true;
    lua_settop(L, top);
    luaTrace("ERROR (" + name.text + "): too many arguments", false, false, kRed);
    return false;
}

void TunekoLua::refuseHook(lua_State* L, int top, const llua::HookName& name, const llua::CallScope& scope) {
    lua_settop(L, top);
    // Not run: this script was stopped, or the call that runs this one has overrun.
    if (llua::isStopped(L)) stopOverLimit(name.text, scope.reason());
}

void TunekoLua::failHook(lua_State* L, int top, const llua::HookName& name, int status) {
    if (llua::isStopped(L)) {
        lua_settop(L, top);
        stopOverLimit(name.text, llua::stopReason(L));
    } else {
        const std::string message = getErrorMessage(status);
        lua_settop(L, top);
        luaTrace("ERROR (" + name.text + "): " + message, false, false, kRed);
    }
    finishPendingStop();
}

bool TunekoLua::takeAnswer(lua_State* L, int top, rt::Value& answer) {
    // The other results go first: thousands of them would leave a table answer no stack room
    // to be walked in.
    lua_settop(L, top + 1);
    answer = llua::toValue(L, top + 1);
    lua_settop(L, top);
    finishPendingStop();
    return !answer.isNull();
}

// [SECTION] the screen's passes over its scripts

namespace {

// True when the hook answer [v] is the number [n] (1.0 counts as 1).
bool isNumber(const rt::Value& v, double n) { return v.isNumber() && v.toFloat() == n; }
// isNumber(v, 0), with the Int case first.
bool isZero(const rt::Value& v) { return v.isInt() ? v.asInt() == 0 : v.isFloat() && v.asFloat() == 0; }

}  // namespace

rt::Value TunekoLua::callEach(const ScriptSnapshot::Entries& scripts, const rt::ArrayRef& list,
                              const llua::HookName& func, const rt::Array& args, bool ignoreStops,
                              const std::vector<std::string>& exclusions) {
    rt::Value result = Function_Continue;
    // One answer for the pass: a hook that answers nothing leaves it untouched.
    rt::Value answer;
    // A script added during the pass is first called by the next hook; one taken out gets no
    // further call in this pass.
    for (const ScriptSnapshot::Entry& entry : scripts) {
        if (!ScriptSnapshot::holds(list, entry)) continue;
        TunekoLua& script = *entry.script;
        if (!exclusions.empty() &&
            std::find(exclusions.begin(), exclusions.end(), script.scriptName) != exclusions.end())
            continue;
        if (!script.runHookHere(func, args, answer)) {
            // Nothing to combine for the usual Continue of 0.
            if (isZero(Function_Continue)) continue;
            answer = Function_Continue;
        }
        if (!ignoreStops && isNumber(answer, 2)) return result;
        if (isZero(answer)) continue;
        // A false counts as 0 and leaves the answer; a table or a text is a non-zero answer.
        if (!(answer.isBool() && !answer.asBool())) result = std::move(answer);
    }
    return result;
}

void TunekoLua::setLastCalledFunction(const std::string& func) {
    lastCalledId_ = -1;
    lastCalledText_ = func;
}

void TunekoLua::noteCalledByText(const llua::HookName& name) {
    lastCalledId_ = name.id;
    if (name.id >= 0) return;
    // Most calls repeat the last name: comparing is cheaper than copying it again.
    if (lastCalledText_ != name.text) lastCalledText_ = name.text;
}

void TunekoLua::set(const std::string& variable, const rt::Value& data) { setGlobal(llua::HookName(variable), data); }

// Pushes the global [variable] and a value, then writes it raw, as luahost::setGlobal does; [number]
// is the value when [data] is a number (pushed without a conversion), else [data] is converted.
[[gnu::always_inline]] inline void TunekoLua::setGlobalHere(const llua::HookName& variable, const rt::Value& data,
                                                            bool isNumber, double number) {
    lua_State* L = lua;
    if (!L || !lua_checkstack(L, 4)) return;
    pushName(L, names_, variable);
    if (isNumber)
        lua_pushnumber(L, number);
    else
        llua::pushArgument(L, data);
    lua_rawset(L, LUA_GLOBALSINDEX);
}

void TunekoLua::setGlobal(const llua::HookName& variable, const rt::Value& data) {
    setGlobalHere(variable, data, data.isNumber(), data.isNumber() ? data.toFloat() : 0);
}

void TunekoLua::setEach(const ScriptSnapshot::Entries& scripts, const llua::HookName& variable,
                        const rt::Value& data) {
    // The beat, step and song position of every frame: read once for all the scripts.
    const bool isNumber = data.isNumber();
    const double number = isNumber ? data.toFloat() : 0;
    for (const ScriptSnapshot::Entry& entry : scripts) entry.script->setGlobalHere(variable, data, isNumber, number);
}

bool TunekoLua::getBool(const std::string& variable) { return lua && luahost::globalIsTrue(lua, variable); }

void TunekoLua::stop() {
    if (!lua) return;
    // A state cannot close under its own running hook; it closes once that hook has returned.
    if (callDepth_ > 0) {
        stopPending_ = true;
        return;
    }
    llua::closeState(lua);
    lua = nullptr;
    watch_ = nullptr;
}

void TunekoLua::stopOverLimit(const std::string& func, const std::string& reason) {
    // Reported once: the outer levels of a nested call fail with the same stop.
    if (!stopPending_ && lua)
        showError("LUA: [" + scriptName + "] " + func + " stopped: " + reason + "; the script is closed");
    stop();
}

void TunekoLua::closePendingStop() {
    stopPending_ = false;
    stop();
}

void TunekoLua::luaTrace(const std::string& text, bool ignoreCheck, bool deprecated, std::int32_t color) {
    if (!ignoreCheck && !getBool("luaDebugMode")) return;
    if (deprecated && !getBool("luaDeprecatedWarnings")) return;
    if (text.size() > flixel::FlxText::kMaxTextBytes) {
        // A huge text is shown and logged cut, in one line, so it costs a frame nothing.
        const std::string_view start = rt::str::utf8Prefix(text, flixel::FlxText::kMaxTextBytes);
        if (PlayState::instance) PlayState::instance->addTextToDebug(std::string(start), color);
        RT_LOG("{}... (cut: {} bytes in all)", start, text.size());
        return;
    }
    if (PlayState::instance) PlayState::instance->addTextToDebug(text, color);
    RT_LOG("{}", text);
}

std::string TunekoLua::getErrorMessage(std::int32_t status) {
    if (!lua) return "Unknown Error";
    return llua::getErrorMessage(lua, status);
}

std::string TunekoLua::typeToString(std::int32_t type) { return llua::typeToString(type); }

void TunekoLua::initHaxeModule() {
    if (hscript) return;
    RT_LOG("initializing haxe interp for: {}", scriptName);
    hscript = std::make_shared<HScript>();
}

// [SECTION] tagged tweens and timers, shaders

void TunekoLua::cancelTween(const std::string& tag) {
    auto screen = PlayState::instance;
    if (!screen || !screen->modchartTweens || !screen->modchartTweens->has(tag)) return;
    if (auto tween = screen->modchartTweens->get(tag).asObjectOf<flixel::FlxTween>()) {
        tween->cancel();
        tween->destroy();
    }
    screen->modchartTweens->remove(tag);
}

void TunekoLua::cancelTimer(const std::string& tag) {
    auto screen = PlayState::instance;
    if (!screen || !screen->modchartTimers || !screen->modchartTimers->has(tag)) return;
    if (auto timer = screen->modchartTimers->get(tag).asObjectOf<flixel::FlxTimer>()) {
        timer->cancel();
        timer->destroy();
    }
    screen->modchartTimers->remove(tag);
}

std::shared_ptr<flixel::addons::display::FlxRuntimeShader> TunekoLua::getShader(const std::string& object) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t dot; (dot = object.find('.', start)) != std::string::npos; start = dot + 1)
        parts.push_back(object.substr(start, dot - start));
    parts.push_back(object.substr(start));
    rt::Value target = getObjectDirectly(parts[0]);
    if (parts.size() > 1) target = getVarInArray(getPropertyLoopThingWhatever(parts), parts.back());
    auto sprite = target.asObjectOf<flixel::FlxSprite>();
    if (!sprite) return nullptr;
    return std::dynamic_pointer_cast<flixel::addons::display::FlxRuntimeShader>(sprite->shader);
}

// [SECTION] by name

void TunekoLua::reflect(rt::ClassBuilder<TunekoLua>& c) {
    c.constructor<std::string>({"script"})
        .property("lua", [](TunekoLua& s) { return s.lua ? rt::Value(true) : rt::Value(); })
        .field("camTarget", &TunekoLua::camTarget)
        .field("scriptName", &TunekoLua::scriptName)
        .field("closed", &TunekoLua::closed)
        .property("lastCalledFunction", &TunekoLua::lastCalledFunction, &TunekoLua::setLastCalledFunction)
        .staticField("Function_Stop", &TunekoLua::Function_Stop)
        .staticField("Function_Continue", &TunekoLua::Function_Continue)
        .staticField("Function_StopLua", &TunekoLua::Function_StopLua)
        .staticField("hscript", &TunekoLua::hscript)
        .method("call",
                [](TunekoLua& s, const std::string& func, const rt::ArrayRef& args) {
                    return s.call(func, args ? *args : rt::Array{});
                },
                rt::defaults(rt::Value()))
        .method("set", &TunekoLua::set)
        .method("getBool", &TunekoLua::getBool)
        .method("stop", &TunekoLua::stop)
        .method("luaTrace", &TunekoLua::luaTrace,
                rt::defaults(false, false, static_cast<std::int32_t>(0xFFFFFFFF)))
        .method("getErrorMessage", &TunekoLua::getErrorMessage)
        .method("initHaxeModule", &TunekoLua::initHaxeModule)
        .method("cancelTween", &TunekoLua::cancelTween)
        .method("cancelTimer", &TunekoLua::cancelTimer)
        .method("getShader", &TunekoLua::getShader)
        .method("getGroupStuff", &TunekoLua::getGroupStuff)
        .method("setGroupStuff", &TunekoLua::setGroupStuff)
        .method("cameraFromString", &TunekoLua::cameraFromString)
        .method("blendModeFromString", &TunekoLua::blendModeFromString)
        .staticMethod("typeToString", &TunekoLua::typeToString)
        .staticMethod("getInstance", &TunekoLua::getInstance)
        .staticMethod("getTextObject", &TunekoLua::getTextObject)
        .staticMethod("isOfTypes",
                      [](const rt::Value& value, const rt::ArrayRef& types) {
                          return TunekoLua::isOfTypes(value, types ? *types : rt::Array{});
                      })
        .staticMethod("getObjectDirectly", &TunekoLua::getObjectDirectly, rt::defaults(true))
        .staticMethod("getPropertyLoopThingWhatever", &TunekoLua::getPropertyLoopThingWhatever,
                      rt::defaults(true, true))
        .staticMethod("getVarInArray", &TunekoLua::getVarInArray)
        .staticMethod("setVarInArray", &TunekoLua::setVarInArray);
}
