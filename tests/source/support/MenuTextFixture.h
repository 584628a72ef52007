// MenuTextFixture: a scratch run folder holding the small letter and check box atlases, fresh
// asset caches and the game's classes registered, for the sprite-font and widget tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"
#include "source/shell/GameClasses.h"
#include "source/shell/Paths.h"
#include "tests/source/support/LetterAtlas.h"
#include "tests/source/support/ScratchRunDir.h"

namespace testsupport {

class MenuTextFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::registerClasses();
        registerGameClasses();
        Paths::reset();
        flixel::FlxG::bitmap->reset();
        writeLetterAtlas();
        writeCheckboxAtlas();
    }
    void TearDown() override {
        Paths::reset();
        flixel::FlxG::bitmap->reset();
    }
    ScratchRunDir dir_{"menutext"};
};

}  // namespace testsupport
