// StartUpFixture: for tests of the program's start-up. Save slots live in a fresh temporary
// root; the statics that start-up touches (settings, scores, players, the title screen's keys,
// rich presence, the frame-rate counter, the asset registry) start and end at their start
// values, and whatever a test put on the shared root container is taken off again.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxGame.h"
#include "platform/flixel/FlxState.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/lime/utils/Assets.h"
#include "platform/openfl/Lib.h"
#include "platform/openfl/display/Application.h"
#include "source/shell/ApplicationMain.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/DiscordClient.h"
#include "source/menus/FlashingState.h"
#include "source/shell/GameClasses.h"
#include "source/shell/Highscore.h"
#include "source/shell/Main.h"
#include "source/input/PlayerSettings.h"
#include "source/menus/TitleState.h"

namespace testsupport {

class StartUpFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::registerClasses();
        registerGameClasses();
        root_ = std::filesystem::temp_directory_path() / ("veldor-start-" + std::to_string(std::random_device{}()));
        resetStatics();
    }
    void TearDown() override {
        if (auto root = openfl::Lib::current()) {
            while (root->numChildren() > 0) {
                auto child = root->getChildAt(root->numChildren() - 1);
                if (auto m = std::dynamic_pointer_cast<Main>(child))
                    for (int i = 0; i < m->numChildren(); ++i)
                        if (auto g = std::dynamic_pointer_cast<flixel::FlxGame>(m->getChildAt(i)); g && g->state())
                            g->state()->destroy();
                root->removeChild(child);
            }
        }
        if (flixel::FlxG::save) flixel::FlxG::save->destroy();
        flixel::FlxG::save = std::make_shared<flixel::FlxSave>();
        resetStatics();
        ApplicationMain::app.reset();
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    static void resetStatics() {
        DiscordClient::reset();
        ClientPrefs::reset();
        Highscore::reset();
        PlayerSettings::reset();
        TitleState::reset();
        FlashingState::leftState = false;
        flixel::FlxTransitionableState::skipNextTransIn = false;
        flixel::FlxTransitionableState::skipNextTransOut = false;
        Main::fpsVar.reset();
        lime::Assets::reset();
    }
    // Headless options on the stepped clock with this test's save root.
    lime::EngineOptions options() const {
        auto o = lime::EngineOptions::headless();
        o.saveRoot = root_.string();
        return o;
    }
    // A headless application whose window (and stage) is [width] × [height] window pixels.
    openfl::Application& openWindow(int width, int height) {
        app_ = std::make_shared<openfl::Application>(options());
        lime::WindowAttributes a;
        a.width = width;
        a.height = height;
        app_->createWindow(a);
        return *app_;
    }
    // The game object under [main].
    static std::shared_ptr<flixel::FlxGame> gameOf(Main& main) {
        for (int i = 0; i < main.numChildren(); ++i)
            if (auto g = std::dynamic_pointer_cast<flixel::FlxGame>(main.getChildAt(i))) return g;
        return nullptr;
    }

    std::filesystem::path root_;
    std::shared_ptr<openfl::Application> app_;
};

}  // namespace testsupport
