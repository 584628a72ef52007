#include "platform/flixel/graphics/tile/FlxGraphicsShader.h"

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

FlxGraphicsShader::FlxGraphicsShader(const std::string& fragmentSource, const std::string& vertexSource)
    : GraphicsShader(fragmentSource, vertexSource) {
    // Already full from Shader's default; set again in case a base ever changes it.
    precisionHint = kPrecisionFull;
}

void FlxGraphicsShader::reflect(rt::ClassBuilder<FlxGraphicsShader>& c) {
    c.base<openfl::GraphicsShader>().constructor<>();
    for (const char* name : {"alpha", "colorMultiplier", "colorOffset", "hasColorTransform", "hasTransform"})
        c.property(name, [name](FlxGraphicsShader& s) { return s.data().get(name); },
                   [name](FlxGraphicsShader& s, const rt::ObjectRef& v) {
                       if (v) s.data().set(name, v);
                   });
}

}  // namespace flixel
