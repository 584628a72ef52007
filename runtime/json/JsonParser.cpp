// parse(): the fast reader first (see JsonReaders.h); when it gives nothing, RapidJSON's reader
// in iterative mode (no recursion, so deep text cannot overflow the stack) feeding a handler that
// builds Values. The DOM of the library is not used: it would lose nothing we need but costs a
// second tree and a copy. Numbers come from the reader as their text and are converted here with
// std::from_chars: it rounds correctly (so printed shortest forms read back exactly), and the
// library's own full-precision conversion reads out of bounds on some long mantissas with large
// negative exponents.
#include <fmt/format.h>
#include <rapidjson/error/error.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "runtime/json/Json.h"
#include "runtime/json/JsonReaders.h"

namespace rt::json {

namespace {

// Reads a string_view that need not end with a NUL: past the end Peek() gives '\0', which the
// reader takes for the end of the text.
struct ViewStream {
    using Ch = char;

    const char* begin;
    const char* cur;
    const char* end;

    Ch Peek() const { return cur < end ? *cur : '\0'; }
    Ch Take() { return cur < end ? *cur++ : '\0'; }
    std::size_t Tell() const { return static_cast<std::size_t>(cur - begin); }

    // Write side of the stream concept; only in-place parsing uses it, which we never do.
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    std::size_t PutEnd(Ch*) { return 0; }
};

// True when a number literal that std::from_chars finds out of range is too big (rather than too
// close to zero): the decimal exponent of its first significant digit is positive.
bool isOverflow(std::string_view literal) {
    std::size_t i = literal.empty() || literal[0] != '-' ? 0 : 1;
    long magnitude = 0;
    if (i < literal.size() && literal[i] != '0') {
        while (i < literal.size() && literal[i] >= '0' && literal[i] <= '9') ++magnitude, ++i;
        --magnitude;
    } else {
        ++i;  // the single leading zero
        if (i < literal.size() && literal[i] == '.') ++i;
        magnitude = -1;
        while (i < literal.size() && literal[i] == '0') --magnitude, ++i;
    }
    const std::size_t e = literal.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::size_t k = e + 1;
        const bool negative = k < literal.size() && literal[k] == '-';
        if (k < literal.size() && (literal[k] == '-' || literal[k] == '+')) ++k;
        long exponent = 0;
        for (; k < literal.size(); ++k) exponent = std::min(exponent * 10 + (literal[k] - '0'), 1'000'000L);
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude > 0;
}

enum class Stop { None, TooDeep, NumberTooBig };

class ValueBuilder {
public:
    Value takeRoot() { return std::move(root_); }
    // Why the builder stopped the reader, if it did.
    Stop stopReason() const { return stop_; }

    bool Null() { return add(Value()); }
    bool Bool(bool b) { return add(Value(b)); }
    // Only RawNumber is called (numbers are read as text); these complete the handler concept.
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(std::int64_t) { return false; }
    bool Uint64(std::uint64_t) { return false; }
    bool Double(double) { return false; }
    // [s] is a literal whose syntax the reader has checked. Integer literals that fit 32 bits are
    // Ints; larger integers and literals with a fraction or exponent are Floats. A literal that
    // rounds to zero reads as a (signed) zero; one too big for a double is an error.
    bool RawNumber(const char* s, rapidjson::SizeType length, bool) {
        const std::string_view literal(s, length);
        const char* end = s + length;
        if (literal.find_first_of(".eE") == std::string_view::npos) {
            std::int32_t i = 0;
            auto [ptr, ec] = std::from_chars(s, end, i);
            if (ec == std::errc() && ptr == end) return add(Value(i));
        }
        double d = 0.0;
        auto [ptr, ec] = std::from_chars(s, end, d);
        if (ec == std::errc::result_out_of_range) {
            if (isOverflow(literal)) {
                stop_ = Stop::NumberTooBig;
                return false;
            }
            d = literal[0] == '-' ? -0.0 : 0.0;
        } else if (ec != std::errc() || ptr != end) {
            return false;
        }
        return add(Value(d));
    }
    bool String(const char* s, rapidjson::SizeType length, bool) {
        return add(Value(std::string(s, length)));
    }

    bool StartObject() { return open(Value::map()); }
    bool Key(const char* s, rapidjson::SizeType length, bool) {
        stack_.back().key.assign(s, length);
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(Value::array()); }
    bool EndArray(rapidjson::SizeType) { return close(); }

private:
    struct Frame {
        Value container;
        std::string key;  // member name waiting for its value (objects only)
    };

    bool add(Value v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return true;
        }
        Frame& top = stack_.back();
        if (top.container.isArray()) {
            top.container.asArray()->push_back(std::move(v));
        } else {
            // set() keeps the position of a key seen before: first position, last value.
            top.container.asMap()->set(top.key, std::move(v));
        }
        return true;
    }

    bool open(Value container) {
        if (stack_.size() >= static_cast<std::size_t>(kMaxDepth)) {
            stop_ = Stop::TooDeep;
            return false;
        }
        stack_.push_back({std::move(container), {}});
        return true;
    }

    bool close() {
        Value done = std::move(stack_.back().container);
        stack_.pop_back();
        return add(std::move(done));
    }

    std::vector<Frame> stack_;
    Value root_;
    Stop stop_ = Stop::None;
};

// What the reader's error code means to someone fixing the file by hand. [at] is the character
// at the error offset ('\0' at the end of the text), used to tell apart the string errors that
// the reader reports under one code.
std::string messageFor(rapidjson::ParseErrorCode code, char at, Stop stop) {
    using namespace rapidjson;
    switch (code) {
        case kParseErrorDocumentEmpty: return "expected a value (the text is empty)";
        case kParseErrorDocumentRootNotSingular: return "unexpected text after the value";
        case kParseErrorValueInvalid: return "expected a value";
        case kParseErrorObjectMissName: return "expected a member name in double quotes";
        case kParseErrorObjectMissColon: return "expected ':'";
        case kParseErrorObjectMissCommaOrCurlyBracket: return "expected ',' or '}'";
        case kParseErrorArrayMissCommaOrSquareBracket: return "expected ',' or ']'";
        case kParseErrorStringUnicodeEscapeInvalidHex: return "expected four hex digits after \\u";
        case kParseErrorStringUnicodeSurrogateInvalid: return "invalid surrogate pair in \\u escape";
        case kParseErrorStringEscapeInvalid:
            // The reader files raw control characters under this code too.
            if (at == '\n' || at == '\r') return "unterminated string (line break inside a string)";
            if (at != '\\') return "control character in string (escape it)";
            return "invalid escape in string";
        case kParseErrorStringMissQuotationMark:
            return at == '\0' ? "unterminated string" : "NUL character in string";
        case kParseErrorStringInvalidEncoding: return "invalid UTF-8 in string";
        case kParseErrorNumberTooBig: return "number too big";
        case kParseErrorNumberMissFraction: return "expected a digit after '.'";
        case kParseErrorNumberMissExponent: return "expected a digit in the exponent";
        case kParseErrorTermination:
            if (stop == Stop::TooDeep) return fmt::format("nesting deeper than {} levels", kMaxDepth);
            if (stop == Stop::NumberTooBig) return "number too big";
            return "parsing stopped";
        default: return "syntax error";
    }
}

ParseError makeError(std::string_view text, std::string_view fileName, std::size_t offset,
                     std::string message) {
    ParseError error;
    error.file = std::string(fileName);
    error.offset = offset;
    error.message = std::move(message);
    if (offset > text.size()) offset = text.size();
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            // Continuation bytes belong to the character before them.
            ++column;
        }
    }
    error.line = line;
    error.column = column;
    return error;
}

}  // namespace

Result<Value, ParseError> parse(std::string_view text, std::string_view fileName) {
    if (std::optional<Value> value = readWellFormed(text)) return std::move(*value);
    return parseChecked(text, fileName);
}

Result<Value, ParseError> parseChecked(std::string_view text, std::string_view fileName) {
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag |
                                rapidjson::kParseValidateEncodingFlag;
    ViewStream stream{text.data(), text.data(), text.data() + text.size()};
    ValueBuilder builder;
    rapidjson::Reader reader;
    const rapidjson::ParseResult result = reader.Parse<kFlags>(stream, builder);
    if (result.IsError()) {
        const std::size_t offset = result.Offset();
        const char at = offset < text.size() ? text[offset] : '\0';
        return fail(makeError(text, fileName, offset, messageFor(result.Code(), at, builder.stopReason())));
    }
    // The reader stops at a NUL byte as if the text ended there; anything after it is garbage.
    if (stream.Tell() < text.size()) {
        return fail(makeError(text, fileName, stream.Tell(), "unexpected text after the value"));
    }
    return builder.takeRoot();
}

}  // namespace rt::json
