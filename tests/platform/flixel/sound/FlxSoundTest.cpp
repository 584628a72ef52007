// FlxSound and FlxG.sound inside the frame loop, on the stepped sound device: positions follow
// the stepped clock exactly, so every expectation is an exact time.
#include "platform/flixel/sound/FlxSound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/PlatformClasses.h"
#include "platform/backend/AudioDevice.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxState.h"
#include "platform/flixel/sound/FlxSoundGroup.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/tweens/FlxTweenManager.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/lime/utils/Assets.h"
#include "platform/openfl/Lib.h"
#include "platform/openfl/display/Sprite.h"
#include "platform/openfl/utils/Assets.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/reflect/Reflect.h"
#include "tests/platform/sound/ToneOgg.h"

using namespace flixel;

namespace {

// These are the codes the tests hand to GameHost::keyDown and keyUp. Both kPlus and kNumpadPlus
// must raise the volume, so each has a row in the press table below.
constexpr int kZero = 48, kMinus = 189, kPlus = 187, kNumpadPlus = 107;

// A headless game at 50 frames per second: each frame is exactly 20 ms of sound.
class FlxSoundTest : public ::testing::Test {
protected:
    // The stage is emptied and old save data deleted before the host is built, so the host starts
    // from the same state in each test. The save root has to be in the options by then, because
    // the host takes them when it is constructed.
    void SetUp() override {
        platform::registerClasses();
        // A game another test left on the stage would step the tweens a second time per frame.
        if (auto root = openfl::Lib::current())
            while (root->numChildren() > 0) root->removeChild(root->getChildAt(0));
        // The process id keeps two test processes running at the same time from deleting each
        // other's directory.
        root_ = std::filesystem::temp_directory_path() / ("veldor-sound-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        auto options = lime::EngineOptions::headless(50);
        options.saveRoot = root_.string();
        host_ = std::make_unique<GameHost>(options);
    }
    // Sounds, tweens and the save are released while the host still exists. The directory goes
    // last, once the host that was given it as its save root is gone.
    void TearDown() override {
        FlxG::sound->destroySounds(true);
        FlxTween::globalManager()->clear();
        FlxG::save->destroy();
        host_.reset();
        std::filesystem::remove_all(root_);
    }
    // Sound time moves in these tests only when this runs, so two reads with no frames between
    // them must agree.
    void frames(int n) { host_->run(n); }
    // Gives a sound that is loaded but not started. It is made directly rather than through
    // FlxG::sound->play or load, so the test itself holds it.
    FlxSoundRef loaded(double seconds, bool looped = false) {
        auto s = std::make_shared<FlxSound>();
        s->loadSound(soundtest::toneSound(seconds), looped);
        return s;
    }

    // Also serves tests that build their own host or need a scratch directory. Whatever they put
    // below it is removed in TearDown.
    std::filesystem::path root_;
    // Held by pointer so that a test can destroy the host and build another with different
    // options.
    std::unique_ptr<GameHost> host_;
};

}  // namespace

TEST_F(FlxSoundTest, RunsOnTheSteppedDeviceOfTheOptions) {
    ASSERT_NE(FlxG::sound->device(), nullptr);
    EXPECT_EQ(FlxG::sound->device()->name(), "stepped");
}

// A window run with --fps keeps OpenAL (heard where a sound card is) on a stepped clock: the
// positions follow the steps as they do headless, however fast the frames really run.
TEST_F(FlxSoundTest, ASteppedClockStepsTheSoundWithAnyAudioBackend) {
    for (auto audio : {lime::AudioBackend::OpenAL, lime::AudioBackend::Silent}) {
        // The old host must go first. Assigning the new one directly would construct it while the
        // old one was still alive.
        host_.reset();
        auto options = lime::EngineOptions::headless(50);
        options.saveRoot = root_.string();
        options.audio = audio;
        host_ = std::make_unique<GameHost>(options);
        ASSERT_NE(FlxG::sound->device(), nullptr);
        const std::string name(FlxG::sound->device()->name());
        // Either name passes for either backend, so the test does not depend on what audio the
        // machine offers. What has to hold in both cases is the position below.
        EXPECT_TRUE(name == "openal-stepped" || name == "stepped") << name;
        auto s = loaded(2);
        s->play();
        frames(25);
        EXPECT_NEAR(s->getTime(), 500, 1e-6) << name;
        // Stopped while its host is still there, since the next pass begins by destroying that
        // host.
        s->stop();
    }
}

TEST_F(FlxSoundTest, PositionAdvancesWithTheClockTimesPitch) {
    struct Case {
        double pitch;
        int frames;
        double expectMs;
    };
    // Expected position = frames × 20 ms × pitch: 25 × 20 × 2 = 1000 and 10 × 20 × 0.5 = 100. All
    // stay below the 2000 ms length, so no case reaches the end of its sound.
    for (const Case& c : {Case{1, 25, 500}, Case{2, 25, 1000}, Case{0.5, 10, 100}}) {
        auto s = loaded(2);
        s->setPitch(c.pitch);
        s->play();
        frames(c.frames);
        EXPECT_NEAR(s->getTime(), c.expectMs, 1e-6) << "pitch " << c.pitch;
        EXPECT_TRUE(s->getPlaying());
        s->pause();
        // Another 100 ms of clock passes here and must not be added to the position of a paused
        // sound.
        frames(5);
        EXPECT_NEAR(s->getTime(), c.expectMs, 1e-6) << "paused, pitch " << c.pitch;
    }
}

TEST_F(FlxSoundTest, WritingTimeSeeksPlayingOrNot) {
    auto s = loaded(2);
    struct Case {
        double writeMs;
        double readMs;
    };
    // The sound has not been started yet, so this is the "or not" half of the test. Writes are
    // held to the range from 0 to the length: -50 reads as 0, and 5000 reads as 2000 in a 2 s
    // sound.
    for (const Case& c : {Case{1234, 1234}, Case{-50, 0}, Case{5000, 2000}}) {
        s->setTime(c.writeMs);
        EXPECT_NEAR(s->getTime(), c.readMs, 0.05) << c.writeMs;
    }
    s->setTime(600);
    s->play(false, 600);
    // Five frames are 100 ms, so 600 becomes 700. The seek to 100 below happens while the sound
    // plays, and the next five frames count on from there to 200.
    frames(5);
    EXPECT_NEAR(s->getTime(), 700, 1e-6);
    s->setTime(100);
    frames(5);
    EXPECT_NEAR(s->getTime(), 200, 1e-6);
    // play() on a paused sound resumes; forcing restarts at the given time.
    s->pause();
    s->play();
    EXPECT_NEAR(s->getTime(), 200, 1e-6);
    s->play(true, 50);
    EXPECT_NEAR(s->getTime(), 50, 1e-6);
    // Unlike pause(), which kept the 200 ms above, stop() puts the position back to 0.
    s->stop();
    EXPECT_FALSE(s->getPlaying());
    EXPECT_DOUBLE_EQ(s->getTime(), 0);
}

TEST_F(FlxSoundTest, LoopedSoundCallsOnCompleteAtEveryLoopEnd) {
    // At 0.2 s one pass is exactly ten frames, so loop ends fall on frame boundaries.
    auto s = loaded(0.2, true);
    int ends = 0;
    s->onComplete = [&] { ++ends; };
    s->play();
    // The tenth frame lands exactly on the end, so reaching it must already count, without waiting
    // for the frame after.
    frames(10);  // 200 ms: the first end
    EXPECT_EQ(ends, 1);
    frames(21);  // 620 ms in all
    // 31 frames are 620 ms, with ends at 200, 400 and 600. The position read below is the 20 ms
    // left over after the third.
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(s->getPlaying());
    EXPECT_NEAR(s->getTime(), 20, 1e-6);
}

TEST_F(FlxSoundTest, SoundThatEndsRewindsCallsBackAndMayDestroyItself) {
    struct Case {
        bool autoDestroy;
    };
    for (const Case& c : {Case{false}, Case{true}}) {
        auto s = std::make_shared<FlxSound>();
        int ends = 0;
        s->loadSound(soundtest::toneSound(0.1), false, c.autoDestroy, [&] { ++ends; });
        s->play();
        // The sound is over after 5 frames. Running 12, or 240 ms, leaves time for a second pass,
        // so a count of 1 also shows that it did not start again.
        frames(12);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(s->getPlaying());
        EXPECT_DOUBLE_EQ(s->getTime(), 0);
        // The shared pointer keeps the object alive, so a sound that destroyed itself can still be
        // asked for its state, and its position still reads 0.
        EXPECT_EQ(s->isDestroyed(), c.autoDestroy);
    }
}

TEST_F(FlxSoundTest, FadesReachTheirTargetAndCallBack) {
    auto s = loaded(2);
    int fadedIn = 0, fadedOut = 0;
    s->fadeIn(0.5, 0, 0.8, [&](FlxTween&) { ++fadedIn; });
    EXPECT_TRUE(s->getPlaying());  // a stopped sound starts
    // The starting volume applies at once, before any frame has run, so the sound is not heard at
    // its old volume first.
    EXPECT_DOUBLE_EQ(s->getVolume(), 0);
    // 240 of the 500 ms have passed. The wide bounds check only that the volume is on its way, not
    // the exact curve.
    frames(12);
    EXPECT_GT(s->getVolume(), 0.1);
    EXPECT_LT(s->getVolume(), 0.8);
    // 26 frames in all are 520 ms, just past the end of the fade, so the volume must sit exactly
    // on the target.
    frames(14);
    EXPECT_DOUBLE_EQ(s->getVolume(), 0.8);
    EXPECT_EQ(fadedIn, 1);
    s->fadeOut(0.2, 0.1, [&](FlxTween&) { ++fadedOut; });
    frames(12);
    EXPECT_DOUBLE_EQ(s->getVolume(), 0.1);
    EXPECT_EQ(fadedOut, 1);
    // Fading out changes the volume only. 38 frames, or 760 ms, have run of a 2 s sound, and it
    // goes on playing at 0.1.
    EXPECT_TRUE(s->getPlaying());
}

TEST_F(FlxSoundTest, NewFadeReplacesARunningOneAndFadeTweenCanBeCancelled) {
    auto s = loaded(2);
    int first = 0, second = 0;
    s->fadeIn(1, 0, 1, [&](FlxTween&) { ++first; });
    frames(5);
    // Kept because the next fadeIn puts another tween into fadeTween, and the replaced one is
    // still to be checked.
    auto replaced = s->fadeTween;
    s->fadeIn(0.2, 0.5, 0.6, [&](FlxTween&) { ++second; });
    EXPECT_TRUE(replaced->finished());
    // 1200 ms is longer than the whole first fade. Had that one gone on running, it would have
    // called back and pulled the volume towards 1 instead of leaving it at 0.6.
    frames(60);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_DOUBLE_EQ(s->getVolume(), 0.6);

    s->fadeOut(1, 0);
    // 100 ms is a tenth of the fade from 0.6 to 0, so the volume is still above 0.5 when the tween
    // is cancelled.
    frames(5);
    s->fadeTween->cancel();
    s->fadeTween = nullptr;
    const double held = s->getVolume();
    // The cancelled fade would have finished within these 1200 ms, so an unchanged volume shows
    // that it really stopped.
    frames(60);
    EXPECT_DOUBLE_EQ(s->getVolume(), held);
    EXPECT_GT(held, 0.5);
}

TEST_F(FlxSoundTest, VolumeClampsAndCombinesWithGroupAndGlobalVolume) {
    auto s = loaded(1);
    struct Case {
        double write;
        double read;
    };
    for (const Case& c : {Case{-1, 0}, Case{0.25, 0.25}, Case{2, 1}}) {
        s->setVolume(c.write);
        EXPECT_DOUBLE_EQ(s->getVolume(), c.read) << c.write;
    }
    // And by name, through the setter.
    rt::setField(rt::Value(s), "volume", rt::Value(7));
    EXPECT_DOUBLE_EQ(s->getVolume(), 1);

    auto group = std::make_shared<FlxSoundGroup>(0.5);
    s->setGroup(group);
    FlxG::sound->setVolume(0.4);
    // The actual volume is a product: own 1 × group 0.5 × global 0.4 = 0.2. The sound's own volume
    // is 1 because of the clamped write above.
    EXPECT_DOUBLE_EQ(s->getActualVolume(), 0.2);
    FlxG::sound->setMuted(true);
    EXPECT_DOUBLE_EQ(s->getActualVolume(), 0);
    FlxG::sound->setMuted(false);
    FlxG::sound->setVolume(3);
    EXPECT_DOUBLE_EQ(FlxG::sound->getVolume(), 1);
    // The global volume was clamped from 3 to 1, so 1 × 0.5 × 1 = 0.5 remains.
    EXPECT_DOUBLE_EQ(s->getActualVolume(), 0.5);
}

TEST_F(FlxSoundTest, EmptySoundAcceptsEveryCall) {
    auto s = std::make_shared<FlxSound>();
    s->play();
    s->pause();
    s->resume();
    s->setTime(500);
    s->setPitch(2);
    s->setPan(-0.3);
    s->setLooped(true);
    s->fadeOut(0.1);
    // 200 ms, so the 0.1 s fade above runs to its end on a sound that has no data.
    frames(10);
    s->stop();
    EXPECT_FALSE(s->getPlaying());
    EXPECT_DOUBLE_EQ(s->getTime(), 0);
    EXPECT_DOUBLE_EQ(s->getLength(), 0);
    // A sound that cannot load is empty too, and so is anything after destroy.
    s->loadEmbedded(rt::Value("assets/sounds/no-such-sound.ogg"));
    s->play();
    EXPECT_FALSE(s->getPlaying());
    // The order matters: the last "play" comes after "destroy", so it runs on a destroyed sound.
    // The empty argument list makes the fades use their defaults.
    for (const char* method : {"play", "pause", "resume", "stop", "fadeIn", "fadeOut", "destroy", "play"})
        EXPECT_TRUE(rt::callMethod(rt::Value(s), method, {}).ok()) << method;
    EXPECT_TRUE(s->isDestroyed());
    EXPECT_FALSE(rt::getField(rt::Value(s), "playing").asBool());
}

TEST_F(FlxSoundTest, PlayMusicReplacesTheTrackWhichSurvivesScreenSwitches) {
    EXPECT_EQ(FlxG::sound->music, nullptr);
    FlxG::sound->playMusic(rt::Value(soundtest::toneSound(1)), 0.5);
    auto first = FlxG::sound->music;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->getPlaying());
    EXPECT_TRUE(first->getLooped());
    EXPECT_DOUBLE_EQ(first->getVolume(), 0.5);
    // Moves the first track to 200 ms, so the time of 0 read after the replacement shows that the
    // new sound starts from its beginning.
    frames(10);
    FlxG::sound->playMusic(rt::Value(soundtest::toneSound(2)), 1, false);
    EXPECT_EQ(FlxG::sound->music, first);  // the same track object, a new sound
    EXPECT_NEAR(first->getLength(), 2000, 1);
    EXPECT_NEAR(first->getTime(), 0, 1e-6);
    EXPECT_FALSE(first->getLooped());

    // A screen switch destroys the sounds of the list that do not persist, not the music.
    auto effect = FlxG::sound->play(rt::Value(soundtest::toneSound(1)));
    // Unlike play(), load() is used here for a sound that only has to stay in the list. The
    // persist flag set next is what separates it from effect.
    auto kept = FlxG::sound->load(rt::Value(soundtest::toneSound(1)));
    kept->persist = true;
    FlxG::switchState(std::make_shared<FlxState>());
    frames(2);
    EXPECT_TRUE(effect->isDestroyed());
    EXPECT_FALSE(kept->isDestroyed());
    EXPECT_EQ(FlxG::sound->music, first);
    EXPECT_TRUE(first->getPlaying());
    // Just the two frames since the second playMusic count, 40 ms, so the switch neither paused
    // the music nor restarted it.
    EXPECT_NEAR(first->getTime(), 40, 1e-6);
}

TEST_F(FlxSoundTest, PlayReturnsAListedSoundThatGoesWhenDone) {
    auto s = FlxG::sound->play(rt::Value(soundtest::toneSound(0.1)), 0.3);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->getPlaying());
    EXPECT_DOUBLE_EQ(s->getVolume(), 0.3);
    EXPECT_EQ(FlxG::sound->list->members.size(), 1u);
    // 120 ms, one frame past the end of a 0.1 s sound. By then it must be both destroyed and out
    // of the list.
    frames(6);
    EXPECT_TRUE(s->isDestroyed());
    EXPECT_TRUE(FlxG::sound->list->members.empty());
    // The list pauses and resumes together.
    auto a = FlxG::sound->play(rt::Value(soundtest::toneSound(1)));
    auto b = FlxG::sound->play(rt::Value(soundtest::toneSound(1)));
    FlxG::sound->pause();
    EXPECT_FALSE(a->getPlaying() || b->getPlaying());
    FlxG::sound->resume();
    EXPECT_TRUE(a->getPlaying() && b->getPlaying());
    // A null value gives no sound at all, whereas loadEmbedded with a missing path leaves an empty
    // FlxSound.
    EXPECT_EQ(FlxG::sound->load(rt::Value()), nullptr);
}

TEST_F(FlxSoundTest, VolumeKeysChangeTheVolumeAndWriteTheSave) {
    ASSERT_TRUE(FlxG::save->bind("volume-test"));
    struct Case {
        int key;
        double volume;
        bool muted;
    };
    // One press moves the volume by 0.1, starting from 1, and at 1 the plus key changes nothing.
    // The zero key mutes but keeps the volume at 1, and the minus key after it both unmutes and
    // steps down to 0.9.
    const std::vector<Case> presses = {
        {kMinus, 0.9, false}, {kMinus, 0.8, false}, {kPlus, 0.9, false}, {kNumpadPlus, 1, false},
        {kPlus, 1, false},    {kZero, 1, true},     {kMinus, 0.9, false},
    };
    for (const Case& c : presses) {
        host_->keyDown(c.key);
        // One frame with the key down and one with it up make each row a separate press. Without
        // the release, the two kMinus rows in a row could not count as two.
        frames(1);
        host_->keyUp(c.key);
        frames(1);
        EXPECT_DOUBLE_EQ(FlxG::sound->getVolume(), c.volume) << c.key;
        EXPECT_EQ(FlxG::sound->getMuted(), c.muted) << c.key;
    }
    // Letting the save go and binding the same name again means the values checked next are those
    // that were stored.
    FlxG::save->destroy();
    ASSERT_TRUE(FlxG::save->bind("volume-test"));
    EXPECT_DOUBLE_EQ(FlxG::save->data->get("volume").toFloat(), 0.9);
    EXPECT_FALSE(FlxG::save->data->get("mute").asBool());

    // Empty key lists switch the keys off.
    FlxG::sound->volumeDownKeys.clear();
    host_->keyDown(kMinus);
    frames(1);
    // With the key still active this press would have given 0.8.
    EXPECT_DOUBLE_EQ(FlxG::sound->getVolume(), 0.9);
}

TEST_F(FlxSoundTest, SoundFromFileIsConfinedToTheWorkingDirectory) {
    // A tone of known length written under the working directory (the run folder).
    const std::string dir = "sound-test-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    // The arguments are sample frames, rate and channels: 66150 / 44100 = 1.5 s.
    const std::vector<std::uint8_t> bytes = soundtest::encodeTone(66150, 44100, 2);  // 1.5 s
    ASSERT_TRUE(rt::fs::writeAtomic(dir + "/tone.ogg", std::string(bytes.begin(), bytes.end())).ok());
    auto sound = openfl::Sound::fromFile(dir + "/tone.ogg");
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->length(), 1500, 3);
    auto s = std::make_shared<FlxSound>();
    s->loadEmbedded(rt::Value(sound));
    EXPECT_NEAR(s->getLength(), 1500, 3);
    ASSERT_NE(s->getSoundData(), nullptr);
    EXPECT_EQ(s->getSoundData()->channels(), 2);
    // Samples are counted per channel, so 66150 stereo frames make 132300 values.
    EXPECT_EQ(s->getSoundData()->samples().size(), 66150u * 2);

    // An absolute path, a path that climbs out through "..", and a name inside the folder with no
    // file behind it each give null.
    for (const std::string& refused : {std::string("/etc/passwd"), "../" + dir + "/tone.ogg", dir + "/missing.ogg"})
        EXPECT_EQ(openfl::Sound::fromFile(refused), nullptr) << refused;
    std::filesystem::remove_all(dir);
}

TEST_F(FlxSoundTest, AssetIdLoadsThroughTheSoundCache) {
    // The working directory belongs to the whole process, so it is remembered here and put back at
    // the end, before TearDown removes the directory this test moves into.
    const auto oldCwd = std::filesystem::current_path();
    const auto dir = root_ / "game";
    std::filesystem::create_directories(dir / "assets/sounds");
    std::filesystem::current_path(dir);
    const std::vector<std::uint8_t> bytes = soundtest::encodeTone(22050, 44100, 1);  // 0.5 s, mono
    ASSERT_TRUE(rt::fs::writeAtomic("assets/sounds/tone.ogg", std::string(bytes.begin(), bytes.end())).ok());
    lime::Assets::reset();
    lime::Assets::libraryPaths()->set("default", std::string("./manifest/default.json"));
    // This test writes no manifest at the path given above, and the library must report itself
    // complete all the same.
    ASSERT_TRUE(lime::Assets::loadLibrary("default")->isComplete);

    auto a = FlxG::sound->play(rt::Value("assets/sounds/tone.ogg"));
    auto b = FlxG::sound->play(rt::Value("assets/sounds/tone.ogg"));
    EXPECT_NEAR(a->getLength(), 500, 3);
    EXPECT_TRUE(openfl::Assets::cache()->hasSound("assets/sounds/tone.ogg"));
    EXPECT_EQ(a->getSound(), b->getSound());  // one decoded sound, two voices
    EXPECT_TRUE(a->getPlaying() && b->getPlaying());

    // The cached sound and the library refer to the temporary directory, so both are dropped
    // before the tests that follow.
    openfl::Assets::cache()->clear();
    lime::Assets::reset();
    std::filesystem::current_path(oldCwd);
}
