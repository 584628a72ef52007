// Lua states of the game: every Lua host opens its states with openState (the standard
// libraries in their safe form, see Sandbox.h, under the limits of Watchdog.h) and closes them
// with closeState. Each state keeps its own table of host callbacks by name (LuaHelper.h).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "runtime/value/Value.h"

struct lua_State;

namespace llua {

// A host function: gets the calling state (the thread that made the call) and the arguments
// the script passed, converted to game values (a parameter past the end of [args] was left
// out and counts as null); returns its result (null for none). The values are made for this
// one call, so the function may move them out (a long text then is never copied again); one
// that only reads them may take a std::span<const rt::Value>. It raises a Lua error by
// throwing llua::LuaError, never by calling into Lua's error functions.
using Callback = std::function<rt::Value(lua_State* L, std::span<rt::Value> args)>;

// A new state with the safe standard libraries, the limits in force (Watchdog.h) and an empty
// callback table; null when the interpreter cannot make one (out of memory).
lua_State* openState();

// Drops [L]'s callbacks, turns every LuaRef into it empty and closes it. [L] must come from
// openState (a null [L] is ignored).
void closeState(lua_State* L);

namespace detail {

// What the layer keeps beside each open state.
struct StateRecord {
    // (What every call into the state and every allocation reads comes first, in one cache line.)
    // Calls from the game into this state that are running now, and the coroutine resumes
    // nested inside them.
    int calls = 0;
    int resumeDepth = 0;
    int gsubDepth = 0;
    // Set once a limit stopped the state, with the error every later step of it raises.
    bool stopped = false;
    // False for a state opened with the watchdog off (Limits::watchdog).
    bool watched = true;
    // The state's Lua heap and its limit (bytes).
    std::size_t memoryUsed = 0;
    std::size_t memoryLimit = 0;
    lua_State* main = nullptr;
    std::string stopReason;
    // Points at [main] while the state is open and at null once it is closed (LuaRef checks it).
    std::shared_ptr<lua_State*> handle;
    std::unordered_map<std::string, Callback> callbacks;
};

// The record of the state that [L] (its main thread or one of its coroutines) belongs to;
// null for a state not opened by openState (or null [L]). The record is the user data of the
// state's allocator, which scripts cannot reach.
StateRecord* record(lua_State* L);

}  // namespace detail

}  // namespace llua
