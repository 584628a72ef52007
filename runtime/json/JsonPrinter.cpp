// stringify() and stringifySave(): our own printer, so that the layout of saved files is exactly
// ours (one element or member per line, indentation string per level) and numbers keep the forms
// the loaders expect.
#include <charconv>
#include <cmath>
#include <vector>

#include "runtime/json/Json.h"
#include "runtime/log/Log.h"

namespace rt::json {

namespace {

class Printer {
public:
    Printer(std::string_view indent, bool keepFloatPoint) : indent_(indent), keepFloatPoint_(keepFloatPoint) {}

    std::string print(const Value& value) {
        write(value);
        return std::move(out_);
    }

private:
    void write(const Value& v) {
        switch (v.type()) {
            case Type::Null: out_ += "null"; break;
            case Type::Bool: out_ += v.asBool() ? "true" : "false"; break;
            case Type::Int: appendInt(v.asInt()); break;
            case Type::Float: appendFloat(v.asFloat()); break;
            case Type::String: appendString(v.asString()); break;
            case Type::Array: writeArray(*v.asArray(), v.asArray().get()); break;
            case Type::Map: writeMap(*v.asMap(), v.asMap().get()); break;
            case Type::Enum: appendString(v.asEnum()->name); break;
            // Objects, functions and classes carry no data JSON could hold.
            case Type::Object:
            case Type::Function:
            case Type::Class: out_ += "null"; break;
        }
    }

    // True when the container may be printed here; false (null printed) for a container already
    // being printed further up, which would recurse without end, or for nesting too deep to
    // reload.
    bool enter(const void* container) {
        for (const void* open : path_) {
            if (open == container) {
                if (!loggedCycle_) RT_LOG("JSON: a container holds itself; printed as null where it repeats");
                loggedCycle_ = true;
                out_ += "null";
                return false;
            }
        }
        if (path_.size() >= static_cast<std::size_t>(kMaxDepth)) {
            if (!loggedDepth_) RT_LOG("JSON: nesting deeper than {} levels; printed as null below", kMaxDepth);
            loggedDepth_ = true;
            out_ += "null";
            return false;
        }
        path_.push_back(container);
        return true;
    }

    void writeArray(const Array& items, const void* id) {
        if (!enter(id)) return;
        out_ += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i) out_ += ',';
            newline();
            write(items[i]);
        }
        leave(!items.empty());
        out_ += ']';
    }

    void writeMap(const ValueMap& map, const void* id) {
        if (!enter(id)) return;
        out_ += '{';
        bool first = true;
        for (const auto& [key, item] : map) {
            if (!first) out_ += ',';
            first = false;
            newline();
            appendString(key);
            out_ += indent_.empty() ? ":" : ": ";
            write(item);
        }
        leave(!map.empty());
        out_ += '}';
    }

    void leave(bool hadItems) {
        path_.pop_back();
        if (hadItems) newline();
    }

    void newline() {
        if (indent_.empty()) return;
        out_ += '\n';
        for (std::size_t i = 0; i < path_.size(); ++i) out_ += indent_;
    }

    void appendInt(std::int32_t i) {
        char buf[16];
        auto res = std::to_chars(buf, buf + sizeof buf, i);
        out_.append(buf, res.ptr);
    }

    void appendFloat(double d) {
        if (!std::isfinite(d)) {
            out_ += "null";
            return;
        }
        char buf[32];
        auto res = std::to_chars(buf, buf + sizeof buf, d);
        const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
        out_ += text;
        // "1" would reload as an Int; "1e+21" and "0.5" already read back as Floats.
        if (keepFloatPoint_ && text.find_first_of(".e") == std::string_view::npos) out_ += ".0";
    }

    void appendString(std::string_view s) {
        static constexpr char kHex[] = "0123456789abcdef";
        out_ += '"';
        std::size_t i = 0;
        while (i < s.size()) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (c >= 0x80) {
                const std::size_t length = validSequenceLength(s, i);
                if (length == 0) {
                    // Bytes that are not UTF-8 would make the whole file unreadable to the
                    // parser: they print as U+FFFD instead.
                    out_ += "\xEF\xBF\xBD";
                    ++i;
                } else {
                    out_.append(s.substr(i, length));
                    i += length;
                }
                continue;
            }
            switch (c) {
                case '"': out_ += "\\\""; break;
                case '\\': out_ += "\\\\"; break;
                case '\b': out_ += "\\b"; break;
                case '\f': out_ += "\\f"; break;
                case '\n': out_ += "\\n"; break;
                case '\r': out_ += "\\r"; break;
                case '\t': out_ += "\\t"; break;
                default:
                    if (c < 0x20) {
                        out_ += "\\u00";
                        out_ += kHex[c >> 4];
                        out_ += kHex[c & 0xF];
                    } else {
                        out_ += static_cast<char>(c);
                    }
            }
            ++i;
        }
        out_ += '"';
    }

    // Length of the well-formed UTF-8 sequence starting at [s][i] (a byte >= 0x80), or 0 when
    // it is not one (stray continuation byte, truncated, overlong, surrogate, above U+10FFFF).
    static std::size_t validSequenceLength(std::string_view s, std::size_t i) {
        const auto lead = static_cast<unsigned char>(s[i]);
        std::size_t length;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // overlong
            if (lead == 0xED) high = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;   // overlong
            if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
        } else {
            return 0;
        }
        if (i + length > s.size()) return 0;
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return 0;
        }
        return length;
    }

    std::string_view indent_;
    bool keepFloatPoint_;
    std::string out_;
    std::vector<const void*> path_;
    bool loggedCycle_ = false;
    bool loggedDepth_ = false;
};

}  // namespace

std::string stringify(const Value& value, std::string_view indent) { return Printer(indent, false).print(value); }

std::string stringifySave(const Value& value) { return Printer("", true).print(value); }

}  // namespace rt::json
