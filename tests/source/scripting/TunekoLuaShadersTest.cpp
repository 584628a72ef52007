/*
 * Attaches a runtime shader to a sprite from Lua, writes and reads its uniforms, and checks what
 * happens when the shader files are absent or shaders are switched off. start() prepares it all:
 * the setting, a glow.frag in the test's mod, the script, and a sprite tagged box. Sources are
 * cached by shader name, but each attach builds a new shader object, so uniform values belong to
 * the object and not to the name. The setting is static and is therefore restored after each test.
 */
#include <gtest/gtest.h>

#include "source/shell/ClientPrefs.h"
#include "source/scripting/ModchartSprite.h"
#include "source/gameplay/PlayState.h"
#include "source/flixel/addons/display/FlxRuntimeShader.h"
#include "tests/source/support/ScriptFixture.h"

namespace {

using testsupport::ScriptFixture;

// isNil compares inside Lua, so a missing uniform value is told apart from 0 or false before any
// conversion to C++.
constexpr const char* kShaders = R"(
function call(name, a, b, c, d) return _G[name](a, b, c, d) end
function isNil(name, a, b) return _G[name](a, b) == nil end
)";

// One uniform for each kind of setter and getter under test. The length of weights matches the
// three numbers the test sends.
constexpr const char* kGlow = R"(#pragma header
uniform float amount;
uniform int steps;
uniform bool on;
uniform float weights[3];
void main() {
    #pragma body
    gl_FragColor = flixel_texture2D(bitmap, openfl_TextureCoordv) * amount;
}
)";

class TunekoLuaShadersTest : public ScriptFixture {
protected:
    std::shared_ptr<PlayState> screen;
    TunekoLuaRef script;
    void start() {
        // Must come before the shader calls, which answer false while the setting is off.
        ClientPrefs::shaders = true;
        screen = play(makeChart({{}}));
        write("shaders/glow.frag", kGlow);
        script = screen->loadLuaScript(write("shaders.lua", kShaders));
        ASSERT_NE(script->lua, nullptr);
        run("makeLuaSprite", "box", "", 0, 0);
        run("makeGraphic", "box", 8, 8, "FFFFFF");
        // Messages show only in debug mode. It is turned on after the sprite is made, and the
        // group is emptied last, so each test starts from no lines.
        script->set("luaDebugMode", true);
        screen->luaDebugGroup->members.clear();
    }
    // A test may leave the setting off, and being static it would carry over into the next one.
    void TearDown() override {
        ClientPrefs::shaders = true;
        ScriptFixture::TearDown();
    }
    rt::Value run(const char* name, rt::Value a = {}, rt::Value b = {}, rt::Value c = {}, rt::Value d = {}) {
        return script->call("call", {rt::Value(name), a, b, c, d});
    }
    // Looks the tag up on each call, so the shader read through it is the one attached at that
    // moment.
    std::shared_ptr<ModchartSprite> box() { return screen->modchartSprites->get("box").asObjectOf<ModchartSprite>(); }
};

TEST_F(TunekoLuaShadersTest, EachSpriteGetsItsOwnShaderWithUniformsOfEveryKind) {
    start();
    EXPECT_EQ(script->call("isNil", {"getShaderFloat", "box", "amount"}), rt::Value(true));
    run("setShaderFloat", "box", "amount", 0.5);  // nothing without a shader

    ASSERT_EQ(run("setSpriteShader", "box", "glow"), rt::Value(true));
    auto first = box()->shader;
    ASSERT_TRUE(std::dynamic_pointer_cast<flixel::addons::display::FlxRuntimeShader>(first));
    run("setShaderFloat", "box", "amount", 0.5);
    run("setShaderInt", "box", "steps", 3);
    run("setShaderBool", "box", "on", true);
    // These numbers are exact in binary, so they compare equal even if a uniform is stored as a
    // 32-bit float.
    run("setShaderFloatArray", "box", "weights", rt::Value::array({0.25, 0.5, 1.0}));
    EXPECT_EQ(run("getShaderFloat", "box", "amount"), rt::Value(0.5));
    EXPECT_EQ(run("getShaderInt", "box", "steps"), rt::Value(3));
    EXPECT_EQ(run("getShaderBool", "box", "on"), rt::Value(true));
    const rt::Value weights = run("getShaderFloatArray", "box", "weights");
    ASSERT_TRUE(weights.isArray());
    EXPECT_EQ(weights.asArray()->at(1), rt::Value(0.5));
    // An unknown image is passed over without a message; the empty list checked below covers this
    // call too.
    run("setShaderSampler2D", "box", "bitmap", "no-such-image");

    // A second attach is a new shader: the values are gone. The cache says so.
    EXPECT_EQ(run("setSpriteShader", "box", "glow"), rt::Value(true));
    // first still holds the old shader, so its address cannot be reused and different pointers do
    // mean different objects.
    EXPECT_NE(box()->shader, first);
    // Covers everything since start(): setting a uniform without a shader, the unknown image and
    // the second attach all stay silent.
    EXPECT_EQ(debugLines(screen), std::vector<std::string>{});
    // A cached name still counts as success; the line in the debug group is the only difference.
    EXPECT_EQ(run("initLuaShader", "glow"), rt::Value(true));
    EXPECT_EQ(debugLines(screen), std::vector<std::string>{"Shader glow was already initialized!"});
    EXPECT_EQ(run("removeSpriteShader", "box"), rt::Value(true));
    EXPECT_EQ(box()->shader, nullptr);
    EXPECT_EQ(run("removeSpriteShader", "nobody"), rt::Value(false));
}

TEST_F(TunekoLuaShadersTest, MissingFilesAndTheSettingOff) {
    start();
    EXPECT_EQ(run("setSpriteShader", "box", "absent"), rt::Value(false));
    // Newest first: the failed file search reports before setSpriteShader adds its own line on
    // top.
    EXPECT_EQ(debugLines(screen), (std::vector<std::string>{"setSpriteShader: Shader absent is missing!",
                                                             "Missing shader absent .frag AND .vert files!"}));
    // glow.frag does exist, so the two false answers below come from the setting alone, and no
    // message explains them.
    ClientPrefs::shaders = false;
    screen->luaDebugGroup->members.clear();
    EXPECT_EQ(run("initLuaShader", "glow"), rt::Value(false));
    EXPECT_EQ(run("setSpriteShader", "box", "glow"), rt::Value(false));
    EXPECT_EQ(box()->shader, nullptr);
    EXPECT_TRUE(debugLines(screen).empty());
}

}  // namespace
