/*
 * Looks a declaration up by name; a missing entry and a stored non-object both come back as null.
 */
#include "platform/openfl/display/ShaderData.h"

namespace openfl {

rt::ObjectRef ShaderData::get(std::string_view name) const {
    const rt::Value* v = map_->find(name);
    return v && v->isObject() ? v->asObject() : nullptr;
}

}  // namespace openfl
