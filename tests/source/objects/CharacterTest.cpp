/*
 * Builds characters from small JSON files installed in a scratch run folder and checks what they
 * load, how they dance and sing, and how scripts reach them by name. Constructing a character
 * reads its file, makes the animations and, for ordinary characters, ends with a first dance;
 * after that, time passes only through update, in steps of 1/60 s. Results also depend on shared
 * state: the music's pitch, the live PlayState, Conductor::songPosition and the note list in
 * TankmenBG. A test therefore has to set these before the calls that read them.
 */
#include <cmath>

#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/ContentError.h"
#include "source/gameplay/PlayState.h"
#include "source/objects/TankmenBG.h"
#include "tests/source/support/CharacterFixture.h"
#include "tests/source/support/LogCapture.h"

using CharacterTest = testsupport::CharacterFixture;
using testsupport::ScratchRunDir;

namespace {

// A null list comes out as an empty vector, just like an empty one. Where the difference matters,
// the tests check the pointer separately.
std::vector<double> numbers(const rt::ArrayRef& list) {
    std::vector<double> out;
    if (list)
        for (const rt::Value& v : *list) out.push_back(rt::toNumber(v));
    return out;
}

// Reads the sprite's current offset, which playAnim sets, so call it after the animation in
// question has been played.
std::vector<double> offsetOf(const flixel::FlxSprite& s) { return {s.offset->x, s.offset->y}; }

}  // namespace

// [SECTION] Loading

TEST_F(CharacterTest, BuildsSpriteSheetCharacterFromItsFile) {
    installCharacter("sheetguy", "sheetguy");
    Character c(100, 50, "sheetguy");
    ASSERT_TRUE(c.frames.get());
    EXPECT_EQ(c.frameWidth, 80);
    EXPECT_EQ(c.x, 100);
    EXPECT_EQ(c.imageFile, "chars/sheetguy");
    EXPECT_EQ(c.healthIcon, "sheet");
    EXPECT_EQ(numbers(c.positionArray), (std::vector<double>{10, 20}));
    EXPECT_EQ(numbers(c.cameraPosition), (std::vector<double>{30, 40}));
    EXPECT_EQ(numbers(c.healthColorArray), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(c.singDuration, 4);
    EXPECT_EQ(c.jsonScale, 1);
    EXPECT_EQ(c.width, 80);
    EXPECT_TRUE(c.antialiasing);
    ASSERT_TRUE(c.animationsArray);
    EXPECT_EQ(c.animationsArray->size(), 8u);
    EXPECT_TRUE(c.hasMissAnimations);
    // An idle-only character dances on every second beat; a left/right dancer, as in the next
    // test, dances on every beat.
    EXPECT_FALSE(c.danceIdle);
    EXPECT_EQ(c.danceEveryNumBeats, 2);
    EXPECT_FALSE(c.settingCharacterUp);
    // Construction ends with a dance: "idle" at its offset.
    EXPECT_EQ(c.animation->name(), "idle");
    EXPECT_EQ(offsetOf(c), (std::vector<double>{10, -5}));

    // Indices pick exactly those frames, in that order; a fractional frame rate is cut.
    auto down = c.animation->getByName("singDOWN");
    ASSERT_TRUE(down);
    ASSERT_EQ(down->numFrames(), 2);
    // Playing it puts the first listed index on show, so the frame name reveals where the list
    // starts.
    c.animation->play("singDOWN");
    EXPECT_EQ(c.animation->frameName(), "Sheet Down0002");
    auto hold = c.animation->getByName("singLEFT-loop");
    ASSERT_TRUE(hold);
    EXPECT_EQ(hold->frameRate(), 24);
    EXPECT_TRUE(hold->looped);

    // Offsets: a list of fewer than two numbers gives no entry, and such an animation plays at (0, 0).
    EXPECT_FALSE(c.animOffsets->has("singLEFT-loop"));
    EXPECT_FALSE(c.animOffsets->has("singDOWN"));
    c.playAnim("singLEFT");
    EXPECT_EQ(offsetOf(c), (std::vector<double>{-3, 4}));
    c.playAnim("singLEFT-loop");
    EXPECT_EQ(offsetOf(c), (std::vector<double>{0, 0}));
    // The omitted second number counts as 0, so the new entry is (7, 0). It replaces the fallback
    // of (0, 0) seen just before.
    c.addOffset("singLEFT-loop", 7);
    c.playAnim("singLEFT-loop", true);
    EXPECT_EQ(offsetOf(c), (std::vector<double>{7, 0}));
}

TEST_F(CharacterTest, BuildsPackerCharacterWithScaleAndFileFlags) {
    installCharacter("packguy", "packguy");
    Character c(0, 0, "packguy");
    ASSERT_TRUE(c.frames.get());
    EXPECT_EQ(c.frameWidth, 60);
    // Scale 0.5 halves the width; the colour list of two entries is ignored; no "position".
    EXPECT_EQ(c.jsonScale, 0.5);
    // The scale acts on the width, 60 × 0.5 = 30, while frameWidth keeps the unscaled size of the
    // sheet's frame.
    EXPECT_EQ(c.width, 30);
    // This is the default colour, which stays in place because the file's list is too short to
    // use.
    EXPECT_EQ(numbers(c.healthColorArray), (std::vector<double>{255, 0, 0}));
    // Checked for null first, since a missing "position" must still leave a list that scripts can
    // index.
    ASSERT_TRUE(c.positionArray);
    EXPECT_TRUE(c.positionArray->empty());
    EXPECT_FALSE(c.antialiasing);
    EXPECT_TRUE(c.noAntialiasing);
    EXPECT_DOUBLE_EQ(c.singDuration, 6.1);
    EXPECT_FALSE(c.hasMissAnimations);
    // A left/right dancer: every beat, and the first dance is the right half.
    EXPECT_TRUE(c.danceIdle);
    EXPECT_EQ(c.danceEveryNumBeats, 1);
    EXPECT_EQ(c.animation->name(), "danceRight");
    EXPECT_TRUE(c.danced);
    // "flip_x" mirrors the opponent; the player is mirrored once more.
    EXPECT_TRUE(c.flipX);
    EXPECT_TRUE(c.originalFlipX);
    // originalFlipX keeps the file's value on both sides. Only flipX is turned round for the
    // player: true in the file becomes false here.
    Boyfriend player(0, 0, "packguy");
    EXPECT_FALSE(player.flipX);
    EXPECT_TRUE(player.originalFlipX);
    EXPECT_TRUE(player.isPlayer);
}

TEST_F(CharacterTest, ScaleTable) {
    struct Case {
        const char* name;
        rt::Value scale;  // null: no "scale" key
        double width, jsonScale;
    };
    // The width is cut to whole pixels: 80 / 3 = 26.67 gives 26. A scale given as text is not
    // converted; "2" behaves like a missing key, with the full width of 80 and a jsonScale of 0.
    const Case cases[] = {{"one", 1, 80, 1}, {"half", 0.5, 40, 0.5}, {"third", 1.0 / 3, 26, 1.0 / 3},
                          {"absent", rt::Value(), 80, 0}, {"text", "2", 80, 0}};
    for (const Case& k : cases) {
        // The callback edits the parsed file before it is written, so one fixture serves all rows.
        // Each row is installed under its own name.
        installCharacter("sheetguy", k.name, "mods", [&](rt::ValueMap& f) {
            if (k.scale.isNull())
                f.remove("scale");
            else
                f.set("scale", k.scale);
        });
        Character c(0, 0, k.name);
        EXPECT_DOUBLE_EQ(c.width, k.width) << k.name;
        EXPECT_DOUBLE_EQ(c.jsonScale, k.jsonScale) << k.name;
    }
}

TEST_F(CharacterTest, ImageKindPrecedence) {
    // Both a packer list and a sprite-sheet list: the packer list wins.
    installCharacter("packguy", "both", "mods", [](rt::ValueMap& f) { f.set("image", "chars/both"); });
    // The packer list, the sprite-sheet list and the image all get the base name "both", so the
    // one image key matches either kind.
    ScratchRunDir::copy(std::string(VELDOR_FIXTURES) + "/characters/packguy.txt", "mods/images/chars/both.txt");
    ScratchRunDir::copy(std::string(VELDOR_FIXTURES) + "/characters/sheetguy.xml", "mods/images/chars/both.xml");
    ScratchRunDir::copy("mods/images/chars/packguy.png", "mods/images/chars/both.png");
    Character both(0, 0, "both");
    ASSERT_TRUE(both.frames.get());
    // The width tells which list was read: frames are 60 wide in the packer fixture and 80 in the
    // sprite sheet.
    EXPECT_EQ(both.frameWidth, 60);

    // A texture-atlas folder beside the packer list wins; it is made by the atlas player, and an
    // export the player refuses (here one without a timeline) leaves no image.
    installCharacter("packguy", "folder");
    ScratchRunDir::write("mods/images/chars/packguy/Animation.json", "{}");
    Character folder(0, 0, "folder");
    EXPECT_FALSE(folder.frames.get());
    // No frames: the animations are not made, and dancing finds nothing to play.
    EXPECT_FALSE(folder.animation->curAnim());
    // Both calls must cope with a character that has neither frames nor a current animation.
    folder.dance();
    folder.update(1.0 / 60);
    EXPECT_FALSE(folder.danceIdle);
}

TEST_F(CharacterTest, FindsTheFileModsFirstThenAssetsThenDefault) {
    installCharacter("sheetguy", "both", "mods", [](rt::ValueMap& f) { f.set("healthicon", "mod"); });
    installCharacter("sheetguy", "both", "assets", [](rt::ValueMap& f) { f.set("healthicon", "asset"); });
    installCharacter("sheetguy", "onlyasset", "assets");
    installCharacter("sheetguy", "bf", "assets", [](rt::ValueMap& f) { f.set("healthicon", "default"); });
    struct Case {
        const char* name;
        const char* icon;
    };
    // The icon names the file that was read. "both" exists in two places and the mod's copy wins;
    // an unknown name, a climbing one and an absolute one all end at the default character.
    const Case cases[] = {{"both", "mod"},       {"onlyasset", "sheet"},  {"nobody", "default"},
                          {"../bf", "default"}, {"/etc/passwd", "default"}};
    for (const Case& k : cases) {
        Character c(0, 0, k.name);
        EXPECT_EQ(c.healthIcon, k.icon) << k.name;
        // The requested name is kept even when the default file was loaded in its place, so
        // curCharacter does not tell which file is in use.
        EXPECT_EQ(c.curCharacter, k.name);
    }
    // An image key that climbs out of images/ is refused: no frames, no crash.
    installCharacter("sheetguy", "climber", "mods", [](rt::ValueMap& f) { f.set("image", "../../../etc/x"); });
    // The capture has to be in place before the character is built, because the refusal is logged
    // during construction.
    testsupport::LogCapture log;
    Character climber(0, 0, "climber");
    EXPECT_FALSE(climber.frames.get());
    EXPECT_GE(log.count("refused"), 1);
}

TEST_F(CharacterTest, BrokenOrMissingDefaultFileIsAContentError) {
    // Must come before "bf" is installed: with no default file to fall back on, an unknown name
    // throws.
    EXPECT_THROW(Character(0, 0, "nobody"), ContentError);
    ScratchRunDir::write("mods/characters/broken.json", "{\"image\": ");
    installCharacter("sheetguy", "bf", "assets");
    // The default exists by now, and it still throws: a file that is found but cannot be parsed is
    // an error, not a reason to fall back.
    EXPECT_THROW(Character(0, 0, "broken"), ContentError);
    // A file that parses but is no object reads as an empty file: the default idle, no image.
    ScratchRunDir::write("mods/characters/list.json", "[1, 2]");
    Character list(0, 0, "list");
    EXPECT_FALSE(list.frames.get());
    EXPECT_EQ(list.jsonScale, 0);
    EXPECT_TRUE(list.positionArray && list.positionArray->empty());
}

// [SECTION] Dancing

TEST_F(CharacterTest, RecalculateDanceIdleTable) {
    installCharacter("packguy", "packguy", "mods", [](rt::ValueMap& f) {
        // The list is shared with the file's map, so appending to it changes the file that gets
        // written. Only an idle gets the "-alt" suffix, with no left/right pair, and that makes
        // the suffix turn the dancer into an idle-only one.
        auto anims = f.get("animations").asArray();
        auto alt = std::make_shared<rt::ValueMap>();
        alt->set("anim", "idle-alt");
        alt->set("name", "Pack Sing Up");
        anims->push_back(alt);
    });
    struct Case {
        int beatsBefore;
        const char* suffix;
        bool danceIdle;
        int beatsAfter;
    };
    // From a left/right dancer (every beat): to an idle-only suffix doubles; unchanged kinds keep it.
    const Case cases[] = {{1, "-alt", false, 2}, {3, "-alt", false, 6}, {1, "", true, 1}, {4, "", true, 4}};
    for (const Case& k : cases) {
        Character c(0, 0, "packguy");
        // Stands for a script that has chosen its own rhythm: 3 must become 6, so the existing
        // value is scaled and not reset to a fixed one.
        c.danceEveryNumBeats = k.beatsBefore;
        c.idleSuffix = k.suffix;
        c.recalculateDanceIdle();
        EXPECT_EQ(c.danceIdle, k.danceIdle) << k.beatsBefore << k.suffix;
        EXPECT_EQ(c.danceEveryNumBeats, k.beatsAfter) << k.beatsBefore << k.suffix;
        c.dance();
        if (!k.danceIdle) {
            // The suffix is appended to the animation's name, so the dance plays the added
            // "idle-alt".
            EXPECT_EQ(c.animation->name(), "idle-alt");
        }
    }
    // Back to the pair: halved with halves rounding up, at least 1.
    for (auto [before, after] : {std::pair{2, 1}, {3, 2}, {1, 1}, {5, 3}}) {
        Character c(0, 0, "packguy");
        c.idleSuffix = "-alt";
        c.recalculateDanceIdle();
        // Set after the first recalculation, which would have doubled it. The second one then
        // halves exactly this number.
        c.danceEveryNumBeats = before;
        c.idleSuffix = "";
        c.recalculateDanceIdle();
        EXPECT_TRUE(c.danceIdle);
        EXPECT_EQ(c.danceEveryNumBeats, after) << before;
    }
}

TEST_F(CharacterTest, DanceAlternatesAndGfLeansWithItsSinging) {
    installCharacter("packguy", "packguy");
    installCharacter("packguy", "gf-car", "mods", [](rt::ValueMap& f) {
        auto anims = f.get("animations").asArray();
        for (const char* dir : {"singLEFT", "singRIGHT", "singDOWN"}) {
            auto a = std::make_shared<rt::ValueMap>();
            a->set("anim", dir);
            a->set("name", "Pack Sing Up");
            anims->push_back(a);
        }
    });
    Character dancer(0, 0, "packguy");
    // Starts with the dance made by the constructor, so three more calls give four names.
    std::vector<std::string> seen{dancer.animation->name()};
    for (int i = 0; i < 3; ++i) {
        dancer.dance();
        seen.push_back(dancer.animation->name());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"danceRight", "danceLeft", "danceRight", "danceLeft"}));
    // A character not named "gf..." keeps its side while singing.
    dancer.playAnim("singUP");
    // The last dance was danceLeft, which leaves the flag false, and singing does not change it.
    EXPECT_FALSE(dancer.danced);

    Character gf(0, 0, "gf-car");
    const bool start = gf.danced;
    gf.playAnim("singUP");
    // singUP swaps the side on every call, even when it is already playing, so two calls bring it
    // back to the start.
    gf.playAnim("singUP");
    EXPECT_EQ(gf.danced, start);
    // singLEFT puts the flag to true whatever it was. singDOWN then swaps it to false, singRIGHT
    // leaves it false, and the next dance therefore goes right.
    gf.playAnim("singLEFT");
    EXPECT_TRUE(gf.danced);
    gf.playAnim("singDOWN");
    EXPECT_FALSE(gf.danced);
    gf.playAnim("singRIGHT");
    EXPECT_FALSE(gf.danced);
    gf.dance();
    EXPECT_EQ(gf.animation->name(), "danceRight");

    // Flags that stop dancing.
    for (bool Character::*flag : {&Character::debugMode, &Character::skipDance, &Character::specialAnim}) {
        // The constructor has already danced to the right. Had the blocked call gone through, the
        // name would now be danceLeft.
        Character c(0, 0, "packguy");
        c.*flag = true;
        c.dance();
        EXPECT_EQ(c.animation->name(), "danceRight");
    }
}

// [SECTION] Singing and the return to dancing

TEST_F(CharacterTest, OpponentReturnsToDanceAfterHoldTime) {
    installCharacter("sheetguy", "sheetguy");
    // The music track is shared by the whole game, so it is kept here and put back after the loop.
    const auto music = flixel::FlxG::sound->music;
    struct Case {
        double musicRate;  // 0: no music track
        // With a singDuration of 4 the limit is 150 × 0.0011 × 4 = 0.66 s at rate 1. That is 39.6
        // updates, so the 40th reaches it. At rate 2 the limit halves to 0.33 s, or 19.8 updates,
        // so the 20th does.
        int frames;        // first frame with holdTimer >= 150 ms × 0.0011 / rate × 4
    };
    for (const Case& k : {Case{0, 40}, Case{1, 40}, Case{2, 20}}) {
        flixel::FlxG::sound->music = nullptr;
        // A rate of 0 leaves the track null, which must give the same 40 frames as a track at
        // normal speed.
        if (k.musicRate > 0) {
            flixel::FlxG::sound->music = std::make_shared<flixel::FlxSound>();
            flixel::FlxG::sound->music->setPitch(k.musicRate);
        }
        Character c(0, 0, "sheetguy");
        c.playAnim("singDOWN", true);
        const int n = updatesUntil(c, [&] { return c.animation->name() == "idle"; });
        EXPECT_EQ(n, k.frames) << k.musicRate;
        EXPECT_EQ(c.holdTimer, 0);
    }
    flixel::FlxG::sound->music = music;

    // The player's side does not return by itself, and its timer runs only while singing.
    Boyfriend player(0, 0, "sheetguy");
    player.playAnim("singUP", true);
    run(player, 120);
    EXPECT_EQ(player.animation->name(), "singUP");
    // 120 updates of 1/60 s add up to 2 s, three times the 0.66 s that sends an opponent back to
    // its dance.
    EXPECT_NEAR(player.holdTimer, 2.0, 1e-9);
    player.playAnim("hey");
    player.update(1.0 / 60);
    // "hey" is not a sing animation, so a single update clears the timer.
    EXPECT_EQ(player.holdTimer, 0);
}

TEST_F(CharacterTest, FinishedAnimationsMoveOn) {
    installCharacter("sheetguy", "sheetguy");
    // A finished sing animation continues with its "-loop" variant.
    Boyfriend player(0, 0, "sheetguy");
    // The player's side is used because an opponent could go back to its dance before the
    // animation has run out.
    player.playAnim("singLEFT", true);
    updatesUntil(player, [&] { return player.animation->name() != "singLEFT"; }, 60);
    EXPECT_EQ(player.animation->name(), "singLEFT-loop");

    // A finished miss jumps to "idle" at frame 10, forced (clamped to the last frame here).
    player.playAnim("singLEFTmiss", true);
    updatesUntil(player, [&] { return player.animation->name() != "singLEFTmiss"; }, 60);
    EXPECT_EQ(player.animation->name(), "idle");
    // The idle has four frames here, so the requested frame 10 ends up at index 3.
    EXPECT_EQ(player.animation->curAnim()->curFrame(), 3);

    // "hey" with a timer at playback rate 1: dances once the timer runs out.
    Character c(0, 0, "sheetguy");
    c.playAnim("hey", true);
    c.specialAnim = true;
    c.heyTimer = 0.6;
    // 0.6 s takes 36 updates of 1/60 s. After 35 the pose still holds, and the one that follows
    // ends it, clears the flag and starts the dance.
    run(c, 35);
    EXPECT_EQ(c.animation->name(), "hey");
    EXPECT_TRUE(c.specialAnim);
    const int n = updatesUntil(c, [&] { return !c.specialAnim; }, 60);
    EXPECT_EQ(35 + n, 36);
    EXPECT_EQ(c.animation->name(), "idle");
    EXPECT_EQ(c.heyTimer, 0);

    // The timer runs at the live screen's playback rate (a screen that is never shown).
    {
        auto screen = std::make_shared<PlayState>();
        screen->playbackRate = 2;
        // Characters find the live screen through this static, so setting it is enough for the
        // rate to count.
        ASSERT_TRUE(rt::setStatic(rt::resolveClass("PlayState"), "instance",
                                  rt::Value(std::static_pointer_cast<rt::Object>(screen))));
        c.playAnim("hey", true);
        c.specialAnim = true;
        c.heyTimer = 0.59;
        // At rate 2 each update takes 2/60 s off the timer: 0.59 / (2/60) = 17.7, so the 18th
        // update ends it.
        EXPECT_EQ(updatesUntil(c, [&] { return !c.specialAnim; }, 60), 18);
        // Cleared again so that the checks below run without a live screen and its doubled rate.
        ASSERT_TRUE(rt::setStatic(rt::resolveClass("PlayState"), "instance", rt::Value()));
    }

    // A special animation without a timer dances when it ends.
    c.playAnim("hey", true);
    c.specialAnim = true;
    // dance does nothing while specialAnim is set, so this early call must not cut the pose short.
    c.dance();
    EXPECT_EQ(c.animation->name(), "hey");
    updatesUntil(c, [&] { return !c.specialAnim; }, 60);
    EXPECT_EQ(c.animation->name(), "idle");

    // The character editor's debug mode freezes all of this.
    c.debugMode = true;
    c.playAnim("singLEFT", true);
    // Two seconds are enough for the animation to finish and for the hold limit to pass. Outside
    // debug mode it would have moved on by then.
    run(c, 120);
    EXPECT_EQ(c.animation->name(), "singLEFT");
    EXPECT_EQ(c.holdTimer, 0);
}

TEST_F(CharacterTest, PlayerDeathLoopsOnlyOnceStarted) {
    installCharacter("sheetguy", "dead", "mods", [](rt::ValueMap& f) {
        auto anims = f.get("animations").asArray();
        // Adds the two death animations, both made from the frames of "Sheet Hey", to a copy of
        // the ordinary fixture.
        for (const char* name : {"firstDeath", "deathLoop"}) {
            auto a = std::make_shared<rt::ValueMap>();
            a->set("anim", name);
            a->set("name", "Sheet Hey");
            anims->push_back(a);
        }
    });
    Boyfriend dead(0, 0, "dead");
    dead.playAnim("firstDeath");
    // firstDeath has run out by the end of these updates, yet it stays current: the loop waits for
    // startedDeath as well, and one update after the flag is set is enough.
    run(dead, 30);
    EXPECT_EQ(dead.animation->name(), "firstDeath");
    dead.startedDeath = true;
    dead.update(1.0 / 60);
    EXPECT_EQ(dead.animation->name(), "deathLoop");
}

// [SECTION] The speaker character

namespace {

// Writes an atlas and a character file with shoot1 to shoot4, six frames each and not looped. Call
// it before constructing "pico-speaker", since the constructor reads both.
void writeSpeaker() {
    testsupport::writeAtlas("chars/speaker",
                            {{"Shot One", 40, 40, 6}, {"Shot Two", 40, 40, 6}, {"Shot Three", 40, 40, 6},
                             {"Shot Four", 40, 40, 6}});
    std::string anims;
    const char* names[] = {"Shot One", "Shot Two", "Shot Three", "Shot Four"};
    // The comma goes in front of each entry but the first, which keeps the joined list valid JSON.
    for (int i = 0; i < 4; ++i)
        anims += std::string(i ? "," : "") + "{\"anim\": \"shoot" + std::to_string(i + 1) + "\", \"name\": \"" +
                 names[i] + "\", \"fps\": 24, \"loop\": false}";
    testsupport::ScratchRunDir::write("mods/characters/pico-speaker.json",
                                      "{\"image\": \"chars/speaker\", \"scale\": 1, \"animations\": [" + anims + "]}");
}

}  // namespace

TEST_F(CharacterTest, SpeakerShootsFromItsOwnChart) {
    writeSpeaker();
    ScratchRunDir::write("mods/data/test-song/picospeaker.json",
                         R"({"song": {"song": "Test Song", "bpm": 100, "notes": [
                             {"sectionNotes": [[900, 3, 0], [300, 0, 0]]},
                             {"sectionNotes": [[600, 2, 0]]}]}})");
    auto song = std::make_shared<rt::ValueMap>();
    song->set("song", "Test Song");
    // The chart has to be loaded before the speaker is built: its notes are looked up during
    // construction, in the folder for this song, where "Test Song" becomes "test-song".
    loadChart(song);

    Character speaker(0, 0, "pico-speaker");
    EXPECT_TRUE(speaker.skipDance);
    EXPECT_EQ(speaker.animation->name(), "shoot1");
    // The notes sorted by time, in the very list the runners' owner reads.
    ASSERT_EQ(speaker.animationNotes, TankmenBG::animationNotes);
    std::vector<double> times;
    for (const rt::Value& n : *speaker.animationNotes) times.push_back(rt::toNumber(rt::getIndex(n, 0)));
    // The file lists 900 before 300 and puts 600 in a second section, so the sections are merged
    // before sorting.
    EXPECT_EQ(times, (std::vector<double>{300, 600, 900}));

    struct Step {
        double ms;
        std::vector<std::string> shots;  // the animation may be either
        std::size_t left;
    };
    // A note fires once the song is past its time, so at exactly 300 nothing happens and shoot1 is
    // still the starting animation. Notes with direction 0 and 2 pick from the first pair, the one
    // with 3 from the second. At 2000 the list is empty and the last shot stays.
    const Step steps[] = {{300, {"shoot1"}, 3},           {301, {"shoot1", "shoot2"}, 2},
                          {650, {"shoot1", "shoot2"}, 1}, {901, {"shoot3", "shoot4"}, 0},
                          {2000, {"shoot3", "shoot4"}, 0}};
    for (const Step& s : steps) {
        Conductor::songPosition = s.ms;
        speaker.update(1.0 / 60);
        EXPECT_NE(std::find(s.shots.begin(), s.shots.end(), speaker.animation->name()), s.shots.end()) << s.ms;
        EXPECT_EQ(TankmenBG::animationNotes->size(), s.left) << s.ms;
    }
    // The end of a finished shot keeps moving: it replays from its third-last frame.
    speaker.animation->finish();
    speaker.update(1.0 / 60);
    EXPECT_FALSE(speaker.animation->finished());
    // Six frames have indices 0 to 5, so the third-last is 6 - 3 = 3.
    EXPECT_EQ(speaker.animation->curAnim()->curFrame(), 3);
    // The dance flag keeps it from dancing.
    const std::string shot = speaker.animation->name();
    speaker.dance();
    EXPECT_EQ(speaker.animation->name(), shot);
}

TEST_F(CharacterTest, SpeakerWithoutAChartHasNoNotes) {
    writeSpeaker();
    testsupport::LogCapture log;
    Character speaker(0, 0, "pico-speaker");
    EXPECT_TRUE(speaker.animationNotes->empty());
    EXPECT_EQ(speaker.animationNotes, TankmenBG::animationNotes);
    // A missing chart is logged once and leaves an empty list in place of an error.
    EXPECT_EQ(log.count("no chart is loaded"), 1);
    // Far later than any note could be, so an update that took a note without first checking for
    // an empty list would fail here.
    Conductor::songPosition = 1e9;
    speaker.update(1.0 / 60);
    EXPECT_EQ(speaker.animation->name(), "shoot1");
}

// Follows the usual comparator rule of negative, positive or zero for earlier, later or equal. It
// needs no fixture, as sortAnims is called without a character.
TEST(CharacterSort, ComparesByTime) {
    // A note is a list whose first entry is its time; the second is the same in all of them and so
    // cannot affect the result.
    auto note = [](double t) { return rt::Value(std::make_shared<rt::Array>(rt::Array{t, 0})); };
    EXPECT_EQ(Character::sortAnims(note(1), note(2)), -1);
    EXPECT_EQ(Character::sortAnims(note(2), note(1)), 1);
    EXPECT_EQ(Character::sortAnims(note(2), note(2)), 0);
}

// [SECTION] By name

TEST_F(CharacterTest, ReachableAndConstructibleByName) {
    installCharacter("packguy", "packguy");
    // The arguments are matched by position: x, y, character name and whether it is the player.
    const rt::Value args[] = {rt::Value(5), rt::Value(6), rt::Value("packguy"), rt::Value(true)};
    rt::CallResult made = rt::createInstance("Character", args);
    ASSERT_TRUE(made.ok());
    const rt::Value c = made.value;
    EXPECT_EQ(rt::toNumber(rt::getField(c, "x")), 5);
    EXPECT_TRUE(rt::toBool(rt::getField(c, "isPlayer")));
    EXPECT_EQ(rt::toText(rt::getField(c, "curCharacter")), "packguy");
    EXPECT_EQ(rt::toInt(rt::getField(c, "danceEveryNumBeats")), 1);
    EXPECT_EQ(rt::toInt(rt::getIndex(rt::getField(c, "healthColorArray"), 0)), 255);
    EXPECT_TRUE(rt::setField(c, "idleSuffix", "-alt"));
    ASSERT_TRUE(rt::callMethod(c, "recalculateDanceIdle", {}).ok());
    // Going from the left/right pair to the suffixed idle doubles the interval from 1 to 2, just
    // as it does when called from C++.
    EXPECT_EQ(rt::toInt(rt::getField(c, "danceEveryNumBeats")), 2);
    ASSERT_TRUE(rt::callMethod(c, "playAnim", {rt::Value("singUP")}).ok());
    EXPECT_EQ(rt::toNumber(rt::getField(rt::getField(c, "offset"), "x")), 5);
    // Tables a script overwrote with null read as empty and are made again when written.
    EXPECT_TRUE(rt::setField(c, "animOffsets", rt::Value()));
    // With the table gone there is no entry for singUP, so its offset falls from 5 to 0 and the
    // call still succeeds.
    ASSERT_TRUE(rt::callMethod(c, "playAnim", {rt::Value("singUP"), rt::Value(true)}).ok());
    EXPECT_EQ(rt::toNumber(rt::getField(rt::getField(c, "offset"), "x")), 0);
    // This write makes a new table, and the forced replay below picks up the y value of 2 from it.
    ASSERT_TRUE(rt::callMethod(c, "addOffset", {rt::Value("singUP"), rt::Value(1), rt::Value(2)}).ok());
    ASSERT_TRUE(rt::callMethod(c, "playAnim", {rt::Value("singUP"), rt::Value(true)}).ok());
    EXPECT_EQ(rt::toNumber(rt::getField(rt::getField(c, "offset"), "y")), 2);
    EXPECT_TRUE(rt::setField(c, "animationNotes", rt::Value()));
    ASSERT_TRUE(rt::callMethod(c, "loadMappedAnims", {}).ok());
    EXPECT_TRUE(rt::getField(c, "animationNotes").isArray());

    const rt::ClassInfo* cls = rt::resolveClass("Character");
    // The default character is looked up in the assets only.
    installCharacter("packguy", "packguy", "assets");
    // Replaces the fallback name itself. Both the C++ static and the reflected one must show the
    // change, and "nobody" below then loads packguy's file with its "pack" icon.
    EXPECT_TRUE(rt::setStatic(cls, "DEFAULT_CHARACTER", "packguy"));
    EXPECT_EQ(Character::DEFAULT_CHARACTER, "packguy");
    EXPECT_EQ(rt::toText(rt::getStatic(cls, "DEFAULT_CHARACTER")), "packguy");
    rt::CallResult fallback = rt::createInstance("Boyfriend", std::vector<rt::Value>{0, 0, "nobody"});
    ASSERT_TRUE(fallback.ok());
    EXPECT_EQ(rt::toText(rt::getField(fallback.value, "healthIcon")), "pack");
    EXPECT_FALSE(rt::toBool(rt::getField(fallback.value, "startedDeath")));
}

// [SECTION] Built-in characters

using BuiltInCharacterTest = testsupport::BuiltInContentFixture;

TEST_F(BuiltInCharacterTest, BuiltInCharactersLoadAndDance) {
    struct Case {
        const char* name;
        bool danceIdle;
        std::string firstDance;
    };
    // gf has the left/right pair, so her first dance is danceRight; the other two have just an
    // idle.
    for (const Case& k : {Case{"bf", false, "idle"}, Case{"dad", false, "idle"}, Case{"gf", true, "danceRight"}}) {
        // Of the three, bf alone is built as the player.
        Character c(0, 0, k.name, std::string(k.name) == "bf");
        EXPECT_TRUE(c.frames.get()) << k.name;
        EXPECT_EQ(c.danceIdle, k.danceIdle) << k.name;
        EXPECT_EQ(c.animation->name(), k.firstDance) << k.name;
        EXPECT_GT(c.frameWidth, 0) << k.name;
    }
    // No name is passed, so this also covers the constructor's default character.
    Boyfriend bf(0, 0);
    EXPECT_TRUE(bf.hasMissAnimations);
    for (const char* anim : {"singLEFT", "singDOWN", "singUP", "singRIGHT", "singLEFTmiss", "hey"}) {
        bf.playAnim(anim, true);
        // The name changes only if the animation exists in the built-in file, so a missing one
        // shows up here.
        EXPECT_EQ(bf.animation->name(), anim);
    }
}
