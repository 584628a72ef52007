/*
 * Exposes class and enum metadata to scripts. The lookups check the kind of value first and answer
 * null or an empty array when it does not fit, so a script can probe any value without an error.
 * createInstance differs: it is registered by hand with an invoke function that checks its raw
 * arguments and reports a mismatch as a CallResult.
 */
#include "runtime/stdlib/Type.h"

#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Reflect.h"

namespace rt::stdlib {

void Type::reflect(ClassBuilder<Type>& c) {
    c.staticMethod("getClass", [](const Value& v) {
         return v.isObject() ? Value(v.asObject()->getClass()) : Value();
     })
        .staticMethod("getClassName", [](const Value& v) {
            return v.isClass() ? Value(v.asClass()->name()) : Value();
        })
        .staticMethod("getSuperClass", [](const Value& v) {
            // A class without a base gives null, so a script can climb the hierarchy until it
            // meets null.
            return v.isClass() && v.asClass()->base() ? Value(v.asClass()->base()) : Value();
        })
        .staticMethod("resolveClass", [](const std::string& name) {
            const ClassInfo* cls = resolveClass(name);
            // An unknown name becomes a null value and is not reported as an error.
            return cls ? Value(cls) : Value();
        })
        .staticMethod("getInstanceFields", [](const Value& v) {
            std::vector<std::string> out;
            if (v.isClass()) {
                // Field names come first and method names follow, in one list; a value that is not
                // a class leaves the list empty.
                out = v.asClass()->fieldNames();
                const auto& m = v.asClass()->methodNames();
                out.insert(out.end(), m.begin(), m.end());
            }
            return out;
        })
        .staticMethod("getClassFields", [](const Value& v) {
            std::vector<std::string> out;
            if (v.isClass()) {
                out = v.asClass()->staticFieldNames();
                const auto& m = v.asClass()->staticMethodNames();
                out.insert(out.end(), m.begin(), m.end());
            }
            return out;
        })
        .staticMethod("enumConstructor", [](const Value& v) { return v.isEnum() ? Value(v.asEnum()->name) : Value(); })
        .staticMethod("enumIndex", [](const Value& v) { return v.isEnum() ? Value(v.asEnum()->index) : Value(); })
        .staticMethod("enumParameters", [](const Value& v) {
            return v.isEnum() ? Value::array(v.asEnum()->args) : Value::array();
        });
    StaticMethodInfo& create = c.info().addStaticMethod("createInstance", 2, {});
    create.invoke = [](const StaticMethodInfo&, std::span<const Value> args) -> CallResult {
        if (args.size() < 2) return CallResult::argCount(CallResult::Status::TooFewArgs, args.size(), 2);
        // rt::Type is spelled out because plain Type means the script class inside this method.
        // Argument positions count from 0 here.
        if (!args[0].isClass()) return CallResult::wrongArg(0, rt::Type::Class, args[0].type());
        if (!args[1].isNull() && !args[1].isArray()) return CallResult::wrongArg(1, rt::Type::Array, args[1].type());
        // Null stands for no constructor arguments: items then refers to this empty array and the
        // span has length 0.
        const Array none;
        const Array& items = args[1].isArray() ? *args[1].asArray() : none;
        return createInstance(args[0].asClass(), std::span<const Value>(items.data(), items.size()));
    };
}

}  // namespace rt::stdlib
