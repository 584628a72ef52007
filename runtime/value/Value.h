// Value: the dynamic value that scripts, records read from JSON, option rows and reflection pass
// around. Null, Bool, Int (32-bit), Float (double), String, Array, ordered string-keyed Map,
// Object (shared reference to a reflected object), Function, Class and Enum value.
// Arrays, maps, objects and functions have reference semantics; Int and Float stay apart. A
// Value is a tagged union: scalars are copied bit for bit, strings are held inline (short ones
// without a heap block of their own), containers and objects by shared reference.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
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
    Value() noexcept {}
    Value(std::nullptr_t) noexcept {}
    Value(bool b) noexcept : type_(Type::Bool) { u_.bits = b ? 1 : 0; }
    // Any integral type other than bool becomes an Int (wrapped to 32 bits like the game's Int).
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    Value(I i) noexcept : type_(Type::Int) {
        u_.bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(i));
    }
    Value(double d) noexcept : type_(Type::Float) { u_.bits = std::bit_cast<std::uint64_t>(d); }
    Value(float f) noexcept : Value(static_cast<double>(f)) {}
    Value(std::string s) : type_(Type::String) { new (&u_.string) std::string(std::move(s)); }
    Value(std::string_view s) : type_(Type::String) { new (&u_.string) std::string(s); }
    Value(const char* s) : type_(Type::String) { new (&u_.string) std::string(s ? s : ""); }
    Value(ArrayRef a);
    Value(MapRef m);
    Value(FunctionRef f);
    Value(EnumRef e);
    Value(const ClassInfo* c);
    // A shared reference to any reflected object; a null pointer gives a null Value.
    template <class T, std::enable_if_t<std::is_base_of_v<Object, T>, int> = 0>
    Value(std::shared_ptr<T> o) {
        if (!o) return;
        new (&u_.object) ObjectRef(std::move(o));
        type_ = Type::Object;
    }

    Value(const Value& other) : type_(other.type_) {
        if (isInline(type_))
            u_.bits = other.u_.bits;
        else
            copyHeld(other);
    }
    // The moved-from value is left null.
    Value(Value&& other) noexcept : type_(other.type_) {
        if (isInline(type_))
            u_.bits = other.u_.bits;
        else
            moveHeld(other);
        other.type_ = Type::Null;
    }
    Value& operator=(const Value& other) {
        if (this != &other) *this = Value(other);
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        if (this == &other) return *this;
        // What this held ends only after [other] is taken, since [other] may live inside it.
        Value old;
        if (!isInline(type_)) {
            old.type_ = type_;
            old.moveHeld(*this);
        }
        type_ = other.type_;
        if (isInline(type_))
            u_.bits = other.u_.bits;
        else
            moveHeld(other);
        other.type_ = Type::Null;
        return *this;
    }
    ~Value() {
        if (!isInline(type_)) releaseHeld();
    }

    // Fresh containers.
    static Value array(Array items = {});
    static Value map();

    Type type() const { return type_; }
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
    bool asBool() const { return isBool() && u_.bits != 0; }
    std::int32_t asInt() const { return isInt() ? static_cast<std::int32_t>(static_cast<std::uint32_t>(u_.bits)) : 0; }
    double asFloat() const { return isFloat() ? std::bit_cast<double>(u_.bits) : 0.0; }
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
    double toFloat() const {
        if (isInt()) return asInt();
        if (isFloat()) return std::bit_cast<double>(u_.bits);
        return 0.0;
    }

    // The text form the game's language prints: "null", "true", 3, 1.5, [a,b], {a: 1, b: 2}.
    std::string toString() const;

    // Equality as the game's language has it: numbers by value across Int and Float, strings by
    // content, arrays, maps, objects and functions by identity, enum values by constructor and
    // arguments.
    friend bool operator==(const Value& a, const Value& b);

private:
    // Kinds held in the 64 bits alone (no destructor, copied bit for bit).
    static constexpr bool isInline(Type t) { return t <= Type::Float || t == Type::Class; }
    void copyHeld(const Value& other);
    void moveHeld(Value& other) noexcept;
    void releaseHeld() noexcept;

    // A tagged union: [type_] names the live member. Bool, Int, Float and Class live in [bits]
    // (0/1, the Int's 32 bits, the double's bits, the pointer).
    union Storage {
        Storage() noexcept : bits(0) {}
        ~Storage() {}
        std::uint64_t bits;
        std::string string;
        ArrayRef array;
        MapRef map;
        ObjectRef object;
        FunctionRef function;
        EnumRef enumValue;
    } u_;
    Type type_ = Type::Null;
};

// The references the accessors below give for a value of another type (constant-initialised:
// a read before static initialisation ends finds them empty).
namespace detail {
inline constinit const ArrayRef kNullArray;
inline constinit const MapRef kNullMap;
inline constinit const ObjectRef kNullObject;
inline constinit const FunctionRef kNullFunction;
inline constinit const EnumRef kNullEnum;
}  // namespace detail

// Written here so that the hot paths that test many values (a script list on every hook
// dispatch) pay no call for each one.
inline const ArrayRef& Value::asArray() const { return isArray() ? u_.array : detail::kNullArray; }
inline const MapRef& Value::asMap() const { return isMap() ? u_.map : detail::kNullMap; }
inline const ObjectRef& Value::asObject() const { return isObject() ? u_.object : detail::kNullObject; }
inline const FunctionRef& Value::asFunction() const { return isFunction() ? u_.function : detail::kNullFunction; }
inline const EnumRef& Value::asEnum() const { return isEnum() ? u_.enumValue : detail::kNullEnum; }

// A string-keyed map that keeps insertion order (records read from JSON, anonymous structures).
// Each key is stored once, in its entry. A small map is searched in place; from kIndexedSize
// entries on, a hash table of entry positions finds keys instead.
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
    // As set(), taking [key]'s storage when the key is new.
    void emplace(std::string&& key, Value value);
    // Removes [key]; false when it was absent. Later entries keep their order.
    bool remove(std::string_view key);
    void clear();
    // Makes room for [count] entries in all (a hint: the content does not change).
    void reserve(std::size_t count);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<std::string> keys() const;
    const std::vector<Entry>& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    static constexpr std::size_t kIndexedSize = 12;

    std::ptrdiff_t position(std::string_view key) const;
    void indexEntry(std::size_t i);
    void rebuildIndex();

    std::vector<Entry> entries_;
    // Open-addressed table of entry positions plus one (0 marks a free slot); its size is a power
    // of two at least twice the entry count. Empty while the map is small.
    std::vector<std::uint32_t> index_;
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
