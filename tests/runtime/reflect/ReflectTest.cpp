/*
 * Exercises the by-name access layer of the runtime against the classes from TestClasses.h:
 * reading and writing fields, calling methods, and describing failed calls. The fixture wraps one
 * native Shape in a dynamic value, so a test acts through the value and then checks the C++
 * object, or the other way round. Conversion and call rules are laid out as tables of inputs and
 * expected results. Other tests drop references in a set order and watch a weak pointer, which
 * pins down who owns what. Static members outlive a single test, so tests that depend on one set
 * it first.
 */
#include <gtest/gtest.h>

#include "runtime/reflect/Reflect.h"
#include "runtime/reflect/ScriptError.h"
#include "tests/runtime/reflect/TestClasses.h"

namespace {

using namespace reflecttest;
using Status = rt::CallResult::Status;

// Each test gets its own Shape, and v shares ownership of it with shape. An object therefore dies
// only after both are released, which the lifetime tests do by hand.
class Reflect : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestClasses();
        // Four sides is the base of the numbers expected below, such as area(2) = 4 * 2 + 0 = 8.
        shape = std::make_shared<Shape>("box", 4);
        v = rt::Value(shape);
    }
    std::shared_ptr<Shape> shape;
    rt::Value v;
};

// Each case reads back what it has just written, so the cases don't depend on each other although
// they share one shape.
TEST_F(Reflect, WritesByNameRunSettersAndConvert) {
    struct Case {
        const char* field;
        rt::Value write;
        // Both the value and the type of this are compared with what the field gives back.
        rt::Value read;
    };
    // A string written to an Int field is parsed up to the first character that is no digit, past
    // leading blanks, so " 12px" gives 12. Null becomes 0 or the empty string. The unsigned color
    // field keeps the 32 bits of -1 and reads back as a signed Int, again -1.
    const Case cases[] = {
        {"alpha", rt::Value(0.5), rt::Value(0.5)},
        {"alpha", rt::Value(3), rt::Value(1.0)},  // the setter clamps
        {"alpha", rt::Value(-2.0), rt::Value(0.0)},
        {"sides", rt::Value(6.99), rt::Value(6)},  // Float into Int truncates
        {"sides", rt::Value(-6.99), rt::Value(-6)},
        {"sides", rt::Value(" 12px"), rt::Value(12)},
        {"sides", rt::Value(), rt::Value(0)},
        {"name", rt::Value(42), rt::Value("42")},
        {"name", rt::Value(), rt::Value("")},
        {"list", rt::Value::array({rt::Value(1.5), rt::Value("2")}), rt::toValue(std::vector<int>{1, 2})},
        {"color", rt::Value(-1), rt::Value(static_cast<std::int32_t>(0xFFFFFFFF))},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(rt::setField(v, c.field, c.write)) << c.field;
        rt::Value got = rt::getField(v, c.field);
        // Arrays are compared by their text: 1.5 and "2" go into a vector of int, so the list
        // reads back as 1 and 2.
        if (got.isArray()) {
            EXPECT_EQ(got.toString(), c.read.toString()) << c.field;
        } else {
            EXPECT_EQ(got, c.read) << c.field << " <- " << c.write.toString();
        }
        // Checked apart from the value, so that a Float coming back from an Int field fails even
        // if the two numbers compare equal.
        EXPECT_EQ(got.type(), c.read.type()) << c.field;
    }
    // Only the three alpha writes go through setAlpha; the other cases write plain members.
    EXPECT_EQ(shape->setterCalls, 3);
}

TEST_F(Reflect, UnknownAndReadOnlyFields) {
    // Reading an unknown name gives null, the same as a field that holds null, so hasField is what
    // tells the two apart.
    EXPECT_TRUE(rt::getField(v, "nope").isNull());
    EXPECT_FALSE(rt::setField(v, "nope", rt::Value(1)));
    EXPECT_FALSE(rt::hasField(v, "nope"));
    EXPECT_FALSE(rt::setField(v, "id", rt::Value(1)));  // const member
    EXPECT_EQ(rt::getField(v, "id"), rt::Value(7));
    EXPECT_FALSE(rt::setField(v, "doubleSides", rt::Value(1)));  // getter only
    // Computed on each read by the getter: 4 sides * 2.
    EXPECT_EQ(rt::getField(v, "doubleSides"), rt::Value(8));
    // Null and plain numbers have no fields: reads give null and writes report false, without
    // throwing.
    EXPECT_TRUE(rt::getField(rt::Value(), "x").isNull());
    EXPECT_TRUE(rt::getField(rt::Value(3), "x").isNull());
    EXPECT_FALSE(rt::setField(rt::Value(), "x", rt::Value(1)));
    // Methods count as fields here. On a class value only statics are found, so the static method
    // twice is there and the instance field name is not.
    EXPECT_TRUE(rt::hasField(v, "area"));
    EXPECT_TRUE(rt::hasField(rt::Value(Shape::staticClass()), "twice"));
    EXPECT_FALSE(rt::hasField(rt::Value(Shape::staticClass()), "name"));
}

TEST_F(Reflect, ObjectFieldsTakeOnlyTheirClass) {
    auto p = std::make_shared<Point>(3, 4);
    EXPECT_TRUE(rt::setField(v, "partner", rt::Value(p)));
    EXPECT_EQ(shape->partner, p);
    // The result is true because the field was found and written, although the Square was not
    // kept. Callers can't use it to learn whether the object was accepted.
    EXPECT_TRUE(rt::setField(v, "partner", rt::Value(std::make_shared<Square>())));
    EXPECT_EQ(shape->partner, nullptr);  // an object of another class is stored as none
    // Set again first, so that the null below must come from the text write and not from the step
    // before.
    shape->partner = p;
    rt::setField(v, "partner", rt::Value("text"));
    EXPECT_EQ(shape->partner, nullptr);

    // Nested objects are walked into, by pointer and by value.
    EXPECT_TRUE(rt::setField(rt::getField(v, "scale"), "x", rt::Value(2)));
    // The write went through a temporary value, yet it reaches the Point that shape->scale points
    // to.
    EXPECT_EQ(shape->scale->x, 2.0);
    // offset is a member stored inside the Shape, so this value refers to it in place, and the
    // write to y lands in shape->offset.
    rt::Value offset = rt::getField(v, "offset");
    EXPECT_TRUE(rt::setField(offset, "y", rt::Value(9)));
    EXPECT_EQ(shape->offset.y, 9.0);
    // An object held by value can be changed through its fields but not replaced as a whole, even
    // by another Point.
    EXPECT_FALSE(rt::setField(v, "offset", rt::Value(p)));
    // Once shape and v are gone, offset is the only thing left that refers to the Shape. Its Point
    // is part of that Shape's memory, so the whole object has to stay until offset is released
    // too.
    std::weak_ptr<Shape> weak = shape;
    shape.reset();
    v = rt::Value();
    EXPECT_FALSE(weak.expired());  // the nested value keeps its owner alive
    offset = rt::Value();
    EXPECT_TRUE(weak.expired());
}

TEST_F(Reflect, CallsConvertArgumentsAndApplyDefaults) {
    struct Case {
        const char* method;
        std::vector<rt::Value> args;
        Status status;
        // Compared only when the call succeeds; failing cases leave it empty.
        rt::Value result;
    };
    // With 4 sides, 2.9 and 1.9 truncate to 2 and 1, giving 4 * 2 + 1 = 9. A null argument takes
    // the parameter's default. sum receives the raw argument list, so it has no count limits and
    // also accepts an empty call. A name that exists but holds a string is NotCallable, while an
    // unknown one is NoSuchMember.
    const Case cases[] = {
        {"area", {rt::Value(2)}, Status::Ok, rt::Value(8)},
        {"area", {rt::Value(2), rt::Value(1)}, Status::Ok, rt::Value(9)},
        {"area", {rt::Value(2.9), rt::Value(1.9)}, Status::Ok, rt::Value(9)},
        {"area", {rt::Value(2), rt::Value()}, Status::Ok, rt::Value(8)},
        {"area", {}, Status::TooFewArgs, {}},
        {"area", {rt::Value(1), rt::Value(2), rt::Value(3)}, Status::TooManyArgs, {}},
        {"area", {rt::Value::map()}, Status::WrongArgType, {}},
        {"greet", {}, Status::Ok, rt::Value("hi")},
        {"greet", {rt::Value(true), rt::Value(2)}, Status::Ok, rt::Value("HIHI")},
        {"sum", {rt::Value(1), rt::Value(2.5), rt::Value(3)}, Status::Ok, rt::Value(6.5)},
        {"sum", {}, Status::Ok, rt::Value(0.0)},
        {"missing", {}, Status::NoSuchMember, {}},
        {"name", {}, Status::NotCallable, {}},
    };
    for (const Case& c : cases) {
        rt::CallResult r = rt::callMethod(v, c.method, c.args);
        EXPECT_EQ(r.status, c.status) << c.method << " " << rt::Value::array(c.args).toString();
        if (r.ok()) {
            EXPECT_EQ(r.value, c.result) << c.method;
        }
    }
    // The registered lambda takes the Shape as its first parameter; the caller passes only the new
    // name.
    rt::callMethod(v, "rename", {rt::Value("renamed")});
    EXPECT_EQ(shape->name, "renamed");
    EXPECT_EQ(rt::callMethod(v, "self", {}).value, v);  // a reference result shares the owner
    // A null target is reported as such, even though the argument that area needs is missing as
    // well.
    EXPECT_EQ(rt::callMethod(rt::Value(), "area", {}).status, Status::NullInstance);
}

TEST_F(Reflect, StaticsOnClassesAndStaticOnlyClasses) {
    rt::Value cls(Shape::staticClass());
    // Shared by the whole process, so a value left by another test must not decide the outcome.
    Shape::count = 0;
    EXPECT_TRUE(rt::setField(cls, "count", rt::Value(5.5)));
    EXPECT_EQ(Shape::count, 5);
    EXPECT_EQ(rt::getField(cls, "kLimit"), rt::Value(99));
    // kLimit is constexpr, which makes the static field read-only.
    EXPECT_FALSE(rt::setStatic(Shape::staticClass(), "kLimit", rt::Value(1)));
    EXPECT_TRUE(rt::setStatic(Shape::staticClass(), "title", rt::Value("all")));
    EXPECT_EQ(rt::getStatic(Shape::staticClass(), "title"), rt::Value("all!"));  // the setter ran
    // A class value as the target reaches static methods, just as callStatic does below.
    EXPECT_EQ(rt::callMethod(cls, "twice", {rt::Value(4)}).value, rt::Value(8));
    rt::CallResult made = rt::callStatic(Shape::staticClass(), "make", {{rt::Value(5)}});
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(made.value.asObjectOf<Shape>()->sides, 5);
    // Only data members and properties are listed; the static methods twice and make are left out.
    EXPECT_EQ(rt::fields(cls), (std::vector<std::string>{"count", "kLimit", "title"}));

    // Set here because the static keeps whatever was last written to it.
    Globals::speed = 1.5;
    rt::Value g(Globals::staticClass());
    EXPECT_EQ(rt::getField(g, "speed"), rt::Value(1.5));
    // The second parameter defaults to 10, so 1 + 10 = 11.
    EXPECT_EQ(rt::callMethod(g, "add", {rt::Value(1)}).value, rt::Value(11));
    // count takes the raw argument list and returns its size, here 2.
    EXPECT_EQ(rt::callMethod(g, "count", {rt::Value(1), rt::Value(2)}).value, rt::Value(2));
    // Reading a method by name gives a function value that can be called later. Called directly it
    // has no CallResult to carry a status, so an argument that doesn't convert is thrown as a
    // ScriptError.
    rt::Value addFn = rt::getField(g, "add");
    ASSERT_TRUE(addFn.isFunction());
    EXPECT_EQ(addFn.asFunction()->call({rt::Value(2), rt::Value(3)}), rt::Value(5));
    EXPECT_THROW(addFn.asFunction()->call({rt::Value::array()}), rt::ScriptError);
}

TEST_F(Reflect, CallbackFieldsTakeFunctions) {
    int seen = 0;
    // seen is captured by reference, so the function must not run after this test body ends.
    rt::FunctionRef fn = rt::Function::make("onHit", [&](std::span<const rt::Value> a) {
        seen = a[0].asInt();
        return rt::Value();
    });
    EXPECT_TRUE(rt::setField(v, "onHit", rt::Value(fn)));
    // hit is native code that calls the std::function member, so the int 3 travels back into a
    // script value before fn sees it.
    rt::callMethod(v, "hit", {rt::Value(3)});
    EXPECT_EQ(seen, 3);
    // Reading the field gives back the very function that was stored, not a wrapper around it.
    EXPECT_EQ(rt::getField(v, "onHit").asFunction(), fn);
    EXPECT_TRUE(rt::callMethod(v, "onHit", {rt::Value(4)}).ok());  // a callback field is callable
    EXPECT_EQ(seen, 4);

    // A bound method holds its object weakly: stored in the object's own callback, no cycle.
    rt::Value bound = rt::getField(v, "area");
    ASSERT_TRUE(bound.isFunction());
    // Runs on the bound shape: 4 * 1 + 0.
    EXPECT_EQ(bound.asFunction()->call({rt::Value(1)}), rt::Value(4));
    std::weak_ptr<Shape> weak = shape;
    shape.reset();
    v = rt::Value();
    // bound is still in scope here, so this shows that it doesn't keep the object alive.
    EXPECT_TRUE(weak.expired());
    // With its object gone, a bound method returns null and does not throw.
    EXPECT_TRUE(bound.asFunction()->call({rt::Value(1)}).isNull());
}

TEST_F(Reflect, DestroyedObjectsAreHarmless) {
    shape->list = {1, 2};
    rt::callMethod(v, "destroy", {});
    ASSERT_TRUE(shape->isDestroyed());
    // Reads on a destroyed object give the zero of the field's type: 0 although sides is still 4,
    // and 0.0 although alpha starts at 1.0.
    EXPECT_EQ(rt::getField(v, "sides"), rt::Value(0));
    EXPECT_EQ(rt::getField(v, "name"), rt::Value(""));
    EXPECT_EQ(rt::getField(v, "alpha"), rt::Value(0.0));
    EXPECT_TRUE(rt::getField(v, "partner").isNull());
    EXPECT_FALSE(rt::setField(v, "sides", rt::Value(9)));
    // The refused write left the native member as it was; being destroyed doesn't clear the C++
    // fields.
    EXPECT_EQ(shape->sides, 4);
    rt::CallResult r = rt::callMethod(v, "area", {rt::Value(2)});
    EXPECT_TRUE(r.ok());
    // The call counts as a success with a null result, where a live shape would give 8.
    EXPECT_TRUE(r.value.isNull());
    // The name is still looked up on a destroyed object, so a wrong name remains an error.
    EXPECT_EQ(rt::callMethod(v, "missing", {}).status, Status::NoSuchMember);
}

TEST_F(Reflect, MapsArraysAndStrings) {
    rt::Value m = rt::Value::map();
    EXPECT_TRUE(rt::setField(m, "a", rt::Value(1)));
    EXPECT_EQ(rt::getField(m, "a"), rt::Value(1));
    EXPECT_TRUE(rt::hasField(m, "a"));
    // The fields of a map are its keys.
    EXPECT_EQ(rt::fields(m), (std::vector<std::string>{"a"}));
    EXPECT_EQ(rt::callMethod(m, "a", {}).status, Status::NotCallable);

    rt::Value a = rt::Value::array({rt::Value(1), rt::Value(2), rt::Value(3)});
    // Keeps only the value and drops the status, so the calls that check a status go through
    // callMethod directly.
    auto call = [&](const char* name, std::vector<rt::Value> args) { return rt::callMethod(a, name, args).value; };
    EXPECT_EQ(rt::getField(a, "length"), rt::Value(3));
    EXPECT_EQ(call("push", {rt::Value(4)}), rt::Value(4));
    EXPECT_EQ(call("pop", {}), rt::Value(4));
    // Leaves [2,3] for the insert that follows.
    EXPECT_EQ(call("shift", {}), rt::Value(1));
    call("insert", {rt::Value(-1), rt::Value(9)});  // before the last
    EXPECT_EQ(a.toString(), "[2,9,3]");
    // The result tells whether an element was found, so the second call, with the 9 gone, gives
    // false.
    EXPECT_EQ(call("remove", {rt::Value(9)}), rt::Value(true));
    EXPECT_EQ(call("remove", {rt::Value(9)}), rt::Value(false));
    EXPECT_EQ(call("indexOf", {rt::Value(3)}), rt::Value(1));
    EXPECT_EQ(call("contains", {rt::Value(7)}), rt::Value(false));
    EXPECT_EQ(call("join", {rt::Value("-")}), rt::Value("2-3"));
    // splice takes the elements out of the array and returns them as a new one, hence [2] here and
    // [3] left behind.
    EXPECT_EQ(call("splice", {rt::Value(0), rt::Value(1)}).toString(), "[2]");
    EXPECT_EQ(a.toString(), "[3]");
    rt::Value copy = call("copy", {});
    // The copy is a separate array and not a second reference to the same one.
    EXPECT_NE(copy.asArray(), a.asArray());
    EXPECT_EQ(rt::callMethod(a, "push", {}).status, Status::TooFewArgs);
    EXPECT_EQ(rt::callMethod(a, "join", {rt::Value::map()}).status, Status::WrongArgType);

    rt::Value s("Hello, World");
    auto str = [&](const char* name, std::vector<rt::Value> args) { return rt::callMethod(s, name, args).value; };
    EXPECT_EQ(rt::getField(s, "length"), rt::Value(12));
    EXPECT_EQ(str("toUpperCase", {}), rt::Value("HELLO, WORLD"));
    EXPECT_EQ(str("charAt", {rt::Value(20)}), rt::Value(""));
    // The search starts at index 5, past the "o" at 4, and finds the one at 8.
    EXPECT_EQ(str("indexOf", {rt::Value("o"), rt::Value(5)}), rt::Value(8));
    // A negative start counts from the end: 12 - 5 = 7, where "World" begins.
    EXPECT_EQ(str("substr", {rt::Value(-5)}), rt::Value("World"));
    EXPECT_EQ(str("substr", {rt::Value(0), rt::Value(5)}), rt::Value("Hello"));
    // substring swaps bounds given in the wrong order, so (5, 0) means (0, 5).
    EXPECT_EQ(str("substring", {rt::Value(5), rt::Value(0)}), rt::Value("Hello"));
    EXPECT_EQ(str("split", {rt::Value(", ")}).toString(), "[Hello,World]");

    EXPECT_EQ(rt::getIndex(a, 0), rt::Value(3));
    EXPECT_TRUE(rt::getIndex(a, 5).isNull());
    // Strings can't be indexed this way; charAt is the way to one character.
    EXPECT_TRUE(rt::getIndex(s, 0).isNull());
    EXPECT_TRUE(rt::setIndex(a, 2, rt::Value(7)));  // grows with nulls
    EXPECT_EQ(a.toString(), "[3,null,7]");
    EXPECT_FALSE(rt::setIndex(a, -1, rt::Value(1)));
    // An index this large is refused, not met by growing the array to fit.
    EXPECT_FALSE(rt::setIndex(a, 2147483647, rt::Value(1)));
    EXPECT_FALSE(rt::setIndex(m, 0, rt::Value(1)));
}

// A function stored in a structure may replace its own entry while it runs (a callback that
// clears itself); it keeps running on its own state until it returns.
TEST(ReflectCalls, AStructureFunctionMayReplaceItsOwnEntry) {
    rt::Value m = rt::Value::map();
    std::weak_ptr<rt::Function> watch;
    // The closure holds the map and the map will hold the closure, a cycle that lasts until the
    // entry is overwritten. The label belongs to the closure and is read after that, so it is
    // intact only if the call keeps the function alive.
    auto self = rt::Function::make("once", [m, label = std::string(64, 'x')](std::span<const rt::Value>) {
        m.asMap()->set("f", rt::Value());
        // Many new keys make the map grow while one of its own entries is being called, so the
        // caller can't rely on a reference into the map.
        for (int i = 0; i < 64; ++i) m.asMap()->set("k" + std::to_string(i), rt::Value(i));
        return rt::Value(label);
    });
    watch = self;
    m.asMap()->set("f", rt::Value(self));
    // From here on the map entry is the only owner of the function.
    self.reset();
    rt::CallResult r = rt::callMethod(m, "f", {});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value, rt::Value(std::string(64, 'x')));
    // The caller's hold ended with the call, so the function and its captured map reference are
    // gone.
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(rt::getField(m, "f").isNull());
}

TEST(CallResult, DescribesFailures) {
    using R = rt::CallResult;
    struct Case {
        R result;
        const char* cls;
        const char* member;
        const char* want;
    };
    // Argument indexes start at 0 in the result and at 1 in the text, so index 1 reads "argument
    // 2". The last number of argCount is the minimum for too few arguments and the maximum for too
    // many. Success gives an empty text.
    const Case cases[] = {
        {R::fail(Status::NoSuchMember), "test.Shape", "fly", "test.Shape has no field or method 'fly'"},
        {R::wrongArg(1, rt::Type::Int, rt::Type::Array), "test.Shape", "area",
         "test.Shape.area: argument 2 should be Int, not Array"},
        {R::argCount(Status::TooFewArgs, 0, 1), "test.Shape", "area",
         "test.Shape.area: not enough arguments: 0 given, at least 1 needed"},
        {R::argCount(Status::TooManyArgs, 3, 2), "test.Shape", "area",
         "test.Shape.area: too many arguments: 3 given, at most 2 taken"},
        {R::fail(Status::NullInstance), "", "area", "Cannot access 'area' of null"},
        {R::fail(Status::NoSuchClass), "test.Nope", "", "Class not found: 'test.Nope'"},
        {R::fail(Status::NotCallable), "test.Shape", "name", "test.Shape.name is not a function"},
        {R::success(), "test.Shape", "area", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::describe(c.result, c.cls, c.member), c.want);
}

TEST_F(Reflect, RealCallFailuresDescribeThemselves) {
    // The string "2" converts to Int for the first parameter, so the failure is reported for the
    // second.
    rt::CallResult r = rt::callMethod(v, "area", {rt::Value("2"), rt::Value::array()});
    EXPECT_EQ(rt::describe(r, "test.Shape", "area"), "test.Shape.area: argument 2 should be Int, not Array");
    // Only the first parameter is required, since the second has a default; hence "at least 1".
    r = rt::callMethod(v, "area", {});
    EXPECT_EQ(rt::describe(r, "test.Shape", "area"), "test.Shape.area: not enough arguments: 0 given, at least 1 needed");
}

}  // namespace
