/*
 * Checks the text llua::getErrorMessage makes from the error on the stack, and the names
 * llua::typeToString gives to type numbers.
 */
#include "platform/llua/Status.h"

#include <gtest/gtest.h>

#include "tests/platform/llua/LuaTestState.h"

namespace {

TEST(LluaStatus, ErrorMessageOrTheStatusText) {
    struct Case {
        const char* raise;  // Lua code whose error is read
        // Passed to getErrorMessage as it stands, whatever lua_pcall returned, so each fallback
        // text can be reached with a simple error() call.
        int status;
        const char* expected;
    };
    // Text is trimmed and a number is printed. When nothing readable remains, as with nil, a table
    // or blanks, the status picks the text.
    const Case cases[] = {
        {"error('  boom \\n', 0)", LUA_ERRRUN, "boom"},       {"error(12, 0)", LUA_ERRRUN, "12"},
        {"error(nil)", LUA_ERRRUN, "Runtime Error"},          {"error('   ', 0)", LUA_ERRRUN, "Runtime Error"},
        {"error({})", LUA_ERRMEM, "Memory Allocation Error"}, {"error(true)", LUA_ERRERR, "Critical Error"},
        {"error(nil)", LUA_ERRSYNTAX, "Unknown Error"},
    };
    lluatest::LuaTestState s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raise);
        ASSERT_EQ(luaL_loadstring(s.L, c.raise), 0);
        // Asks for no results, so the error value is all that lies on the stack.
        ASSERT_NE(lua_pcall(s.L, 0, 0, 0), 0);
        EXPECT_EQ(llua::getErrorMessage(s.L, c.status), c.expected);
        EXPECT_EQ(lua_gettop(s.L), 0);  // popped
    }
    EXPECT_EQ(llua::getErrorMessage(s.L, LUA_ERRRUN), "Runtime Error");  // empty stack
}

TEST(LluaStatus, TypeNames) {
    // Userdata and threads have no name of their own here; 9 lies one past LUA_TTHREAD.
    const std::pair<int, const char*> cases[] = {
        {LUA_TNONE, "nil"},
        {LUA_TNIL, "nil"},
        {LUA_TBOOLEAN, "boolean"},
        {LUA_TLIGHTUSERDATA, "unknown"},
        {LUA_TNUMBER, "number"},
        {LUA_TSTRING, "string"},
        {LUA_TTABLE, "table"},
        {LUA_TFUNCTION, "function"},
        {LUA_TUSERDATA, "unknown"},
        {LUA_TTHREAD, "unknown"},
        {9, "unknown"},
    };
    for (const auto& [type, name] : cases) EXPECT_EQ(llua::typeToString(type), name) << type;
}

}  // namespace
