// PlayfieldFixture: the beat fixture's headless game with small hand-made play-field images in
// the mods root: the note and receptor atlas "NOTE_assets" (and its HURT and sub-folder copies),
// the pixel-art grids under pixelUI/, the splash atlases and a few health icons. A gameplay screen
// that is never shown is the live one where a test needs it (its songSpeed).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/openfl/display/BitmapData.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "tests/source/support/BeatFixture.h"
#include "tests/source/support/LetterAtlas.h"
#include "tests/source/support/ScratchRunDir.h"

namespace testsupport {

// The live gameplay screen a test sets up (never shown): the notes read its songSpeed.
using PlayfieldScreenProbe = PlayState;

// Frame sizes of the note atlas: tap notes 160 × 160 (112 wide at 70 per cent), hold pieces
// 50 × 44, hold ends 50 × 64; receptors 160 × 160, "press" 150 × 150, "confirm" 220 × 220.
inline std::vector<AtlasFrame> noteAtlasFrames() {
    std::vector<AtlasFrame> f;
    const char* colours[] = {"purple", "blue", "green", "red"};
    for (const char* c : colours) f.push_back({std::string(c) + "0", 160, 160});
    for (const char* c : colours) {
        f.push_back({std::string(c) + " hold piece", 50, 44});
        // The purple end piece goes by its old misspelt prefix only.
        if (std::string(c) == "purple") f.push_back({"pruple end hold", 50, 64});
        else f.push_back({std::string(c) + " hold end", 50, 64});
    }
    for (const char* dir : {"LEFT", "DOWN", "UP", "RIGHT"}) f.push_back({std::string("arrow") + dir, 160, 160});
    for (const char* dir : {"left", "down", "up", "right"}) {
        f.push_back({std::string(dir) + " press", 150, 150, 2});
        f.push_back({std::string(dir) + " confirm", 220, 220, 2});
    }
    return f;
}

// A plain image of [w] × [h] at mods/images/<key>.png.
inline void writeImage(const std::string& key, int w, int h) {
    ScratchRunDir::write("mods/images/" + key + ".png", openfl::BitmapData(w, h, true, 0xFFFFFFFFu).encodePng());
}

class PlayfieldFixture : public BeatFixture {
protected:
    void SetUp() override {
        BeatFixture::SetUp();
        Paths::reset();
        for (const char* key : {"NOTE_assets", "HURTNOTE_assets", "custom/skinA", "custom/HURTskinA"})
            writeAtlas(key, noteAtlasFrames());
        for (const char* key : {"noteSplashes", "HURTnoteSplashes", "chartSplash"}) {
            std::vector<AtlasFrame> f;
            for (const char* c : {"purple", "blue", "green", "red"})
                for (const char* v : {"1", "2"}) f.push_back({std::string("note splash ") + c + " " + v, 90, 80, 4});
            writeAtlas(key, f);
        }
        // Pixel grids: 4 × 5 cells of 17 × 17 for tap notes and receptors, 4 × 2 cells of 7 × 6
        // for sustain pieces.
        for (const char* key : {"pixelUI/NOTE_assets", "pixelUI/HURTNOTE_assets"}) writeImage(key, 68, 85);
        for (const char* key : {"pixelUI/NOTE_assetsENDS", "pixelUI/HURTNOTE_assetsENDS"}) writeImage(key, 28, 12);
        setPixelStage(false);
        setScreen(nullptr);
    }
    void TearDown() override {
        setPixelStage(false);
        setScreen(nullptr);
        Paths::reset();
        BeatFixture::TearDown();
    }
    static void setPixelStage(bool on) { ASSERT_TRUE(rt::setStatic(rt::resolveClass("PlayState"), "isPixelStage", on)); }
    // Makes [screen] the live gameplay screen (null: none).
    static void setScreen(const std::shared_ptr<PlayfieldScreenProbe>& screen) {
        ASSERT_TRUE(rt::setStatic(rt::resolveClass("PlayState"), "instance", screen ? rt::Value(screen) : rt::Value()));
    }
    // A chart whose "arrowSkin" and "splashSkin" are [arrow] and [splash] (null Values: absent).
    static rt::MapRef skinChart(const rt::Value& arrow, const rt::Value& splash) {
        rt::MapRef song = chart({4});
        if (!arrow.isNull()) song->set("arrowSkin", arrow);
        if (!splash.isNull()) song->set("splashSkin", splash);
        return song;
    }

    ScratchRunDir dir_{"playfield"};
};

}  // namespace testsupport
