/*
 * Plays the opening scenes of the tank stage for Ugh, Guns and Stress, and checks sprites, camera,
 * characters and countdown at chosen seconds. story() starts the screen and picks the
 * CutsceneHandler out of its members; runTimeline() then steps frames until the handler's clock
 * passes each moment and evaluates that moment's check. The clock only moves forward, so moments
 * must be listed in rising time. Story mode, the seen flag and low quality are static and have to
 * be set before the screen is built.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/flixel/FlxG.h"
#include "source/objects/BGSprite.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/shell/ClientPrefs.h"
#include "source/gameplay/CutsceneHandler.h"
#include "source/gameplay/PlayState.h"
#include "tests/source/support/ScriptFixture.h"

namespace {

// What a tank cut-scene test looks at: the screen, its driver, the driver's six sprites in the
// order they were handed over, and where the camera point stood after the set-up.
struct Scene {
    std::shared_ptr<PlayState> screen;
    // Null when no handler was found on the screen. Holding it here lets runTo() still ask
    // isDestroyed() after the scene has ended.
    std::shared_ptr<CutsceneHandler> driver;
    // These references keep the sprites readable after the handler has destroyed them, which the
    // checks at the end of a scene rely on.
    std::vector<std::shared_ptr<flixel::FlxSprite>> sprites;
    double followX = 0, followY = 0;

    // This and the accessors below dereference without a check, so they may be used only once
    // runTimeline() has confirmed a driver and six sprites.
    flixel::FlxSprite& talker() const { return *sprites[0]; }
    flixel::FlxSprite& talker2() const { return *sprites[1]; }
    flixel::FlxSprite& gunpoint() const { return *sprites[2]; }
    flixel::FlxSprite& turn() const { return *sprites[3]; }
    flixel::FlxSprite& pico() const { return *sprites[4]; }
    flixel::FlxSprite& bfCopy() const { return *sprites[5]; }
    Character& gf() const { return *screen->gf; }
    Boyfriend& bf() const { return *screen->boyfriend; }
    double zoom() const { return flixel::FlxG::camera()->zoom; }
    bool following(double x, double y) const { return screen->camFollow->x == x && screen->camFollow->y == y; }
    // Compares with a small bound instead of zero, so a group kept at a tiny alpha counts as
    // hidden too.
    bool hidden(const flixel::FlxSpriteGroup& g) const { return g.alpha < 0.001; }
    // A negative index means the object is not on the screen.
    int at(const flixel::FlxBasicRef& b) const { return screen->indexOfBasic(b); }
    double firstForegroundY() const { return screen->foregroundSprites->members.front()->y; }
    bool countedDown() const {
        return screen->startedCountdown && screen->camHUD->visible && screen->dadGroup->alpha == 1;
    }
};

// One moment of a timeline: once the driver's clock has passed [seconds], [holds] is true.
struct Moment {
    double seconds;
    const char* what;
    // Receives the scene at the first frame past the given second, so it sees current values and
    // not a snapshot.
    std::function<bool(const Scene&)> holds;
};

// Subtracting this from an event's time checks the frame just before it: 3 - 1/60 is about 2.983,
// and since the clock overshoots by less than a frame it is still short of 3.
constexpr double kFrame = 1.0 / 60;

class PlayStateTankTest : public testsupport::ScriptFixture {
protected:
    // The two flags are static and would otherwise leak into later tests.
    void TearDown() override {
        PlayState::isStoryMode = false;
        ClientPrefs::lowQuality = false;
        ScriptFixture::TearDown();
    }

    // The story run of [song] on the tank stage; [withGf] false gives the stage no background
    // character (a stage record of this test's mod hides it).
    Scene story(const char* song, bool withGf = true) {
        // The record has to be on disk before play() loads the stage.
        if (!withGf)
            write("stages/tank.json",
                  R"({"directory": "", "defaultZoom": 0.9, "boyfriend": [860, 160], "girlfriend": [330, 170],)"
                  R"( "opponent": [20, 160], "hide_girlfriend": true})");
        PlayState::isStoryMode = true;
        // A story run leaves this flag set, so without the reset a second song in the same test
        // would start with no scene.
        PlayState::seenCutscene = false;
        auto chart = makeChart({{}});
        chart->set("song", song);
        chart->set("stage", "tank");
        chart->set("player1", "bf-holding-gf");
        Scene scene;
        scene.screen = play(chart);
        for (const auto& member : scene.screen->members)
            if (auto d = std::dynamic_pointer_cast<CutsceneHandler>(member)) scene.driver = d;
        // Returns with no sprites; runTimeline() reports the absent driver.
        if (!scene.driver) return scene;
        scene.sprites = scene.driver->objects;
        // Read after play(), so later checks can be written as offsets from the point the set-up
        // chose, such as 750 to the right.
        scene.followX = scene.screen->camFollow->x;
        scene.followY = scene.screen->camFollow->y;
        return scene;
    }

    // Steps until the driver's clock has passed [seconds] (by under a frame) or it has ended.
    void runTo(const Scene& scene, double seconds) {
        // An ended driver's clock may never pass the target, hence the first condition. The limit
        // of 4000 frames is about 66 s, well beyond the longest scene of 35.5 s.
        framesUntil([&] { return scene.driver->isDestroyed() || scene.driver->cutsceneTime > seconds; }, 4000);
    }

    void runTimeline(const Scene& scene, const std::vector<Moment>& timeline) {
        // These assertions leave only this helper; the calling test goes on after it.
        ASSERT_TRUE(scene.driver);
        ASSERT_EQ(scene.sprites.size(), 6u);
        for (const Moment& m : timeline) {
            // The comparison is strict, so a moment at 0 waits until the clock has counted some
            // time.
            runTo(scene, m.seconds);
            EXPECT_TRUE(m.holds(scene)) << "at " << m.seconds << " s: " << m.what;
        }
    }
};

// The camera leaves for the boyfriend at 3 s and must return to exactly the recorded point by 6 s.
// At 12 s the talker must be both off the screen and destroyed.
TEST_F(PlayStateTankTest, UghTalksTurnsToTheBoyfriendAndBack) {
    const Scene s = story("Ugh");
    const double zoomed = s.screen->defaultCamZoom * 1.2;
    runTimeline(s, {
        {0, "the talker starts, zoomed in, the opponent hidden",
         [&](const Scene& c) {
             return c.talker().animation->name() == "wellWell" && c.hidden(*c.screen->dadGroup) &&
                    !c.screen->camHUD->visible && std::abs(c.zoom() - zoomed) < 1e-9 &&
                    c.at(c.sprites[0]) >= 0 && c.at(c.sprites[1]) < 0;
         }},
        {3 - kFrame, "the camera still on the opponent", [](const Scene& c) { return c.following(c.followX, c.followY); }},
        {3, "the camera on the boyfriend",
         [](const Scene& c) { return c.following(c.followX + 750, c.followY + 100); }},
        {4.5, "the boyfriend beeps", [](const Scene& c) { return c.bf().animation->name() == "singUP" && c.bf().specialAnim; }},
        {6, "the talker threatens, the camera back",
         [](const Scene& c) { return c.talker().animation->name() == "killYou" && c.following(c.followX, c.followY); }},
        {12 - kFrame, "no countdown yet", [](const Scene& c) { return !c.screen->startedCountdown; }},
        {12, "the countdown, the HUD and the opponent back, the talker gone",
         [](const Scene& c) { return c.countedDown() && c.at(c.sprites[0]) < 0 && c.talker().isDestroyed(); }},
    });
}

TEST_F(PlayStateTankTest, GunsZoomsInPunchesAndSettlesWhileTheGirlStaysSad) {
    const Scene s = story("Guns");
    const double base = s.screen->defaultCamZoom;
    // The zoom is in motion around these moments and the frame lands slightly after the named
    // second, so a tolerance of 0.01 replaces equality.
    const auto zoomNear = [](double want) {
        return [want](const Scene& c) { return std::abs(c.zoom() - want) < 0.01; };
    };
    // The zoom climbs to 1.2 times the base by 4 s, peaks at 1.2 * 1.2 = 1.44 times at 4.5 s and
    // falls back to 1.2 by 5.5 s. The expected position (20, 330) includes the shift, so the
    // unshifted one is (-20, 320).
    runTimeline(s, {
        {0, "the talker moved by (40, 10)", [](const Scene& c) { return c.talker().x == 20 && c.talker().y == 330; }},
        {2, "zooming in", [&](const Scene& c) { return c.zoom() > base && c.zoom() < base * 1.2; }},
        {4, "in", zoomNear(base * 1.2)},
        {4, "the girl turns sad", [](const Scene& c) { return c.gf().animation->name() == "sad"; }},
        {4.5, "the punch", zoomNear(base * 1.44)},
        {5.5, "settled", zoomNear(base * 1.2)},
        {11, "still sad after her animation ended", [](const Scene& c) { return c.gf().animation->name() == "sad"; }},
        {11.5, "the countdown; the girl dances again",
         [](const Scene& c) {
             // The finish callback must be gone as well, since one left behind would run again
             // when a later animation ends.
             return c.countedDown() && !c.gf().animation->finishCallback &&
                    c.gf().animation->name().rfind("dance", 0) == 0;
         }},
    });
}

TEST_F(PlayStateTankTest, StressRunsItsTurnChainCameraResetsAndForegroundMove) {
    const Scene s = story("Stress");
    // Lowering adds 100 to y: the first foreground sprite stands at 750 during the scene and at
    // 650 once restored.
    const auto fgLowered = [](bool lowered) {
        return [lowered](const Scene& c) { return c.firstForegroundY() == (lowered ? 750 : 650); };
    };
    // Target and actual camera position must match, with an exact zoom, so this tells a jump from
    // a camera still easing towards its target. It is used at 17.5 s and at 32.2 s, where it also
    // proves that the speed of 12 from 31.2 s was undone.
    const auto reset = [](const Scene& c) {
        return c.following(630, 425) && c.screen->camFollowPos->x == 630 && c.screen->camFollowPos->y == 425 &&
               c.zoom() == 0.8 && c.screen->cameraSpeed == 1;
    };
    runTimeline(s, {
        {0, "everyone but the talkers hidden, the foreground lowered",
         [](const Scene& c) {
             return c.hidden(*c.screen->gfGroup) && c.hidden(*c.screen->boyfriendGroup) &&
                    c.hidden(*c.screen->dadGroup) && c.talker().animation->name() == "godEffingDamnIt" &&
                    c.following(c.screen->dad->x + 400, c.screen->dad->y + 170);
         }},
        {0, "lowered", fgLowered(true)},
        {0, "the girl's sprites stacked under her, the talkers under the opponent, the copy under the boyfriend",
         [](const Scene& c) {
             // Indexes must rise from the back to the front: gunpoint girl, turn, entrance, then
             // the real group that covers them.
             const auto& v = c.sprites;
             return c.at(v[2]) >= 0 && c.at(v[2]) < c.at(v[3]) && c.at(v[3]) < c.at(v[4]) &&
                    c.at(v[4]) < c.at(c.screen->gfGroup) && c.at(v[0]) < c.at(v[1]) &&
                    c.at(v[1]) < c.at(c.screen->dadGroup) && c.at(v[5]) < c.at(c.screen->boyfriendGroup);
         }},
        {0, "the gunpoint girl dances; the turn waits on its first frame, unseen; the entrance has its frames",
         [](const Scene& c) {
             // The later sprites are prepared from the start, paused or nearly transparent, so
             // that the hand-over at 15.2 s needs only to show and resume them.
             return c.gunpoint().animation->name() == "dance" && c.turn().animation->name() == "dieBitch" &&
                    c.turn().animation->paused() && c.turn().animation->curAnim()->curFrame() == 0 &&
                    c.turn().alpha < 0.001 && c.pico().frames.get() && c.pico().alpha < 0.001 &&
                    c.bfCopy().animation->finished();
         }},
        {15.2 - kFrame, "the turn still waits", [](const Scene& c) { return c.gunpoint().visible && c.turn().animation->paused(); }},
        {15.2, "the turn starts",
         [](const Scene& c) {
             return !c.gunpoint().visible && c.turn().alpha == 1 && !c.turn().animation->paused() &&
                    c.turn().animation->name() == "dieBitch";
         }},
        {17.5, "the first camera reset", reset},
        {17.5, "the turn chain has run: the entrance done, both characters back",
         [](const Scene& c) {
             return !c.turn().visible && !c.pico().visible && !c.bfCopy().visible && c.screen->gfGroup->alpha == 1 &&
                    c.screen->boyfriendGroup->alpha == 1 && c.turn().offset->x == 224 && c.turn().offset->y == 445 &&
                    !c.turn().animation->finishCallback && !c.pico().animation->finishCallback;
         }},
        {19.5, "the second talker takes over",
         [](const Scene& c) {
             return !c.talker().visible && c.talker2().alpha == 1 && c.talker2().animation->name() == "lookWhoItIs";
         }},
        {20, "the camera further right", [](const Scene& c) { return c.following(c.screen->dad->x + 500, c.screen->dad->y + 170); }},
        {31.2, "the boyfriend misses, the camera rushes to him",
         [](const Scene& c) {
             return c.bf().animation->name() == "singUPmiss" && c.screen->cameraSpeed == 12 &&
                    c.following(c.bf().x + 280, c.bf().y + 200);
         }},
        {32.2 - kFrame, "still lowered", fgLowered(true)},
        {32.2, "the second camera reset", reset},
        {32.2, "the foreground back in place", fgLowered(false)},
        {35.5 - kFrame, "no countdown yet", [](const Scene& c) { return !c.screen->startedCountdown; }},
        {35.5, "the countdown", [](const Scene& c) { return c.countedDown() && c.pico().isDestroyed(); }},
    });
}

TEST_F(PlayStateTankTest, StressInLowQualityShowsTheWaitingTurnInsteadOfTheGunpointGirl) {
    // Set before story(), because the scene decides on its sprites while the screen is created;
    // TearDown() restores it.
    ClientPrefs::lowQuality = true;
    const Scene s = story("Stress");
    runTimeline(s, {
        {0, "no gunpoint girl; the turn visible on its first frame",
         [](const Scene& c) {
             // The gunpoint sprite is still among the driver's six, as runTimeline() requires, but
             // is never put on the screen, so its index is negative.
             return c.at(c.sprites[2]) < 0 && c.turn().alpha == 1 && c.turn().animation->paused() &&
                    c.turn().animation->curAnim()->curFrame() == 0;
         }},
        {15.2, "the turn starts", [](const Scene& c) { return !c.turn().animation->paused(); }},
    });
}

TEST_F(PlayStateTankTest, AnotherSongGetsOnlyTheCommonSetUpAndFinishesOnTheFirstCountedFrame) {
    auto chart = makeChart({{}});
    chart->set("stage", "tank");
    auto screen = play(chart);
    // Outside story mode play() has already begun the countdown. Clearing the flag makes the check
    // below prove that the scene's end started it.
    screen->startedCountdown = false;
    screen->tankIntro();  // as a script may call it
    EXPECT_FALSE(screen->camHUD->visible);
    EXPECT_LT(screen->dadGroup->alpha, 0.001);
    // The first update does not count time; the second does, and with no timed steps for this song
    // it ends the scene at once.
    step(2);  // the driver counts from its second update
    EXPECT_TRUE(screen->startedCountdown);
    EXPECT_TRUE(screen->camHUD->visible);
    EXPECT_EQ(screen->dadGroup->alpha, 1);
    // The handler must also have taken itself off the screen.
    for (const auto& member : screen->members) EXPECT_FALSE(std::dynamic_pointer_cast<CutsceneHandler>(member));
}

TEST_F(PlayStateTankTest, WithoutABackgroundCharacterTheScenesStillEndInTheCountdown) {
    struct Case {
        const char* song;
        double endSeconds;
    } cases[] = {{"Ugh", 12}, {"Guns", 11.5}, {"Stress", 35.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.song);
        const Scene s = story(c.song, false);
        // With no such character, the checks below must not call gf(), which would dereference
        // null.
        ASSERT_FALSE(s.screen->gf);
        // Each end is checked from both sides; for Guns that is about 11.483 s, with no countdown,
        // and then 11.5 s.
        runTimeline(s, {
            {c.endSeconds - kFrame, "no countdown yet", [](const Scene& x) { return !x.screen->startedCountdown; }},
            {c.endSeconds, "the countdown, every group shown",
             [](const Scene& x) {
                 return x.countedDown() && x.screen->gfGroup->alpha == 1 && x.screen->boyfriendGroup->alpha == 1;
             }},
        });
        // An empty state and one frame retire the finished screen before the next song builds its
        // own.
        flixel::FlxG::switchState(std::make_shared<flixel::FlxState>());
        step();
    }
}

}  // namespace
