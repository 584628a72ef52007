// The colour swap: its shader's uniforms, and the three values kept in step with them, also when
// written by name.
#include <gtest/gtest.h>

#include "platform/PlatformClasses.h"
#include "platform/flixel/system/GameHost.h"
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

TEST_F(ColorSwapTest, EveryShaderHasTheDeclarationsOfAFullScanAsItsOwnObjects) {
    // The first shader scans; later ones copy what it found. Each must match a shader that scans
    // the same texts itself, in order and kind, with objects of its own.
    auto first = std::make_shared<ColorSwapShader>();
    first->data().getAs<openfl::ShaderParameter>("uTime")->value = rt::Value::array({1.0, 2.0, 3.0});
    auto later = std::make_shared<ColorSwapShader>();
    auto scanned = std::make_shared<flixel::FlxGraphicsShader>(ColorSwapShader::kFragmentSource);
    const std::vector<std::string> names = scanned->data().names();
    ASSERT_FALSE(names.empty());
    for (const auto& shader : {first, later}) {
        ASSERT_EQ(shader->data().names(), names);
        EXPECT_EQ(shader->inputBitmapData->size(), scanned->inputBitmapData->size());
        EXPECT_EQ(shader->paramBool->size(), scanned->paramBool->size());
        EXPECT_EQ(shader->paramFloat->size(), scanned->paramFloat->size());
        EXPECT_EQ(shader->paramInt->size(), scanned->paramInt->size());
        // Every standard member holds the object `data` shows under its name, as a scan's does.
        const std::pair<rt::ObjectRef, const char*> standard[] = {
            {shader->bitmap, "bitmap"},
            {shader->texture, "openfl_Texture"},
            {shader->hasColorTransformParam, "openfl_HasColorTransform"},
            {shader->alphaParam, "openfl_Alpha"},
            {shader->colorMultiplierParam, "openfl_ColorMultiplier"},
            {shader->colorOffsetParam, "openfl_ColorOffset"},
            {shader->matrixParam, "openfl_Matrix"},
            {shader->positionParam, "openfl_Position"},
            {shader->textureCoordParam, "openfl_TextureCoord"},
            {shader->textureSizeParam, "openfl_TextureSize"}};
        for (const auto& [member, name] : standard) {
            SCOPED_TRACE(name);
            EXPECT_EQ(member, shader->data().get(name));
            EXPECT_EQ(!member, !scanned->data().get(name));
        }
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_NE(later->data().get(name), first->data().get(name));
        auto want = scanned->data().getAs<openfl::ShaderParameter>(name);
        auto got = later->data().getAs<openfl::ShaderParameter>(name);
        ASSERT_EQ(!want, !got);
        if (!want) continue;
        EXPECT_EQ(got->type, want->type);
        EXPECT_EQ(got->isUniform, want->isUniform);
        EXPECT_EQ(got->arrayLength, want->arrayLength);
        EXPECT_EQ(got->length, want->length);
        EXPECT_EQ(got->element(), want->element());
        EXPECT_EQ(got->uniformMatrix, want->uniformMatrix);
        EXPECT_TRUE(got->value.isNull());
    }
    // A script's own text is scanned again.
    later->glFragmentSource = std::string(ColorSwapShader::kFragmentSource) + "uniform float extra;\n";
    later->glSourceDirty = true;
    later->initGL();
    EXPECT_TRUE(later->data().get("extra"));
    EXPECT_EQ(later->data().names().size(), names.size() + 1);
}

TEST_F(ColorSwapTest, ShadersOnARenderContextTakeTheProgramAndLocationsOfAScan) {
    // Copies made on a render context take the program a scan of the same texts builds, and each
    // declaration its location in it; a newer renderer's program gets its own locations.
    for (int renderer = 0; renderer < 2; ++renderer) {
        SCOPED_TRACE(renderer);
        flixel::GameHost host;
        auto scanned = std::make_shared<flixel::FlxGraphicsShader>(ColorSwapShader::kFragmentSource);
        ASSERT_TRUE(scanned->program);
        for (int copy = 0; copy < 3; ++copy) {
            auto shader = std::make_shared<ColorSwapShader>();
            EXPECT_EQ(shader->program, scanned->program);
            EXPECT_EQ(shader->glProgram, scanned->glProgram);
            for (const std::string& name : scanned->data().names()) {
                SCOPED_TRACE(name);
                if (auto want = scanned->data().getAs<openfl::ShaderParameter>(name)) {
                    EXPECT_EQ(shader->data().getAs<openfl::ShaderParameter>(name)->index, want->index);
                } else {
                    auto wantInput = scanned->data().getAs<openfl::ShaderInput>(name);
                    ASSERT_TRUE(wantInput);
                    EXPECT_EQ(shader->data().getAs<openfl::ShaderInput>(name)->index, wantInput->index);
                }
            }
        }
    }
}
