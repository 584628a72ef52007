/*
 * Checks chart events from both ends: queued ones that fire as the song position passes them, and
 * single ones sent straight to triggerEventNote. Queuing matters apart from firing, because the
 * characters and props an event needs are built while the song loads, from the events found in the
 * chart. That is why several tests queue an event at 60 seconds, far beyond what they play, and
 * then trigger it by hand. Lua scripts write the events they hear into ScriptProbe::log, which
 * shows what reached them and in which order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "source/objects/BGSprite.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/shell/ClientPrefs.h"
#include "source/objects/PhillyGlow.h"
#include "tests/source/support/ScriptFixture.h"

namespace {

using testsupport::ScriptProbe;

class PlayStateEventsTest : public testsupport::ScriptFixture {
protected:
    // Builds one chart entry, a time in milliseconds followed by a list of events. Several events
    // may share that time, and each may leave out its values.
    static rt::Value ev(double time, std::initializer_list<rt::Array> list) {
        rt::Array entries;
        for (const rt::Array& e : list) entries.push_back(rt::Value::array(e));
        return rt::Value::array({time, rt::Value::array(entries)});
    }
    // The stage name is written into the chart before the screen is made, since loading picks the
    // stage and its props from there.
    std::shared_ptr<PlayState> onStage(const std::string& stage, const rt::Array& events = {}) {
        auto chart = makeChart({{}}, 100, 1.5, events);
        chart->set("stage", stage);
        return play(chart);
    }
};

TEST_F(PlayStateEventsTest, EventsFireInListOrderAtTheirTimesEachTellingTheScripts) {
    // The second round adds a script that sets its own lead for events. An event's time is moved
    // forward by the lead: 10000 becomes 9720 with the built-in 280 ms and 9500 with the script's
    // 500.
    for (bool hook : {false, true}) {
        SCOPED_TRACE(hook ? "with the script's lead" : "built-in lead");
        ScriptProbe::log.clear();
        if (hook) install("events/probe.lua", "luascripts/probe.lua");
        else write("luascripts/probe.lua", "");
        // Appends "name|value1|value2;" for each event. In the round with the probe script two
        // scripts log, so every entry appears twice.
        write("luascripts/log.lua",
              "function onEvent(n, a, b) setPropertyFromClass('testsupport.ScriptProbe', 'log', "
              "getPropertyFromClass('testsupport.ScriptProbe', 'log') .. n .. '|' .. a .. '|' .. b .. ';') end");
        auto screen = onStage("stage", {ev(-6000, {{"Past", "p", ""}}), ev(0, {{"First", "a", "b"}, {"Second"}}),
                                        ev(10000, {{"Kill Henchmen", "", ""}})});
        // The past event fired at the end of the loading, once per script that listens.
        const std::string past = hook ? "Past|p|;Past|p|;" : "Past|p|;";
        EXPECT_EQ(ScriptProbe::log, past);
        // The past event has left the queue, and the two events at time 0 count separately, so
        // "Kill Henchmen" is at index 2.
        ASSERT_EQ(screen->eventNotes.size(), 3u);
        EXPECT_DOUBLE_EQ(screen->eventNotes[2]->strumTime, hook ? 9500 : 9720);
        framesUntil([&] { return Conductor::songPosition >= 0; }, 400);
        // "Second" was given no values, and the scripts receive them as empty strings.
        const std::string both = hook ? "First|a|b;First|a|b;Second||;Second||;" : "First|a|b;Second||;";
        EXPECT_EQ(ScriptProbe::log, past + both);
        EXPECT_EQ(screen->eventNotes.size(), 1u);
        // Moves to an empty state so the old screen is gone before the next round changes the
        // scripts and clears the log.
        flixel::FlxG::switchState(std::make_shared<flixel::FlxState>());
        step();
    }
}

TEST_F(PlayStateEventsTest, ValuesAndSelectorsAreReadAsTheEventsSay) {
    auto screen = onStage("stage");
    // Text that is no number, zero and negative values all end up as 1, and a leading space is
    // ignored.
    struct GfSpeed {
        const char* value;
        int speed;
    } speeds[] = {{"0", 1}, {"abc", 1}, {"-3", 1}, {"3", 3}, {" 2", 2}};
    for (const auto& c : speeds) {
        screen->triggerEventNote("Set GF Speed", c.value, "");
        EXPECT_EQ(screen->gfSpeed, c.speed) << c.value;
    }

    // The name is trimmed and its case ignored. "bf" picks the boyfriend, "gf" or "1" the
    // girlfriend, and "3" both. A hold time that is negative, empty or not a number becomes 0.6
    // seconds.
    struct Hey {
        const char* who;
        const char* hold;
        bool gf, bf;
        double time;
    } heys[] = {{" GF ", "-1", true, false, 0.6}, {"3", "", true, true, 0.6}, {"bf", "1.5", false, true, 1.5},
                {"1", "x", true, false, 0.6}};
    for (const auto& c : heys) {
        // Both timers start at 0, so the one that was not addressed can be seen to stay untouched.
        screen->gf->heyTimer = screen->boyfriend->heyTimer = 0;
        screen->triggerEventNote("Hey!", c.who, c.hold);
        SCOPED_TRACE(c.who);
        EXPECT_DOUBLE_EQ(screen->gf->heyTimer, c.gf ? c.time : 0);
        EXPECT_DOUBLE_EQ(screen->boyfriend->heyTimer, c.bf ? c.time : 0);
    }

    // One number is enough to force the position, and the missing one counts as 0. Two empty
    // values give the camera back to the song.
    screen->triggerEventNote("Camera Follow Pos", "100", "");
    EXPECT_TRUE(screen->isCameraOnForcedPos);
    EXPECT_DOUBLE_EQ(screen->camFollow->x, 100);
    EXPECT_DOUBLE_EQ(screen->camFollow->y, 0);
    screen->triggerEventNote("Camera Follow Pos", "", "");
    EXPECT_FALSE(screen->isCameraOnForcedPos);

    screen->triggerEventNote("Play Animation", "singUP", "BF");
    EXPECT_EQ(screen->boyfriend->animation->curAnim()->name, "singUP");
    EXPECT_TRUE(screen->boyfriend->specialAnim);
    // "7" names nobody, so the animation goes to the opponent.
    screen->triggerEventNote("Play Animation", "singLEFT", "7");
    EXPECT_EQ(screen->dad->animation->curAnim()->name, "singLEFT");
    screen->triggerEventNote("Alt Idle Animation", "gf", "-alt");
    EXPECT_EQ(screen->gf->idleSuffix, "-alt");

    // The event's value multiplies the chart's speed and the player's setting: 1.5 × 1 × 2 = 3.
    ClientPrefs::gameplaySettings->set("scrollspeed", 1);
    screen->triggerEventNote("Change Scroll Speed", "2", "");
    EXPECT_DOUBLE_EQ(screen->songSpeed, 3);
    // At double playback a change over 1 second has to finish in 0.5 seconds to stay in time with
    // the song.
    screen->set_playbackRate(2);
    screen->triggerEventNote("Change Scroll Speed", "1", "1");
    ASSERT_TRUE(screen->songSpeedTween);
    EXPECT_DOUBLE_EQ(screen->songSpeedTween->duration, 0.5);
    screen->set_playbackRate(1);
    screen->songSpeedTween->cancel();

    screen->triggerEventNote("Set Property", "cameraSpeed", "2.5");
    EXPECT_DOUBLE_EQ(screen->cameraSpeed, 2.5);
    screen->triggerEventNote("Set Property", "boyfriend.alpha", "0.5");
    EXPECT_DOUBLE_EQ(screen->boyfriend->alpha, 0.5);

    // The first value is for the game camera and the second for the HUD, each written as
    // "duration, intensity".
    screen->triggerEventNote("Screen Shake", "0.5", "0.5, 0.01");
    step();
    EXPECT_EQ(screen->camGame->shakeOffsetX(), 0) << "a duration alone does nothing";
    // The two axes are added up because either may happen to be 0 in a given frame.
    EXPECT_NE(std::abs(screen->camHUD->shakeOffsetX()) + std::abs(screen->camHUD->shakeOffsetY()), 0);
}

TEST_F(PlayStateEventsTest, ConstantScrollIgnoresTheSpeedEventAndTheScriptsNeverSeeIt) {
    install("events/probe.lua", "luascripts/probe.lua");
    auto screen = onStage("stage");
    screen->songSpeedType = "constant";
    const double speed = screen->songSpeed;
    screen->triggerEventNote("Change Scroll Speed", "3", "");
    // An ordinary event straight after proves the scripts are listening, so the missing speed
    // event means it was held back.
    screen->triggerEventNote("Custom", "x", "");
    EXPECT_DOUBLE_EQ(screen->songSpeed, speed);
    EXPECT_EQ(ScriptProbe::log, "Custom|x|;");
}

TEST_F(PlayStateEventsTest, ChangeCharacterIsPreloadedAndAlwaysSetsTheFixedBarColours) {
    // The queued event is what puts "spooky" into the opponent's map during loading, long before
    // its own time.
    auto screen = onStage("stage", {ev(60000, {{"Change Character", "1", "spooky"}})});
    ASSERT_TRUE(screen->dadMap->has("spooky"));
    auto old = screen->dad;
    screen->triggerEventNote("Change Character", " Dad", "spooky");
    EXPECT_EQ(screen->dad->curCharacter, "spooky");
    // The replaced character is kept and made almost invisible instead of being removed.
    EXPECT_NEAR(old->alpha, 0.00001, 1e-9);
    EXPECT_EQ(screen->healthBar->emptyColor, 0xFFFF0000u);
    EXPECT_EQ(screen->healthBar->filledColor, 0xFF66FF33u);

    struct Kind {
        const char* value;
        const char* who;
    } kinds[] = {{"", "bf"}, {"0", "bf"}, {"5", "none"}, {"girlfriend", "gf"}};
    for (const auto& c : kinds) {
        SCOPED_TRACE(c.value);
        const std::string bf = screen->boyfriend->curCharacter, gf = screen->gf->curCharacter;
        // Wipes the bar's colours, so the check at the end proves that the event set them again,
        // even for "5", which changes nobody.
        screen->healthBar->createFilledBar(0, 0);
        screen->triggerEventNote("Change Character", c.value, "gf-car");
        EXPECT_EQ(screen->boyfriend->curCharacter, std::string(c.who) == "bf" ? "gf-car" : bf);
        EXPECT_EQ(screen->gf->curCharacter, std::string(c.who) == "gf" ? "gf-car" : gf);
        EXPECT_EQ(screen->healthBar->filledColor, 0xFF66FF33u);
    }
}

TEST_F(PlayStateEventsTest, SpotlightPropsAreBuiltPerQueuedEventAndItsZoomIsNotGuarded) {
    // Two queued events give four smoke sprites, two for each.
    auto screen = onStage("stage", {ev(60000, {{"Dadbattle Spotlight", "1", ""}}),
                                    ev(61000, {{"Dadbattle Spotlight", "0", ""}})});
    ASSERT_TRUE(screen->dadbattleLight);
    EXPECT_EQ(screen->dadbattleSmokes->length(), 4);
    const double zoom = screen->defaultCamZoom;
    // Turning the light on twice raises the zoom twice, 2 × 0.12 = 0.24. Turning it off takes away
    // a single 0.12, so half of the rise remains.
    screen->triggerEventNote("Dadbattle Spotlight", "1", "");
    screen->triggerEventNote("Dadbattle Spotlight", "1", "");
    EXPECT_NEAR(screen->defaultCamZoom, zoom + 0.24, 1e-9);
    EXPECT_TRUE(screen->dadbattleBlack->visible);
    screen->triggerEventNote("Dadbattle Spotlight", "3", "");
    const auto& bf = *screen->boyfriend;
    // The light is centred on the boyfriend: his midpoint less half its own width.
    EXPECT_DOUBLE_EQ(screen->dadbattleLight->x, bf.getGraphicMidpoint()->x - screen->dadbattleLight->width / 2);
    EXPECT_DOUBLE_EQ(screen->dadbattleLight->alpha, 0);
    // The light starts out dark and must have come up to 0.375 within ten frames.
    step(10);
    EXPECT_DOUBLE_EQ(screen->dadbattleLight->alpha, 0.375);
    screen->triggerEventNote("Dadbattle Spotlight", "", "");
    EXPECT_FALSE(screen->dadbattleLight->visible);
    EXPECT_NEAR(screen->defaultCamZoom, zoom + 0.12, 1e-9);
}

TEST_F(PlayStateEventsTest, LightEventsWithoutTheirPropsDoNothing) {
    // The philly stage has the glow's place but not the smoke; the default stage neither.
    for (const char* stage : {"stage", "philly"}) {
        auto screen = onStage(stage);
        const double zoom = screen->defaultCamZoom;
        // No glow event was queued, so the glow was not built. Triggering it must leave the light
        // index at -1, which stands for no colour.
        screen->triggerEventNote("Philly Glow", "1", "");
        screen->triggerEventNote("Philly Glow", "2", "");
        EXPECT_EQ(screen->phillyGlowGradient, nullptr);
        EXPECT_EQ(screen->curLightEvent, -1);
        if (std::string(stage) == "philly") screen->triggerEventNote("Dadbattle Spotlight", "1", "");
        EXPECT_DOUBLE_EQ(screen->defaultCamZoom, zoom);
    }
}

TEST_F(PlayStateEventsTest, PhillyGlowNeverRepeatsAColourAndBuildsParticlesInTheLastOne) {
    auto screen = onStage("philly", {ev(60000, {{"Philly Glow", "1", ""}})});
    ASSERT_TRUE(screen->phillyGlowGradient);
    // Members are drawn in list order. The gradient must come after the black layer, and the
    // particles before the windows, which in turn lie behind the street.
    EXPECT_LT(screen->indexOfBasic(screen->blammedLightsBlack), screen->indexOfBasic(screen->phillyGlowGradient));
    EXPECT_LT(screen->indexOfBasic(screen->phillyGlowParticles), screen->indexOfBasic(screen->phillyWindowEvent));
    EXPECT_LT(screen->indexOfBasic(screen->phillyWindowEvent), screen->indexOfBasic(screen->phillyStreet));
    int last = -1;
    for (int i = 0; i < 20; ++i) {
        screen->triggerEventNote("Philly Glow", "1", "");
        // Compares with the colour just before. A colour may come back later, but not twice in a
        // row.
        EXPECT_NE(screen->curLightEvent, last);
        last = screen->curLightEvent;
    }
    EXPECT_TRUE(screen->phillyGlowGradient->visible);
    screen->triggerEventNote("Philly Glow", "2", "");
    const int count = screen->phillyGlowParticles->length();
    // Particles come in three groups of 8 to 12, which gives a multiple of 3 between 24 and 36.
    EXPECT_TRUE(count >= 24 && count <= 36 && count % 3 == 0) << count;
    const auto colour = static_cast<std::uint32_t>(screen->phillyLightsColors[static_cast<std::size_t>(last)]);
    // The full alpha byte is added to the listed colour before comparing, since a particle's
    // colour is opaque.
    EXPECT_EQ(static_cast<std::uint32_t>(screen->phillyGlowParticles->members[0]->color.get()), colour | 0xFF000000u);
    screen->triggerEventNote("Philly Glow", "0", "");
    EXPECT_FALSE(screen->phillyGlowGradient->visible);
    EXPECT_EQ(screen->curLightEvent, -1);
}

}  // namespace
