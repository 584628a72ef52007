// Feeds arbitrary text to the Lua loader of a game state, as a script file's text would reach
// it. Loading must never crash, whatever the text. Chunks are compiled, not run: running
// arbitrary code here could loop or touch the fuzzer's own folder.
#include <lua.hpp>

#include <cstddef>
#include <cstdint>

#include "platform/llua/State.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Precompiled chunks start with ESC; they are not source text.
    if (size > 0 && data[0] == 0x1b) return 0;
    lua_State* L = llua::openState();
    if (L == nullptr) return 0;
    luaL_loadbuffer(L, reinterpret_cast<const char*>(data), size, "=fuzz");
    llua::closeState(L);
    return 0;
}
