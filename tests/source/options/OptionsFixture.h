// OptionsFixture: the gameplay fixture's headless game in the run folder, with the built-in key
// bindings kept as defaults, the player's controls bound and the options screens' statics at
// their start values. Helpers press and hold keys, move the mouse and open a page over a new
// options hub.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "platform/backend/InputEvent.h"
#include "platform/flixel/FlxG.h"
#include "source/shell/ClientPrefs.h"
#include "source/input/PlayerSettings.h"
#include "source/options/ControlsSubState.h"
#include "source/options/OptionsState.h"
#include "source/shell/Paths.h"
#include "tests/source/support/GameplayFixture.h"

namespace testsupport {

namespace key {
constexpr int kEnter = 13, kEscape = 27, kShift = 16, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kR = 82, kJ = 74,
              kW = 87;
}

class OptionsFixture : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        resetOptionStatics();
        ClientPrefs::loadDefaultKeys();
        PlayerSettings::init();
        // The asset folder that the loading step selects for the built-in stage.
        Paths::setCurrentLevel("shared");
    }
    void TearDown() override {
        resetOptionStatics();
        GameplayFixture::TearDown();
    }
    static void resetOptionStatics() {
        options::OptionsState::curSelected = 0;
        options::ControlsSubState::curSelected = 1;
        options::ControlsSubState::curAlt = false;
    }
    // Presses [codes] together for one frame, then lets them go in the next.
    void press(std::initializer_list<int> codes) {
        for (int c : codes) keyDown(c);
        step();
        for (int c : codes) keyUp(c);
        step();
    }
    // Holds [code] for [frames] frames, then releases it in the next frame.
    void hold(int code, int frames) {
        keyDown(code);
        step(frames);
        keyUp(code);
        step();
    }
    void mouse(backend::InputEventKind kind, double x = 0, double y = 0) {
        backend::InputEvent e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.button = 0;
        host_->window()->queue(e);
    }
    // A new options hub shown at once.
    std::shared_ptr<options::OptionsState> openHub() {
        auto hub = std::make_shared<options::OptionsState>();
        showAtOnce(hub);
        return hub;
    }
    // [page] opened over a new hub, past the frames that ignore ACCEPT.
    template <class Page>
    std::shared_ptr<Page> openPage(std::shared_ptr<Page> page) {
        auto hub = openHub();
        hub->openSubState(page);
        step(6);
        return page;
    }
    static rt::Value saved(std::string_view key) { return flixel::FlxG::save->data->get(key); }
};

}  // namespace testsupport
