// ClassBuilder: the fluent block a reflected class's reflect() fills, at the bottom of its .cpp.
// Argument and value conversion is generated from the member pointers (runtime/reflect/Convert.h).
//
//   void FlxSprite::reflect(rt::ClassBuilder<FlxSprite>& c) {
//       c.base<FlxObject>()
//        .constructor<double, double>({"x", "y"}, {0, 0})
//        .field("antialiasing", &FlxSprite::antialiasing)
//        .property("alpha", &FlxSprite::getAlpha, &FlxSprite::setAlpha)    // setter runs on writes
//        .method("makeGraphic", &FlxSprite::makeGraphic, rt::defaults(0xFFFFFFFF, false))
//        .staticField("defaultAntialiasing", &FlxSprite::defaultAntialiasing);
//   }
//
// Accepted forms:
// - field(name, &T::member): a data member of T or a base. A const member is read-only; a
//   member that is itself a reflected object (held by value) reads as that object, sharing the
//   owner's lifetime, and cannot be replaced.
// - property(name, getter[, setter]): member functions or callables taking (T&) / (T&, X).
// - method(name, fn[, defaults]): a member function, a callable (T& self, args...), or the raw
//   form (T& self, std::span<const Value> args) -> Value that takes any number of arguments.
//   Trailing parameters covered by the defaults may be omitted; a null passed there takes
//   the default too.
// - staticField(name, &T::staticMember), staticProperty(name, getter[, setter]),
//   staticMethod(name, fn[, defaults]) with free functions or callables (raw form:
//   (std::span<const Value> args) -> Value).
// - constructor<Args...>({"arg", ...}[, defaults]) builds with std::make_shared<T>(args...);
//   factory({"arg", ...}, fn[, defaults]) uses a callable (args...) -> std::shared_ptr<T>.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Registry.h"

namespace rt {

// Default values of a function's trailing parameters, in parameter order.
struct Defaults {
    std::vector<Value> values;
    Defaults() = default;
    Defaults(std::initializer_list<Value> v) : values(v) {}
};

// Defaults for the last parameters: rt::defaults(Value(false), 0).
template <class... V>
Defaults defaults(V&&... v) {
    Defaults d;
    d.values.reserve(sizeof...(V));
    (d.values.emplace_back(std::forward<V>(v)), ...);
    return d;
}

namespace detail {

template <class... A>
struct TypeList {
    static constexpr std::size_t size = sizeof...(A);
};
template <class L>
struct Tail;
template <class H, class... R>
struct Tail<TypeList<H, R...>> {
    using type = TypeList<R...>;
};
template <class L>
struct Head;
template <class H, class... R>
struct Head<TypeList<H, R...>> {
    using type = H;
};

// Return type and parameter list of member function pointers, function pointers and lambdas.
template <class F, class = void>
struct FnTraits;

#define RT_DETAIL_MEMBER_FN(QUAL)                                    \
    template <class R, class C, class... A>                          \
    struct FnTraits<R (C::*)(A...) QUAL> {                           \
        using Ret = R;                                               \
        using Args = TypeList<A...>;                                 \
        static constexpr bool member = true;                         \
    };
RT_DETAIL_MEMBER_FN()
RT_DETAIL_MEMBER_FN(const)
RT_DETAIL_MEMBER_FN(noexcept)
RT_DETAIL_MEMBER_FN(const noexcept)
#undef RT_DETAIL_MEMBER_FN

template <class R, class... A>
struct FnTraits<R (*)(A...)> {
    using Ret = R;
    using Args = TypeList<A...>;
    static constexpr bool member = false;
};
template <class R, class... A>
struct FnTraits<R (*)(A...) noexcept> : FnTraits<R (*)(A...)> {};

template <class F>
struct FnTraits<F, std::void_t<decltype(&F::operator())>> {
    using Ret = typename FnTraits<decltype(&F::operator())>::Ret;
    using Args = typename FnTraits<decltype(&F::operator())>::Args;
    static constexpr bool member = false;
};

template <class L>
inline constexpr bool isRawArgs = false;
template <class X>
inline constexpr bool isRawArgs<TypeList<X>> = std::is_same_v<Bare<X>, std::span<const Value>>;

template <class X>
inline constexpr bool isObjectRef =
    (std::is_pointer_v<Bare<X>> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<Bare<X>>>>) ||
    (std::is_lvalue_reference_v<X> && std::is_base_of_v<Object, Bare<X>>);

// A result of C++ type [R] as a Value: references and pointers to reflected objects share
// the object's owner.
template <class R, class X>
Value returnValue(X&& r) {
    if constexpr (std::is_pointer_v<Bare<R>> && isObjectRef<R>) {
        return objectValue(const_cast<Object*>(static_cast<const Object*>(r)));
    } else if constexpr (isObjectRef<R>) {
        return objectValue(const_cast<Object*>(static_cast<const Object*>(&r)));
    } else {
        return toValue(r);
    }
}

template <class R>
constexpr Type returnType() {
    if constexpr (isObjectRef<R>)
        return Type::Object;
    else
        return typeOf<R>();
}

template <class B>
Value emptyOf() {
    if constexpr (std::is_default_constructible_v<B>)
        return toValue(B{});
    else
        return Value();
}

// Argument [i] of a call to a function of [n] parameters whose last defs.size() have defaults:
// the given value, or the default when the argument is missing or null.
inline const Value& pickArg(std::span<const Value> args, std::size_t i, const std::vector<Value>& defs,
                            std::size_t n) {
    const std::size_t firstDefault = n - defs.size();
    if (i < args.size() && !(i >= firstDefault && args[i].isNull())) return args[i];
    if (i >= firstDefault) return defs[i - firstDefault];
    return kNullValue;
}

template <class... A, std::size_t... I>
CallResult checkArgs(std::span<const Value> args, const std::vector<Value>& defs, std::index_sequence<I...>) {
    constexpr std::size_t n = sizeof...(A);
    const std::size_t minArgs = n - defs.size();
    if (args.size() < minArgs) return CallResult::argCount(CallResult::Status::TooFewArgs, args.size(), minArgs);
    if (args.size() > n) return CallResult::argCount(CallResult::Status::TooManyArgs, args.size(), n);
    CallResult bad;
    (void)((accepts<A>(pickArg(args, I, defs, n)) ||
            (bad = CallResult::wrongArg(static_cast<int>(I), typeOf<A>(), pickArg(args, I, defs, n).type()),
             false)) &&
           ...);
    return bad;
}

// Checks and converts [args] for parameters A... and calls [fn] with them.
template <class R, class... A, class Fn, std::size_t... I>
CallResult invoke(Fn& fn, std::span<const Value> args, const std::vector<Value>& defs,
                  std::index_sequence<I...> seq) {
    static_assert(((!std::is_lvalue_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>) && ...),
                  "reflected parameters cannot be non-const references");
    CallResult check = checkArgs<A...>(args, defs, seq);
    if (!check.ok()) return check;
    constexpr std::size_t n = sizeof...(A);
    if constexpr (std::is_void_v<R>) {
        fn(fromValue<A>(pickArg(args, I, defs, n))...);
        return CallResult::success();
    } else {
        return CallResult::success(returnValue<R>(fn(fromValue<A>(pickArg(args, I, defs, n))...)));
    }
}

// [defs] cut to at most [n] values (a registration mistake, logged).
std::vector<Value> clampDefaults(std::vector<Value> defs, std::size_t n, std::string_view className,
                                 std::string_view member);

// The value parameter of a setter: the first of a member function, the second of a callable
// taking (T& self, value).
template <class S, bool member = FnTraits<S>::member>
struct SetterArg {
    using type = typename Head<typename FnTraits<S>::Args>::type;
};
template <class S>
struct SetterArg<S, false> {
    using type = typename Head<typename Tail<typename FnTraits<S>::Args>::type>::type;
};

}  // namespace detail

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) { info_.setHasInstances(std::is_base_of_v<Object, T>); }

    ClassInfo& info() { return info_; }

    // The base class (registered first when it is not yet); base<rt::Object>() is a no-op.
    template <class B>
    ClassBuilder& base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "base<B>(): B must be a base of T");
        if constexpr (!std::is_same_v<B, Object>) info_.setBase(registerClass<B>());
        return *this;
    }

    // The constructor taking A... in the order [names] gives; trailing ones may take defaults.
    template <class... A>
    ClassBuilder& constructor(std::initializer_list<std::string_view> names = {}, Defaults defs = {}) {
        auto make = [](auto&&... a) { return std::make_shared<T>(std::forward<decltype(a)>(a)...); };
        return addConstructor<std::shared_ptr<T>>(names, make, detail::TypeList<A...>{}, std::move(defs));
    }

    // A constructor made by [fn] (args...) -> std::shared_ptr<T>.
    template <class F>
    ClassBuilder& factory(std::initializer_list<std::string_view> names, F fn, Defaults defs = {}) {
        using Tr = detail::FnTraits<F>;
        return addConstructor<typename Tr::Ret>(names, fn, typename Tr::Args{}, std::move(defs));
    }

    // A data member read and written by name.
    template <class M, class C>
    ClassBuilder& field(std::string_view name, M C::*member) {
        static_assert(std::is_base_of_v<Object, T>, "static classes take staticField()");
        static_assert(!std::is_function_v<M>, "use method() for member functions");
        using B = std::remove_cv_t<M>;
        FieldInfo f;
        f.name = name;
        if constexpr (std::is_base_of_v<Object, B>) {
            f.get = [member](Object& o) -> Value {
                auto owner = o.weak_from_this().lock();
                if (!owner) return Value();
                B* inner = const_cast<B*>(&(static_cast<T&>(o).*member));
                return Value(std::shared_ptr<B>(owner, inner));
            };
            f.type = Type::Object;
        } else {
            f.get = [member](Object& o) { return toValue(static_cast<T&>(o).*member); };
            if constexpr (!std::is_const_v<M>)
                f.set = [member](Object& o, const Value& v) { static_cast<T&>(o).*member = fromValue<B>(v); };
            f.type = typeOf<B>();
            f.makeEmpty = &detail::emptyOf<B>;
        }
        info_.addField(std::move(f));
        return *this;
    }

    // A read-only field computed by [getter].
    template <class G>
    ClassBuilder& property(std::string_view name, G getter) {
        return property(name, getter, nullptr);
    }

    // A field read through [getter] and written through [setter] (nullptr: read-only).
    template <class G, class S>
    ClassBuilder& property(std::string_view name, G getter, S setter) {
        static_assert(std::is_base_of_v<Object, T>, "static classes take staticProperty()");
        using R = decltype(std::invoke(getter, std::declval<T&>()));
        FieldInfo f;
        f.name = name;
        f.get = [getter](Object& o) -> Value {
            return detail::returnValue<R>(std::invoke(getter, static_cast<T&>(o)));
        };
        if constexpr (!std::is_null_pointer_v<S>) {
            using A = typename detail::SetterArg<S>::type;
            f.set = [setter](Object& o, const Value& v) { std::invoke(setter, static_cast<T&>(o), fromValue<A>(v)); };
        }
        f.type = detail::returnType<R>();
        if constexpr (!detail::isObjectRef<R>) f.makeEmpty = &detail::emptyOf<Bare<R>>;
        info_.addField(std::move(f));
        return *this;
    }

    // A method called by name (member function, callable taking T& first, or the raw form).
    template <class F>
    ClassBuilder& method(std::string_view name, F fn, Defaults defs = {}) {
        static_assert(std::is_base_of_v<Object, T>, "static classes take staticMethod()");
        using Tr = detail::FnTraits<F>;
        MethodInfo m;
        m.name = name;
        if constexpr (Tr::member) {
            setCall<typename Tr::Ret>(m, fn, typename Tr::Args{}, std::move(defs));
        } else {
            using Rest = typename detail::Tail<typename Tr::Args>::type;
            if constexpr (detail::isRawArgs<Rest>) {
                m.call = [fn](Object& o, std::span<const Value> args) {
                    if constexpr (std::is_void_v<typename Tr::Ret>) {
                        std::invoke(fn, static_cast<T&>(o), args);
                        return CallResult::success();
                    } else {
                        return CallResult::success(toValue(std::invoke(fn, static_cast<T&>(o), args)));
                    }
                };
            } else {
                setCall<typename Tr::Ret>(m, fn, Rest{}, std::move(defs));
            }
        }
        info_.addMethod(std::move(m));
        return *this;
    }

    // A static data member read and written by name.
    template <class M>
    ClassBuilder& staticField(std::string_view name, M* ptr) {
        static_assert(!std::is_function_v<M>, "use staticMethod() for functions");
        StaticFieldInfo f;
        f.name = name;
        f.get = [ptr] { return toValue(*ptr); };
        if constexpr (!std::is_const_v<M>) f.set = [ptr](const Value& v) { *ptr = fromValue<M>(v); };
        info_.addStaticField(std::move(f));
        return *this;
    }

    // A read-only static field computed by [getter] ().
    template <class G>
    ClassBuilder& staticProperty(std::string_view name, G getter) {
        return staticProperty(name, getter, nullptr);
    }

    // A static field read through [getter] () and written through [setter] (X) (nullptr: read-only).
    template <class G, class S>
    ClassBuilder& staticProperty(std::string_view name, G getter, S setter) {
        using R = decltype(std::invoke(getter));
        StaticFieldInfo f;
        f.name = name;
        f.get = [getter]() -> Value { return detail::returnValue<R>(std::invoke(getter)); };
        if constexpr (!std::is_null_pointer_v<S>) {
            using A = typename detail::Head<typename detail::FnTraits<S>::Args>::type;
            f.set = [setter](const Value& v) { std::invoke(setter, fromValue<A>(v)); };
        }
        info_.addStaticField(std::move(f));
        return *this;
    }

    // A static method: free function or callable, or the raw form (std::span<const Value>) -> Value.
    template <class F>
    ClassBuilder& staticMethod(std::string_view name, F fn, Defaults defs = {}) {
        using Tr = detail::FnTraits<F>;
        static_assert(!Tr::member, "staticMethod() takes free functions or callables");
        StaticMethodInfo m;
        m.name = name;
        if constexpr (detail::isRawArgs<typename Tr::Args>) {
            m.call = [fn](std::span<const Value> args) {
                if constexpr (std::is_void_v<typename Tr::Ret>) {
                    std::invoke(fn, args);
                    return CallResult::success();
                } else {
                    return CallResult::success(toValue(std::invoke(fn, args)));
                }
            };
        } else {
            setStaticCall<typename Tr::Ret>(m, fn, typename Tr::Args{}, std::move(defs));
        }
        info_.addStaticMethod(std::move(m));
        return *this;
    }

private:
    template <class R, class F, class... A>
    ClassBuilder& addConstructor(std::initializer_list<std::string_view> names, F fn, detail::TypeList<A...>,
                                 Defaults defs) {
        static_assert(std::is_base_of_v<Object, T>, "static classes have no constructor");
        ConstructorInfo c;
        for (std::string_view n : names) c.argNames.emplace_back(n);
        auto d = detail::clampDefaults(std::move(defs.values), sizeof...(A), info_.name(), "new");
        c.maxArgs = static_cast<int>(sizeof...(A));
        c.minArgs = static_cast<int>(sizeof...(A) - d.size());
        c.create = [fn, d = std::move(d)](std::span<const Value> args) mutable {
            return detail::invoke<R, A...>(fn, args, d, std::index_sequence_for<A...>{});
        };
        info_.setConstructor(std::move(c));
        return *this;
    }

    template <class R, class F, class... A>
    void setCall(MethodInfo& m, F fn, detail::TypeList<A...>, Defaults defs) {
        auto d = detail::clampDefaults(std::move(defs.values), sizeof...(A), info_.name(), m.name);
        m.maxArgs = static_cast<int>(sizeof...(A));
        m.minArgs = static_cast<int>(sizeof...(A) - d.size());
        m.call = [fn, d = std::move(d)](Object& o, std::span<const Value> args) {
            T& self = static_cast<T&>(o);
            auto call = [&](auto&&... a) -> decltype(auto) {
                return std::invoke(fn, self, std::forward<decltype(a)>(a)...);
            };
            return detail::invoke<R, A...>(call, args, d, std::index_sequence_for<A...>{});
        };
    }

    template <class R, class F, class... A>
    void setStaticCall(StaticMethodInfo& m, F fn, detail::TypeList<A...>, Defaults defs) {
        auto d = detail::clampDefaults(std::move(defs.values), sizeof...(A), info_.name(), m.name);
        m.maxArgs = static_cast<int>(sizeof...(A));
        m.minArgs = static_cast<int>(sizeof...(A) - d.size());
        m.call = [fn, d = std::move(d)](std::span<const Value> args) mutable {
            return detail::invoke<R, A...>(fn, args, d, std::index_sequence_for<A...>{});
        };
    }

    ClassInfo& info_;
};

template <class T>
const ClassInfo* registerClass() {
    if (detail::classSlot<T>) return detail::classSlot<T>;
    ClassInfo* info = registry().addClass(T::kClassName);
    if (!info) return nullptr;  // name taken by another type (logged)
    detail::classSlot<T> = info;
    ClassBuilder<T> builder(*info);
    T::reflect(builder);
    info->finish();
    return info;
}

}  // namespace rt
