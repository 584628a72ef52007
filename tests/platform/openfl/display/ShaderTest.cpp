// Shaders without a GPU: the declarations a shader's texts make into parameters and inputs, the
// defaults, values set by name, the program cache, and what the headless renderer records for a
// shaded sprite and a camera filter.
#include <gtest/gtest.h>

#include <functional>

#include "platform/PlatformClasses.h"
#include "platform/backend/headless/HeadlessWindow.h"
#include "platform/backend/headless/NullRenderer.h"
#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/graphics/tile/FlxGraphicsShader.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/filters/ShaderFilter.h"
#include "runtime/reflect/Reflect.h"

using namespace flixel;
using openfl::ShaderElement;
using openfl::ShaderParameter;
using openfl::ShaderParameterType;
using T = ShaderParameterType;

namespace {

constexpr const char* kTintFragment = R"(#pragma header
uniform vec4 uTint;
uniform float uMix;
uniform sampler2D uMask;
void main() {
	vec4 c = flixel_texture2D(bitmap, openfl_TextureCoordv);
	gl_FragColor = mix(c, uTint * c.a, uMix) * texture2D(uMask, openfl_TextureCoordv).a;
}
)";

// Builds the kind of list a script would assign to a parameter's value. Each call makes a new
// array, so two parameters never share one by accident.
rt::Value floats(std::initializer_list<double> v) {
    rt::Value list = rt::Value::array();
    for (double d : v) list.asArray()->emplace_back(d);
    return list;
}

// The cast is unchecked, so the host must be running on the headless renderer.
backend::NullRenderer& nullRenderer(GameHost& host) {
    return static_cast<backend::NullRenderer&>(host.window()->renderer());
}

}  // namespace

// Each row's declaration is built into a shader of its own and then looked up by the name the
// parser is expected to give it.
TEST(Shader, DeclarationsBecomeParametersOfTheirKind) {
    struct Row {
        const char* declaration;
        const char* name;
        std::optional<ShaderParameterType> type;
        int length, arrayLength;
        ShaderElement element;
    };
    // Unsigned and double vectors fold into the int and float types. A square matrix has its side
    // as arrayLength and the side squared as length, so mat3 gives 3 and 9. A matrix that isn't
    // square and an array such as values[4] both keep length 1. An unknown type word still makes a
    // parameter, with no type and float elements.
    const Row rows[] = {
        {"uniform bool on;", "on", T::BOOL, 1, 1, ShaderElement::Bool},
        {"uniform bvec3 flags;", "flags", T::BOOL3, 3, 1, ShaderElement::Bool},
        {"uniform int count;", "count", T::INT, 1, 1, ShaderElement::Int},
        {"uniform uvec2 cells;", "cells", T::INT2, 2, 1, ShaderElement::Int},
        {"uniform dvec3 tint;", "tint", T::FLOAT3, 3, 1, ShaderElement::Float},
        {"uniform mat3 m;", "m", T::MATRIX3X3, 9, 3, ShaderElement::Float},
        {"uniform mat4x4 big;", "big", T::MATRIX4X4, 16, 4, ShaderElement::Float},
        {"uniform mat2x3 odd;", "odd", T::MATRIX2X3, 1, 1, ShaderElement::Float},
        {"uniform float values[4];", "values", T::FLOAT, 1, 1, ShaderElement::Float},
        // A precision word stands where the type is expected: the type word is "highp".
        {"uniform highp float x;", "float", std::nullopt, 1, 1, ShaderElement::Float},
        {"uniform thing y;", "y", std::nullopt, 1, 1, ShaderElement::Float},
    };
    for (const Row& r : rows) {
        // The row's declaration is followed by a gl_ name and an ordinary one on a single line, so
        // each row also checks that the gl_ name is skipped without ending the search.
        auto s = std::make_shared<FlxGraphicsShader>(std::string("#pragma header\n") + r.declaration +
                                                     "\nuniform float gl_Skip; uniform float after;\nvoid main() {}\n");
        auto p = s->data().getAs<ShaderParameter>(r.name);
        // Must stop the test on failure, since p is dereferenced from here on.
        ASSERT_TRUE(p) << r.declaration;
        EXPECT_EQ(p->type, r.type) << r.declaration;
        EXPECT_EQ(p->length, r.length) << r.declaration;
        EXPECT_EQ(p->arrayLength, r.arrayLength) << r.declaration;
        EXPECT_EQ(p->element(), r.element) << r.declaration;
        EXPECT_TRUE(p->isUniform) << r.declaration;
        // A declaration alone sets no value; the parameter stays null until someone assigns a
        // list.
        EXPECT_TRUE(p->value.isNull()) << r.declaration;
        if (p->isFloat) {
            // Room for one matrix of side arrayLength: 9 floats for mat3, 16 for mat4x4 and a
            // single one for the scalars and vectors.
            EXPECT_EQ(p->uniformMatrix.size(), std::size_t(r.arrayLength * r.arrayLength));
        }
        EXPECT_FALSE(s->data().get("gl_Skip")) << r.declaration;
        EXPECT_TRUE(s->data().get("after")) << "declarations after a gl_ name are still found";
    }
}

TEST(Shader, DefaultSourcesDeclareTheStandardNames) {
    auto s = std::make_shared<FlxGraphicsShader>();
    EXPECT_EQ(s->glFragmentSource, openfl::GraphicsShader::defaultFragmentSource());
    EXPECT_NE(s->glFragmentSource.find("#pragma version"), std::string::npos) << "kept until a program is built";
    EXPECT_EQ(s->finalText(s->glFragmentSource, false).rfind("#version 120\n", 0), 0u);
    EXPECT_EQ(s->precisionHint, openfl::Shader::kPrecisionFull);
    ASSERT_TRUE(s->bitmap);
    // The member and the entry in data are one object, so setting the input through either is seen
    // through the other.
    EXPECT_EQ(s->data().get("bitmap"), s->bitmap);
    auto alpha = s->data().getAs<ShaderParameter>("alpha");
    ASSERT_TRUE(alpha);
    EXPECT_FALSE(alpha->isUniform) << "an attribute of the default vertex text";
    ASSERT_TRUE(s->alphaParam);
    // The alphaParam member stands for openfl_Alpha, not for the separate entry called alpha
    // looked up above.
    EXPECT_EQ(s->alphaParam->name, "openfl_Alpha");
    ASSERT_TRUE(s->hasColorTransformParam);
    EXPECT_TRUE(s->hasColorTransformParam->isBool);
    EXPECT_TRUE(s->matrixParam && s->textureSizeParam && s->colorMultiplierParam);
    // "hasColorTransform" is declared in both texts: one parameter, from the vertex text.
    int found = 0;
    // Adds 1 for each match, so a second parameter made from the fragment text's declaration would
    // give 2.
    for (const auto& p : *s->paramBool) found += p->name == "hasColorTransform";
    EXPECT_EQ(found, 1);
}

TEST(Shader, ScriptsReachParametersAndMembersByName) {
    // Has to run before createInstance, which finds the class by its registered name.
    platform::registerClasses();
    auto made = rt::createInstance("flixel.graphics.tile.FlxGraphicsShader", {});
    ASSERT_TRUE(made.ok());
    rt::Value shader = made.value;
    const rt::Value source = rt::Value(std::string(kTintFragment));
    ASSERT_TRUE(rt::setField(shader, "glFragmentSource", source));
    // Setting the source only marks the shader dirty. This check must come before the read of data
    // below, since that read does the work and clears the mark.
    EXPECT_TRUE(rt::getField(shader, "__glSourceDirty").asBool());
    // Fetched after the new source is set, so that it holds uTint and uMask from that text.
    rt::Value data = rt::getField(shader, "data");  // reading data initialises the shader again
    EXPECT_FALSE(rt::getField(shader, "__glSourceDirty").asBool());
    rt::Value tint = rt::getField(data, "uTint");
    ASSERT_TRUE(tint.isObject());
    EXPECT_EQ(rt::getField(tint, "type").asEnum()->name, "FLOAT4");
    EXPECT_TRUE(rt::getField(tint, "__isFloat").asBool());
    EXPECT_EQ(rt::getField(tint, "__length").asInt(), 4);
    rt::Value list = floats({1, 0, 0, 1});
    ASSERT_TRUE(rt::setField(tint, "value", list));
    // Compares the arrays by identity, not by contents, so a copy with equal numbers would fail.
    EXPECT_EQ(rt::getField(tint, "value").asArray(), list.asArray()) << "the caller's list, not a copy";
    EXPECT_TRUE(rt::getField(rt::getField(data, "uMask"), "__isUniform").asBool());
    // The sprite members of the engine's shader are the entries of data.
    EXPECT_EQ(rt::getField(shader, "alpha").asObject(), rt::getField(data, "alpha").asObject());
    EXPECT_EQ(rt::getField(shader, "bitmap").asObject(), rt::getField(shader, "__bitmap").asObject());
    EXPECT_TRUE(rt::getField(shader, "__paramFloat").isArray());
    EXPECT_EQ(rt::getField(shader, "precisionHint").asInt(), 1);
}

// Two steps are needed: the first creates the state and camera, the second draws the sprites and
// filters added in between. The renderer's records of that second frame are then compared with the
// shader's own parameters.
TEST(Shader, HeadlessDrawRecordsProgramAndUploads) {
    GameHost host(lime::EngineOptions::headless(), [] { return std::make_shared<FlxState>(); });
    host.step();  // the first state and its cameras
    auto& renderer = nullRenderer(host);
    auto shader = std::make_shared<FlxGraphicsShader>(kTintFragment);
    // A second shader object from the same text: the program is shared while each object keeps its
    // own parameters and handle.
    auto twin = std::make_shared<FlxGraphicsShader>(kTintFragment);
    EXPECT_EQ(shader->program, twin->program) << "identical texts share one program";
    auto mask = std::make_shared<openfl::BitmapData>(4, 4, true, 0xFFFFFFFFu);
    // These fractions are exact in binary, so they survive the change from double to float and can
    // be compared with == further down.
    shader->data().getAs<ShaderParameter>("uTint")->value = floats({0.25, 0.5, 0.75, 1});
    shader->data().getAs<ShaderParameter>("uMix")->value = floats({1});
    shader->data().getAs<openfl::ShaderInput>("uMask")->input = mask;

    auto sprite = std::make_shared<FlxSprite>(10, 10);
    sprite->makeGraphic(20, 20, static_cast<std::int32_t>(0xFFFFFFFFu));
    sprite->shader = shader;
    // Has no shader, so it must add to the draw calls without appearing among the shaded draws.
    auto plain = std::make_shared<FlxSprite>(40, 10);
    plain->makeGraphic(20, 20, static_cast<std::int32_t>(0xFFFF0000u));
    host.game().state()->add(sprite);
    host.game().state()->add(plain);
    auto filter = std::make_shared<FlxGraphicsShader>();
    // The second filter is made without a shader, to show that it adds neither a shaded draw nor a
    // draw call.
    FlxG::camera()->filters = rt::Value::array({rt::Value(std::make_shared<openfl::ShaderFilter>(filter)),
                                                rt::Value(std::make_shared<openfl::ShaderFilter>())});
    host.step();

    const auto& draws = renderer.shadedDraws();
    // The shaded sprite comes first and the camera's filter second, as the filter works on what
    // the camera has already drawn.
    ASSERT_EQ(draws.size(), 2u);
    const auto& quad = draws[0];
    EXPECT_FALSE(quad.filter);
    EXPECT_EQ(quad.shader, shader->handle());
    EXPECT_NE(quad.binding.program, 0u);
    EXPECT_EQ(quad.binding.program, shader->glProgram);
    // The two are uTint and uMix. Names such as openfl_Alpha are declared as well, but the
    // renderer supplies them itself.
    ASSERT_EQ(quad.binding.values.size(), 2u) << "unset and renderer-filled names are not uploaded";
    const backend::ShaderValueUpload* tint = nullptr;
    // Looked up by name, so the test doesn't depend on the order in which values are listed.
    for (const auto& v : quad.binding.values)
        if (v.name == "uTint") tint = &v;
    ASSERT_TRUE(tint);
    EXPECT_EQ(tint->components, 4);
    EXPECT_EQ(tint->count(), 1);
    EXPECT_EQ(tint->floats, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    // The upload's location must be the one stored in the parameter's index, and it must not be
    // negative, which in GL means the name wasn't found.
    EXPECT_EQ(tint->location, shader->data().getAs<ShaderParameter>("uTint")->index);
    EXPECT_GE(tint->location, 0);
    // The one sampler is uMask. The shader's bitmap input is not listed among them.
    ASSERT_EQ(quad.binding.samplers.size(), 1u);
    EXPECT_EQ(quad.binding.samplers[0].texture, mask->textureHandle());
    EXPECT_TRUE(draws[1].filter);
    EXPECT_EQ(draws[1].shader, filter->handle());
    // fill + shaded sprite + plain sprite + one filter (the filter without a shader is skipped)
    EXPECT_EQ(host.stats().drawCalls, 4);
}

// The shader is made before the host and outlives it. Its GL program exists only while a renderer
// does: asking for a binding creates it, and the end of the host resets it to 0.
TEST(Shader, ProgramsFollowTheCurrentRenderer) {
    auto shader = std::make_shared<FlxGraphicsShader>(kTintFragment);
    std::size_t programs = 0;
    {
        GameHost host;
        // Counted before the binding is asked for, because the host may have programs of its own;
        // the check below is for exactly one more.
        programs = nullRenderer(host).programs().size();
        backend::ShaderBinding b;
        ASSERT_TRUE(openfl::Shader::bindingFor(shader->handle(), b));
        EXPECT_NE(b.program, 0u);
        EXPECT_EQ(nullRenderer(host).programs().size(), programs + 1);
        EXPECT_EQ(nullRenderer(host).programs().back().fragmentText.rfind("#version 120\n", 0), 0u);
    }
    EXPECT_EQ(shader->program->glProgram(), 0u) << "its renderer is gone";
    shader->destroy();
    // After destroy the handle leads to no shader, so the lookup fails instead of building a
    // program again.
    backend::ShaderBinding b;
    EXPECT_FALSE(openfl::Shader::bindingFor(shader->handle(), b));
}

namespace {

// Compares two bindings entry by entry, order included. The sizes are asserted first because both
// lists are indexed together; such a failure leaves this helper but not the test that called it.
void expectSameBinding(const backend::ShaderBinding& kept, const backend::ShaderBinding& fresh) {
    EXPECT_EQ(kept.program, fresh.program);
    ASSERT_EQ(kept.values.size(), fresh.values.size());
    for (std::size_t i = 0; i < kept.values.size(); ++i) {
        const auto &k = kept.values[i], &f = fresh.values[i];
        EXPECT_EQ(k.name, f.name);
        EXPECT_EQ(k.location, f.location);
        EXPECT_EQ(k.kind, f.kind);
        EXPECT_EQ(k.components, f.components);
        EXPECT_EQ(k.matrixSize, f.matrixSize);
        EXPECT_EQ(k.uniform, f.uniform);
        EXPECT_EQ(k.floats, f.floats);
        EXPECT_EQ(k.ints, f.ints);
    }
    ASSERT_EQ(kept.samplers.size(), fresh.samplers.size());
    for (std::size_t i = 0; i < kept.samplers.size(); ++i) {
        EXPECT_EQ(kept.samplers[i].name, fresh.samplers[i].name);
        EXPECT_EQ(kept.samplers[i].location, fresh.samplers[i].location);
        EXPECT_EQ(kept.samplers[i].texture, fresh.samplers[i].texture);
    }
}

}  // namespace

// A renderer keeps one binding per shader and refills it every frame: whatever changed in between,
// the refilled binding is the one a fresh fill gives.
TEST(Shader, ABindingRefilledInPlaceMatchesAFreshOne) {
    GameHost host;
    auto shader = std::make_shared<FlxGraphicsShader>(kTintFragment);
    auto mask = std::make_shared<openfl::BitmapData>(4, 4, true, 0xFFFFFFFFu);
    auto other = std::make_shared<openfl::BitmapData>(2, 2, true, 0xFF000000u);
    // Looks the parameter up again on each use, by its key in data. That key doesn't follow the
    // name member, so param("uMix") still finds the parameter after its name has been changed to
    // "alpha".
    auto param = [&](const char* name) { return shader->data().getAs<ShaderParameter>(name); };
    auto input = [&] { return shader->data().getAs<openfl::ShaderInput>("uMask"); };
    // One step and the number of values and samplers the binding should hold after it.
    struct Change {
        const char* what;
        std::function<void()> apply;
        std::size_t values, samplers;
    };
    // The steps build on each other, so their order matters. Emptying uTint leaves uMix alone, 1
    // value; giving uMix a renderer-filled name leaves 0; restoring both brings back 2. In the
    // last step the input is still set, but its bitmap is disposed, so no sampler remains.
    const Change changes[] = {
        {"first values", [&] { param("uTint")->value = floats({1, 0, 0, 1}); param("uMix")->value = floats({0.5});
                               input()->input = mask; }, 2, 1},
        {"new values", [&] { param("uTint")->value = floats({0, 1, 0, 0.5}); param("uMix")->value = floats({1}); }, 2, 1},
        {"the first entry emptied", [&] { param("uTint")->value = rt::Value::array(); }, 1, 1},
        {"a renderer-filled name given a value", [&] { param("openfl_Alpha")->value = floats({0.5}); }, 1, 1},
        {"a parameter renamed to a renderer-filled name", [&] { param("uMix")->name = "alpha"; }, 0, 1},
        {"renamed back, the first refilled", [&] { param("uMix")->name = "uMix"; param("uTint")->value = floats({1, 1, 1, 1}); },
         2, 1},
        {"another input bitmap", [&] { input()->input = other; }, 2, 1},
        {"the input disposed", [&] { other->dispose(); }, 2, 0},
    };
    // Lives outside the loop so that it enters each step with the previous step's entries. When
    // the count falls from 2 to 1, an entry left behind would show against fresh, which starts
    // empty each time.
    backend::ShaderBinding kept;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply();
        ASSERT_TRUE(openfl::Shader::bindingFor(shader->handle(), kept));
        backend::ShaderBinding fresh;
        ASSERT_TRUE(openfl::Shader::bindingFor(shader->handle(), fresh));
        EXPECT_EQ(kept.values.size(), c.values);
        EXPECT_EQ(kept.samplers.size(), c.samplers);
        expectSameBinding(kept, fresh);
    }
    shader->destroy();
    EXPECT_FALSE(openfl::Shader::bindingFor(shader->handle(), kept));
    EXPECT_TRUE(kept.values.empty() && kept.samplers.empty() && kept.program == 0) << "an unknown handle empties it";
}

// Sprites hold their shader as any object: asked in any order, objects of shader classes give
// their own handle and anything else none.
TEST(Shader, HandleOfAnyObjectIsItsShadersHandleOrNone) {
    auto graphics = std::make_shared<FlxGraphicsShader>(kTintFragment);
    auto plain = std::make_shared<openfl::Shader>();
    auto destroyed = std::make_shared<FlxGraphicsShader>(kTintFragment);
    destroyed->destroy();
    auto bitmap = std::make_shared<openfl::BitmapData>(2, 2, true, 0u);
    auto sprite = std::make_shared<FlxSprite>();
    // An object is asked about twice in a row, then again after others of different classes, so an
    // answer carried over from an earlier ask would show up as a wrong handle.
    const std::pair<rt::ObjectRef, backend::ShaderHandle> asks[] = {
        {graphics, graphics->handle()}, {graphics, graphics->handle()}, {bitmap, 0},
        {plain, plain->handle()},       {graphics, graphics->handle()}, {sprite, 0},
        {destroyed, 0},                 {nullptr, 0},                   {plain, plain->handle()},
        {bitmap, 0}};
    for (std::size_t i = 0; i < std::size(asks); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(openfl::Shader::handleOf(asks[i].first), asks[i].second);
    }
    // Without these two checks, shaders that all had handle 0 would pass the loop above.
    EXPECT_NE(graphics->handle(), plain->handle());
    EXPECT_NE(graphics->handle(), 0u);
}
