#include "platform/llua/Protect.h"

#include <cstring>
#include <exception>

namespace llua::detail {

bool runGuarded(lua_State* L, void (*work)(void*), void* context) {
    // The message is copied into a plain buffer so that nothing with a destructor is alive
    // when the caller raises the error; longer messages are cut.
    char message[2048];
    try {
        work(context);
        return true;
    } catch (const std::exception& e) {
        std::strncpy(message, e.what(), sizeof message - 1);
        message[sizeof message - 1] = '\0';
    } catch (...) {
        std::strcpy(message, "unknown C++ exception");
    }
    lua_pushstring(L, message);
    return false;
}

}  // namespace llua::detail
