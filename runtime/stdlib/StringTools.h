// StringTools: text helpers of the language: trim, ltrim, rtrim (blanks are the ASCII white
// space), startsWith, endsWith, contains, replace (every occurrence), lpad, rpad, hex (an Int in
// upper-case hex, at least [digits] long), isSpace and htmlEscape.
#pragma once

#include "runtime/reflect/ClassDecl.h"

namespace rt::stdlib {

class StringTools {
    RT_STATIC_CLASS(StringTools, "StringTools")
};

}  // namespace rt::stdlib
