// ShaderParameterType: the kind of a shader parameter, from the GLSL type word of its
// declaration. Registered as the enum "openfl.display.ShaderParameterType", numbered 0..20 in
// this order.
#pragma once

#include <optional>
#include <string_view>

namespace openfl {

enum class ShaderParameterType {
    BOOL, BOOL2, BOOL3, BOOL4,
    FLOAT, FLOAT2, FLOAT3, FLOAT4,
    INT, INT2, INT3, INT4,
    MATRIX2X2, MATRIX2X3, MATRIX2X4, MATRIX3X2, MATRIX3X3, MATRIX3X4, MATRIX4X2, MATRIX4X3, MATRIX4X4,
};

// Element class of a parameter: what its value list holds.
enum class ShaderElement { Bool, Int, Float };

// What a GLSL type word declares.
struct ShaderTypeInfo {
    // No kind for a word outside the table (such a declaration is still a Float parameter).
    std::optional<ShaderParameterType> type;
    // Components per element (matrices 2×2, 3×3, 4×4: 4, 9, 16; other matrices 1).
    int length = 1;
    // Rows of a square matrix (2, 3, 4); 1 otherwise.
    int arrayLength = 1;
    ShaderElement element = ShaderElement::Float;
};

// The kind, sizes and element class of the type word [word] ("vec4", "mat3", "bvec2", ...).
ShaderTypeInfo shaderTypeOf(std::string_view word);

// Registers the enum with the class registry (called from the platform class list).
void registerShaderParameterType();

}  // namespace openfl
