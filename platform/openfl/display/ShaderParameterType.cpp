/*
 * Maps GLSL type words to a kind, component count, matrix size and element class, and registers
 * the kinds as a script enum. The lookup is a plain search of a constant table, and its result is
 * what `ShaderParameter::create` copies into a new parameter.
 */
#include "platform/openfl/display/ShaderParameterType.h"

#include <array>

#include "runtime/reflect/Registry.h"

namespace openfl {

ShaderTypeInfo shaderTypeOf(std::string_view word) {
    using T = ShaderParameterType;
    using E = ShaderElement;
    struct Row {
        std::string_view word;
        T type;
        int length, arrayLength;
        E element;
    };
    // The array size has to follow the row count: extra rows do not compile, and missing ones
    // would leave zeroed rows whose empty word matches an empty [word]. Non-square matrices carry
    // 1, 1, so mat2x3 does not report 6 components.
    static constexpr std::array<Row, 31> table{{
        {"bool", T::BOOL, 1, 1, E::Bool},           {"bvec2", T::BOOL2, 2, 1, E::Bool},
        {"bvec3", T::BOOL3, 3, 1, E::Bool},         {"bvec4", T::BOOL4, 4, 1, E::Bool},
        {"float", T::FLOAT, 1, 1, E::Float},        {"double", T::FLOAT, 1, 1, E::Float},
        {"vec2", T::FLOAT2, 2, 1, E::Float},        {"dvec2", T::FLOAT2, 2, 1, E::Float},
        {"vec3", T::FLOAT3, 3, 1, E::Float},        {"dvec3", T::FLOAT3, 3, 1, E::Float},
        {"vec4", T::FLOAT4, 4, 1, E::Float},        {"dvec4", T::FLOAT4, 4, 1, E::Float},
        {"int", T::INT, 1, 1, E::Int},              {"uint", T::INT, 1, 1, E::Int},
        {"ivec2", T::INT2, 2, 1, E::Int},           {"uvec2", T::INT2, 2, 1, E::Int},
        {"ivec3", T::INT3, 3, 1, E::Int},           {"uvec3", T::INT3, 3, 1, E::Int},
        {"ivec4", T::INT4, 4, 1, E::Int},           {"uvec4", T::INT4, 4, 1, E::Int},
        {"mat2", T::MATRIX2X2, 4, 2, E::Float},     {"mat2x2", T::MATRIX2X2, 4, 2, E::Float},
        {"mat2x3", T::MATRIX2X3, 1, 1, E::Float},   {"mat2x4", T::MATRIX2X4, 1, 1, E::Float},
        {"mat3x2", T::MATRIX3X2, 1, 1, E::Float},   {"mat3", T::MATRIX3X3, 9, 3, E::Float},
        {"mat3x3", T::MATRIX3X3, 9, 3, E::Float},   {"mat3x4", T::MATRIX3X4, 1, 1, E::Float},
        {"mat4x2", T::MATRIX4X2, 1, 1, E::Float},   {"mat4x3", T::MATRIX4X3, 1, 1, E::Float},
        {"mat4", T::MATRIX4X4, 16, 4, E::Float},
    }};
    // Answered outside the table with the same values as its "mat4" row; a change to one belongs
    // in the other too.
    if (word == "mat4x4") return {T::MATRIX4X4, 16, 4, E::Float};
    for (const Row& r : table)
        if (r.word == word) return {r.type, r.length, r.arrayLength, r.element};
    // An unlisted word gets the struct's defaults: no kind, length 1, arrayLength 1, element
    // Float.
    return {};
}

void registerShaderParameterType() {
    using T = ShaderParameterType;
    // Scripts see these names, so renaming one changes what they can refer to. A kind added to the
    // enum needs its pair here as well.
    rt::registerEnum<T>("openfl.display.ShaderParameterType",
                        {{"BOOL", T::BOOL},           {"BOOL2", T::BOOL2},         {"BOOL3", T::BOOL3},
                         {"BOOL4", T::BOOL4},         {"FLOAT", T::FLOAT},         {"FLOAT2", T::FLOAT2},
                         {"FLOAT3", T::FLOAT3},       {"FLOAT4", T::FLOAT4},       {"INT", T::INT},
                         {"INT2", T::INT2},           {"INT3", T::INT3},           {"INT4", T::INT4},
                         {"MATRIX2X2", T::MATRIX2X2}, {"MATRIX2X3", T::MATRIX2X3}, {"MATRIX2X4", T::MATRIX2X4},
                         {"MATRIX3X2", T::MATRIX3X2}, {"MATRIX3X3", T::MATRIX3X3}, {"MATRIX3X4", T::MATRIX3X4},
                         {"MATRIX4X2", T::MATRIX4X2}, {"MATRIX4X3", T::MATRIX4X3}, {"MATRIX4X4", T::MATRIX4X4}});
}

}  // namespace openfl
