// Path: walks a dotted path with item indices ("boyfriend.animation.curAnim.name",
// "members[2].x", "a[1][0]") from a value through object fields, class statics, map entries
// and array items. A step is a name followed by any number of "[n]" parts; the text after each
// "[" loses its last character (the "]" when it is there) and the rest reads as a decimal whole
// number ("[02]" is 2, "[2" is 0, "[12" is 1). A step that is only bracket parts indexes the
// value reached so far. Anything unresolved reads as null.
#pragma once

#include <string_view>

#include "runtime/value/Value.h"

namespace rt {

// The value at [path] from [root]; null when any step resolves to nothing.
Value getPath(const Value& root, std::string_view path);
// Writes [value] at [path] from [root] (field setters run); false when nothing was written.
bool setPath(const Value& root, std::string_view path, const Value& value);

}  // namespace rt
