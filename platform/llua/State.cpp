#include "platform/llua/State.h"

#include <lua.hpp>

#include "platform/llua/Sandbox.h"
#include "platform/llua/Watchdog.h"
#include "runtime/log/Log.h"

namespace llua {
namespace {

// An error outside every protected call cannot be caught: say so before the process ends.
int panic(lua_State* L) {
    const char* text = lua_tostring(L, -1);
    RT_LOG("Lua: unprotected error: {}", text != nullptr ? text : "(not a text)");
    return 0;
}

}  // namespace

lua_State* openState() {
    auto* rec = new detail::StateRecord;
    rec->memoryLimit = limits().memoryBytes;
    lua_State* L = lua_newstate(detail::allocate, rec);
    if (L == nullptr) {
        delete rec;
        RT_LOG("Lua: cannot create a state (out of memory)");
        return nullptr;
    }
    lua_atpanic(L, panic);
    rec->main = L;
    rec->handle = std::make_shared<lua_State*>(L);
    openSafeLibraries(L);
    rec->watched = limits().watchdog;
    if (rec->watched) detail::installWatchdog(L);
    return L;
}

void closeState(lua_State* L) {
    detail::StateRecord* rec = detail::record(L);
    if (rec == nullptr) {
        if (L != nullptr) lua_close(L);
        return;
    }
    // Callbacks may hold LuaRefs into this state: drop them while it is still open.
    std::unordered_map<std::string, Callback> callbacks;
    callbacks.swap(rec->callbacks);
    callbacks.clear();
    *rec->handle = nullptr;
    // Finalizers run while the state closes: a stopped state raises at its first hook fire
    // there instead of running on.
    if (!rec->stopped) {
        rec->stopped = true;
        rec->stopReason = "the script is closing";
    }
    ++rec->calls;
    lua_close(rec->main);
    delete rec;
}

detail::StateRecord* detail::record(lua_State* L) {
    if (L == nullptr) return nullptr;
    void* ud = nullptr;
    if (lua_getallocf(L, &ud) != allocate) return nullptr;
    return static_cast<StateRecord*>(ud);
}

}  // namespace llua
