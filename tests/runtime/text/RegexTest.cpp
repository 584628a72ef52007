/*
 * Checks the regular expression class through its public calls: matching with groups and
 * positions, searching inside a range, splitting, replacing and mapping through a function. A
 * regex object keeps the result of its last match, which the matched calls then read. Tables of
 * pattern, options and text cover the option letters and the handling of empty matches. A pattern
 * that doesn't compile leaves an object that reports an error and matches nothing.
 */
#include "runtime/text/Regex.h"

#include <gtest/gtest.h>

namespace {

using Pieces = std::vector<std::string>;

TEST(Regex, MatchesWithGroupsAndPositions) {
    rt::Regex r("(\\d+)-(x)?(\\w+)");
    ASSERT_TRUE(r.isValid()) << r.error();
    // The whole match counts as group 0, so three pairs of parentheses give 4, and 3 is the last
    // valid index.
    EXPECT_EQ(r.groupCount(), 4);
    ASSERT_TRUE(r.match("id: 12-ab rest"));
    EXPECT_EQ(r.matched(0), "12-ab");
    EXPECT_EQ(r.matched(1), "12");
    EXPECT_EQ(r.matched(2), std::nullopt);  // did not take part
    EXPECT_EQ(r.matched(3), "ab");
    EXPECT_EQ(r.matched(4), std::nullopt);  // no such group
    EXPECT_EQ(r.matched(-1), std::nullopt);
    // Positions are byte offsets from 0: "id: " takes 0 to 3, the match starts at 4, and group 3
    // starts after "12-" at 7.
    EXPECT_EQ(r.matchedPos().pos, 4u);
    EXPECT_EQ(r.matchedPos().len, 5u);
    EXPECT_EQ(r.matchedSpan(3)->pos, 7u);
    EXPECT_EQ(r.matchedLeft(), "id: ");
    EXPECT_EQ(r.matchedRight(), " rest");

    EXPECT_FALSE(r.match("none here"));
    // A failed match clears the earlier result, so old groups can't be read by mistake.
    EXPECT_EQ(r.matched(0), std::nullopt);
    EXPECT_EQ(r.matchedLeft(), "");
}

TEST(Regex, MatchAlwaysStartsAtTheBeginningEvenWhenGlobal) {
    rt::Regex r("a.", "g");
    ASSERT_TRUE(r.match("a1 a2"));
    EXPECT_EQ(r.matched(0), "a1");
    // The second call finds "a1" again: match keeps no position between calls, with or without
    // "g".
    ASSERT_TRUE(r.match("a1 a2"));
    EXPECT_EQ(r.matched(0), "a1");
}

TEST(Regex, AppliesOptionLetters) {
    struct Case {
        std::string pattern, options, text;
        bool matches;
    };
    // Each option letter is paired with the same pattern and text without it, so the letter alone
    // makes the difference. C3 A9 is one character in UTF-8, which a single dot matches only with
    // "u".
    const Case cases[] = {
        {"abc", "", "xABCx", false},
        {"abc", "i", "xABCx", true},
        {"^b$", "", "a\nb\nc", false},
        {"^b$", "m", "a\nb\nc", true},
        {"a.c", "", "a\nc", false},
        {"a.c", "s", "a\nc", true},
        {"^.$", "", "\xC3\xA9", false},  // two bytes without "u"
        {"^.$", "u", "\xC3\xA9", true},
        {"^.$", "u", "\xFF", false},  // invalid UTF-8 just fails to match
    };
    for (const Case& c : cases) {
        rt::Regex r(c.pattern, c.options);
        ASSERT_TRUE(r.isValid()) << c.pattern << " " << r.error();
        EXPECT_EQ(r.match(c.text), c.matches) << c.pattern << " /" << c.options;
    }
}

TEST(Regex, RefusesBadPatternsAndOptions) {
    // An unclosed group, a reversed range, an unknown option letter and a cut-off UTF-8 sequence.
    for (auto [pattern, options] : {std::pair{"(a", ""}, std::pair{"[z-a]", ""}, std::pair{"a", "x"},
                                    std::pair{"\xC3", "u"}}) {
        rt::Regex r(pattern, options);
        EXPECT_FALSE(r.isValid()) << pattern;
        EXPECT_FALSE(r.error().empty());
        EXPECT_FALSE(r.match("a"));
        EXPECT_EQ(r.matched(0), std::nullopt);
        // With an invalid pattern split gives the whole text as one piece and replace gives it
        // back unchanged, so neither loses input.
        EXPECT_EQ(r.split("a,b"), (Pieces{"a,b"}));
        EXPECT_EQ(r.replace("a", "b"), "a");
    }
    rt::Regex r("(a");
    // Offset 2 is the end of the pattern, where the closing parenthesis is missing.
    EXPECT_NE(r.error().find("offset 2"), std::string::npos) << r.error();
}

TEST(Regex, MatchesInsideARange) {
    rt::Regex any("b+");
    // The first "bb" lies before offset 3 and is skipped; the next run of b starts at 4.
    ASSERT_TRUE(any.matchSub("bb abbb bb", 3));
    EXPECT_EQ(any.matchedPos().pos, 4u);
    EXPECT_EQ(any.matched(0), "bbb");
    EXPECT_EQ(any.matchedLeft(), "bb a");  // left and right are of the whole text
    EXPECT_EQ(any.matchedRight(), " bb");
    // The third argument is a length: offsets 3 and 4 hold "ab", so only one b can match. With
    // length 1 the range is just "a".
    ASSERT_TRUE(any.matchSub("bb abbb bb", 3, 2));
    EXPECT_EQ(any.matched(0), "b");
    EXPECT_FALSE(any.matchSub("bb abbb bb", 3, 1));
    // A start past the end of the text is no match and no error.
    EXPECT_FALSE(any.matchSub("bb", 5));

    rt::Regex start("^b");
    EXPECT_FALSE(start.matchSub("ab", 1));  // ^ is the start of the text, not of the range
    rt::Regex behind("(?<=a)b");
    // The range limits where a match may start, but a lookbehind still sees the text before it.
    EXPECT_TRUE(behind.matchSub("ab", 1));
}

TEST(Regex, SplitsOnFirstOrEveryMatch) {
    struct Case {
        std::string pattern, options, text;
        Pieces out;
    };
    // Without "g" only the first match splits. Separators at the edges leave empty pieces, while
    // empty matches there do not. With "x*" on "axxbc" the empty match at 0 is skipped, "xx"
    // separates a from b, and the empty match before c separates b from c.
    const Case cases[] = {
        {"[~&\\\\;:<>#]", "", "a#b#c", {"a", "b#c"}},
        {",", "g", "a,b,,c", {"a", "b", "", "c"}},
        {",", "", "a,b,,c", {"a", "b,,c"}},
        {",", "g", "", {""}},
        {",", "g", "abc", {"abc"}},
        {",", "g", ",a,", {"", "a", ""}},
        {"\\s*,\\s*", "g", "a , b,c", {"a", "b", "c"}},
        {"", "g", "abc", {"a", "b", "c"}},
        {"", "gu", "h\xC3\xA9", {"h", "\xC3\xA9"}},
        {"x*", "g", "axxbc", {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        rt::Regex r(c.pattern, c.options);
        EXPECT_EQ(r.split(c.text), c.out) << c.pattern << " /" << c.options << " on " << c.text;
    }
}

TEST(Regex, ReplacesWithGroupReferences) {
    struct Case {
        std::string pattern, options, text, by, out;
    };
    // With "b*" on "abbc" there are four matches: empty before a, "bb", empty before c, and empty
    // at the end, which gives "-a--c-". The walk has to step past an empty match or it would not
    // advance.
    const Case cases[] = {
        {"[.,'\"%?!]", "", "a.b.c", "", "ab.c"},
        {"o", "g", "foo boo", "0", "f00 b00"},
        {"o", "", "foo boo", "0", "f0o boo"},
        {"(\\w+)@(\\w+)", "g", "a@b c@d", "$2@$1", "b@a d@c"},
        {"(a)(b)?", "g", "ac", "[$1|$2]", "[a|]c"},  // unmatched group: empty
        {"a", "", "a", "$$1 $9 $x $", "$1  $x $"},  // $$ is "$", missing group empty, others stay
        {"", "g", "abc", "-", "-a-b-c-"},
        {"x*", "g", "abc", "-", "-a-b-c-"},
        {"b*", "g", "abbc", "-", "-a--c-"},
        {"z", "g", "abc", "-", "abc"},
    };
    for (const Case& c : cases) {
        rt::Regex r(c.pattern, c.options);
        EXPECT_EQ(r.replace(c.text, c.by), c.out) << c.pattern << " /" << c.options << " on " << c.text;
    }
}

TEST(Regex, MapsMatchesThroughAFunction) {
    rt::Regex r("(\\d+)", "g");
    std::vector<std::size_t> positions;
    // The function receives the regex with the current match set, and its positions are those in
    // the whole text: 1, 4 and 8.
    std::string out = r.map("a1 b22 c333", [&](rt::Regex& m) {
        positions.push_back(m.matchedPos().pos);
        return "<" + std::to_string(m.matched(1)->size()) + ">";
    });
    EXPECT_EQ(out, "a<1> b<2> c<3>");
    EXPECT_EQ(positions, (std::vector<std::size_t>{1, 4, 8}));

    rt::Regex once("\\d");
    // Without "g" only the first match is mapped and the rest is copied.
    EXPECT_EQ(once.map("1 2", [](rt::Regex&) { return std::string("x"); }), "x 2");

    // The function may use the same regex on other text without losing the walk.
    rt::Regex nested("[a-z]", "g");
    EXPECT_EQ(nested.map("ab", [](rt::Regex& m) {
        // Taken as a copy, because the match call below overwrites the groups of m.
        std::string letter = *m.matched(0);
        m.match("zz");
        return letter + letter;
    }),
              "aabb");
}

TEST(Regex, MovesKeepTheCompiledPattern) {
    rt::Regex a("b+");
    rt::Regex b(std::move(a));
    // Only the target is used after a move; a is left alone from here on.
    EXPECT_TRUE(b.match("abbc"));
    EXPECT_EQ(b.matched(0), "bb");
    rt::Regex c("x");
    c = std::move(b);
    // The pattern c started with could not match "bb", so this shows that the assignment replaced
    // it.
    EXPECT_TRUE(c.match("bb"));
    EXPECT_EQ(c.matched(0), "bb");
}

}  // namespace
