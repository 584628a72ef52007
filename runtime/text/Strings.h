// String tools with the game language's rules: white space, splitting, replacing, padding,
// hexadecimal printing and the lenient text-to-number conversions that content relies on.
// Strings are UTF-8 bytes; positions and lengths are byte offsets (regex positions match),
// except that splitting on an empty separator keeps each UTF-8 character whole.
// Depends on nothing but the standard library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::str {

// True for the game language's white space: characters 9 to 13 and 32.
bool isSpace(char c);
// True when the byte at [pos] of [s] is white space; false past the end.
bool isSpace(std::string_view s, std::size_t pos);

// [s] without leading and/or trailing white space.
std::string trim(std::string_view s);
std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);

// Pieces of [s] between occurrences of [separator]. An empty separator gives one piece per
// UTF-8 character; an empty [s] always gives [""].
std::vector<std::string> split(std::string_view s, std::string_view separator);
// The pieces with [separator] between them.
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

// [s] with every occurrence of [pattern] replaced by [by], left to right, no overlaps. An empty
// pattern puts [by] between every two UTF-8 characters (the same as split then join).
std::string replace(std::string_view s, std::string_view pattern, std::string_view by);

bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);
bool contains(std::string_view s, std::string_view part);

// ASCII case mapping; other bytes are kept.
std::string toLower(std::string_view s);
std::string toUpper(std::string_view s);

// Upper-case hexadecimal of [value] taken as an unsigned 32-bit number (so -1 is "FFFFFFFF"),
// with leading zeros up to at least [digits] characters.
std::string hex(std::int32_t value, int digits = 0);

// [s] with [c] put in front (lpad) or behind (rpad) until it is at least [length] bytes long.
// A multi-character [c] is added whole and may overshoot; an empty [c] returns [s]. A [length]
// above kMaxPadLength is taken as kMaxPadLength, with a log line.
constexpr std::size_t kMaxPadLength = std::size_t{1} << 24;
std::string lpad(std::string_view s, std::string_view c, std::size_t length);
std::string rpad(std::string_view s, std::string_view c, std::size_t length);

// Whole number at the start of [s]: leading white space, an optional sign, then "0x"/"0X" and
// hexadecimal digits or decimal digits, up to the first other character. No digits: nullopt.
// Numbers that do not fit wrap to 32 bits (modulo 2^32, two's complement), so "0xFFFFFFFF"
// is -1 as colour texts need.
std::optional<std::int32_t> parseInt(std::string_view s);

// Decimal number at the start of [s]: leading white space, an optional sign, digits with an
// optional fraction and an optional exponent, up to the first character that does not fit.
// No number there: NaN. "inf", "nan" and hexadecimal floats are not numbers here. Too large:
// infinity with its sign; too small: zero.
double parseFloat(std::string_view s);

// Part of [s] from byte [pos], [len] bytes long (to the end when absent or past it). A negative
// [pos] counts from the end; a negative [len] leaves that many bytes off the end.
std::string substr(std::string_view s, long pos, std::optional<long> len = std::nullopt);

// The byte at [index] of [s] as 0 to 255, or nullopt past the end.
std::optional<int> charCodeAt(std::string_view s, std::size_t index);

// The longest start of [s] of at most [maxBytes] bytes that ends on a whole UTF-8 character.
std::string_view utf8Prefix(std::string_view s, std::size_t maxBytes);

// Appends code point [cp] to [out] in UTF-8 (one to four bytes; the caller passes a valid one).
void appendUtf8(std::string& out, std::uint32_t cp);

}  // namespace rt::str
