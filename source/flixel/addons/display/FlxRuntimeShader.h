// FlxRuntimeShader: a sprite shader whose GLSL texts arrive while the game runs (a mod's
// shaders/*.frag and *.vert, or a script). The texts are completed with the standard
// declarations ("#pragma header" / "#pragma body"), every attribute and uniform becomes a shader
// parameter by name, and the program is built on first use with "#version <n>" and precision
// lines; scripts read and write the parameters through typed getters and setters. A text that
// does not compile or link is reported by the engine once and the sprite draws with the default
// program. Builds on the engine's FlxGraphicsShader and its data model.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/flixel/graphics/tile/FlxGraphicsShader.h"
#include "platform/openfl/display/BitmapData.h"
#include "runtime/value/Value.h"

namespace flixel::addons::display {

class FlxRuntimeShader : public flixel::FlxGraphicsShader {
    RT_CLASS(FlxRuntimeShader, "flixel.addons.display.FlxRuntimeShader")
    // Absent sources take the defaults; [glslVersion] (absent: 120) goes into the version line.
    explicit FlxRuntimeShader(std::optional<std::string> fragmentSource = std::nullopt,
                              std::optional<std::string> vertexSource = std::nullopt,
                              std::optional<int> glslVersion = std::nullopt);

    // [SECTION] Standard texts (each begins with a line feed; lines indented with tabs)
    static const std::string BASE_VERTEX_HEADER;
    static const std::string BASE_VERTEX_BODY;
    static const std::string BASE_FRAGMENT_HEADER;
    static const std::string BASE_FRAGMENT_BODY;
    static const std::string DEFAULT_FRAGMENT_SOURCE;
    static const std::string DEFAULT_VERTEX_SOURCE;
    static const std::string PRAGMA_HEADER;
    static const std::string PRAGMA_BODY;
    static const std::string PRAGMA_PRECISION;
    static const std::string PRAGMA_VERSION;

    // The number written into the version line.
    int _glslVersion = 120;
    // Member names of this object, built once by thisHasField.
    std::optional<std::vector<std::string>> __fieldList;

    // [source] with every "#pragma header", then every "#pragma body", replaced.
    static std::string processFragmentSource(const std::string& source);
    static std::string processVertexSource(const std::string& source);
    // The precision lines for the current precision hint.
    std::string buildPrecisionHeaders() const;

    void initGL() override;
    void processGLData(const std::string& source, const std::string& storageType) override;
    // True when this object has a member called [name].
    bool thisHasField(const std::string& name);

    // [SECTION] Parameters by name. A missing name, or one of another kind, logs one warning and
    // gives null (setters change nothing); the single-value getters also warn on an unset value.
    rt::Value getBool(const std::string& name);
    rt::Value getBoolArray(const std::string& name);
    rt::Value getInt(const std::string& name);
    rt::Value getIntArray(const std::string& name);
    rt::Value getFloat(const std::string& name);
    rt::Value getFloatArray(const std::string& name);
    void setBool(const std::string& name, bool value);
    // The list itself becomes the parameter's value (not a copy).
    void setBoolArray(const std::string& name, const rt::Value& list);
    void setInt(const std::string& name, int value);
    void setIntArray(const std::string& name, const rt::Value& list);
    void setFloat(const std::string& name, double value);
    void setFloatArray(const std::string& name, const rt::Value& list);
    void setSampler2D(const std::string& name, const openfl::BitmapDataRef& bitmap);

    std::string toString() const override { return "FlxRuntimeShader"; }

private:
    // Set while the parameter lists are rebuilt: pointing members at new parameters reads
    // `data`, which must not build the program from half-built lists.
    bool scanning_ = false;
};

}  // namespace flixel::addons::display
