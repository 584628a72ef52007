/*
 * Checks four display helpers: a checkerboard builder, a trail of fading copies, text typed out
 * over time, and the data behind screen transitions. Cases that depend on frames build a
 * uitest::Harness first, add objects to its screen and advance them with step, so their expected
 * values are counted in updates. Two cases about limits instead route the log into a local vector
 * through rt::log::setSink and count the matching lines. Some cases also go through the reflection
 * calls, to check the names and arguments that scripts use.
 */
#include <gtest/gtest.h>

#include "platform/flixel/addons/display/FlxGridOverlay.h"
#include "platform/flixel/addons/effects/FlxTrail.h"
#include "platform/flixel/addons/text/FlxTypeText.h"
#include "platform/flixel/addons/transition/FlxTransitionableState.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"
#include "tests/platform/flixel/addons/ui/UIHarness.h"

using namespace flixel;

TEST(FlxGridOverlay, AGridLargerThanAnyBitmapIsEmptyAndReturnsAtOnce) {
    // Far over the largest bitmap side: refused (one log line), and no pixel loop over its area.
    auto grid = FlxGridOverlay::createGrid(1, 1, 2147483647, 2147483647, true, 1, 2);
    // A refused size yields an empty bitmap rather than null, so its width and height can still be
    // read.
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->width(), 0);
    EXPECT_EQ(grid->height(), 0);
}

TEST(FlxGridOverlay, CheckerboardStartsWithTheFirstColour) {
    uitest::Harness h;
    auto grid = FlxGridOverlay::create(40, 40, 360, 120, true, static_cast<std::int32_t>(0xFFE7E6E6),
                                       static_cast<std::int32_t>(0xFFD9D5D5));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->width.get(), 360);
    EXPECT_EQ(grid->height.get(), 120);
    struct Case {
        int x, y;
        std::uint32_t argb;
    };
    // The first colour fills the cells whose column plus row is even: (359, 119) is column 359 /
    // 40 = 8 and row 119 / 40 = 2, sum 10.
    const Case cases[] = {{0, 0, 0xFFE7E6E6},   {39, 39, 0xFFE7E6E6}, {40, 0, 0xFFD9D5D5},
                          {0, 40, 0xFFD9D5D5},  {40, 40, 0xFFE7E6E6}, {359, 119, 0xFFE7E6E6}};
    for (const auto& c : cases) EXPECT_EQ(grid->getPixel32(c.x, c.y), c.argb) << c.x << "," << c.y;
    // With alternation off the row no longer matters: (0, 10) lies one cell below (0, 0) and keeps
    // its colour.
    auto stripes = FlxGridOverlay::createGrid(10, 10, 40, 40, false, 1, 2);
    EXPECT_EQ(stripes->getPixel32(0, 10), stripes->getPixel32(0, 0));
    // Defaults by name: the game's size.
    rt::Value args[] = {rt::Value(10), rt::Value(10)};
    // Only the cell size is passed, so the width must come from the default.
    auto made = rt::callStatic(rt::resolveClass("flixel.addons.display.FlxGridOverlay"), "create", args);
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(rt::getField(made.value, "width").toFloat(), 1280);
}

TEST(FlxTrail, CopiesFollowTheTargetEveryDelayUpdatesWithFadingAlphas) {
    uitest::Harness h;
    auto dad = std::make_shared<FlxSprite>(100, 50);
    dad->makeGraphic(20, 30);
    auto trail = std::make_shared<FlxTrail>(dad, rt::Value(), 4, 24, 0.3, 0.069);
    h.screen->add(trail);
    h.screen->add(dad);
    ASSERT_EQ(trail->members.size(), 4u);
    auto existing = [&] {
        int n = 0;
        for (auto& m : trail->members) n += m->exists ? 1 : 0;
        return n;
    };
    // One update short of the delay of 24, so nothing is recorded yet.
    h.step(23);
    EXPECT_EQ(existing(), 0);
    h.step();  // 24th update: the first record
    EXPECT_EQ(existing(), 1);
    EXPECT_EQ(trail->members[0]->x.get(), 100);
    // Each round moves the target and then waits one full delay, so each position is recorded
    // once. After k = 5 the four copies hold x 150, 140, 130 and 120; the older records at 110 and
    // 100 have dropped off the end.
    for (int k = 1; k <= 5; ++k) {
        dad->x = 100 + 10 * k;
        dad->angle = 5.0 * k;
        h.step(24);
    }
    EXPECT_EQ(existing(), 4);
    // Newest first, 24 updates apart; alphas 0.3 − i · 0.069.
    for (int i = 0; i < 4; ++i) {
        // For i = 3 the three checks expect x 120, angle 10 and alpha 0.3 − 0.207 = 0.093.
        EXPECT_EQ(trail->members[static_cast<std::size_t>(i)]->x.get(), 150 - 10 * i) << i;
        EXPECT_DOUBLE_EQ(trail->members[static_cast<std::size_t>(i)]->angle.get(), 25.0 - 5 * i) << i;
        EXPECT_NEAR(trail->members[static_cast<std::size_t>(i)]->alpha.get(), 0.3 - i * 0.069, 1e-9) << i;
        EXPECT_EQ(trail->members[static_cast<std::size_t>(i)]->frame.get(), dad->frame.get());
    }
    trail->resetTrail();
    EXPECT_EQ(existing(), 0);
    EXPECT_EQ(dad->x.get(), 150);  // the target never moves
}

TEST(FlxTypeText, TypesPerDelaySkipsAndCompletesInTheNextUpdate) {
    uitest::Harness h;  // 60 frames per second
    auto t = std::make_shared<FlxTypeText>(0, 0, 400, "", 8);
    int completions = 0;
    t->completeCallback = [&] { ++completions; };
    h.screen->add(t);
    t->resetText("Héllo");
    EXPECT_EQ(t->text.get(), "");
    t->start(0.045, true);
    struct Frame {
        const char* text;
        int completions;
    };
    // 1/60 s per frame: characters are due at 0.045, 0.09, 0.135, ... seconds.
    const Frame frames[] = {{"", 0},     {"", 0},     {"H", 0},    {"H", 0},     {"H", 0},     {"Hé", 0},
                            {"Hé", 0},   {"Hé", 0},   {"Hél", 0},  {"Hél", 0},   {"Héll", 0},  {"Héll", 0},
                            {"Héll", 0}, {"Héllo", 0}, {"Héllo", 1}, {"Héllo", 1}};
    // After frame i, (i + 1) / 60 s have passed: "H" appears at i = 2 (0.05 s, due at 0.045). The
    // time left over must carry to the next character: the fourth is due at 0.18 and shows at i =
    // 10 (0.183 s), where a timer restarted from zero would need until i = 11.
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        h.step();
        EXPECT_EQ(t->text.get(), frames[i].text) << "frame " << i;
        EXPECT_EQ(completions, frames[i].completions) << "frame " << i;
    }
    t->resetText("Second line");
    t->start(0.04, true);
    h.step();
    // Skipping shows the whole text at once but leaves the callback to the next update; the extra
    // step after that proves it runs only once.
    t->skip();
    EXPECT_EQ(t->text.get(), "Second line");
    EXPECT_EQ(completions, 1);
    h.step();
    EXPECT_EQ(completions, 2);
    h.step();
    EXPECT_EQ(completions, 2);
}

TEST(FlxTransitionableState, DefaultTransitionsAreNoneAndDataIsReachableByName) {
    EXPECT_TRUE(FlxTransitionableState::defaultTransIn.isNull());
    EXPECT_TRUE(FlxTransitionableState::defaultTransOut.isNull());
    uitest::Harness h;
    rt::Value args[] = {rt::Value("fade"), rt::Value(0), rt::Value(0.7)};
    auto data = rt::createInstance("flixel.addons.transition.TransitionData", args);
    ASSERT_TRUE(data.ok());
    EXPECT_EQ(rt::getField(data.value, "duration").toFloat(), 0.7);
}

namespace {
// Counts lines that contain the part, not occurrences: a line holding it twice adds 1.
int countLines(std::string_view part, const std::vector<std::string>& lines) {
    int n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
}
// The user pointer is the vector handed to setSink, so that vector must outlive the time the sink
// is set.
void collectLine(std::string_view line, void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(line); }
}  // namespace

TEST(FlxGridOverlay, TinyCellsOnALargePictureWidenToTheCellCap) {
    std::vector<std::string> log;
    rt::log::setSink(&collectLine, &log);
    // 4096 pixels a side, 1024 cells at most: cells of 1 x 2 become 4 x 4.
    auto grid = FlxGridOverlay::createGrid(1, 2, 4096, 4096, true, 1, 2);
    // The sink is taken off before the first ASSERT, since a failed ASSERT returns from the test
    // and would leave the logger pointing at a destroyed vector.
    rt::log::setSink(nullptr, nullptr);
    ASSERT_TRUE(grid);
    EXPECT_EQ(countLines("taken as 4 x 4", log), 1);
    EXPECT_EQ(grid->getPixel32(3, 3), grid->getPixel32(0, 0));
    EXPECT_NE(grid->getPixel32(4, 0), grid->getPixel32(0, 0));
    EXPECT_NE(grid->getPixel32(0, 4), grid->getPixel32(0, 0));
    EXPECT_EQ(grid->getPixel32(4, 4), grid->getPixel32(0, 0));
}

TEST(FlxTrail, ALengthAboveTheCapMakesTheCapsCopies) {
    std::vector<std::string> log;
    rt::log::setSink(&collectLine, &log);
    // The cap itself passes without a log line and only the larger length is reported, hence the
    // count of 1 below. No target is needed to build the copies.
    for (int length : {FlxTrail::kMaxLength, 1000000000}) {
        auto trail = std::make_shared<FlxTrail>(nullptr, rt::Value(), length);
        EXPECT_EQ(trail->trailLength(), FlxTrail::kMaxLength) << length;
        EXPECT_EQ(static_cast<int>(trail->members.size()), FlxTrail::kMaxLength) << length;
    }
    rt::log::setSink(nullptr, nullptr);
    EXPECT_EQ(countLines("length 1000000000 taken as 1000", log), 1);
}
