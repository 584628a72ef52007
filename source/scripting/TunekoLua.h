// TunekoLua: one loaded Lua script of the gameplay screen. It owns one interpreter state opened
// through the script hosts' sandbox, runs the script file once when it is made, then publishes
// the script globals and the host functions into that state and calls the script's onCreate.
// The screen calls its hooks by name (call), writes its globals (set) and closes it (stop); its
// passes over all its scripts (callEach, setEach) run here, beside the call they repeat.
// Depends on platform/llua, the class registry and the gameplay screen (PlayState.instance).
//
// The class is split over several sources:
//   TunekoLua.cpp               fields, construction, call/set and the screen's passes over its
//                               scripts, getBool/stop/luaTrace, by-name block
//   TunekoLuaGlobals.cpp        the globals every script sees from onCreate on
//   TunekoLuaCallbacks.cpp      the host-function registry: names, signatures, argument conversion
//   TunekoLuaCallbacksBasic.cpp the small host functions given in full
//   TunekoLuaCallbacksScripts.cpp script management, the custom overlay and Haxe-syntax code
//   FieldResolution.cpp         objects and fields by tag and dotted path; property host functions
// Game-loop thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/DrawCommands.h"
#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/text/FlxText.h"
#include "platform/llua/HookCall.h"
#include "platform/llua/Watchdog.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"
#include "source/gameplay/ScriptSnapshot.h"

struct lua_State;
class HScript;
namespace flixel::addons::display {
class FlxRuntimeShader;
}

// Scripts built inside one another (a script whose onCreate adds a script, whose onCreate adds
// one...); the one past this is not loaded.
constexpr int kMaxScriptNesting = 32;

class TunekoLua : public rt::Object {
    RT_CLASS(TunekoLua, "TunekoLua")

    // Loads the script at [script] (the path as the caller resolved it); the object exists also
    // when the load failed (then without state, with an empty scriptName).
    explicit TunekoLua(const std::string& script);
    ~TunekoLua() override;

    // [SECTION] fields
    // (What every hook call reads comes first, so that it shares as few cache lines as can be.)
    // The script's interpreter state; null after a failed load and after stop.
    lua_State* lua = nullptr;
    // Set by the script's own close: hooks are no longer run, the state stays open.
    bool closed = false;
    // The hook most recently asked for through call (the text is made only when it is read).
    const std::string& lastCalledFunction() const {
        return lastCalledId_ >= 0 ? llua::HookName::textOf(lastCalledId_) : lastCalledText_;
    }
    void setLastCalledFunction(const std::string& func);

private:
    // The last hook's name by number, -1 when it has none (then lastCalledText_ holds it): a
    // call that repeats the name compares one number.
    int lastCalledId_ = -1;
    int callDepth_ = 0;
    bool stopPending_ = false;
    // The watchdog's record of [lua] while it is open.
    llua::Watch watch_ = nullptr;
    llua::NameCache names_;
    std::string lastCalledText_;

public:
    flixel::FlxCameraRef camTarget;
    // The path that was loaded; empty when the load failed.
    std::string scriptName;

    // [SECTION] statics
    // Hook results: go on, skip the game's default action, end the pass over the scripts.
    static rt::Value Function_Stop;
    static rt::Value Function_Continue;
    static rt::Value Function_StopLua;
    // The Haxe-syntax runner shared by every script; made at the first good load, dropped when
    // the gameplay screen goes.
    static std::shared_ptr<HScript> hscript;

    // [SECTION] the script object's own operations
    // Calls the global function [func] with [args]; its first result, or Function_Continue for a
    // closed or stopped script, a missing hook, an error or a result without a game form.
    rt::Value call(const std::string& func, const rt::Array& args = {});
    // Sets the global [variable] to [data]; nothing without a state.
    void set(const std::string& variable, const rt::Value& data);
    // The same two with a name numbered once for many scripts (the screen's dispatch); the
    // name is kept interned in this script's state.
    rt::Value callHook(const llua::HookName& func, const rt::Array& args);
    // callHook for a caller that combines many answers: false when the answer is
    // Function_Continue's (the cases above, an answer of nil or 0; [answer] is then left as it
    // was or cleared), else true with [answer] set to the hook's first result.
    bool runHook(const llua::HookName& func, const rt::Array& args, rt::Value& answer);
    // The gameplay screen's setOnLuas: setGlobal in each script of [scripts].
    static void setEach(const ScriptSnapshot::Entries& scripts, const llua::HookName& variable,
                        const rt::Value& data);
    // The gameplay screen's callOnLuas over [scripts], its snapshot of [list]: calls [func]
    // with [args] in each script that [list] still holds and [exclusions] does not name, in
    // order, and combines the answers (Function_StopLua ends the pass unless [ignoreStops]; the
    // last answer other than Continue or false wins).
    static rt::Value callEach(const ScriptSnapshot::Entries& scripts, const rt::ArrayRef& list,
                              const llua::HookName& func, const rt::Array& args, bool ignoreStops,
                              const std::vector<std::string>& exclusions);
    void setGlobal(const llua::HookName& variable, const rt::Value& data);
    // True when the global [variable] is the boolean true or the text "true".
    bool getBool(const std::string& variable);
    // Closes the state; later calls give Function_Continue and sets do nothing.
    void stop();
    // Shows [text] in [color] (0xAARRGGBB) as a debug line and logs it: only while luaDebugMode
    // is on unless [ignoreCheck]; a [deprecated] note also needs luaDeprecatedWarnings.
    void luaTrace(const std::string& text, bool ignoreCheck = false, bool deprecated = false,
                  std::int32_t color = static_cast<std::int32_t>(0xFFFFFFFF));
    // The error a failed protected call with [status] left on the stack (popped).
    std::string getErrorMessage(std::int32_t status);
    // The name of a Lua type code.
    static std::string typeToString(std::int32_t type);
    // Makes the shared Haxe-syntax runner when there is none yet.
    void initHaxeModule();
    // Cancels, destroys and forgets the tween or timer of the screen under [tag].
    void cancelTween(const std::string& tag);
    void cancelTimer(const std::string& tag);
    // The runtime shader of the object named by the dotted path [object], or null.
    std::shared_ptr<flixel::addons::display::FlxRuntimeShader> getShader(const std::string& object);

    // [SECTION] objects and fields by name (FieldResolution.cpp)
    // The object scripts address as the game: the gameplay screen, or the game-over overlay
    // while the player is dead.
    static rt::Value getInstance();
    // The script text of tag [name], else the screen's field [name], when it is a text; else null.
    static std::shared_ptr<flixel::FlxText> getTextObject(const std::string& name);
    // True when [value] is of one of the classes of [types], tested in order.
    static bool isOfTypes(const rt::Value& value, const rt::Array& types);
    // The script object of tag [name] (sprite, text when [checkForTextsToo], variable), else
    // the current instance's field [name].
    static rt::Value getObjectDirectly(const std::string& name, bool checkForTextsToo = true);
    // Walks [parts] from getObjectDirectly of the first; the last part is left for the caller
    // when [getProperty].
    static rt::Value getPropertyLoopThingWhatever(const std::vector<std::string>& parts, bool checkForTextsToo = true,
                                                  bool getProperty = true);
    // One step ("name" or "name[i][j]") read from [instance]; the screen's variables win.
    static rt::Value getVarInArray(const rt::Value& instance, const std::string& variable);
    // One step written on [instance]: true, or the container that took an item.
    static rt::Value setVarInArray(const rt::Value& instance, const std::string& variable, const rt::Value& value);
    // Dotted fields of a group's member (maps read by key at the end; no brackets, no variables).
    rt::Value getGroupStuff(const rt::Value& leArray, const std::string& variable);
    void setGroupStuff(const rt::Value& leArray, const std::string& variable, const rt::Value& value);
    // The screen's camera named [cam] ("hud", "camhud", "other", "camother"; anything else the
    // game camera).
    flixel::FlxCameraRef cameraFromString(const std::string& cam);
    // The blend mode named [blend] (any case, trimmed); anything else is normal.
    backend::BlendMode blendModeFromString(const std::string& blend);

    // [SECTION] host functions (TunekoLuaCallbacks.cpp)
    // The names of the host functions in registration order.
    static const std::vector<std::string>& hostFunctionNames();

private:
    bool runHookHere(const llua::HookName& func, const rt::Array& args, rt::Value& answer);
    void setGlobalHere(const llua::HookName& variable, const rt::Value& data, bool isNumber, double number);
    // The rare steps of a hook call: a global that is not a function, arguments that need a
    // conversion or more room, a refused entry, a failed call, an answer to convert.
    void traceNotCallable(const llua::HookName& func, int type);
    bool pushHookArguments(lua_State* L, int top, const llua::HookName& func, const rt::Array& args, bool roomy);
    void refuseHook(lua_State* L, int top, const llua::HookName& func, const llua::CallScope& scope);
    void failHook(lua_State* L, int top, const llua::HookName& func, int status);
    bool takeAnswer(lua_State* L, int top, rt::Value& answer);
    void noteCalled(const llua::HookName& name) {
        if (name.id < 0 || name.id != lastCalledId_) noteCalledByText(name);
    }
    void noteCalledByText(const llua::HookName& name);
    void publishGlobals();
    void registerHostFunctions();
    // Closes the state once the outermost running hook has returned, when stop came during it.
    void finishPendingStop() {
        if (stopPending_ && callDepth_ == 0) closePendingStop();
    }
    void closePendingStop();
    // Reports that a limit stopped the script during [func] and closes it.
    void stopOverLimit(const std::string& func, const std::string& reason);
};

using TunekoLuaRef = std::shared_ptr<TunekoLua>;
