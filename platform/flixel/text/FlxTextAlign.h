// FlxTextAlign: the names of FlxText's alignments, as scripts reach them
// (FlxTextAlign.CENTER is the text "center").
#pragma once

#include "runtime/reflect/ClassDecl.h"

namespace flixel {

class FlxTextAlign {
    RT_STATIC_CLASS(FlxTextAlign, "flixel.text.FlxTextAlign")
    static constexpr const char* LEFT = "left";
    static constexpr const char* CENTER = "center";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* JUSTIFY = "justify";
};

}  // namespace flixel
