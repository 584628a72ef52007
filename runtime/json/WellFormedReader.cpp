// readWellFormed(): a recursive-descent reader (nesting is capped at kMaxDepth, so the recursion
// is bounded) that builds Values as it goes. The elements of open arrays and the members of open
// objects wait on two scratch stacks shared by all levels; when a container closes, its items
// move into storage of exactly their number, so nothing grows one push at a time. Numbers are
// converted while they are scanned: integers directly, decimals exactly when mantissa and power
// of ten are both exact doubles (one correctly rounded operation), the rest by std::from_chars.
#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "runtime/json/Json.h"
#include "runtime/json/JsonReaders.h"
#include "runtime/text/Strings.h"

namespace rt::json {

namespace {

// Character classes: white space, and bytes that may stand in a string as they are.
constexpr std::array<std::uint8_t, 256> makeClasses() {
    std::array<std::uint8_t, 256> t{};
    t[' '] = t['\t'] = t['\n'] = t['\r'] = 1;
    for (int c = 0x20; c < 0x80; ++c)
        if (c != '"' && c != '\\') t[static_cast<std::size_t>(c)] |= 2;
    return t;
}
constexpr std::array<std::uint8_t, 256> kClasses = makeClasses();

bool isSpace(char c) { return kClasses[static_cast<unsigned char>(c)] & 1; }
bool isPlain(char c) { return kClasses[static_cast<unsigned char>(c)] & 2; }

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The scratch stacks, kept from one text to the next on each thread (nothing the reader calls
// can start another read, and a finished read leaves them empty).
struct Scratch {
    std::vector<Value> items;
    std::vector<ValueMap::Entry> members;
};

class Reader {
public:
    Reader(const char* begin, const char* end, Scratch& scratch)
        : p_(begin), end_(end), items_(scratch.items), members_(scratch.members) {}
    ~Reader() {
        items_.clear();
        members_.clear();
    }

    std::optional<Value> document() {
        skipSpace();
        Value root;
        if (!value(root, 0)) return std::nullopt;
        skipSpace();
        if (p_ != end_) return std::nullopt;
        return root;
    }

private:
    void skipSpace() {
        while (p_ != end_ && isSpace(*p_)) ++p_;
    }

    // After an item of an array or object: a ',' (another item follows: [more]) or [close] (the
    // last one: not [more]); false for anything else.
    bool afterItem(char close, bool& more) {
        skipSpace();
        if (p_ == end_) return false;
        if (*p_ == ',') {
            ++p_;
            skipSpace();
            more = true;
            return true;
        }
        if (*p_ != close) return false;
        ++p_;
        more = false;
        return true;
    }

    bool literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        return true;
    }

    // [depth] counts the containers open around the value.
    bool value(Value& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': return object(out, depth + 1);
            case '[': return array(out, depth + 1);
            case '"': {
                std::string s;
                if (!string(s)) return false;
                out = Value(std::move(s));
                return true;
            }
            case 't': out = Value(true); return literal("true");
            case 'f': out = Value(false); return literal("false");
            case 'n': out = Value(); return literal("null");
            default: return number(out);
        }
    }

    bool array(Value& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;
        skipSpace();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            out = Value::array();
            return true;
        }
        const std::size_t start = items_.size();
        for (bool more = true; more;) {
            Value item;
            if (!value(item, depth)) return false;
            items_.push_back(std::move(item));
            if (!afterItem(']', more)) return false;
        }
        const auto first = items_.begin() + static_cast<std::ptrdiff_t>(start);
        out = Value(std::make_shared<Array>(std::make_move_iterator(first), std::make_move_iterator(items_.end())));
        items_.erase(first, items_.end());
        return true;
    }

    bool object(Value& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;
        skipSpace();
        auto map = std::make_shared<ValueMap>();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            out = Value(std::move(map));
            return true;
        }
        const std::size_t start = members_.size();
        for (bool more = true; more;) {
            if (p_ == end_ || *p_ != '"') return false;
            std::string key;
            if (!string(key)) return false;
            skipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            skipSpace();
            Value item;
            if (!value(item, depth)) return false;
            members_.emplace_back(std::move(key), std::move(item));
            if (!afterItem('}', more)) return false;
        }
        // emplace() keeps the position of a key seen before: first position, last value.
        map->reserve(members_.size() - start);
        for (std::size_t i = start; i < members_.size(); ++i)
            map->emplace(std::move(members_[i].first), std::move(members_[i].second));
        members_.resize(start);
        out = Value(std::move(map));
        return true;
    }

    // A string from its opening quote; raw control characters and malformed UTF-8 fail.
    bool string(std::string& out) {
        ++p_;
        const char* run = p_;
        for (;;) {
            while (p_ != end_ && isPlain(*p_)) ++p_;
            if (p_ == end_) return false;
            const char c = *p_;
            if (c == '"') {
                out.append(run, p_);
                ++p_;
                return true;
            }
            if (c == '\\') {
                out.append(run, p_);
                if (!escape(out)) return false;
                run = p_;
                continue;
            }
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x80 || !utf8Sequence()) return false;
        }
    }

    // One well-formed multi-byte UTF-8 sequence (no overlong forms, surrogates or values past
    // U+10FFFF), stepped over.
    bool utf8Sequence() {
        const auto at = [&](std::ptrdiff_t i) {
            return p_ + i < end_ ? static_cast<unsigned char>(p_[i]) : 0u;
        };
        const auto tail = [](unsigned b) { return b >= 0x80 && b <= 0xBF; };
        const unsigned b0 = at(0);
        const unsigned b1 = at(1);
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            if (!tail(b1)) return false;
            p_ += 2;
            return true;
        }
        if (b0 >= 0xE0 && b0 <= 0xEF) {
            const unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80;
            const unsigned hi = b0 == 0xED ? 0x9F : 0xBF;
            if (b1 < lo || b1 > hi || !tail(at(2))) return false;
            p_ += 3;
            return true;
        }
        if (b0 >= 0xF0 && b0 <= 0xF4) {
            const unsigned lo = b0 == 0xF0 ? 0x90 : 0x80;
            const unsigned hi = b0 == 0xF4 ? 0x8F : 0xBF;
            if (b1 < lo || b1 > hi || !tail(at(2)) || !tail(at(3))) return false;
            p_ += 4;
            return true;
        }
        return false;
    }

    bool hex4(std::uint32_t& out) {
        if (end_ - p_ < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = hexDigit(p_[i]);
            if (d < 0) return false;
            out = out * 16 + static_cast<std::uint32_t>(d);
        }
        p_ += 4;
        return true;
    }

    // An escape from its backslash, appended to [out]. A lone low surrogate is left to the
    // checked reader.
    bool escape(std::string& out) {
        ++p_;
        if (p_ == end_) return false;
        const char c = *p_++;
        switch (c) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        std::uint32_t cp = 0;
        if (!hex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            std::uint32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        rt::str::appendUtf8(out, cp);
        return true;
    }

    // A number literal: integers that fit 32 bits become Int, every other number Float. One out
    // of a double's range, or near its edge, is left to the checked reader.
    bool number(Value& out) {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_) return false;
        std::uint64_t mantissa = 0;
        int digits = 0;  // significant digits taken into [mantissa]
        bool exact = true;
        const auto take = [&](char d) {
            if (mantissa == 0 && d == '0') return;
            if (digits < 19) {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(d - '0');
                ++digits;
            } else {
                exact = false;
            }
        };
        if (*p_ == '0') {
            ++p_;
        } else if (*p_ >= '1' && *p_ <= '9') {
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') take(*p_++);
        } else {
            return false;
        }
        // The checked reader calls a number too big from the size of its integer part or of a
        // positive exponent alone, whatever the rest; such numbers are left to it.
        if (p_ - start > 300) return false;
        int exponent = 0;
        bool integer = true;
        if (p_ != end_ && *p_ == '.') {
            integer = false;
            ++p_;
            const char* fraction = p_;
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') {
                take(*p_++);
                if (exponent > -100000) --exponent;
            }
            if (p_ == fraction) return false;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            integer = false;
            ++p_;
            bool negativeExponent = false;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) negativeExponent = *p_++ == '-';
            const char* power = p_;
            int e = 0;
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') {
                if (e < 100000) e = e * 10 + (*p_ - '0');
                ++p_;
            }
            if (p_ == power || (!negativeExponent && e > 308)) return false;
            exponent += negativeExponent ? -e : e;
        }
        if (integer && exact && digits <= 10) {
            const auto magnitude = static_cast<std::int64_t>(mantissa);
            const std::int64_t v = negative ? -magnitude : magnitude;
            if (v >= INT32_MIN && v <= INT32_MAX) {
                out = Value(static_cast<std::int32_t>(v));
                return true;
            }
        }
        double d = 0;
        if (exact && mantissa <= (std::uint64_t{1} << 53) && exponent >= -22 && exponent <= 22) {
            d = static_cast<double>(mantissa);
            d = exponent < 0 ? d / kPowersOfTen[-exponent] : d * kPowersOfTen[exponent];
            if (negative) d = -d;
        } else {
            auto [ptr, ec] = std::from_chars(start, p_, d);
            if (ec != std::errc() || ptr != p_) return false;
        }
        out = Value(d);
        return true;
    }

    const char* p_;
    const char* end_;
    std::vector<Value>& items_;
    std::vector<ValueMap::Entry>& members_;
};

}  // namespace

std::optional<Value> readWellFormed(std::string_view text) {
    thread_local Scratch scratch;
    Reader reader(text.data(), text.data() + text.size(), scratch);
    return reader.document();
}

}  // namespace rt::json
