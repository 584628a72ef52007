/*
 * Calls the play screen's section and beat handlers directly and checks what they do to the
 * camera, the characters, the health icons and the tempo. Each test sets the section or beat
 * counter itself before the call, so no music has to play up to that point. Expected positions and
 * zooms are worked out from values read off the live screen, which keeps them independent of
 * sprite sizes and stage data.
 */
#include <gtest/gtest.h>

#include "platform/flixel/FlxG.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/objects/HealthIcon.h"
#include "tests/source/support/GameplayFixture.h"

namespace {

class PlayStateCameraTest : public testsupport::GameplayFixture {};

rt::ArrayRef pair(double x, double y) { return rt::Value::array({x, y}).asArray(); }

TEST_F(PlayStateCameraTest, EachSectionAimsTheCameraAtItsSinger) {
    // The last row asks for a girlfriend section on a screen without her, and the camera falls
    // back to the side that mustHit names.
    struct Case {
        bool mustHit, gfSection, withGf;
        const char* singer;
    } cases[] = {
        {true, false, true, "boyfriend"}, {false, false, true, "dad"}, {false, true, true, "gf"}, {true, true, false, "boyfriend"},
    };
    for (const Case& c : cases) {
        auto chart = makeChart({Section{{}, c.mustHit, c.gfSection}});
        auto screen = play(chart);
        if (!c.withGf) screen->gf = nullptr;
        // Both sides get the same pair, so the sign shows in the result: the x value is subtracted
        // for the player and added for the opponent.
        screen->boyfriend->cameraPosition = pair(50, -20);
        screen->dad->cameraPosition = pair(50, -20);
        if (screen->gf) screen->gf->cameraPosition = pair(7, 3);
        screen->boyfriendCameraOffset = {10, 5};
        screen->opponentCameraOffset = {10, 5};
        screen->girlfriendCameraOffset = {1, 2};
        screen->curSection = 0;
        screen->moveCameraSection();

        SCOPED_TRACE(c.singer);
        const std::string singer = c.singer;
        Character& who = singer == "boyfriend" ? *screen->boyfriend : singer == "dad" ? *screen->dad : *screen->gf;
        auto mid = who.getGraphicMidpoint();
        // Player: x − 100 − 50 + 10, y − 100 − 20 + 5; opponent: x + 150 + 50 + 10, y − 100 − 20 + 5.
        const double x = singer == "boyfriend" ? mid->x - 140 : singer == "dad" ? mid->x + 210 : mid->x + 8;
        // The girlfriend has no fixed margin: her own position (7, 3) plus the offset (1, 2) gives
        // 8 across and 5 down.
        const double y = singer == "gf" ? mid->y + 5 : mid->y - 115;
        EXPECT_NEAR(screen->camFollow->x, x, 1e-9);
        EXPECT_NEAR(screen->camFollow->y, y, 1e-9);
    }
}

TEST_F(PlayStateCameraTest, CharactersDanceOnTheirBeatsUnlessSinging) {
    // She dances when the beat divides by gfSpeed times danceEveryNumBeats. Both 2 × 1 and 1 × 2
    // give beats 2 and 4, while 1 × 1 gives every beat.
    struct Case {
        int gfSpeed, every;
        std::vector<bool> dancesOnBeats1To4;
    } cases[] = {{2, 1, {false, true, false, true}}, {1, 2, {false, true, false, true}}, {1, 1, {true, true, true, true}}};
    for (const Case& c : cases) {
        auto screen = play(makeChart({{}}));
        screen->gfSpeed = c.gfSpeed;
        screen->gf->danceEveryNumBeats = c.every;
        // beatHit skips a beat it has already handled, so the last one must lie before beat 1.
        screen->lastBeatHit = 0;
        for (int beat = 1; beat <= 4; ++beat) {
            // Each dance flips this flag, so a changed value means she danced on this beat.
            const bool before = screen->gf->danced;
            screen->curBeat = beat;
            screen->beatHit();
            EXPECT_EQ(screen->gf->danced != before, c.dancesOnBeats1To4[beat - 1])
                << "gfSpeed " << c.gfSpeed << " every " << c.every << " beat " << beat;
        }
        EXPECT_EQ(screen->lastBeatHit, 4);
    }

    // A sing pose still current on the beat is kept; a beat already handled is not run again.
    auto screen = play(makeChart({{}}));
    screen->boyfriend->danceEveryNumBeats = 1;
    screen->boyfriend->playAnim("singLEFT", true);
    screen->lastBeatHit = 0;
    screen->curBeat = 1;
    screen->beatHit();
    EXPECT_EQ(screen->boyfriend->animation->curAnim()->name, "singLEFT");
    EXPECT_DOUBLE_EQ(screen->iconP1->scale->x, 1.2) << "the icons bop";
    // Back to normal size, so a second bop for the same beat would show up as 1.2 again.
    screen->iconP1->scale->set(1, 1);
    screen->beatHit();
    EXPECT_DOUBLE_EQ(screen->iconP1->scale->x, 1);
}

TEST_F(PlayStateCameraTest, ASectionBopsTheCamerasAndChangesTheTempo) {
    auto chart = makeChart({{}, {}});
    // The change is written into the chart's second section before the song is played, and the
    // cases below all share that chart.
    auto second = (*chart->get("notes").asArray())[1].asMap();
    second->set("changeBPM", true);
    second->set("bpm", 150);
    // The zoom bop needs both the screen's flag and the player's preference; the tempo change
    // happens in every row.
    struct Case {
        bool zooming, camZooms;
        double bop;
    } cases[] = {{true, true, 0.015}, {false, true, 0}, {true, false, 0}};
    for (const Case& c : cases) {
        ClientPrefs::camZooms = c.camZooms;
        auto screen = play(chart);
        screen->camZooming = c.zooming;
        const double zoom = flixel::FlxG::camera()->zoom;
        screen->curSection = 1;
        screen->sectionHit();
        EXPECT_NEAR(flixel::FlxG::camera()->zoom - zoom, c.bop, 1e-9);
        EXPECT_DOUBLE_EQ(Conductor::bpm, 150);
        // At 150 beats a minute a beat lasts 60000 / 150 = 400 ms, and a step is a quarter of
        // that.
        EXPECT_DOUBLE_EQ(Conductor::crochet, 400);
        EXPECT_DOUBLE_EQ(Conductor::stepCrochet, 100);
        // The tempo is static and would outlive this screen.
        Conductor::changeBPM(100);
    }
}

}  // namespace
