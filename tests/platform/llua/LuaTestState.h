// A state opened the game's way for the binding tests, and a runner for chunks of Lua.
#pragma once

#include <lua.hpp>

#include <string>

#include "platform/llua/Convert.h"
#include "platform/llua/State.h"

namespace lluatest {

struct Run {
    bool ok = false;
    rt::Value value;    // first result, converted, when ok
    std::string error;  // the error text otherwise
};

class LuaTestState {
public:
    LuaTestState() : L(llua::openState()) {}
    ~LuaTestState() { llua::closeState(L); }
    LuaTestState(const LuaTestState&) = delete;
    LuaTestState& operator=(const LuaTestState&) = delete;

    // Runs [code] as a chunk; its first result (or the error) comes back and the stack is left
    // as it was.
    Run run(const std::string& code) {
        Run r;
        const int top = lua_gettop(L);
        int status = luaL_loadbuffer(L, code.data(), code.size(), "=test");
        if (status == 0) status = lua_pcall(L, 0, 1, 0);
        if (status == 0) {
            r.ok = true;
            r.value = llua::toValue(L, -1);
        } else {
            r.error = lua_isstring(L, -1) ? lua_tostring(L, -1) : "(no text)";
        }
        lua_settop(L, top);
        return r;
    }

    lua_State* L;
};

}  // namespace lluatest
