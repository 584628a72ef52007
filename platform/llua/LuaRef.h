// LuaRef: a Lua value (usually a function) that C++ holds, kept alive in its state's registry
// until the LuaRef goes. It knows when its state closes: after that it is empty, and its
// destructor never calls into the closed state. Copies reference the same value.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "runtime/value/Result.h"
#include "runtime/value/Value.h"

struct lua_State;

namespace llua {

class LuaRef {
public:
    LuaRef() = default;
    // References the value at [index] of [L]'s stack (left there); [L] must come from
    // openState, else the LuaRef stays empty. nil gives an empty LuaRef.
    LuaRef(lua_State* L, int index);
    LuaRef(const LuaRef& other);
    LuaRef(LuaRef&& other) noexcept;
    LuaRef& operator=(LuaRef other) noexcept;
    ~LuaRef();

    // True while it holds a value and its state is open.
    bool isValid() const;
    // Pushes the value onto [L] (a thread of the same state); false, pushing nothing, when the
    // LuaRef is empty, its state is closed or [L] belongs to another state.
    bool push(lua_State* L) const;
    // Calls the value in protected mode on its state's main thread with [args] (converted as
    // Convert.h says); its first result converted, or the error text (getErrorMessage).
    rt::Result<rt::Value, std::string> call(std::span<const rt::Value> args = {}) const;

private:
    void release();

    std::shared_ptr<lua_State*> state_;
    int ref_ = -2;  // LUA_NOREF
};

}  // namespace llua
