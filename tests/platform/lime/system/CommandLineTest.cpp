#include "platform/lime/system/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lime;

namespace {
rt::Result<EngineOptions, std::string> parse(std::vector<std::string_view> args) {
    return parseCommandLine(args);
}
}  // namespace

TEST(CommandLine, DefaultsToWindowWithRealClock) {
    auto r = parse({});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().video, VideoBackend::Window);
    EXPECT_EQ(r.value().audio, AudioBackend::OpenAL);
    EXPECT_EQ(r.value().clock, ClockMode::Real);
    EXPECT_EQ(r.value().frameLimit, 0);
}

TEST(CommandLine, FillsEveryOption) {
    auto r = parse({"--headless", "--frames", "60", "--fps=30", "--input", "in.txt", "--save-dir", "/tmp/s",
                    "--seed", "4294967295", "--date", "2024-10-31T23:59", "--log-screens", "--screenshot",
                    "12:shot.png", "--window-width", "800", "--window-fullscreen=true"});
    ASSERT_TRUE(r.ok()) << r.error();
    const EngineOptions& o = r.value();
    EXPECT_EQ(o.video, VideoBackend::None);
    EXPECT_EQ(o.audio, AudioBackend::Stepped);
    EXPECT_EQ(o.clock, ClockMode::Stepped);
    EXPECT_EQ(o.frameLimit, 60);
    EXPECT_EQ(o.steppedFps, 30);
    EXPECT_EQ(o.inputReplay, "in.txt");
    EXPECT_EQ(o.saveRoot, "/tmp/s");
    EXPECT_EQ(o.seed, 4294967295u);
    ASSERT_TRUE(o.date.has_value());
    EXPECT_EQ(o.date->year, 2024);
    EXPECT_EQ(o.date->month, 10);
    EXPECT_EQ(o.date->day, 31);
    EXPECT_EQ(o.date->hour, 23);
    EXPECT_EQ(o.date->minute, 59);
    EXPECT_TRUE(o.logScreens);
    ASSERT_EQ(o.screenshots.size(), 1u);
    EXPECT_EQ(o.screenshots[0].frame, 12);
    EXPECT_EQ(o.screenshots[0].file, "shot.png");
    ASSERT_EQ(o.windowOverrides.size(), 2u);
    EXPECT_EQ(o.windowOverrides[0], (std::pair<std::string, std::string>{"width", "800"}));
    EXPECT_EQ(o.windowOverrides[1], (std::pair<std::string, std::string>{"fullscreen", "true"}));
}

TEST(CommandLine, FpsAloneSteppsTheWindowClock) {
    auto r = parse({"--fps", "24"});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().video, VideoBackend::Window);
    EXPECT_EQ(r.value().clock, ClockMode::Stepped);
    EXPECT_EQ(r.value().steppedFps, 24);
}

TEST(CommandLine, RejectsBadOptionsAndListsTheOptions) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view mentions;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"game.txt"}, "unknown option 'game.txt'"},
        {{"--frames"}, "--frames"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "12x"}, "--frames"},
        {{"--fps", "-5"}, "--fps"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--date", "2024-13-01T00:00"}, "--date"},
        {{"--date", "2024-01-01 00:00"}, "--date"},
        {{"--screenshot", "12"}, "--screenshot"},
        {{"--screenshot", "x:f.png"}, "--screenshot"},
        {{"--screenshot", "3:"}, "--screenshot"},
        {{"--window-depth", "3"}, "unknown option '--window-depth'"},
        {{"--window-width", "wide"}, "--window-width"},
        {{"--window-fullscreen", "yes"}, "--window-fullscreen"},
        {{"--headless=1"}, "unknown option '--headless=1'"},
    };
    for (const auto& c : cases) {
        auto r = parse(c.args);
        ASSERT_FALSE(r.ok()) << c.args[0];
        EXPECT_NE(r.error().find(c.mentions), std::string::npos) << r.error();
        EXPECT_NE(r.error().find("--headless"), std::string::npos) << "lists the options";
    }
}
