// Runtime shaders in a real window: a sprite tinted by a uniform, a sprite sampling a second
// bitmap input, a camera inverted by a ShaderFilter, a shader that does not compile, which
// draws unshaded and logs one line, and two new inputs of one shader in their first frame.
// Colours are checked at chosen points of the game surface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/graphics/tile/FlxGraphicsShader.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/filters/ShaderFilter.h"
#include "tests/platform/window/WindowFixture.h"
#include "tests/source/support/LogCapture.h"

using namespace flixel;
using windowtest::colorNear;

namespace {

constexpr const char* kTint = R"(#pragma header
uniform vec3 uTint;
void main() {
	vec4 c = flixel_texture2D(bitmap, openfl_TextureCoordv);
	gl_FragColor = vec4(c.rgb * uTint, c.a);
}
)";

constexpr const char* kSecondInput = R"(#pragma header
uniform sampler2D uOther;
void main() {
	gl_FragColor = texture2D(uOther, openfl_TextureCoordv) * flixel_texture2D(bitmap, openfl_TextureCoordv).a;
}
)";

// The left half of the sprite shows the first input, the right half the second.
constexpr const char* kTwoInputs = R"(#pragma header
uniform sampler2D uFirst;
uniform sampler2D uSecond;
void main() {
	vec4 c = openfl_TextureCoordv.x < 0.5 ? texture2D(uFirst, openfl_TextureCoordv) : texture2D(uSecond, openfl_TextureCoordv);
	gl_FragColor = c * flixel_texture2D(bitmap, openfl_TextureCoordv).a;
}
)";

constexpr const char* kInvert = R"(#pragma header
void main() {
	vec4 c = flixel_texture2D(bitmap, openfl_TextureCoordv);
	gl_FragColor = vec4((1.0 - c.rgb) * c.a, c.a);
}
)";

constexpr const char* kBroken = "#pragma header\nvoid main() { this is not a shader }\n";

rt::Value values(std::initializer_list<double> v) {
    rt::Value list = rt::Value::array();
    for (double d : v) list.asArray()->emplace_back(d);
    return list;
}

std::shared_ptr<FlxSprite> box(FlxState& state, double x, double y, std::uint32_t argb, const char* fragment) {
    auto s = std::make_shared<FlxSprite>(x, y);
    s->makeGraphic(100, 100, static_cast<std::int32_t>(argb));
    if (fragment) s->shader = std::make_shared<FlxGraphicsShader>(fragment);
    state.add(s);
    return s;
}

class ShaderState : public FlxState {
public:
    void create() override {
        auto tinted = box(*this, 50, 50, 0xFFFFFFFFu, kTint);
        auto tint = std::static_pointer_cast<FlxGraphicsShader>(tinted->shader);
        tint->data().getAs<openfl::ShaderParameter>("uTint")->value = values({0, 0.5, 1});
        auto sampled = box(*this, 200, 50, 0xFFFFFFFFu, kSecondInput);
        std::static_pointer_cast<FlxGraphicsShader>(sampled->shader)->data().getAs<openfl::ShaderInput>("uOther")->input =
            std::make_shared<openfl::BitmapData>(8, 8, true, 0xFFFFFF00u);
        box(*this, 350, 50, 0xFFFF00FFu, kBroken);
        // A second camera with a white sprite on black, inverted as a whole.
        auto inverted = std::make_shared<FlxCamera>(640, 0, 640, 360, 1);
        inverted->bgColor = static_cast<std::int32_t>(0xFF000000u);
        inverted->filters = rt::Value::array(
            {rt::Value(std::make_shared<openfl::ShaderFilter>(std::make_shared<FlxGraphicsShader>(kInvert)))});
        FlxG::cameras->add(inverted, false);
        box(*this, 50, 50, 0xFFFFFFFFu, nullptr)->setCameras({inverted});
    }
};

// One sprite whose shader samples two bitmaps that have never been drawn: both are uploaded
// in the frame that first uses them.
class TwoInputsState : public FlxState {
public:
    void create() override {
        auto sprite = box(*this, 50, 50, 0xFFFFFFFFu, kTwoInputs);
        auto& data = std::static_pointer_cast<FlxGraphicsShader>(sprite->shader)->data();
        data.getAs<openfl::ShaderInput>("uFirst")->input = std::make_shared<openfl::BitmapData>(8, 8, true, 0xFFFFFF00u);
        data.getAs<openfl::ShaderInput>("uSecond")->input = std::make_shared<openfl::BitmapData>(8, 8, true, 0xFF00FFFFu);
    }
};

// A sprite that gets its shader only in its third frame: the shader is built after the driver
// let go of its shader compiler, once the first programs were built.
class LateShaderState : public FlxState {
public:
    void create() override { sprite_ = box(*this, 50, 50, 0xFFFFFFFFu, nullptr); }
    void update(double elapsed) override {
        FlxState::update(elapsed);
        if (++frames_ != 3) return;
        auto tint = std::make_shared<FlxGraphicsShader>(kTint);
        tint->data().getAs<openfl::ShaderParameter>("uTint")->value = values({0, 0.5, 1});
        sprite_->shader = tint;
    }

private:
    std::shared_ptr<FlxSprite> sprite_;
    int frames_ = 0;
};

struct Probe {
    int x, y;
    std::uint32_t color;
    const char* what;
};

constexpr Probe kProbes[] = {
    {100, 100, 0xFF0080FFu, "white sprite tinted by the uniform"},
    {250, 100, 0xFFFFFF00u, "sprite showing its second input"},
    {400, 100, 0xFFFF00FFu, "broken shader: drawn unshaded"},
    {20, 20, 0xFF000000u, "first camera background, unfiltered"},
    {700, 100, 0xFF000000u, "white sprite inverted by the camera filter"},
    {660, 20, 0xFFFFFFFFu, "black camera background inverted"},
};

}  // namespace

TEST(WindowShaders, ShadesSpritesAndCamerasAndDrawsBrokenShadersUnshaded) {
    WINDOW_TEST_NEEDS_DISPLAY();
    lime::EngineOptions o = lime::EngineOptions::headless(60);
    o.video = lime::VideoBackend::Window;
    testsupport::LogCapture log;
    GameHost host(o, [] { return std::make_shared<ShaderState>(); });
    auto* device = dynamic_cast<backend::SdlWindowDevice*>(&host.app().window()->device());
    ASSERT_TRUE(device);
    host.run(3);
    auto s = windowtest::readBack(device->glRenderer());
    ASSERT_EQ(s.width, 1280);
    for (const Probe& p : kProbes) EXPECT_TRUE(colorNear(s.at(p.x, p.y), p.color)) << p.what;
    EXPECT_EQ(log.count("SHADER:"), 1) << "one line for the broken shader, over three frames";
}

TEST(WindowShaders, EachNewInputOfAShaderShowsInTheFrameItIsUploaded) {
    WINDOW_TEST_NEEDS_DISPLAY();
    lime::EngineOptions o = lime::EngineOptions::headless(60);
    o.video = lime::VideoBackend::Window;
    GameHost host(o, [] { return std::make_shared<TwoInputsState>(); });
    auto* device = dynamic_cast<backend::SdlWindowDevice*>(&host.app().window()->device());
    ASSERT_TRUE(device);
    host.run(1);
    auto s = windowtest::readBack(device->glRenderer());
    ASSERT_EQ(s.width, 1280);
    EXPECT_TRUE(colorNear(s.at(70, 100), 0xFFFFFF00u)) << "left half: the first input";
    EXPECT_TRUE(colorNear(s.at(130, 100), 0xFF00FFFFu)) << "right half: the second input";
}

TEST(WindowShaders, AShaderBuiltAfterTheFirstFramesShadesAsAnyOther) {
    WINDOW_TEST_NEEDS_DISPLAY();
    lime::EngineOptions o = lime::EngineOptions::headless(60);
    o.video = lime::VideoBackend::Window;
    GameHost host(o, [] { return std::make_shared<LateShaderState>(); });
    auto* device = dynamic_cast<backend::SdlWindowDevice*>(&host.app().window()->device());
    ASSERT_TRUE(device);
    host.run(2);
    EXPECT_TRUE(colorNear(windowtest::readBack(device->glRenderer()).at(100, 100), 0xFFFFFFFFu)) << "unshaded at first";
    host.run(2);
    EXPECT_TRUE(colorNear(windowtest::readBack(device->glRenderer()).at(100, 100), 0xFF0080FFu))
        << "tinted once it has its shader";
}
