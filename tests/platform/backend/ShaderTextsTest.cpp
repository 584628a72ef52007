// The standard shader texts and their marker expansion (no GPU needed).
#include "platform/backend/ShaderTexts.h"

#include <gtest/gtest.h>

using namespace backend;

// Expands both default sources and looks for the declarations that shader code relies on by name.
// Renaming one in the standard header breaks the texts that use it, so the lists below act as a
// contract.
TEST(ShaderTexts, DefaultSourcesExpandToCompleteGlsl120) {
    for (ShaderStage stage : {ShaderStage::Vertex, ShaderStage::Fragment}) {
        std::string text = buildShaderText(defaultShaderSource(stage), stage);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. GLSL allows nothing but comments and white space ahead of the version line.
        EXPECT_EQ(text.rfind("#version 120\n", 0), 0u) << "the version line comes first";
        // No marker may survive the expansion, whichever kind it was.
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
    // Each row names one text that must appear in the result and one that must not. The first
    // source has no marker at all, so it gains no version line.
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
    // The second search starts one past the first hit, so it succeeds only if the declaration is
    // there twice. Had the first search failed, adding one to npos would wrap to 0 and the second
    // would fail as well.
    std::size_t first = twice.find("uniform sampler2D bitmap");
    EXPECT_NE(twice.find("uniform sampler2D bitmap", first + 1), std::string::npos);
    EXPECT_NE(shaderPrecisionLines(false).find("precision lowp float;"), std::string::npos);
    EXPECT_NE(shaderPrecisionLines(true).find("precision highp float;"), std::string::npos);
    EXPECT_EQ(replaceAll("aXbXXc", "X", "--"), "a--b----c");
    // Matches are taken from the left and do not overlap: the first two letters become "b" and the
    // third is left over, giving "ba".
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
}

// A pair of shaders counts as alike only if its output cannot depend on where in the target a
// fragment lands. The check reads the texts alone, so it answers false for constructs it cannot
// follow, such as token pasting, as well as for real uses of the position.
TEST(ShaderTexts, OnlyTextsThatIgnoreWhereAFragmentLiesDrawAlikeInAnyTarget) {
    const std::string vertex = buildShaderText(defaultShaderSource(ShaderStage::Vertex), ShaderStage::Vertex);
    const std::string fragment = buildShaderText(defaultShaderSource(ShaderStage::Fragment), ShaderStage::Fragment);
    // Wraps one statement in a fragment shader with the standard header, so the rows differ only
    // in that statement.
    auto frag = [](const char* body) {
        return buildShaderText(std::string("#pragma header\nvoid main() {\n") + body + "\n}\n", ShaderStage::Fragment);
    };
    // The body marker brings in the standard vertex steps first and the extra statement runs after
    // them. It can therefore overwrite a varying, as the rows that assign openfl_TextureCoordv do.
    auto vert = [](const char* body) {
        return buildShaderText(std::string("#pragma header\nvoid main() {\n#pragma body\n") + body + "\n}\n",
                               ShaderStage::Vertex);
    };
    struct Case {
        std::string vertex, fragment;
        bool alike;
        const char* what;
    };
    // The rows that expect true matter as much as the others: a check that always said false would
    // pass the rest. On the vertex side, writing a constant to a varying is fine, but letting the
    // position or the matrix flow into one is not, since the fragment shader could then read the
    // placement.
    const Case cases[] = {
        {vertex, fragment, true, "the default texts"},
        {vertex, frag("gl_FragColor = flixel_texture2D(bitmap, openfl_TextureCoordv).bgra;"), true, "a colour swap"},
        {vertex, frag("gl_FragData[0] = vec4(1.0);"), true, "gl_FragData"},
        {vert("openfl_Alphav = 0.5;"), fragment, true, "a vertex step that adds to the standard one"},
        {vertex, frag("gl_FragColor = vec4(gl_FragCoord.y / 720.0);"), false, "the window position"},
        {vertex, frag("gl_FragColor = gl_FrontFacing ? vec4(1.0) : vec4(0.0);"), false, "the facing"},
        {vertex, frag("gl_FragColor = vec4(dFdy(openfl_TextureCoordv.y));"), false, "a derivative"},
        {vertex, frag("gl_FragColor = vec4(fwidth(openfl_TextureCoordv.x));"), false, "a derivative's width"},
        {vertex, frag("gl_FragColor = vec4(gl_DepthRange.near);"), false, "any other built-in"},
        {vertex, "#define P(a, b) a##b\n" + fragment, false, "token pasting"},
        {vert("openfl_TextureCoordv = openfl_Position.xy;"), fragment, false, "the position in a varying"},
        {vert("openfl_TextureCoordv = gl_Position.xy;"), fragment, false, "gl_Position read back"},
        {vert("openfl_TextureCoordv = openfl_Matrix[0].xy;"), fragment, false, "the matrix in a varying"},
        {vert("gl_PointSize = 2.0;"), fragment, false, "another vertex built-in"},
        {buildShaderText("#pragma header\nvoid main() { gl_Position = openfl_Position; }\n", ShaderStage::Vertex),
         fragment, false, "a placement of its own"},
    };
    for (const Case& c : cases) EXPECT_EQ(drawsAlikeInAnyTarget(c.vertex, c.fragment), c.alike) << c.what;
}
