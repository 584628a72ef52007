#include "runtime/reflect/Registry.h"

#include "runtime/log/Log.h"

namespace rt {

Registry& registry() {
    static Registry instance;
    return instance;
}

const ClassInfo* Registry::findClass(std::string_view fullName) const {
    auto it = classes_.find(fullName);
    return it == classes_.end() ? nullptr : it->second.get();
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
    auto info = std::make_unique<ClassInfo>(std::string(fullName));
    ClassInfo* raw = info.get();
    classes_.emplace(std::string(fullName), std::move(info));
    classList_.push_back(raw);
    return raw;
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
    if (const EnumInfo* existing = registry().findEnum(fullName)) return existing;
    return registry().addEnum(fullName, std::move(constructors));
}

}  // namespace rt
