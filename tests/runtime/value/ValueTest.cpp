/*
 * Pins down how rt::Value prints, compares, converts and copies, and how rt::ValueMap orders and
 * finds its keys. A Value holding an array or map is a handle: copies refer to the same container,
 * which is why equality goes by identity and why edits through asMap() show up in the Value
 * itself. The map tests compare keys() with an expected list after each round of changes, because
 * order is part of the contract.
 */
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
    // Text doesn't keep the number type: the float 1.0 prints as "1", just like an int.
    for (const Case& c : cases) EXPECT_EQ(c.value.toString(), c.text);

    // Maps print with a space after colon and comma, arrays without.
    Value m = Value::map();
    m.asMap()->set("a", 1);
    m.asMap()->set("b", Value::array());
    EXPECT_EQ(m.toString(), "{a: 1, b: []}");
}

TEST(Value, ComparesNumbersByValueAndContainersByIdentity) {
    EXPECT_EQ(Value(1), Value(1.0));
    EXPECT_FALSE(Value(1) == Value(1.5));
    // Only int and float compare across types; 0, false and null stay distinct.
    EXPECT_FALSE(Value(0) == Value(false));
    EXPECT_FALSE(Value() == Value(0));
    EXPECT_EQ(Value("a"), Value(std::string("a")));
    Value a = Value::array({Value(1)});
    Value same = a;
    EXPECT_EQ(a, same);
    // Equal contents are not enough: this array was built separately from the one a holds.
    EXPECT_FALSE(a == Value::array({Value(1)}));
    EXPECT_FALSE(Value::map() == Value::map());
}

TEST(Value, KeepsIntAndFloatApartAndGivesDefaultsOnMismatch) {
    EXPECT_TRUE(Value(3).isInt());
    EXPECT_TRUE(Value(3.0).isFloat());
    // The as... getters don't convert, so a float read with asInt gives 0 and not 3; toFloat does
    // convert an int. For containers the mismatch result is a null pointer, which callers must
    // test before using it.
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
    // Setting an existing key replaces the value and keeps its place, so "z" stays first. A key
    // that was removed and set again goes to the end, as "a" does below.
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

TEST(ValueMap, LargeMapFindsEveryKeyThroughSetsRemovalsAndClear) {
    // Past a dozen keys the map looks keys up through its hash table; order and lookups must
    // stay right through growth, removals (later entries move down) and clearing.
    rt::ValueMap m;
    // A plain list that goes through the same changes as the map and serves as the reference for
    // its order.
    std::vector<std::string> expected;
    for (int i = 0; i < 100; ++i) {
        m.set("key" + std::to_string(i), i);
        expected.push_back("key" + std::to_string(i));
    }
    m.set("key7", "again");
    // Removes 34 keys, 0 to 99 in steps of 3. Entries behind them shift: key98 moves from index 98
    // to 65, and the lookups below must still find it.
    for (int i = 0; i < 100; i += 3) {
        EXPECT_TRUE(m.remove("key" + std::to_string(i)));
        std::erase(expected, "key" + std::to_string(i));
    }
    m.set("key0", "back");
    expected.push_back("key0");
    EXPECT_EQ(m.keys(), expected);
    EXPECT_EQ(m.get("key7").asString(), "again");
    EXPECT_EQ(m.get("key0").asString(), "back");
    EXPECT_FALSE(m.has("key3"));
    for (int i = 1; i < 100; ++i)
        if (i % 3 != 0 && i != 7) {
            EXPECT_EQ(m.get("key" + std::to_string(i)), Value(i)) << i;
        }
    // Removing down to a small map, then growing again.
    for (int i = 1; i < 100; ++i) m.remove("key" + std::to_string(i));
    EXPECT_EQ(m.keys(), (std::vector<std::string>{"key0"}));
    for (int i = 0; i < 30; ++i) m.set("k" + std::to_string(i), i);
    EXPECT_EQ(m.size(), 31u);
    EXPECT_EQ(m.get("k29"), Value(29));
    m.clear();
    // A table entry left over from before clear() would make this key appear to be there still.
    EXPECT_FALSE(m.has("k29"));
    m.set("k29", 1);
    EXPECT_EQ(m.keys(), (std::vector<std::string>{"k29"}));
}

TEST(Value, CopiesMovesAndTakesAValueFromInsideItself) {
    const Value kinds[] = {Value(), Value(true), Value(-5), Value(2.5), Value("a text longer than sixteen"),
                           Value::array({1, "x"}), Value::map()};
    for (const Value& original : kinds) {
        Value copy = original;
        EXPECT_EQ(copy.type(), original.type());
        EXPECT_EQ(copy.toString(), original.toString());
        Value moved = std::move(copy);
        EXPECT_EQ(moved.toString(), original.toString());
        // Assigns to a value that has been moved from, which must work as a normal target.
        // Changing moved afterwards must not reach copy.
        copy = moved;
        moved = Value(1);
        EXPECT_EQ(copy.toString(), original.toString());
    }
    // Assigning an element of the array a value holds: the element outlives the array it leaves.
    Value v = Value::array({Value::array({"inner"})});
    // The source lies inside the array that v is about to let go, so its content has to be taken
    // over before that array is released. The next assignment repeats this with a move.
    v = (*v.asArray())[0];
    EXPECT_EQ(v.toString(), "[inner]");
    v = std::move((*v.asArray())[0]);
    EXPECT_EQ(v.asString(), "inner");
}
