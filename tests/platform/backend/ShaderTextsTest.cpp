// The standard shader texts and their marker expansion (no GPU needed).
#include "platform/backend/ShaderTexts.h"

#include <gtest/gtest.h>

using namespace backend;

TEST(ShaderTexts, DefaultSourcesExpandToCompleteGlsl120) {
    for (ShaderStage stage : {ShaderStage::Vertex, ShaderStage::Fragment}) {
        std::string text = buildShaderText(defaultShaderSource(stage), stage);
        EXPECT_EQ(text.rfind("#version 120\n", 0), 0u) << "the version line comes first";
        EXPECT_EQ(text.find("#pragma"), std::string::npos) << text;
        EXPECT_NE(text.find("#ifdef GL_ES"), std::string::npos);
        EXPECT_NE(text.find("void main"), std::string::npos);
    }
    std::string fragment = buildShaderText(defaultShaderSource(ShaderStage::Fragment), ShaderStage::Fragment);
    for (const char* name : {"openfl_Alphav", "openfl_ColorMultiplierv", "openfl_ColorOffsetv", "openfl_TextureCoordv",
                             "openfl_HasColorTransform", "openfl_TextureSize", "uniform sampler2D bitmap",
                             "hasTransform", "hasColorTransform", "vec4 flixel_texture2D(sampler2D bitmap, vec2 coord)"})
        EXPECT_NE(fragment.find(name), std::string::npos) << name;
    std::string vertex = buildShaderText(defaultShaderSource(ShaderStage::Vertex), ShaderStage::Vertex);
    for (const char* name : {"attribute float openfl_Alpha", "attribute vec4 openfl_ColorMultiplier",
                             "attribute vec4 openfl_ColorOffset", "attribute vec4 openfl_Position",
                             "attribute vec2 openfl_TextureCoord", "uniform mat4 openfl_Matrix",
                             "attribute float alpha", "attribute vec4 colorMultiplier", "attribute vec4 colorOffset",
                             "gl_Position = openfl_Matrix * openfl_Position"})
        EXPECT_NE(vertex.find(name), std::string::npos) << name;
}

TEST(ShaderTexts, MarkersAreReplacedWhereTheyStand) {
    struct Case {
        const char* source;
        const char* mustContain;
        const char* mustNotContain;
    };
    const Case cases[] = {
        // No header marker: no standard declarations, and no version line unless asked for.
        {"void main() { gl_FragColor = vec4(1.0); }", "void main()", "#version"},
        {"#pragma version\nvoid main() {}", "#version 120\n", "#pragma"},
        // Every header marker is replaced, the second one too.
        {"#pragma header\n#pragma header\nvoid main() {}", "uniform sampler2D bitmap", "#pragma header"},
    };
    for (const Case& c : cases) {
        std::string text = buildShaderText(c.source, ShaderStage::Fragment);
        EXPECT_NE(text.find(c.mustContain), std::string::npos) << c.source;
        EXPECT_EQ(text.find(c.mustNotContain), std::string::npos) << c.source;
    }
    std::string twice = expandShaderHeader("#pragma header\n#pragma header\n", ShaderStage::Fragment);
    std::size_t first = twice.find("uniform sampler2D bitmap");
    EXPECT_NE(twice.find("uniform sampler2D bitmap", first + 1), std::string::npos);
    EXPECT_NE(shaderPrecisionLines(false).find("precision lowp float;"), std::string::npos);
    EXPECT_NE(shaderPrecisionLines(true).find("precision highp float;"), std::string::npos);
    EXPECT_EQ(replaceAll("aXbXXc", "X", "--"), "a--b----c");
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
}
