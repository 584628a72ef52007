/*
 * Tests reading and writing nested values by a text path such as members[2].x. Before each test
 * the fixture builds one graph of reflected objects, arrays and maps, and the tests walk it from
 * an object, an array or a class. getPath gives null where a step leads nowhere, and setPath
 * returns false when it cannot reach its target.
 */
#include <gtest/gtest.h>

#include "runtime/reflect/Path.h"
#include "runtime/reflect/Reflect.h"
#include "tests/runtime/reflect/TestClasses.h"

namespace {

using namespace reflecttest;

// Parts of the graph can be reached from two sides: grid is also stored inside extra, and the
// partner point is also its owner entry. A write through a path can therefore be checked without
// using the same path again.
class Path : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestClasses();
        shape = std::make_shared<Shape>("root", 5);
        shape->scale->x = 2;
        shape->partner = std::make_shared<Point>(7, 8);
        Array items;
        // Item i is the point (i, -i), so the number read tells which index was used. With
        // thirteen items, 12 is the last valid index and 13 the first past the end.
        for (int i = 0; i < 13; ++i) items.push_back(rt::Value(std::make_shared<Point>(i, -i)));
        shape->members = std::make_shared<Array>(std::move(items));
        grid = rt::Value::array({rt::Value::array({rt::Value(1), rt::Value(2)}), rt::Value::array({rt::Value(3)})});
        shape->extra = rt::Value::map();
        shape->extra.asMap()->set("grid", grid);
        shape->extra.asMap()->set("owner", rt::Value(shape->partner));
        root = rt::Value(shape);
    }
    using Array = rt::Array;
    std::shared_ptr<Shape> shape;
    rt::Value grid;
    rt::Value root;
};

// Coordinates are floats and grid items ints, hence 2.0 for members[2].x but 2 for
// extra.grid[0][1]. An index outside 0 to 12 gives null, and a further step from null stays null,
// so members[13].x ends quietly.
TEST_F(Path, WalksDottedPathsWithIndices) {
    struct Case {
        const char* path;
        rt::Value want;
    };
    const Case cases[] = {
        {"sides", rt::Value(5)},
        {"scale.x", rt::Value(2.0)},
        {"partner.y", rt::Value(8.0)},
        {"members[2].x", rt::Value(2.0)},
        {"members[02].x", rt::Value(2.0)},  // plain decimal
        {"members[2.x", rt::Value(0.0)},    // "[2" loses its last character: item 0
        {"members[12.x", rt::Value(1.0)},   // "[12" reads as 1
        {"members[12].y", rt::Value(-12.0)},
        {"members[ 3].x", rt::Value(3.0)},  // leading blanks allowed
        {"members[-1].x", rt::Value()},
        {"members[13].x", rt::Value()},
        {"members[x].x", rt::Value(0.0)},  // no digits: 0
        {"extra.grid[1][0]", rt::Value(3)},
        {"extra.grid[0][1]", rt::Value(2)},
        {"extra.owner.x", rt::Value(7.0)},
        {"members.length", rt::Value(13)},
        {"name.length", rt::Value(4)},
        {"nope.x", rt::Value()},
        {"nope[0]", rt::Value()},
        {"sides[0]", rt::Value()},  // an index on a non-array is null
        {"", rt::Value()},
        {"partner..x", rt::Value()},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::getPath(root, c.path), c.want) << c.path;
    EXPECT_EQ(rt::getPath(grid, "[1][0]"), rt::Value(3));  // a step of brackets only indexes the value
}

// Statics outlive the fixture, so title is set here and not assumed. The int 4 is converted on its
// way into speed, which reads 4.0.
TEST_F(Path, WalksFromClassesThroughStatics) {
    Shape::title = "x";
    EXPECT_EQ(rt::getPath(rt::Value(Shape::staticClass()), "title.length"), rt::Value(1));
    EXPECT_TRUE(rt::setPath(rt::Value(Globals::staticClass()), "speed", rt::Value(4)));
    EXPECT_EQ(Globals::speed, 4.0);
}

// alpha is given 7 and reads back 1.0, which shows that the setter ran and limited the value; a
// direct store would have left 7.
TEST_F(Path, WritesRunSettersAndStoreItems) {
    EXPECT_TRUE(rt::setPath(root, "alpha", rt::Value(7)));
    EXPECT_EQ(shape->getAlpha(), 1.0);
    EXPECT_TRUE(rt::setPath(root, "scale.y", rt::Value(3)));
    EXPECT_EQ(shape->scale->y, 3.0);
    EXPECT_TRUE(rt::setPath(root, "members[4].x", rt::Value(40)));
    EXPECT_EQ(rt::getPath(root, "members[4].x"), rt::Value(40.0));
    EXPECT_TRUE(rt::setPath(root, "extra.grid[1][0]", rt::Value("z")));
    // Reads through grid instead of root, which proves that the write reached the shared array and
    // not a copy.
    EXPECT_EQ(rt::getPath(grid, "[1][0]"), rt::Value("z"));
    EXPECT_TRUE(rt::setPath(root, "members[0]", rt::Value()));
    EXPECT_TRUE(rt::getPath(root, "members[0]").isNull());
    // The last step may name a key the map lacks; it is then added.
    EXPECT_TRUE(rt::setPath(root, "extra.added", rt::Value(1)));
    EXPECT_EQ(shape->extra.asMap()->get("added"), rt::Value(1));

    // These writes fail because the path breaks before a place to store: nope is unknown, sides is
    // an int and cannot be indexed, members[99] lies past the end, and the last call starts from
    // null.
    EXPECT_FALSE(rt::setPath(root, "nope.x", rt::Value(1)));
    EXPECT_FALSE(rt::setPath(root, "nope[0]", rt::Value(1)));
    EXPECT_FALSE(rt::setPath(root, "sides[0]", rt::Value(1)));
    EXPECT_FALSE(rt::setPath(root, "members[99][0]", rt::Value(1)));
    EXPECT_FALSE(rt::setPath(rt::Value(), "x", rt::Value(1)));
}

}  // namespace
