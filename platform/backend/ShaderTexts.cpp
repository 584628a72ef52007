#include "platform/backend/ShaderTexts.h"

#include "platform/backend/ShaderSources.inc"

namespace backend {

namespace {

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

}  // namespace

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
    if (marker.empty()) return std::string(text);
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = text.find(marker, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(with);
        pos = hit + marker.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string expandShaderHeader(std::string_view source, ShaderStage stage) {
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
    return replaceAll(text, "#pragma version", "#version " + std::to_string(version) + "\n");
}

}  // namespace backend
