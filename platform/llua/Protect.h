// llua::protect: runs the C++ part of a host function so that no C++ exception and no live C++
// object crosses a Lua error. The work runs inside a try block; a failure becomes a message on
// the Lua stack after the catch, and the Lua error is raised only once the work's objects are
// gone. Host functions throw LuaError for a Lua error with a message of their own.
#pragma once

#include <lua.hpp>

#include <stdexcept>
#include <type_traits>

namespace llua {

// Thrown inside protect() to raise a Lua error whose message is exactly [what()].
class LuaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
// Runs [work] on [context]. On an exception, pushes its message onto [L] and returns false.
bool runGuarded(lua_State* L, void (*work)(void*), void* context);
}  // namespace detail

// Runs [work] (returning the number of results it pushed, or void for none) and returns that
// number; an exception from it is raised as a Lua error of the running call instead.
template <class F>
int protect(lua_State* L, F&& work) {
    using Work = std::remove_reference_t<F>;
    struct Context {
        Work* work;
        int results;
    } context{&work, 0};
    const bool ok = detail::runGuarded(
        L,
        [](void* p) {
            auto* c = static_cast<Context*>(p);
            if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
                (*c->work)();
            } else {
                c->results = (*c->work)();
            }
        },
        &context);
    if (!ok) return lua_error(L);
    return context.results;
}

}  // namespace llua
