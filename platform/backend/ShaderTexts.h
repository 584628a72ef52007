// ShaderTexts: the engine's standard GLSL texts and the marker expansion that turns a shader
// source into the text the GPU compiles. Sources are GLSL 1.20 against a fixed header:
// "#pragma header" / "#pragma body" take the standard declarations and statements, then
// "#pragma precision" takes the precision lines (used under GL_ES only) and "#pragma version"
// the version line. The default vertex and fragment sources draw a textured quad with the
// draw's alpha and colour transform; every quad of the standard program goes through them.
#pragma once

#include <string>
#include <string_view>

namespace backend {

enum class ShaderStage { Vertex, Fragment };

// The declarations "#pragma header" stands for in [stage]'s sources.
std::string_view standardShaderHeader(ShaderStage stage);
// The statements "#pragma body" stands for in [stage]'s sources.
std::string_view standardShaderBody(ShaderStage stage);
// The source used when a shader gives none for [stage].
std::string_view defaultShaderSource(ShaderStage stage);
// The renderer's sprite program for quads without a colour transform: the texture times one
// premultiplied vertex colour (attribute `color`, normalised bytes) and nothing else. Quads with
// colour offsets or multipliers above 1, and runtime shaders, use the default sources instead.
std::string_view spriteShaderSource(ShaderStage stage);

// [source] with every "#pragma header" replaced by the standard header, then every
// "#pragma body" by the standard body of [stage]. Other markers stay.
std::string expandShaderHeader(std::string_view source, ShaderStage stage);
// The precision lines: highp where the GPU offers it (else mediump) when [fullPrecision], else
// lowp; all inside "#ifdef GL_ES", so desktop GL ignores them.
std::string shaderPrecisionLines(bool fullPrecision);
// The text to compile: [source] expanded as above, then "#pragma precision" and
// "#pragma version" replaced ("#version [version]").
std::string buildShaderText(std::string_view source, ShaderStage stage, int version = 120, bool fullPrecision = true);

// True when a program of the final texts [vertexText] and [fragmentText] gives the same pixels
// drawn into a camera's own buffer as drawn straight into the window, whose rows run the other
// way and whose origin is elsewhere: the vertex stage places quads only by the standard
// statement "gl_Position = openfl_Matrix * openfl_Position;" (those names appear nowhere else
// but in their declarations), and the fragment stage reads nothing of where a fragment lies:
// no built-in but gl_FragColor and gl_FragData (not gl_FragCoord or gl_FrontFacing), no
// derivatives. Any other gl_ name, or token pasting, counts as depending on the target.
bool drawsAlikeInAnyTarget(std::string_view vertexText, std::string_view fragmentText);

// Every non-overlapping occurrence of [marker] in [text] replaced by [with], left to right.
std::string replaceAll(std::string_view text, std::string_view marker, std::string_view with);

}  // namespace backend
