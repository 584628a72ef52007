/*
 * Checks the JSON reader on values, error positions, nesting limits and a large text. Most tests
 * go through parse, which returns either a Value or an error with line, column and message. The
 * last test calls the two readers directly: readWellFormed, which gives a value or nothing, and
 * parseChecked, which gives a value or an error. It pins the rule that a value from the fast one
 * must agree with the checked one, while a text the fast one declines may still be valid.
 */
#include "runtime/json/Json.h"
#include "runtime/json/JsonReaders.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

using rt::Type;
using rt::Value;

namespace {

// Records a failure but does not stop the test: the caller then gets a default Value. The
// conditional keeps error() from being called on a successful result.
Value parseOk(std::string_view text) {
    auto result = rt::json::parse(text);
    EXPECT_TRUE(result.ok()) << text << ": " << (result.ok() ? "" : result.error().describe());
    return result.ok() ? result.value() : Value();
}

}  // namespace

// A number is Int only when it has neither fraction nor exponent and fits 32 signed bits:
// 2147483647 is Int, while 2147483648 and 1.0 are Float. Values too small for a double become zero
// instead of an error. The size is judged on the whole number, so 0.001e+311 is accepted as 1e308
// although its exponent alone is out of range.
TEST(JsonParse, KeepsIntAndFloatApart) {
    struct Case {
        const char* text;
        Type type;
        double value;
    } cases[] = {
        {"0", Type::Int, 0},
        {"-0", Type::Int, 0},
        {"42", Type::Int, 42},
        {"2147483647", Type::Int, 2147483647.0},
        {"-2147483648", Type::Int, -2147483648.0},
        {"2147483648", Type::Float, 2147483648.0},
        {"-2147483649", Type::Float, -2147483649.0},
        {"18446744073709551616", Type::Float, 18446744073709551616.0},
        {"1.0", Type::Float, 1.0},
        {"-3.0", Type::Float, -3.0},
        {"1e2", Type::Float, 100.0},
        {"0.1", Type::Float, 0.1},
        {"2.2250738585072014e-308", Type::Float, 2.2250738585072014e-308},
        {"4.9e-324", Type::Float, 4.9e-324},
        {"1e-400", Type::Float, 0.0},
        {"-1e-400", Type::Float, -0.0},
        {"0.0000000000000000000000000000000000000000000001e-300", Type::Float, 0.0},
        {"9999999999999999.00429000009994967290e-348", Type::Float, 0.0},
        {"1.7976931348623157e308", Type::Float, 1.7976931348623157e308},
        {"0.001e+311", Type::Float, 1e308},
        {" \t\r\n 7 \n", Type::Int, 7},
    };
    for (const Case& c : cases) {
        Value v = parseOk(c.text);
        EXPECT_EQ(v.type(), c.type) << c.text;
        // Compared exactly, not within a tolerance, so rounding in the last bit fails. Since 0.0
        // equals -0.0, the sign of a zero is not checked here.
        EXPECT_EQ(v.toFloat(), c.value) << c.text;
    }
}

TEST(JsonParse, ReadsScalarsAndStrings) {
    EXPECT_TRUE(parseOk("null").isNull());
    EXPECT_EQ(parseOk("true").asBool(), true);
    EXPECT_EQ(parseOk("false").type(), Type::Bool);
    // The expected text is a std::string so that it can hold a NUL. Escapes come out as UTF-8, and
    // a surrogate pair becomes one character: d83d with de00 is U+1F600, four bytes.
    struct Case {
        const char* text;
        std::string value;
    } cases[] = {
        {R"("")", ""},
        {R"("a\"b\\c\/d")", "a\"b\\c/d"},
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {R"("\u00e9\u4e2d")", "\xC3\xA9\xE4\xB8\xAD"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {"\"\xC3\xA9 raw\"", "\xC3\xA9 raw"},
        {R"("a\u0000b")", std::string("a\0b", 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(parseOk(c.text).asString(), c.value) << c.text;
}

TEST(JsonParse, KeepsMemberOrderAndNullMembers) {
    Value v = parseOk(R"({"song": "x", "b": null, "a": [1, 2.5, {"z": 0, "y": 1}], "e": {}})");
    const rt::MapRef& m = v.asMap();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->keys(), (std::vector<std::string>{"song", "b", "a", "e"}));
    // has tells a member holding null from one that is absent; the value alone would not show it.
    EXPECT_TRUE(m->has("b"));
    EXPECT_TRUE(m->get("b").isNull());
    EXPECT_FALSE(m->has("absent"));
    const rt::ArrayRef a = m->get("a").asArray();
    ASSERT_TRUE(a);
    ASSERT_EQ(a->size(), 3u);
    EXPECT_TRUE((*a)[0].isInt());
    EXPECT_TRUE((*a)[1].isFloat());
    EXPECT_EQ((*a)[2].asMap()->keys(), (std::vector<std::string>{"z", "y"}));
    EXPECT_TRUE(m->get("e").asMap()->empty());
}

TEST(JsonParse, RepeatedKeyKeepsFirstPositionAndLastValue) {
    Value v = parseOk(R"({"a": 1, "b": 2, "a": "last"})");
    // The second a replaces the value in place, so the key is neither listed twice nor moved
    // behind b.
    EXPECT_EQ(v.asMap()->keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(v.asMap()->get("a").asString(), "last");
}

// Lines and columns start at 1, and a column counts characters, not bytes: a tab is one, and so is
// the two-byte letter in the case that reports column 6. A missing piece is reported where it was
// expected, which may be one past the end. A bad escape is reported at its backslash, and a number
// that is too big at its first character.
TEST(JsonParse, ReportsWhereAndWhatWasExpected) {
    struct Case {
        // Not a char pointer, because one case has a NUL inside the text, which must be reported
        // and not taken as the end.
        std::string text;
        int line;
        int column;
        const char* message;
    } cases[] = {
        {"{\n\t\"a\": 1,\n\t\"b\": 2\n\t\"c\": 3\n}", 4, 2, "expected ',' or '}'"},
        {"[\n\t1,\n\t2 3\n]", 3, 4, "expected ',' or ']'"},
        {"{\"a\" 1}", 1, 6, "expected ':'"},
        {"{\"a\": \"abc", 1, 11, "unterminated string"},
        {"[\"ab\ncd\"]", 1, 5, "unterminated string (line break inside a string)"},
        {"[\"a\x01\"]", 1, 4, "control character in string (escape it)"},
        {"[\"a\xFF\"]", 1, 4, "invalid UTF-8 in string"},
        {"[\"a\xED\xA0\x80\"]", 1, 4, "invalid UTF-8 in string"},
        {"[\"\\x\"]", 1, 3, "invalid escape in string"},
        {"[\"\\u12g4\"]", 1, 3, "expected four hex digits after \\u"},
        {"[\"\\ud800\"]", 1, 3, "invalid surrogate pair in \\u escape"},
        {"[1,2,]", 1, 6, "expected a value"},
        {"{\"a\": 1,}", 1, 9, "expected a member name in double quotes"},
        {"{\"a\": 1} x", 1, 10, "unexpected text after the value"},
        {"{}{}", 1, 3, "unexpected text after the value"},
        {std::string("{}\0x", 4), 1, 3, "unexpected text after the value"},
        {"", 1, 1, "expected a value (the text is empty)"},
        {" \n  ", 2, 3, "expected a value (the text is empty)"},
        {"[\"\xC3\xA9\" 1]", 1, 6, "expected ',' or ']'"},
        {"[1.]", 1, 4, "expected a digit after '.'"},
        {"[1e]", 1, 4, "expected a digit in the exponent"},
        {"[1e400]", 1, 2, "number too big"},
        {"[0, -1.7976931348623159e308]", 1, 5, "number too big"},
        {"[0.01e+311]", 1, 2, "number too big"},
        {"[tru]", 1, 5, "expected a value"},
        {"[NaN]", 1, 2, "expected a value"},
        {"{'a': 1}", 1, 2, "expected a member name in double quotes"},
        {"[1] // note", 1, 5, "unexpected text after the value"},
    };
    for (const Case& c : cases) {
        auto result = rt::json::parse(c.text);
        ASSERT_FALSE(result.ok()) << c.text;
        EXPECT_EQ(result.error().line, c.line) << c.text;
        EXPECT_EQ(result.error().column, c.column) << c.text;
        EXPECT_EQ(result.error().message, c.message) << c.text;
    }
}

TEST(JsonParse, DescribeNamesFileLineAndColumn) {
    auto result = rt::json::parse("{\n\t\"a\": 1\n\t\"b\": 2\n}", "data/test/test.json");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().describe(), "data/test/test.json:3:2: expected ',' or '}'");
    // Without a source name the description starts directly with the line.
    EXPECT_EQ(rt::json::parse("[").error().describe(), "1:2: expected a value");
}

TEST(JsonParse, RejectsNestingDeeperThanTheLimitCleanly) {
    const int limit = rt::json::kMaxDepth;
    const std::string atLimit = std::string(limit, '[') + std::string(limit, ']');
    Value v = parseOk(atLimit);
    EXPECT_TRUE(v.isArray());

    const std::string over = std::string(limit + 1, '[') + std::string(limit + 1, ']');
    auto result = rt::json::parse(over);
    ASSERT_FALSE(result.ok());
    // The error points at the first bracket beyond the limit, not at the end of the text.
    EXPECT_EQ(result.error().column, limit + 1);
    EXPECT_EQ(result.error().message, fmt::format("nesting deeper than {} levels", limit));

    // Far deeper text (unterminated, as fuzzers make it) fails the same way, without recursion.
    EXPECT_FALSE(rt::json::parse(std::string(1'000'000, '[')).ok());
    EXPECT_FALSE(rt::json::parse(std::string(300'000, '{') ).ok());
    std::string objects;
    // Each object needs a member to hold the next one, so this reaches the limit through objects
    // instead of arrays.
    for (int i = 0; i < 100'000; ++i) objects += "{\"a\":";
    EXPECT_EQ(rt::json::parse(objects).error().message, fmt::format("nesting deeper than {} levels", limit));
}

TEST(JsonParse, ReadsABigChart) {
    // 20 000 notes in sections of 16, as a long song's chart has them.
    const int noteCount = 20'000;
    std::string text = R"({"song": {"song": "Big", "bpm": 150, "notes": [)";
    for (int n = 0; n < noteCount; ++n) {
        // Every sixteenth note opens a section, closing the previous one unless it is the first.
        // Other notes only need a comma.
        if (n % 16 == 0) text += n ? "]}, {\"mustHitSection\": true, \"sectionNotes\": [" : "{\"mustHitSection\": true, \"sectionNotes\": [";
        else text += ", ";
        text += fmt::format("[{}.5, {}, {}, \"\"]", n * 100, n % 8, n % 3 ? 0 : 250);
    }
    text += "]}], \"events\": []}}";

    Value v = parseOk(text);
    const rt::ArrayRef sections = v.asMap()->get("song").asMap()->get("notes").asArray();
    ASSERT_TRUE(sections);
    // 20000 / 16 is exactly 1250. A count that 16 does not divide would leave a shorter last
    // section and break this comparison.
    ASSERT_EQ(sections->size(), static_cast<std::size_t>(noteCount / 16));
    std::size_t notes = 0;
    for (const Value& s : *sections) notes += s.asMap()->get("sectionNotes").asArray()->size();
    EXPECT_EQ(notes, static_cast<std::size_t>(noteCount));
    const Value last = sections->back().asMap()->get("sectionNotes").asArray()->back();
    // The last note is number 19999, so its first element is 1999900.5 and its second is 19999 % 8
    // = 7.
    EXPECT_EQ(last.asArray()->at(0).asFloat(), (noteCount - 1) * 100 + 0.5);
    EXPECT_EQ(last.asArray()->at(1).asInt(), (noteCount - 1) % 8);
}

TEST(JsonParse, FastReaderAgreesWithTheCheckedReader) {
    // Texts at the edges of the grammar: the fast reader gives the checked reader's value, or
    // leaves the text to it (never a value of its own for a text the checked reader refuses).
    const std::string deep = std::string(rt::json::kMaxDepth, '[') + std::string(rt::json::kMaxDepth, ']');
    const std::string accepted[] = {
        "0", "-0", "-0.0", "0e5", "0e308", "1e308", "2147483647", "-2147483648", "2147483648", "9007199254740993",
        "12345678901234567890123", "1.5e-7", "83.33333333333333", "1083.3333333333333", "0.000123",
        "123456789012345678e-20", "1E+2", "4.9e-324", "1.7976931348623157e308",
        R"("\u00e9\u4e2d\ud83d\ude00\/\b")", "\"\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\"",
        R"({"a": 1, "b": [true, false, null], "a": {"c": ""}})", " [ 1 , [ ] , { } ] ", deep,
    };
    for (const std::string& text : accepted) {
        const auto fast = rt::json::readWellFormed(text);
        // Stricter than mere agreement: the fast reader has to take these texts itself. It is an
        // ASSERT because the value is dereferenced below.
        ASSERT_TRUE(fast.has_value()) << text;
        const auto checked = rt::json::parseChecked(text, "");
        ASSERT_TRUE(checked.ok()) << text;
        EXPECT_EQ(fast->type(), checked.value().type()) << text;
        // Comparing the written text covers nested values, member order and repeated keys in one
        // step.
        EXPECT_EQ(rt::json::stringifySave(*fast), rt::json::stringifySave(checked.value())) << text;
    }
    // The raw byte strings sit just past the edges of UTF-8 whose inner side is accepted above: ED
    // 9F BF is read, while ED A0 80, the first surrogate, is refused. The last text wraps the
    // deepest accepted nesting in one more level.
    const std::string refused[] = {
        "", "01", "1.", "-", "0e309", "1e400", "+1", ".5", "1e", "[1,]", "{\"a\":1,}", "[1 2]", "{\"a\" 1}", "tru", "nul", "[1]x",
        std::string("[1]\0", 4), "\"a\x01\"", "\"a\nb\"", std::string("\"a\0\"", 4), "\"\xC0\x80\"",
        "\"\xE0\x9F\xBF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"", "\"\x80\"",
        "\"\xC3\"", R"("\x")", R"("\u12g4")", R"("\ud800")", R"("\ud800\u0041")", "'a'", "[" + deep + "]",
    };
    for (const std::string& text : refused) {
        EXPECT_FALSE(rt::json::readWellFormed(text).has_value()) << text;
        EXPECT_FALSE(rt::json::parseChecked(text, "").ok()) << text;
    }
    // Valid texts the fast reader leaves to the checked one still parse.
    for (const char* text : {"1e-400", "-1e-400", "[0.0000000000000000000000000000000000000000000001e-300]",
                             "0.001e+311", R"("\udc00")"}) {
        EXPECT_FALSE(rt::json::readWellFormed(text).has_value()) << text;
        EXPECT_TRUE(rt::json::parse(text).ok()) << text;
    }
}
