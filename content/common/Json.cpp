/*
 * Builds JSON values on top of the engine's value type and prints them with its printer. array and
 * object start from an empty container and fill it through push and set, while copying a Json goes
 * through deepCopy.
 */
#include "content/common/Json.h"

#include <limits>

#include "runtime/json/Json.h"

namespace content {

namespace {
// Rebuilds arrays and maps recursively, keeping the order of their items; other values are
// returned as they are.
rt::Value deepCopy(const rt::Value& v) {
    if (v.isArray()) {
        rt::Array items;
        items.reserve(v.asArray()->size());
        for (const rt::Value& item : *v.asArray()) items.push_back(deepCopy(item));
        return rt::Value::array(std::move(items));
    }
    if (v.isMap()) {
        rt::Value out = rt::Value::map();
        for (const auto& [key, item] : *v.asMap()) out.asMap()->set(key, deepCopy(item));
        return out;
    }
    return v;
}
}  // namespace

Json::Json(const Json& other) : v_(deepCopy(other.v_)) {}

Json& Json::operator=(const Json& other) {
    if (this != &other) v_ = deepCopy(other.v_);
    return *this;
}

Json::Json(int64_t i) {
    // 2147483647 stays an Int and 2147483648 becomes a Float. A double is exact for whole numbers
    // up to 2^53, so larger ones may be rounded.
    if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max())
        v_ = rt::Value(static_cast<std::int32_t>(i));
    else
        v_ = rt::Value(static_cast<double>(i));
}

Json Json::array(std::initializer_list<Json> items) {
    Json j;
    j.v_ = rt::Value::array();
    // Initializer list items are const, so each is deep-copied into the parameter of push and
    // moved on from there.
    for (const Json& item : items) j.push(item);
    return j;
}

Json Json::object(std::initializer_list<std::pair<std::string, Json>> members) {
    Json j;
    j.v_ = rt::Value::map();
    for (const auto& [key, value] : members) j.set(key, value);
    return j;
}

// The value must already hold an array, as one made by array() does. Returning *this lets calls be
// chained.
Json& Json::push(Json item) {
    v_.asArray()->push_back(std::move(item.v_));
    return *this;
}

// The value must already hold a map, as one made by object() does.
Json& Json::set(std::string key, Json value) {
    v_.asMap()->set(key, std::move(value.v_));
    return *this;
}

std::string Json::dump(const std::string& indent) const { return rt::json::stringify(v_, indent); }

} // namespace content
