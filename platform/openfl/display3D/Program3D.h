// Program3D: one GLSL program built on a render context. It remembers the renderer that built
// it; once that renderer is gone the program is dead (id 0, no locations).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend/ShaderBinding.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace openfl {

class Program3D : public rt::Object {
    RT_CLASS(Program3D, "openfl.display3D.Program3D")
    // A program of the renderer with serial [rendererSerial]; nothing built yet.
    explicit Program3D(std::uint64_t rendererSerial = 0) : rendererSerial_(rendererSerial) {}

    // Compiles and links [vertexText] and [fragmentText] (final texts). On failure logs one
    // line "SHADER: ..." with the driver's reason and keeps no program; returns success.
    bool uploadSources(const std::string& vertexText, const std::string& fragmentText);
    // The renderer's program id; 0 before a successful upload or once the renderer is gone.
    backend::ProgramId glProgram() const;
    // Location of a uniform / an attribute; -1 when unknown or without a program.
    int getUniformLocation(const std::string& name) const;
    int getAttributeLocation(const std::string& name) const;
    // The reason the last upload failed ("" after a success).
    const std::string& error() const { return error_; }

private:
    std::uint64_t rendererSerial_;
    backend::ProgramId id_ = 0;
    std::string error_;
};

using Program3DRef = std::shared_ptr<Program3D>;

}  // namespace openfl
