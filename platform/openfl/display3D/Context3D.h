// Context3D: the render context shaders build their programs on: one per live renderer, with
// the program cache keyed by the full vertex text followed by the fragment text, so shaders
// whose final texts are identical share one program (and a text that fails to build is tried,
// and reported, once).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/openfl/display3D/Program3D.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace backend {
class Renderer;
}

namespace openfl {

class Context3D : public rt::Object {
    RT_CLASS(Context3D, "openfl.display3D.Context3D")
    explicit Context3D(std::uint64_t rendererSerial = 0) : rendererSerial_(rendererSerial) {}

    // The context of the current renderer (backend::Renderer::current()); null when there is
    // none. The same renderer always gives the same context.
    static std::shared_ptr<Context3D> current();

    // Script name __programs: built programs by vertex text + fragment text.
    std::map<std::string, Program3DRef> programs;

    // A new, empty program on this context (GLSL is the only format).
    Program3DRef createProgram() const { return std::make_shared<Program3D>(rendererSerial_); }
    // The renderer behind this context, or null once it is gone.
    backend::Renderer* renderer() const;
    bool isLost() const { return renderer() == nullptr; }

private:
    std::uint64_t rendererSerial_;
};

using Context3DRef = std::shared_ptr<Context3D>;

}  // namespace openfl
