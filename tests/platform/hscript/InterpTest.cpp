#include "platform/hscript/Interp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxGame.h"
#include "platform/flixel/FlxState.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/tweens/FlxTweenManager.h"
#include "platform/flixel/util/FlxTimer.h"
#include "platform/flixel/util/FlxTimerManager.h"
#include "platform/hscript/Parser.h"
#include "platform/lime/ui/WindowAttributes.h"
#include "platform/openfl/Lib.h"
#include "platform/openfl/display/Application.h"
#include "runtime/reflect/Reflect.h"
#include "tests/platform/flixel/support/TweenTarget.h"
#include "tests/source/support/LogCapture.h"

using hscript::Interp;
using hscript::Parser;
using hscript::ScriptError;

namespace {

class InterpTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::registerClasses();
        timetest::registerTimeTestClasses();
        parser.allowTypes = true;
        for (const char* name : {"flixel.util.FlxTimer", "flixel.tweens.FlxTween", "flixel.FlxSprite"}) {
            const rt::ClassInfo* cls = rt::resolveClass(name);
            std::string shortName(cls->name().substr(cls->name().rfind('.') + 1));
            interp->variables()->set(shortName, rt::Value(cls));
        }
    }
    void TearDown() override {
        flixel::FlxTimer::globalManager()->clear();
        flixel::FlxTween::globalManager()->clear();
    }
    rt::Value run(std::string_view code) { return interp->execute(parser.parseString(code, "test")); }
    // Steps the engine's timers and tweens [frames] times by 0.1 s, as the frame loop does.
    static void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            flixel::FlxTimer::globalManager()->update(0.1);
            flixel::FlxTween::globalManager()->update(0.1);
        }
    }

    std::shared_ptr<Interp> interp = Interp::create();
    Parser parser;
};

}  // namespace

TEST_F(InterpTest, ClosuresFireAsTimerAndTweenCallbacksOnTheSteppedClock) {
    openfl::Application app(lime::EngineOptions::headless(10));  // 0.1 s per frame
    ASSERT_TRUE(app.createWindow(lime::WindowAttributes{}));
    auto game = std::make_shared<flixel::FlxGame>(0, 0, [] { return std::make_shared<flixel::FlxState>(); });
    openfl::Lib::current()->addChild(game);
    auto hits = rt::Value::array();
    auto target = std::make_shared<timetest::TweenTarget>();
    interp->variables()->set("hits", hits);
    interp->variables()->set("target", rt::Value(target));
    run(R"(
        var label = "timer";
        new FlxTimer().start(0.5, function(t) hits.push(label + " " + t.loops), 2);
        FlxTween.tween(target, {x: 100}, 1, {onComplete: function(tw) hits.push("tween at " + target.x)});
    )");
    app.run(4);
    EXPECT_EQ(hits.toString(), "[]");
    app.run(10);
    EXPECT_EQ(hits.toString(), "[timer 2,timer 2,tween at 100]");
    openfl::Lib::current()->removeChild(game);
}

TEST_F(InterpTest, ClosureServesAsAnimationFinishCallback) {
    auto sprite = std::make_shared<flixel::FlxSprite>(0, 0);
    auto hits = rt::Value::array();
    interp->variables()->set("sprite", rt::Value(sprite));
    interp->variables()->set("hits", hits);
    run("sprite.animation.finishCallback = function(name) hits.push(name + '!');");
    ASSERT_TRUE(sprite->animation->finishCallback);
    sprite->animation->finishCallback("idle");
    EXPECT_EQ(hits.toString(), "[idle!]");
    EXPECT_TRUE(run("sprite.animation.finishCallback;").isFunction());
}

TEST_F(InterpTest, ErrorInAClosureTheEngineCallsLaterIsLoggedWithItsLineAndTheGameGoesOn) {
    auto hits = rt::Value::array();
    interp->variables()->set("hits", hits);
    run("new FlxTimer().start(0.1, function(t) {\n  var o = null;\n  o.x = 1;\n});\n"
        "new FlxTimer().start(0.2, function(t) hits.push(1));");
    testsupport::LogCapture log;
    EXPECT_NO_THROW(step(3));
    EXPECT_EQ(hits.toString(), "[1]");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "test:3: Cannot write field 'x' of null (test:3 in anonymous)");
}

TEST_F(InterpTest, ClosureOfADroppedInterpreterDoesNothing) {
    rt::Value fn = run("var n = 1; function() return n;");
    ASSERT_TRUE(fn.isFunction());
    EXPECT_EQ(fn.asFunction()->call({}).asInt(), 1);
    interp.reset();
    EXPECT_TRUE(fn.asFunction()->call({}).isNull());
}

TEST_F(InterpTest, ClosuresHoldingEachOtherAreFreedWithTheirInterpreter) {
    auto sprite = std::make_shared<flixel::FlxSprite>(0, 0);
    std::weak_ptr<flixel::FlxSprite> watch = sprite;
    interp->variables()->set("sprite", rt::Value(sprite));
    run("var o = {held: sprite}; o.f = function() return o.held;\n"
        "function ping(n) return n > 0 ? pong(n - 1) : o; function pong(n) return ping(n);");
    interp->variables()->remove("sprite");
    sprite.reset();
    EXPECT_FALSE(watch.expired());  // the snippet's closures still hold it
    interp.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(InterpTest, FieldWritesRunSettersAndTheMemberCacheFollowsTheClass) {
    auto target = std::make_shared<timetest::TweenTarget>();
    auto sprite = std::make_shared<flixel::FlxSprite>(5, 0);
    interp->variables()->set("target", rt::Value(target));
    interp->variables()->set("sprite", rt::Value(sprite));
    rt::Value r = run(R"(
        target.alpha = 2;
        target.alpha -= 0.25;
        var xs = [];
        for (o in [target, sprite, target]) { o.x += 1; xs.push(o.x); }
        xs;
    )");
    EXPECT_EQ(target->alphaWrites, 2);
    EXPECT_DOUBLE_EQ(target->getAlpha(), 0.75);
    EXPECT_EQ(r.toString(), "[1,6,2]");
}

TEST_F(InterpTest, RuntimeErrorsCarryTheirFrames) {
    try {
        run("function inner() {\n  return null.x;\n}\nfunction outer() return inner();\nouter();");
        FAIL();
    } catch (const ScriptError& e) {
        EXPECT_STREQ(e.what(),
                     "test:2: Cannot read field 'x' of null\n  test:2 in inner\n  test:4 in outer\n  test:5 in main");
    }
}

TEST_F(InterpTest, ParseErrorsCountLinesFromTheParsersStartLine) {
    parser.line = 10;
    try {
        run("var a = 1;\nvar = 2;");
        FAIL();
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.kind(), ScriptError::Kind::Parse);
        EXPECT_STREQ(e.what(), "test:11: Error at '=': Expected a variable name");
    }
}

TEST_F(InterpTest, TypeAnnotationsNeedTheParserOption) {
    parser.allowTypes = false;
    EXPECT_THROW(run("var x:Int = 1;"), ScriptError);
    parser.allowTypes = true;
    EXPECT_EQ(run("var x:Array<Array<Int>> = [[1]]; function f(a:Int, ?b:String):Void {} x[0][0];").asInt(), 1);
}

// An arrow function's parameter list is found by looking ahead from its '(' for at most
// kMaxArrowLookahead tokens: 512 parameters (1023 tokens before the ')') still make one; one
// token more is read as a grouped expression, which then fails.
TEST_F(InterpTest, ArrowParametersAreLookedForUpToTheLookaheadLimit) {
    auto params = [](int n, bool firstOptional) {
        std::string out = firstOptional ? "?" : "";
        for (int i = 0; i < n; ++i) out += (i ? ", p" : "p") + std::to_string(i);
        return out;
    };
    static_assert(hscript::Parser::kMaxArrowLookahead == 1024);
    EXPECT_EQ(run("var f = (" + params(512, false) + ") -> p511; f(" + params(0, false) + ");").isNull(), true);
    EXPECT_EQ(run("var g = (" + params(512, false) + ") -> 7; g();").asInt(), 7);
    EXPECT_THROW(run("var h = (" + params(512, true) + ") -> 7; h();"), ScriptError);
    EXPECT_EQ(run("var k = (" + params(511, true) + ") -> 8; k();").asInt(), 8);
    // A grouped expression longer than the look-ahead is still one.
    std::string ones = "1";
    for (int i = 0; i < 1000; ++i) ones += ", 1";
    EXPECT_EQ(run("([" + ones + "].length) * 2;").asInt(), 2002);
}

// Nesting a snippet can reach is an error of that snippet, never a crash of the game.
TEST_F(InterpTest, DeepNestingIsAParseError) {
    auto repeat = [](std::string_view s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    const std::vector<std::string> cases = {
        repeat("(", 100000) + "1" + repeat(")", 100000),
        repeat("{", 100000),
        "1" + repeat("+1", 100000),
        repeat("[", 100000),
        repeat("-", 100000) + "x",
        repeat("function() ", 100000),
        "a" + repeat(".b", 100000),
        repeat("if (true) ", 100000) + "1;",
        "x = " + repeat("y = ", 100000) + "1;",
        repeat("x -> ", 100000) + "1",
        repeat("(x) -> ", 100000) + "1",
        "a" + repeat("?.b", 100000),
        "var a:" + repeat("Array<", 100000),
        "var f:" + repeat("(Int) -> ", 100000) + "Int;",
    };
    for (const std::string& code : cases) {
        try {
            run(code);
            ADD_FAILURE() << code.substr(0, 20);
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.kind(), ScriptError::Kind::Parse) << code.substr(0, 20);
            EXPECT_NE(std::string(e.what()).find("nested too deeply"), std::string::npos) << e.what();
        }
    }
}

TEST_F(InterpTest, DeepRecursionIsARuntimeErrorAndTheInterpreterStaysUsable) {
    for (std::string_view code : {"function f(n) return f(n + 1); f(0);",
                                  "function a(n) return [for_b(n)]; function for_b(n) return a(n); a(0);",
                                  "var o = {}; o.f = function() return o.f(); o.f();"}) {
        try {
            run(code);
            ADD_FAILURE() << code;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.message(), "Stack overflow: calls are nested too deeply") << code;
        }
    }
    EXPECT_EQ(run("1 + 1;").asInt(), 2);
}
