// What the game does each time it calls a script hook or sets a global in a script state,
// made cheap for the many states of a screen:
// - HookName: a name with a number of its own, looked up once per dispatch rather than once
//   per state;
// - NameCache: the name kept interned in one state (a registry reference), so pushing it is
//   an array read instead of hashing the text into the state's string table again;
// - pushArguments: the hook's arguments, numbers and texts pushed directly, anything else
//   through push() (Convert.h), with the same Lua values either way.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "runtime/value/Value.h"

struct lua_State;

namespace llua {

// Distinct names that get a number; a name past these is pushed as plain text each time.
constexpr std::size_t kMaxNamedNames = 1024;

struct HookName {
    // [text]'s number: the same for the same text all through the run, -1 past kMaxNamedNames.
    explicit HookName(const std::string& text);
    // The text of the name numbered [id] (0 <= id < kMaxNamedNames, a number a HookName got);
    // it stays valid all through the run.
    static const std::string& textOf(int id);
    const std::string& text;
    int id;
};

// One state's interned names by number. Its references live in that state's registry and go
// with it: a cache is used with one open state only.
class NameCache {
public:
    // The registry reference of [name]'s string in the state, or a negative number when it is
    // not kept yet: a caller that includes lua.h pushes it with lua_rawgeti(L,
    // LUA_REGISTRYINDEX, ref) itself, else with intern. Only this cache makes and drops its
    // references, and scripts cannot reach the registry, so the entry is the name's string.
    int refOf(const HookName& name) const {
        const auto i = static_cast<std::size_t>(name.id);  // -1 is past every cache
        return i < refs_.size() ? refs_[i] : -1;
    }
    // Pushes [name] as text and keeps a reference to it when it has a number (the caller makes
    // room for two slots).
    void intern(lua_State* L, const HookName& name);

private:
    std::vector<int> refs_;
};

// Arguments of one call, at most.
constexpr std::size_t kMaxArguments = 200;

// Pushes [value] onto [L]'s stack, nil when it has no Lua form (the caller makes room for
// two slots: a table's conversion checks its own).
void pushArgument(lua_State* L, const rt::Value& value);

// Pushes every value of [args] onto [L]'s stack in order, a value with no Lua form as nil.
// False, pushing nothing, when there are more than kMaxArguments or the stack cannot grow by
// that many.
bool pushArguments(lua_State* L, const rt::Array& args);
// The same for a caller that has made room for every value and two slots more, with at most
// kMaxArguments values.
void pushCheckedArguments(lua_State* L, const rt::Array& args);

}  // namespace llua
