// Shader (openfl.display): a GLSL program given as text, its parameters and inputs by name, and
// its program on the render context. GLSL 1.20 sources are written against the standard header
// (see platform/backend/ShaderTexts.h): "#pragma header" / "#pragma body" take the standard
// declarations and statements, "#pragma precision" / "#pragma version" are filled when the
// program is built.
//
// Initialisation (initGL, script name __initGL, overridable): when the sources changed or no
// parameter lists exist, the lists are rebuilt by scanning the vertex text for attributes and
// uniforms and the fragment text for uniforms (processGLData, __processGLData); then, when a
// render context exists and no program is held, the final texts are built and the program is
// taken from the context's cache or created (createGLProgram, __createGLProgram), and every
// input and parameter gets its GPU location as `index`. It runs at construction, before each
// draw while no program is held, and whenever `data` is read while no program is held.
//
// C++ names stand for the script names with two leading underscores (__paramBool, __context,
// __glSourceDirty, ...); the reflect block lists them all.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/ShaderBinding.h"
#include "platform/openfl/display/ShaderData.h"
#include "platform/openfl/display/ShaderInput.h"
#include "platform/openfl/display/ShaderParameter.h"
#include "platform/openfl/display3D/Context3D.h"
#include "runtime/reflect/ClassDecl.h"

namespace openfl {

class Shader : public rt::Object {
    RT_CLASS(Shader, "openfl.display.Shader")
    // Precision hints: FULL asks for highp where the GPU has it.
    static constexpr int kPrecisionFast = 0;
    static constexpr int kPrecisionFull = 1;

    Shader();
    ~Shader() override;

    // Sources as set (standard markers may still stand in them).
    std::string glFragmentSource;
    std::string glVertexSource;
    int precisionHint = kPrecisionFull;

    // Parameters and inputs by name; reading it initialises the shader while no program exists.
    ShaderData& data();

    // [SECTION] Engine data model (script names with "__")
    bool glSourceDirty = false;            // __glSourceDirty
    bool isGenerated = false;              // __isGenerated
    Context3DRef context;                  // __context
    Program3DRef program;                  // program
    backend::ProgramId glProgram = 0;      // glProgram: 0 without a built program
    std::optional<std::vector<ShaderInputRef>> inputBitmapData;  // __inputBitmapData
    std::optional<std::vector<ShaderParameterRef>> paramBool;    // __paramBool
    std::optional<std::vector<ShaderParameterRef>> paramFloat;   // __paramFloat
    std::optional<std::vector<ShaderParameterRef>> paramInt;     // __paramInt
    // Standard declarations found by the scan (null until found).
    ShaderInputRef bitmap;                     // __bitmap ("bitmap")
    ShaderInputRef texture;                    // __texture ("openfl_Texture")
    ShaderParameterRef hasColorTransformParam; // __hasColorTransform ("openfl_HasColorTransform")
    ShaderParameterRef alphaParam;             // __alpha ("openfl_Alpha")
    ShaderParameterRef colorMultiplierParam;   // __colorMultiplier
    ShaderParameterRef colorOffsetParam;       // __colorOffset
    ShaderParameterRef matrixParam;            // __matrix
    ShaderParameterRef positionParam;          // __position
    ShaderParameterRef textureCoordParam;      // __textureCoord
    ShaderParameterRef textureSizeParam;       // __textureSize

    virtual void initGL();
    // Scans [source] for declarations of [storageType] ("attribute" or "uniform") and adds an
    // input or parameter for each new one.
    virtual void processGLData(const std::string& source, const std::string& storageType);
    // A new program on the context built from the final texts (its glProgram() is 0 when the
    // texts do not build: that failure is logged once, and the shader draws unshaded).
    Program3DRef createGLProgram(const std::string& vertexText, const std::string& fragmentText);
    // The final text of a source: markers expanded, precision lines and "#version [version]".
    std::string finalText(const std::string& source, bool vertex, int version = 120) const;

    // Stores a new declaration: appends it to its list, records the standard names, and puts it
    // in data under its name. Overrides of processGLData call these.
    void addInput(const ShaderInputRef& input);
    void addParameter(const ShaderParameterRef& parameter);
    // As addInput / addParameter for a declaration whose name `data` does not hold yet, after
    // resetGLData: its standard member is [standard] (null: none), so no name is compared. For
    // shaders that copy another's declarations instead of scanning.
    void appendInput(const ShaderInputRef& input, ShaderInputRef Shader::*standard);
    void appendParameter(const ShaderParameterRef& parameter, ShaderParameterRef Shader::*standard);
    // Makes room in the lists and `data` for that many declarations of each kind (after
    // resetGLData).
    void reserveDeclarations(std::size_t inputs, std::size_t bools, std::size_t floats, std::size_t ints);

    // Makes sure the shader is initialised on the current render context (a context that was
    // lost, or replaced by a newer renderer's, drops the program first).
    void prepare();

    // The handle draw commands carry for this shader (never 0).
    backend::ShaderHandle handle() const {
        if (!registered_) registerHandle();
        return handle_;
    }
    // [object]'s handle when it is a Shader, else 0.
    static backend::ShaderHandle handleOf(const rt::ObjectRef& object);
    // The live shader behind [handle], or null.
    static std::shared_ptr<Shader> fromHandle(backend::ShaderHandle handle);
    // Prepares the shader of [handle] and fills [out] with its program and the values to upload
    // (the names the renderer fills itself are left out); false (and [out] emptied) for an
    // unknown handle. [out] may hold an earlier binding: its storage is reused, so a renderer
    // that keeps one binding per shader refills it each frame without allocating.
    static bool bindingFor(backend::ShaderHandle handle, backend::ShaderBinding& out);
    void fillBinding(backend::ShaderBinding& out);

    virtual void destroy();

protected:
    // Drops the program and empties the inputs, the parameter lists and `data`, and clears
    // glSourceDirty, so that the scans that follow rebuild them (for initGL and its overrides).
    void resetGLData();
    // Takes the program of the final texts [vertex] and [fragment] from the context's cache, or
    // builds and caches it, then finds the location of every input and parameter in it (for
    // initGL and its overrides).
    void linkProgram(const std::string& vertex, const std::string& fragment);
    // linkProgram's two steps. takeProgram takes the program of [vertex] and [fragment], cached
    // on the context under [key] (vertex + fragment), or builds and caches it; false when it has
    // no GL program. locateDeclarations finds every input's and parameter's location in it.
    bool takeProgram(const std::string& vertex, const std::string& fragment, const std::string& key);
    void locateDeclarations();

private:
    // Enters the shader in the table of live handles (on its first handle()).
    void registerHandle() const;

    ShaderData data_;
    backend::ShaderHandle handle_;
    mutable bool registered_ = false;
};

using ShaderRef = std::shared_ptr<Shader>;

}  // namespace openfl
