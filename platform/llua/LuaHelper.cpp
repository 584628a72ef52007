#include "platform/llua/LuaHelper.h"

#include <lua.hpp>

#include "platform/llua/Convert.h"
#include "platform/llua/Protect.h"
#include "platform/llua/Watchdog.h"
#include "runtime/log/Log.h"

namespace llua {
namespace {

constexpr int kMaxArgs = 5;

// The global function of every host function: its one upvalue is the name.
int w_call(lua_State* L) {
    // A stopped script gets its stop error from every host function, before and after it runs.
    if (isStopped(L)) return raiseStop(L);
    const char* name = lua_tostring(L, lua_upvalueindex(1));
    const int results = Lua_helper::callback_handler(L, name != nullptr ? name : "");
    if (isStopped(L)) return raiseStop(L);
    return results;
}

int dispatch(lua_State* L, const char* name) {
    detail::StateRecord* rec = detail::record(L);
    if (rec == nullptr) return 0;
    auto it = rec->callbacks.find(name);
    if (it == rec->callbacks.end()) return 0;
    const int count = lua_gettop(L);
    if (count > kMaxArgs) throw LuaError("> 5 arguments is not supported");
    // A copy: the callback may replace its own registration while it runs.
    Callback fn = it->second;
    // The one copy a text argument costs: from the Lua string into its value.
    rt::Array args;
    args.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) args.push_back(toValue(L, i));
    const rt::Value result = fn(L, std::span<rt::Value>(args));
    pushResult(L, result);
    // One result, the top of the stack; a call that left the stack empty reports nil rather than
    // a slot outside its frame.
    if (lua_gettop(L) == 0) lua_pushnil(L);
    return 1;
}

}  // namespace

void Lua_helper::add_callback(lua_State* L, const std::string& name, Callback fn) {
    detail::StateRecord* rec = detail::record(L);
    RT_FAIL_IF(rec == nullptr, , "Lua: '{}' cannot be registered on a state the game did not open", name);
    rec->callbacks[name] = std::move(fn);
    lua_pushlstring(L, name.data(), name.size());
    lua_pushvalue(L, -1);
    lua_pushcclosure(L, w_call, 1);
    // Raw: a metatable the script gave its globals runs no code outside its calls.
    lua_rawset(L, LUA_GLOBALSINDEX);
}

int Lua_helper::callback_handler(lua_State* L, const char* name) {
    return protect(L, [&] { return dispatch(L, name); });
}

}  // namespace llua
