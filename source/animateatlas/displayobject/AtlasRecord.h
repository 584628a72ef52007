// AtlasRecord: reads of the parsed texture-atlas records (JSON object maps) by key, with the
// format's meanings for absent values: a missing map or list reads as none, a missing number as
// the given default, an integer key truncated toward zero (saturating, NaN as 0).
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "runtime/reflect/Convert.h"
#include "runtime/value/Value.h"

namespace animateatlas::record {

// The map under [key] of [m], or null.
inline rt::MapRef map(const rt::MapRef& m, std::string_view key) {
    if (!m) return nullptr;
    const rt::Value* v = m->find(key);
    return v && v->isMap() ? v->asMap() : nullptr;
}
// The list under [key] of [m], or null.
inline rt::ArrayRef list(const rt::MapRef& m, std::string_view key) {
    if (!m) return nullptr;
    const rt::Value* v = m->find(key);
    return v && v->isArray() ? v->asArray() : nullptr;
}
// The value under [key] of [m]; null when absent.
inline rt::Value get(const rt::MapRef& m, std::string_view key) { return m ? m->get(key) : rt::Value(); }
// A number under [key]; [fallback] when absent or not a number.
inline double number(const rt::MapRef& m, std::string_view key, double fallback = 0) {
    rt::Value v = get(m, key);
    return v.isNumber() ? v.toFloat() : fallback;
}
// An integer key: a fraction truncated toward zero, absent as 0.
inline std::int32_t integer(const rt::MapRef& m, std::string_view key) {
    return rt::floatToInt(number(m, key, 0));
}
// A text under [key] (a number as its text form); empty when absent.
inline std::string text(const rt::MapRef& m, std::string_view key) {
    rt::Value v = get(m, key);
    return v.isNull() ? std::string() : rt::toText(v);
}
// The map at [i] of [a], or null.
inline rt::MapRef mapAt(const rt::ArrayRef& a, std::size_t i) {
    return a && i < a->size() && (*a)[i].isMap() ? (*a)[i].asMap() : nullptr;
}

}  // namespace animateatlas::record
