// Convert: the conversion rules between C++ values and rt::Value, used by every read, write
// and call by name. toValue(x) makes a Value; fromValue<T>(v) always gives a T (writes by name
// use it directly); accepts<T>(v) says whether a call argument fits a parameter of type T (a
// mismatch is CallResult::WrongArgType).
//
// Rules:
// - Scalars (null, Bool, Int, Float, String) convert to every scalar type:
//   - to Int (int32 and the other integer types): Int as is (narrower and unsigned types wrap,
//     so Int -1 gives 0xFFFFFFFF in a uint32 colour); Float truncates toward zero, NaN gives 0
//     and values out of the type's range saturate; Bool gives 1 or 0; String reads its leading
//     number (leading blanks, a sign, "0x" and hex digits or decimal digits, stopping at the
//     first other character; no digits give 0, decimal overflow saturates); null gives 0.
//   - to Float: Int exactly; Bool 1 or 0; String its leading decimal number (blanks, sign,
//     digits, fraction, exponent; no digits give 0, never NaN); null 0.
//   - to Bool: Bool; a number is true when it is neither 0 nor NaN; String is true only for
//     "true"; null false.
//   - to String: String; Bool, Int and Float their printed form ("true", "3", "1.5"); null "".
// - Everything else keeps its kind: Value takes anything; ArrayRef / MapRef / FunctionRef /
//   EnumRef / class pointer take their kind or null; std::vector<X> copies an Array element by
//   element (anything else gives an empty vector), std::array<X, N> and std::pair<A, B> read as
//   Arrays, std::map<K, V> as a Map keyed by each key's text and std::optional<X> as X or
//   null; shared_ptr<U> takes an object of class U
//   (or a subclass): an object of another class, or any other value, gives null;
//   std::function<R(A...)> takes a Function (calling it converts the arguments and result);
//   a C++ enum takes a value of its registered enum or a number (its C++ value); anything
//   else gives the C++ value 0.
// - A value of another kind gives the target type's empty value on writes (0, false, "",
//   null, empty vector) and is refused by accepts<T>() for call arguments.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/reflect/EnumInfo.h"
#include "runtime/value/Value.h"

namespace rt {

// [d] truncated toward zero; NaN gives 0, values out of range saturate.
std::int32_t floatToInt(double d);
// The leading whole number of [text] (leading blanks, sign, digits; "0x" hex when [allowHex],
// hex wraps to 32 bits); no digits give 0, decimal overflow saturates.
std::int32_t leadingInt(std::string_view text, bool allowHex = false);
// The leading decimal number of [text] (blanks, sign, digits, fraction, exponent); no digits 0.
double leadingFloat(std::string_view text);

// Scalar conversions by the rules above.
std::int32_t toInt(const Value& v);
double toNumber(const Value& v);
bool toBool(const Value& v);
std::string toText(const Value& v);
// True for null, Bool, Int, Float and String.
bool isScalar(const Value& v);

// A number as scripts hand it over: a whole number from -1 to 255 becomes an Int, any other
// number a Float.
Value scriptNumber(double d);

// The object [p] points to as a Value (sharing its owner), or null when [p] is null or not
// owned by a shared_ptr.
Value objectValue(Object* p);

template <class T, class Enable = void>
struct Convert;

template <class T>
using Bare = std::remove_cvref_t<T>;

template <class T>
Value toValue(const T& v) {
    return Convert<Bare<T>>::to(v);
}
template <class T>
Bare<T> fromValue(const Value& v) {
    return Convert<Bare<T>>::from(v);
}
template <class T>
bool accepts(const Value& v) {
    return Convert<Bare<T>>::accepts(v);
}
// The Value type a C++ type reads as (error messages name it).
template <class T>
constexpr Type typeOf() {
    return Convert<Bare<T>>::type;
}

// ---- scalars

template <>
struct Convert<bool> {
    static constexpr Type type = Type::Bool;
    static Value to(bool b) { return Value(b); }
    static bool from(const Value& v) { return toBool(v); }
    static bool accepts(const Value& v) { return isScalar(v); }
};

namespace detail {
std::int64_t toInt64(const Value& v);
std::uint64_t toUint64(const Value& v);
}  // namespace detail

template <class I>
struct Convert<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static constexpr Type type = Type::Int;
    static Value to(I i) { return Value(i); }
    static I from(const Value& v) {
        if constexpr (std::is_same_v<I, std::int32_t>) {
            return toInt(v);
        } else if (v.isFloat()) {
            // Truncate and saturate to I's own range.
            double d = v.asFloat();
            if (std::isnan(d)) return 0;
            if (d <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
            if (d >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
            return static_cast<I>(d);
        } else if constexpr (std::is_signed_v<I>) {
            return static_cast<I>(detail::toInt64(v));
        } else {
            return static_cast<I>(detail::toUint64(v));
        }
    }
    static bool accepts(const Value& v) { return isScalar(v); }
};

template <class F>
struct Convert<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static constexpr Type type = Type::Float;
    static Value to(F f) { return Value(static_cast<double>(f)); }
    static F from(const Value& v) { return static_cast<F>(toNumber(v)); }
    static bool accepts(const Value& v) { return isScalar(v); }
};

template <>
struct Convert<std::string> {
    static constexpr Type type = Type::String;
    static Value to(const std::string& s) { return Value(s); }
    static std::string from(const Value& v) { return toText(v); }
    static bool accepts(const Value& v) { return isScalar(v); }
};

// ---- dynamic kinds

template <>
struct Convert<Value> {
    static constexpr Type type = Type::Null;  // any
    static Value to(const Value& v) { return v; }
    static Value from(const Value& v) { return v; }
    static bool accepts(const Value&) { return true; }
};

template <>
struct Convert<ArrayRef> {
    static constexpr Type type = Type::Array;
    static Value to(const ArrayRef& a) { return Value(a); }
    static ArrayRef from(const Value& v) { return v.asArray(); }
    static bool accepts(const Value& v) { return v.isNull() || v.isArray(); }
};

template <>
struct Convert<MapRef> {
    static constexpr Type type = Type::Map;
    static Value to(const MapRef& m) { return Value(m); }
    static MapRef from(const Value& v) { return v.asMap(); }
    static bool accepts(const Value& v) { return v.isNull() || v.isMap(); }
};

template <>
struct Convert<FunctionRef> {
    static constexpr Type type = Type::Function;
    static Value to(const FunctionRef& f) { return Value(f); }
    static FunctionRef from(const Value& v) { return v.asFunction(); }
    static bool accepts(const Value& v) { return v.isNull() || v.isFunction(); }
};

template <>
struct Convert<EnumRef> {
    static constexpr Type type = Type::Enum;
    static Value to(const EnumRef& e) { return Value(e); }
    static EnumRef from(const Value& v) { return v.asEnum(); }
    static bool accepts(const Value& v) { return v.isNull() || v.isEnum(); }
};

template <>
struct Convert<const ClassInfo*> {
    static constexpr Type type = Type::Class;
    static Value to(const ClassInfo* c) { return Value(c); }
    static const ClassInfo* from(const Value& v) { return v.asClass(); }
    static bool accepts(const Value& v) { return v.isNull() || v.isClass(); }
};

// Reflected objects held by shared_ptr: an object of another class gives null.
template <class U>
struct Convert<std::shared_ptr<U>, std::enable_if_t<std::is_base_of_v<Object, U>>> {
    static constexpr Type type = Type::Object;
    static Value to(const std::shared_ptr<U>& p) {
        if constexpr (std::is_const_v<U>) {
            return Value(std::const_pointer_cast<std::remove_const_t<U>>(p));
        } else {
            return Value(p);
        }
    }
    static std::shared_ptr<U> from(const Value& v) { return v.asObjectOf<std::remove_const_t<U>>(); }
    static bool accepts(const Value& v) { return v.isNull() || from(v) != nullptr; }
};

template <class X>
struct Convert<std::vector<X>> {
    static constexpr Type type = Type::Array;
    static Value to(const std::vector<X>& items) {
        Array out;
        out.reserve(items.size());
        for (const auto& item : items) out.push_back(toValue(item));
        return Value::array(std::move(out));
    }
    static std::vector<X> from(const Value& v) {
        std::vector<X> out;
        if (!v.isArray()) return out;
        out.reserve(v.asArray()->size());
        for (const Value& item : *v.asArray()) out.push_back(fromValue<X>(item));
        return out;
    }
    static bool accepts(const Value& v) { return v.isNull() || v.isArray(); }
};

// A fixed-size array reads as an Array of its N elements; from an Array, the first N elements
// (missing ones, and any non-Array, give the element type's empty value).
template <class X, std::size_t N>
struct Convert<std::array<X, N>> {
    static constexpr Type type = Type::Array;
    static Value to(const std::array<X, N>& items) {
        Array out;
        out.reserve(N);
        for (const auto& item : items) out.push_back(toValue(item));
        return Value::array(std::move(out));
    }
    static std::array<X, N> from(const Value& v) {
        std::array<X, N> out{};
        const std::size_t have = v.isArray() ? v.asArray()->size() : 0;
        for (std::size_t i = 0; i < N; ++i) out[i] = fromValue<X>(i < have ? (*v.asArray())[i] : Value());
        return out;
    }
    static bool accepts(const Value& v) { return v.isNull() || v.isArray(); }
};

// A pair reads as the Array [first, second].
template <class A, class B>
struct Convert<std::pair<A, B>> {
    static constexpr Type type = Type::Array;
    static Value to(const std::pair<A, B>& p) { return Value::array({toValue(p.first), toValue(p.second)}); }
    static std::pair<A, B> from(const Value& v) {
        const std::size_t have = v.isArray() ? v.asArray()->size() : 0;
        return {fromValue<A>(have > 0 ? (*v.asArray())[0] : Value()),
                fromValue<B>(have > 1 ? (*v.asArray())[1] : Value())};
    }
    static bool accepts(const Value& v) { return v.isNull() || v.isArray(); }
};

// An ordered map reads as a Map (a copy) keyed by each key's text, in key order; from a Map,
// each key converts from its text (an Int key reads the text's leading number).
template <class K, class V>
struct Convert<std::map<K, V>> {
    static constexpr Type type = Type::Map;
    static Value to(const std::map<K, V>& items) {
        Value out = Value::map();
        for (const auto& [key, value] : items) out.asMap()->set(toText(toValue(key)), toValue(value));
        return out;
    }
    static std::map<K, V> from(const Value& v) {
        std::map<K, V> out;
        if (!v.isMap()) return out;
        for (const auto& [key, value] : *v.asMap()) out[fromValue<K>(Value(key))] = fromValue<V>(value);
        return out;
    }
    static bool accepts(const Value& v) { return v.isNull() || v.isMap(); }
};

// An optional value: nullopt reads as null, and null writes nullopt.
template <class X>
struct Convert<std::optional<X>> {
    static constexpr Type type = Convert<X>::type;
    static Value to(const std::optional<X>& v) { return v ? toValue(*v) : Value(); }
    static std::optional<X> from(const Value& v) {
        if (v.isNull()) return std::nullopt;
        return fromValue<X>(v);
    }
    static bool accepts(const Value& v) { return v.isNull() || Convert<X>::accepts(v); }
};

// C++ enums: an Enum value when the type was registered with rt::registerEnum, else an Int.
// From a Value: a value of the registered enum, or a number taken as the C++ value.
template <class E>
struct Convert<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr Type type = Type::Enum;
    static Value to(E e) {
        if (const EnumInfo* info = enumOf<E>()) {
            Value v = info->fromCpp(static_cast<std::int64_t>(e));
            if (!v.isNull()) return v;
        }
        return Value(static_cast<std::int32_t>(e));
    }
    static E from(const Value& v) {
        std::int64_t out = 0;
        if (const EnumInfo* info = enumOf<E>(); info && info->toCpp(v, out)) return static_cast<E>(out);
        if (v.isNumber()) return static_cast<E>(toInt(v));
        return static_cast<E>(0);
    }
    static bool accepts(const Value& v) {
        std::int64_t out = 0;
        if (v.isNull() || v.isNumber()) return true;
        const EnumInfo* info = enumOf<E>();
        return info && info->toCpp(v, out);
    }
};

// ---- callbacks

namespace detail {
// The callable a std::function holds when it was made from a Function value; reading the field
// back gives the same Function.
template <class R, class... A>
struct FunctionCaller {
    FunctionRef fn;
    R operator()(A... a) const {
        std::array<Value, sizeof...(A)> args{toValue(a)...};
        Value r = fn->call(std::span<const Value>(args.data(), args.size()));
        if constexpr (!std::is_void_v<R>) return fromValue<R>(r);
    }
};

inline const Value kNullValue;
inline const Value& argAt(std::span<const Value> args, std::size_t i) { return i < args.size() ? args[i] : kNullValue; }

template <class R, class... A, std::size_t... I>
Value callStd(const std::function<R(A...)>& f, std::span<const Value> args, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        f(fromValue<A>(argAt(args, I))...);
        return Value();
    } else {
        return toValue(f(fromValue<A>(argAt(args, I))...));
    }
}
}  // namespace detail

template <class R, class... A>
struct Convert<std::function<R(A...)>> {
    static constexpr Type type = Type::Function;
    static Value to(const std::function<R(A...)>& f) {
        if (!f) return Value();
        if (auto* caller = f.template target<detail::FunctionCaller<R, A...>>()) return Value(caller->fn);
        return Value(Function::make("callback", [f](std::span<const Value> args) {
            return detail::callStd(f, args, std::index_sequence_for<A...>{});
        }));
    }
    static std::function<R(A...)> from(const Value& v) {
        if (!v.isFunction()) return {};
        return detail::FunctionCaller<R, A...>{v.asFunction()};
    }
    static bool accepts(const Value& v) { return v.isNull() || v.isFunction(); }
};

}  // namespace rt
