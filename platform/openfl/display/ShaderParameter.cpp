/*
 * Turns the table entry for a GLSL type word into a parameter object and exposes that object to
 * scripts. `create` fills in kind, sizes and flags but leaves `value` null and `index` at -1, for
 * later steps to set.
 */
#include "platform/openfl/display/ShaderParameter.h"

#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

ShaderParameterRef ShaderParameter::create(const std::string& name, const ShaderTypeInfo& info, bool uniform) {
    auto p = std::make_shared<ShaderParameter>();
    p->name = name;
    p->type = info.type;
    p->arrayLength = info.arrayLength;
    p->length = info.length;
    p->isBool = info.element == ShaderElement::Bool;
    p->isInt = info.element == ShaderElement::Int;
    p->isFloat = info.element == ShaderElement::Float;
    p->isUniform = uniform;
    // Room for a square matrix: mat3 has arrayLength 3 and gets 9 zeros, while vec4 has
    // arrayLength 1 and gets one. Bool and Int parameters keep an empty list.
    if (p->isFloat) p->uniformMatrix.assign(static_cast<std::size_t>(info.arrayLength * info.arrayLength), 0.0);
    return p;
}

void ShaderParameter::reflect(rt::ClassBuilder<ShaderParameter>& c) {
    c.base<rt::Object>()
        .constructor<>()
        .field("name", &ShaderParameter::name)
        .property("type", [](ShaderParameter& p) { return p.type ? rt::toValue(*p.type) : rt::Value(); },
                  [](ShaderParameter& p, const rt::Value& v) {
                      // Null clears the kind, matching the getter, which returns null when no kind
                      // is set.
                      if (v.isNull()) p.type.reset();
                      else p.type = rt::fromValue<ShaderParameterType>(v);
                  })
        .field("value", &ShaderParameter::value)
        .field("index", &ShaderParameter::index)
        .field("__arrayLength", &ShaderParameter::arrayLength)
        .field("__length", &ShaderParameter::length)
        .field("__isBool", &ShaderParameter::isBool)
        .field("__isInt", &ShaderParameter::isInt)
        .field("__isFloat", &ShaderParameter::isFloat)
        .field("__isUniform", &ShaderParameter::isUniform)
        .field("__uniformMatrix", &ShaderParameter::uniformMatrix);
}

}  // namespace openfl
