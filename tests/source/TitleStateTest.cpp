/*
 * Starts the game by adding Main to the stage and checks what the title screen leaves behind in
 * the engine, the save, the mod paths and the Discord client. Much of this lives in statics, so
 * FlashingState::leftState and saved settings have to be in place before Main is added. Screen
 * changes requested later take effect on an application step, which is why tests step before
 * looking at the state again.
 */
#include "source/TitleState.h"

#include <gtest/gtest.h>

#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/reflect/Reflect.h"
#include "source/Paths.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/ScratchRunDir.h"
#include "tests/source/support/StartUpFixture.h"

class TitleStateTest : public testsupport::StartUpFixture {
protected:
    // A game on a 1280 × 720 window whose first screen is a title screen.
    std::shared_ptr<Main> startTitle() {
        // The window comes first; Main is added to the stage afterwards. Callers keep the returned
        // pointer to find the game and to take it off the stage again.
        openWindow(1280, 720);
        auto m = Main::create();
        openfl::Lib::current()->addChild(m);
        return m;
    }
};

TEST_F(TitleStateTest, CreateRunsTheStartOfAVisit) {
    // With nothing saved, an unanswered warning would lead on to FlashingState instead of staying
    // on the title.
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

TEST_F(TitleStateTest, FirstEnabledModBecomesTheCurrentOne) {
    testsupport::ScratchRunDir dir("title");
    // Each line is a folder name and a flag, 1 for enabled. "Off" is skipped although it comes
    // first, and of the two enabled mods the earlier line wins.
    testsupport::ScratchRunDir::write("modsList.txt", "Off|0\nFirst|1\nSecond|1\n");
    testsupport::ScratchRunDir::makeFolder("mods/First");
    testsupport::ScratchRunDir::makeFolder("mods/Second");
    FlashingState::leftState = true;
    auto m = startTitle();
    EXPECT_EQ(Paths::currentModDirectory, "First");
    // The chosen mod sits in a static of Paths, which outlives the game object, so Paths is reset
    // once the game is off the stage.
    openfl::Lib::current()->removeChild(m);
    Paths::reset();
}

TEST_F(TitleStateTest, FlashingWarningUntilTheSaveHoldsTheSetting) {
    struct Case {
        const char* name;
        bool savedFlashing;
        bool leftState;
        bool warning;
    };
    // The warning shows only if it was neither answered in this run nor settled by a saved
    // setting.
    const Case cases[] = {
        {"first start", false, false, true},
        {"answered earlier in this run", false, true, false},
        {"setting saved", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row is a start of its own within one test. The reset comes before leftState is set
        // so that it can't undo the row's value.
        resetStatics();
        FlashingState::leftState = c.leftState;
        openWindow(1280, 720);
        if (c.savedFlashing) {
            flixel::FlxSave::setStorage(root_.string(), "", "");  // where the game will look
            ASSERT_TRUE(flixel::FlxG::save->bind("tuneko"));
            // The value stored is false, yet the warning stays away: what counts is that the key
            // exists, not what it says.
            flixel::FlxG::save->data->set("flashing", rt::Value(false));
            ASSERT_TRUE(flixel::FlxG::save->flush());
        }
        auto m = Main::create();
        openfl::Lib::current()->addChild(m);
        auto game = gameOf(*m);
        // Lets a switch requested during the start take place before the screen is examined.
        app_->step();
        EXPECT_EQ(std::dynamic_pointer_cast<FlashingState>(game->state()) != nullptr, c.warning);
        EXPECT_EQ(std::dynamic_pointer_cast<TitleState>(game->state()) != nullptr, !c.warning);
        // Rich presence starts only on a visit that goes on to the intro.
        EXPECT_EQ(DiscordClient::isInitialized, !c.warning);
        game->state()->destroy();
        openfl::Lib::current()->removeChild(m);
        // The folder holds the save of this row and must not reach another start. The error_code
        // form keeps a failed removal from throwing.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
}

TEST_F(TitleStateTest, SecondVisitStartsNoSecondClientAndExitShutsItDown) {
    FlashingState::leftState = true;
    // Capturing starts before the game does, so the line of the first visit is counted too.
    testsupport::LogCapture log;
    auto m = startTitle();
    auto& app = *app_;
    // Taken after the first visit has added its handler; an unchanged count after the second visit
    // shows that no further one was added.
    std::size_t exitHandlers = app.onExit.size();
    auto game = gameOf(*m);
    game->requestSwitch(std::make_shared<TitleState>());
    app.step();
    ASSERT_TRUE(std::dynamic_pointer_cast<TitleState>(game->state()));
    EXPECT_EQ(log.count("Discord Client initialized"), 1);
    EXPECT_EQ(app.onExit.size(), exitHandlers);
    EXPECT_TRUE(app.requestExit(0));  // the handler shuts the client down and joins its thread
    // Checked only after the exit, since the client's thread has been joined by then and can no
    // longer be about to log.
    EXPECT_EQ(log.count("Discord Client started."), 1);
}

TEST_F(TitleStateTest, SavedVolumeBindingsReplaceTheTitleKeys) {
    auto m = startTitle();
    ClientPrefs::keyBinds->set("volume_mute", rt::Value::array({rt::Value(77), rt::Value(78)}));
    // Passes the changed bindings on to both the title's static list and the engine's sound keys.
    ClientPrefs::reloadControls();
    EXPECT_EQ(TitleState::muteKeys, (std::vector<int>{77, 78}));
    EXPECT_EQ(flixel::FlxG::sound->muteKeys, TitleState::muteKeys);
}

TEST_F(TitleStateTest, FieldsAndStaticsByName) {
    const rt::ClassInfo* cls = rt::resolveClass("TitleState");
    ASSERT_TRUE(cls);
    EXPECT_EQ(rt::getStatic(cls, "updateVersion"), rt::Value(""));
    EXPECT_TRUE(rt::setStatic(cls, "updateVersion", rt::Value("0.2.9")));
    // Reading the C++ member after a write by name shows that both reach the same variable.
    EXPECT_EQ(TitleState::updateVersion, "0.2.9");
    EXPECT_TRUE(rt::getStatic(cls, "muteKeys").isArray());
    auto made = rt::createInstance(cls, {});
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(rt::getField(made.value, "mustUpdate"), rt::Value(false));
}
