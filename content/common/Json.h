// A small ordered JSON value and its printer, for the data files the generators write
// (character, menu-character and title layout records, manifests). Tab-indented output,
// every array element and object member on its own line, integers without a decimal point.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace content {

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool b) : v_(b) {}
    Json(int i) : v_(static_cast<int64_t>(i)) {}
    Json(int64_t i) : v_(i) {}
    Json(double d) : v_(d) {}
    Json(const char* s) : v_(std::string(s)) {}
    Json(std::string s) : v_(std::move(s)) {}
    Json(Array a) : v_(std::move(a)) {}
    Json(Object o) : v_(std::move(o)) {}

    // An array of the given elements.
    static Json array(std::initializer_list<Json> items = {}) { return Json(Array(items)); }
    // An object with members in the given order.
    static Json object(std::initializer_list<std::pair<std::string, Json>> members = {}) { return Json(Object(members)); }

    // Appends to an array value.
    Json& push(Json item);
    // Appends a member to an object value (no duplicate check: callers write each key once).
    Json& set(std::string key, Json value);

    // The JSON text, indented with [indent] per level ("" gives compact output on one line).
    std::string dump(const std::string& indent = "\t") const;

private:
    void write(std::string& out, const std::string& indent, int depth) const;
    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> v_ = nullptr;
};

// [text] as a quoted JSON string with escapes.
std::string jsonQuote(const std::string& text);

} // namespace content
