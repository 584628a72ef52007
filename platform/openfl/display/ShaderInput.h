// ShaderInput: a sampler declaration of a shader and the bitmap bound to it. The renderer binds
// `input` to the sampler on each draw; the input named "bitmap" is the draw's own texture.
#pragma once

#include <memory>
#include <string>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace openfl {

class BitmapData;

class ShaderInput : public rt::Object {
    RT_CLASS(ShaderInput, "openfl.display.ShaderInput")
    ShaderInput() = default;

    std::string name;
    // The bitmap sampled (null: nothing bound).
    std::shared_ptr<BitmapData> input;
    // Sampler uniform location; -1 until a program is built.
    int index = -1;
    // Script name __isUniform.
    bool isUniform = true;
};

using ShaderInputRef = std::shared_ptr<ShaderInput>;

}  // namespace openfl
