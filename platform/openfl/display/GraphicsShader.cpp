/*
 * Fills in the default text for whichever source was left empty, and exposes the standard
 * declarations to reflection by name. The constructor stores both sources, marks them dirty and
 * runs initGL, which scans them into data and links when there is a context. The reflected members
 * hold nothing themselves: each reads or writes the data entry of its name.
 */
#include "platform/openfl/display/GraphicsShader.h"

#include "platform/backend/ShaderTexts.h"
#include "platform/openfl/display/BitmapData.h"
#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

std::string GraphicsShader::defaultFragmentSource() {
    using backend::ShaderStage;
    return backend::expandShaderHeader(backend::defaultShaderSource(ShaderStage::Fragment), ShaderStage::Fragment);
}

std::string GraphicsShader::defaultVertexSource() {
    using backend::ShaderStage;
    return backend::expandShaderHeader(backend::defaultShaderSource(ShaderStage::Vertex), ShaderStage::Vertex);
}

GraphicsShader::GraphicsShader(const std::string& fragmentSource, const std::string& vertexSource)
    : GraphicsShader(DeferInit{}, fragmentSource, vertexSource) {
    initGL();
}

GraphicsShader::GraphicsShader(DeferInit, const std::string& fragmentSource, const std::string& vertexSource) {
    glFragmentSource = fragmentSource.empty() ? defaultFragmentSource() : fragmentSource;
    glVertexSource = vertexSource.empty() ? defaultVertexSource() : vertexSource;
    glSourceDirty = true;
}

namespace {

// A member that is the entry of `data` under [name] (reads give null when there is none).
template <class T>
void dataMember(rt::ClassBuilder<T>& c, const char* name) {
    // The lambdas keep the bare pointer, so the name must outlive the class description; reflect
    // passes string literals.
    c.property(name, [name](T& s) { return s.data().get(name); },
               [name](T& s, const rt::ObjectRef& v) {
                   // A null write is dropped, so the declared entry stays in place.
                   if (v) s.data().set(name, v);
               });
}

}  // namespace

void GraphicsShader::reflect(rt::ClassBuilder<GraphicsShader>& c) {
    c.base<Shader>().constructor<>();
    for (const char* name : {"bitmap", "openfl_Alpha", "openfl_ColorMultiplier", "openfl_ColorOffset",
                             "openfl_Position", "openfl_TextureCoord", "openfl_Matrix", "openfl_HasColorTransform",
                             "openfl_TextureSize"})
        dataMember(c, name);
}

}  // namespace openfl
