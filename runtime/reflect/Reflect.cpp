/*
 * Dispatches each by-name operation on the type of the target: objects go through their ClassInfo,
 * classes through their statics, maps through their entries, and arrays and strings through the
 * detail helpers. Reads answer an unknown name with null and writes with false, while calls report
 * the reason in a CallResult. A method read as a field becomes a Function bound to its object or
 * class, and such a Function reports a failed call by throwing ScriptError instead.
 */
#include "runtime/reflect/Reflect.h"

#include "runtime/reflect/Builtins.h"
#include "runtime/reflect/Registry.h"
#include "runtime/reflect/ScriptError.h"

namespace rt {

namespace {

using Status = CallResult::Status;

// A method as a Function value. It holds its object weakly, so storing it in one of the
// object's own callback fields makes no cycle; once the object is gone the call does nothing.
Value boundMethod(const ObjectRef& obj, const ClassInfo* cls, const MethodInfo* m) {
    std::weak_ptr<Object> weak = obj;
    return Value(Function::make(m->name, [weak, cls, m](std::span<const Value> args) -> Value {
        // The locked reference keeps the object alive until the method returns, even if the method
        // drops the last other reference to it.
        ObjectRef o = weak.lock();
        if (!o || o->isDestroyed()) return Value();
        CallResult r = m->call(*o, args);
        // A Function returns a plain Value, so a failed CallResult has no other way out than an
        // exception.
        if (!r.ok()) throw ScriptError(describe(r, cls->name(), m->name));
        return r.value;
    }));
}

Value boundStatic(const ClassInfo* cls, const StaticMethodInfo* m) {
    return Value(Function::make(m->name, [cls, m](std::span<const Value> args) -> Value {
        CallResult r = m->call(args);
        if (!r.ok()) throw ScriptError(describe(r, cls->name(), m->name));
        return r.value;
    }));
}

// Success here only means the Function returned. A ScriptError thrown inside it passes through to
// the caller and is not turned into a failed result.
CallResult callValue(const Value& v, std::span<const Value> args) {
    if (!v.isFunction()) return CallResult::fail(Status::NotCallable);
    return CallResult::success(v.asFunction()->call(args));
}

}  // namespace

Value readField(Object& o, const FieldInfo& f) {
    // The getter is not run on a destroyed object. A field without makeEmpty reads as null then.
    if (o.isDestroyed()) return f.makeEmpty ? f.makeEmpty() : Value();
    return f.get(o);
}

Value getField(const Value& target, std::string_view name) {
    switch (target.type()) {
        case Type::Object: {
            const ObjectRef& o = target.asObject();
            const ClassInfo* cls = o->getClass();
            if (!cls) return Value();
            // Fields are tried before methods here, while callMethod tries methods first. If a
            // class has both under one name, reading gives the field and calling runs the method.
            if (const FieldInfo* f = cls->findField(name)) return readField(*o, *f);
            if (const MethodInfo* m = cls->findMethod(name)) return boundMethod(o, cls, m);
            return Value();
        }
        case Type::Class: return getStatic(target.asClass(), name);
        case Type::Map: return target.asMap()->get(name);
        case Type::Array: return detail::arrayField(target.asArray(), name);
        case Type::String: return detail::stringField(target.asString(), name);
        default: return Value();
    }
}

bool setField(const Value& target, std::string_view name, const Value& value) {
    switch (target.type()) {
        case Type::Object: {
            const ObjectRef& o = target.asObject();
            const ClassInfo* cls = o->getClass();
            if (!cls || o->isDestroyed()) return false;
            const FieldInfo* f = cls->findField(name);
            // A field with no write entry is read-only: the value is dropped and the caller gets
            // false.
            if (!f || !f->write) return false;
            f->set(*o, value);
            // True means the setter was run; it does not tell whether the setter kept the value.
            return true;
        }
        case Type::Class: return setStatic(target.asClass(), name, value);
        case Type::Map: target.asMap()->set(name, value); return true;
        default: return false;
    }
}

CallResult callMethod(const Value& target, std::string_view name, std::span<const Value> args) {
    switch (target.type()) {
        case Type::Null: return CallResult::fail(Status::NullInstance);
        case Type::Object: {
            // Held for the call: [target] may sit in a container that the method changes.
            const ObjectRef o = target.asObject();
            const ClassInfo* cls = o->getClass();
            if (!cls) return CallResult::fail(Status::NoSuchMember);
            // The lookup comes before the destroyed check, so an unknown name fails with
            // NoSuchMember even on a destroyed object, while a known one succeeds without running
            // anything.
            const MethodInfo* m = cls->findMethod(name);
            const FieldInfo* f = m ? nullptr : cls->findField(name);
            if (!m && !f) return CallResult::fail(Status::NoSuchMember);
            if (o->isDestroyed()) return CallResult::success();
            if (m) return m->call(*o, args);
            // The getter can be called directly because destroyed objects have already returned
            // above. A field that holds no Function gives NotCallable.
            return callValue(f->get(*o), args);  // a callback field
        }
        case Type::Class: return callStatic(target.asClass(), name, args);
        case Type::Map: {
            // The entry is looked up with find so that a missing key (NoSuchMember) can be told
            // from an entry that is not a Function (NotCallable).
            const Value* entry = target.asMap()->find(name);
            if (!entry) return CallResult::fail(Status::NoSuchMember);
            // A copy keeps the function alive while it runs: it may replace or remove its own
            // entry, or add entries that move the map's storage.
            const Value fn = *entry;
            return callValue(fn, args);
        }
        case Type::Array: return detail::callArray(target.asArray(), name, args);
        case Type::String: return detail::callString(target.asString(), name, args);
        default: return CallResult::fail(Status::NoSuchMember);
    }
}

CallResult callMethod(const Value& target, std::string_view name, std::initializer_list<Value> args) {
    // The span points into the caller's list, which lives only until the call expression ends, so
    // it must not be kept beyond the call.
    return callMethod(target, name, std::span<const Value>(args.begin(), args.size()));
}

bool hasField(const Value& target, std::string_view name) {
    switch (target.type()) {
        case Type::Object: {
            // Only the class is asked, so a destroyed object still has its fields and methods.
            const ClassInfo* cls = target.asObject()->getClass();
            return cls && (cls->findField(name) || cls->findMethod(name));
        }
        case Type::Class: {
            const ClassInfo* cls = target.asClass();
            return cls->findStaticField(name) || cls->findStaticMethod(name);
        }
        case Type::Map: return target.asMap()->has(name);
        case Type::Array: return detail::arrayHas(name);
        case Type::String: return detail::stringHas(name);
        default: return false;
    }
}

std::vector<std::string> fields(const Value& target) {
    // Methods are not listed, so hasField can be true for a name that is absent here. Arrays and
    // strings give an empty list even though hasField knows their built-in members.
    switch (target.type()) {
        case Type::Object: {
            const ClassInfo* cls = target.asObject()->getClass();
            return cls ? cls->fieldNames() : std::vector<std::string>{};
        }
        case Type::Class: return target.asClass()->staticFieldNames();
        case Type::Map: return target.asMap()->keys();
        default: return {};
    }
}

Value getStatic(const ClassInfo* cls, std::string_view name) {
    if (!cls) return Value();
    // The order matches getField: a static field hides a static method of the same name when read,
    // whereas callStatic prefers the method.
    if (const StaticFieldInfo* f = cls->findStaticField(name)) return f->get();
    if (const StaticMethodInfo* m = cls->findStaticMethod(name)) return boundStatic(cls, m);
    return Value();
}

bool setStatic(const ClassInfo* cls, std::string_view name, const Value& value) {
    if (!cls) return false;
    const StaticFieldInfo* f = cls->findStaticField(name);
    // Static methods are not looked up, so writing to the name of one returns false and leaves it
    // in place.
    if (!f || !f->write) return false;
    f->set(value);
    return true;
}

CallResult callStatic(const ClassInfo* cls, std::string_view name, std::span<const Value> args) {
    if (!cls) return CallResult::fail(Status::NoSuchClass);
    if (const StaticMethodInfo* m = cls->findStaticMethod(name)) return m->call(args);
    if (const StaticFieldInfo* f = cls->findStaticField(name)) return callValue(f->get(), args);
    return CallResult::fail(Status::NoSuchMember);
}

const ClassInfo* resolveClass(std::string_view fullName) { return registry().findClass(fullName); }
const EnumInfo* resolveEnum(std::string_view fullName) { return registry().findEnum(fullName); }

CallResult createInstance(const ClassInfo* cls, std::span<const Value> args) {
    // A null class is an ordinary input: the overload taking a name passes on the result of
    // resolveClass unchecked, and an unknown name ends up here.
    if (!cls) return CallResult::fail(Status::NoSuchClass);
    const ConstructorInfo* c = cls->constructor();
    if (!c) return CallResult::fail(Status::NotCallable);
    return c->create(args);
}

CallResult createInstance(std::string_view className, std::span<const Value> args) {
    return createInstance(resolveClass(className), args);
}

CallResult createEnum(const EnumInfo* type, std::string_view constructorName, std::span<const Value> args) {
    if (!type) return CallResult::fail(Status::NoSuchClass);
    int index = type->findConstructor(constructorName);
    if (index < 0) return CallResult::fail(Status::NoSuchMember);
    const std::size_t want = static_cast<std::size_t>(type->constructors()[static_cast<std::size_t>(index)].argCount);
    // EnumInfo::make does not check the count, so it is done here. For a constructor with argCount
    // 1, no arguments gives TooFewArgs with 0 and 1, and two give TooManyArgs with 2 and 1.
    if (args.size() < want) return CallResult::argCount(Status::TooFewArgs, args.size(), want);
    if (args.size() > want) return CallResult::argCount(Status::TooManyArgs, args.size(), want);
    // The arguments are copied into a new Array. When the constructor takes none, that Array is
    // empty and make returns the shared value.
    return CallResult::success(type->make(index, Array(args.begin(), args.end())));
}

bool isOfType(const Value& v, const ClassInfo* cls) {
    if (!v.isObject() || !cls) return false;
    const ClassInfo* own = v.asObject()->getClass();
    // An object without a class is of no type, so the answer is false for it.
    return own && own->isSubclassOf(cls);
}

std::string_view getClassName(const Value& v) {
    if (v.isObject()) {
        const ClassInfo* cls = v.asObject()->getClass();
        // An object without a class gives the same empty name as a value that is neither object
        // nor class.
        return cls ? std::string_view(cls->name()) : std::string_view();
    }
    if (v.isClass()) return v.asClass()->name();
    return {};
}

Value getIndex(const Value& target, int index) {
    const ArrayRef& a = target.asArray();
    if (!a || index < 0 || static_cast<std::size_t>(index) >= a->size()) return Value();
    return (*a)[static_cast<std::size_t>(index)];
}

bool setIndex(const Value& target, int index, const Value& value) {
    const ArrayRef& a = target.asArray();
    if (!a || index < 0) return false;
    const auto i = static_cast<std::size_t>(index);
    if (i >= a->size()) {
        // Writing past the end grows the array with nulls, within a bound so that one bad index
        // from a script cannot claim gigabytes.
        if (i >= a->size() + static_cast<std::size_t>(kMaxArrayGrowth)) return false;
        a->resize(i + 1);
    }
    (*a)[i] = value;
    return true;
}

}  // namespace rt
