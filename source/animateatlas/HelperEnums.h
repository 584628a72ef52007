// HelperEnums: the two closed sets of text values the timeline symbols use, each with its
// validity test: LoopMode (how a symbol walks its timeline) and SymbolType (how an instance's
// frame is driven). Values that files bring are stored unchecked; only the setters check.
#pragma once

#include <string_view>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

namespace animateatlas {

class LoopMode {
    RT_STATIC_CLASS(LoopMode, "animateatlas.LoopMode")
    // Frame numbers wrap around the timeline's length.
    static constexpr std::string_view LOOP = "loop";
    // Frame numbers stop at the first and the last frame.
    static constexpr std::string_view PLAY_ONCE = "playonce";
    // Stepping leaves the symbol's own frame unchanged.
    static constexpr std::string_view SINGLE_FRAME = "singleframe";

    // True exactly for the three values above (null and every other text: false).
    static bool isValid(const rt::Value& value);
};

class SymbolType {
    RT_STATIC_CLASS(SymbolType, "animateatlas.SymbolType")
    // The frame follows the parent's timeline from "firstFrame" on.
    static constexpr std::string_view GRAPHIC = "graphic";
    // Runs its own timeline, one frame per step of its parent.
    static constexpr std::string_view MOVIE_CLIP = "movieclip";
    // Neither driven by the parent nor stepped.
    static constexpr std::string_view BUTTON = "button";

    static bool isValid(const rt::Value& value);
};

}  // namespace animateatlas
