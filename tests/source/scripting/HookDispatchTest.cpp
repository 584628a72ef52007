// The gameplay screen's hook dispatch and global writes over its scripts: what a script sees
// does not depend on what the dispatch keeps from one call to the next (the script list, the
// names interned in each state).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/reflect/Reflect.h"
#include "source/gameplay/PlayState.h"
#include "source/scripting/TunekoLua.h"
#include "tests/source/support/ScriptFixture.h"

namespace {

using testsupport::ScriptFixture;
using testsupport::ScriptProbe;

// A script that notes "<tag> <hook>" in the probe's log for the hooks it defines.
std::string noting(const std::string& tag, const std::string& body) {
    return "local function note(s)\n"
           "    setPropertyFromClass('testsupport.ScriptProbe', 'log',\n"
           "        getPropertyFromClass('testsupport.ScriptProbe', 'log') .. s .. ';')\n"
           "end\n"
           "local tag = '" +
           tag + "'\n" + body;
}

class HookDispatchTest : public ScriptFixture {
protected:
    TunekoLuaRef load(const std::shared_ptr<PlayState>& screen, const std::string& file, const std::string& code) {
        return screen->loadLuaScript(write(file, code));
    }
};

TEST_F(HookDispatchTest, AHookDefinedOrReplacedAfterTheFirstCallIsTheOneCalled) {
    auto screen = play(makeChart({{}}));
    auto script = load(screen, "late.lua", noting("s", R"(
function define() function onProbe(n) note(tag .. ' first ' .. n) end end
function replace() function onProbe(n) note(tag .. ' second ' .. n) end end
function undefine() onProbe = nil end
function collect() collectgarbage('collect') end
)"));
    ScriptProbe::log.clear();
    EXPECT_EQ(screen->callOnLuas("onProbe", {1}), rt::Value(0));
    script->call("define");
    screen->callOnLuas("onProbe", {2});
    script->call("replace");
    screen->callOnLuas("onProbe", {3});
    // Strings the dispatch keeps interned survive a full collection.
    script->call("collect");
    script->call("undefine");
    screen->callOnLuas("onProbe", {4});
    script->call("replace");
    screen->callOnLuas("onProbe", {5});
    EXPECT_EQ(ScriptProbe::log, "s first 2;s second 3;s second 5;");
}

TEST_F(HookDispatchTest, GlobalsSetBetweenCallsReachEveryScriptWithTheirValues) {
    auto screen = play(makeChart({{}}));
    const std::string code = noting("s", R"(
function onProbe()
    note(type(curBeat) .. ' ' .. (type(curBeat) == 'table' and #curBeat or tostring(curBeat)))
end
)");
    auto a = load(screen, "a.lua", code);
    auto b = load(screen, "b.lua", code);
    const rt::Value values[] = {rt::Value(3), rt::Value(2.5), rt::Value("x"), rt::Value(true), rt::Value()};
    ScriptProbe::log.clear();
    for (const rt::Value& v : values) {
        screen->setOnLuas("curBeat", v);
        screen->callOnLuas("onProbe", {});
    }
    EXPECT_EQ(ScriptProbe::log,
              "number 3;number 3;number 2.5;number 2.5;string x;string x;boolean true;boolean true;nil nil;nil nil;");
    // A table; then one script's global set on its own and the screen's dispatch still calling both.
    ScriptProbe::log.clear();
    screen->setOnLuas("curBeat", rt::Value::array({1, 2}));
    screen->callOnLuas("onProbe", {});
    b->set("curBeat", 7);
    screen->callOnLuas("onProbe", {});
    EXPECT_EQ(ScriptProbe::log, "table 2;table 2;table 2;number 7;");
    EXPECT_NE(a, nullptr);
}

TEST_F(HookDispatchTest, AScriptTakingItselfOutLeavesTheRestOfThePass) {
    auto screen = play(makeChart({{}}));
    const std::size_t songScripts = screen->luaArray->size();  // the built-in song's own
    const std::string quitter = noting("q", "function onProbe() note(tag) removeLuaScript(scriptName) end\n");
    load(screen, "first.lua", noting("a", "function onProbe() note(tag) end\n"));
    load(screen, "quit.lua", quitter);
    load(screen, "third.lua", noting("c", "function onProbe() note(tag) end\n"));
    load(screen, "fourth.lua", noting("d", "function onProbe() note(tag) end\n"));
    ScriptProbe::log.clear();
    screen->callOnLuas("onProbe", {});
    screen->callOnLuas("onProbe", {});
    EXPECT_EQ(ScriptProbe::log, "a;q;c;d;a;c;d;");
    EXPECT_EQ(screen->luaArray->size(), songScripts + 3);

    // The list emptied and refilled by hand between dispatches: the new list is the one called.
    auto kept = screen->luaArray->back();
    screen->luaArray->clear();
    ScriptProbe::log.clear();
    screen->callOnLuas("onProbe", {});
    screen->luaArray->push_back(kept);
    screen->callOnLuas("onProbe", {});
    EXPECT_EQ(ScriptProbe::log, "d;");
}

TEST_F(HookDispatchTest, ManyDistinctNamesStillReachTheScripts) {
    auto screen = play(makeChart({{}}));
    auto script = load(screen, "names.lua", R"(
function sum(n) local t = 0 for i = 1, n do t = t + (_G['g' .. i] or 0) end return t end
function hook(n) return n end
)");
    // More names than the dispatch numbers: the last ones are passed as plain text.
    for (int i = 1; i <= 1500; ++i) screen->setOnLuas("g" + std::to_string(i), 1);
    EXPECT_EQ(rt::toInt(script->call("sum", {1500})), 1500);
    for (int i = 0; i < 1200; ++i) script->call("other" + std::to_string(i));
    EXPECT_EQ(screen->callOnLuas("hook", {5}), rt::Value(5));
    EXPECT_EQ(script->call("hook", {6}), rt::Value(6));
}

TEST_F(HookDispatchTest, AHookAnswersWithItsFirstResultWhateverFollows) {
    auto screen = play(makeChart({{}}));
    auto script = load(screen, "results.lua", R"(
local many = {}
for i = 1, 7000 do many[i] = i + 1 end
-- As many values as one call may unpack: a table answer then fills the call's stack allowance.
local full = {}
for i = 1, 7999 do full[i] = i end
function onNothing() end
function onNilThenMore() return nil, 5 end
function onZeroThenMore() return 0, 'x' end
function onTwo() return 'first', 'second' end
function onMany() return unpack(many) end
function onTableThenFull() return {k = 'v'}, unpack(full) end
)");
    struct Case {
        const char* hook;
        rt::Value answer;
    };
    const Case cases[] = {
        {"onNothing", 0}, {"onNilThenMore", 0}, {"onZeroThenMore", 0}, {"onTwo", "first"}, {"onMany", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screen->callOnLuas(c.hook, {}), c.answer) << c.hook;
        EXPECT_EQ(script->call(c.hook), c.answer) << c.hook;
    }
    // A table answer followed by as many values as a call can take still converts in full.
    for (const rt::Value& answer : {screen->callOnLuas("onTableThenFull", {}), script->call("onTableThenFull")}) {
        ASSERT_TRUE(answer.isMap());
        EXPECT_EQ(answer.asMap()->get("k"), rt::Value("v"));
    }
    // Nothing is left behind on the script's stack by either way of calling.
    for (int i = 0; i < 50; ++i) screen->callOnLuas("onMany", {});
    EXPECT_EQ(script->call("onTwo"), rt::Value("first"));
    EXPECT_TRUE(script->lua);
}

TEST_F(HookDispatchTest, TheLastCalledHookIsReadAsCalledAndAsWritten) {
    auto screen = play(makeChart({{}}));
    auto script = load(screen, "last.lua", "function onProbe() end\n");
    const rt::Value object(script);
    const auto last = [&] { return rt::getField(object, "lastCalledFunction"); };
    screen->callOnLuas("onProbe", {});
    EXPECT_EQ(last(), rt::Value("onProbe"));
    script->call("onOther");
    EXPECT_EQ(script->lastCalledFunction(), "onOther");
    screen->callOnLuas("onProbe", {});
    EXPECT_EQ(last(), rt::Value("onProbe"));
    // Written by name, then a call by the same name as before still counts as a new call.
    EXPECT_TRUE(rt::setField(object, "lastCalledFunction", rt::Value("written")));
    EXPECT_EQ(last(), rt::Value("written"));
    screen->callOnLuas("onProbe", {});
    EXPECT_EQ(last(), rt::Value("onProbe"));
    // Names past the numbered ones are kept as text.
    for (int i = 0; i < static_cast<int>(llua::kMaxNamedNames); ++i) llua::HookName(std::to_string(i) + "numbered");
    const std::string late1 = "lateHookOne", late2 = "lateHookTwo";
    ASSERT_LT(llua::HookName(late1).id, 0);
    script->call(late1);
    EXPECT_EQ(last(), rt::Value(late1));
    script->call(late2);
    EXPECT_EQ(last(), rt::Value(late2));
    screen->callOnLuas("onProbe", {});
    EXPECT_EQ(last(), rt::Value("onProbe"));
}

TEST_F(HookDispatchTest, AHookThatAnswersNothingGivesTheContinueValueInForce) {
    auto screen = play(makeChart({{}}));
    load(screen, "quiet.lua", "function onProbe() end\n");
    const rt::ClassInfo* cls = rt::resolveClass("TunekoLua");
    ASSERT_NE(cls, nullptr);
    ASSERT_TRUE(rt::setStatic(cls, "Function_Continue", rt::Value(5)));
    const rt::Value changed = screen->callOnLuas("onProbe", {});
    ASSERT_TRUE(rt::setStatic(cls, "Function_Continue", rt::Value(0)));
    EXPECT_EQ(changed, rt::Value(5));
    EXPECT_EQ(screen->callOnLuas("onProbe", {}), rt::Value(0));
}

}  // namespace
