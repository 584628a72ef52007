/*
 * Lets scripts read, write, copy and call values whose names or types are known only at run time.
 * Most entries forward straight to the runtime's reflection functions or to type tests on Value.
 * callMethod is instead registered by hand through the class info, which lets it take two argument
 * shapes and return its own CallResult.
 */
#include "runtime/stdlib/Reflect.h"

#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Reflect.h"

namespace rt::stdlib {

namespace {

// Numbers and strings get a real three-way order. Other pairs yield 0 when equal and -1 otherwise,
// whichever side comes first, so that result must not be used to sort them.
int compare(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) {
        // Going through double puts Int and Float on one scale, so 2 and 2.0 compare as 0.
        double x = a.toFloat(), y = b.toFloat();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (a.isString() && b.isString()) {
        int c = a.asString().compare(b.asString());
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    return a == b ? 0 : -1;
}

}  // namespace

void Reflect::reflect(ClassBuilder<Reflect>& c) {
    c.staticMethod("field", [](const Value& o, const std::string& name) { return getField(o, name); })
        .staticMethod("getProperty", [](const Value& o, const std::string& name) { return getField(o, name); })
        .staticMethod("setField", [](const Value& o, const std::string& name, const Value& v) { setField(o, name, v); })
        .staticMethod("setProperty", [](const Value& o, const std::string& name, const Value& v) { setField(o, name, v); })
        .staticMethod("hasField", [](const Value& o, const std::string& name) { return hasField(o, name); })
        .staticMethod("fields", [](const Value& o) { return fields(o); })
        .staticMethod("isFunction", [](const Value& v) { return v.isFunction(); })
        .staticMethod("isObject", [](const Value& v) { return v.isMap() || v.isObject() || v.isClass(); })
        .staticMethod("deleteField", [](const Value& o, const std::string& name) { return o.isMap() && o.asMap()->remove(name); })
        .staticMethod("copy", [](const Value& o) {
            // Anything but an anonymous object comes back as the value passed in, not as a new
            // one.
            if (!o.isMap()) return o;
            return Value(std::make_shared<ValueMap>(*o.asMap()));
        })
        .staticMethod("compare", [](const Value& a, const Value& b) { return compare(a, b); });
    // callMethod reports a bad function as a call error rather than a null result.
    StaticMethodInfo& call = c.info().addStaticMethod("callMethod", 3, {Value()});
    call.minArgs = 2;
    call.invoke = [](const StaticMethodInfo&, std::span<const Value> args) -> CallResult {
        // (object, function, args) as the language has it; (function, args) is accepted too.
        const Value& fn = args.size() >= 3 || (args.size() >= 2 && !args[1].isArray()) ? args[1] : args[0];
        // One branch is a temporary, so the whole conditional yields a new Value whose life the
        // reference extends to the end of the call. With (f, [1, 2]) fn is args[0] and list is
        // args[1].
        const Value& list = args.size() >= 3 ? args[2] : args.size() >= 2 ? args[1] : Value();
        if (args.size() < 2) return CallResult::argCount(CallResult::Status::TooFewArgs, args.size(), 2);
        if (!fn.isFunction()) return CallResult::wrongArg(1, rt::Type::Function, fn.type());
        if (!list.isNull() && !list.isArray()) return CallResult::wrongArg(2, rt::Type::Array, list.type());
        // An empty array for items to refer to when list is null, so the callee then gets zero
        // arguments.
        const Array none;
        const Array& items = list.isArray() ? *list.asArray() : none;
        return CallResult::success(fn.asFunction()->call(std::span<const Value>(items.data(), items.size())));
    };
}

}  // namespace rt::stdlib
