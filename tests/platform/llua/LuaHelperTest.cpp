/*
 * Tests how C++ functions behave when Lua calls them: which state's callback is reached, how
 * arguments arrive, which value the call yields and how a C++ exception turns into a Lua error.
 * Callbacks go in through add_callback, chunks of Lua call them by name, and results come back as
 * rt::Value. The last test does the same for a plain host function that runs its work inside
 * llua::protect. Where a script catches an error with pcall, its text is compared as an ordinary
 * result.
 */
#include "platform/llua/LuaHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/llua/Protect.h"
#include "tests/platform/llua/LuaTestState.h"
#include "tests/source/support/LogCapture.h"

namespace {

using llua::Lua_helper;
using lluatest::LuaTestState;

// Records the arguments of every call and returns [result].
struct Recorder {
    // One entry per call. The span does not own its values, so they are copied to be inspected
    // after the call has returned.
    std::vector<rt::Array> calls;
    // The callback captures this, so the recorder must stay alive and in place for as long as Lua
    // may call it.
    llua::Callback returning(rt::Value result) {
        return [this, result](lua_State*, std::span<const rt::Value> args) {
            calls.emplace_back(args.begin(), args.end());
            return result;
        };
    }
};

// Each state reaches the callback it registered, also from a coroutine of its own.
TEST(LuaHelper, EachStateReachesItsOwnCallback) {
    LuaTestState a, b;
    Lua_helper::add_callback(a.L, "who", [](lua_State*, std::span<const rt::Value>) { return rt::Value("a"); });
    Lua_helper::add_callback(b.L, "who", [](lua_State*, std::span<const rt::Value>) { return rt::Value("b"); });
    EXPECT_EQ(a.run("return who()").value, rt::Value("a"));
    EXPECT_EQ(b.run("return who()").value, rt::Value("b"));
    // A coroutine runs on a lua_State pointer of its own, so the lookup cannot rest on comparing
    // the pointer of the call with the registered one.
    EXPECT_EQ(a.run("return coroutine.wrap(function() return who() end)()").value, rt::Value("a"));
    // A second registration of a name replaces the first.
    Lua_helper::add_callback(a.L, "who", [](lua_State*, std::span<const rt::Value>) { return rt::Value("a2"); });
    EXPECT_EQ(a.run("return who()").value, rt::Value("a2"));
    // A name only the other state registered is a nil global here.
    Lua_helper::add_callback(b.L, "onlyB", [](lua_State*, std::span<const rt::Value>) { return rt::Value(1); });
    EXPECT_FALSE(a.run("return onlyB()").ok);
}

TEST(LuaHelper, ArgumentsArriveConvertedUpToFive) {
    LuaTestState s;
    Recorder rec;
    Lua_helper::add_callback(s.L, "f", rec.returning(rt::Value()));
    // The trailing nil counts as an argument: five are passed and five recorded, the last as null.
    ASSERT_TRUE(s.run("f(1, 2.5, 'x', {1, 2}, nil)").ok);
    ASSERT_EQ(rec.calls.size(), 1u);
    ASSERT_EQ(rec.calls[0].size(), 5u);
    EXPECT_TRUE(rec.calls[0][0].isInt());
    EXPECT_TRUE(rec.calls[0][1].isFloat());
    EXPECT_EQ(rec.calls[0][3].toString(), "[1,2]");
    EXPECT_TRUE(rec.calls[0][4].isNull());

    // Six arguments: an error of that call, which pcall in the script catches; not called.
    auto r = s.run("local ok, e = pcall(f, 1, 2, 3, 4, 5, 6) return tostring(ok) .. ' ' .. e");
    // The message arrives bare, without the chunk name and line that Lua's error() puts in front
    // by default.
    EXPECT_EQ(r.value, rt::Value("false > 5 arguments is not supported"));
    EXPECT_EQ(rec.calls.size(), 1u);
    auto uncaught = s.run("f(1, 2, 3, 4, 5, 6)");
    EXPECT_FALSE(uncaught.ok);
    EXPECT_EQ(uncaught.error, "> 5 arguments is not supported");
}

// A result with a Lua form is what the call yields. A null result leaves the choice to the top of
// the stack: something the callback pushed, else the last argument, else nil. A result without a
// Lua form yields nil rather than falling back to an argument.
TEST(LuaHelper, OneResultTheTopOfTheStack) {
    struct Case {
        const char* name;
        llua::Callback fn;
        const char* call;
        rt::Value expected;
    };
    auto returning = [](rt::Value v) { return [v](lua_State*, std::span<const rt::Value>) { return v; }; };
    const Case cases[] = {
        {"a result", returning(rt::Value(7)), "return f('a')", rt::Value(7)},
        {"the result, not the arguments", returning(rt::Value("r")), "return select('#', f(1, 2))", rt::Value(1)},
        {"nothing, no arguments: nil", returning(rt::Value()), "return f() == nil", rt::Value(true)},
        {"nothing: the last argument", returning(rt::Value()), "return f(1, 'last')", rt::Value("last")},
        {"no Lua form: nil, not the last argument", returning(rt::Value(rt::Function::make("g", nullptr))),
         "return f('last') == nil", rt::Value(true)},
        {"pushed by the callback",
         [](lua_State* L, std::span<const rt::Value>) {
             // Lands above the argument 'x', so 42 is the top once null is returned.
             lua_pushnumber(L, 42);
             return rt::Value();
         },
         "return f('x')", rt::Value(42.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state for each case, so that neither an earlier f nor stack leftovers can
        // influence the result.
        LuaTestState s;
        testsupport::LogCapture quiet;
        Lua_helper::add_callback(s.L, "f", c.fn);
        auto r = s.run(c.call);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.value, c.expected);
        EXPECT_EQ(lua_gettop(s.L), 0);
    }
}

// C++ failures in a callback become Lua errors of that call; the game and the state go on.
TEST(LuaHelper, ExceptionsBecomeLuaErrors) {
    LuaTestState s;
    // The return type is spelled out because a body that just throws would be deduced as void.
    Lua_helper::add_callback(s.L, "fail", [](lua_State*, std::span<const rt::Value> args) -> rt::Value {
        // Its destructor must run, so the exception has to unwind the callback before Lua's own
        // error jump starts.
        std::vector<int> live(3);  // an object alive when the throw happens
        if (args.empty()) throw llua::LuaError("bad argument #1 to 'fail' (string expected, got nil)");
        throw std::runtime_error("engine said no");
    });
    EXPECT_EQ(s.run("return select(2, pcall(fail))").value,
              rt::Value("bad argument #1 to 'fail' (string expected, got nil)"));
    EXPECT_EQ(s.run("return select(2, pcall(fail, 1))").value, rt::Value("engine said no"));
    EXPECT_EQ(s.run("return 1 + 1").value, rt::Value(2));
}

TEST(LuaHelper, StatesNotOpenedByTheGameTakeNoCallbacks) {
    // Made by Lua's own function instead of llua::openState, hence also closed with lua_close.
    lua_State* raw = luaL_newstate();
    testsupport::LogCapture log;
    Lua_helper::add_callback(raw, "f", [](lua_State*, std::span<const rt::Value>) { return rt::Value(); });
    lua_getglobal(raw, "f");
    EXPECT_TRUE(lua_isnil(raw, -1));
    EXPECT_EQ(log.lines().size(), 1u);
    lua_close(raw);
}

}  // namespace

namespace {

bool guardEnded = false;
struct Guard {
    ~Guard() { guardEnded = true; }
};

// A host function written with protect: its objects are gone when the error reaches Lua.
int w_protected(lua_State* L) {
    // The guard lives inside the lambda, so it ends with the work and not with w_protected, whose
    // frame a Lua error may leave by a jump.
    auto work = [&] {
        Guard guard;
        if (lua_toboolean(L, 1)) throw std::out_of_range("index 9 of 3");
    };
    // Its result serves as the count of Lua results: work(false) gives 0.
    return llua::protect(L, work);
}

TEST(LluaProtect, RaisesAfterTheWorkIsGone) {
    LuaTestState s;
    lua_register(s.L, "work", w_protected);
    auto failed = s.run("local ok, e = pcall(work, true) return e");
    EXPECT_EQ(failed.value, rt::Value("index 9 of 3"));
    // Checked before work(false) runs, since that call ends a guard too and would set the flag by
    // itself.
    EXPECT_TRUE(guardEnded);
    auto fine = s.run("return select('#', work(false))");
    EXPECT_EQ(fine.value, rt::Value(0));
}

}  // namespace
