/*
 * Owns the ClassInfo and EnumInfo objects in maps keyed by full name, with lists beside them that
 * keep registration order. Class names and aliases form one namespace, checked on both sides when
 * either is added; enum names are checked only among enums.
 */
#include "runtime/reflect/Registry.h"

#include "runtime/log/Log.h"

namespace rt {

Registry& registry() {
    // Built on the first call, so registration code can run without any set-up before it.
    static Registry instance;
    return instance;
}

const ClassInfo* Registry::findClass(std::string_view fullName) const {
    if (auto it = classes_.find(fullName); it != classes_.end()) return it->second.get();
    auto alias = aliases_.find(fullName);
    return alias == aliases_.end() ? nullptr : alias->second;
}

const EnumInfo* Registry::findEnum(std::string_view fullName) const {
    auto it = enums_.find(fullName);
    return it == enums_.end() ? nullptr : it->second.get();
}

ClassInfo* Registry::addClass(std::string_view fullName) {
    if (classes_.find(fullName) != classes_.end()) {
        RT_LOG("REFLECT: class '{}' registered twice; the second one is ignored", fullName);
        return nullptr;
    }
    if (aliases_.find(fullName) != aliases_.end()) {
        RT_LOG("REFLECT: class '{}' is already the name of an alias; ignored", fullName);
        return nullptr;
    }
    auto info = std::make_unique<ClassInfo>(std::string(fullName));
    // Taken before the move empties info. The map holds the object through a pointer, so a rehash
    // does not move it and the pointers in classList_ and aliases_ stay valid.
    ClassInfo* raw = info.get();
    classes_.emplace(std::string(fullName), std::move(info));
    classList_.push_back(raw);
    return raw;
}

bool Registry::addAlias(std::string_view alias, const ClassInfo* cls) {
    // findClass also searches aliases, so repeating an alias is refused even for the same class.
    if (!cls || findClass(alias)) {
        RT_LOG("REFLECT: alias '{}' is taken or names no class; ignored", alias);
        return false;
    }
    aliases_.emplace(std::string(alias), cls);
    return true;
}

EnumInfo* Registry::addEnum(std::string_view fullName, std::vector<EnumConstructor> constructors) {
    if (enums_.find(fullName) != enums_.end()) {
        RT_LOG("REFLECT: enum '{}' registered twice; the second one is ignored", fullName);
        return nullptr;
    }
    auto info = std::make_unique<EnumInfo>(std::string(fullName), std::move(constructors));
    EnumInfo* raw = info.get();
    enums_.emplace(std::string(fullName), std::move(info));
    enumList_.push_back(raw);
    return raw;
}

const EnumInfo* registerEnum(std::string_view fullName, std::vector<EnumConstructor> constructors) {
    // Checking first makes a repeated call return the existing enum without the log line from
    // addEnum; the new constructors are dropped.
    if (const EnumInfo* existing = registry().findEnum(fullName)) return existing;
    return registry().addEnum(fullName, std::move(constructors));
}

}  // namespace rt
