// ShaderParameter: one non-sampler declaration of a shader (a uniform or an attribute), with its
// values. One class serves the three element kinds (Bool, Int, Float); exactly one of
// __isBool / __isInt / __isFloat is set. `value` is a script list (shared: a caller's list
// given to it stays the same list), null until something sets it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/openfl/display/ShaderParameterType.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

namespace openfl {

class ShaderParameter : public rt::Object {
    RT_CLASS(ShaderParameter, "openfl.display.ShaderParameter")
    ShaderParameter() = default;

    std::string name;
    // Kind from the type word; none for a word the table does not know.
    std::optional<ShaderParameterType> type;
    // The values: null or an Array of Bool / Int / Float elements.
    rt::Value value;
    // GPU location (uniform or attribute location); -1 until a program is built.
    int index = -1;
    // Script names: __arrayLength, __length, __isBool, __isInt, __isFloat, __isUniform,
    // __uniformMatrix (Float parameters only: arrayLength² zeros).
    int arrayLength = 1;
    int length = 1;
    bool isBool = false;
    bool isInt = false;
    bool isFloat = false;
    bool isUniform = true;
    std::vector<double> uniformMatrix;

    ShaderElement element() const {
        return isBool ? ShaderElement::Bool : isInt ? ShaderElement::Int : ShaderElement::Float;
    }
    // A parameter of [element] kind (flags, lengths and the matrix scratch list set).
    static std::shared_ptr<ShaderParameter> create(const std::string& name, const ShaderTypeInfo& info, bool uniform);
};

using ShaderParameterRef = std::shared_ptr<ShaderParameter>;

}  // namespace openfl
