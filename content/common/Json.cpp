#include "content/common/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace content {

Json& Json::push(Json item) {
    std::get<Array>(v_).push_back(std::move(item));
    return *this;
}

Json& Json::set(std::string key, Json value) {
    std::get<Object>(v_).emplace_back(std::move(key), std::move(value));
    return *this;
}

std::string Json::dump(const std::string& indent) const {
    std::string out;
    write(out, indent, 0);
    return out;
}

std::string jsonQuote(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

void Json::write(std::string& out, const std::string& indent, int depth) const {
    auto newline = [&](int d) {
        if (indent.empty()) return;
        out += '\n';
        for (int i = 0; i < d; ++i) out += indent;
    };
    const char* colon = indent.empty() ? ":" : ": ";
    if (std::holds_alternative<std::nullptr_t>(v_)) {
        out += "null";
    } else if (auto b = std::get_if<bool>(&v_)) {
        out += *b ? "true" : "false";
    } else if (auto i = std::get_if<int64_t>(&v_)) {
        out += std::to_string(*i);
    } else if (auto d = std::get_if<double>(&v_)) {
        if (!std::isfinite(*d)) {
            out += "null";
        } else {
            // Shortest text that reads back to the same double.
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, *d);
            out.append(buf, r.ptr);
        }
    } else if (auto s = std::get_if<std::string>(&v_)) {
        out += jsonQuote(*s);
    } else if (auto a = std::get_if<Array>(&v_)) {
        if (a->empty()) { out += "[]"; return; }
        out += '[';
        for (size_t k = 0; k < a->size(); ++k) {
            if (k) out += ',';
            newline(depth + 1);
            (*a)[k].write(out, indent, depth + 1);
        }
        newline(depth);
        out += ']';
    } else if (auto o = std::get_if<Object>(&v_)) {
        if (o->empty()) { out += "{}"; return; }
        out += '{';
        for (size_t k = 0; k < o->size(); ++k) {
            if (k) out += ',';
            newline(depth + 1);
            out += jsonQuote((*o)[k].first);
            out += colon;
            (*o)[k].second.write(out, indent, depth + 1);
        }
        newline(depth);
        out += '}';
    }
}

} // namespace content
