#include "platform/llua/State.h"

#include <lua.hpp>

#include <unordered_set>

#include "platform/llua/Sandbox.h"
#include "runtime/log/Log.h"

namespace llua {
namespace {

// Registry key of the record's address (a light userdata under the address of this byte).
const char kRecordKey = 0;

// The records of every open state. A record address read back from a registry is used only
// when it is in this set, so a script that rewrites its registry cannot point us elsewhere.
std::unordered_set<detail::StateRecord*>& liveRecords() {
    static std::unordered_set<detail::StateRecord*> records;
    return records;
}

}  // namespace

lua_State* openState() {
    lua_State* L = luaL_newstate();
    RT_FAIL_IF(L == nullptr, nullptr, "Lua: cannot create a state (out of memory)");
    auto* rec = new detail::StateRecord;
    rec->main = L;
    rec->handle = std::make_shared<lua_State*>(L);
    liveRecords().insert(rec);
    lua_pushlightuserdata(L, const_cast<char*>(&kRecordKey));
    lua_pushlightuserdata(L, rec);
    lua_rawset(L, LUA_REGISTRYINDEX);
    openSafeLibraries(L);
    return L;
}

void closeState(lua_State* L) {
    if (L == nullptr) return;
    detail::StateRecord* rec = detail::record(L);
    if (rec != nullptr) {
        // Callbacks may hold LuaRefs into this state: drop them while it is still open.
        std::unordered_map<std::string, Callback> callbacks;
        callbacks.swap(rec->callbacks);
        callbacks.clear();
        *rec->handle = nullptr;
        liveRecords().erase(rec);
        L = rec->main;
        delete rec;
    }
    lua_close(L);
}

detail::StateRecord* detail::record(lua_State* L) {
    if (L == nullptr) return nullptr;
    lua_pushlightuserdata(L, const_cast<char*>(&kRecordKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    auto* rec = static_cast<StateRecord*>(lua_touserdata(L, -1));
    const bool light = lua_islightuserdata(L, -1);
    lua_pop(L, 1);
    if (!light || liveRecords().count(rec) == 0) return nullptr;
    return rec;
}

}  // namespace llua
