/*
 * Checks the rt::str helpers against tables of inputs and expected results: a loop feeds the rows
 * of a table to one function, or to a matching pair such as split and join, and prints the input
 * when a row fails. Strings are treated as bytes, with UTF-8 sequences mattering only where text
 * is cut into characters. The parsers are lenient: they read the longest numeric start and report
 * its absence as nullopt or NaN. The tests share no state, so they can run in any order.
 */
#include "runtime/text/Strings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Pieces = std::vector<std::string>;

TEST(Strings, TrimsOnlyTheLanguagesWhiteSpace) {
    struct Case {
        std::string in, both, left, right;
    };
    // Columns after the input are the results of trim, ltrim and rtrim. The last row needs an
    // explicit length of 2, because building the string from a plain literal would stop at the
    // NUL; it also shows that NUL doesn't count as white space.
    const Case cases[] = {
        {"", "", "", ""},
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"\t\n\v\f\r x \r\n", "x", "x \r\n", "\t\n\v\f\r x"},
        {"   ", "", "", ""},
        {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},  // no-break space stays
        {std::string("\0a", 2), std::string("\0a", 2), std::string("\0a", 2), std::string("\0a", 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::str::trim(c.in), c.both) << c.in;
        EXPECT_EQ(rt::str::ltrim(c.in), c.left) << c.in;
        EXPECT_EQ(rt::str::rtrim(c.in), c.right) << c.in;
    }
    EXPECT_TRUE(rt::str::isSpace("a b", 1));
    EXPECT_FALSE(rt::str::isSpace("a b", 0));
    // Position 3 is one past the last character of "a b" and has to give false.
    EXPECT_FALSE(rt::str::isSpace("a b", 3));
}

TEST(Strings, SplitsAndJoins) {
    struct Case {
        std::string in, sep;
        Pieces out;
    };
    // Matches are taken from left to right without overlap. "a::b:::c" is cut at positions 1 and
    // 4, so the odd colon goes to the last piece, and "aaa" by "aa" leaves "" and "a". Even empty
    // input yields one piece, never an empty list.
    const Case cases[] = {
        {"a,b,c", ",", {"a", "b", "c"}},
        {",a,,b,", ",", {"", "a", "", "b", ""}},
        {"abc", ",", {"abc"}},
        {"", ",", {""}},
        {"", "", {""}},
        {"abc", "", {"a", "b", "c"}},
        {"h\xC3\xA9!", "", {"h", "\xC3\xA9", "!"}},  // a two-byte character stays whole
        {"a::b:::c", "::", {"a", "b", ":c"}},
        {"aaa", "aa", {"", "a"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::str::split(c.in, c.sep), c.out) << '"' << c.in << "\" by \"" << c.sep << '"';
        // Empty pieces at the ends carry the outer separators: ",a,,b," gives 5 pieces, and
        // joining them puts back 4 commas.
        if (!c.sep.empty()) {
            EXPECT_EQ(rt::str::join(c.out, c.sep), c.in);
        }
    }
    EXPECT_EQ(rt::str::join({}, ","), "");
}

TEST(Strings, ReplacesEveryOccurrence) {
    struct Case {
        std::string in, pattern, by, out;
    };
    // An empty pattern puts the replacement between characters but not at the ends, so "abc"
    // becomes "a-b-c" and empty text stays empty.
    const Case cases[] = {
        {"Blue Sky Two", " ", "-", "Blue-Sky-Two"},
        {"aaaa", "aa", "b", "bb"},
        {"aaa", "aa", "a", "aa"},  // no overlap, no rescan of the replacement
        {"abc", "x", "y", "abc"},
        {"abc", "", "-", "a-b-c"},
        {"", "", "-", ""},
        {"a.b.c", ".", "", "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::str::replace(c.in, c.pattern, c.by), c.out) << c.in;
}

TEST(Strings, TestsAffixesAndCase) {
    EXPECT_TRUE(rt::str::startsWith("songs/x", "songs/"));
    EXPECT_FALSE(rt::str::startsWith("so", "songs"));
    EXPECT_TRUE(rt::str::endsWith("a.json", ".json"));
    // An affix longer than the text is a plain mismatch, while an empty one matches.
    EXPECT_FALSE(rt::str::endsWith("json", ".json"));
    EXPECT_TRUE(rt::str::startsWith("x", ""));
    EXPECT_TRUE(rt::str::contains("abc", "bc"));
    EXPECT_TRUE(rt::str::contains("", ""));
    EXPECT_FALSE(rt::str::contains("abc", "cb"));
    EXPECT_EQ(rt::str::toLower("Blue-SKY \xC3\x89"), "blue-sky \xC3\x89");  // ASCII only
    EXPECT_EQ(rt::str::toUpper("mIx3d"), "MIX3D");
}

TEST(Strings, PrintsHexAndPads) {
    EXPECT_EQ(rt::str::hex(0), "0");
    EXPECT_EQ(rt::str::hex(255), "FF");
    // The second argument is a minimum number of digits: 0x1234 with 2 keeps all four. Negative
    // numbers print as their 32-bit two's complement pattern, so padding the minimum to 10 puts
    // zeros, not F digits, in front.
    EXPECT_EQ(rt::str::hex(255, 6), "0000FF");
    EXPECT_EQ(rt::str::hex(0x1234, 2), "1234");
    EXPECT_EQ(rt::str::hex(-1), "FFFFFFFF");
    EXPECT_EQ(rt::str::hex(std::numeric_limits<std::int32_t>::min(), 10), "0080000000");

    EXPECT_EQ(rt::str::lpad("7", "0", 3), "007");
    EXPECT_EQ(rt::str::lpad("1234", "0", 3), "1234");
    EXPECT_EQ(rt::str::lpad("x", "ab", 4), "ababx");  // whole pieces, may overshoot
    // An empty pad could never reach the wanted length, so the text comes back unchanged.
    EXPECT_EQ(rt::str::lpad("x", "", 4), "x");
    EXPECT_EQ(rt::str::rpad("x", "-", 3), "x--");
    EXPECT_EQ(rt::str::rpad("x", "", 3), "x");
    // A length beyond the cap saturates at it.
    const std::size_t huge = std::numeric_limits<std::size_t>::max();
    EXPECT_EQ(rt::str::lpad("x", "0", huge).size(), rt::str::kMaxPadLength);
    EXPECT_EQ(rt::str::rpad("x", "-", huge).size(), rt::str::kMaxPadLength);
    EXPECT_EQ(rt::str::lpad("x", "0", rt::str::kMaxPadLength).size(), rt::str::kMaxPadLength);
}

TEST(Strings, ParsesWholeNumbersLeniently) {
    struct Case {
        std::string in;
        std::optional<std::int32_t> out;
    };
    // White space, one sign and a 0x prefix may come first; digits are then read until one doesn't
    // fit. Values wrap to 32 bits: 4294967297 is 2^32 + 1 and gives 1, and 0xFFFFFFFF gives -1.
    // Without a digit right after the sign the result is nullopt, which differs from a parsed 0.
    const Case cases[] = {
        {"42", 42},
        {"  \t-17abc", -17},
        {"+8", 8},
        {"0x1F", 31},
        {"0XfF", 255},
        {"-0x10", -16},
        {"0xFFFFFFFF", -1},
        {"0xff0000zz", 0xff0000},
        {"0x", 0},  // the "0" still reads
        {"0xg", 0},
        {"12.9", 12},
        {"2147483647", 2147483647},
        {"2147483648", std::numeric_limits<std::int32_t>::min()},  // wraps modulo 2^32
        {"4294967297", 1},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
        {"- 1", std::nullopt},
        {"x12", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::str::parseInt(c.in), c.out) << '"' << c.in << '"';
}

TEST(Strings, ParsesDecimalNumbersLeniently) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::string in;
        double out;
    };
    // An exponent without digits is dropped, so "2e+" is 2. Overflow gives a signed infinity and
    // underflow gives 0, but the words "inf" and "nan" are not numbers here.
    const Case cases[] = {
        {"1.5", 1.5},
        {"  -2.25xyz", -2.25},
        {"+3", 3},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"2e", 2},
        {"2e+", 2},
        {"7.5e2.1", 750},
        {"0.1", 0.1},  // correctly rounded
        {"1e999", inf},
        {"-1e999", -inf},
        {"0.000001e-400", 0},
        {"12345678901234567890123e-400", 0},
        {"", nan},
        {".", nan},
        {"-", nan},
        {"e5", nan},
        {"inf", nan},
        {"nan", nan},
        {"abc", nan},
    };
    for (const Case& c : cases) {
        double got = rt::str::parseFloat(c.in);
        // NaN is unequal even to itself, so these rows need isnan instead of EXPECT_EQ.
        if (std::isnan(c.out)) {
            EXPECT_TRUE(std::isnan(got)) << '"' << c.in << "\" gave " << got;
        } else {
            EXPECT_EQ(got, c.out) << '"' << c.in << '"';
        }
    }
}

TEST(Strings, TakesSubstringsAndCharCodes) {
    struct Case {
        long pos;
        std::optional<long> len;
        std::string out;
    };
    // A negative position counts from the end and stops at the start, so -9 acts as 0. A negative
    // length leaves that many characters off the end: {1, -2} on six characters covers positions 1
    // to 3, "bcd". No length means up to the end.
    const Case cases[] = {
        {0, std::nullopt, "abcdef"}, {2, 2, "cd"}, {4, 10, "ef"}, {6, 1, ""}, {9, 1, ""},
        {-2, std::nullopt, "ef"},   {-9, 2, "ab"}, {1, -2, "bcd"}, {1, -5, ""}, {0, 0, ""},
    };
    for (const Case& c : cases) {
        // The 999 only marks a missing length in the failure message.
        EXPECT_EQ(rt::str::substr("abcdef", c.pos, c.len), c.out) << c.pos << "," << c.len.value_or(999);
    }
    EXPECT_EQ(rt::str::charCodeAt("A\xC3\xA9", 0), 65);
    // The index counts bytes: position 1 is the first of the two bytes of the accented letter,
    // returned as a positive 195.
    EXPECT_EQ(rt::str::charCodeAt("A\xC3\xA9", 1), 0xC3);
    EXPECT_EQ(rt::str::charCodeAt("A", 1), std::nullopt);
}

}  // namespace
