/*
 * Reads look a key up in a record that may be null, check the value's type and fall back to a
 * default, while setPairEntry() does the writing. Storing and printing pairs both go through
 * numberValue(), so whole numbers look the same in either.
 */
#include "source/editors/EditorRecords.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/reflect/Convert.h"
#include "runtime/text/Strings.h"

namespace editors::records {

std::string text(const rt::MapRef& record, std::string_view key) {
    const rt::Value v = record ? record->get(key) : rt::Value();
    return v.isString() ? v.asString() : std::string();
}

double number(const rt::MapRef& record, std::string_view key, double def) {
    const rt::Value v = record ? record->get(key) : rt::Value();
    return v.isNumber() ? rt::toNumber(v) : def;
}

std::array<double, 2> pair(const rt::MapRef& record, std::string_view key) {
    std::array<double, 2> p{0, 0};
    const rt::Value v = record ? record->get(key) : rt::Value();
    if (!v.isArray() || !v.asArray()) return p;
    const auto& list = *v.asArray();
    for (std::size_t i = 0; i < 2 && i < list.size(); ++i)
        if (list[i].isNumber()) p[i] = rt::toNumber(list[i]);
    return p;
}

rt::Value numberValue(double v) {
    // 3.0 becomes the Int 3 and 2.5 stays a Float. The range is checked before the cast, which is
    // undefined for values that do not fit; NaN fails the first comparison.
    if (std::floor(v) == v && v >= std::numeric_limits<std::int32_t>::min() &&
        v <= std::numeric_limits<std::int32_t>::max())
        return rt::Value(static_cast<std::int32_t>(v));
    return rt::Value(v);
}

void setPairEntry(const rt::MapRef& record, std::string_view key, int index, double v) {
    if (!record || index < 0 || index > 1) return;
    const rt::Value current = record->get(key);
    if (current.isArray() && current.asArray() && current.asArray()->size() >= 2) {
        (*current.asArray())[static_cast<std::size_t>(index)] = numberValue(v);
        return;
    }
    // A short list [7] reads as [7, 0], so writing 5 at index 1 stores a new list [7, 5].
    auto p = pair(record, key);
    p[static_cast<std::size_t>(index)] = v;
    auto list = std::make_shared<rt::Array>();
    list->push_back(numberValue(p[0]));
    list->push_back(numberValue(p[1]));
    record->set(key, rt::Value(list));
}

std::string pairText(const std::array<double, 2>& p) {
    return "[" + numberValue(p[0]).toString() + "," + numberValue(p[1]).toString() + "]";
}

}  // namespace editors::records
