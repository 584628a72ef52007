/*
 * Calls Lua host functions through a small loaded script and checks their answers, their effect on
 * sprites and the lines they leave in the debug group. Each test begins with start(), which builds
 * the screen, loads the script and empties that group. After that, run() passes a function name
 * and up to four values into Lua, where the name is looked up in _G, so arguments and results
 * cross the language border both ways. The debug lines read back newest first and are compared as
 * a whole list, so the group is emptied before each new check.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/text/FlxText.h"
#include "source/scripting/ModchartSprite.h"
#include "source/gameplay/PlayState.h"
#include "tests/source/support/ScriptFixture.h"

namespace {

using testsupport::ScriptFixture;

// call hands on four arguments whatever it was given, so missing ones arrive as nil. draws repeats
// one function 200 times inside Lua and returns the results as an array. printMixed has its nil
// between two values, to show that the values after a nil are still printed.
constexpr const char* kQueries = R"(
function call(name, a, b, c, d) return _G[name](a, b, c, d) end
function draws(name, a, b, ex)
  local seen = {}
  for i = 1, 200 do seen[#seen + 1] = _G[name](a, b, ex) end
  return seen
end
function printMixed() debugPrint(1, nil, true) end
)";

class TunekoLuaQueriesTest : public ScriptFixture {
protected:
    std::shared_ptr<PlayState> screen;
    TunekoLuaRef script;
    // Has to return void, because ASSERT_NE leaves the function with a plain return.
    void start() {
        screen = play(makeChart({{}}));
        script = screen->loadLuaScript(write("queries.lua", kQueries));
        ASSERT_NE(script->lua, nullptr);
        // Lines shown while the screen and script were loading would otherwise turn up in the
        // first comparison.
        screen->luaDebugGroup->members.clear();
    }
    rt::Value run(const char* name, rt::Value a = {}, rt::Value b = {}, rt::Value c = {}, rt::Value d = {}) {
        return script->call("call", {rt::Value(name), a, b, c, d});
    }
};

TEST_F(TunekoLuaQueriesTest, ColoursRandomNumbersAndPositions) {
    start();
    // Six digits without a prefix become opaque, while a value with 0x is taken as written, so
    // 0xFF0000 has alpha 0. A space inside the text does not matter: "0x 80ff0000" keeps its alpha
    // of 0x80. A word that is no hex number gives 0xFF.
    const std::pair<const char*, std::uint32_t> colours[] = {
        {"FF0000", 0xFFFF0000u}, {"0xFF0000", 0x00FF0000u}, {"red", 0xFFu}, {"0x 80ff0000", 0x80FF0000u}};
    // The cast compares bit patterns: opaque red, 0xFFFF0000, is -65536 as a signed 32-bit number.
    for (const auto& [text, argb] : colours)
        EXPECT_EQ(static_cast<std::uint32_t>(rt::toInt(run("getColorFromHex", text))), argb) << text;

    struct Draw {
        const char* function;
        double min, max;
        const char* exclude;
        std::vector<double> allowed;  // empty: any value in [min, max)
    };
    // Integer draws include both ends. Exclusions are split at commas and trimmed, so " 1 , 2 "
    // leaves 0 alone out of 0 to 2. In "x, ," no entry is a number and nothing is excluded; if
    // such text counted as 0, the 0 would be missing from the results.
    const Draw draws[] = {
        {"getRandomInt", 0, 1, "", {0, 1}},
        {"getRandomInt", 0, 1, "1", {0}},
        {"getRandomInt", 0, 2, " 1 , 2 ", {0}},
        {"getRandomInt", 0, 1, "x, ,", {0, 1}},
        {"getRandomFloat", 0, 1, "", {}},
    };
    for (const Draw& d : draws) {
        SCOPED_TRACE(std::string(d.function) + " " + d.exclude);
        // With 200 draws, the chance that one of two equally likely values never appears is about
        // 2 in 2^200, so the exact set can be expected.
        const rt::Value seen = script->call("draws", {rt::Value(d.function), d.min, d.max, rt::Value(d.exclude)});
        ASSERT_TRUE(seen.isArray());
        std::set<double> values;
        for (const rt::Value& v : *seen.asArray()) values.insert(rt::toNumber(v));
        // Float draws cannot be listed in advance, so the smallest and largest of the ordered set
        // are held against the range instead.
        if (d.allowed.empty()) {
            EXPECT_GE(*values.begin(), d.min);
            EXPECT_LT(*values.rbegin(), d.max);
        } else {
            EXPECT_EQ(values, std::set<double>(d.allowed.begin(), d.allowed.end()));
        }
    }

    // Texts are sprites; a camera is not.
    EXPECT_EQ(run("getMidpointX", "scoreTxt"), rt::Value(screen->scoreTxt->getMidpoint()->x));
    EXPECT_EQ(run("getMidpointX", "camGame"), rt::Value(0.0));

    // Shown while debug mode is off.
    script->call("printMixed");
    // The nil adds nothing and no separator is put between the parts, so 1, nil and true give
    // "1true".
    EXPECT_EQ(debugLines(screen), std::vector<std::string>{"1true"});
}

TEST_F(TunekoLuaQueriesTest, DebugPrintShowsATextAloneAsItIsAndJoinsTheRest) {
    start();
    const std::string longText(100000, 'q');  // past the text limit: shown cut
    struct Case {
        rt::Array args;
        std::string line;
    };
    // A nil is dropped wherever it stands, and the other values are joined in order by their text
    // forms.
    const Case cases[] = {
        {{rt::Value("alone")}, "alone"},
        {{rt::Value(), rt::Value(), rt::Value("third")}, "third"},
        {{rt::Value("a"), rt::Value(), rt::Value("b")}, "ab"},
        {{rt::Value("x"), rt::Value(2), rt::Value(false)}, "x2false"},
        {{rt::Value(2.5)}, "2.5"},
        {{rt::Value(longText)}, longText.substr(0, flixel::FlxText::kMaxTextBytes)},
    };
    for (const Case& c : cases) {
        // Sixteen characters are enough to tell the cases apart and keep the 100000-character one
        // out of the failure output.
        SCOPED_TRACE(c.line.substr(0, 16));
        screen->luaDebugGroup->members.clear();
        // The script's call function expects the host function's name first; up to four values can
        // follow it.
        rt::Array args{rt::Value("debugPrint")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        script->call("call", args);
        EXPECT_EQ(debugLines(screen), std::vector<std::string>{c.line});
    }
}

TEST_F(TunekoLuaQueriesTest, OlderNamesGiveTheirNotesUnderBothFlags) {
    start();
    run("makeLuaSprite", "old", "", 0, 0);
    run("makeGraphic", "old", 4, 4, "FFFFFF");
    struct Case {
        bool debug, deprecated;
        std::vector<std::string> lines;  // newest first
    };
    // The missing-sprite line needs debug mode alone, the deprecation notes need both flags. In
    // the last case the ghost line is on top, because setLuaSpriteCamera gives its note before it
    // looks for the sprite.
    const Case cases[] = {
        {false, true, {}},
        {true, false, {"Lua sprite with tag: ghost doesn't exist!"}},
        {true, true,
         {"Lua sprite with tag: ghost doesn't exist!", "setLuaSpriteCamera is deprecated! Use setObjectCamera instead",
          "scaleLuaSprite is deprecated! Use scaleObject instead"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.debug) + std::to_string(c.deprecated));
        script->set("luaDebugMode", c.debug);
        script->set("luaDeprecatedWarnings", c.deprecated);
        screen->luaDebugGroup->members.clear();
        EXPECT_EQ(run("scaleLuaSprite", "old", 2, 3), rt::Value(true));
        EXPECT_EQ(run("setLuaSpriteCamera", "ghost", "hud"), rt::Value(false));
        EXPECT_EQ(debugLines(screen), c.lines);
    }
    auto old = screen->modchartSprites->get("old").asObjectOf<ModchartSprite>();
    // The scale is set, not multiplied: after three rounds of (2, 3) y is still 3, and the height
    // is 4 * 3 = 12.
    EXPECT_DOUBLE_EQ(old->scale->y, 3);
    EXPECT_DOUBLE_EQ(old->height, 12);

    // Plain field paths only; no offsets from objectPlayAnimation.
    EXPECT_EQ(run("getPropertyLuaSprite", "old", "scale.x"), rt::Value(2.0));
    EXPECT_EQ(run("setPropertyLuaSprite", "old", "scale.x", 5), rt::Value(true));
    EXPECT_DOUBLE_EQ(old->scale->x, 5);
    run("addAnimation", "old", "a", rt::Value::array({0}));
    run("addOffset", "old", "a", 9, 9);
    // The value 1 differs from both 0 and the registered 9, so it shows that playing the animation
    // neither applies the stored offset nor resets the current one.
    old->offset->set(1, 1);
    EXPECT_EQ(run("objectPlayAnimation", "old", "a", true), rt::Value(true));
    EXPECT_DOUBLE_EQ(old->offset->x, 1);

    // The music fades without a track give only the note.
    auto track = flixel::FlxG::sound->music;
    // FlxG::sound is global, so the track is put back at the end for whatever runs next.
    flixel::FlxG::sound->music = nullptr;
    screen->luaDebugGroup->members.clear();
    run("musicFadeOut", 1, 0);
    // Both flags are still on from the last case above, which is why the note appears.
    EXPECT_EQ(debugLines(screen), std::vector<std::string>{"musicFadeOut is deprecated! Use soundFadeOut instead."});
    flixel::FlxG::sound->music = track;
}

}  // namespace
