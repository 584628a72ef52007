// FrameLabel (openfl.display): a named frame of a timeline.
#pragma once

#include <string>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace openfl {

class FrameLabel : public rt::Object {
    RT_CLASS(FrameLabel, "openfl.display.FrameLabel")
    // [frame] is 0-based.
    FrameLabel(std::string name = "", int frame = 0) : name(std::move(name)), frame(frame) {}

    std::string name;
    int frame;
};

}  // namespace openfl
