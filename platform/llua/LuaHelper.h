// Lua_helper: host functions by name. add_callback enters a callback in the table of one
// state and makes its name a global function of that state; every such call goes through the
// one dispatcher, callback_handler, which finds the callback that the calling state
// registered, converts the arguments (at most 5), runs it inside llua::protect and hands back
// one result.
#pragma once

#include <string>

#include "platform/llua/State.h"

struct lua_State;

namespace llua {

class Lua_helper {
public:
    // Enters [fn] under [name] in the callback table of [L]'s state (replacing an earlier one of
    // that name) and sets the global [name] of [L] to a function that dispatches to it.
    static void add_callback(lua_State* L, const std::string& name, Callback fn);

    // Runs one call of the host function [name] from [L]. No callback of that name in [L]'s
    // state: no result. More than 5 arguments: the Lua error "> 5 arguments is not supported".
    // Otherwise the callback gets the converted arguments; a non-null result is pushed
    // (pushResult: nil, logged, for one with no Lua form), and the one result reported is the
    // top of [L]'s stack (the result, a value the callback pushed itself, else the call's last
    // argument), or nil when the stack is empty.
    // An exception from the callback becomes a Lua error of this call. Returns the number of
    // results for Lua.
    static int callback_handler(lua_State* L, const char* name);
};

}  // namespace llua
