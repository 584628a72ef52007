// BitmapFilter (openfl.filters): the base of the filters a camera or display object can carry.
// Only ShaderFilter draws; the others are data the texture-atlas player reads.
#pragma once

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace openfl {

class BitmapFilter : public rt::Object {
    RT_CLASS(BitmapFilter, "openfl.filters.BitmapFilter")
    BitmapFilter() = default;
};

}  // namespace openfl
