#include "runtime/reflect/ClassInfo.h"

#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"

namespace rt {

std::string_view classNameOf(const ClassInfo* c) { return c ? std::string_view(c->name()) : "Object"; }

bool ClassInfo::isSubclassOf(const ClassInfo* other) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c == other) return true;
    return false;
}

namespace {
template <class V, class Table>
const V* lookup(const Table& table, std::string_view name) {
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

// Adds [own] members over the inherited ones; a redefined name keeps its inherited position.
template <class Deque, class Table>
void overlay(const Deque& own, Table& table, std::vector<std::string>& names) {
    for (const auto& member : own) {
        auto [it, added] = table.insert_or_assign(member.name, &member);
        if (added) names.push_back(member.name);
    }
}
}  // namespace

const FieldInfo* ClassInfo::findField(std::string_view name) const { return lookup<FieldInfo>(fieldTable_, name); }
const MethodInfo* ClassInfo::findMethod(std::string_view name) const {
    return lookup<MethodInfo>(methodTable_, name);
}
const StaticFieldInfo* ClassInfo::findStaticField(std::string_view name) const {
    return lookup<StaticFieldInfo>(staticFieldTable_, name);
}
const StaticMethodInfo* ClassInfo::findStaticMethod(std::string_view name) const {
    return lookup<StaticMethodInfo>(staticMethodTable_, name);
}

void ClassInfo::finish() {
    if (base_) {
        fieldTable_ = base_->fieldTable_;
        methodTable_ = base_->methodTable_;
        staticFieldTable_ = base_->staticFieldTable_;
        staticMethodTable_ = base_->staticMethodTable_;
        fieldNames_ = base_->fieldNames_;
        methodNames_ = base_->methodNames_;
        staticFieldNames_ = base_->staticFieldNames_;
        staticMethodNames_ = base_->staticMethodNames_;
    }
    overlay(fields_, fieldTable_, fieldNames_);
    overlay(methods_, methodTable_, methodNames_);
    overlay(staticFields_, staticFieldTable_, staticFieldNames_);
    overlay(staticMethods_, staticMethodTable_, staticMethodNames_);
}

namespace detail {
std::vector<Value> clampDefaults(std::vector<Value> defs, std::size_t n, std::string_view className,
                                 std::string_view member) {
    if (defs.size() > n) {
        RT_LOG("REFLECT: {}.{} has {} defaults for {} parameters; extra ones dropped", className, member,
               defs.size(), n);
        defs.resize(n);
    }
    return defs;
}
}  // namespace detail

}  // namespace rt
