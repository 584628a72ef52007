// Runtime shaders and the wave shader compiled in a real window (skipped without a display; the
// test run uses xvfb-run): the default and a tinting text build and draw, identical texts share
// one program, a text that does not compile logs once and draws with the default program, and
// the wave shader shifts where a sprite samples its texture.
#include <gtest/gtest.h>

#include "platform/backend/sdl/GlRenderer.h"
#include "platform/PlatformClasses.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/GameClasses.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/FlxState.h"
#include "platform/flixel/system/GameHost.h"
#include "source/objects/WiggleEffect.h"
#include "source/flixel/addons/display/FlxRuntimeShader.h"
#include "tests/platform/window/WindowFixture.h"
#include "tests/source/support/LogCapture.h"

using flixel::addons::display::FlxRuntimeShader;
using windowtest::colorNear;

namespace {

constexpr const char* kTint = R"(#pragma header
uniform vec3 uTint;
void main() {
	vec4 c = flixel_texture2D(bitmap, openfl_TextureCoordv);
	gl_FragColor = vec4(c.rgb * uTint, c.a);
}
)";

struct Shaders {
    std::shared_ptr<FlxRuntimeShader> plain, plainAgain, tint, broken, resourced;
    std::shared_ptr<WiggleEffect> wave, shifted;
};
Shaders shaders;

class RuntimeShaderState : public flixel::FlxState {
public:
    void create() override {
        shaders.plain = std::make_shared<FlxRuntimeShader>();
        shaders.plainAgain = std::make_shared<FlxRuntimeShader>();
        shaders.tint = std::make_shared<FlxRuntimeShader>(kTint);
        shaders.tint->setFloatArray("uTint", rt::Value::array({rt::Value(0.0), rt::Value(0.5), rt::Value(1.0)}));
        shaders.broken = std::make_shared<FlxRuntimeShader>("#pragma header\nvoid main() { not glsl }\n");
        shaders.wave = std::make_shared<WiggleEffect>();
        const std::pair<std::shared_ptr<openfl::Shader>, std::uint32_t> boxes[] = {
            {shaders.plain, 0xFFFFFFFFu}, {shaders.plainAgain, 0xFFFFFFFFu}, {shaders.tint, 0xFFFFFFFFu},
            {shaders.broken, 0xFFFF00FFu}, {shaders.wave->shader, 0xFF00FF00u}, {shaders.resourced, 0xFFFFFFFFu}};
        // Left half red, right half blue, sampled a quarter of the width to the right:
        // A·sin(F·p.y + T·S) with A 0.25, F 0, T 1, S pi/2.
        shaders.shifted = std::make_shared<WiggleEffect>();
        shaders.shifted->set_waveAmplitude(0.25);
        shaders.shifted->set_waveSpeed(3.14159265358979 / 2);
        shaders.shifted->setValue(1);
        auto halves = std::make_shared<openfl::BitmapData>(100, 100, true, 0xFFFF0000u);
        halves->fillRect(std::make_shared<openfl::Rectangle>(50, 0, 50, 100), 0xFF0000FFu);
        auto bent = std::make_shared<flixel::FlxSprite>(50, 200);
        bent->loadGraphic(rt::Value(halves));
        bent->shader = shaders.shifted->shader;
        add(bent);
        double x = 50;
        for (const auto& [shader, colour] : boxes) {
            auto s = std::make_shared<flixel::FlxSprite>(x, 50);
            s->makeGraphic(100, 100, static_cast<std::int32_t>(colour));
            s->shader = shader;
            add(s);
            x += 150;
        }
    }
};

}  // namespace

TEST(FlxRuntimeShaderWindow, BuildsProgramsAndFallsBackForBrokenTexts) {
    WINDOW_TEST_NEEDS_DISPLAY();
    lime::EngineOptions o = lime::EngineOptions::headless(60);
    o.video = lime::VideoBackend::Window;
    testsupport::LogCapture log;
    // Made before any render context, with new texts written by name: its lists are rebuilt and
    // its program built when it is first drawn.
    platform::registerClasses();
    registerGameClasses();
    shaders.resourced = std::make_shared<FlxRuntimeShader>();
    rt::setField(rt::Value(shaders.resourced), "glFragmentSource", rt::Value(FlxRuntimeShader::processFragmentSource(kTint)));
    {
        flixel::GameHost host(o, [] { return std::make_shared<RuntimeShaderState>(); });
        auto* device = dynamic_cast<backend::SdlWindowDevice*>(&host.app().window()->device());
        ASSERT_TRUE(device);
        host.run(1);
        shaders.resourced->setFloatArray("uTint", rt::Value::array({rt::Value(1.0), rt::Value(0.0), rt::Value(0.0)}));
        host.run(2);
        auto s = windowtest::readBack(device->glRenderer());
        const std::pair<int, std::uint32_t> probes[] = {
            {100, 0xFFFFFFFFu}, {250, 0xFFFFFFFFu}, {400, 0xFF0080FFu}, {550, 0xFFFF00FFu}, {700, 0xFF00FF00u}, {850, 0xFFFF0000u}};
        for (const auto& [x, colour] : probes) EXPECT_TRUE(colorNear(s.at(x, 100), colour)) << "x " << x;
        EXPECT_TRUE(colorNear(s.at(60, 250), 0xFFFF0000u)) << "samples 0.35: still red";
        EXPECT_TRUE(colorNear(s.at(80, 250), 0xFF0000FFu)) << "samples 0.55: blue";

        EXPECT_NE(shaders.plain->glProgram, 0u);
        EXPECT_NE(shaders.tint->glProgram, 0u);
        EXPECT_NE(shaders.wave->shader->glProgram, 0u);
        EXPECT_EQ(shaders.broken->glProgram, 0u);
        EXPECT_EQ(shaders.plain->program, shaders.plainAgain->program);
        EXPECT_NE(shaders.plain->program, shaders.tint->program);
        ASSERT_TRUE(shaders.plain->context);
        int versioned = 0;
        for (const auto& [key, program] : shaders.plain->context->programs)
            if (program == shaders.plain->program && key.find("#version 120\n") != std::string::npos) ++versioned;
        EXPECT_EQ(versioned, 1);
        EXPECT_GE(shaders.tint->data().getAs<openfl::ShaderParameter>("uTint")->index, 0);
    }
    EXPECT_EQ(log.count("SHADER:"), 1) << "one line for the broken text, over three frames";
    shaders = {};
}
