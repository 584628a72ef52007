// JSON text to and from Value. The parser (a fast reader of our own, with RapidJSON's SAX reader
// behind it for the texts it does not accept and for the error reports) keeps what records need:
// member order, Int vs Float, null members vs absent ones. The printer is our own, for the
// exact layout of the files the editors save and the compact form of save slots.
#pragma once

#include <string>
#include <string_view>

#include "runtime/json/ParseError.h"
#include "runtime/value/Result.h"
#include "runtime/value/Value.h"

namespace rt::json {

// Deepest nesting of arrays and objects the parser accepts (and the printer writes); deeper
// text is an error instead of a stack overflow.
inline constexpr int kMaxDepth = 512;

// Parses one JSON value from [text]. Objects become Maps in member order (a repeated key keeps
// its first position and takes the last value), integer literals that fit 32 bits become Int,
// every other number (a larger integer, or one written with '.' or an exponent: "1.0") becomes
// Float, null members stay present as null. Strings must be valid UTF-8. Anything after the value
// other than white space, and an empty text, are errors. [fileName] only labels the error.
Result<Value, ParseError> parse(std::string_view text, std::string_view fileName = "");

// Prints [value] as JSON. With an empty [indent] the text is compact (no blanks, no line breaks).
// Otherwise every array element and every object member sits on its own line, indented by
// [indent] once per nesting level, members as "key": value; empty containers print as [] and {}.
// Ints print without a decimal point; Floats in their shortest form that reads back to the same
// double, so a whole Float prints like an integer (1.0 as 1, as the game's language prints it)
// and reloads as Int. NaN and infinities print as null. Non-data values: an Enum prints as its
// constructor's name, Objects, Functions and Classes print as null. A container that holds
// itself prints as null where it repeats (logged once), and so does nesting deeper than
// kMaxDepth. No line break follows the text.
std::string stringify(const Value& value, std::string_view indent = "");

// The compact form for save slots: as stringify(value) except that a whole Float keeps a
// decimal point or an exponent ("1.0", "-3.0", "1e+21"), so every value reloads with its type.
std::string stringifySave(const Value& value);

}  // namespace rt::json
