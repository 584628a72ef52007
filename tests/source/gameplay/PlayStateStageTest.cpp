/*
 * Starts a chart on each built-in stage, with low quality on and off, and checks which props
 * exist, how many there are and where they sit in the draw order around the character groups. A
 * second test fills the static note list of TankmenBG and prepares the run on one stage that has
 * the running group and one that lacks it. Both the quality setting and the note list are shared
 * static state, so a pass sets them before it starts its screen.
 */
#include <gtest/gtest.h>

#include "source/objects/BGSprite.h"
#include "source/objects/BackgroundDancer.h"
#include "source/objects/BackgroundGirls.h"
#include "source/shell/ClientPrefs.h"
#include "source/overlays/GameOverSubstate.h"
#include "source/objects/TankmenBG.h"
#include "tests/source/support/GameplayFixture.h"

namespace {

class PlayStateStageTest : public testsupport::GameplayFixture {};

TEST_F(PlayStateStageTest, EachBuiltInStageBuildsItsPropsWithLowQualityOnAndOff) {
    const char* stages[] = {"stage", "spooky", "philly", "limo", "mall", "mallEvil", "school", "schoolEvil", "tank"};
    for (bool lowQuality : {false, true}) {
        for (const char* stage : stages) {
            // Must be set before play(), because the props are chosen while the screen is being
            // created.
            ClientPrefs::lowQuality = lowQuality;
            auto chart = makeChart({{}});
            chart->set("stage", stage);
            auto screen = play(chart);
            SCOPED_TRACE(testing::Message() << stage << (lowQuality ? " low quality" : ""));
            ASSERT_EQ(PlayState::instance, screen);
            const std::string name = stage;
            // Members ahead of the group number exactly as many as its index, so this value
            // doubles as a prop count: on "stage" 5 with detail and 2 without, meaning three props
            // are dropped.
            const int gf = screen->indexOfBasic(screen->gfGroup);
            EXPECT_GT(gf, 0) << "props come before the characters";
            const bool detail = !lowQuality;
            if (name == "stage") {
                EXPECT_EQ(gf, detail ? 5 : 2);
            }
            if (name == "spooky") {
                // A failed ASSERT leaves the whole test, so the remaining stages are not tried; it
                // is used where the pointers are read next.
                ASSERT_TRUE(screen->halloweenBG && screen->halloweenWhite);
                EXPECT_GT(screen->indexOfBasic(screen->halloweenWhite), screen->indexOfBasic(screen->boyfriendGroup));
                EXPECT_TRUE(screen->precacheList->has("thunder_2"));
            }
            if (name == "philly") {
                EXPECT_TRUE(screen->phillyWindow && screen->phillyTrain && screen->phillyStreet);
                EXPECT_EQ(screen->phillyLightsColors.size(), 5u);
            }
            if (name == "limo") {
                ASSERT_TRUE(screen->limo && screen->fastCar);
                const int limo = screen->indexOfBasic(screen->limo);
                // A higher index is drawn later: the limo covers the background character while
                // the opponent stands on top of it.
                EXPECT_GT(limo, screen->indexOfBasic(screen->gfGroup));
                EXPECT_LT(limo, screen->indexOfBasic(screen->dadGroup));
                EXPECT_LT(screen->indexOfBasic(screen->fastCar), screen->indexOfBasic(screen->gfGroup));
                // Comparing with detail checks both directions: the prop is there in full quality
                // and null in low quality.
                EXPECT_EQ(screen->limoMetalPole != nullptr, detail);
                EXPECT_EQ(screen->grpLimoParticles != nullptr, detail);
                EXPECT_EQ(screen->precacheList->has("dancerdeath"), detail);
                if (detail) {
                    ASSERT_EQ(screen->grpLimoDancers->length(), 5);
                    EXPECT_DOUBLE_EQ(screen->grpLimoDancers->members[4]->x, 1650);
                    EXPECT_DOUBLE_EQ(screen->limoCorpse->y, 90);
                }
            }
            if (name == "mall") {
                EXPECT_TRUE(screen->bottomBoppers && screen->santa);
                EXPECT_EQ(screen->upperBoppers != nullptr, detail);
            }
            if (name == "school" || name == "schoolEvil") {
                EXPECT_EQ(GameOverSubstate::characterName, "bf-pixel-dead");
                EXPECT_EQ(GameOverSubstate::loopSoundName, "gameOver-pixel");
            }
            if (name == "school") {
                EXPECT_EQ(screen->bgGirls != nullptr, detail);
            }
            if (name == "schoolEvil") {
                EXPECT_EQ(screen->bgGhouls != nullptr, detail);
            }
            if (name == "tank") {
                ASSERT_TRUE(screen->tankGround && screen->tankmanRun && screen->foregroundSprites);
                EXPECT_EQ(screen->foregroundSprites->length(), detail ? 6 : 3);
                EXPECT_EQ(screen->tankWatchtower != nullptr, detail);
                EXPECT_GT(screen->indexOfBasic(screen->foregroundSprites), screen->indexOfBasic(screen->boyfriendGroup));
            }
            if (name != "tank") {
                EXPECT_EQ(screen->tankmanRun, nullptr);
            }
        }
    }
}

TEST_F(PlayStateStageTest, TheSpeakerCharactersTankmenRunOnlyWhereTheirGroupIs) {
    // The speaker's notes: [time ms, direction]; about one in six becomes a running tankman.
    auto notesList = std::make_shared<rt::Array>();
    // Times run from 1000 to 6900 ms and the directions cycle through 0 to 3.
    for (int i = 0; i < 60; ++i) notesList->push_back(rt::Value::array({1000.0 + 100 * i, i % 4}));
    TankmenBG::animationNotes = notesList;
    for (const char* stage : {"tank", "stage"}) {
        auto chart = makeChart({{}});
        chart->set("stage", stage);
        auto screen = play(chart);
        SCOPED_TRACE(stage);
        screen->prepareTankmenRun();
        if (std::string(stage) == "tank") {
            // Which notes are picked varies, so the bounds are loose: one in six of 60 is about
            // ten. At least two are needed because members 0 and 1 are read below.
            ASSERT_GE(screen->tankmanRun->length(), 2);
            EXPECT_LT(screen->tankmanRun->length(), 30);
            // The first tankman's time of 10 comes from no note, as the earliest note is at 1000;
            // the second is the first one taken from the list.
            EXPECT_DOUBLE_EQ(screen->tankmanRun->members[0]->strumTime, 10);
            EXPECT_GE(screen->tankmanRun->members[1]->strumTime, 1000);
        } else {
            EXPECT_EQ(screen->tankmanRun, nullptr) << "nothing is added to a group that does not exist";
        }
    }
    // The list outlives the test, so it is emptied for whatever runs next.
    TankmenBG::animationNotes = std::make_shared<rt::Array>();
}

}  // namespace
