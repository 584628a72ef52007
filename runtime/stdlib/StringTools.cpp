/*
 * Implements the script-side text helpers on std::string, byte by byte. Helpers with a loop of
 * their own sit in the unnamed namespace, and reflect() wraps them or a one-line expression in a
 * lambda for each script name. They share no state and return new strings, so the arguments stay
 * unchanged.
 */
#include "runtime/stdlib/StringTools.h"

#include <fmt/format.h>

#include <string>

#include "runtime/reflect/ClassBuilder.h"

namespace rt::stdlib {

namespace {

// A fixed set of six characters, so the result does not depend on the locale as std::isspace
// would.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string ltrim(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && blank(s[i])) ++i;
    return s.substr(i);
}

std::string rtrim(const std::string& s) {
    std::size_t n = s.size();
    while (n > 0 && blank(s[n - 1])) --n;
    return s.substr(0, n);
}

// Matches are taken left to right without overlap, and inserted text is not searched again: "aaa"
// with "aa" replaced by "b" gives "ba".
std::string replace(const std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) {
        // Between every character, as splitting on "" and joining gives.
        std::string out;
        // Nothing is added at either end: "abc" with "-" gives "a-b-c", and an empty text stays
        // empty.
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (i) out += to;
            out += s[i];
        }
        return out;
    }
    std::string out;
    std::size_t start = 0;
    for (std::size_t at; (at = s.find(from, start)) != std::string::npos; start = at + from.size())
        out.append(s, start, at - start).append(to);
    out.append(s, start);
    return out;
}

// Pads [s] with [pad] up to [length]; the result stays below 1 MiB whatever a script asks.
std::string pad(const std::string& s, const std::string& padText, std::int32_t length, bool left) {
    constexpr std::int32_t kMaxLength = 1 << 20;
    // An empty pad text must leave here, because the loop below would never make progress with it.
    if (padText.empty() || length <= static_cast<std::int32_t>(s.size())) return s;
    length = std::min(length, kMaxLength);
    // Whole copies of the pad text are added, so the result can pass the length: "x" padded left
    // with "ab" to 4 becomes "ababx".
    std::string fill;
    while (static_cast<std::int32_t>(fill.size() + s.size()) < length) fill += padText;
    return left ? fill + s : s + fill;
}

// One pass over the input, so the "&" of an inserted entity is not escaped a second time. Quotes
// change only when asked, which attribute values need.
std::string htmlEscape(const std::string& s, bool quotes) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += quotes ? "&quot;" : "\""; break;
            case '\'': out += quotes ? "&#039;" : "'"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

void StringTools::reflect(ClassBuilder<StringTools>& c) {
    c.staticMethod("trim", [](const std::string& s) { return rtrim(ltrim(s)); })
        .staticMethod("ltrim", [](const std::string& s) { return ltrim(s); })
        .staticMethod("rtrim", [](const std::string& s) { return rtrim(s); })
        .staticMethod("startsWith", [](const std::string& s, const std::string& p) { return s.starts_with(p); })
        .staticMethod("endsWith", [](const std::string& s, const std::string& p) { return s.ends_with(p); })
        .staticMethod("contains", [](const std::string& s, const std::string& p) { return s.find(p) != std::string::npos; })
        .staticMethod("replace", [](const std::string& s, const std::string& from, const std::string& to) {
            return replace(s, from, to);
        })
        .staticMethod("lpad", [](const std::string& s, const std::string& p, std::int32_t n) { return pad(s, p, n, true); })
        .staticMethod("rpad", [](const std::string& s, const std::string& p, std::int32_t n) { return pad(s, p, n, false); })
        .staticMethod("hex", [](std::int32_t n, std::int32_t digits) {
            // The unsigned cast prints negative numbers as two's complement, so -1 gives FFFFFFFF.
            // The inner braces take the minimum width, clamped to 0..32: 10 with 4 digits gives
            // 000A.
            return fmt::format("{:0{}X}", static_cast<std::uint32_t>(n), std::clamp(digits, 0, 32));
        }, defaults(0))
        .staticMethod("isSpace", [](const std::string& s, std::int32_t pos) {
            // The sign test comes first, since a negative pos cast to size_t would become a huge
            // index. Positions outside the text give false.
            return pos >= 0 && static_cast<std::size_t>(pos) < s.size() && blank(s[static_cast<std::size_t>(pos)]);
        })
        .staticMethod("htmlEscape", [](const std::string& s, bool quotes) { return htmlEscape(s, quotes); }, defaults(false));
}

}  // namespace rt::stdlib
