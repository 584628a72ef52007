/*
 * Gives scripts their basic conversions, type tests and integer random numbers. The two parsers
 * work in two stages: they first check that a number really starts after the blanks, then pass the
 * text from its sign onward to the runtime's leadingInt or leadingFloat. That check is what
 * separates "no number" from a parsed zero. The random engine is the only state kept between
 * calls.
 */
#include "runtime/stdlib/Std.h"

#include <cctype>
#include <cmath>
#include <random>

#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Reflect.h"

namespace rt::stdlib {

namespace {

// The cast matters: std::isspace is undefined for a negative char, which bytes above 127 can be.
std::size_t skipBlank(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

// parseInt: a sign, then "0x" and hex digits or decimal digits; null without digits.
Value parseInt(const std::string& text) {
    std::string_view s = text;
    std::size_t i = skipBlank(s);
    std::size_t digits = i;
    if (digits < s.size() && (s[digits] == '-' || s[digits] == '+')) ++digits;
    // The prefix alone is enough to choose hex, so "0x" with no hex digit after it gives null, not
    // 0.
    bool hex = digits + 1 < s.size() && s[digits] == '0' && (s[digits + 1] == 'x' || s[digits + 1] == 'X');
    if (hex) digits += 2;
    const bool any = digits < s.size() && (hex ? std::isxdigit(static_cast<unsigned char>(s[digits]))
                                               : std::isdigit(static_cast<unsigned char>(s[digits])));
    if (!any) return Value();
    // The slice starts at i, not at digits, so the sign and the "0x" are still there for
    // leadingInt.
    return Value(leadingInt(s.substr(i), true));
}

Value parseFloat(const std::string& text) {
    std::string_view s = text;
    std::size_t i = skipBlank(s);
    std::size_t j = i;
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
    if (j < s.size() && s[j] == '.') ++j;
    // A digit must follow the optional sign and point: "-.5" and "5." pass, while "." and "-" give
    // NaN.
    if (j >= s.size() || !std::isdigit(static_cast<unsigned char>(s[j]))) return Value(std::nan(""));
    return Value(leadingFloat(s.substr(i)));
}

// A type argument that is not a class value gives false rather than an error.
bool isOf(const Value& v, const Value& type) {
    if (type.isClass()) return isOfType(v, type.asClass());
    return false;
}

std::mt19937& generator() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

}  // namespace

void Std::reflect(ClassBuilder<Std>& c) {
    c.staticMethod("string", [](const Value& v) { return v.toString(); })
        .staticMethod("int", [](double v) { return floatToInt(v); })
        .staticMethod("parseInt", [](const std::string& s) { return parseInt(s); })
        .staticMethod("parseFloat", [](const std::string& s) { return parseFloat(s); })
        .staticMethod("random", [](std::int32_t max) {
            // The distribution needs its lower bound at or below its upper one, so zero and
            // negative limits are answered here.
            if (max <= 0) return 0;
            return std::uniform_int_distribution<std::int32_t>(0, max - 1)(generator());
        })
        .staticMethod("isOfType", [](const Value& v, const Value& t) { return isOf(v, t); })
        .staticMethod("is", [](const Value& v, const Value& t) { return isOf(v, t); });
}

}  // namespace rt::stdlib
