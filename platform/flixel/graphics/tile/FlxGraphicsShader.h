// FlxGraphicsShader: the engine's shader for sprites: a GraphicsShader with full precision whose
// default vertex program adds the per-sprite `alpha`, `colorMultiplier` and `colorOffset`
// attributes and the `hasColorTransform` / `hasTransform` switches, all filled by the renderer
// on every draw. Those names are members by name too (entries of `data`).
#pragma once

#include <string>

#include "platform/openfl/display/GraphicsShader.h"

namespace flixel {

class FlxGraphicsShader : public openfl::GraphicsShader {
    RT_CLASS(FlxGraphicsShader, "flixel.graphics.tile.FlxGraphicsShader")
    // Empty sources take the defaults (see GraphicsShader).
    explicit FlxGraphicsShader(const std::string& fragmentSource = "", const std::string& vertexSource = "");

protected:
    // Sets the sources and full precision; the derived class initialises (see GraphicsShader).
    FlxGraphicsShader(DeferInit d, const std::string& fragmentSource, const std::string& vertexSource)
        : GraphicsShader(d, fragmentSource, vertexSource) {
        precisionHint = kPrecisionFull;
    }
};

}  // namespace flixel
