/*
 * Fills in a class's own members during registration and later answers lookups by name through
 * tables that merge them with the inherited ones. The add functions append empty records that the
 * caller completes, with setArgs working out how many arguments a call may take. The first lookup
 * after finish() runs buildTables, which copies the base's tables and lays this class's members on
 * top. checkArgs and clampDefaults hold the argument-count rules for registration and calls.
 */
#include "runtime/reflect/ClassInfo.h"

#include <mutex>

#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"

namespace rt {

std::string_view classNameOf(const ClassInfo* c) { return c ? std::string_view(c->name()) : "Object"; }

// A class counts as a subclass of itself. The walk stops before it would compare a null pointer,
// so a null [other] gives false.
bool ClassInfo::isSubclassOf(const ClassInfo* other) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c == other) return true;
    return false;
}

namespace {
// The table's transparent hash and comparison let find() take the string_view directly, without
// building a std::string per lookup.
template <class V, class Table>
const V* lookup(const Table& table, std::string_view name) {
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

// Adds [own] members over the inherited ones; a redefined name keeps its inherited position.
template <class List, class Table>
void overlay(const List& own, Table& table, std::vector<std::string>& names) {
    for (const auto& member : own) {
        // With inherited x, y and own y, z, the entry for y now points at this class's member and
        // the names read x, y, z.
        auto [it, added] = table.insert_or_assign(member.name, &member);
        if (added) names.push_back(member.name);
    }
}
}  // namespace

const FieldInfo* ClassInfo::findField(std::string_view name) const { return lookup<FieldInfo>(tables().fields, name); }
const MethodInfo* ClassInfo::findMethod(std::string_view name) const {
    return lookup<MethodInfo>(tables().methods, name);
}
const StaticFieldInfo* ClassInfo::findStaticField(std::string_view name) const {
    return lookup<StaticFieldInfo>(tables().staticFields, name);
}
const StaticMethodInfo* ClassInfo::findStaticMethod(std::string_view name) const {
    return lookup<StaticMethodInfo>(tables().staticMethods, name);
}

const ClassInfo::Tables& ClassInfo::buildTables() const {
    static const Tables kNone;
    // built_ stays false here, so a lookup made too early does not prevent the real build after
    // finish().
    if (!finished_) return kNone;
    // Built once, under one lock for every class (a class builds its base's tables first, hence
    // recursive); later lookups only read the flag.
    static std::recursive_mutex building;
    std::lock_guard<std::recursive_mutex> lock(building);
    // Another thread may have finished the build while this one waited for the lock. The mutex
    // already orders the memory, so a relaxed load is enough.
    if (built_.load(std::memory_order_relaxed)) return tables_;
    Tables& t = tables_;
    // The base must be finished by now: its tables are copied once, and members it gains later
    // would not appear here.
    if (base_) t = base_->tables();
    overlay(fields_, t.fields, t.fieldNames);
    overlay(methods_, t.methods, t.methodNames);
    overlay(staticFields_, t.staticFields, t.staticFieldNames);
    overlay(staticMethods_, t.staticMethods, t.staticMethodNames);
    // Must stay the last step: this release store pairs with the acquire load in tables(), so a
    // thread that sees true also sees the complete tables.
    built_.store(true, std::memory_order_release);
    return tables_;
}

namespace {
// [defaults] cut to at most [argCount] values (a registration mistake, logged).
template <class Info>
void setArgs(Info& m, std::string_view className, std::string_view member, int argCount, std::vector<Value>&& defaults) {
    if (argCount < 0) return;  // raw: any number
    const auto n = static_cast<std::size_t>(argCount);
    // Clamping comes first so the subtraction below cannot go under zero. Three parameters with
    // one default accept 2 to 3 arguments; two parameters given three defaults keep two and accept
    // 0 to 2.
    m.defaults = detail::clampDefaults(std::move(defaults), n, className, member);
    m.maxArgs = argCount;
    m.minArgs = static_cast<int>(n - m.defaults.size());
}
}  // namespace

FieldInfo& ClassInfo::addField(std::string_view name) {
    FieldInfo& f = fields_.emplace_back();
    f.name = name;
    return f;
}

MethodInfo& ClassInfo::addMethod(std::string_view name, int argCount, std::vector<Value>&& defaults) {
    MethodInfo& m = methods_.emplace_back();
    m.name = name;
    setArgs(m, name_, name, argCount, std::move(defaults));
    return m;
}

StaticFieldInfo& ClassInfo::addStaticField(std::string_view name) {
    StaticFieldInfo& f = staticFields_.emplace_back();
    f.name = name;
    return f;
}

StaticMethodInfo& ClassInfo::addStaticMethod(std::string_view name, int argCount, std::vector<Value>&& defaults) {
    StaticMethodInfo& m = staticMethods_.emplace_back();
    m.name = name;
    setArgs(m, name_, name, argCount, std::move(defaults));
    return m;
}

ConstructorInfo& ClassInfo::setConstructor(std::initializer_list<std::string_view> argNames, int argCount,
                                           std::vector<Value>&& defaults) {
    // A second call replaces the earlier constructor, and references to it no longer hold.
    ConstructorInfo& c = constructor_.emplace();
    for (std::string_view n : argNames) c.argNames.emplace_back(n);
    setArgs(c, name_, "new", argCount, std::move(defaults));
    return c;
}

namespace detail {
// Needs no more defaults than parameters, which clampDefaults ensures, because the unsigned
// subtraction would wrap otherwise.
CallResult checkArgs(std::span<const Value> args, const std::vector<Value>& defs, std::span<const ParamCheck> params) {
    const std::size_t n = params.size();
    const std::size_t minArgs = n - defs.size();
    if (args.size() < minArgs) return CallResult::argCount(CallResult::Status::TooFewArgs, args.size(), minArgs);
    if (args.size() > n) return CallResult::argCount(CallResult::Status::TooManyArgs, args.size(), n);
    // Runs over all parameters, not just the arguments passed; the first mismatch ends the check
    // and reports its zero-based index.
    for (std::size_t i = 0; i < n; ++i) {
        const Value& arg = pickArg(args, i, defs, n);
        if (!params[i].accepts(arg)) return CallResult::wrongArg(static_cast<int>(i), params[i].type, arg.type());
    }
    return CallResult::success();
}

std::vector<Value> clampDefaults(std::vector<Value> defs, std::size_t n, std::string_view className,
                                 std::string_view member) {
    if (defs.size() > n) {
        RT_LOG("REFLECT: {}.{} has {} defaults for {} parameters; extra ones dropped", className, member,
               defs.size(), n);
        // Drops from the end, so the first [n] defaults survive.
        defs.resize(n);
    }
    return defs;
}
}  // namespace detail

}  // namespace rt
