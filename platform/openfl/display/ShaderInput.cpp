/*
 * Publishes a sampler declaration's members to scripts by member pointer, with `isUniform`
 * appearing under its script name `__isUniform`.
 */
#include "platform/openfl/display/ShaderInput.h"

#include "platform/openfl/display/BitmapData.h"
#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

void ShaderInput::reflect(rt::ClassBuilder<ShaderInput>& c) {
    c.base<rt::Object>()
        .constructor<>()
        .field("name", &ShaderInput::name)
        .field("input", &ShaderInput::input)
        .field("index", &ShaderInput::index)
        .field("__isUniform", &ShaderInput::isUniform);
}

}  // namespace openfl
