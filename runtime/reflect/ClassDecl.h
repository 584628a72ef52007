// ClassDecl: the one-line class macros for reflected classes, and the lookup of a C++ type's
// registered class or enum. Include this in a class's header; its .cpp includes ClassBuilder.h.
//
//   class FlxSprite : public FlxObject {
//       RT_CLASS(FlxSprite, "flixel.FlxSprite")
//       ...
//   };
//   class FlxG {                       // statics only, no instances
//       RT_STATIC_CLASS(FlxG, "flixel.FlxG")
//       ...
//   };
#pragma once

#include <string_view>

// Marks code that runs once, while classes are registered at start-up. The compiler puts such
// functions together in one stretch of the program (its section for cold code) instead of beside
// the code of their class, so registering every class touches a few pages of the program rather
// than nearly all of them.
#define RT_REGISTRATION [[gnu::cold]]

namespace rt {

class ClassInfo;
class EnumInfo;
template <class T>
class ClassBuilder;

namespace detail {
// Filled by registerClass<T>() / registerEnum<E>(); null until then.
template <class T>
inline const ClassInfo* classSlot = nullptr;
template <class E>
inline const EnumInfo* enumSlot = nullptr;
}  // namespace detail

// The registered class of C++ type [T]; null when it was not registered.
template <class T>
const ClassInfo* classOf() {
    return detail::classSlot<T>;
}

// The registered enum of C++ enum type [E]; null when it was not registered.
template <class E>
const EnumInfo* enumOf() {
    return detail::enumSlot<E>;
}

// Registers class [T] (and, through its base<B>() call, its base classes) once; later calls
// return the same class. Defined in runtime/reflect/ClassBuilder.h.
template <class T>
RT_REGISTRATION const ClassInfo* registerClass();

}  // namespace rt

// Declares a reflected class deriving from rt::Object: its full dotted name, staticClass(),
// getClass() and the reflect() block its .cpp defines. Leaves the access at public.
#define RT_CLASS(Name, FullName)                                                              \
public:                                                                                       \
    static constexpr std::string_view kClassName = FullName;                                  \
    static const ::rt::ClassInfo* staticClass() { return ::rt::classOf<Name>(); }              \
    const ::rt::ClassInfo* getClass() const override { return ::rt::classOf<Name>(); }         \
    RT_REGISTRATION static void reflect(::rt::ClassBuilder<Name>& c);                         \
                                                                                              \
public:

// Declares a class that has only static fields and methods (no rt::Object base, no instances).
#define RT_STATIC_CLASS(Name, FullName)                                                       \
public:                                                                                       \
    static constexpr std::string_view kClassName = FullName;                                  \
    static const ::rt::ClassInfo* staticClass() { return ::rt::classOf<Name>(); }              \
    RT_REGISTRATION static void reflect(::rt::ClassBuilder<Name>& c);                         \
                                                                                              \
public:
