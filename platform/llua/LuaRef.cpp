/*
 * Keeps a Lua value alive from C++ by storing it in the state's registry, together with the
 * state's shared handle. Uses of the reference first pass isValid(), which also looks through the
 * handle for a null state, so a LuaRef may outlive its state. call() runs the value under a
 * CallScope and leaves the stack at the height it found.
 */
#include "platform/llua/LuaRef.h"

#include <lua.hpp>

#include <utility>

#include "platform/llua/Convert.h"
#include "platform/llua/State.h"
#include "platform/llua/Status.h"
#include "platform/llua/Watchdog.h"

namespace llua {

LuaRef::LuaRef(lua_State* L, int index) {
    detail::StateRecord* rec = detail::record(L);
    if (rec == nullptr || lua_isnoneornil(L, index)) return;
    // luaL_ref pops what it stores, so a copy is pushed and the caller's value stays in place.
    lua_pushvalue(L, index);
    ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
    state_ = rec->handle;
}

LuaRef::LuaRef(const LuaRef& other) {
    if (!other.isValid()) return;
    lua_State* L = *other.state_;
    // The copy takes a registry slot of its own, so each LuaRef can release its slot
    // independently.
    lua_rawgeti(L, LUA_REGISTRYINDEX, other.ref_);
    ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
    state_ = other.state_;
}

LuaRef::LuaRef(LuaRef&& other) noexcept : state_(std::move(other.state_)), ref_(std::exchange(other.ref_, LUA_NOREF)) {}

// The parameter is already a separate copy or a moved-from source, so releasing first is fine even
// on self-assignment.
LuaRef& LuaRef::operator=(LuaRef other) noexcept {
    release();
    state_ = std::move(other.state_);
    ref_ = std::exchange(other.ref_, LUA_NOREF);
    return *this;
}

LuaRef::~LuaRef() { release(); }

void LuaRef::release() {
    if (isValid()) luaL_unref(*state_, LUA_REGISTRYINDEX, ref_);
    state_.reset();
    ref_ = LUA_NOREF;
}

bool LuaRef::isValid() const { return state_ && *state_ != nullptr && ref_ != LUA_NOREF && ref_ != LUA_REFNIL; }

bool LuaRef::push(lua_State* L) const {
    if (!isValid() || L == nullptr) return false;
    detail::StateRecord* rec = detail::record(L);
    // A reference number means something only in the registry it was made in, hence the handle
    // comparison.
    if (rec == nullptr || rec->handle != state_ || !lua_checkstack(L, 1)) return false;
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
    return true;
}

rt::Result<rt::Value, std::string> LuaRef::call(std::span<const rt::Value> args) const {
    if (!isValid()) return rt::fail(std::string("the Lua state is closed"));
    lua_State* L = *state_;
    if (!lua_checkstack(L, static_cast<int>(args.size()) + 2)) return rt::fail(std::string("Lua stack overflow"));
    const int base = lua_gettop(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
    for (const rt::Value& arg : args) {
        // A nil holds the place of an argument that cannot be converted, so later ones keep their
        // positions and the count given to lua_pcall is right.
        if (!llua::push(L, arg)) lua_pushnil(L);
    }
    int status = LUA_ERRRUN;
    {
        CallScope scope(L);
        if (scope.refused()) {
            // The function and its arguments are already pushed, so a refused call has to remove
            // them.
            lua_settop(L, base);
            return rt::fail(scope.reason());
        }
        status = lua_pcall(L, static_cast<int>(args.size()), 1, 0);
    }
    if (status != 0) {
        std::string message = getErrorMessage(L, status);
        lua_settop(L, base);
        return rt::fail(std::move(message));
    }
    rt::Value result = toValue(L, -1);
    lua_settop(L, base);
    return result;
}

}  // namespace llua
