// PrefsFixture: a headless game on the stepped clock whose save slots live in a fresh temporary
// root, with the main slot bound as "tuneko", and the settings, scores and players at their
// start values. Helpers press keys and controller buttons and step frames.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/PlatformClasses.h"
#include "platform/backend/headless/HeadlessWindow.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/gamepad/FlxGamepadManager.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/flixel/util/FlxSave.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/GameClasses.h"
#include "source/shell/Highscore.h"
#include "source/input/PlayerSettings.h"

namespace testsupport {

class PrefsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::registerClasses();
        registerGameClasses();
        root_ = std::filesystem::temp_directory_path() / ("veldor-prefs-" + std::to_string(std::random_device{}()));
        auto options = lime::EngineOptions::headless();
        options.saveRoot = root_.string();
        adjustOptions(options);
        host_ = std::make_unique<flixel::GameHost>(options);
        // Controllers stay connected across games; each test starts with none.
        flixel::FlxG::gamepads = std::make_shared<flixel::FlxGamepadManager>();
        resetStatics();
        flixel::FlxG::save = std::make_shared<flixel::FlxSave>();
        bindMainSave();
    }
    void TearDown() override {
        flixel::FlxG::save->destroy();
        flixel::FlxG::save = std::make_shared<flixel::FlxSave>();
        resetStatics();
        host_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A fixture that draws in a real window changes the engine options here.
    virtual void adjustOptions(lime::EngineOptions&) {}
    static void resetStatics() {
        ClientPrefs::reset();
        Highscore::reset();
        PlayerSettings::reset();
        CoolUtil::reset();
    }
    // (Re)binds FlxG.save to "tuneko", reading its file again as a new run would.
    static void bindMainSave() { ASSERT_TRUE(flixel::FlxG::save->bind("tuneko")); }
    // What a restart does to this state: statics back to their defaults, the slot read again.
    static void restart() {
        resetStatics();
        bindMainSave();
    }

    void step(int frames = 1) { host_->run(frames); }
    void keyDown(int code) { host_->keyDown(code); }
    void keyUp(int code) { host_->keyUp(code); }
    // Queues a controller event for the next frame (device: the backend's device number).
    void pad(backend::InputEventKind kind, int device, int code = 0) {
        backend::InputEvent e;
        e.kind = kind;
        e.device = device;
        e.code = code;
        host_->queue(e);
    }

    std::filesystem::path root_;
    std::unique_ptr<flixel::GameHost> host_;
};

}  // namespace testsupport
