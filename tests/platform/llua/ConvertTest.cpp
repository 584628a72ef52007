/*
 * Checks the conversion between Lua values and rt::Value in both directions, against a real state.
 * Lua expressions are evaluated and the type and printed form of the result compared; then C++
 * values are pushed, stored in a global and judged by a Lua expression; finally one nested table
 * makes the trip both ways. The two table-driven tests also count log lines, so a value dropped
 * without a trace, or a trace too many, fails its case. Their cases share one state, and a new log
 * capture for each case keeps the counts apart.
 */
#include "platform/llua/Convert.h"

#include <gtest/gtest.h>

#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "tests/platform/llua/LuaTestState.h"
#include "tests/source/support/LogCapture.h"

namespace {

using lluatest::LuaTestState;

// Type and printed form of a converted value, so arrays and records compare by content.
std::string shape(const rt::Value& v) { return std::string(rt::typeName(v.type())) + " " + v.toString(); }

TEST(LluaConvert, LuaValuesBecomeGameValues) {
    struct Case {
        // Run as "return " plus this text, so it has to be an expression; tables that need
        // statements to build are wrapped in a function that is called at once.
        const char* lua;
        const char* expected;  // type and printed form
        int traces;            // trace lines the conversion writes
    };
    // Whole numbers -1, 0 and 255 arrive as Int, while -2 and 256 arrive as Float. A hole becomes
    // null, as in [a,null,c], but a far index such as 100000 gives up on the whole table instead
    // of padding it.
    const Case cases[] = {
        {"nil", "null null", 0},
        {"true", "Bool true", 0},
        {"-1", "Int -1", 0},
        {"0", "Int 0", 0},
        {"-0.0", "Int 0", 0},
        {"255", "Int 255", 0},
        {"256", "Float 256", 0},
        {"-2", "Float -2", 0},
        {"2.5", "Float 2.5", 0},
        {"{}", "Map {}", 0},
        {"{1, 'x', true}", "Array [1,x,true]", 0},
        {"{[1] = 'a', [3] = 'c'}", "Array [a,null,c]", 0},
        {"{a = 1, b = {2, 3}}", "Map {a: 1, b: [2,3]}", 0},
        {"{a = 1, [1] = 5, [true] = 2}", "Map {a: 1}", 0},
        {"{[1.5] = 'x', [2] = 'y'}", "Map {}", 0},
        {"{[-1] = 'x', [1] = 'y'}", "Map {}", 0},
        {"{[0] = 'zero', 'one', 'two'}", "Array [one,two]", 1},
        {"{[0] = 'zero'}", "Map {}", 1},
        {"{[0] = 'zero', k = 'v'}", "Map {k: v}", 0},
        {"print", "null null", 1},
        {"coroutine.create(print)", "null null", 1},
        {"io.stdout", "null null", 1},
        {"{n = 1, f = print, b = 0}", "Map {b: 0, f: null, n: 1}", 1},
        {"{[1] = 1, [100000] = 2}", "null null", 1},
        {"(function() local t = {1}; t[2] = t; return t end)()", "Array [1,null]", 1},
        {"(function() local t = {} for i = 1, 150 do t = {t} end return t end)()", "", 1},
    };
    LuaTestState s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lua);
        testsupport::LogCapture log;
        auto r = s.run(std::string("return ") + c.lua);
        ASSERT_TRUE(r.ok) << r.error;
        // The 150-deep table has an empty expectation: its shape is left open and just its single
        // trace is checked.
        if (*c.expected) {
            EXPECT_EQ(shape(r.value), c.expected);
        }
        EXPECT_EQ(static_cast<int>(log.lines().size()), c.traces);
    }
    // A size check shows that the NUL does not end the string: a, NUL and b make 3.
    EXPECT_EQ(s.run("return 'a\\0b'").value.asString().size(), 3u);
}

TEST(LluaConvert, GameValuesBecomeLuaValues) {
    rt::Value record = rt::Value::map();
    record.asMap()->set("name", rt::Value("bf"));
    record.asMap()->set("list", rt::Value::array({rt::Value(1), rt::Value(2.5)}));
    record.asMap()->set("gone", rt::Value());
    rt::Value selfArray = rt::Value::array({rt::Value(1)});
    // The array now contains itself, so push has to notice the cycle instead of recursing without
    // end.
    selfArray.asArray()->push_back(selfArray);
    struct Case {
        const char* name;
        rt::Value value;
        const char* check;  // Lua expression over v that must be true
        int traces;
    };
    const Case cases[] = {
        {"null", rt::Value(), "v == nil", 0},
        {"bool", rt::Value(false), "v == false", 0},
        {"int", rt::Value(-7), "v == -7", 0},
        {"float", rt::Value(0.25), "v == 0.25", 0},
        {"string with NUL", rt::Value(std::string("a\0b", 3)), "v == 'a\\0b'", 0},
        {"array from 1", rt::Value::array({rt::Value("a"), rt::Value(), rt::Value("c")}),
         "v[1] == 'a' and v[2] == nil and v[3] == 'c' and v[0] == nil", 0},
        {"record", record, "v.name == 'bf' and v.list[2] == 2.5 and v.gone == nil", 0},
        {"function left out of an array", rt::Value::array({rt::Value(rt::Function::make("f", nullptr)), rt::Value(2)}),
         "v[1] == nil and v[2] == 2", 1},
        {"array that holds itself", selfArray, "v[1] == 1 and v[2] == nil", 1},
    };
    LuaTestState s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        ASSERT_TRUE(llua::push(s.L, c.value));
        // Pops the pushed value, which levels the stack for the next case. Null must therefore
        // push a nil and still report success.
        lua_setglobal(s.L, "v");
        auto r = s.run(std::string("return ") + c.check);
        EXPECT_TRUE(r.ok && r.value == rt::Value(true)) << r.error;
        EXPECT_EQ(static_cast<int>(log.lines().size()), c.traces);
    }
    // Breaks the reference the array holds to itself. It has to wait until the loop is done,
    // because the case table shares the same array.
    selfArray.asArray()->clear();

    // Values with no Lua form push nothing and say so.
    testsupport::LogCapture log;
    const int top = lua_gettop(s.L);
    EXPECT_FALSE(llua::push(s.L, rt::Value(rt::Function::make("f", nullptr))));
    EXPECT_EQ(lua_gettop(s.L), top);
    EXPECT_EQ(log.lines().size(), 1u);
}

// What comes back from Lua goes back to Lua unchanged (arrays and records both ways).
TEST(LluaConvert, RoundTrip) {
    LuaTestState s;
    auto r = s.run("return {1, 2.5, 'x', {k = {true, false}}}");
    ASSERT_TRUE(r.ok);
    ASSERT_TRUE(llua::push(s.L, r.value));
    EXPECT_EQ(shape(llua::toValue(s.L, -1)), shape(r.value));
}

}  // namespace
