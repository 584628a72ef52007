// ShaderFilter (openfl.filters): runs a shader over a whole image, with `bitmap` bound to that
// image. On a camera (FlxCamera.filters / setFilters) it shades the camera's picture after its
// sprites and flash/fade overlays are drawn; several filters apply in list order.
#pragma once

#include <vector>

#include "platform/backend/DrawCommands.h"
#include "platform/openfl/display/Shader.h"
#include "platform/openfl/filters/BitmapFilter.h"
#include "runtime/value/Value.h"

namespace openfl {

class ShaderFilter : public BitmapFilter {
    RT_CLASS(ShaderFilter, "openfl.filters.ShaderFilter")
    explicit ShaderFilter(ShaderRef shader = nullptr) : shader(std::move(shader)) {}

    ShaderRef shader;

    // The shader handles of the ShaderFilters in [filters] (an Array value), in order; other
    // entries and filters without a shader are skipped.
    static std::vector<backend::ShaderHandle> shaderHandles(const rt::Value& filters);
};

}  // namespace openfl
