/*
 * Checks text-list reading, number helpers, dominant colour, web address opening and difficulty
 * names, first by direct call and at the end through the reflection layer. File cases run in a
 * scratch folder, colour cases on sprites built pixel by pixel, and address cases against a
 * recording opener, so no browser starts. The difficulty list is static state shared between
 * tests, so the test that replaces it resets it before and after. Log captures are scoped so that
 * each count covers just the calls made while that capture lives.
 */
#include "source/shell/CoolUtil.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/PlatformClasses.h"
#include "platform/dialogs/UrlOpener.h"
#include "platform/openfl/display/BitmapData.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/GameClasses.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/ScratchRunDir.h"

using testsupport::ScratchRunDir;

namespace {

rt::ArrayRef names(std::initializer_list<const char*> items) {
    auto list = std::make_shared<rt::Array>();
    for (const char* s : items) list->emplace_back(s);
    return list;
}

// A sprite showing [pixels] (ARGB, row by row) as one frame of [width] × [height].
std::shared_ptr<flixel::FlxSprite> spriteOf(int width, int height, const std::vector<std::uint32_t>& pixels) {
    // Starts fully transparent. The pixel list must hold at least width × height entries, as the
    // index is not checked. With a width of 3, entry 4 lands in column 1 of row 1.
    auto bitmap = std::make_shared<openfl::BitmapData>(width, height, true, 0);
    for (int i = 0; i < width * height; ++i) bitmap->setPixel32(i % width, i / width, pixels[static_cast<std::size_t>(i)]);
    auto sprite = std::make_shared<flixel::FlxSprite>();
    sprite->loadGraphic(rt::Value(bitmap));
    return sprite;
}

}  // namespace

TEST(CoolUtil, CoolTextFileTrimsEveryLine) {
    ScratchRunDir dir("coolutil");
    ScratchRunDir::write("list.txt", "a\r\n b \r\n\r\nc\r\n\n");
    ScratchRunDir::write("empty.txt", "");
    ScratchRunDir::makeFolder("folder.txt");
    ScratchRunDir::write("../veldor-outside.txt", "outside");
    using L = std::vector<std::string>;
    // Trailing line breaks vanish but a blank line in the middle stays as an empty string, so
    // later entries keep their positions. An existing empty file gives one empty string, while a
    // missing file, a folder or a path leading out of the run folder gives an empty list.
    const std::pair<const char*, L> cases[] = {
        {"list.txt", L{"a", "b", "", "c"}},
        {"./list.txt", L{"a", "b", "", "c"}},
        {"empty.txt", L{""}},
        {"missing.txt", L{}},
        {"folder.txt", L{}},
        {"../veldor-outside.txt", L{}},
    };
    testsupport::LogCapture log;
    for (const auto& [path, want] : cases) EXPECT_EQ(CoolUtil::coolTextFile(path), want) << path;
    // Just the path with ".." is logged as refused; the missing file and the folder give their
    // empty lists without that word.
    EXPECT_EQ(log.count("refused"), 1);
    // This file lies one level above the working folder, so it is removed here by name.
    std::filesystem::remove("../veldor-outside.txt");
    EXPECT_EQ(CoolUtil::listFromString("  x\n\ty \n"), (std::vector<std::string>{"x", "y"}));
}

TEST(CoolUtil, NumberHelpers) {
    // The third row has its limits crossed: 2 is first held to the upper limit 3 and stays 2, then
    // raised to the lower limit 4. Applying the limits the other way round would give 3.
    const std::tuple<double, double, double, double> bounds[] = {
        {5, 0, 3, 3}, {-1, 0, 3, 0}, {2, 4, 3, 4}, {1.5, 0, 3, 1.5}};
    for (const auto& [v, lo, hi, want] : bounds) EXPECT_EQ(CoolUtil::boundTo(v, lo, hi), want) << v;

    // The first argument is the exclusive end and the second the inclusive start, so (7, 5) gives
    // 5 and 6, and an end below the start gives an empty list.
    EXPECT_EQ(CoolUtil::numberArray(4), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(CoolUtil::numberArray(7, 5), (std::vector<std::int32_t>{5, 6}));
    EXPECT_TRUE(CoolUtil::numberArray(3, 5).empty());
    {
        testsupport::LogCapture log;
        // The full 32-bit range spans 4294967295 values, more than a signed 32-bit difference can
        // hold. The result keeps the low end of the range and stops at the limit.
        const auto huge = CoolUtil::numberArray(std::numeric_limits<std::int32_t>::max(),
                                                std::numeric_limits<std::int32_t>::min());
        ASSERT_EQ(static_cast<std::int64_t>(huge.size()), CoolUtil::NUMBER_ARRAY_MAX);
        EXPECT_EQ(huge.front(), std::numeric_limits<std::int32_t>::min());
        EXPECT_EQ(huge.back(), std::numeric_limits<std::int32_t>::min() + CoolUtil::NUMBER_ARRAY_MAX - 1);
        EXPECT_EQ(CoolUtil::numberArray(1000000).size(), 1000000u);
        // Asking for exactly 1000000 values is within the limit, so the one logged cut belongs to
        // the huge range.
        EXPECT_EQ(log.count("cut to 1000000"), 1);
    }

    testsupport::LogCapture log;
    // The value is multiplied by the snap, rounded, then divided again: 1.26 × 4 = 5.04, rounded
    // to 5, gives 1.25. Halves round upward, so 4.5 becomes 5 but -4.5 becomes -4, giving -1.0.
    const std::tuple<double, double, double> snaps[] = {
        {1.26, 4, 1.25}, {1.125, 4, 1.25}, {-1.125, 4, -1.0}, {0.3, 2, 0.5}};
    for (const auto& [v, snap, want] : snaps) EXPECT_DOUBLE_EQ(CoolUtil::quantize(v, snap), want) << v;
    // Every call logs one line. This capture opens after the inner block has closed, so the line
    // about the cut is not among the four.
    ASSERT_EQ(log.lines().size(), 4u);
    EXPECT_NE(log.lines()[0].find(": 4"), std::string::npos) << log.lines()[0];
}

TEST(CoolUtil, DominantColorSkipsTransparentAndBlack) {
    constexpr std::uint32_t R = 0xFFFF0000u, B = 0xFF0000FFu, W = 0xFFFFFFFFu, K = 0xFF000000u;
    constexpr std::uint32_t HalfRed = 0x80FF0000u;
    struct Case {
        int w, h;
        std::vector<std::uint32_t> pixels;
        std::uint32_t want;
    };
    // Black is passed over even when it leads three pixels to one, and is the answer only when
    // nothing else counts. Alpha is part of the colour: two half-transparent reds beat one opaque
    // red instead of merging with it. In the first tie, red and blue have three pixels each and
    // the first column shows red, then blue, so blue wins.
    const Case cases[] = {
        {2, 2, {0, 0, 0, 0}, K},
        {2, 2, {K, K, W, K}, W},
        {3, 1, {HalfRed, HalfRed, R}, HalfRed},
        // Equal counts: the colour met last in first-seen order (columns, then rows) wins.
        {3, 2, {R, B, R, B, R, B}, B},
        {3, 2, {B, R, B, R, B, R}, R},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<std::uint32_t>(CoolUtil::dominantColor(spriteOf(c.w, c.h, c.pixels))), c.want);
    EXPECT_EQ(static_cast<std::uint32_t>(CoolUtil::dominantColor(nullptr)), K);
}

TEST(CoolUtil, BrowserLoadOpensOnlyWellFormedHttpAddresses) {
    // The test keeps its own reference, so the recorded addresses can still be read after the
    // opener is unset.
    auto recorder = std::make_shared<dialogs::RecordingUrlOpener>();
    dialogs::UrlOpener::setOpener(recorder);
    testsupport::LogCapture log;
    for (const char* site : {"https://example.org/a", "http://example.org", "example.org", "HTTPS://example.org",
                             "file:///etc/passwd"})
        CoolUtil::browserLoad(site);
    dialogs::UrlOpener::setOpener(nullptr);
    // Only well-formed web addresses are opened (the rule of the by-name getURL); the others
    // are refused with one line each.
    EXPECT_EQ(recorder->urls(),
              (std::vector<std::string>{"https://example.org/a", "http://example.org", "http://example.org"}));
    EXPECT_EQ(log.count("CoolUtil.browserLoad: "), 2);
    EXPECT_EQ(log.count("'http://file:///etc/passwd' is not a well-formed http or https address; not opened"), 1);
}

TEST(CoolUtil, DifficultySuffixesAndNames) {
    CoolUtil::reset();
    EXPECT_EQ(CoolUtil::defaultDifficulties->size(), 3u);
    // "Normal" matches the default name exactly and has no suffix, while lower-case "normal"
    // differs and gets one. Names are lower-cased with spaces turned into dashes, and an index
    // outside the list gives an empty suffix.
    CoolUtil::difficulties = names({"Easy", "Normal", "Hard", "Erect Mode", "normal"});
    const std::pair<int, const char*> cases[] = {
        {0, "-easy"}, {1, ""}, {2, "-hard"}, {3, "-erect-mode"}, {4, "-normal"}, {5, ""}, {-1, ""}};
    for (const auto& [num, want] : cases) EXPECT_EQ(CoolUtil::getDifficultyFilePath(num), want) << num;

    // Without a number the gameplay screen's storyDifficulty picks the name (0 until it exists).
    platform::registerClasses();
    registerGameClasses();
    // The expected results follow whether PlayState is registered: with it, index 2 picks "Hard";
    // without it, index 0 picks "Easy".
    int story = 0;
    if (const rt::ClassInfo* playState = rt::resolveClass("PlayState")) {
        ASSERT_TRUE(rt::setStatic(playState, "storyDifficulty", rt::Value(2)));
        story = 2;
    }
    EXPECT_EQ(CoolUtil::difficultyString(), story == 2 ? "HARD" : "EASY");
    EXPECT_EQ(CoolUtil::getDifficultyFilePath(), story == 2 ? "-hard" : "-easy");
    CoolUtil::difficulties = names({});
    EXPECT_EQ(CoolUtil::difficultyString(), "");
    CoolUtil::reset();
}

TEST(CoolUtil, ReachableByName) {
    platform::registerClasses();
    registerGameClasses();
    const rt::ClassInfo* cls = rt::resolveClass("CoolUtil");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(rt::getStatic(cls, "defaultDifficulty").asString(), "Normal");
    EXPECT_TRUE(rt::getStatic(cls, "difficulties").isArray());
    // The named list keeps its values alive while the span points at them; a span over a temporary
    // list would dangle.
    std::initializer_list<rt::Value> args = {rt::Value(5), rt::Value(0), rt::Value(3)};
    rt::CallResult r = rt::callStatic(cls, "boundTo", std::span<const rt::Value>(args.begin(), args.size()));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value.toFloat(), 3.0);
    std::initializer_list<rt::Value> one = {rt::Value(4)};
    // One argument is enough by name too: the start falls back to 0, so 4 gives four values.
    r = rt::callStatic(cls, "numberArray", std::span<const rt::Value>(one.begin(), one.size()));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value.asArray()->size(), 4u);
}
