// SongDataFixture: a scratch run folder (assets/, mods/, modsList.txt laid out by each test)
// with the class registry filled and the path, asset, stage, clock and week statics at their
// start values, the gameplay screen's story statics among them.
// Fixture charts come from tests/fixtures/charts/.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/PlatformClasses.h"
#include "platform/lime/utils/Assets.h"
#include "runtime/reflect/Reflect.h"
#include "source/gameplay/PlayStateStatics.h"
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

    static void resetStatics() {
        PlayStateStatics::isStoryMode = false;
        PlayStateStatics::storyWeek = 0;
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
