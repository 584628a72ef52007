// MenuFixture: the gameplay fixture's headless game in a scratch run folder that hard-links the
// build's built-in assets and manifests, with only the tutorial and the first week in the week
// list, so a test can add its own week files and mods beside them; the menus' statics start at their start values and player 1 has controls. Helpers press
// keys for one frame, show a screen at once and run frames until a given screen is current.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/flixel/FlxG.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/Achievements.h"
#include "source/shell/CoolUtil.h"
#include "source/menus/FlashingState.h"
#include "source/menus/FreeplayState.h"
#include "source/menus/MainMenuState.h"
#include "source/menus/StoryMenuState.h"
#include "source/menus/TitleState.h"
#include "source/song/WeekData.h"
#include "tests/source/support/GameplayFixture.h"
#include "tests/source/support/ScratchRunDir.h"

namespace testsupport {

namespace key {
constexpr int ENTER = 13, ESCAPE = 27, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, SHIFT = 16, CONTROL = 17, R = 82;
}

class MenuFixture : public GameplayFixture {
protected:
    void SetUp() override {
        scratch_ = std::make_unique<ScratchRunDir>("menus");
        for (const char* folder : {"assets", "manifest"})
            // Hard links, not a linked folder: content that links out of the game folder is refused.
            std::filesystem::copy(std::filesystem::path(VELDOR_RUN_DIR) / folder, folder,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::create_hard_links);
        // The menus are tested over the built-in tutorial and first week; the tests add their own.
        for (const auto& entry : std::filesystem::directory_iterator("assets/weeks")) {
            const std::string name = entry.path().filename().string();
            if (name != "tutorial.json" && name != "week1.json") std::filesystem::remove(entry.path());
        }
        ScratchRunDir::write("assets/weeks/weekList.txt", "tutorial\nweek1\n");
        ScratchRunDir::makeFolder("mods");
        GameplayFixture::SetUp();
        resetMenus();
        PlayerSettings::init();
    }
    void TearDown() override {
        GameplayFixture::TearDown();
        resetMenus();
        scratch_.reset();
    }
    static void resetMenus() {
        StoryMenuState::reset();
        FreeplayState::reset();
        MainMenuState::curSelected = 0;
        TitleState::reset();
        Achievements::reset();
        WeekData::reset();
        FlashingState::leftState = false;
        CoolUtil::difficulties = std::make_shared<rt::Array>(*CoolUtil::defaultDifficulties);
    }
    // The class name of the current screen.
    static std::string screenName() {
        auto s = flixel::FlxG::state();
        return s ? std::string(rt::getClassName(rt::Value(std::static_pointer_cast<rt::Object>(s)))) : std::string();
    }
    // Runs frames until [name] is the current screen; false when it is not after [limit] frames.
    bool stepUntilScreen(const std::string& name, int limit = 300) {
        framesUntil([&] { return screenName() == name; }, limit);
        return screenName() == name;
    }
    // A new [T] shown at once; the frame that creates it has run.
    template <class T>
    std::shared_ptr<T> open() {
        auto screen = std::make_shared<T>();
        showAtOnce(screen);
        return screen;
    }
    // A week file in the mods root, its members given as JSON text.
    static void writeWeek(const std::string& name, const std::string& members) {
        ScratchRunDir::write("mods/weeks/" + name + ".json", "{" + members + "}");
    }
    std::unique_ptr<ScratchRunDir> scratch_;
};

}  // namespace testsupport
