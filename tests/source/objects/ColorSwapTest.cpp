// The colour swap: its shader's uniforms, and the three values kept in step with them, also when
// written by name.
#include <gtest/gtest.h>

#include "platform/PlatformClasses.h"
#include "platform/openfl/display/ShaderParameter.h"
#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/ColorSwap.h"
#include "source/shell/GameClasses.h"

namespace {

class ColorSwapTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::registerClasses();
        registerGameClasses();
    }
    static rt::Value values(const ColorSwap& swap, const char* name) {
        auto p = swap.shader()->data().getAs<openfl::ShaderParameter>(name);
        return p ? p->value : rt::Value("missing");
    }
    // The list [name] holds, as the game's text form ("[0,0.5,1]").
    static std::string shown(const ColorSwap& swap, const char* name) { return values(swap, name).toString(); }
};

}  // namespace

TEST_F(ColorSwapTest, ShaderDeclaresItsUniformsAtTheStartValues) {
    ColorSwap swap;
    auto uTime = swap.shader()->data().getAs<openfl::ShaderParameter>("uTime");
    auto outline = swap.shader()->data().getAs<openfl::ShaderParameter>("awesomeOutline");
    ASSERT_TRUE(uTime);
    ASSERT_TRUE(outline);
    EXPECT_EQ(uTime->type, openfl::ShaderParameterType::FLOAT3);
    EXPECT_EQ(outline->type, openfl::ShaderParameterType::BOOL);
    EXPECT_EQ(shown(swap, "uTime"), rt::Value::array({0.0, 0.0, 0.0}).toString());
    EXPECT_EQ(shown(swap, "awesomeOutline"), "[false]");
    EXPECT_TRUE(rt::isOfType(rt::Value(std::static_pointer_cast<rt::Object>(swap.shader())),
                             rt::resolveClass("flixel.graphics.tile.FlxGraphicsShader")));
    // The engine's standard declarations come with the header.
    EXPECT_TRUE(swap.shader()->data().get("bitmap"));
    EXPECT_TRUE(swap.shader()->data().get("openfl_TextureSize"));
}

TEST_F(ColorSwapTest, ValuesWrittenInCodeOrByNameReachTheShader) {
    rt::CallResult made = rt::createInstance("ColorSwap", std::vector<rt::Value>{});
    ASSERT_TRUE(made.ok());
    auto swap = std::dynamic_pointer_cast<ColorSwap>(made.value.asObject());
    ASSERT_TRUE(swap);
    const rt::Value list = values(*swap, "uTime");
    ASSERT_TRUE(rt::setField(made.value, "hue", 0.5));
    ASSERT_TRUE(rt::setField(made.value, "saturation", -1.5));
    swap->brightness = 2;
    EXPECT_EQ(shown(*swap, "uTime"), rt::Value::array({0.5, -1.5, 2.0}).toString());
    EXPECT_EQ(values(*swap, "uTime").asArray(), list.asArray());  // the same list, updated in place
    EXPECT_DOUBLE_EQ(rt::toNumber(rt::getField(made.value, "hue")), 0.5);
    EXPECT_DOUBLE_EQ(rt::toNumber(rt::callMethod(made.value, "set_hue", {0.25}).value), 0.25);
    EXPECT_DOUBLE_EQ(values(*swap, "uTime").asArray()->at(0).toFloat(), 0.25);

    // A script that replaced the list with a short one gets a whole list back on the next write.
    swap->shader()->data().getAs<openfl::ShaderParameter>("uTime")->value = rt::Value::array({9.0});
    swap->saturation = 0.1;
    EXPECT_EQ(shown(*swap, "uTime"), rt::Value::array({0.25, 0.1, 2.0}).toString());
}
