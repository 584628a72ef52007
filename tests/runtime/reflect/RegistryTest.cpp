#include <gtest/gtest.h>

#include "runtime/reflect/Reflect.h"
#include "tests/runtime/reflect/TestClasses.h"

namespace {

using namespace reflecttest;

class Registry : public ::testing::Test {
protected:
    void SetUp() override { registerTestClasses(); }
};

TEST_F(Registry, FindsClassesByFullName) {
    EXPECT_EQ(rt::resolveClass("test.Shape"), Shape::staticClass());
    EXPECT_EQ(rt::resolveClass("test.Square"), Square::staticClass());
    EXPECT_EQ(rt::resolveClass("test.geom.Point"), Point::staticClass());
    EXPECT_EQ(rt::resolveClass("test.Globals"), Globals::staticClass());
    EXPECT_EQ(rt::resolveClass("Shape"), nullptr);
    EXPECT_EQ(rt::resolveClass(""), nullptr);
    EXPECT_EQ(Square::staticClass()->base(), Shape::staticClass());
    EXPECT_FALSE(Globals::staticClass()->hasInstances());
}

}  // namespace
