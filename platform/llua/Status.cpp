/*
 * Turns the outcome of a failed Lua call, and Lua type codes, into plain text; neither function
 * keeps state, but reading an error also takes it off the stack.
 */
#include "platform/llua/Status.h"

#include <lua.hpp>

#include "runtime/text/Strings.h"

namespace llua {

std::string getErrorMessage(lua_State* L, int status) {
    std::string text;
    if (lua_gettop(L) > 0) {
        if (lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER) {
            std::size_t len = 0;
            const char* s = lua_tolstring(L, -1, &len);
            // Copied before the pop below, after which Lua may collect the string that s points
            // into.
            text = rt::str::trim(std::string_view(s, len));
        }
        lua_pop(L, 1);
    }
    // A message of only whitespace is empty after the trim, so it too falls through to the status
    // text.
    if (!text.empty()) return text;
    switch (status) {
        case LUA_ERRRUN:
            return "Runtime Error";
        case LUA_ERRMEM:
            return "Memory Allocation Error";
        case LUA_ERRERR:
            return "Critical Error";
        default:
            return "Unknown Error";
    }
}

std::string typeToString(int type) {
    switch (type) {
        case LUA_TBOOLEAN:
            return "boolean";
        case LUA_TNUMBER:
            return "number";
        case LUA_TSTRING:
            return "string";
        case LUA_TTABLE:
            return "table";
        case LUA_TFUNCTION:
            return "function";
        default:
            // Light userdata (2) gives "unknown"; LUA_TNIL (0) and LUA_TNONE (-1) both give "nil".
            return type > 0 ? "unknown" : "nil";
    }
}

}  // namespace llua
