#include "source/objects/CharacterFile.h"

#include "runtime/reflect/Convert.h"

std::int32_t CharacterAnimation::fps() const {
    const rt::Value v = get("fps");
    return v.isNumber() ? rt::toInt(v) : 30;
}

std::string CharacterAnimation::text(std::string_view key) const {
    const rt::Value v = get(key);
    // Strings and numbers are taken as text; anything else counts as absent.
    return v.isString() || v.isNumber() ? rt::toText(v) : std::string();
}
