// ClassInfo: one registered class: its full name, base class, constructor, instance fields
// (getter and setter converting to and from the C++ type), methods, static fields and static
// methods. Lookups by name walk the base classes through flattened tables, so one hash lookup
// finds a member of any ancestor; a class builds its tables on its first lookup after
// registration, so the many classes a run never looks into by name cost no tables.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "runtime/reflect/CallResult.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

namespace rt {

// The bytes a registered member's code works on: a member pointer, a function pointer or a
// callable. Small trivially copyable ones (every member and function pointer, most lambdas) are
// kept in place; others on the heap, shared by copies.
class MemberData {
public:
    // Keeps a copy of [f].
    template <class F>
    void store(const F& f) {
        if constexpr (inPlace<F>)
            ::new (static_cast<void*>(bytes_)) F(f);
        else
            heap_ = std::make_shared<const F>(f);
    }
    // The stored callable; [F] must be the type it was made from.
    template <class F>
    const F& as() const {
        if constexpr (inPlace<F>)
            return *std::launder(reinterpret_cast<const F*>(bytes_));
        else
            return *static_cast<const F*>(heap_.get());
    }

private:
    static constexpr std::size_t kSize = 16;
    template <class F>
    static constexpr bool inPlace =
        sizeof(F) <= kSize && alignof(F) <= alignof(std::max_align_t) && std::is_trivially_copyable_v<F>;
    alignas(std::max_align_t) unsigned char bytes_[kSize] = {};
    std::shared_ptr<const void> heap_;
};

// Each member is a plain function per C++ signature plus its MemberData.
struct FieldInfo {
    std::string name;
    Value (*read)(const MemberData& code, Object& self) = nullptr;
    void (*write)(const MemberData& code, Object& self, const Value& v) = nullptr;  // null: read-only
    MemberData getter, setter;
    Value (*makeEmpty)() = nullptr;  // what a destroyed object reads
    Type type = Type::Null;          // the Value type the field reads as

    Value get(Object& self) const { return read(getter, self); }
    void set(Object& self, const Value& v) const { write(setter, self, v); }
};

struct MethodInfo {
    std::string name;
    int minArgs = 0;
    int maxArgs = -1;             // -1: any number (raw methods)
    std::vector<Value> defaults;  // of the last parameters
    MemberData code;
    CallResult (*invoke)(const MethodInfo& m, Object& self, std::span<const Value> args) = nullptr;

    CallResult call(Object& self, std::span<const Value> args) const { return invoke(*this, self, args); }
};

struct StaticFieldInfo {
    std::string name;
    Value (*read)(const MemberData& code) = nullptr;
    void (*write)(const MemberData& code, const Value& v) = nullptr;  // null: read-only
    MemberData getter, setter;

    Value get() const { return read(getter); }
    void set(const Value& v) const { write(setter, v); }
};

struct StaticMethodInfo {
    std::string name;
    int minArgs = 0;
    int maxArgs = -1;
    std::vector<Value> defaults;
    MemberData code;
    CallResult (*invoke)(const StaticMethodInfo& m, std::span<const Value> args) = nullptr;

    CallResult call(std::span<const Value> args) const { return invoke(*this, args); }
};

struct ConstructorInfo {
    std::vector<std::string> argNames;  // in argument order
    int minArgs = 0;
    int maxArgs = -1;
    std::vector<Value> defaults;
    MemberData code;
    CallResult (*invoke)(const ConstructorInfo& c, std::span<const Value> args) = nullptr;

    // The value of the result: the new object.
    CallResult create(std::span<const Value> args) const { return invoke(*this, args); }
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
    const std::vector<std::string>& fieldNames() const { return tables().fieldNames; }
    const std::vector<std::string>& methodNames() const { return tables().methodNames; }
    const std::vector<std::string>& staticFieldNames() const { return tables().staticFieldNames; }
    const std::vector<std::string>& staticMethodNames() const { return tables().staticMethodNames; }

    // Building, used by ClassBuilder and the registry.
    void setBase(const ClassInfo* base) { base_ = base; }
    void setHasInstances(bool v) { hasInstances_ = v; }
    // The new member to fill; [argCount] parameters (-1: any number), the last defaults.size()
    // with [defaults] (extra ones are dropped and logged).
    RT_REGISTRATION FieldInfo& addField(std::string_view name);
    RT_REGISTRATION MethodInfo& addMethod(std::string_view name, int argCount, std::vector<Value>&& defaults);
    RT_REGISTRATION StaticFieldInfo& addStaticField(std::string_view name);
    RT_REGISTRATION StaticMethodInfo& addStaticMethod(std::string_view name, int argCount, std::vector<Value>&& defaults);
    RT_REGISTRATION ConstructorInfo& setConstructor(std::initializer_list<std::string_view> argNames,
                                                    int argCount, std::vector<Value>&& defaults);
    // Ends the registration: the flattened lookup tables are built from the base's and this
    // class's own members on the first lookup after this (before it, lookups find nothing).
    RT_REGISTRATION void finish() { finished_ = true; }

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
    // Own members; lists keep their addresses stable for the tables and, unlike deques, take no
    // memory while empty (most classes have no static members, many no fields of their own).
    std::list<FieldInfo> fields_;
    std::list<MethodInfo> methods_;
    std::list<StaticFieldInfo> staticFields_;
    std::list<StaticMethodInfo> staticMethods_;
    // Own and inherited members by name, and their names in order.
    struct Tables {
        Table<FieldInfo> fields;
        Table<MethodInfo> methods;
        Table<StaticFieldInfo> staticFields;
        Table<StaticMethodInfo> staticMethods;
        std::vector<std::string> fieldNames, methodNames, staticFieldNames, staticMethodNames;
    };
    // The tables, built on the first call after finish(); empty ones before it.
    const Tables& tables() const {
        if (built_.load(std::memory_order_acquire)) return tables_;
        return buildTables();
    }
    const Tables& buildTables() const;
    bool finished_ = false;
    mutable std::atomic<bool> built_{false};
    mutable Tables tables_;
};

}  // namespace rt
