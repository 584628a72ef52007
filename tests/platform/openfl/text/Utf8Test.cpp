/*
 * Checks UTF-8 encoding and decoding against each other on single characters, then encoding alone
 * on an empty and a mixed string.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/openfl/text/TextLayout.h"

namespace {

TEST(Utf8, EncodesEachLengthAndDecodesBack) {
    struct Case {
        char32_t c;
        const char* bytes;
    };
    // Rows sit on both sides of each change in length: U+007F takes one byte and U+0080 two,
    // U+07FF two and U+0800 three, U+FFFF three and U+10000 four.
    const Case cases[] = {
        {U'A', "A"}, {U'\u00E9', "\xC3\xA9"}, {U'\u20AC', "\xE2\x82\xAC"}, {U'\U0001F600', "\xF0\x9F\x98\x80"},
        {U'\u007F', "\x7F"}, {U'\u0080', "\xC2\x80"}, {U'\u07FF', "\xDF\xBF"}, {U'\u0800', "\xE0\xA0\x80"},
        {U'\uFFFF', "\xEF\xBF\xBF"}, {U'\U00010000', "\xF0\x90\x80\x80"}, {U'\U0010FFFF', "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        const std::u32string one(1, c.c);
        EXPECT_EQ(openfl::encodeUtf8(one), c.bytes) << static_cast<unsigned>(c.c);
        EXPECT_EQ(openfl::decodeUtf8(c.bytes), one) << static_cast<unsigned>(c.c);
    }
    EXPECT_EQ(openfl::encodeUtf8(U""), "");
    EXPECT_EQ(openfl::encodeUtf8(U"a\u00E9\u20AC"), "a\xC3\xA9\xE2\x82\xAC");
}

}  // namespace
