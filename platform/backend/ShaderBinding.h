// ShaderBinding: what a renderer needs of a runtime shader for one draw: the program to draw
// with and the values to upload (uniform and attribute parameters, extra sampler inputs). The
// shader objects of the display layer fill it (through RenderSource.h); the renderers apply
// it, and the headless renderer records it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/DrawCommands.h"

namespace backend {

// A program the renderer compiled; 0 means none (the draw uses the standard program).
using ProgramId = std::uint64_t;

enum class ShaderValueKind : std::uint8_t { Bool, Int, Float };

// One parameter's values as the GPU takes them.
struct ShaderValueUpload {
    std::string name;
    // Uniform or attribute location in the program.
    int location = -1;
    ShaderValueKind kind = ShaderValueKind::Float;
    // Components per element: 1..4 for scalars and vectors; for a square matrix, its size
    // squared (4, 9, 16) with [matrixSize] 2, 3 or 4.
    int components = 1;
    int matrixSize = 0;
    bool uniform = true;
    // Float parameters fill [floats]; Bool and Int parameters fill [ints] (Bool as 0 / 1).
    std::vector<float> floats;
    std::vector<int> ints;
    // Elements uploaded (an array uniform has several): value count / components, at least 1.
    int count() const {
        std::size_t n = kind == ShaderValueKind::Float ? floats.size() : ints.size();
        return components > 0 ? static_cast<int>(n / static_cast<std::size_t>(components)) : 0;
    }
};

// A sampler input other than the draw's own texture.
struct ShaderSamplerUpload {
    std::string name;
    int location = -1;
    TextureHandle texture = 0;
};

struct ShaderBinding {
    ProgramId program = 0;
    std::vector<ShaderValueUpload> values;
    std::vector<ShaderSamplerUpload> samplers;
};

}  // namespace backend
