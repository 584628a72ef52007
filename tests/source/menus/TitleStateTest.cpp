/*
 * Drives the title screen in two settings: inside a whole game started through Main, and as a
 * screen opened on a stepped test game whose intro can be walked beat by beat. What a visit does
 * hangs on static state that outlives the screen: FlashingState::leftState helps choose between
 * the warning and the intro, and TitleState::closedState marks a later showing. Such statics have
 * to be set before the screen is opened. Time moves by explicit steps, sixty to the second, so
 * waits and beats are written as step counts.
 */
#include "source/menus/TitleState.h"
#include "source/shell/ClientPrefs.h"

#include <gtest/gtest.h>

#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/Paths.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/ScratchRunDir.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/sound/FlxSound.h"
#include "tests/source/support/MenuFixture.h"
#include "tests/source/support/StartUpFixture.h"

class TitleStateTest : public testsupport::StartUpFixture {
protected:
    // A game on a 1280 × 720 window whose first screen is a title screen.
    std::shared_ptr<Main> startTitle() {
        // A test that needs the title to stay sets FlashingState::leftState to true first: with
        // the flag false and no saved flashing setting, the warning screen replaces the title
        // within a step.
        openWindow(1280, 720);
        auto m = Main::create();
        openfl::Lib::current()->addChild(m);
        return m;
    }
};

TEST_F(TitleStateTest, CreateRunsTheStartOfAVisit) {
    FlashingState::leftState = true;
    auto m = startTitle();
    auto game = gameOf(*m);
    ASSERT_TRUE(game);
    ASSERT_TRUE(std::dynamic_pointer_cast<TitleState>(game->state()));
    // The engine's sound keys are the title screen's lists.
    EXPECT_EQ(flixel::FlxG::sound->muteKeys, (std::vector<int>{48}));
    EXPECT_EQ(flixel::FlxG::sound->volumeDownKeys, (std::vector<int>{109, 189}));
    EXPECT_EQ(flixel::FlxG::sound->volumeUpKeys, (std::vector<int>{107, 187}));
    EXPECT_TRUE(PlayerSettings::player1 && PlayerSettings::player1->controls);
    EXPECT_EQ(flixel::FlxG::save->getName(), "tuneko");
    EXPECT_TRUE(DiscordClient::isInitialized);
}

// The first mod marked "|1" becomes current; a list of one disabled mod leaves none.
TEST_F(TitleStateTest, FirstEnabledModBecomesTheCurrentOne) {
    // In the first row "Off" is passed over for its 0, "First" matches, and "Second" is ignored
    // although it is enabled too: the search ends at the first hit.
    struct Case {
        const char* list;
        const char* current;
    } cases[] = {{"Off|0\nFirst|1\nSecond|1\n", "First"}, {"Off|0", ""}, {"Second|1", "Second"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // Every round starts a whole game in the same process, so statics such as
        // Paths::currentModDirectory would otherwise carry the previous round's answer into this
        // one.
        resetStatics();
        testsupport::ScratchRunDir dir("title");
        testsupport::ScratchRunDir::copy(std::string(VELDOR_RUN_DIR) + "/assets/images/gfDanceTitle.json",
                                         "assets/images/gfDanceTitle.json");
        testsupport::ScratchRunDir::write("modsList.txt", c.list);
        // All three folders exist in every round, so the outcome depends on the flags in
        // modsList.txt and not on a missing mod folder.
        for (const char* mod : {"Off", "First", "Second"}) testsupport::ScratchRunDir::makeFolder(std::string("mods/") + mod);
        FlashingState::leftState = true;
        auto m = startTitle();
        EXPECT_EQ(Paths::currentModDirectory, c.current);
        // The stage is shared between rounds. The old screen is destroyed and its Main taken off
        // before the next one is added, or two games would sit on it together.
        if (auto game = gameOf(*m); game && game->state()) game->state()->destroy();
        openfl::Lib::current()->removeChild(m);
        Paths::reset();
    }
}

TEST_F(TitleStateTest, FlashingWarningUntilTheSaveHoldsTheSetting) {
    struct Case {
        const char* name;
        // Says whether a setting is stored at all, not what it is: the value written below is
        // false, and it still suppresses the warning.
        bool savedFlashing;
        bool leftState;
        bool warning;
    };
    const Case cases[] = {
        {"first start", false, false, true},
        {"answered earlier in this run", false, true, false},
        {"setting saved", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetStatics();
        FlashingState::leftState = c.leftState;
        openWindow(1280, 720);
        if (c.savedFlashing) {
            flixel::FlxSave::setStorage(root_.string(), "", "");  // where the game will look
            // Storage is pointed at the test folder before binding, and the name matches the one
            // the game binds. The flush then writes the value out before Main starts and looks for
            // it.
            ASSERT_TRUE(flixel::FlxG::save->bind("tuneko"));
            flixel::FlxG::save->data->set("flashing", rt::Value(false));
            ASSERT_TRUE(flixel::FlxG::save->flush());
        }
        auto m = Main::create();
        openfl::Lib::current()->addChild(m);
        auto game = gameOf(*m);
        // The screen is examined after one step, which gives a switch from the title to the
        // warning time to take place.
        app_->step();
        EXPECT_EQ(std::dynamic_pointer_cast<FlashingState>(game->state()) != nullptr, c.warning);
        EXPECT_EQ(std::dynamic_pointer_cast<TitleState>(game->state()) != nullptr, !c.warning);
        // Rich presence starts only on a visit that goes on to the intro.
        EXPECT_EQ(DiscordClient::isInitialized, !c.warning);
        game->state()->destroy();
        openfl::Lib::current()->removeChild(m);
        std::error_code ec;
        // Wipes the save so that a setting written in this round cannot answer for a later start.
        // The error_code overload reports a failure without throwing.
        std::filesystem::remove_all(root_, ec);
    }
}

TEST_F(TitleStateTest, SecondVisitStartsNoSecondClientAndExitShutsItDown) {
    FlashingState::leftState = true;
    testsupport::LogCapture log;
    auto m = startTitle();
    auto& app = *app_;
    // Counted after the first visit has started the client. An unchanged count after the second
    // visit shows that it registered no further exit handler.
    std::size_t exitHandlers = app.onExit.size();
    auto game = gameOf(*m);
    game->requestSwitch(std::make_shared<TitleState>());
    app.step();
    ASSERT_TRUE(std::dynamic_pointer_cast<TitleState>(game->state()));
    EXPECT_EQ(log.count("Discord Client initialized"), 1);
    EXPECT_EQ(app.onExit.size(), exitHandlers);
    EXPECT_TRUE(app.requestExit(0));  // the handler shuts the client down and joins its thread
    // Checked after the exit, when the client's thread has been joined and can add no more lines
    // to the log.
    EXPECT_EQ(log.count("Discord Client started."), 1);
}

TEST_F(TitleStateTest, SavedVolumeBindingsReplaceTheTitleKeys) {
    auto m = startTitle();
    // Changing the map alone is not enough: reloadControls carries the new keys over, and it has
    // to reach both the title's static list and the engine's own, which are checked in turn.
    ClientPrefs::keyBinds->set("volume_mute", rt::Value::array({rt::Value(77), rt::Value(78)}));
    ClientPrefs::reloadControls();
    EXPECT_EQ(TitleState::muteKeys, (std::vector<int>{77, 78}));
    EXPECT_EQ(flixel::FlxG::sound->muteKeys, TitleState::muteKeys);
}

TEST_F(TitleStateTest, FieldsAndStaticsByName) {
    const rt::ClassInfo* cls = rt::resolveClass("TitleState");
    ASSERT_TRUE(cls);
    EXPECT_EQ(rt::getStatic(cls, "updateVersion"), rt::Value(""));
    EXPECT_TRUE(rt::setStatic(cls, "updateVersion", rt::Value("0.2.9")));
    // Read through the C++ name after a write through reflection, which shows that both reach the
    // same variable.
    EXPECT_EQ(TitleState::updateVersion, "0.2.9");
    EXPECT_TRUE(rt::getStatic(cls, "muteKeys").isArray());
    auto made = rt::createInstance(cls, {});
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(rt::getField(made.value, "mustUpdate"), rt::Value(false));
}

// The title on the gameplay fixture's stepped game, in a run folder with the built-in content.
class TitleIntroTest : public testsupport::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Set after the base set-up, so nothing done there can overwrite it.
        FlashingState::leftState = true;
    }
    std::shared_ptr<TitleState> openIntro() {
        auto title = open<TitleState>();
        // One second is 60 steps; the extra one makes sure the intro has begun when the title is
        // returned.
        step(61);  // the one-second wait before the intro
        return title;
    }
    static std::vector<std::string> rows(const TitleState& t) {
        std::vector<std::string> out;
        // Dereferences every member, so clearing the text must leave no null slots behind in the
        // group.
        for (const auto& r : t.textGroup->members) out.push_back(r->text.get());
        return out;
    }
};

TEST_F(TitleIntroTest, CreateReadsTheSaveAndWaitsASecond) {
    auto weeks = rt::Value::map();
    weeks.asMap()->set("tutorial", rt::Value(true));
    flixel::FlxG::save->data->set("weekCompleted", weeks);
    flixel::FlxG::save->flush();
    auto title = open<TitleState>();
    // The map saved above arrives in the story menu's static: opening the title is what loads it,
    // before any story menu exists.
    EXPECT_EQ(StoryMenuState::weekCompleted->get("tutorial"), rt::Value(true));
    ASSERT_TRUE(title->titleJSON);
    EXPECT_EQ(title->titleJSON->get("bpm"), rt::Value(100));
    EXPECT_EQ(title->curWacky.size(), 2u);
    EXPECT_FALSE(flixel::FlxG::mouse->visible);
    EXPECT_FALSE(TitleState::initialized);
    press({testsupport::key::ENTER});  // during the wait: nothing
    // Brackets the wait: 55 steps after the press are still too few, and five more complete the
    // second.
    step(55);
    EXPECT_FALSE(TitleState::initialized);
    EXPECT_FALSE(title->skippedIntro);
    step(5);
    EXPECT_TRUE(TitleState::initialized);
    ASSERT_TRUE(flixel::FlxG::sound->music);
    EXPECT_FALSE(title->skippedIntro);
    EXPECT_EQ(title->logoBl->x, (1280 - title->logoBl->width) / 2);  // centred whatever "titlex" says
    EXPECT_TRUE(title->newTitle);
}

// The intro script by beat: rows shown after each beat, and the extra logo on beats 8 and 9.
TEST_F(TitleIntroTest, IntroLinesByBeat) {
    auto title = openIntro();
    // Replaces the pair picked at creation with fixed text. The third entry proves that just two
    // parts are used: beat 10 shows the first, beat 12 adds the second and beat 13 clears them.
    title->curWacky = {"first part", "second part", "never shown"};
    struct Beat {
        int beat;
        std::vector<std::string> rows;
        bool logo;
    } beats[] = {
        {1, {}, false},
        {2, {"Veldor Engine By"}, false},
        {4, {"Veldor Engine By", "The Veldor Team"}, false},
        {5, {}, false},
        {6, {"The Newest Engine In", "Da"}, false},
        {8, {"The Newest Engine In", "Da", "Rain"}, true},
        {9, {}, false},
        {10, {"first part"}, false},
        {12, {"first part", "second part"}, false},
        {13, {}, false},
        {16, {"Veldor", "Engine", "1.0"}, false},
    };
    int at = 0;
    for (const Beat& b : beats) {
        // Beats missing from the table, such as 3 and 7, are still played here but not compared.
        // Going from row 2 to row 4 therefore calls beatHit twice.
        while (at < b.beat) {
            title->beatHit();
            ++at;
        }
        SCOPED_TRACE(b.beat);
        EXPECT_EQ(rows(*title), b.rows);
        EXPECT_EQ(title->ngSpr->visible.get(), b.logo);
        EXPECT_FALSE(title->skippedIntro);
    }
    // The second of the three rows: a start of 200 plus one row step of 60 gives 260.
    EXPECT_DOUBLE_EQ(title->textGroup->members[1]->y, 200 + 60 + 0.0);
    // The seventeenth beat ends the intro by itself, with no key pressed.
    title->beatHit();
    EXPECT_TRUE(title->skippedIntro);
}

// Beats come from the music: the first rows appear on beat 2 at 100 beats per minute.
TEST_F(TitleIntroTest, BeatsFollowTheMenuMusic) {
    auto title = openIntro();
    // A beat lasts 60 / 100 = 0.6 s, or 36 steps. Two beats take 72, and the six spare steps stay
    // well short of beat 3 at 108.
    step(36 * 2 + 6);
    EXPECT_EQ(title->sickBeats, 2);
    EXPECT_EQ(rows(*title), (std::vector<std::string>{"Veldor Engine By"}));
}

// One press reveals the scene, the next confirms; a second later the main menu.
TEST_F(TitleIntroTest, PressRevealsThenConfirms) {
    auto title = openIntro();
    press({testsupport::key::ENTER});
    EXPECT_TRUE(title->skippedIntro);
    EXPECT_FALSE(title->transitioning);
    // Skipping takes the credits group out of the screen's members altogether, so find runs to the
    // end.
    EXPECT_EQ(std::find(title->members.begin(), title->members.end(), title->credGroup), title->members.end());
    press({testsupport::key::ENTER});
    EXPECT_TRUE(title->transitioning);
    EXPECT_EQ(title->titleText->animation->curAnim()->name, "press");
    // A further press while the confirmation is running must not keep the main menu from opening.
    press({testsupport::key::ENTER});
    EXPECT_TRUE(stepUntilScreen("MainMenuState", 120));
    EXPECT_TRUE(TitleState::closedState);
}

// Later showings reveal the scene at once, show no intro text and keep the music playing.
TEST_F(TitleIntroTest, LaterShowingSkipsTheIntro) {
    openIntro();
    auto music = flixel::FlxG::sound->music;
    step(30);
    const double before = music->getTime();
    // Set by hand here; in a full run it is true once the title has led on to the main menu, as
    // the test above checks.
    TitleState::closedState = true;
    auto again = open<TitleState>();
    EXPECT_TRUE(again->skippedIntro);
    EXPECT_EQ(flixel::FlxG::sound->music, music);
    EXPECT_GE(music->getTime(), before);
    // 200 steps span more than five beats of 36 steps, yet the counter that drives the intro text
    // stays at 0.
    step(200);
    EXPECT_EQ(again->sickBeats, 0);
}

TEST_F(TitleIntroTest, BackgroundFromTheLayout) {
    struct Case {
        const char* layout;
        bool black;
    } cases[] = {{R"("backgroundSprite": "")", true}, {R"("backgroundSprite": "none")", true}, {R"("titlex": 5)", true},
                 {R"("backgroundSprite": "menuBG")", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        testsupport::ScratchRunDir::write("mods/images/gfDanceTitle.json", std::string("{\"bpm\": 100, ") + c.layout + "}");
        // This static is still true from the round before, so it is cleared to let each layout go
        // through the same first start.
        TitleState::initialized = false;
        auto title = openIntro();
        auto bg = std::dynamic_pointer_cast<flixel::FlxSprite>(title->members[0]);
        ASSERT_TRUE(bg);
        // The whole conjunction is compared with the expected flag: a black row needs colour and
        // both sizes to match, while the image row passes as soon as one of them differs.
        EXPECT_EQ(bg->fillColor() == 0xFF000000u && bg->width == 1280 && bg->height == 720, c.black);
        EXPECT_DOUBLE_EQ(bg->x, 0);
    }
}
