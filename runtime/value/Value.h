// Value: the dynamic value that scripts, records read from JSON, option rows and reflection pass
// around. Null, Bool, Int (32-bit), Float (double), String, Array, ordered string-keyed Map,
// Object (shared reference to a reflected object), Function, Class and Enum value.
// Arrays, maps, objects and functions have reference semantics; Int and Float stay apart.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/value/Object.h"

namespace rt {

class ClassInfo;
class EnumInfo;
class Value;
class ValueMap;
class Function;
struct EnumValue;

using Array = std::vector<Value>;
using ArrayRef = std::shared_ptr<Array>;
using MapRef = std::shared_ptr<ValueMap>;
using FunctionRef = std::shared_ptr<Function>;
using EnumRef = std::shared_ptr<EnumValue>;

enum class Type : std::uint8_t { Null, Bool, Int, Float, String, Array, Map, Object, Function, Class, Enum };

// Name of a type as error messages print it ("Int", "Float", "String", ...).
std::string_view typeName(Type type);

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : data_(b) {}
    // Any integral type other than bool becomes an Int (wrapped to 32 bits like the game's Int).
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    Value(I i) : data_(static_cast<std::int32_t>(i)) {}
    Value(double d) : data_(d) {}
    Value(float f) : data_(static_cast<double>(f)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(std::string_view s) : data_(std::string(s)) {}
    Value(const char* s) : data_(std::string(s ? s : "")) {}
    Value(ArrayRef a);
    Value(MapRef m);
    Value(FunctionRef f);
    Value(EnumRef e);
    Value(const ClassInfo* c);
    // A shared reference to any reflected object; a null pointer gives a null Value.
    template <class T, std::enable_if_t<std::is_base_of_v<Object, T>, int> = 0>
    Value(std::shared_ptr<T> o) {
        if (o) data_ = ObjectRef(std::move(o));
    }

    // Fresh containers.
    static Value array(Array items = {});
    static Value map();

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isFloat() const { return type() == Type::Float; }
    bool isNumber() const { return isInt() || isFloat(); }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isMap() const { return type() == Type::Map; }
    bool isObject() const { return type() == Type::Object; }
    bool isFunction() const { return type() == Type::Function; }
    bool isClass() const { return type() == Type::Class; }
    bool isEnum() const { return type() == Type::Enum; }

    // Exact accessors: the stored value when the type matches, else the type's empty value.
    bool asBool() const;
    std::int32_t asInt() const;
    double asFloat() const;
    const std::string& asString() const;
    const ArrayRef& asArray() const;
    const MapRef& asMap() const;
    const ObjectRef& asObject() const;
    const FunctionRef& asFunction() const;
    const ClassInfo* asClass() const;
    const EnumRef& asEnum() const;
    // The object as class T when it is one (dynamic cast), else null.
    template <class T>
    std::shared_ptr<T> asObjectOf() const {
        return std::dynamic_pointer_cast<T>(asObject());
    }

    // A number (Int or Float) as a double; anything else is 0.
    double toFloat() const;

    // The text form the game's language prints: "null", "true", 3, 1.5, [a,b], {a: 1, b: 2}.
    std::string toString() const;

    // Equality as the game's language has it: numbers by value across Int and Float, strings by
    // content, arrays, maps, objects and functions by identity, enum values by constructor and
    // arguments.
    friend bool operator==(const Value& a, const Value& b);

private:
    using Data = std::variant<std::monostate, bool, std::int32_t, double, std::string, ArrayRef, MapRef,
                              ObjectRef, FunctionRef, const ClassInfo*, EnumRef>;
    Data data_;
};

// A string-keyed map that keeps insertion order (records read from JSON, anonymous structures).
class ValueMap {
public:
    using Entry = std::pair<std::string, Value>;

    bool has(std::string_view key) const;
    // The value stored under [key], or null when absent.
    Value get(std::string_view key) const;
    // Pointer to the stored value, or null when absent.
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    // Stores [value] under [key]; an existing key keeps its position.
    void set(std::string_view key, Value value);
    // Removes [key]; false when it was absent. Later entries keep their order.
    bool remove(std::string_view key);
    void clear();

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<std::string> keys() const;
    const std::vector<Entry>& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

// A callable value: engine callbacks, script functions, bound methods. A call may throw
// rt::ScriptError (see runtime/reflect) when the callee fails.
class Function {
public:
    using Impl = std::function<Value(std::span<const Value> args)>;

    Function(std::string name, Impl impl) : name_(std::move(name)), impl_(std::move(impl)) {}
    static FunctionRef make(std::string name, Impl impl) {
        return std::make_shared<Function>(std::move(name), std::move(impl));
    }

    Value call(std::span<const Value> args) const { return impl_ ? impl_(args) : Value(); }
    Value call(std::initializer_list<Value> args) const {
        return call(std::span<const Value>(args.begin(), args.size()));
    }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    Impl impl_;
};

// One value of a registered enum: its constructor index and name, and the constructor's arguments.
struct EnumValue {
    const EnumInfo* type = nullptr;
    int index = 0;
    std::string name;
    Array args;
};

// Registered name of a class (implemented by the class registry).
std::string_view classNameOf(const ClassInfo* c);

}  // namespace rt
