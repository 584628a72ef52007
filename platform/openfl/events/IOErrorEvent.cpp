/*
 * Registers IOErrorEvent with the script reflection, on top of what Event already registers.
 */
#include "platform/openfl/events/IOErrorEvent.h"

#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

// Scripts must pass a type, though C++ defaults it to IO_ERROR; the id argument ends up in
// errorID.
void IOErrorEvent::reflect(rt::ClassBuilder<IOErrorEvent>& c) {
    c.base<Event>()
        .constructor<std::string, bool, bool, std::string, int>({"type", "bubbles", "cancelable", "text", "id"},
                                                                rt::defaults(true, false, "", 0))
        .field("text", &IOErrorEvent::text)
        .field("errorID", &IOErrorEvent::errorID)
        .staticProperty("IO_ERROR", [] { return std::string(IO_ERROR); });
}

}  // namespace openfl
