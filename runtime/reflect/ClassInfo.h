// ClassInfo: one registered class: its full name, base class, constructor, instance fields
// (getter and setter converting to and from the C++ type), methods, static fields and static
// methods. Lookups by name walk the base classes through tables flattened at registration,
// so one hash lookup finds a member of any ancestor.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/reflect/CallResult.h"
#include "runtime/value/Value.h"

namespace rt {

struct FieldInfo {
    std::string name;
    std::function<Value(Object& self)> get;
    std::function<void(Object& self, const Value& v)> set;  // empty: read-only
    Value (*makeEmpty)() = nullptr;                         // what a destroyed object reads
    Type type = Type::Null;                                 // the Value type the field reads as
};

struct MethodInfo {
    std::string name;
    int minArgs = 0;
    int maxArgs = -1;  // -1: any number (raw methods)
    std::function<CallResult(Object& self, std::span<const Value> args)> call;
};

struct StaticFieldInfo {
    std::string name;
    std::function<Value()> get;
    std::function<void(const Value& v)> set;  // empty: read-only
};

struct StaticMethodInfo {
    std::string name;
    int minArgs = 0;
    int maxArgs = -1;
    std::function<CallResult(std::span<const Value> args)> call;
};

struct ConstructorInfo {
    std::vector<std::string> argNames;  // in argument order
    int minArgs = 0;
    int maxArgs = -1;
    std::function<CallResult(std::span<const Value> args)> create;  // value: the new object
};

class ClassInfo {
public:
    explicit ClassInfo(std::string name) : name_(std::move(name)) {}
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    // Full dotted name ("flixel.FlxSprite", "PlayState").
    const std::string& name() const { return name_; }
    const ClassInfo* base() const { return base_; }
    // True when this is [other] or derives from it.
    bool isSubclassOf(const ClassInfo* other) const;
    // False for classes of statics only (no instances).
    bool hasInstances() const { return hasInstances_; }
    // This class's own constructor (constructors are not inherited); null when it has none.
    const ConstructorInfo* constructor() const { return constructor_ ? &*constructor_ : nullptr; }

    // Members of this class or its ancestors by name; null when absent.
    const FieldInfo* findField(std::string_view name) const;
    const MethodInfo* findMethod(std::string_view name) const;
    const StaticFieldInfo* findStaticField(std::string_view name) const;
    const StaticMethodInfo* findStaticMethod(std::string_view name) const;

    // Names of instance fields (ancestors first, then declaration order).
    const std::vector<std::string>& fieldNames() const { return fieldNames_; }
    const std::vector<std::string>& methodNames() const { return methodNames_; }
    const std::vector<std::string>& staticFieldNames() const { return staticFieldNames_; }
    const std::vector<std::string>& staticMethodNames() const { return staticMethodNames_; }

    // Building, used by ClassBuilder and the registry.
    void setBase(const ClassInfo* base) { base_ = base; }
    void setHasInstances(bool v) { hasInstances_ = v; }
    void setConstructor(ConstructorInfo c) { constructor_ = std::move(c); }
    void addField(FieldInfo f) { fields_.push_back(std::move(f)); }
    void addMethod(MethodInfo m) { methods_.push_back(std::move(m)); }
    void addStaticField(StaticFieldInfo f) { staticFields_.push_back(std::move(f)); }
    void addStaticMethod(StaticMethodInfo m) { staticMethods_.push_back(std::move(m)); }
    // Builds the flattened lookup tables from the base's and this class's own members.
    void finish();

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class V>
    using Table = std::unordered_map<std::string, const V*, Hash, std::equal_to<>>;

    std::string name_;
    const ClassInfo* base_ = nullptr;
    bool hasInstances_ = true;
    std::optional<ConstructorInfo> constructor_;
    // Own members; deques keep their addresses stable for the tables.
    std::deque<FieldInfo> fields_;
    std::deque<MethodInfo> methods_;
    std::deque<StaticFieldInfo> staticFields_;
    std::deque<StaticMethodInfo> staticMethods_;
    // Own and inherited members by name.
    Table<FieldInfo> fieldTable_;
    Table<MethodInfo> methodTable_;
    Table<StaticFieldInfo> staticFieldTable_;
    Table<StaticMethodInfo> staticMethodTable_;
    std::vector<std::string> fieldNames_, methodNames_, staticFieldNames_, staticMethodNames_;
};

}  // namespace rt
