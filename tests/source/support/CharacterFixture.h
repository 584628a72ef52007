// CharacterFixture: the beat fixture's headless game (stepped clock, PlayState stand-in) in a
// scratch run folder, with fresh path, graphic and character statics. Characters come from
// tests/fixtures/characters/ (a sprite-sheet and a packer-text character) and are installed
// under mods/ or assets/ with a blank image of the atlas's size; a test may edit the file first.
// BuiltInContentFixture: the run folder's own content instead, for the built-in characters and props.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"
#include "platform/lime/utils/Assets.h"
#include "platform/openfl/display/BitmapData.h"
#include "runtime/json/Json.h"
#include "source/objects/Character.h"
#include "source/shell/ManifestResources.h"
#include "source/shell/Paths.h"
#include "source/song/StageData.h"
#include "source/objects/TankmenBG.h"
#include "tests/source/support/BeatFixture.h"
#include "tests/source/support/LetterAtlas.h"
#include "tests/source/support/ScratchRunDir.h"

namespace testsupport {

class CharacterFixture : public BeatFixture {
protected:
    void SetUp() override {
        BeatFixture::SetUp();
        resetCharacterStatics();
    }
    void TearDown() override {
        resetCharacterStatics();
        BeatFixture::TearDown();
    }
    static void resetCharacterStatics() {
        Paths::reset();
        lime::Assets::reset();
        StageData::reset();
        flixel::FlxG::bitmap->reset();
        Character::reset();
        TankmenBG::reset();
    }
    static std::string fixtureText(const std::string& file) {
        std::ifstream in(std::string(VELDOR_FIXTURES) + "/characters/" + file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // Installs fixture character [fixture] ("sheetguy" or "packguy") as characters/<[name]>.json
    // under [base] ("mods" or "assets"), with its atlas under images/chars/; [edit] may change
    // the parsed file first.
    static void installCharacter(const std::string& fixture, const std::string& name, const std::string& base = "mods",
                                 const std::function<void(rt::ValueMap&)>& edit = nullptr) {
        auto parsed = rt::json::parse(fixtureText(fixture + ".json"));
        ASSERT_TRUE(parsed.ok());
        if (edit) edit(*parsed.value().asMap());
        ScratchRunDir::write(base + "/characters/" + name + ".json", rt::json::stringify(parsed.value(), "\t"));
        installImage(fixture, base);
    }
    // The atlas of fixture character [fixture] under [base]/images/chars/.
    static void installImage(const std::string& fixture, const std::string& base = "mods") {
        const bool packer = fixture == "packguy";
        const std::string ext = packer ? ".txt" : ".xml";
        ScratchRunDir::write(base + "/images/chars/" + fixture + ext, fixtureText(fixture + ext));
        const int w = packer ? 180 : 320, h = packer ? 270 : 960;
        ScratchRunDir::write(base + "/images/chars/" + fixture + ".png",
                             openfl::BitmapData(w, h, true, 0xFFFFFFFFu).encodePng());
    }
    // Runs [c]'s update [frames] times at 60 frames per second.
    static void run(flixel::FlxSprite& c, int frames) {
        for (int i = 0; i < frames; ++i) c.update(1.0 / 60);
    }
    // Updates [c] at 60 frames per second until [done] holds; the number of frames (at most [limit]).
    template <class Pred>
    static int updatesUntil(flixel::FlxSprite& c, Pred done, int limit = 600) {
        int n = 0;
        while (!done() && n < limit) {
            c.update(1.0 / 60);
            ++n;
        }
        return n;
    }

    ScratchRunDir dir_{"characters"};
};

// The run folder's own content (the built-in characters and stage images), with the shared
// library loaded and selected as the loading step leaves it.
class BuiltInContentFixture : public BeatFixture {
protected:
    void SetUp() override {
        BeatFixture::SetUp();
        resetContent();
        ManifestResources::init(rt::Value());
        ASSERT_TRUE(lime::Assets::loadLibrary("shared"));
        Paths::setCurrentLevel("shared");
    }
    void TearDown() override {
        resetContent();
        BeatFixture::TearDown();
    }
    static void resetContent() {
        Paths::reset();
        lime::Assets::reset();
        flixel::FlxG::bitmap->reset();
    }
};

}  // namespace testsupport
