// Steering the song from scripts: score, misses, hits and health, chart events, restarting and
// leaving the song, the characters by type name, camera effects, and the JSON dialogue and
// video cut-scenes. The dialogue box, the pause overlay's restart and the screen's event,
// dialogue and video entries are reached by name, so a build without one of them reports it
// in the log and the call does nothing.
#include <algorithm>
#include <cstdint>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/transition/FlxTransitionableState.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/overlays/CustomFadeTransition.h"
#include "source/menus/FreeplayState.h"
#include "source/song/MusicBeatState.h"
#include "source/shell/Paths.h"
#include "source/menus/StoryMenuState.h"
#include "source/overlays/DialogueBoxVexor.h"
#include "source/overlays/PauseSubState.h"
#include "source/scripting/TunekoLuaShared.h"
#include "source/song/WeekData.h"

namespace luacallbacks {

namespace {

// Opaque green with alpha in the top byte. The literal is above the largest signed 32-bit value,
// hence the explicit cast; it becomes -16744448.
constexpr std::int32_t kGreen = static_cast<std::int32_t>(0xFF008000);

// Works on its own copy, so the caller's text is untouched. The lambda takes `unsigned char`
// because `std::tolower` is undefined for negative values.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}

// Needs a live screen, since `game()` is dereferenced without a test; `groupPosition` checks that
// first. A type that matches neither pair gives the boyfriend group.
std::shared_ptr<flixel::FlxSpriteGroup> characterGroup(const std::string& type) {
    const std::string t = lower(type);
    if (t == "dad" || t == "opponent") return game()->dadGroup;
    if (t == "gf" || t == "girlfriend") return game()->gfGroup;
    return game()->boyfriendGroup;
}

// Makes the body for the six counter functions; `field` picks the counter and `add` chooses
// between adding and replacing. Both are captured by value because the returned body is called
// long after this function has ended.
Body changeCount(std::int32_t PlayState::*field, bool add) {
    return [field, add](Call& c) -> rt::Value {
        if (auto screen = game()) {
            // Int counters wrap at 32 bits, as the scripts' own Int arithmetic does; a sum past
            // the range is never left to the compiler.
            const auto sum =
                static_cast<std::uint32_t>(screen.get()->*field) + static_cast<std::uint32_t>(c.integer(0));
            // Adding -50 to 200 gives 150, and adding 1 to 2147483647 wraps to -2147483648. When
            // replacing, the sum is ignored and the argument is stored as it came.
            screen.get()->*field = add ? static_cast<std::int32_t>(sum) : c.integer(0);
            // The rating is worked out again after the counter has changed, so it reflects the new
            // value.
            screen->RecalculateRating();
        }
        return rt::Value();
    };
}

// Makes the four position functions from two flags: the axis, and whether to read or write. A read
// returns the coordinate; a write returns nil, though a missing screen or group gives 0 in both
// cases.
Body groupPosition(bool isX, bool set) {
    return [isX, set](Call& c) -> rt::Value {
        // Must come before `characterGroup`, which uses the screen without testing it.
        if (!game()) return 0.0;
        auto group = characterGroup(c.str(0));
        if (!group) return 0.0;
        if (!set) return isX ? group->x.get() : group->y.get();
        // Moving a sprite group shifts its members by the same distance, so the characters in it
        // keep their places relative to one another.
        if (isX)
            group->x = c.number(1);
        else
            group->y = c.number(1);
        return rt::Value();
    };
}

}  // namespace

void addGameplayBodies(Bodies& b) {
    b.def(57, "addScore", "i=0") = changeCount(&PlayState::songScore, true);
    b.def(58, "addMisses", "i=0") = changeCount(&PlayState::songMisses, true);
    b.def(59, "addHits", "i=0") = changeCount(&PlayState::songHits, true);
    b.def(60, "setScore", "i=0") = changeCount(&PlayState::songScore, false);
    b.def(61, "setMisses", "i=0") = changeCount(&PlayState::songMisses, false);
    b.def(62, "setHits", "i=0") = changeCount(&PlayState::songHits, false);
    b.def(66, "setHealth", "f=0") = [](Call& c) -> rt::Value {
        // Stored as given, with no limit applied at this point.
        if (game()) game()->health = c.number(0);
        return rt::Value();
    };
    b.def(67, "addHealth", "f=0") = [](Call& c) -> rt::Value {
        if (game()) game()->health += c.number(0);
        return rt::Value();
    };

    b.def(88, "triggerEvent", "s,d,d") = [](Call& c) -> rt::Value {
        if (game()) {
            // Event values are passed on as text: nil becomes an empty string and other kinds,
            // such as numbers, are converted, so a script may pass either.
            const auto text = [&c](std::size_t i) { return c.isNull(i) ? std::string() : rt::toText(c.value(i)); };
            game()->triggerEventNote(c.str(0), text(1), text(2));
        }
        // Returned even with no screen, so true does not show that an event ran.
        return true;
    };
    b.def(91, "restartSong", "b=false") = [](Call& c) -> rt::Value {
        // Stops the screen from updating beneath an open sub-state once the restart is under way.
        if (game()) game()->persistentUpdate = false;
        PauseSubState::restartSong(c.flag(0));
        return true;
    };
    b.def(92, "exitSong", "b=false") = [](Call& c) -> rt::Value {
        using flixel::FlxTransitionableState;
        // These flags have to be set before the camera is chosen below, because that choice reads
        // `skipNextTransIn`.
        if (c.flag(0)) {
            FlxTransitionableState::skipNextTransIn = true;
            FlxTransitionableState::skipNextTransOut = true;
        }
        // Ends a running fade before the menu music starts further down, so an old fade does not
        // go on changing the volume.
        PlayState::cancelMusicFadeTween();
        // The fade is given a camera only when a transition will be shown and a screen exists. The
        // flag is static, so it may already be set even when the script passed false.
        CustomFadeTransition::nextCamera =
            FlxTransitionableState::skipNextTransIn || !game() ? nullptr : game()->camOther;
        // The mode the song was started in decides which menu follows.
        if (PlayState::isStoryMode)
            MusicBeatState::switchState(std::make_shared<StoryMenuState>());
        else
            MusicBeatState::switchState(std::make_shared<FreeplayState>());
        if (flixel::FlxG::sound) flixel::FlxG::sound->playMusic(rt::Value(Paths::music("rainyVeldor")));
        PlayState::changedDifficulty = false;
        PlayState::chartingMode = false;
        // Marks the screen as leaving. The test is needed again because the function also runs
        // with no screen.
        if (game()) game()->transitioning = true;
        WeekData::loadTheFirstEnabledMod();
        return true;
    };

    b.def(94, "getCharacterX", "s") = groupPosition(true, false);
    b.def(95, "setCharacterX", "s,f") = groupPosition(true, true);
    b.def(96, "getCharacterY", "s") = groupPosition(false, false);
    b.def(97, "setCharacterY", "s,f") = groupPosition(false, true);
    b.def(84, "addCharacterToList", "s,s") = [](Call& c) -> rt::Value {
        const std::string t = lower(c.str(1));
        // The list is keyed by number: 1 for "dad", 2 for "gf" or "girlfriend", 0 for the rest.
        // "GF" gives 2, as the text was lower-cased first.
        const std::int32_t type = t == "dad" ? 1 : t == "gf" || t == "girlfriend" ? 2 : 0;
        if (game()) game()->addCharacterToList(c.str(0), type);
        return rt::Value();
    };
    b.def(113, "characterDance", "s") = [](Call& c) -> rt::Value {
        auto screen = game();
        if (!screen) return rt::Value();
        const std::string t = lower(c.str(0));
        // Boyfriend stays the choice unless one of the two tests below replaces him.
        std::shared_ptr<Character> who = screen->boyfriend;
        if (t == "dad") who = screen->dad;
        else if (t == "gf" || t == "girlfriend") who = screen->gf;
        if (who) who->dance();
        return rt::Value();
    };

    b.def(99, "cameraShake", "s,f,f") = [](Call& c) -> rt::Value {
        // The numbers are the shake's strength and then its length in seconds; a null camera skips
        // the call.
        if (auto cam = c.script.cameraFromString(c.str(0))) cam->shake(c.number(1), c.number(2));
        return rt::Value();
    };
    b.def(100, "cameraFlash", "s,s,f,b") = [](Call& c) -> rt::Value {
        // No callback is given for the end of the flash. The last flag forces a new flash to
        // replace one still running.
        if (auto cam = c.script.cameraFromString(c.str(0)))
            cam->flash(colorFromText(c.str(1)), c.number(2), nullptr, c.flag(3));
        return rt::Value();
    };
    b.def(101, "cameraFade", "s,s,f,b") = [](Call& c) -> rt::Value {
        // The fixed false selects fading out, so the view goes from the picture to the given
        // colour.
        if (auto cam = c.script.cameraFromString(c.str(0)))
            cam->fade(colorFromText(c.str(1)), c.number(2), false, nullptr, c.flag(3));
        return rt::Value();
    };

    b.def(143, "startDialogue", "s,s") = [](Call& c) -> rt::Value {
        auto screen = game();
        if (!screen) return false;
        // The folder comes from the current song's title in path form, so a script names only the
        // file. With no song loaded the title is taken as empty text.
        const std::string folder = Paths::formatToSongPath(
            PlayState::SONG ? rt::toText(PlayState::SONG->get("song")) : std::string());
        const std::string relative = "data/" + folder + "/" + c.str(0) + ".json";
        std::string path = Paths::modFolders(relative);
        // The mod's copy wins; the asset path is used only when that file does not exist.
        if (!rt::fs::isFile(path)) path = Paths::getPath(relative, Paths::AssetType::TEXT);
        c.script.luaTrace("startDialogue: Trying to load dialogue: " + path);
        if (!rt::fs::isFile(path)) {
            c.script.luaTrace("startDialogue: Dialogue file not found", false, false, kRedColor);
            // The song would otherwise wait for a dialogue that never opens, so it moves on here:
            // to its end if it was ending, else to the countdown. The script still gets false.
            if (screen->endingSong)
                screen->endSong();
            else
                screen->startCountdown();
            return false;
        }
        const rt::MapRef parsed = DialogueBoxVexor::parseDialogue(path);
        const rt::Value lines = parsed ? parsed->get("dialogue") : rt::Value();
        // Guards against a failed parse, a missing "dialogue" entry, one that is not a list and an
        // empty list; `lines` is null in the first case.
        if (lines.isArray() && !lines.asArray()->empty()) {
            // The whole parsed map is handed over, not just its lines. A nil second argument goes
            // on as a null value rather than as empty text.
            screen->startDialogue(rt::Value(parsed), c.isNull(1) ? rt::Value() : rt::Value(c.str(1)));
            c.script.luaTrace("startDialogue: Successfully loaded dialogue", false, false, kGreen);
            return true;
        }
        c.script.luaTrace("startDialogue: Your dialogue file is badly formatted!", false, false, kRedColor);
        return false;
    };
    b.def(144, "startVideo", "s") = [](Call& c) -> rt::Value {
        // The file is checked first, so a wrong name gives a trace and false without touching the
        // screen. When it exists the result is true, even if there is no screen to play it.
        if (rt::fs::isFile(Paths::video(c.str(0)))) {
            if (game()) game()->startVideo(c.str(0));
            return true;
        }
        c.script.luaTrace("startVideo: Video file not found: " + c.str(0), false, false, kRedColor);
        return false;
    };
}

}  // namespace luacallbacks
