// GraphicsShader (openfl.display): a Shader that draws display objects. Sources left empty take
// the engine's default vertex and fragment texts (standard header expanded, version and
// precision markers kept), so a shader without sources draws like the standard program. The
// standard declarations are reachable as members by name: `bitmap` and the openfl_* names read
// and write the entries of `data`.
#pragma once

#include <string>

#include "platform/openfl/display/Shader.h"

namespace openfl {

class GraphicsShader : public Shader {
    RT_CLASS(GraphicsShader, "openfl.display.GraphicsShader")
    // Empty sources take the defaults; given sources are kept as they are. Initialises (and,
    // with a render context, builds) the shader.
    explicit GraphicsShader(const std::string& fragmentSource = "", const std::string& vertexSource = "");

    // The engine's default sources with the standard header expanded.
    static std::string defaultFragmentSource();
    static std::string defaultVertexSource();

protected:
    // Construction that sets the sources (empty: the defaults) and leaves the initialisation to
    // the derived class, so that its initGL override runs instead of this class's.
    struct DeferInit {};
    GraphicsShader(DeferInit, const std::string& fragmentSource, const std::string& vertexSource);
};

}  // namespace openfl
