// SongDataFixture: a scratch run folder (assets/, mods/, modsList.txt laid out by each test)
// with the class registry filled and the path, asset, stage, clock and week statics at their
// start values (and, when the gameplay screen's class is registered, its story statics).
// Fixture charts come from tests/fixtures/charts/.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/PlatformClasses.h"
#include "platform/lime/utils/Assets.h"
#include "runtime/reflect/Reflect.h"
#include "source/song/Conductor.h"
#include "source/shell/GameClasses.h"
#include "source/shell/Paths.h"
#include "source/song/StageData.h"
#include "source/song/WeekData.h"
#include "tests/source/support/ScratchRunDir.h"

namespace testsupport {

class SongDataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::registerClasses();
        registerGameClasses();
        resetStatics();
    }
    void TearDown() override { resetStatics(); }

    // Writes static [name] of the gameplay screen by name, as the menus do; false while that
    // class is not registered.
    static bool setPlayState(std::string_view name, const rt::Value& value) {
        const rt::ClassInfo* cls = rt::resolveClass("PlayState");
        return cls && rt::setStatic(cls, name, value);
    }
    static void resetStatics() {
        setPlayState("isStoryMode", false);
        setPlayState("storyWeek", 0);
        Paths::reset();
        lime::Assets::reset();
        StageData::reset();
        Conductor::reset();
        WeekData::reset();
    }
    // Copies fixture chart [name] to [to] in the scratch folder.
    static void copyChart(std::string_view name, const std::string& to) {
        ScratchRunDir::copy(std::string(VELDOR_FIXTURES) + "/charts/" + std::string(name), to);
    }

    ScratchRunDir dir_{"songdata"};
};

}  // namespace testsupport
