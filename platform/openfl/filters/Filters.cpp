// Filters: the shader filter's handle list and the reflection of the filter classes.
#include "platform/openfl/filters/BlurFilter.h"
#include "platform/openfl/filters/GlowFilter.h"
#include "platform/openfl/filters/ShaderFilter.h"
#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

// Walks the script array once and keeps the list order, which is the order the filters apply in.
// The result can be shorter than the input, so its indices do not match the array: a shader
// filter, a blur and a shader filter with no shader give at most one handle.
std::vector<backend::ShaderHandle> ShaderFilter::shaderHandles(const rt::Value& filters) {
    std::vector<backend::ShaderHandle> out;
    // A value that is not an array counts as no filters; asArray is reached only after this check.
    if (!filters.isArray()) return out;
    for (const rt::Value& f : *filters.asArray()) {
        auto sf = f.isObject() ? f.asObjectOf<ShaderFilter>() : nullptr;
        if (!sf || !sf->shader) continue;
        // A shader whose handle tests false is left out too, so the caller gets only usable
        // entries.
        if (auto h = Shader::handleOf(sf->shader)) out.push_back(h);
    }
    return out;
}

void BitmapFilter::reflect(rt::ClassBuilder<BitmapFilter>& c) { c.base<rt::Object>(); }

// The default is an empty Value, so a script can create the filter first and assign shader later;
// shaderHandles skips it until then.
void ShaderFilter::reflect(rt::ClassBuilder<ShaderFilter>& c) {
    c.base<BitmapFilter>().constructor<ShaderRef>({"shader"}, rt::defaults(rt::Value())).field("shader", &ShaderFilter::shader);
}

void BlurFilter::reflect(rt::ClassBuilder<BlurFilter>& c) {
    c.base<BitmapFilter>()
        .constructor<double, double, int>({"blurX", "blurY", "quality"}, rt::defaults(4.0, 4.0, 1))
        .field("blurX", &BlurFilter::blurX)
        .field("blurY", &BlurFilter::blurY)
        .field("quality", &BlurFilter::quality);
}

// Types, names and defaults are three parallel lists in the order of the C++ constructor; a new
// parameter has to go into the same position in each.
void GlowFilter::reflect(rt::ClassBuilder<GlowFilter>& c) {
    c.base<BitmapFilter>()
        .constructor<int, double, double, double, double, int, bool, bool>(
            {"color", "alpha", "blurX", "blurY", "strength", "quality", "inner", "knockout"},
            rt::defaults(0xFF0000, 1.0, 6.0, 6.0, 2.0, 1, false, false))
        .field("color", &GlowFilter::color)
        .field("alpha", &GlowFilter::alpha)
        .field("blurX", &GlowFilter::blurX)
        .field("blurY", &GlowFilter::blurY)
        .field("strength", &GlowFilter::strength)
        .field("quality", &GlowFilter::quality)
        .field("inner", &GlowFilter::inner)
        .field("knockout", &GlowFilter::knockout);
}

}  // namespace openfl
