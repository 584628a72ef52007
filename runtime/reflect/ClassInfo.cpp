#include "runtime/value/Value.h"

namespace rt {
// Replaced by the class registry.
std::string_view classNameOf(const ClassInfo*) { return "Class"; }
}  // namespace rt
