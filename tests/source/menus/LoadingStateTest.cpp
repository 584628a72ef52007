/*
 * Tests the static side of the loading step: choosing the asset folder, switching to the target
 * screen and registering the songs library. The folder request travels in the static
 * `StageData::forceNextDirectory`, is consumed by the step and ends up in `Paths::currentLevel`.
 * Library results come back as futures that carry either the library or an error.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/flixel/FlxG.h"
#include "platform/lime/utils/Assets.h"
#include "source/menus/LoadingState.h"
#include "source/shell/Paths.h"
#include "source/menus/FreeplayState.h"
#include "source/song/StageData.h"
#include "tests/source/support/GameplayFixture.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/CurrentScreen.h"

namespace {

class LoadingStateTest : public testsupport::GameplayFixture {};

TEST_F(LoadingStateTest, TheStepTakesTheRequestedFolderOnceAndHandsTheScreenBack) {
    struct Case {
        std::optional<std::string> requested;
        const char* logged;
        const char* level;
    } cases[] = {{"Week2", "Week2", "week2"}, {"", "shared", "shared"}, {std::nullopt, "shared", "shared"}};
    // "Week2" is logged as given but stored as "week2"; an empty request and an absent one both
    // fall back to "shared".
    for (const Case& c : cases) {
        StageData::forceNextDirectory = c.requested;
        auto target = std::make_shared<flixel::FlxState>();
        testsupport::LogCapture log;
        // The very same target comes back, so no loading screen is put in between.
        EXPECT_EQ(LoadingState::getNextState(target, true), target);
        EXPECT_EQ(log.count(std::string("Setting asset folder to ") + c.logged), 1);
        EXPECT_EQ(Paths::currentLevel.value_or(""), c.level);
        EXPECT_FALSE(StageData::forceNextDirectory.has_value()) << "the request is consumed";
    }
}

TEST_F(LoadingStateTest, LoadAndSwitchStateChangesScreens) {
    StageData::forceNextDirectory = "week1";
    LoadingState::loadAndSwitchState(std::make_shared<FreeplayState>());
    framesUntil([] { return testsupport::currentScreenClass() == "FreeplayState"; }, 200);
    EXPECT_EQ(testsupport::currentScreenClass(), "FreeplayState");
    EXPECT_EQ(Paths::currentLevel.value_or(""), "week1");
}

TEST_F(LoadingStateTest, TheSongsLibraryIsRegisteredOnceOrTheFutureSaysWhy) {
    // Already there: complete with it.
    auto ready = LoadingState::initSongsManifest();
    ASSERT_TRUE(ready->isComplete);
    EXPECT_EQ(ready->value.asObjectOf<lime::AssetLibrary>(), lime::Assets::getLibrary("songs"));

    const std::string bad = ::testing::TempDir() + "/songs-bad.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(bad) << "{ not json";
    struct Case {
        rt::Value path;
        const char* error;
    } cases[] = {{rt::Value("nowhere/songs.json"), "There is no asset library with an ID of \"songs\""},
                 {rt::Value(bad), "Cannot parse asset manifest for library \"songs\""}};
    for (const Case& c : cases) {
        // Unloaded first in each case, since a library that is still registered would complete the
        // future without reading the path.
        lime::Assets::unloadLibrary("songs");
        lime::Assets::libraryPaths()->set("songs", c.path);
        auto failed = LoadingState::initSongsManifest();
        // Failures arrive through the future rather than as an exception, so the caller has to
        // look at `isError`.
        EXPECT_TRUE(failed->isError);
        EXPECT_EQ(failed->error.toString(), c.error);
    }

    // Registered afresh from the run folder's manifest: the library's change event reaches the
    // registry's.
    lime::Assets::libraryPaths()->set("songs", "./manifest/songs.json");
    auto loaded = LoadingState::initSongsManifest();
    ASSERT_TRUE(loaded->isComplete);
    int changes = 0;
    lime::Assets::onChange()->add([&] { ++changes; });
    // Dispatched on the library while the listener sits on the registry. A count of 1 shows that
    // the two are linked, and linked just once.
    lime::Assets::getLibrary("songs")->onChange->dispatch();
    EXPECT_EQ(changes, 1);
}

}  // namespace
