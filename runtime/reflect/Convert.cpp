/*
 * Turns Values into C++ scalars and back without ever failing: input that has no sensible reading
 * gives 0, false or empty text. The Value functions switch on the stored type and hand floats and
 * strings to floatToInt, leadingInt and leadingFloat, which do the range checks and parsing. The
 * integer conversions in the header build on toInt, toInt64 and toUint64.
 */
#include "runtime/reflect/Convert.h"

#include <charconv>
#include <cstdlib>

namespace rt {

namespace {
// Compares characters directly, so the result does not depend on the locale and negative char
// values are fine.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
constexpr double kInt32Min = -2147483648.0;
constexpr double kInt32Max = 2147483647.0;
}  // namespace

std::int32_t floatToInt(double d) {
    // NaN compares false with both limits and would otherwise reach the cast, which is undefined
    // for it, as it is for values out of range.
    if (std::isnan(d)) return 0;
    if (d <= kInt32Min) return std::numeric_limits<std::int32_t>::min();
    if (d >= kInt32Max) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(d);  // truncates toward zero
}

std::int32_t leadingInt(std::string_view text, bool allowHex) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // The prefix alone is enough to enter this branch, so "0x" without digits gives 0.
    if (allowHex && i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        // Hex wraps to 32 bits, so "0xFFFFFFFF" is -1 like a colour read as an Int.
        std::uint32_t h = 0;
        // The shift pushes older digits out at the top, so only the last eight count:
        // "0x1FFFFFFFF" also gives -1.
        for (i += 2; i < text.size() && hexDigit(text[i]) >= 0; ++i)
            h = (h << 4) | static_cast<std::uint32_t>(hexDigit(text[i]));
        // Negating while unsigned is defined for every value; "-0x10" becomes 0xFFFFFFF0, which
        // reads as -16.
        if (negative) h = 0u - h;
        return static_cast<std::int32_t>(h);
    }
    std::int64_t n = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        n = n * 10 + (text[i] - '0');
        // The cap is one above the largest int32 so that "-2147483648" comes out exact; a positive
        // number is cut to 2147483647 after the sign is applied.
        if (n > 2147483648LL) n = 2147483648LL;  // saturate; keeps the loop from overflowing
    }
    if (negative) n = -n;
    if (n > 2147483647LL) n = 2147483647LL;
    return static_cast<std::int32_t>(n);
}

double leadingFloat(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // A number needs a digit before or right after the point; "inf" and "nan" are not numbers here.
    bool digitFirst = i < text.size() && isDigit(text[i]);
    bool pointDigit = i + 1 < text.size() && text[i] == '.' && isDigit(text[i + 1]);
    // Accepts "5" and "-.5", while "-", "." and "--5" give 0.
    if (!digitFirst && !pointDigit) return 0.0;
    double d = 0.0;
    const char* begin = text.data() + i;
    // from_chars takes no leading plus sign, which is why the sign was consumed above. It stops at
    // the first character that does not fit, so "12px" gives 12.
    auto res = std::from_chars(begin, text.data() + text.size(), d, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars leaves d unchanged when out of range but still sets ptr to the end of the
        // number. strtod needs a terminated string, hence the copy; "1e999" gives infinity.
        std::string copy(begin, static_cast<std::size_t>(res.ptr - begin));
        d = std::strtod(copy.c_str(), nullptr);  // gives infinity or 0 as the range demands
    }
    return negative ? -d : d;
}

std::int32_t toInt(const Value& v) {
    switch (v.type()) {
        case Type::Int: return v.asInt();
        case Type::Float: return floatToInt(v.asFloat());
        case Type::Bool: return v.asBool() ? 1 : 0;
        // Hex is allowed here but not in toNumber, so "0x10" is 16 as an Int and 0 as a Float.
        case Type::String: return leadingInt(v.asString(), true);
        default: return 0;
    }
}

double toNumber(const Value& v) {
    switch (v.type()) {
        case Type::Int: return v.asInt();
        case Type::Float: return v.asFloat();
        case Type::Bool: return v.asBool() ? 1.0 : 0.0;
        case Type::String: return leadingFloat(v.asString());
        default: return 0.0;
    }
}

bool toBool(const Value& v) {
    switch (v.type()) {
        case Type::Bool: return v.asBool();
        case Type::Int: return v.asInt() != 0;
        // NaN differs from 0.0, so it needs its own test to count as false.
        case Type::Float: return v.asFloat() != 0.0 && !std::isnan(v.asFloat());
        case Type::String: return v.asString() == "true";
        default: return false;
    }
}

std::string toText(const Value& v) {
    switch (v.type()) {
        case Type::String: return v.asString();
        case Type::Bool:
        case Type::Int:
        case Type::Float: return v.toString();
        default: return {};
    }
}

bool isScalar(const Value& v) {
    switch (v.type()) {
        case Type::Null:
        case Type::Bool:
        case Type::Int:
        case Type::Float:
        case Type::String: return true;
        default: return false;
    }
}

Value scriptNumber(double d) {
    // The range test comes before the cast, so NaN and huge values never reach it. 255.0 becomes
    // an Int; 256.0 and 2.5 stay Floats.
    if (d >= -1.0 && d <= 255.0 && d == std::floor(d)) return Value(static_cast<std::int32_t>(d));
    return Value(d);
}

Value objectValue(Object* p) {
    if (!p) return Value();
    // Locking the weak reference yields null for an object no shared_ptr owns, where
    // shared_from_this() would throw.
    ObjectRef owner = p->weak_from_this().lock();
    return owner ? Value(std::move(owner)) : Value();
}

namespace detail {
std::int64_t toInt64(const Value& v) {
    if (v.isFloat()) {
        double d = v.asFloat();
        if (std::isnan(d)) return 0;
        if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
        // This limit rounds up to 2^63 as a double, one past the largest int64, so the comparison
        // must include equality to keep that value from the cast.
        if (d >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
        return static_cast<std::int64_t>(d);
    }
    // Other types pass through toInt first, so the result lies within the int32 range before it is
    // widened.
    return toInt(v);
}

std::uint64_t toUint64(const Value& v) {
    // Int wraps: -1 becomes all ones, so an Int colour fits a uint32 field.
    return static_cast<std::uint64_t>(toInt64(v));
}
}  // namespace detail

}  // namespace rt
