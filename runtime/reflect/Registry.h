// Registry: every registered class and enum by full dotted name. It is filled explicitly at
// start-up from one list function per layer (no self-registering statics) and only read after.
//
//   rt::registerClass<flixel::FlxSprite>();                       // also registers its bases
//   rt::registerEnum<BlendMode>("openfl.display.BlendMode", {{"ADD", BlendMode::ADD}, ...});
//   rt::registerEnum("Expr", {{"EConst", 1}, {"EIdent", 1}});       // enum with arguments
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/reflect/ClassInfo.h"
#include "runtime/reflect/EnumInfo.h"

namespace rt {

class Registry {
public:
    // The class registered under [fullName] ("flixel.FlxG"), or null.
    const ClassInfo* findClass(std::string_view fullName) const;
    // The enum registered under [fullName], or null.
    const EnumInfo* findEnum(std::string_view fullName) const;
    // All classes / enums in registration order.
    const std::vector<const ClassInfo*>& classes() const { return classList_; }
    const std::vector<const EnumInfo*>& enums() const { return enumList_; }

    // Adds a class; null (and a log line) when the name is taken.
    RT_REGISTRATION ClassInfo* addClass(std::string_view fullName);
    // Adds an enum; null (and a log line) when the name is taken.
    RT_REGISTRATION EnumInfo* addEnum(std::string_view fullName, std::vector<EnumConstructor> constructors);
    // Makes [alias] a second name of [cls] (a type alias such as "flixel.group.FlxGroup"):
    // findClass finds it, while the class keeps its own name. False (and a log line) when the
    // name is taken.
    bool addAlias(std::string_view alias, const ClassInfo* cls);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::unique_ptr<ClassInfo>, Hash, std::equal_to<>> classes_;
    std::unordered_map<std::string, std::unique_ptr<EnumInfo>, Hash, std::equal_to<>> enums_;
    std::unordered_map<std::string, const ClassInfo*, Hash, std::equal_to<>> aliases_;
    std::vector<const ClassInfo*> classList_;
    std::vector<const EnumInfo*> enumList_;
};

// The process-wide registry.
Registry& registry();

// Registers an enum without a C++ type (constructors may take arguments); an existing enum of
// that name is returned as it is.
RT_REGISTRATION const EnumInfo* registerEnum(std::string_view fullName, std::vector<EnumConstructor> constructors);

// Registers C++ enum type [E] under [fullName] with its constructors' names and values; values
// of E then convert to and from Enum values. Repeated calls return the first registration.
template <class E>
RT_REGISTRATION const EnumInfo* registerEnum(std::string_view fullName,
                                             std::initializer_list<std::pair<const char*, E>> constructors) {
    static_assert(std::is_enum_v<E>);
    if (detail::enumSlot<E>) return detail::enumSlot<E>;
    std::vector<EnumConstructor> list;
    for (const auto& [name, value] : constructors)
        list.push_back({name, 0, static_cast<std::int64_t>(value)});
    const EnumInfo* info = registerEnum(fullName, std::move(list));
    detail::enumSlot<E> = info;
    return info;
}

}  // namespace rt
