/*
 * Plain string helpers that take views and mostly return new strings, with no state between calls.
 * Character classes and case changes are ASCII and ignore the locale, so bytes of longer UTF-8
 * characters pass through unchanged. Lengths and positions count bytes; splitting on an empty
 * separator and cutting a prefix are the places that respect character borders. The number parsers
 * read the longest valid number at the front of the text and ignore what follows it.
 */
#include "runtime/text/Strings.h"

#include "runtime/log/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace rt::str {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The -1 for other characters doubles as the stop signal of the hex loop in parseInt.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Byte length of the UTF-8 character that starts at [i]; a stray continuation or a truncated
// sequence counts as one byte so that splitting never loses bytes.
std::size_t charLength(std::string_view s, std::size_t i) {
    auto lead = static_cast<unsigned char>(s[i]);
    // Lead bytes below 0xC0 are ASCII or stray continuations and count as 1; 0xE2, for example,
    // announces 3 bytes.
    std::size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    }
    return n;
}

std::size_t skipSpace(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && isSpace(s[i])) ++i;
    return i;
}

}  // namespace

// Codes 9 to 13 are tab, line feed, vertical tab, form feed and carriage return.
bool isSpace(char c) { return c == ' ' || (c >= 9 && c <= 13); }

bool isSpace(std::string_view s, std::size_t pos) { return pos < s.size() && isSpace(s[pos]); }

std::string ltrim(std::string_view s) { return std::string(s.substr(skipSpace(s))); }

std::string rtrim(std::string_view s) {
    std::size_t end = s.size();
    while (end > 0 && isSpace(s[end - 1])) --end;
    return std::string(s.substr(0, end));
}

std::string trim(std::string_view s) { return rtrim(s.substr(skipSpace(s))); }

// With a separator, n occurrences give n + 1 pieces, empty ones included: "a,,b" gives "a", "" and
// "b". An empty text gives one empty piece, even when the separator is empty too.
std::vector<std::string> split(std::string_view s, std::string_view separator) {
    std::vector<std::string> pieces;
    if (s.empty()) {
        pieces.emplace_back();
        return pieces;
    }
    if (separator.empty()) {
        for (std::size_t i = 0; i < s.size();) {
            std::size_t n = charLength(s, i);
            pieces.emplace_back(s.substr(i, n));
            i += n;
        }
        return pieces;
    }
    std::size_t start = 0;
    for (;;) {
        std::size_t at = s.find(separator, start);
        if (at == std::string_view::npos) break;
        pieces.emplace_back(s.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.emplace_back(s.substr(start));
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out.append(separator);
        out.append(pieces[i]);
    }
    return out;
}

std::string replace(std::string_view s, std::string_view pattern, std::string_view by) {
    // Goes between characters but not at the ends: "abc" with "-" gives "a-b-c". Searching for an
    // empty pattern below would find it at the same place forever.
    if (pattern.empty()) return join(split(s, pattern), by);
    std::string out;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = s.find(pattern, start);
        if (at == std::string_view::npos) break;
        out.append(s.substr(start, at - start)).append(by);
        start = at + pattern.size();
    }
    out.append(s.substr(start));
    return out;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    // The size test must come first: in endsWith the subtraction would wrap around for a suffix
    // longer than the text.
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

std::string toLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string toUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string hex(std::int32_t value, int digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Unsigned, so the shift brings in zeros and the loop ends for negative values as well: -1
    // gives FFFFFFFF.
    auto bits = static_cast<std::uint32_t>(value);
    std::string out;
    // The body runs at least once, so 0 gives "0" rather than an empty string.
    do {
        out.insert(out.begin(), kDigits[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    // digits is a minimum and does not cut: 255 with 4 gives 00FF, and with 1 still FF.
    if (digits > 0 && out.size() < static_cast<std::size_t>(digits)) {
        out.insert(0, static_cast<std::size_t>(digits) - out.size(), '0');
    }
    return out;
}

namespace {

// Limits the memory one padding request can take and logs when it lowers the length.
std::size_t padLength(std::size_t length) {
    if (length <= kMaxPadLength) return length;
    RT_LOG("STRINGS: padding to {} characters taken as {}", length, kMaxPadLength);
    return kMaxPadLength;
}

}  // namespace

std::string lpad(std::string_view s, std::string_view c, std::size_t length) {
    // An empty pad text returns here, as the loop could not end with it. Testing the size before
    // the cap also keeps the log quiet when nothing has to be added.
    if (c.empty() || s.size() >= length) return std::string(s);
    length = padLength(length);
    // Pads are added whole, so "x" with "ab" to length 4 gives "ababx", one over. A text already
    // longer than the cap gets nothing.
    std::string front;
    while (front.size() + s.size() < length) front.append(c);
    return front.append(s);
}

std::string rpad(std::string_view s, std::string_view c, std::size_t length) {
    std::string out(s);
    if (c.empty() || out.size() >= length) return out;
    length = padLength(length);
    while (out.size() < length) out.append(c);
    return out;
}

// Nullopt means no digit was found; text after the number is ignored, so "-12ab" gives -12. Too
// large values wrap: "4294967295" gives -1.
std::optional<std::int32_t> parseInt(std::string_view s) {
    std::size_t i = skipSpace(s);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // Unsigned arithmetic wraps modulo 2^32, which is the documented overflow rule.
    std::uint32_t value = 0;
    bool any = false;
    // "0x" without a hexadecimal digit after it reads as the decimal 0.
    if (i + 2 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X') && hexDigit(s[i + 2]) >= 0) {
        for (i += 2; i < s.size() && hexDigit(s[i]) >= 0; ++i) {
            value = value * 16u + static_cast<std::uint32_t>(hexDigit(s[i]));
            any = true;
        }
    } else {
        for (; i < s.size() && isDigit(s[i]); ++i) {
            value = value * 10u + static_cast<std::uint32_t>(s[i] - '0');
            any = true;
        }
    }
    if (!any) return std::nullopt;
    // Negating in unsigned arithmetic is defined for all values: 5 becomes 4294967291, which the
    // cast turns into -5.
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);
}

// The scan marks out the number by itself before from_chars sees it. That keeps out words such as
// "inf" and "nan", which from_chars would accept, and handles a leading "+", which it would
// refuse.
double parseFloat(std::string_view s) {
    std::size_t i = skipSpace(s);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    std::size_t intDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++intDigits;
    std::size_t fracDigits = 0;
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        while (j < s.size() && isDigit(s[j])) ++j, ++fracDigits;
        // A point needs a digit on at least one side: "5." and ".5" count, a lone "." does not.
        if (intDigits > 0 || fracDigits > 0) i = j;
    }
    if (intDigits == 0 && fracDigits == 0) return std::numeric_limits<double>::quiet_NaN();
    // The exponent counts only when at least one digit follows "e", "e+" or "e-".
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        // Without a digit here i stays before the "e", so "1e+" reads as 1.
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            i = j;
        }
    }
    std::string_view number = s.substr(start, i - start);
    double value = 0.0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                     std::chars_format::general);
    (void)end;
    // from_chars leaves value untouched in this case, so overflow and underflow have to be told
    // apart by hand.
    if (ec == std::errc::result_out_of_range) {
        // Out of range means far above the largest or far below the smallest double, so the
        // decimal magnitude of the first significant digit tells which.
        std::size_t digitsEnd = number.find_first_of("eE");
        std::string_view mantissa = number.substr(0, digitsEnd);
        long exponent = 0;
        if (digitsEnd != std::string_view::npos) {
            std::string_view e = number.substr(digitsEnd + 1);
            bool eNegative = !e.empty() && e[0] == '-';
            if (!e.empty() && (e[0] == '-' || e[0] == '+')) e.remove_prefix(1);
            // The cap keeps a very long exponent from overflowing long while it is still far
            // outside the range of double.
            for (char c : e) exponent = std::min(exponent * 10 + (c - '0'), 100000000L);
            if (eNegative) exponent = -exponent;
        }
        long magnitude = 0;
        // Holds the power of ten of the digit just read, once lowered in the loop. "1e400" gives
        // magnitude 0, plus 400 is above 0, so infinity; "0.001e-400" gives -3, plus -400 is below
        // 0, so zero.
        long position = static_cast<long>(intDigits);
        for (char c : mantissa) {
            if (c == '.') continue;
            --position;
            if (c != '0') {
                magnitude = position;
                break;
            }
        }
        value = magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    // The sign was cut off before the scan and is put back here, so "-0" gives negative zero and
    // "-1e400" negative infinity.
    return negative ? -value : value;
}

// A negative pos counts from the end and stops at 0: "hello" from -3 gives "llo". A negative len
// leaves that many bytes off the end: "hello" from 1 with -1 gives 5 - 1 - 1 = 3 bytes, "ell".
std::string substr(std::string_view s, long pos, std::optional<long> len) {
    const long size = static_cast<long>(s.size());
    if (pos < 0) pos = std::max(0L, size + pos);
    if (pos >= size) return {};
    long count = len.value_or(size);
    if (count < 0) count = size + count - pos;
    if (count <= 0) return {};
    // Also brings the default count, the whole size, down to what is left after pos.
    count = std::min(count, size - pos);
    return std::string(s.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(count)));
}

std::optional<int> charCodeAt(std::string_view s, std::size_t index) {
    if (index >= s.size()) return std::nullopt;
    // The cast keeps bytes above 127 positive where char is signed; the result is a byte, not a
    // code point.
    return static_cast<unsigned char>(s[index]);
}

// The lead byte carries the top bits and each following byte six more. For 0x20AC that is 2, 2 and
// 0x2C, giving E2 82 AC.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The result is a view into the text passed in and must not outlive it. Cutting "é" (two bytes) to
// 1 backs up to 0 and gives an empty view.
std::string_view utf8Prefix(std::string_view s, std::size_t maxBytes) {
    if (s.size() <= maxBytes) return s;
    // s[end] is a valid index, as the text is longer than maxBytes here; it is the first byte left
    // out.
    std::size_t end = maxBytes;
    // Back up over continuation bytes (10xxxxxx) to the start of the character cut in two.
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    return s.substr(0, end);
}

}  // namespace rt::str
