#include "runtime/value/Value.h"

#include <charconv>
#include <cmath>

namespace rt {

namespace {
const std::string kEmptyString;
const ArrayRef kNullArray;
const MapRef kNullMap;
const ObjectRef kNullObject;
const FunctionRef kNullFunction;
const EnumRef kNullEnum;

void appendFloat(std::string& out, double d) {
    if (std::isnan(d)) {
        out += "NaN";
        return;
    }
    if (std::isinf(d)) {
        out += d > 0 ? "Infinity" : "-Infinity";
        return;
    }
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    out.append(buf, res.ptr);
}

void append(std::string& out, const Value& v, int depth);

void appendContainer(std::string& out, const Value& v, int depth) {
    // Cycles (an array holding itself) print as "..." instead of recursing without end.
    if (depth > 32) {
        out += "...";
        return;
    }
    if (v.isArray()) {
        out += '[';
        bool first = true;
        for (const Value& item : *v.asArray()) {
            if (!first) out += ',';
            first = false;
            append(out, item, depth + 1);
        }
        out += ']';
        return;
    }
    out += '{';
    bool first = true;
    for (const auto& [key, item] : *v.asMap()) {
        if (!first) out += ", ";
        first = false;
        out += key;
        out += ": ";
        append(out, item, depth + 1);
    }
    out += '}';
}

void append(std::string& out, const Value& v, int depth) {
    switch (v.type()) {
        case Type::Null: out += "null"; break;
        case Type::Bool: out += v.asBool() ? "true" : "false"; break;
        case Type::Int: out += std::to_string(v.asInt()); break;
        case Type::Float: appendFloat(out, v.asFloat()); break;
        case Type::String: out += v.asString(); break;
        case Type::Array:
        case Type::Map: appendContainer(out, v, depth); break;
        case Type::Object: out += v.asObject()->toString(); break;
        case Type::Function: out += "<function>"; break;
        case Type::Class: out += classNameOf(v.asClass()); break;
        case Type::Enum: {
            const EnumValue& e = *v.asEnum();
            out += e.name;
            if (!e.args.empty()) {
                out += '(';
                for (std::size_t i = 0; i < e.args.size(); ++i) {
                    if (i) out += ',';
                    append(out, e.args[i], depth + 1);
                }
                out += ')';
            }
            break;
        }
    }
}
}  // namespace

std::string_view typeName(Type type) {
    switch (type) {
        case Type::Null: return "null";
        case Type::Bool: return "Bool";
        case Type::Int: return "Int";
        case Type::Float: return "Float";
        case Type::String: return "String";
        case Type::Array: return "Array";
        case Type::Map: return "Map";
        case Type::Object: return "Object";
        case Type::Function: return "Function";
        case Type::Class: return "Class";
        case Type::Enum: return "Enum";
    }
    return "?";
}

std::string Object::toString() const { return std::string(classNameOf(getClass())); }

Value::Value(ArrayRef a) {
    if (a) data_ = std::move(a);
}
Value::Value(MapRef m) {
    if (m) data_ = std::move(m);
}
Value::Value(FunctionRef f) {
    if (f) data_ = std::move(f);
}
Value::Value(EnumRef e) {
    if (e) data_ = std::move(e);
}
Value::Value(const ClassInfo* c) {
    if (c) data_ = c;
}

Value Value::array(Array items) { return Value(std::make_shared<Array>(std::move(items))); }
Value Value::map() { return Value(std::make_shared<ValueMap>()); }

bool Value::asBool() const { return isBool() && std::get<bool>(data_); }
std::int32_t Value::asInt() const { return isInt() ? std::get<std::int32_t>(data_) : 0; }
double Value::asFloat() const { return isFloat() ? std::get<double>(data_) : 0.0; }
const std::string& Value::asString() const { return isString() ? std::get<std::string>(data_) : kEmptyString; }
const ArrayRef& Value::asArray() const { return isArray() ? std::get<ArrayRef>(data_) : kNullArray; }
const MapRef& Value::asMap() const { return isMap() ? std::get<MapRef>(data_) : kNullMap; }
const ObjectRef& Value::asObject() const { return isObject() ? std::get<ObjectRef>(data_) : kNullObject; }
const FunctionRef& Value::asFunction() const {
    return isFunction() ? std::get<FunctionRef>(data_) : kNullFunction;
}
const ClassInfo* Value::asClass() const { return isClass() ? std::get<const ClassInfo*>(data_) : nullptr; }
const EnumRef& Value::asEnum() const { return isEnum() ? std::get<EnumRef>(data_) : kNullEnum; }

double Value::toFloat() const {
    if (isInt()) return asInt();
    if (isFloat()) return asFloat();
    return 0.0;
}

std::string Value::toString() const {
    std::string out;
    append(out, *this, 0);
    return out;
}

bool operator==(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) {
        if (a.isInt() && b.isInt()) return a.asInt() == b.asInt();
        return a.toFloat() == b.toFloat();
    }
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Type::Null: return true;
        case Type::Bool: return a.asBool() == b.asBool();
        case Type::String: return a.asString() == b.asString();
        case Type::Array: return a.asArray() == b.asArray();
        case Type::Map: return a.asMap() == b.asMap();
        case Type::Object: return a.asObject() == b.asObject();
        case Type::Function: return a.asFunction() == b.asFunction();
        case Type::Class: return a.asClass() == b.asClass();
        case Type::Enum: {
            const EnumValue& x = *a.asEnum();
            const EnumValue& y = *b.asEnum();
            return x.type == y.type && x.index == y.index && x.args == y.args;
        }
        default: return false;
    }
}

bool ValueMap::has(std::string_view key) const { return index_.find(key) != index_.end(); }

Value ValueMap::get(std::string_view key) const {
    const Value* v = find(key);
    return v ? *v : Value();
}

const Value* ValueMap::find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

Value* ValueMap::find(std::string_view key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

void ValueMap::set(std::string_view key, Value value) {
    if (Value* slot = find(key)) {
        *slot = std::move(value);
        return;
    }
    index_.emplace(std::string(key), entries_.size());
    entries_.emplace_back(std::string(key), std::move(value));
}

bool ValueMap::remove(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    std::size_t pos = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (auto& [k, i] : index_)
        if (i > pos) --i;
    return true;
}

void ValueMap::clear() {
    entries_.clear();
    index_.clear();
}

std::vector<std::string> ValueMap::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.first);
    return out;
}

}  // namespace rt
