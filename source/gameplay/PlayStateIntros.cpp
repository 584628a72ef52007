// The intros that hold a song before its countdown: the school's, a video, the JSON dialogue
// box, and the callbacks both dialogue boxes make into the screen. The dialogue boxes and the
// cut-scene driver are reached by class name, so a build without them still plays: the intro
// that needs a missing one is skipped straight to the countdown.
#include <algorithm>
#include <string>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxTimer.h"
#include "platform/vlc/MP4Handler.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/overlays/DialogueBoxVexor.h"

namespace {

// Without a loaded chart, or when its "song" field is not text, an empty name is formatted, so
// comparisons with song names simply take their default branch.
std::string songPath() {
    const rt::Value song = PlayState::SONG ? PlayState::SONG->get("song") : rt::Value();
    return Paths::formatToSongPath(song.isString() ? song.asString() : std::string());
}

// A plain sheet of one colour, twice the game's size and starting at -100, -100. On a 1280 by 720
// game it spans x from -100 to 2460, which leaves room for camera shake or a zoomed-out view. The
// zero scroll factor keeps it in place while the camera moves.
flixel::FlxSpriteRef fullScreen(std::int32_t color) {
    using flixel::FlxG;
    auto s = std::make_shared<flixel::FlxSprite>(-100, -100);
    s->makeGraphic(static_cast<int>(FlxG::width * 2), static_cast<int>(FlxG::height * 2), color);
    s->scrollFactor->set(0, 0);
    return s;
}

}  // namespace

// [SECTION] story intros chosen by song
bool PlayState::startStoryIntro(const std::string& song) {
    if (song == "senpai" || song == "roses" || song == "thorns") {
        schoolIntro(doof);
        return true;
    }
    if (song == "ugh" || song == "guns" || song == "stress") {
        tankIntro();
        return true;
    }
    return false;
}

// Ends an intro: the countdown before the song, the end again after it.
void PlayState::endIntro() {
    if (endingSong) endSong();
    else startCountdown();
}

// [SECTION] school
void PlayState::schoolIntro(const rt::Value& box) {
    using flixel::FlxG;
    // Set before any timer starts, so the screen counts as in a cut-scene from the first frame of
    // the fade.
    inCutscene = true;
    auto black = fullScreen(static_cast<std::int32_t>(0xFF000000u));
    add(black);
    auto red = fullScreen(static_cast<std::int32_t>(0xFFFF1B31u));
    auto senpai = std::make_shared<flixel::FlxSprite>(0, 0);
    senpai->frames = Paths::getSparrowAtlas("weeb/senpaiCrazy");
    senpai->animation->addByPrefix("idle", "Senpai Pre Explosion", 24, false);
    senpai->setGraphicSize(static_cast<int>(senpai->frameWidth * 6));
    senpai->scrollFactor->set(0, 0);
    // The order matters: the hitbox has to take the enlarged size before screenCenter measures it,
    // and the shift of 300 has to follow the centring or it would be overwritten.
    senpai->updateHitbox();
    senpai->screenCenter();
    senpai->x += 300;

    const std::string song = songPath();
    if (song == "roses" || song == "thorns") {
        // For these two songs the black sheet is off screen at once, but its alpha still drives
        // the timer below, so the fade becomes a plain delay.
        remove(black);
        if (song == "thorns") {
            add(red);
            if (camHUD) camHUD->visible = false;
        }
    }
    // Timers and camera fades can fire after the screen is gone; the weak reference lets their
    // callbacks notice that and stop without keeping the screen alive.
    std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(shared_from_this());
    auto boxObject = box.asObjectOf<flixel::FlxBasic>();
    std::make_shared<flixel::FlxTimer>()->start(0.3, [self, black, red, senpai, boxObject](flixel::FlxTimer& timer) {
        auto s = self.lock();
        if (!s) return;
        // Each tick lasts 0.3 s and takes off 0.15: alpha goes 1, 0.85 and so on down to 0.1, then
        // the clamp makes it exactly 0 on the seventh tick, about 2.1 s in. Until then the timer
        // rearms itself.
        black->alpha = std::clamp(black->alpha - 0.15, 0.0, 1.0);
        if (black->alpha > 0) {
            timer.reset();
            return;
        }
        // A box that is missing or is not a Flixel object must not hold the song, so the countdown
        // starts directly.
        if (!boxObject) s->startCountdown();
        else if (songPath() == "thorns") s->senpaiSequence(boxObject, red, senpai);
        else s->add(boxObject);
        s->remove(black);
    });
}

// Fades the sprite in with the same seven ticks of 0.3 s, plays its animation and sound, and puts
// the dialogue box on screen only when the sound has ended and the white flash has cleared.
void PlayState::senpaiSequence(const flixel::FlxBasicRef& box, const flixel::FlxSpriteRef& red,
                               const flixel::FlxSpriteRef& senpai) {
    using flixel::FlxG;
    add(senpai);
    senpai->alpha = 0;
    std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(shared_from_this());
    std::make_shared<flixel::FlxTimer>()->start(0.3, [self, box, red, senpai](flixel::FlxTimer& timer) {
        auto s = self.lock();
        if (!s) return;
        senpai->alpha = std::clamp(senpai->alpha + 0.15, 0.0, 1.0);
        if (senpai->alpha < 1) {
            timer.reset();
            return;
        }
        senpai->animation->play("idle");
        // Runs when the sound ends. The sprites are removed first, under the white, then a 0.01 s
        // fade from white uncovers the screen and its callback adds the box and shows the HUD that
        // schoolIntro hid. The last argument forces this fade to replace one still running.
        const auto done = [self, box, red, senpai] {
            auto p = self.lock();
            if (!p) return;
            p->remove(senpai);
            p->remove(red);
            FlxG::camera()->fade(static_cast<std::int32_t>(0xFFFFFFFFu), 0.01, true, [self, box] {
                if (auto q = self.lock()) {
                    q->add(box);
                    if (q->camHUD) q->camHUD->visible = true;
                }
            }, true);
        };
        auto sound = Paths::sound("Senpai_Dies");
        // The sound's end is what moves the sequence on, so without a sound or a sound front end
        // the follow-up has to be called by hand, or the dialogue would never open.
        if (sound && FlxG::sound)
            FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)), 1, false, nullptr, true, done);
        else
            done();
        // Timed against the sound: the screen turns white from 3.2 s to 4.8 s after it starts.
        std::make_shared<flixel::FlxTimer>()->start(3.2, [](flixel::FlxTimer&) {
            FlxG::camera()->fade(static_cast<std::int32_t>(0xFFFFFFFFu), 1.6, false);
        });
    });
}

// [SECTION] video
void PlayState::startVideo(const std::string& name) {
    inCutscene = true;
    const std::string path = Paths::video(name);
    // A missing video counts as one that has already ended, so the song or its ending goes on.
    if (!rt::fs::isFile(path)) {
        endIntro();
        return;
    }
    auto player = std::make_shared<vlc::MP4Handler>();
    std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(shared_from_this());
    player->finishCallback = [self] {
        if (auto s = self.lock()) s->endIntro();
    };
    player->playVideo(path, false);
}

// [SECTION] JSON dialogue
void PlayState::startDialogue(const rt::Value& dialogueFile, const rt::Value& song) {
    // One dialogue at a time: a second request is ignored until finishThing has cleared the field.
    if (!vexorDialogue.isNull()) return;
    // A record without a line list counts as one with no lines.
    const rt::Value lines = rt::getField(dialogueFile, "dialogue");
    if (!lines.isArray() || lines.asArray()->empty()) {
        endIntro();
        return;
    }
    // The line list can be read from other kinds of record, but the box takes a map, so anything
    // else is logged and skipped.
    if (!dialogueFile.isMap()) {
        RT_LOG("The JSON dialogue box could not be made: the dialogue is skipped");
        endIntro();
        return;
    }
    inCutscene = true;
    precacheList->set("dialogue", "sound");
    precacheList->set("dialogueClose", "sound");
    auto sprite = std::make_shared<DialogueBoxVexor>(dialogueFile.asMap(), song.isString() ? song.asString() : "");
    vexorDialogue = rt::Value(std::static_pointer_cast<rt::Object>(sprite));
    sprite->scrollFactor->set(0, 0);
    std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(shared_from_this());
    // Fixed when the dialogue opens, so the box leads back to the phase it was started in,
    // whatever endingSong says when it closes.
    const bool atEnd = endingSong;
    sprite->finishThing = [self, atEnd] {
        if (auto s = self.lock()) {
            // Cleared before going on, because a dialogue requested from within endSong or
            // startCountdown would otherwise be turned away by the check at the top of
            // startDialogue.
            s->vexorDialogue = rt::Value();
            if (atEnd) s->endSong();
            else s->startCountdown();
        }
    };
    sprite->nextDialogueThing = [self] {
        if (auto s = self.lock()) s->startNextDialogue();
    };
    sprite->skipDialogueThing = [self] {
        if (auto s = self.lock()) s->skipDialogue();
    };
    if (camHUD) sprite->setCameras({camHUD});
    add(sprite);
}

// The count goes up before the hook is called, so scripts receive the new value. skipDialogue
// passes the same counter unchanged.
void PlayState::startNextDialogue() {
    ++dialogueCount;
    callOnLuas("onNextDialogue", {rt::Value(dialogueCount)});
}

void PlayState::skipDialogue() { callOnLuas("onSkipDialogue", {rt::Value(dialogueCount)}); }
