/*
 * Registers the list item for scripts, with both texts writable and empty by default.
 */
#include "platform/flixel/addons/ui/StrNameLabel.h"

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void StrNameLabel::reflect(rt::ClassBuilder<StrNameLabel>& c) {
    c.base<rt::Object>()
        .constructor<std::string, std::string>({"name", "label"}, rt::defaults("", ""))
        .field("name", &StrNameLabel::name)
        .field("label", &StrNameLabel::label);
}

}  // namespace flixel
