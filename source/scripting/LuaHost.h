// LuaHost: what the game's two Lua script hosts (the gameplay screen's and test play's) share:
// running a script file in a fresh state, setting and reading globals, and the error alert.
#pragma once

#include <optional>
#include <string>

#include "runtime/value/Value.h"

struct lua_State;

namespace luahost {

// Loads and runs the file [script] in [L], whose stack is empty. The file must be one scripts
// may read (runtime/fs/ScriptAccess.h) and Lua source text (a bytecode chunk is refused). The
// error text when it is refused or loading or running fails (an error value without a text
// form is named by its type), else none; an error value of Lua's is left on the stack.
std::optional<std::string> runFile(lua_State* L, const std::string& script);

// Sets the global [name] to [value] (nil for a value Lua cannot hold). Raw: no metamethod of the
// globals table runs (the game's side is outside every protected call and every limit).
void setGlobal(lua_State* L, const std::string& name, const rt::Value& value);

// Pushes the global [name], read raw like setGlobal writes.
void getGlobal(lua_State* L, const std::string& name);

// Whether the global [name] reads as the text "true".
bool globalIsTrue(lua_State* L, const std::string& name);

// The window's alert box, or the logged one when no application runs.
void alert(const std::string& message, const std::string& title);

}  // namespace luahost
