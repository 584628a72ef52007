// A small ordered JSON value for the data files the generators write (character, menu-character
// and title layout records, weeks, stages, charts, manifests), printed by the engine's own JSON
// printer: tab-indented output, every array element and object member on its own line, integers
// without a decimal point.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "runtime/value/Value.h"

namespace content {

class Json {
public:
    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool b) : v_(b) {}
    Json(int i) : v_(static_cast<std::int32_t>(i)) {}
    // An Int when [i] fits 32 bits, else a Float (printed as the same whole number).
    Json(int64_t i);
    Json(double d) : v_(d) {}
    Json(const char* s) : v_(std::string(s)) {}
    Json(std::string s) : v_(std::move(s)) {}
    // Copies are deep: a value once added to an array or object does not change with its source.
    Json(const Json& other);
    Json& operator=(const Json& other);
    Json(Json&&) = default;
    Json& operator=(Json&&) = default;

    // An array of the given elements.
    static Json array(std::initializer_list<Json> items = {});
    // An object with members in the given order.
    static Json object(std::initializer_list<std::pair<std::string, Json>> members = {});

    // Appends to an array value.
    Json& push(Json item);
    // Appends a member to an object value (callers write each key once).
    Json& set(std::string key, Json value);

    // The JSON text, indented with [indent] per level ("" gives compact output on one line).
    std::string dump(const std::string& indent = "\t") const;

    const rt::Value& value() const { return v_; }

private:
    rt::Value v_;
};

} // namespace content
