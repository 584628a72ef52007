#include "platform/llua/LuaRef.h"

#include <gtest/gtest.h>

#include "platform/llua/LuaHelper.h"
#include "tests/platform/llua/LuaTestState.h"

namespace {

TEST(LuaRef, CallsTheFunctionItHolds) {
    lluatest::LuaTestState s;
    ASSERT_EQ(luaL_dostring(s.L, "return function(a, b) if b == nil then error('no b', 0) end return a .. b end"), 0);
    llua::LuaRef fn(s.L, -1);
    lua_settop(s.L, 0);
    lua_gc(s.L, LUA_GCCOLLECT, 0);  // the registry keeps it alive

    rt::Value args[] = {rt::Value("x"), rt::Value(3)};
    auto ok = fn.call(args);
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(ok.value(), rt::Value("x3"));
    auto failed = fn.call(std::span<const rt::Value>(args, 1));
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), "no b");
    EXPECT_EQ(lua_gettop(s.L), 0);

    llua::LuaRef copy = fn;
    ASSERT_TRUE(copy.push(s.L));
    EXPECT_TRUE(lua_isfunction(s.L, -1));
    lua_pop(s.L, 1);
    lluatest::LuaTestState other;
    EXPECT_FALSE(copy.push(other.L));                // not its state
    EXPECT_FALSE(llua::LuaRef(s.L, 100).isValid());  // nil
}

// A LuaRef that outlives its state is empty, and its end does not touch the closed state.
TEST(LuaRef, OutlivesItsState) {
    llua::LuaRef kept;
    {
        lluatest::LuaTestState s;
        lua_getglobal(s.L, "print");
        kept = llua::LuaRef(s.L, -1);
        // One held by a callback is dropped while the state is still open.
        llua::LuaRef inCallback(s.L, -1);
        llua::Lua_helper::add_callback(
            s.L, "f", [inCallback](lua_State*, std::span<const rt::Value>) { return rt::Value(inCallback.isValid()); });
        EXPECT_EQ(s.run("return f()").value, rt::Value(true));
        EXPECT_TRUE(kept.isValid());
    }
    EXPECT_FALSE(kept.isValid());
    EXPECT_FALSE(kept.call().ok());
}

}  // namespace
