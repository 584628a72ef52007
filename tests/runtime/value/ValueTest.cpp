#include "runtime/value/Value.h"

#include <gtest/gtest.h>

#include <cmath>

using rt::Value;

TEST(Value, PrintsAsTheGameLanguageDoes) {
    struct Case {
        Value value;
        const char* text;
    } cases[] = {
        {Value(), "null"},
        {Value(true), "true"},
        {Value(false), "false"},
        {Value(-12), "-12"},
        {Value(1.0), "1"},
        {Value(0.1), "0.1"},
        {Value(2.5), "2.5"},
        {Value(std::nan("")), "NaN"},
        {Value("text"), "text"},
        {Value::array({Value(0), Value(-10)}), "[0,-10]"},
        {Value::array({Value("a"), Value::array({Value(1.5)})}), "[a,[1.5]]"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.toString(), c.text);

    Value m = Value::map();
    m.asMap()->set("a", 1);
    m.asMap()->set("b", Value::array());
    EXPECT_EQ(m.toString(), "{a: 1, b: []}");
}

TEST(Value, ComparesNumbersByValueAndContainersByIdentity) {
    EXPECT_EQ(Value(1), Value(1.0));
    EXPECT_FALSE(Value(1) == Value(1.5));
    EXPECT_FALSE(Value(0) == Value(false));
    EXPECT_FALSE(Value() == Value(0));
    EXPECT_EQ(Value("a"), Value(std::string("a")));
    Value a = Value::array({Value(1)});
    Value same = a;
    EXPECT_EQ(a, same);
    EXPECT_FALSE(a == Value::array({Value(1)}));
    EXPECT_FALSE(Value::map() == Value::map());
}

TEST(Value, KeepsIntAndFloatApartAndGivesDefaultsOnMismatch) {
    EXPECT_TRUE(Value(3).isInt());
    EXPECT_TRUE(Value(3.0).isFloat());
    EXPECT_EQ(Value(3.7).asInt(), 0);
    EXPECT_EQ(Value("x").asFloat(), 0.0);
    EXPECT_EQ(Value(3).toFloat(), 3.0);
    EXPECT_EQ(Value(7).asString(), "");
    EXPECT_EQ(Value().asArray(), nullptr);
}

TEST(ValueMap, KeepsInsertionOrderAcrossSetAndRemove) {
    rt::ValueMap m;
    m.set("z", 1);
    m.set("a", 2);
    m.set("m", 3);
    m.set("z", 4);
    EXPECT_EQ(m.keys(), (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_TRUE(m.remove("a"));
    EXPECT_FALSE(m.remove("a"));
    EXPECT_EQ(m.keys(), (std::vector<std::string>{"z", "m"}));
    EXPECT_EQ(m.get("m"), Value(3));
    EXPECT_TRUE(m.get("a").isNull());
    m.set("a", 5);
    EXPECT_EQ(m.keys(), (std::vector<std::string>{"z", "m", "a"}));
}
