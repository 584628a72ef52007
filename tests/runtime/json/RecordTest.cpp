/*
 * Tests Record, a view with typed getters over a shared map. load turns literal JSON into a
 * record; the tests then read or write through it and check the outcome through other views of the
 * same map or by printing it again.
 */
#include "runtime/json/Record.h"

#include <gtest/gtest.h>

#include "runtime/json/Json.h"

using rt::Record;
using rt::Value;

namespace {

// A failed parse is reported but does not end the test: the record is then made from null, so
// value() is not asked for on a failed result.
Record load(std::string_view text) {
    auto parsed = rt::json::parse(text);
    EXPECT_TRUE(parsed.ok());
    return Record::fromValue(parsed.ok() ? parsed.value() : Value());
}

}  // namespace

// Each row asks one key for every type. Int to float is the only conversion: i reads as 3.0, but
// whole holds 4.0 and still gives the default -1 as an int. A null member gives the defaults, like
// an absent one.
TEST(Record, ReadsMembersOrTheirDefaults) {
    Record r = load(R"({"i": 3, "f": 2.5, "whole": 4.0, "b": true, "s": "text", "n": null,
                        "a": [1], "m": {"k": 1}})");
    struct Case {
        const char* key;
        std::int32_t asInt;
        double asFloat;
        bool asBool;
        const char* asString;
        bool isArray;
        bool isMap;
    } cases[] = {
        // key      getInt(-1) getFloat(-1) getBool(true) getString("def") getArray getMap
        {"i", 3, 3.0, true, "def", false, false},
        {"f", -1, 2.5, true, "def", false, false},
        {"whole", -1, 4.0, true, "def", false, false},
        {"b", -1, -1.0, true, "def", false, false},
        {"s", -1, -1.0, true, "text", false, false},
        {"n", -1, -1.0, true, "def", false, false},
        {"a", -1, -1.0, true, "def", true, false},
        {"m", -1, -1.0, true, "def", false, true},
        {"absent", -1, -1.0, true, "def", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.getInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(r.getFloat(c.key, -1.0), c.asFloat) << c.key;
        EXPECT_EQ(r.getBool(c.key, true), c.asBool) << c.key;
        EXPECT_EQ(r.getString(c.key, "def"), c.asString) << c.key;
        EXPECT_EQ(r.getArray(c.key) != nullptr, c.isArray) << c.key;
        EXPECT_EQ(r.getMap(c.key) != nullptr, c.isMap) << c.key;
    }
    // In the table a stored true and the default look the same; a stored false tells them apart.
    EXPECT_FALSE(load(R"({"b": false})").getBool("b", true));
    // has reports a null member as present, though its getters fall back to the defaults.
    EXPECT_TRUE(r.has("n"));
    EXPECT_FALSE(r.has("absent"));
    EXPECT_TRUE(r.get("absent").isNull());
    EXPECT_EQ(r.get("i").asInt(), 3);
}

// b is built from a's map and c from a's value. Writes through b and a must show up in the other
// views, which would fail if one of them held a copy.
TEST(Record, SharesItsMapWithEveryOwner) {
    Record a = load(R"({"stage": "", "notes": [[0, 1]]})");
    Record b(a.map());
    Record c = Record::fromValue(a.toValue());
    b.set("stage", "stage2");
    EXPECT_EQ(a.getString("stage"), "stage2");
    EXPECT_EQ(c.getString("stage"), "stage2");
    a.getArray("notes")->push_back(Value::array({Value(5), Value(2)}));
    EXPECT_EQ(c.getArray("notes")->size(), 2u);

    // Views on nothing are fresh, usable records.
    Record none = Record::fromValue(Value(3));
    none.set("x", 1);
    EXPECT_EQ(none.getInt("x"), 1);
    EXPECT_TRUE(Record(nullptr).map());
}

// Compares whole texts, so a dropped, reordered or retyped member shows up even if no getter asks
// for it.
TEST(Record, KeepsUnknownMembersAndOrderThroughLoadAndSave) {
    const std::string text = R"({"zeta":1,"song":"a","custom":{"x":[1,2.5]},"validScore":false,"gfVersion":null})";
    Record r = load(text);
    r.set("validScore", true);  // existing member: stays in place
    r.set("added", 2);          // new member: goes last
    EXPECT_EQ(rt::json::stringify(r.toValue()),
              R"({"zeta":1,"song":"a","custom":{"x":[1,2.5]},"validScore":true,"gfVersion":null,"added":2})");
}
