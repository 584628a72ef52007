/*
 * Tests the conversions between script values and native C++ types in both directions. In these
 * cases fromValue answers unsuitable input with zero, false or something empty instead of failing,
 * while accepts tells separately whether a value suits a type. toValue wraps native data as
 * arrays, maps, functions or null. Several tests go both ways to show that nothing is lost.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "runtime/reflect/Convert.h"

namespace {

// Floats are cut toward zero (-2.9 gives -2) and held to the int range (1e12 gives 2147483647).
// Text is read as a numeric prefix after blanks, so "  -42abc" gives -42 and "abc" gives 0.
// Decimal text that is too large stops at the limit, but hex text fills the 32 bits, so 0xFFFFFFFF
// gives -1.
TEST(Convert, ValueToIntFollowsTheRules) {
    struct Case {
        rt::Value in;
        std::int32_t want;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {rt::Value(7), 7},           {rt::Value(2.9), 2},          {rt::Value(-2.9), -2},
        {rt::Value(nan), 0},         {rt::Value(1e12), 2147483647}, {rt::Value(-1e12), -2147483647 - 1},
        {rt::Value(true), 1},        {rt::Value(false), 0},        {rt::Value(), 0},
        {rt::Value("  -42abc"), -42}, {rt::Value("+8"), 8},         {rt::Value("abc"), 0},
        {rt::Value("0x1F"), 31},     {rt::Value("0xFFFFFFFF"), -1}, {rt::Value("99999999999"), 2147483647},
        {rt::Value::array(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::fromValue<int>(c.in), c.want) << c.in.toString();
}

// Text again counts up to the first character that does not fit, exponent included: " 1.5e2xyz" is
// 1.5 times 100, or 150. Too large an exponent gives infinity, where the int conversion stops at
// its limit.
TEST(Convert, ValueToFloatBoolAndString) {
    EXPECT_DOUBLE_EQ(rt::fromValue<double>(rt::Value(" 1.5e2xyz")), 150.0);
    EXPECT_DOUBLE_EQ(rt::fromValue<double>(rt::Value("-.25")), -0.25);
    EXPECT_DOUBLE_EQ(rt::fromValue<double>(rt::Value("nan")), 0.0);  // no digits: 0, never NaN
    EXPECT_DOUBLE_EQ(rt::fromValue<double>(rt::Value("x")), 0.0);
    EXPECT_DOUBLE_EQ(rt::fromValue<double>(rt::Value(3)), 3.0);
    EXPECT_DOUBLE_EQ(rt::fromValue<float>(rt::Value(true)), 1.0f);
    EXPECT_TRUE(std::isinf(rt::fromValue<double>(rt::Value("1e999"))));

    EXPECT_TRUE(rt::fromValue<bool>(rt::Value(2)));
    // A plain C++ cast of NaN to bool gives true, so this conversion has to treat NaN specially.
    EXPECT_FALSE(rt::fromValue<bool>(rt::Value(std::nan(""))));
    EXPECT_TRUE(rt::fromValue<bool>(rt::Value("true")));
    // Text is not judged by being non-empty: "yes" is false.
    EXPECT_FALSE(rt::fromValue<bool>(rt::Value("yes")));
    EXPECT_FALSE(rt::fromValue<bool>(rt::Value()));

    EXPECT_EQ(rt::fromValue<std::string>(rt::Value(3)), "3");
    EXPECT_EQ(rt::fromValue<std::string>(rt::Value(1.5)), "1.5");
    // Null becomes the empty text, not the word null, and so does a map.
    EXPECT_EQ(rt::fromValue<std::string>(rt::Value()), "");
    EXPECT_EQ(rt::fromValue<std::string>(rt::Value::map()), "");
}

// Ints keep their low bits, so -1 becomes 0xFFFFFFFF, while floats stop at the target's limits: in
// eight bits 300.0 gives 255 and -5.0 gives 0. Converting through a 32-bit int first would spoil
// 4294967295.0 and 5e9, which exceed its range.
TEST(Convert, OtherIntegerTypesWrapIntsAndSaturateFloats) {
    EXPECT_EQ(rt::fromValue<std::uint32_t>(rt::Value(-1)), 0xFFFFFFFFu);
    EXPECT_EQ(rt::fromValue<std::uint32_t>(rt::Value(4294967295.0)), 0xFFFFFFFFu);
    EXPECT_EQ(rt::fromValue<std::uint8_t>(rt::Value(300.0)), 255);
    EXPECT_EQ(rt::fromValue<std::uint8_t>(rt::Value(-5.0)), 0);
    EXPECT_EQ(rt::fromValue<std::int64_t>(rt::Value(5e9)), 5000000000LL);
}

// Both ends belong to the int range: -1 and 255 become ints, while -2, 256 and fractions such as
// -0.5 stay floats.
TEST(Convert, ScriptNumbersInMinusOneTo255AreInts) {
    struct Case {
        double in;
        rt::Type want;
    };
    const Case cases[] = {{-1, rt::Type::Int},    {0, rt::Type::Int},     {255, rt::Type::Int},
                          {256, rt::Type::Float}, {-2, rt::Type::Float},  {1.5, rt::Type::Float},
                          {-0.5, rt::Type::Float}, {1e300, rt::Type::Float}};
    for (const Case& c : cases) {
        rt::Value v = rt::scriptNumber(c.in);
        EXPECT_EQ(v.type(), c.want) << c.in;
        // Whichever type was chosen, the number itself must not change.
        EXPECT_EQ(v.toFloat(), c.in);
    }
}

// Elements convert one by one under the scalar rules: 2.7 becomes 2 and "3" becomes 3. A value
// that is no array gives an empty vector, not a vector of one.
TEST(Convert, ContainersKeepTheirKind) {
    rt::Value arr = rt::Value::array({rt::Value(1), rt::Value(2.7), rt::Value("3")});
    EXPECT_EQ(rt::fromValue<std::vector<int>>(arr), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(rt::fromValue<std::vector<int>>(rt::Value(5)).empty());
    rt::Value back = rt::toValue(std::vector<std::string>{"a", "b"});
    ASSERT_TRUE(back.isArray());
    EXPECT_EQ(back.toString(), "[a,b]");

    EXPECT_TRUE(rt::accepts<rt::ArrayRef>(arr));
    EXPECT_FALSE(rt::accepts<rt::MapRef>(arr));
    // accepts is stricter than fromValue: an array is refused as an int here, though
    // fromValue<int> turns an array into 0.
    EXPECT_FALSE(rt::accepts<int>(arr));
    EXPECT_TRUE(rt::accepts<int>(rt::Value("12")));
    EXPECT_TRUE(rt::accepts<rt::Value>(arr));
}

// Going from script function to std::function and back must yield the original function, so a
// second wrapper around the first would fail.
TEST(Convert, CallbacksRoundTripTheSameFunction) {
    int got = 0;
    // got is captured by reference, so fn and cb may be called only while this test is running.
    rt::FunctionRef fn = rt::Function::make("f", [&](std::span<const rt::Value> a) {
        got = a[0].asInt();
        return rt::Value(a[0].asInt() * 2);
    });
    auto cb = rt::fromValue<std::function<int(int)>>(rt::Value(fn));
    EXPECT_EQ(cb(21), 42);
    EXPECT_EQ(got, 21);
    EXPECT_EQ(rt::toValue(cb).asFunction(), fn);

    std::function<int(int, int)> native = [](int a, int b) { return a - b; };
    rt::Value wrapped = rt::toValue(native);
    ASSERT_TRUE(wrapped.isFunction());
    // Subtraction shows the argument order: 5 - 2 is 3, while swapped arguments would give -3.
    EXPECT_EQ(wrapped.asFunction()->call({rt::Value(5), rt::Value(2)}), rt::Value(3));
    // An empty std::function throws when called, so it becomes null instead of a callable value.
    EXPECT_TRUE(rt::toValue(std::function<void()>()).isNull());
}

// Fixed-size arrays, pairs, ordered maps and optionals read as Arrays, Maps and nullable values.
TEST(Convert, ArraysPairsMapsAndOptionals) {
    const std::array<double, 2> alphas{1, 0.64};
    EXPECT_EQ(rt::toValue(alphas).toString(), "[1,0.64]");
    // Missing elements take their default: two items fill two of the three slots and the last is
    // 0. The pair below gets an empty string for its missing half in the same way.
    EXPECT_EQ((rt::fromValue<std::array<int, 3>>(rt::Value::array({rt::Value(4), rt::Value("5")}))),
              (std::array<int, 3>{4, 5, 0}));

    const std::pair<double, std::string> event{1.5, "go"};
    EXPECT_EQ(rt::toValue(event).toString(), "[1.5,go]");
    EXPECT_EQ((rt::fromValue<std::pair<int, std::string>>(rt::Value::array({rt::Value(2.7)}))),
              (std::pair<int, std::string>{2, ""}));

    // Int keys become text and go in by the std::map's order, 0 before 3, whatever the order of
    // the initialiser. Reading back turns them into ints again, so the round trip equals the
    // source.
    const std::map<std::int32_t, std::string> types{{3, "Hurt Note"}, {0, ""}};
    const rt::Value map = rt::toValue(types);
    ASSERT_TRUE(map.isMap());
    EXPECT_EQ(map.asMap()->keys(), (std::vector<std::string>{"0", "3"}));
    EXPECT_EQ(map.asMap()->get("3"), rt::Value("Hurt Note"));
    EXPECT_EQ((rt::fromValue<std::map<std::int32_t, std::string>>(map)), types);
    EXPECT_TRUE((rt::fromValue<std::map<std::string, int>>(rt::Value(4)).empty()));

    EXPECT_TRUE(rt::toValue(std::optional<std::string>()).isNull());
    EXPECT_EQ(rt::toValue(std::optional<std::string>("week1")), rt::Value("week1"));
    EXPECT_EQ(rt::fromValue<std::optional<std::string>>(rt::Value()), std::nullopt);
    // Any value but null fills the optional after conversion, here the int 7 as text.
    EXPECT_EQ(rt::fromValue<std::optional<std::string>>(rt::Value(7)), std::optional<std::string>("7"));
}

}  // namespace
