/*
 * Steps cutscene handlers by hand with chosen time steps and checks which callbacks fire, in what
 * order and on which update. SetUp starts a song on an empty chart and keeps its screen, since a
 * new handler joins that screen's members. The first update leaves the clock at 0, so a handler
 * needs one update before time counts. Reaching endTime runs the finish callbacks, then the
 * actions that are due, and destroys the handler together with the props pushed into it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "source/gameplay/CutsceneHandler.h"
#include "source/shell/Paths.h"
#include "tests/source/support/GameplayFixture.h"
#include "tests/source/support/LogCapture.h"

namespace {

class CutsceneHandlerTest : public testsupport::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        screen = play(makeChart({{}}));
    }
    bool onScreen(const std::shared_ptr<flixel::FlxBasic>& b) const {
        return std::find(screen->members.begin(), screen->members.end(), b) != screen->members.end();
    }
    std::shared_ptr<PlayState> screen;
};

TEST_F(CutsceneHandlerTest, ActionsFireInTimeOrderAndTheEndFrameFinishesFirst) {
    // For "the end frame" the clock reads 0.1 after the first step and 0.5 after the second, which
    // is the end. Both finish callbacks run there, then the actions due at 0.2 and 0.5. The action
    // at 0.6 is dropped, and the third step adds nothing.
    struct Case {
        const char* name;
        std::vector<double> times;  // one action per time, logged as its index
        double endTime;
        std::vector<double> frames;  // elapsed seconds of each update after the first one
        std::vector<std::string> expected;  // "frame:what"
    };
    const Case cases[] = {
        {"out of order", {0.3, 0.1, 0.2}, 10, {0.15, 0.1, 0.1}, {"0:start", "0:1", "1:2", "2:0"}},
        {"equal times keep their order", {0.1, 0.1, 0.05}, 10, {0.1}, {"0:start", "0:2", "0:0", "0:1"}},
        {"a large step fires every due action", {0.1, 0.3, 0.2}, 10, {1.0}, {"0:start", "0:0", "0:2", "0:1"}},
        {"the end frame", {0.5, 0.6, 0.2}, 0.5, {0.1, 0.4, 0.4},
         {"0:start", "1:finish", "1:finish2", "1:2", "1:0"}},
        {"an end at 0 still starts", {}, 0, {0.01, 0.01}, {"0:finish", "0:finish2", "0:start"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        int frame = 0;
        auto driver = CutsceneHandler::make();
        ASSERT_TRUE(onScreen(driver)) << c.name;
        driver->endTime = c.endTime;
        driver->onStart = [&] { log.push_back(std::to_string(frame) + ":start"); };
        driver->finishCallback = [&] { log.push_back(std::to_string(frame) + ":finish"); };
        driver->finishCallback2 = [&] { log.push_back(std::to_string(frame) + ":finish2"); };
        // The index is captured by value because the loop variable is gone when the action runs;
        // the log and the frame counter are shared by reference.
        for (std::size_t i = 0; i < c.times.size(); ++i)
            driver->timer(c.times[i], [&log, &frame, i] { log.push_back(std::to_string(frame) + ":" + std::to_string(i)); });
        auto prop = std::make_shared<flixel::FlxSprite>();
        screen->add(prop);
        driver->push(prop);

        driver->update(5);  // the first update passes no time
        EXPECT_DOUBLE_EQ(driver->cutsceneTime, 0) << c.name;
        for (double dt : c.frames) {
            driver->update(dt);
            ++frame;
        }
        frame = 0;
        EXPECT_EQ(log, c.expected) << c.name;
        // The clock tells whether this case reached its end. If it did, driver and prop must both
        // have left the screen.
        const bool ended = driver->cutsceneTime >= c.endTime;
        EXPECT_EQ(onScreen(driver), !ended) << c.name;
        EXPECT_EQ(prop->isDestroyed(), ended) << c.name;
        EXPECT_EQ(onScreen(prop), !ended) << c.name;
        // A driver that has not ended would stay on the shared screen with callbacks that refer to
        // this round's locals.
        if (!ended) screen->remove(driver);
    }
}

TEST_F(CutsceneHandlerTest, ADestroyedDriverOrOneWithoutItsScreenFiresNothing) {
    // Way 0 destroys the driver, way 1 takes its screen away, and way 2 lets it end and then adds
    // a late action.
    for (int way = 0; way < 3; ++way) {
        int fired = 0;
        auto driver = CutsceneHandler::make();
        driver->endTime = 0.1;
        driver->finishCallback = [&] { ++fired; };
        driver->timer(0.05, [&] { ++fired; });
        // Uses up the update that passes no time, so nothing has fired before the driver is cut
        // off.
        driver->update(0.01);
        if (way == 0) driver->destroy();
        if (way == 1) PlayState::instance = nullptr;
        if (way == 2) {
            driver->update(1);  // ends: both fire
            fired = 0;
            driver->timer(0.5, [&] { ++fired; });
        }
        driver->update(1);
        driver->update(1);
        EXPECT_EQ(fired, 0) << way;
        PlayState::instance = screen;
    }
}

TEST_F(CutsceneHandlerTest, AnUnsetFinishCallbackIsLoggedAndTheMusicFadesIn) {
    testsupport::LogCapture capture;
    auto driver = CutsceneHandler::make();
    driver->music = "tea-time";
    driver->endTime = 0.01;
    driver->update(0);
    driver->update(0.02);
    EXPECT_EQ(capture.count("without a finish callback"), 1);
    EXPECT_TRUE(driver->isDestroyed());
    auto music = flixel::FlxG::sound->music;
    ASSERT_TRUE(music);
    EXPECT_EQ(music->getSound(), Paths::music("tea-time"));
    EXPECT_FALSE(music->getLooped());
    EXPECT_DOUBLE_EQ(music->getVolume(), 0);
    double t = 0;
    // Adds up the real frame times until just past one second, by which point the fade from 0 must
    // have reached full volume.
    while (t < 1.05) {
        step();
        t += flixel::FlxG::elapsed;
    }
    EXPECT_DOUBLE_EQ(music->getVolume(), 1);
}

}  // namespace
