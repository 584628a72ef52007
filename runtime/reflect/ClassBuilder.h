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
// - A function or callable returning T& (or a reference to another reflected object) returns
//   that object, sharing its owner: `[](FlxPoint& p, double x) -> FlxPoint& { return p.add(x, 0); }`.
// - rt::assigner(&T::member) is the method (T& self, X v) -> X that writes the member (through its
//   setter when it is a property) and gives back v, the form of the set_ methods scripts call.
//
// Each registered member is one plain function per C++ signature plus the member pointer or
// callable it works on (ClassInfo.h MemberData); argument checks run out of line.
#pragma once

#include <array>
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
RT_REGISTRATION Defaults defaults(V&&... v) {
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

// [fn] called on [self]: a member function or data member pointer, or a callable taking the
// object first.
template <class F, class S, class... A>
decltype(auto) callOn(const F& fn, S& self, A&&... a) {
    if constexpr (std::is_member_function_pointer_v<F>)
        return (self.*fn)(std::forward<A>(a)...);
    else if constexpr (std::is_member_object_pointer_v<F>)
        return (self.*fn);
    else
        return fn(self, std::forward<A>(a)...);
}

// What one parameter accepts, for the out-of-line argument check.
struct ParamCheck {
    bool (*accepts)(const Value& v);
    Type type;
};
template <class... A>
inline constexpr std::array<ParamCheck, sizeof...(A)> paramChecks{ParamCheck{&accepts<A>, typeOf<A>()}...};

// Ok when [args] fit [params] whose last defs.size() have defaults, else the failure.
CallResult checkArgs(std::span<const Value> args, const std::vector<Value>& defs, std::span<const ParamCheck> params);

// Argument [i] of a call to a function of [n] parameters whose last defs.size() have defaults:
// the given value, or the default when the argument is missing or null.
inline const Value& pickArg(std::span<const Value> args, std::size_t i, const std::vector<Value>& defs,
                            std::size_t n) {
    const std::size_t firstDefault = n - defs.size();
    if (i < args.size() && !(i >= firstDefault && args[i].isNull())) return args[i];
    if (i >= firstDefault) return defs[i - firstDefault];
    return kNullValue;
}

// [defs] cut to at most [n] values (a registration mistake, logged).
std::vector<Value> clampDefaults(std::vector<Value> defs, std::size_t n, std::string_view className,
                                 std::string_view member);

// The code of a call with parameters A...: checks and converts the arguments, calls, converts
// the result. [Self] is the object type (void for static methods and constructors); [F] the
// stored callable; [R] its result.
template <class Self, class F, class R, class Args, class Seq = std::make_index_sequence<Args::size>>
struct Call;
template <class Self, class F, class R, class... A, std::size_t... I>
struct Call<Self, F, R, TypeList<A...>, std::index_sequence<I...>> {
    static_assert(((!std::is_lvalue_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>) && ...),
                  "reflected parameters cannot be non-const references");
    static constexpr std::size_t n = sizeof...(A);

    template <class Info, class... O>
    static CallResult run(const Info& info, std::span<const Value> args, O&... self) {
        CallResult check = checkArgs(args, info.defaults, paramChecks<A...>);
        if (!check.ok()) return check;
        const F& fn = info.code.template as<F>();
        if constexpr (std::is_void_v<R>) {
            callAll(fn, self..., fromValue<A>(pickArg(args, I, info.defaults, n))...);
            return CallResult::success();
        } else {
            return CallResult::success(returnValue<R>(callAll(fn, self..., fromValue<A>(pickArg(args, I, info.defaults, n))...)));
        }
    }
    template <class... X>
    static decltype(auto) callAll(const F& fn, X&&... x) {
        if constexpr (std::is_void_v<Self>)
            return fn(std::forward<X>(x)...);
        else
            return callOn(fn, std::forward<X>(x)...);
    }
    static CallResult method(const MethodInfo& m, Object& o, std::span<const Value> args) {
        return run(m, args, static_cast<Self&>(o));
    }
    static CallResult staticMethod(const StaticMethodInfo& m, std::span<const Value> args) { return run(m, args); }
    static CallResult construct(const ConstructorInfo& c, std::span<const Value> args) { return run(c, args); }
};

// The raw forms: (T& self, std::span<const Value>) and (std::span<const Value>).
template <class Self, class F, class R>
struct RawCall {
    static CallResult method(const MethodInfo& m, Object& o, std::span<const Value> args) {
        const F& fn = m.code.template as<F>();
        if constexpr (std::is_void_v<R>) {
            fn(static_cast<Self&>(o), args);
            return CallResult::success();
        } else {
            return CallResult::success(toValue(fn(static_cast<Self&>(o), args)));
        }
    }
    static CallResult staticMethod(const StaticMethodInfo& m, std::span<const Value> args) {
        const F& fn = m.code.template as<F>();
        if constexpr (std::is_void_v<R>) {
            fn(args);
            return CallResult::success();
        } else {
            return CallResult::success(toValue(fn(args)));
        }
    }
};

// std::make_shared<T>(A...) as a callable for Call.
template <class T>
struct MakeShared {
    template <class... A>
    std::shared_ptr<T> operator()(A&&... a) const {
        return std::make_shared<T>(std::forward<A>(a)...);
    }
};

// Reads and writes of data members and properties.
template <class T, class C, class M>
struct FieldCode {
    using B = std::remove_cv_t<M>;
    static M C::*member(const MemberData& d) { return d.as<M C::*>(); }
    static Value read(const MemberData& d, Object& o) { return toValue(static_cast<T&>(o).*member(d)); }
    static void write(const MemberData& d, Object& o, const Value& v) { static_cast<T&>(o).*member(d) = fromValue<B>(v); }
    // A member that is itself a reflected object: shares the owner's lifetime.
    static Value readObject(const MemberData& d, Object& o) {
        auto owner = o.weak_from_this().lock();
        if (!owner) return Value();
        B* inner = const_cast<B*>(&(static_cast<T&>(o).*member(d)));
        return Value(std::shared_ptr<B>(owner, inner));
    }
};

template <class T, class G, class R>
Value readProperty(const MemberData& d, Object& o) {
    return returnValue<R>(callOn(d.as<G>(), static_cast<T&>(o)));
}
template <class T, class S, class A>
void writeProperty(const MemberData& d, Object& o, const Value& v) {
    callOn(d.as<S>(), static_cast<T&>(o), fromValue<A>(v));
}
template <class M>
Value readStatic(const MemberData& d) {
    return toValue(*d.as<M*>());
}
template <class M>
void writeStatic(const MemberData& d, const Value& v) {
    *d.as<M*>() = fromValue<M>(v);
}
template <class G, class R>
Value readStaticProperty(const MemberData& d) {
    return returnValue<R>(d.as<G>()());
}
template <class S, class A>
void writeStaticProperty(const MemberData& d, const Value& v) {
    d.as<S>()(fromValue<A>(v));
}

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

// The value a member of type [P] takes: P, or what P::get() gives for a property wrapper.
template <class P, class = void>
struct AssignedType {
    using type = P;
};
template <class P>
struct AssignedType<P, std::void_t<decltype(std::declval<const P&>().get())>> {
    using type = std::remove_cvref_t<decltype(std::declval<const P&>().get())>;
};

}  // namespace detail

// See rt::assigner().
template <class C, class P>
struct Assigner {
    using V = typename detail::AssignedType<P>::type;
    P C::*member;
    V operator()(C& self, V v) const {
        self.*member = v;
        return v;
    }
};

// The method (C& self, X v) -> X that writes [member] (through its setter when it is a
// property) and gives back v.
template <class C, class P>
Assigner<C, P> assigner(P C::*member) {
    return {member};
}

template <class T>
class ClassBuilder {
public:
    RT_REGISTRATION explicit ClassBuilder(ClassInfo& info) : info_(info) { info_.setHasInstances(std::is_base_of_v<Object, T>); }

    ClassInfo& info() { return info_; }

    // The base class (registered first when it is not yet); base<rt::Object>() is a no-op.
    template <class B>
    RT_REGISTRATION ClassBuilder& base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "base<B>(): B must be a base of T");
        if constexpr (!std::is_same_v<B, Object>) info_.setBase(registerClass<B>());
        return *this;
    }

    // The constructor taking A... in the order [names] gives; trailing ones may take defaults.
    template <class... A>
    RT_REGISTRATION ClassBuilder& constructor(std::initializer_list<std::string_view> names = {}, Defaults defs = {}) {
        return addConstructor<std::shared_ptr<T>>(names, detail::MakeShared<T>{}, detail::TypeList<A...>{},
                                                  std::move(defs));
    }

    // A constructor made by [fn] (args...) -> std::shared_ptr<T>.
    template <class F>
    RT_REGISTRATION ClassBuilder& factory(std::initializer_list<std::string_view> names, F fn, Defaults defs = {}) {
        using Tr = detail::FnTraits<F>;
        return addConstructor<typename Tr::Ret>(names, fn, typename Tr::Args{}, std::move(defs));
    }

    // A data member read and written by name.
    template <class M, class C>
    RT_REGISTRATION ClassBuilder& field(std::string_view name, M C::*member) {
        static_assert(std::is_base_of_v<Object, T>, "static classes take staticField()");
        static_assert(!std::is_function_v<M>, "use method() for member functions");
        using Code = detail::FieldCode<T, C, M>;
        using B = typename Code::B;
        FieldInfo& f = info_.addField(name);
        f.getter.store(member);
        if constexpr (std::is_base_of_v<Object, B>) {
            f.read = &Code::readObject;
            f.type = Type::Object;
        } else {
            f.read = &Code::read;
            if constexpr (!std::is_const_v<M>) {
                f.write = &Code::write;
                f.setter.store(member);
            }
            f.type = typeOf<B>();
            f.makeEmpty = &detail::emptyOf<B>;
        }
        return *this;
    }

    // A read-only field computed by [getter].
    template <class G>
    RT_REGISTRATION ClassBuilder& property(std::string_view name, G getter) {
        return property(name, getter, nullptr);
    }

    // A field read through [getter] and written through [setter] (nullptr: read-only).
    template <class G, class S>
    RT_REGISTRATION ClassBuilder& property(std::string_view name, G getter, S setter) {
        static_assert(std::is_base_of_v<Object, T>, "static classes take staticProperty()");
        using R = decltype(detail::callOn(getter, std::declval<T&>()));
        FieldInfo& f = info_.addField(name);
        f.read = &detail::readProperty<T, G, R>;
        f.getter.store(getter);
        if constexpr (!std::is_null_pointer_v<S>) {
            f.write = &detail::writeProperty<T, S, typename detail::SetterArg<S>::type>;
            f.setter.store(setter);
        }
        f.type = detail::returnType<R>();
        if constexpr (!detail::isObjectRef<R>) f.makeEmpty = &detail::emptyOf<Bare<R>>;
        return *this;
    }

    // A method called by name (member function, callable taking T& first, or the raw form).
    template <class F>
    RT_REGISTRATION ClassBuilder& method(std::string_view name, F fn, Defaults defs = {}) {
        static_assert(std::is_base_of_v<Object, T>, "static classes take staticMethod()");
        using Tr = detail::FnTraits<F>;
        using R = typename Tr::Ret;
        if constexpr (Tr::member) {
            MethodInfo& m = info_.addMethod(name, Tr::Args::size, std::move(defs.values));
            m.invoke = &detail::Call<T, F, R, typename Tr::Args>::method;
            m.code.store(fn);
        } else {
            using Rest = typename detail::Tail<typename Tr::Args>::type;
            if constexpr (detail::isRawArgs<Rest>) {
                MethodInfo& m = info_.addMethod(name, -1, std::move(defs.values));
                m.invoke = &detail::RawCall<T, F, R>::method;
                m.code.store(fn);
            } else {
                MethodInfo& m = info_.addMethod(name, Rest::size, std::move(defs.values));
                m.invoke = &detail::Call<T, F, R, Rest>::method;
                m.code.store(fn);
            }
        }
        return *this;
    }

    // A static data member read and written by name.
    template <class M>
    RT_REGISTRATION ClassBuilder& staticField(std::string_view name, M* ptr) {
        static_assert(!std::is_function_v<M>, "use staticMethod() for functions");
        StaticFieldInfo& f = info_.addStaticField(name);
        f.getter.store(ptr);
        f.read = &detail::readStatic<M>;
        if constexpr (!std::is_const_v<M>) {
            f.write = &detail::writeStatic<M>;
            f.setter.store(ptr);
        }
        return *this;
    }

    // A read-only static field computed by [getter] ().
    template <class G>
    RT_REGISTRATION ClassBuilder& staticProperty(std::string_view name, G getter) {
        return staticProperty(name, getter, nullptr);
    }

    // A static field read through [getter] () and written through [setter] (X) (nullptr: read-only).
    template <class G, class S>
    RT_REGISTRATION ClassBuilder& staticProperty(std::string_view name, G getter, S setter) {
        using R = decltype(getter());
        StaticFieldInfo& f = info_.addStaticField(name);
        f.getter.store(getter);
        f.read = &detail::readStaticProperty<G, R>;
        if constexpr (!std::is_null_pointer_v<S>) {
            f.setter.store(setter);
            f.write = &detail::writeStaticProperty<S, typename detail::Head<typename detail::FnTraits<S>::Args>::type>;
        }
        return *this;
    }

    // A static method: free function or callable, or the raw form (std::span<const Value>) -> Value.
    template <class F>
    RT_REGISTRATION ClassBuilder& staticMethod(std::string_view name, F fn, Defaults defs = {}) {
        using Tr = detail::FnTraits<F>;
        static_assert(!Tr::member, "staticMethod() takes free functions or callables");
        if constexpr (detail::isRawArgs<typename Tr::Args>) {
            StaticMethodInfo& m = info_.addStaticMethod(name, -1, std::move(defs.values));
            m.invoke = &detail::RawCall<void, F, typename Tr::Ret>::staticMethod;
            m.code.store(fn);
        } else {
            StaticMethodInfo& m = info_.addStaticMethod(name, Tr::Args::size, std::move(defs.values));
            m.invoke = &detail::Call<void, F, typename Tr::Ret, typename Tr::Args>::staticMethod;
            m.code.store(fn);
        }
        return *this;
    }

private:
    template <class R, class F, class... A>
    RT_REGISTRATION ClassBuilder& addConstructor(std::initializer_list<std::string_view> names, F fn, detail::TypeList<A...>,
                                 Defaults defs) {
        static_assert(std::is_base_of_v<Object, T>, "static classes have no constructor");
        ConstructorInfo& c = info_.setConstructor(names, sizeof...(A), std::move(defs.values));
        c.invoke = &detail::Call<void, F, R, detail::TypeList<A...>>::construct;
        c.code.store(fn);
        return *this;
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
