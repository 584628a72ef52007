/*
 * Tests the JSON printer by comparing exact text and by feeding printed text back through the
 * parser. Two forms are checked: stringify, which drops the fraction of whole floats, and
 * stringifySave, which keeps a trailing .0 so that the number reloads as a float. mapOf and
 * makeThing build the inputs, and expectSame compares a reloaded tree with its source. LogCapture
 * counts the lines logged when the printer cuts a value short, which the last tests provoke with
 * cyclic and overly deep containers.
 */
#include "runtime/json/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "runtime/log/Log.h"

using rt::Type;
using rt::Value;

namespace {

// A native object without class info; the table below expects it to print as null in both forms.
struct Thing : rt::Object {
    const rt::ClassInfo* getClass() const override { return nullptr; }
};

// Built apart from the case table, where the optimiser sees a false "maybe uninitialized".
[[gnu::noinline]] Value makeThing() { return Value(std::make_shared<Thing>()); }

// Sets the members in list order. That order matters, because the expected texts name the members
// in the order they were added, not sorted: b before a.
Value mapOf(std::initializer_list<std::pair<const char*, Value>> members) {
    Value m = Value::map();
    for (const auto& [key, value] : members) m.asMap()->set(key, value);
    return m;
}

// Collects log lines while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        // The lambda captures nothing and reaches the object through the user pointer. That
        // pointer is this object's address, so a copy would receive no lines, and the copy's
        // destructor would detach the sink for the first one too.
        rt::log::setSink([](std::string_view line, void* self) {
            static_cast<LogCapture*>(self)->lines.emplace_back(line);
        }, this);
    }
    // Detaches while lines still exists; a line logged later would otherwise be written through a
    // dangling pointer.
    ~LogCapture() { rt::log::setSink(nullptr, nullptr); }
};

// Same type and value all the way down (containers by content).
void expectSame(const Value& a, const Value& b, const std::string& where) {
    // A failed ASSERT returns from this call only, so a mismatch ends the descent here while the
    // callers go on with the siblings. It also guards the accessors below, which read b by the
    // type of a.
    ASSERT_EQ(a.type(), b.type()) << where;
    if (a.isArray()) {
        // The loop indexes b with the positions of a, so the sizes must agree first.
        ASSERT_EQ(a.asArray()->size(), b.asArray()->size()) << where;
        for (std::size_t i = 0; i < a.asArray()->size(); ++i)
            expectSame((*a.asArray())[i], (*b.asArray())[i], where + "[" + std::to_string(i) + "]");
    } else if (a.isMap()) {
        // The key lists are compared in sequence, so a changed member order fails as well as a
        // missing member.
        ASSERT_EQ(a.asMap()->keys(), b.asMap()->keys()) << where;
        for (const auto& [key, item] : *a.asMap()) expectSame(item, b.asMap()->get(key), where + "." + key);
    } else if (a.isFloat()) {
        // 0.0 == -0.0 holds in C++, so the sign bit is compared on its own; a lost minus sign
        // would pass otherwise. NaN never equals itself and would fail the next check, so the
        // compared trees must not hold one.
        EXPECT_EQ(std::signbit(a.asFloat()), std::signbit(b.asFloat())) << where;
        EXPECT_EQ(a.asFloat(), b.asFloat()) << where;
    } else {
        EXPECT_EQ(a, b) << where;
    }
}

const double kInf = std::numeric_limits<double>::infinity();
// Only the address is used: it is cast to a class pointer to make a class value. No class lives
// there, so the printer must give null without reading through the pointer.
int kClassTag;

}  // namespace

TEST(JsonPrint, PrintsEveryKindCompactly) {
    // The enum value carries an argument, 3, but the expected text is the bare name, so printing
    // drops the arguments.
    auto enumValue = std::make_shared<rt::EnumValue>(rt::EnumValue{nullptr, 1, "Right", {Value(3)}});
    const Value object = makeThing();
    // NaN and the infinities expect null, since JSON has no number for them. Valid UTF-8 passes
    // through unescaped, while each malformed byte becomes U+FFFD, the bytes EF BF BD. The literal
    // holding FF is split before the b, because b is a hex digit and would be read as part of the
    // escape. The string with a zero byte passes its length, 3, as a plain literal would end at
    // the zero.
    struct Case {
        Value value;
        const char* compact;
        const char* save;
    } cases[] = {
        {Value(), "null", "null"},
        {Value(true), "true", "true"},
        {Value(false), "false", "false"},
        {Value(0), "0", "0"},
        {Value(-2147483647 - 1), "-2147483648", "-2147483648"},
        {Value(1.0), "1", "1.0"},
        {Value(-3.0), "-3", "-3.0"},
        {Value(-0.0), "-0", "-0.0"},
        {Value(0.1), "0.1", "0.1"},
        {Value(1.0 / 3.0), "0.3333333333333333", "0.3333333333333333"},
        {Value(123456.5), "123456.5", "123456.5"},
        {Value(123456789012.0), "123456789012", "123456789012.0"},
        {Value(5e9), "5e+09", "5e+09"},
        {Value(1e21), "1e+21", "1e+21"},
        {Value(1e-7), "1e-07", "1e-07"},
        {Value(std::nan("")), "null", "null"},
        {Value(kInf), "null", "null"},
        {Value(-kInf), "null", "null"},
        {Value("plain"), "\"plain\"", "\"plain\""},
        {Value("q\"b\\s/"), R"("q\"b\\s/")", R"("q\"b\\s/")"},
        {Value("\b\f\n\r\t\x01\x1f"), R"("\b\f\n\r\t\u0001\u001f")", R"("\b\f\n\r\t\u0001\u001f")"},
        {Value(std::string("a\0b", 3)), R"("a\u0000b")", R"("a\u0000b")"},
        {Value("\xC3\xA9\xF0\x9F\x98\x80"), "\"\xC3\xA9\xF0\x9F\x98\x80\"", "\"\xC3\xA9\xF0\x9F\x98\x80\""},
        {Value("a\xFF" "b\xC3"), "\"a\xEF\xBF\xBD" "b\xEF\xBF\xBD\"", "\"a\xEF\xBF\xBD" "b\xEF\xBF\xBD\""},
        {Value::array(), "[]", "[]"},
        {Value::map(), "{}", "{}"},
        {Value::array({Value(1), Value(2.0), Value::array()}), "[1,2,[]]", "[1,2.0,[]]"},
        {mapOf({{"b", Value(1)}, {"a", Value()}, {"k\"", Value("v")}}), R"({"b":1,"a":null,"k\"":"v"})",
         R"({"b":1,"a":null,"k\"":"v"})"},
        {Value(enumValue), "\"Right\"", "\"Right\""},
        {object, "null", "null"},
        {Value(rt::Function::make("f", nullptr)), "null", "null"},
        {Value(reinterpret_cast<const rt::ClassInfo*>(&kClassTag)), "null", "null"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::json::stringify(c.value), c.compact);
        EXPECT_EQ(rt::json::stringifySave(c.value), c.save);
    }
}

// Pins the indented layout: one more indent string per level, a blank after the colon, a comma at
// the line end, and empty containers kept on one line as [] or {}.
TEST(JsonPrint, IndentsOneElementOrMemberPerLine) {
    Value section = mapOf({{"sectionNotes", Value::array({Value::array({Value(0.0), Value(1), Value(0)}),
                                                          Value::array({Value(250.5), Value(5), Value(120)})})},
                           {"sectionBeats", Value(4)},
                           {"mustHitSection", Value(true)},
                           {"typeOfSection", Value(0)}});
    Value song = mapOf({{"song", Value("Test")},
                        {"notes", Value::array({section, mapOf({{"sectionNotes", Value::array()}})})},
                        {"events", Value::array({Value::array({Value(1000), Value::array({Value::array(
                                                    {Value("Hey!"), Value(""), Value("")})})})})},
                        {"bpm", Value(150.0)},
                        {"speed", Value(2.5)},
                        {"player3", Value()},
                        {"extra", Value::map()}});
    Value chart = mapOf({{"song", song}});

    // This form shows no float type either: the note's 0.0 and 0 both print as 0, and the bpm of
    // 150.0 prints as 150.
    const std::string expected =
        "{\n"
        "\t\"song\": {\n"
        "\t\t\"song\": \"Test\",\n"
        "\t\t\"notes\": [\n"
        "\t\t\t{\n"
        "\t\t\t\t\"sectionNotes\": [\n"
        "\t\t\t\t\t[\n"
        "\t\t\t\t\t\t0,\n"
        "\t\t\t\t\t\t1,\n"
        "\t\t\t\t\t\t0\n"
        "\t\t\t\t\t],\n"
        "\t\t\t\t\t[\n"
        "\t\t\t\t\t\t250.5,\n"
        "\t\t\t\t\t\t5,\n"
        "\t\t\t\t\t\t120\n"
        "\t\t\t\t\t]\n"
        "\t\t\t\t],\n"
        "\t\t\t\t\"sectionBeats\": 4,\n"
        "\t\t\t\t\"mustHitSection\": true,\n"
        "\t\t\t\t\"typeOfSection\": 0\n"
        "\t\t\t},\n"
        "\t\t\t{\n"
        "\t\t\t\t\"sectionNotes\": []\n"
        "\t\t\t}\n"
        "\t\t],\n"
        "\t\t\"events\": [\n"
        "\t\t\t[\n"
        "\t\t\t\t1000,\n"
        "\t\t\t\t[\n"
        "\t\t\t\t\t[\n"
        "\t\t\t\t\t\t\"Hey!\",\n"
        "\t\t\t\t\t\t\"\",\n"
        "\t\t\t\t\t\t\"\"\n"
        "\t\t\t\t\t]\n"
        "\t\t\t\t]\n"
        "\t\t\t]\n"
        "\t\t],\n"
        "\t\t\"bpm\": 150,\n"
        "\t\t\"speed\": 2.5,\n"
        "\t\t\"player3\": null,\n"
        "\t\t\"extra\": {}\n"
        "\t}\n"
        "}";
    EXPECT_EQ(rt::json::stringify(chart, "\t"), expected);
    // The text reads back and prints the same again: order, nulls and unknown members survive.
    auto reread = rt::json::parse(expected);
    ASSERT_TRUE(reread.ok());
    EXPECT_EQ(rt::json::stringify(reread.value(), "\t"), expected);

    // The indent is the caller's own string, repeated per level, here two blanks. A scalar at the
    // top gets neither indent nor line break.
    EXPECT_EQ(rt::json::stringify(Value::array({Value(1), Value::map()}), "  "), "[\n  1,\n  {}\n]");
    EXPECT_EQ(rt::json::stringify(Value(7), "\t"), "7");
}

// Prints a record in the save form, parses it and compares types as well as values. The members
// sit where a type could flip: 1.0 must not return as the int 1, and 4294967296.0 is whole but
// beyond 32 bits.
TEST(JsonPrint, SaveFormReloadsEveryValueWithItsType) {
    auto enumValue = std::make_shared<rt::EnumValue>(rt::EnumValue{nullptr, 0, "Left", {}});
    // hugeFloat is the largest finite double and tinyFloat the smallest positive one. hugeFloat
    // and third need 17 and 16 digits to reload exactly, so they fail if the printer rounds to
    // fewer.
    Value record = mapOf({
        {"int", Value(-7)},
        {"intMax", Value(2147483647)},
        {"wholeFloat", Value(1.0)},
        {"negWholeFloat", Value(-3.0)},
        {"negZero", Value(-0.0)},
        {"bigWholeFloat", Value(1e21)},
        {"hugeFloat", Value(1.7976931348623157e308)},
        {"tinyFloat", Value(5e-324)},
        {"fraction", Value(0.1)},
        {"third", Value(1.0 / 3.0)},
        {"beyondInt", Value(4294967296.0)},
        {"bool", Value(false)},
        {"null", Value()},
        {"text", Value("tab\there \"quoted\" \xC3\xA9 \x02")},
        {"empty", Value::array()},
        {"nested", Value::array({Value::array({Value(0.0), Value(2), Value("")}), Value::map(),
                                 mapOf({{"z", Value(2.5)}, {"a", Value::array({Value(true)})}})})},
    });
    auto reloaded = rt::json::parse(rt::json::stringifySave(record));
    ASSERT_TRUE(reloaded.ok()) << reloaded.error().describe();
    expectSame(record, reloaded.value(), "record");

    // Enum values reload as their constructor name.
    EXPECT_EQ(rt::json::parse(rt::json::stringifySave(Value(enumValue))).value().asString(), "Left");
}

// The counterpart of the save form: 1.0 is written as 1 and -0.0 as -0, and both parse as ints. A
// whole float keeps its type here only when it lies outside the int range.
TEST(JsonPrint, IndentedFormReloadsWholeFloatsAsInts) {
    Value v = Value::array({Value(1.0), Value(1.5), Value(5e9), Value(-0.0)});
    auto reloaded = rt::json::parse(rt::json::stringify(v, "\t"));
    ASSERT_TRUE(reloaded.ok());
    // Refers to the array held by reloaded, which must stay alive while items is in use.
    const rt::Array& items = *reloaded.value().asArray();
    EXPECT_EQ(items[0].type(), Type::Int);
    EXPECT_EQ(items[1].type(), Type::Float);
    EXPECT_EQ(items[2].type(), Type::Float);  // too big for an Int
    EXPECT_EQ(items[3].type(), Type::Int);
}

// A container met again inside itself prints as null. In m, self is such a repeat, and list prints
// a, whose own repeat becomes null in turn. That makes two cuts in one text but a single log line.
TEST(JsonPrint, PrintsNullForAContainerThatHoldsItself) {
    LogCapture log;
    Value a = Value::array({Value(1)});
    // Both handles share one array, so this makes the array an element of itself.
    a.asArray()->push_back(a);
    Value m = Value::map();
    m.asMap()->set("self", m);
    m.asMap()->set("list", a);
    EXPECT_EQ(rt::json::stringify(a), "[1,null]");
    EXPECT_EQ(rt::json::stringify(m), R"({"self":null,"list":[1,null]})");
    EXPECT_EQ(rt::json::stringify(m, "\t"), "{\n\t\"self\": null,\n\t\"list\": [\n\t\t1,\n\t\tnull\n\t]\n}");
    EXPECT_EQ(log.lines.size(), 3u);  // once per printed text, however many repeats it has

    // The same container twice, side by side, is no cycle.
    Value shared = Value::array({Value(2)});
    // Separates tracking the containers still being printed from tracking every container seen;
    // the latter would give [[2],null].
    EXPECT_EQ(rt::json::stringify(Value::array({shared, shared})), "[[2],[2]]");
    EXPECT_EQ(log.lines.size(), 3u);

    // Break the cycles so the containers are freed.
    a.asArray()->clear();
    m.asMap()->clear();
}

// Wraps an empty array in kMaxDepth + 50 more, deeper than the printer will follow. The text must
// still parse, so the cut may not fall deeper than the parser's own limit. The part cut off shows
// as null and is logged once.
TEST(JsonPrint, StopsAtTheDepthTheParserAccepts) {
    LogCapture log;
    Value deep = Value::array();
    for (int i = 0; i < rt::json::kMaxDepth + 50; ++i) deep = Value::array({deep});
    const std::string text = rt::json::stringify(deep);
    EXPECT_TRUE(rt::json::parse(text).ok());
    EXPECT_NE(text.find("null"), std::string::npos);
    EXPECT_EQ(log.lines.size(), 1u);
}
