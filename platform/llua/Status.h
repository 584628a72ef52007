// Texts of Lua call statuses and type codes, as the game reports them to script authors.
#pragma once

#include <string>

struct lua_State;

namespace llua {

// The message a failed protected call with [status] left on top of [L]'s stack, trimmed; it
// is popped. When it is empty or not text (neither a string nor a number), the status's own
// text: 2 "Runtime Error", 4 "Memory Allocation Error", 5 "Critical Error", else "Unknown Error".
std::string getErrorMessage(lua_State* L, int status);

// The name of Lua type code [type]: 1 "boolean", 3 "number", 4 "string", 5 "table",
// 6 "function", any other code above 0 "unknown", 0 and below "nil".
std::string typeToString(int type);

}  // namespace llua
