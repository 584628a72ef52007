#include <gtest/gtest.h>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "source/gameplay/PlayState.h"
#include "tests/source/support/ScriptFixture.h"

namespace {

using testsupport::ScriptFixture;
using testsupport::ScriptProbe;

constexpr const char* kSounds = R"(
function log(text) setPropertyFromClass('testsupport.ScriptProbe', 'log', getPropertyFromClass('testsupport.ScriptProbe', 'log') .. text .. ';') end
function play(tag) playSound('scrollMenu', 1, tag) end
function stop(tag) stopSound(tag) end
function pause(tag) pauseSound(tag) end
function volume(tag, v) setSoundVolume(tag, v) return getSoundVolume(tag) end
function getVolume(tag) return getSoundVolume(tag) end
function time(tag) return getSoundTime(tag) end
function seek(tag, ms) setSoundTime(tag, ms) end
function fadeOut(tag) soundFadeOut(tag, 5, 0) end
function fadeCancel(tag) soundFadeCancel(tag) end
function onSoundFinished(tag) log(tag .. ':' .. tostring(luaSoundExists(tag))) end
)";

class TunekoLuaSoundsTest : public ScriptFixture {
protected:
    std::shared_ptr<PlayState> screen;
    TunekoLuaRef script;
    void start() {
        screen = play(makeChart({{}}));
        script = screen->loadLuaScript(write("sounds.lua", kSounds));
        ASSERT_NE(script->lua, nullptr);
    }
    flixel::FlxSoundRef sound(const std::string& tag) {
        return screen->modchartSounds->get(tag).asObjectOf<flixel::FlxSound>();
    }
};

TEST_F(TunekoLuaSoundsTest, TagLengthRulesDecideWhatCounts) {
    start();
    script->call("play", {"a"});
    ASSERT_TRUE(screen->modchartSounds->has("a"));
    // One character: stop and pause ignore it, the volume and fades reach it.
    script->call("stop", {"a"});
    script->call("pause", {"a"});
    EXPECT_TRUE(sound("a")->getPlaying());
    EXPECT_EQ(script->call("volume", {"a", 0.5}), rt::Value(0.5));
    script->call("fadeOut", {"a"});
    EXPECT_TRUE(sound("a")->fadeTween);
    // Cancelling a fade frees the tag; the sound plays on.
    auto a = sound("a");
    script->call("fadeCancel", {"a"});
    EXPECT_FALSE(screen->modchartSounds->has("a"));
    EXPECT_TRUE(a->getPlaying());

    // Dots are dropped from the tag when filing it, not when stopping.
    script->call("play", {"my.snd"});
    script->call("stop", {"my.snd"});
    EXPECT_TRUE(screen->modchartSounds->has("mysnd"));
    script->call("stop", {"mysnd"});
    EXPECT_FALSE(screen->modchartSounds->has("mysnd"));

    EXPECT_EQ(script->call("volume", {"none", 0.3}), rt::Value(0.0));
    script->call("play", {"bb"});
    step(3);
    EXPECT_EQ(script->call("time", {""}), rt::Value(0.0));
    // Seeking a paused sound leaves it paused.
    script->call("pause", {"bb"});
    script->call("seek", {"bb", 20});
    EXPECT_FALSE(sound("bb")->getPlaying());
    EXPECT_NEAR(rt::toNumber(script->call("time", {"bb"})), 20, 1e-6);

    // The empty tag is the music: 0 and nothing at all without a track.
    auto track = flixel::FlxG::sound->music;
    flixel::FlxG::sound->music = nullptr;
    EXPECT_EQ(script->call("getVolume", {""}), rt::Value(0.0));
    script->call("fadeOut", {""});
    script->call("fadeCancel", {""});
    flixel::FlxG::sound->music = track;
}

TEST_F(TunekoLuaSoundsTest, AReusedTagStopsTheFirstAndOnlyTheSecondReports) {
    start();
    script->call("play", {"snd"});
    auto first = sound("snd");
    script->call("play", {"snd"});
    EXPECT_FALSE(first->getPlaying());
    // Played to its end: the tag is free during the hook.
    step(120);
    EXPECT_EQ(ScriptProbe::log, "snd:false;");
    EXPECT_FALSE(screen->modchartSounds->has("snd"));
}

}  // namespace
