#include "platform/llua/Watchdog.h"

#include <lua.hpp>

#include <chrono>
#include <cstdlib>

#include "platform/llua/State.h"
#include <fmt/format.h>

namespace llua {
namespace {

using Clock = std::chrono::steady_clock;

// Heap a stopped state may still take, so that its error text and the host's clean-up after the
// call never meet a refused allocation outside a protected call (bytes).
constexpr std::size_t kStopHeadroom = std::size_t{1} << 20;

using detail::Nest;

Nest& nest() { return detail::theNest; }

// True when the outermost running call has run past the time limit.
bool overTime() {
    Nest& n = nest();
    if (n.depth == 0) return false;
    const Clock::time_point now = Clock::now();
    if (n.clockSerial != n.serial) {
        n.clockSerial = n.serial;
        n.start = now;
        return false;
    }
    return std::chrono::duration<double>(now - n.start).count() > limits().callSeconds;
}

void stop(detail::StateRecord* rec, const std::string& reason) {
    if (rec == nullptr || rec->stopped) return;
    rec->stopped = true;
    rec->stopReason = reason;
}

// Stops every state with a call in the nest: the whole nest overran, and each level must unwind.
void stopActive(const std::string& reason) {
    Nest& n = nest();
    for (int i = 0; i < n.depth; ++i) stop(n.active[static_cast<std::size_t>(i)], reason);
}

std::string timeReason() { return fmt::format("script ran longer than {} seconds", limits().callSeconds); }

void countHook(lua_State* L, lua_Debug*) {
    detail::StateRecord* rec = detail::record(L);
    // Only inside a call the game made: elsewhere no protected call would catch the error.
    if (rec == nullptr || rec->calls == 0) return;
    if (!rec->stopped && overTime()) stopActive(timeReason());
    if (rec->stopped) raiseStop(L);
}

// The results of the original pcall or xpcall, passed on unless the state was stopped meanwhile.
int w_keepStop(lua_State* L) {
    if (isStopped(L)) return raiseStop(L);
    return lua_gettop(L);
}

// Runs the original resume (upvalue [resume]) on the arguments from stack slot 1 on, counting
// the nesting; leaves its results on the stack and returns their number.
int resumeCounted(lua_State* L, int resume) {
    detail::StateRecord* rec = detail::record(L);
    if (rec != nullptr) {
        if (rec->stopped) return raiseStop(L);
        if (rec->resumeDepth >= kMaxResumeDepth) {
            stop(rec, fmt::format("coroutines nested deeper than {}", kMaxResumeDepth));
            return raiseStop(L);
        }
        ++rec->resumeDepth;
    }
    lua_pushvalue(L, lua_upvalueindex(resume));
    lua_insert(L, 1);
    const int status = lua_pcall(L, lua_gettop(L) - 1, LUA_MULTRET, 0);
    if (rec != nullptr) --rec->resumeDepth;
    if (isStopped(L)) return raiseStop(L);
    if (status != 0) return lua_error(L);
    return lua_gettop(L);
}

// string.gsub: upvalue 1 is the original. Its replacement function runs from C.
int w_gsub(lua_State* L) {
    detail::StateRecord* rec = detail::record(L);
    if (rec != nullptr) {
        if (rec->stopped) return raiseStop(L);
        if (rec->gsubDepth >= kMaxGsubDepth) {
            stop(rec, fmt::format("string.gsub calls nested deeper than {}", kMaxGsubDepth));
            return raiseStop(L);
        }
        ++rec->gsubDepth;
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    const int status = lua_pcall(L, lua_gettop(L) - 1, LUA_MULTRET, 0);
    if (rec != nullptr) --rec->gsubDepth;
    if (isStopped(L)) return raiseStop(L);
    if (status != 0) return lua_error(L);
    return lua_gettop(L);
}

// coroutine.resume: upvalue 1 is the original.
int w_resume(lua_State* L) { return resumeCounted(L, 1); }

// A function made by coroutine.wrap: upvalue 1 the original resume, 2 the coroutine.
int w_wrapped(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_insert(L, 1);
    const int results = resumeCounted(L, 1);
    const int first = lua_gettop(L) - results + 1;
    if (!lua_toboolean(L, first)) {
        lua_pushvalue(L, first + 1);
        return lua_error(L);
    }
    return results - 1;
}

// coroutine.wrap: upvalue 1 the original resume, 2 coroutine.create.
int w_wrap(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, -2);
    lua_pushcclosure(L, w_wrapped, 2);
    return 1;
}

// jit.on: the compiler stays off (compiled loops would never meet the count hook).
int w_jitOn(lua_State*) { return 0; }

int w_isStopped(lua_State* L) {
    lua_pushboolean(L, isStopped(L));
    return 1;
}

// pcall and xpcall as Lua functions, so that a coroutine still yields across them; each hands
// its results to the stop check. The stop error is raised by the count hook, and LuaJIT runs an
// error handler of xpcall with hooks off: the script's handler is not run for a stop.
const char kCatchers[] =
    "local pcall, xpcall, keep, stopped, type = ...\n"
    "_G.pcall = function(...) return keep(pcall(...)) end\n"
    "_G.xpcall = function(f, handler, ...)\n"
    "  if type(handler) ~= 'function' then return keep(xpcall(f, handler, ...)) end\n"
    "  return keep(xpcall(f, function(...) if stopped() then return ... end return handler(...) end, ...))\n"
    "end\n";

}  // namespace

// Constant-initialised: the entry of every hook call reaches it without a guard.
constinit Nest detail::theNest;

Limits& limits() {
    static Limits l;
    return l;
}

void CallScope::enterChecked(detail::StateRecord* rec) {
    Nest& n = nest();
    if (rec->stopped) {
        refused_ = true;
        refusedState_ = rec;
        return;
    }
    if (n.depth >= kMaxCallDepth) {
        const std::string reason = fmt::format("script calls nested deeper than {}", kMaxCallDepth);
        stopActive(reason);
        stop(rec, reason);
        refused_ = true;
        refusedState_ = rec;
        return;
    }
    if (overTime()) {
        // The call that runs this one has overrun: it unwinds, and this one does not start.
        stopActive(timeReason());
        refused_ = true;
        overTime_ = true;
        return;
    }
    enter(rec);
}

std::string CallScope::reason() const {
    if (overTime_) return timeReason();
    return refusedState_ != nullptr ? refusedState_->stopReason : std::string();
}

bool isStopped(lua_State* L) {
    detail::StateRecord* rec = detail::record(L);
    return rec != nullptr && rec->stopped;
}

std::string stopReason(lua_State* L) {
    detail::StateRecord* rec = detail::record(L);
    return rec != nullptr ? rec->stopReason : std::string();
}

void stopScript(lua_State* L, const std::string& reason) { stop(detail::record(L), reason); }

int raiseStop(lua_State* L) {
    detail::StateRecord* rec = detail::record(L);
    lua_pushstring(L, rec != nullptr ? rec->stopReason.c_str() : "script stopped");
    return lua_error(L);
}

std::size_t memoryUsed(lua_State* L) {
    detail::StateRecord* rec = detail::record(L);
    return rec != nullptr ? rec->memoryUsed : 0;
}

void* detail::allocate(void* ud, void* ptr, std::size_t oldSize, std::size_t newSize) {
    auto* rec = static_cast<StateRecord*>(ud);
    const std::size_t old = ptr != nullptr ? oldSize : 0;
    if (newSize == 0) {
        std::free(ptr);
        rec->memoryUsed -= old;
        return nullptr;
    }
    // The limit holds while the script runs; the game's own writes between its calls (globals,
    // host functions) are never refused, as no protected call would catch the error there.
    if (newSize > old && rec->calls > 0) {
        const std::size_t limit = rec->memoryLimit + (rec->stopped ? kStopHeadroom : 0);
        if (rec->memoryUsed - old + newSize > limit) {
            stop(rec, fmt::format("not enough memory (a script's heap is limited to {} MB)", rec->memoryLimit >> 20));
            return nullptr;
        }
    }
    void* grown = std::realloc(ptr, newSize);
    if (grown == nullptr) return nullptr;
    rec->memoryUsed = rec->memoryUsed - old + newSize;
    return grown;
}

void detail::installWatchdog(lua_State* L) {
    const int top = lua_gettop(L);
    luaJIT_setmode(L, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    lua_getglobal(L, "jit");
    if (lua_istable(L, -1)) {
        lua_pushcfunction(L, w_jitOn);
        lua_setfield(L, -2, "on");
    }
    lua_settop(L, top);

    if (luaL_loadbuffer(L, kCatchers, sizeof kCatchers - 1, "=watchdog") == 0) {
        lua_getglobal(L, "pcall");
        lua_getglobal(L, "xpcall");
        lua_pushcfunction(L, w_keepStop);
        lua_pushcfunction(L, w_isStopped);
        lua_getglobal(L, "type");
        lua_call(L, 5, 0);
    }
    lua_settop(L, top);

    lua_getglobal(L, "coroutine");
    if (lua_istable(L, -1)) {
        const int co = lua_gettop(L);
        lua_getfield(L, co, "resume");
        lua_pushvalue(L, -1);
        lua_pushcclosure(L, w_resume, 1);
        lua_setfield(L, co, "resume");
        lua_getfield(L, co, "create");
        lua_pushcclosure(L, w_wrap, 2);
        lua_setfield(L, co, "wrap");
    }
    lua_settop(L, top);

    // LuaJIT runs __gc finalizers with hooks off, so a finalizer that loops could never be
    // stopped: scripts get no way to set one. newproxy makes the only userdata they could give
    // a __gc, and the file handles' metatable (the other userdata they reach) is locked.
    lua_pushnil(L);
    lua_setglobal(L, "newproxy");
    lua_getfield(L, LUA_REGISTRYINDEX, LUA_FILEHANDLE);
    if (lua_istable(L, -1)) {
        lua_pushboolean(L, false);
        lua_setfield(L, -2, "__metatable");
    }
    lua_settop(L, top);

    lua_getglobal(L, "string");
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, "gsub");
        lua_pushcclosure(L, w_gsub, 1);
        lua_setfield(L, -2, "gsub");
    }
    lua_settop(L, top);

    lua_sethook(L, countHook, LUA_MASKCOUNT, kHookInstructions);
}

}  // namespace llua
