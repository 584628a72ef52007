// EditorLua: the script host of test play. One object per note-type script: it owns one Lua
// state opened through the script hosts' sandbox, runs the file, publishes a small set of
// globals (inChartEditor true), registers nine property and display host functions plus
// changePresence, and calls the script's onCreate. The host functions act on the test play
// shown (EditorPlayState.instance), resolving names as the game's script host does.
// Game-loop thread.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

struct lua_State;

namespace editors {

class EditorLua : public rt::Object {
    RT_CLASS(EditorLua, "editors.EditorLua")
    // Loads and runs the script file at [script], then sets it up and calls its onCreate; a
    // script that fails to load or run is reported in an alert and keeps no state.
    explicit EditorLua(const std::string& script);
    ~EditorLua() override;

    // The script's state; null after a failed load and after stop.
    lua_State* lua = nullptr;

    // Hook results: skip the default action, go on.
    static std::int32_t Function_Stop;
    static std::int32_t Function_Continue;

    // Calls the global function [event] with [args]: its result when it is nil, a boolean, a
    // number, a string or a table; Function_Continue without a state, for another result or
    // for a function the script does not define; null after any other failure.
    rt::Value call(const std::string& event, const rt::Array& args = {});
    // Stores [data] as the global [variable]; nothing without a state.
    void set(const std::string& variable, const rt::Value& data);
    // True when the global [variable] is the boolean true or the text "true".
    bool getBool(const std::string& variable);
    // True when the value at [index] of [L]'s stack is nil, a boolean, a number, a string or a
    // table.
    static bool resultIsAllowed(lua_State* L, std::int32_t index);
    // Closes the state; later calls do nothing. A script that a limit stopped (Watchdog.h) is
    // closed this way, with one log line naming it and the hook.
    void stop();

private:
    void registerHostFunctions();
    // The path that was loaded.
    std::string scriptName_;
};

}  // namespace editors
