/*
 * Supplies the built-in shader texts and turns a source with markers into compilable GLSL by plain
 * text replacement. buildShaderText runs the steps in order: header, body, precision, version,
 * each over the result of the one before. drawsAlikeInAnyTarget needs the finished texts, as it
 * cannot see names that a marker has yet to bring in.
 */
#include "platform/backend/ShaderTexts.h"

#include <cctype>

#include "platform/backend/ShaderSources.inc"

namespace backend {

namespace {

// GLSL accepts #version only ahead of other code, so its marker leads and the precision marker
// follows.
constexpr std::string_view kSpriteVertex = R"glsl(#pragma version
#pragma precision
attribute vec4 openfl_Position;
attribute vec2 openfl_TextureCoord;
attribute vec4 color;
varying vec2 texCoord;
varying vec4 tint;
uniform mat4 openfl_Matrix;
void main(void) {
	texCoord = openfl_TextureCoord;
	tint = color;
	gl_Position = openfl_Matrix * openfl_Position;
}
)glsl";

// Colours are premultiplied, so one product fades all four channels: texel (0.5, 0, 0, 0.5) times
// a tint of 0.5 throughout gives (0.25, 0, 0, 0.25).
constexpr std::string_view kSpriteFragment = R"glsl(#pragma version
#pragma precision
varying vec2 texCoord;
varying vec4 tint;
uniform sampler2D bitmap;
void main(void) {
	vec4 color = texture2D(bitmap, texCoord);
	gl_FragColor = color * tint;
}
)glsl";

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Calls [visit] with every identifier-like word of [text], in order.
template <typename Visit>
void forEachName(std::string_view text, Visit visit) {
    for (std::size_t i = 0; i < text.size();) {
        if (!isNameChar(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isNameChar(text[end])) ++end;
        visit(text.substr(i, end - i));
        i = end;
    }
}

}  // namespace

bool drawsAlikeInAnyTarget(std::string_view vertexText, std::string_view fragmentText) {
    // Pasting could build a name the word scan never sees.
    if (vertexText.find("##") != std::string_view::npos || fragmentText.find("##") != std::string_view::npos)
        return false;
    bool alike = true;
    // Both names must occur twice, once declared and once in the placement statement, as in
    // kSpriteVertex. Words in GLSL comments count too, so an extra mention there gives false.
    int position = 0, matrix = 0;
    forEachName(vertexText, [&](std::string_view name) {
        if (name == "openfl_Position") ++position;
        else if (name == "openfl_Matrix") ++matrix;
        else if (name.starts_with("gl_") && name != "gl_Position") alike = false;
    });
    constexpr std::string_view kPlacement = "gl_Position = openfl_Matrix * openfl_Position;";
    const std::size_t placed = vertexText.find(kPlacement);
    // The search from placed + 1 skips the statement's own gl_Position, so a second use before or
    // after it is refused.
    if (!alike || position != 2 || matrix != 2 || placed == std::string_view::npos ||
        vertexText.find("gl_Position", placed + 1) != std::string_view::npos ||
        vertexText.substr(0, placed).find("gl_Position") != std::string_view::npos)
        return false;
    // The prefixes also catch variants such as dFdxFine and fwidthCoarse.
    forEachName(fragmentText, [&](std::string_view name) {
        if (name.starts_with("gl_") ? name != "gl_FragColor" && name != "gl_FragData"
                                    : name.starts_with("dFd") || name.starts_with("fwidth"))
            alike = false;
    });
    return alike;
}

std::string_view standardShaderHeader(ShaderStage stage) {
    return stage == ShaderStage::Vertex ? glsl::kVertexHeader : glsl::kFragmentHeader;
}

std::string_view standardShaderBody(ShaderStage stage) {
    return stage == ShaderStage::Vertex ? glsl::kVertexBody : glsl::kFragmentBody;
}

std::string_view defaultShaderSource(ShaderStage stage) {
    return stage == ShaderStage::Vertex ? glsl::kDefaultVertex : glsl::kDefaultFragment;
}

std::string_view spriteShaderSource(ShaderStage stage) {
    return stage == ShaderStage::Vertex ? kSpriteVertex : kSpriteFragment;
}

std::string replaceAll(std::string_view text, std::string_view marker, std::string_view with) {
    std::string out;
    // An empty marker would match at the same place forever.
    if (marker.empty()) return std::string(text);
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = text.find(marker, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(with);
        // Continues in the source text, so inserted text is not searched again: "a" to "aa" turns
        // "aba" into "aabaa".
        pos = hit + marker.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string expandShaderHeader(std::string_view source, ShaderStage stage) {
    // Header first, so a body marker inside the header text would be expanded as well.
    std::string withHeader = replaceAll(source, "#pragma header", standardShaderHeader(stage));
    return replaceAll(withHeader, "#pragma body", standardShaderBody(stage));
}

std::string shaderPrecisionLines(bool fullPrecision) {
    std::string statement = fullPrecision ? "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
                                            "precision highp float;\n"
                                            "#else\n"
                                            "precision mediump float;\n"
                                            "#endif\n"
                                          : "precision lowp float;\n";
    return "#ifdef GL_ES\n" + statement + "#endif\n";
}

std::string buildShaderText(std::string_view source, ShaderStage stage, int version, bool fullPrecision) {
    std::string text = expandShaderHeader(source, stage);
    text = replaceAll(text, "#pragma precision", shaderPrecisionLines(fullPrecision));
    // The marker's own line end stays, so version 120 gives "#version 120" and then an empty line.
    return replaceAll(text, "#pragma version", "#version " + std::to_string(version) + "\n");
}

}  // namespace backend
