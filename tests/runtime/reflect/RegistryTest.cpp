/*
 * Checks the class and enum registry: finding entries by full name or alias, walking from a class
 * to its base, and building instances and enum values from dynamic arguments. The fixture
 * registers the shared test types before each test, and repeating that is harmless. What a test
 * adds to the registry stays for the rest of the process. Expected failures are checked through
 * the status of the call result.
 */
#include <gtest/gtest.h>

#include "runtime/reflect/Reflect.h"
#include "tests/runtime/reflect/TestClasses.h"

namespace {

using namespace reflecttest;
using Status = rt::CallResult::Status;

// Needs no object of its own; tests create the instances they look at.
class Registry : public ::testing::Test {
protected:
    void SetUp() override { registerTestClasses(); }
};

TEST_F(Registry, FindsClassesByFullName) {
    EXPECT_EQ(rt::resolveClass("test.Shape"), Shape::staticClass());
    EXPECT_EQ(rt::resolveClass("test.Square"), Square::staticClass());
    EXPECT_EQ(rt::resolveClass("test.geom.Point"), Point::staticClass());
    EXPECT_EQ(rt::resolveClass("test.Globals"), Globals::staticClass());
    // The package is part of the name, so the short form finds nothing.
    EXPECT_EQ(rt::resolveClass("Shape"), nullptr);
    EXPECT_EQ(rt::resolveClass(""), nullptr);
    EXPECT_EQ(Square::staticClass()->base(), Shape::staticClass());
    // Globals has only statics, which is also why creating an instance of it fails further down.
    EXPECT_FALSE(Globals::staticClass()->hasInstances());
    EXPECT_EQ(rt::registerClass<Square>(), Square::staticClass());  // registering again is a no-op
}

TEST_F(Registry, AliasesAreSecondNamesOfAClass) {
    auto& reg = rt::registry();
    // An alias outlives the test, so when the tests are repeated in one process a second addAlias
    // would be refused.
    if (!reg.findClass("test.Quad")) {
        ASSERT_TRUE(reg.addAlias("test.Quad", Square::staticClass()));
    }
    EXPECT_EQ(rt::resolveClass("test.Quad"), Square::staticClass());
    EXPECT_EQ(Square::staticClass()->name(), "test.Square");  // the class keeps its own name
    EXPECT_TRUE(rt::isOfType(rt::Value(std::make_shared<Square>(1.0)), rt::resolveClass("test.Quad")));
    EXPECT_FALSE(reg.addAlias("test.Quad", Shape::staticClass()));    // taken by an alias
    EXPECT_FALSE(reg.addAlias("test.Shape", Square::staticClass()));  // taken by a class
    EXPECT_FALSE(reg.addAlias("test.Nothing", nullptr));
    // Classes and aliases share one set of names, so a class can't take a name that an alias
    // holds.
    EXPECT_EQ(reg.addClass("test.Quad"), nullptr);
}

TEST_F(Registry, LookupsWalkTheBaseClass) {
    auto sq = std::make_shared<Square>(2.5);
    rt::Value v(sq);
    EXPECT_EQ(rt::getField(v, "name"), rt::Value("square"));
    EXPECT_EQ(rt::getField(v, "sides"), rt::Value(4));
    EXPECT_EQ(rt::getField(v, "side"), rt::Value(2.5));
    // Found on Shape and run on the Square, which has 4 sides: 4 * 3 + 0 = 12.
    EXPECT_EQ(rt::callMethod(v, "area", {rt::Value(3)}).value, rt::Value(12));
    // 2.5 * 4 sides.
    EXPECT_EQ(rt::callMethod(v, "perimeter", {}).value, rt::Value(10.0));
    // Compared with the live variable and not a fixed number, because other tests change the
    // count. The static is declared on Shape and found through Square.
    EXPECT_EQ(rt::getStatic(Square::staticClass(), "count"), rt::Value(Shape::count));
    EXPECT_TRUE(rt::setField(v, "alpha", rt::Value(5)));
    // The inherited setter ran on the Square and clamped 5 to 1.
    EXPECT_EQ(sq->getAlpha(), 1.0);

    const auto& names = Square::staticClass()->fieldNames();
    // Stops the test here, since front and back on an empty list are undefined.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "name");  // ancestors first
    EXPECT_EQ(names.back(), "side");

    EXPECT_TRUE(rt::isOfType(v, Shape::staticClass()));
    EXPECT_TRUE(rt::isOfType(v, Square::staticClass()));
    // The check goes one way: a Square is a Shape, but a plain Shape is no Square.
    EXPECT_FALSE(rt::isOfType(rt::Value(std::make_shared<Shape>()), Square::staticClass()));
    EXPECT_FALSE(rt::isOfType(rt::Value(), Shape::staticClass()));
    // The class the object was created with is named, not the base that declares most of its
    // fields.
    EXPECT_EQ(rt::getClassName(v), "test.Square");
    EXPECT_EQ(rt::getClassName(rt::Value(Shape::staticClass())), "test.Shape");
    EXPECT_EQ(rt::getClassName(rt::Value(3)), "");
    EXPECT_EQ(v.toString(), "test.Square");
}

TEST_F(Registry, CreatesInstancesInConstructorOrderWithDefaults) {
    struct Case {
        std::vector<rt::Value> args;
        Status status;
        // The expected name and sides are read only for the Ok cases.
        std::string name;
        int sides;
    };
    // The name is required and sides defaults to 3. Numbers convert as in method calls, so 8.9
    // becomes 8, and an array can't become the name.
    const Case cases[] = {
        {{rt::Value("tri")}, Status::Ok, "tri", 3},
        {{rt::Value("hex"), rt::Value(6)}, Status::Ok, "hex", 6},
        {{rt::Value("hex"), rt::Value()}, Status::Ok, "hex", 3},  // null takes the default
        {{rt::Value("oct"), rt::Value(8.9)}, Status::Ok, "oct", 8},
        {{}, Status::TooFewArgs, "", 0},
        {{rt::Value("a"), rt::Value(1), rt::Value(2)}, Status::TooManyArgs, "", 0},
        {{rt::Value::array(), rt::Value(1)}, Status::WrongArgType, "", 0},
    };
    for (const Case& c : cases) {
        rt::CallResult r = rt::createInstance("test.Shape", c.args);
        ASSERT_EQ(r.status, c.status) << rt::Value::array(c.args).toString();
        // A failed creation has no object to look into.
        if (!r.ok()) continue;
        auto s = r.value.asObjectOf<Shape>();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->name, c.name);
        EXPECT_EQ(s->sides, c.sides);
        EXPECT_EQ(s->getClass(), Shape::staticClass());
    }
    rt::CallResult sq = rt::createInstance(Square::staticClass(), {});
    ASSERT_TRUE(sq.ok());
    // Square's only parameter has the default 1, so an empty argument list is enough.
    EXPECT_EQ(sq.value.asObjectOf<Square>()->side, 1.0);
    EXPECT_EQ(rt::createInstance("test.Nope", {}).status, Status::NoSuchClass);
    // The class is found but has no constructor, which is a different failure from an unknown
    // class.
    EXPECT_EQ(rt::createInstance("test.Globals", {}).status, Status::NotCallable);
    EXPECT_EQ(Shape::staticClass()->constructor()->argNames, (std::vector<std::string>{"name", "sides"}));
}

TEST_F(Registry, BuildsEnumsAndRefusesBadConstructions) {
    const rt::EnumInfo* tree = rt::resolveEnum("test.Tree");
    ASSERT_NE(tree, nullptr);
    const rt::Value leaf = rt::createEnum(tree, "Leaf", {}).value;
    const rt::Value two[] = {leaf, leaf};
    rt::CallResult node = rt::createEnum(tree, "Node", two);
    ASSERT_TRUE(node.ok());
    EXPECT_EQ(node.value.toString(), "Node(Leaf,Leaf)");
    // Enum values compare by content: two nodes built separately from the same leaves are equal.
    EXPECT_EQ(node.value, rt::createEnum(tree, "Node", two).value);
    // A constructor without parameters has a ready value, found by its position in the enum.
    EXPECT_EQ(leaf, tree->value(0));

    struct Case {
        const char* ctor;
        std::size_t argc;
        Status status;
    };
    const Case cases[] = {
        {"Bush", 0, Status::NoSuchMember},
        {"Leaf", 1, Status::TooManyArgs},
        {"Node", 1, Status::TooFewArgs},
        {"Node", 3, Status::TooManyArgs},
    };
    // Each case passes the first argc of these, so argc must not exceed 3.
    const rt::Value three[] = {leaf, leaf, leaf};
    for (const Case& c : cases)
        EXPECT_EQ(rt::createEnum(tree, c.ctor, std::span<const rt::Value>(three, c.argc)).status, c.status) << c.ctor;
    // A null enum gives a status, so the result of a failed resolveEnum can be passed straight on.
    EXPECT_EQ(rt::createEnum(nullptr, "Leaf", {}).status, Status::NoSuchClass);
}

TEST_F(Registry, CppEnumFieldsReadAndWriteEnumValues) {
    auto s = std::make_shared<Shape>();
    rt::Value v(s);
    const rt::EnumInfo* mode = rt::enumOf<Mode>();
    // Looking up by C++ type and by name leads to the same enum.
    ASSERT_EQ(mode, rt::resolveEnum("test.Mode"));
    EXPECT_EQ(rt::getField(v, "mode"), mode->value(0));
    EXPECT_TRUE(rt::setField(v, "mode", rt::createEnum(mode, "Jump", {}).value));
    // Jump is third in the list but has the C++ value 9, so the write has to go through the
    // registered values and not the position.
    EXPECT_EQ(s->mode, Mode::Jump);
    EXPECT_EQ(rt::getField(v, "mode").toString(), "Jump");
    rt::setField(v, "mode", rt::Value(5));  // a number is the C++ value
    EXPECT_EQ(s->mode, Mode::Run);
    // mode is Run at this point, so the Idle below shows that the foreign value was written as 0
    // and not ignored.
    rt::setField(v, "mode", rt::createEnum(rt::resolveEnum("test.Tree"), "Leaf", {}).value);
    EXPECT_EQ(s->mode, Mode::Idle);  // another enum's value gives 0
}

}  // namespace
