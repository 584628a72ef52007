/*
 * These tests check how a runtime shader completes its source texts, which parameters it derives
 * from the uniform declarations, and how those parameters are read and written by name. The
 * constructor replaces the header and body markers, and the declarations in the finished texts
 * become entries of data(). The setters and getters then look up an entry by name and kind, and
 * log a warning when it does not fit. The last test goes through runtime reflection, so it also
 * covers the argument conversion and the method names.
 */
#include "source/flixel/addons/display/FlxRuntimeShader.h"

#include <gtest/gtest.h>

#include "runtime/reflect/Reflect.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/SongDataFixture.h"

using flixel::addons::display::FlxRuntimeShader;
using openfl::ShaderParameter;
using openfl::ShaderParameterType;

namespace {

class FlxRuntimeShaderTest : public testsupport::SongDataFixture {};

// Calls a method by name and returns its result. It uses EXPECT because googletest's ASSERT macros
// cannot be used in a function that returns a value; after a failed call the test goes on with
// whatever value came back.
rt::Value call(const rt::Value& shader, const char* method, std::initializer_list<rt::Value> args) {
    auto r = rt::callMethod(shader, method, args);
    EXPECT_TRUE(r.ok()) << method;
    return r.value;
}

}  // namespace

TEST_F(FlxRuntimeShaderTest, CompletesTheTextsWithTheStandardDeclarations) {
    // The capture has to exist before the shader, since the constructor is what logs the source it
    // loads.
    testsupport::LogCapture log;
    FlxRuntimeShader byDefault;
    EXPECT_EQ(log.count("Loading default fragment source..."), 1);
    EXPECT_EQ(byDefault.glFragmentSource,
              FlxRuntimeShader::DEFAULT_FRAGMENT_SOURCE.substr(0, FlxRuntimeShader::DEFAULT_FRAGMENT_SOURCE.find("#pragma header")) +
                  FlxRuntimeShader::BASE_FRAGMENT_HEADER +
                  FlxRuntimeShader::DEFAULT_FRAGMENT_SOURCE.substr(FlxRuntimeShader::DEFAULT_FRAGMENT_SOURCE.find("#pragma header") + 14));
    // The version and precision markers stay until a program is built.
    EXPECT_NE(byDefault.glFragmentSource.find("#pragma version"), std::string::npos);
    EXPECT_NE(byDefault.glVertexSource.find(FlxRuntimeShader::BASE_VERTEX_BODY), std::string::npos);
    // 120 is the GLSL version when the constructor is given none.
    EXPECT_EQ(byDefault._glslVersion, 120);
    EXPECT_EQ(byDefault.toString(), "FlxRuntimeShader");
    // The standard declarations are parameters, and the base's accessors are members.
    EXPECT_NE(byDefault.data().getAs<openfl::ShaderInput>("bitmap"), nullptr);
    // The members and the entries in data() must be the same objects, so that a value set through
    // one is seen through the other.
    EXPECT_EQ(byDefault.bitmap, byDefault.data().getAs<openfl::ShaderInput>("bitmap"));
    EXPECT_EQ(byDefault.alphaParam, byDefault.data().getAs<ShaderParameter>("openfl_Alpha"));
    // Field lookup by name finds uniforms declared in the texts as well as methods; uTime is
    // declared in neither text, so it is not a field.
    EXPECT_TRUE(byDefault.thisHasField("hasColorTransform"));
    EXPECT_TRUE(byDefault.thisHasField("setFloat"));
    EXPECT_FALSE(byDefault.thisHasField("uTime"));

    // Every marker is replaced; a source without one is used as it is.
    log.clear();
    // Only the marker itself is replaced, so the line break after each one remains in the result.
    FlxRuntimeShader twice("#pragma header\n#pragma header\nvoid main() {}\n");
    EXPECT_EQ(log.count("Loading fragment source from argument..."), 1);
    EXPECT_EQ(twice.glFragmentSource, FlxRuntimeShader::BASE_FRAGMENT_HEADER + "\n" + FlxRuntimeShader::BASE_FRAGMENT_HEADER +
                                          "\nvoid main() {}\n");
    FlxRuntimeShader bare("void main() { gl_FragColor = vec4(1.0); }");
    EXPECT_EQ(bare.glFragmentSource, "void main() { gl_FragColor = vec4(1.0); }");

    // By default the block asks for highp where the device offers it and mediump elsewhere; the
    // fast hint asks for lowp. Both are wrapped in GL_ES, so desktop GL sees no precision
    // statement.
    EXPECT_EQ(byDefault.buildPrecisionHeaders(),
              "#ifdef GL_ES\n\t\t\t\t#ifdef GL_FRAGMENT_PRECISION_HIGH\n\t\t\t\t\tprecision highp float;\n\t\t\t\t#else\n"
              "\t\t\t\t\tprecision mediump float;\n\t\t\t\t#endif\n\t\t\t\t#endif\n\t\t\t\t");
    byDefault.precisionHint = openfl::Shader::kPrecisionFast;
    EXPECT_EQ(byDefault.buildPrecisionHeaders(), "#ifdef GL_ES\n\t\t\t\tprecision lowp float;\n\t\t\t\t#endif\n\t\t\t\t");
}

TEST_F(FlxRuntimeShaderTest, TurnsEveryDeclarationIntoAParameter) {
    // The text gathers the awkward declarations: an array, a precision word, a gl_ name followed
    // by a second declaration on the same line, and one inside a comment. The commented one still
    // yields a parameter, because comments are not stripped before the search.
    const char* fragment = R"(#pragma header
uniform mat3 m;
uniform float values[4];
uniform highp float x;
uniform vec4 gl_Thing; uniform int after;
uniform float shared;
// uniform bvec2 inComment
)";
    FlxRuntimeShader s(fragment, "#pragma header\nuniform vec2 shared;\nvoid main() {\n#pragma body\n}\n");
    // What a declaration should turn into. The type is empty when the type word is not a known
    // one. length counts the components and arrayLength the rows of a matrix, so mat3 gives 9 and
    // 3; the [4] of values is not counted, which leaves 1 and 1.
    struct Want {
        const char* name;
        std::optional<ShaderParameterType> type;
        int length, arrayLength;
        bool isFloat;
    };
    const Want wants[] = {
        {"m", ShaderParameterType::MATRIX3X3, 9, 3, true},
        {"values", ShaderParameterType::FLOAT, 1, 1, true},
        // The precision word is taken as the type word and the type word as the name.
        {"float", std::nullopt, 1, 1, true},
        {"after", ShaderParameterType::INT, 1, 1, false},
        // Declared in both texts: the vertex text's kind.
        {"shared", ShaderParameterType::FLOAT2, 2, 1, true},
        {"inComment", ShaderParameterType::BOOL2, 2, 1, false},
    };
    for (const auto& w : wants) {
        auto p = s.data().getAs<ShaderParameter>(w.name);
        // This must stop the test, because p is dereferenced right after.
        ASSERT_NE(p, nullptr) << w.name;
        EXPECT_EQ(p->type, w.type) << w.name;
        EXPECT_EQ(p->length, w.length) << w.name;
        EXPECT_EQ(p->arrayLength, w.arrayLength) << w.name;
        EXPECT_EQ(p->isFloat, w.isFloat) << w.name;
    }
    // Names starting with gl_ get no parameter, yet the search goes on behind them and finds
    // "after" on the same line.
    EXPECT_EQ(s.data().get("gl_Thing"), nullptr);
    // The highp declaration was stored under "float", so its real name is unknown.
    EXPECT_EQ(s.data().get("x"), nullptr);
    // A matrix parameter also gets a buffer with one element for each of its 9 components.
    EXPECT_EQ(s.data().getAs<ShaderParameter>("m")->uniformMatrix.size(), 9u);
}

TEST_F(FlxRuntimeShaderTest, ReadsAndWritesParametersByName) {
    // The arguments are the fragment text, no vertex text, and GLSL version 130.
    const rt::Value args[] = {rt::Value("#pragma header\nuniform float f;\nuniform int n;\nuniform bool b;\n"
                                        "uniform sampler2D tex;\nvoid main() {}\n"),
                              rt::Value(), rt::Value(130)};
    auto made = rt::createInstance("flixel.addons.display.FlxRuntimeShader", args);
    ASSERT_TRUE(made.ok());
    const rt::Value shader = made.value;
    auto s = shader.asObjectOf<FlxRuntimeShader>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->_glslVersion, 130);

    testsupport::LogCapture log;
    struct Warned {
        const char* method;
        std::vector<rt::Value> args;
        const char* line;
    };
    // A name counts as not found when it is undeclared, when it is declared with another kind, or
    // when it is read before it has a value. The getFloat case relies on the last of these, so
    // this table must run before f is first set below.
    const Warned warned[] = {
        {"setFloat", {rt::Value("n"), rt::Value(0.5)}, "[WARN] Shader float property n not found."},
        {"getFloat", {rt::Value("f")}, "[WARN] Shader float property f not found."},  // never set
        {"getInt", {rt::Value("nope")}, "[WARN] Shader int property nope not found."},
        {"getBoolArray", {rt::Value("f")}, "[WARN] Shader bool[] property f not found."},
        {"setIntArray", {rt::Value("b"), rt::Value::array()}, "[WARN] Shader int[] property b not found."},
        {"setSampler2D", {rt::Value("f"), rt::Value()}, "[WARNING] Shader sampler2D property f not found."},
    };
    for (const auto& w : warned) {
        // Clearing for each case makes the count of 1 belong to this call alone.
        log.clear();
        auto r = rt::callMethod(shader, w.method, std::span<const rt::Value>(w.args));
        ASSERT_TRUE(r.ok()) << w.method;
        EXPECT_TRUE(r.value.isNull()) << w.method;
        EXPECT_EQ(log.count(w.line), 1) << w.method;
    }
    // The refused setFloat must not have left its 0.5 in the int parameter.
    EXPECT_TRUE(s->data().getAs<ShaderParameter>("n")->value.isNull());

    call(shader, "setFloat", {rt::Value("f"), rt::Value(0.5)});
    EXPECT_EQ(call(shader, "getFloat", {rt::Value("f")}), rt::Value(0.5));
    call(shader, "setInt", {rt::Value("n"), rt::Value(7)});
    EXPECT_EQ(call(shader, "getInt", {rt::Value("n")}), rt::Value(7));
    call(shader, "setBool", {rt::Value("b"), rt::Value(true)});
    EXPECT_EQ(call(shader, "getBool", {rt::Value("b")}), rt::Value(true));
    // The lists are shared both ways.
    rt::Value list = call(shader, "getFloatArray", {rt::Value("f")});
    // getFloatArray hands out the parameter's own list, not a copy, and getFloat reads its first
    // element. Writing 0.25 into the list therefore changes the parameter without a setter call.
    list.asArray()->at(0) = rt::Value(0.25);
    EXPECT_EQ(call(shader, "getFloat", {rt::Value("f")}), rt::Value(0.25));
    rt::Value mine = rt::Value::array({rt::Value(1.5)});
    call(shader, "setFloatArray", {rt::Value("f"), mine});
    // In the other direction, the parameter keeps the caller's list itself, so this compares the
    // two references and not just their contents.
    EXPECT_EQ(s->data().getAs<ShaderParameter>("f")->value.asArray(), mine.asArray());
    auto bitmap = std::make_shared<openfl::BitmapData>(2, 2);
    call(shader, "setSampler2D", {rt::Value("tex"), rt::Value(bitmap)});
    // A sampler is a ShaderInput, and its bitmap goes into input instead of value.
    EXPECT_EQ(s->data().getAs<openfl::ShaderInput>("tex")->input, bitmap);
    EXPECT_EQ(call(shader, "toString", {}), rt::Value("FlxRuntimeShader"));
}
