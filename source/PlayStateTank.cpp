// The tank week's story cut-scenes on the cut-scene driver: the common set-up (the opponent
// hidden behind its talking sprite, the HUD away, the camera on the opponent), the song's timed
// actions, and the finish that hands over to the countdown.
#include "platform/flixel/FlxG.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/tweens/FlxEase.h"
#include "runtime/log/Log.h"
#include "source/Boyfriend.h"
#include "source/Character.h"
#include "source/ClientPrefs.h"
#include "source/Conductor.h"
#include "source/CutsceneHandler.h"
#include "source/Paths.h"
#include "source/PlayState.h"

namespace {

flixel::TweenOptions quadInOut(double delay = 0) {
    flixel::TweenOptions o;
    o.ease = flixel::FlxEase::quadInOut;
    o.startDelay = delay;
    return o;
}

// The delay is in seconds, so several zooms can be queued in advance from one place.
void zoomTo(double zoom, double seconds, double delay = 0) {
    flixel::FlxTween::tween(rt::Value(flixel::FlxG::camera()), flixel::TweenTargets{{"zoom", zoom}}, seconds,
                            quadInOut(delay));
}

// Loads without playing, so the caller can start the sound from a timer or onStart. The result is
// null when the sound or the sound front end is missing, and callers must test for it.
flixel::FlxSoundRef loadSound(const std::string& key) {
    auto sound = Paths::sound(key);
    if (!sound || !flixel::FlxG::sound) return nullptr;
    return flixel::FlxG::sound->load(rt::Value(std::static_pointer_cast<rt::Object>(sound)));
}

void playOnce(const std::string& key) {
    auto sound = Paths::sound(key);
    if (sound && flixel::FlxG::sound) flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)));
}

}  // namespace

void PlayState::tankIntro() {
    using flixel::FlxG;
    const rt::Value songName = SONG ? SONG->get("song") : rt::Value();
    const std::string song = Paths::formatToSongPath(songName.isString() ? songName.asString() : std::string());
    // Leaves before the handler exists and before anything is hidden, so there is nothing to
    // restore, but the countdown must be started here because no finish callback will do it.
    if (song == "stress") {
        RT_LOG("The tank cut-scene of {} is not played: the countdown starts", song);
        startCountdown();
        return;
    }
    auto cutscene = CutsceneHandler::make();
    // What is hidden here, the opponent and the HUD, is shown again in finishCallback.
    if (dadGroup) dadGroup->alpha = 0.00001;
    if (camHUD) camHUD->visible = false;

    auto talker = std::make_shared<flixel::FlxSprite>(-20, 320);
    talker->antialiasing = ClientPrefs::globalAntialiasing;
    talker->frames = Paths::getSparrowAtlas("cutscenes/" + song);
    addBehindDad(talker);
    cutscene->push(talker);

    // The callbacks hold the screen weakly and lock it when they run, so a pending cut-scene does
    // not keep a closed screen alive. shared_from_this needs the screen to be owned by a
    // shared_ptr already.
    std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(shared_from_this());
    cutscene->finishCallback = [self] {
        auto s = self.lock();
        if (!s) return;
        // Four and a half beats in seconds: a crochet of 500 ms gives 0.5 * 4.5 = 2.25, shared by
        // the music fade and the zoom back.
        const double t = Conductor::crochet / 1000 * 4.5;
        cancelMusicFadeTween();
        if (FlxG::sound && FlxG::sound->music) FlxG::sound->music->fadeOut(t, 0);
        zoomTo(s->defaultCamZoom, t);
        s->moveCamera(true);
        s->startCountdown();
        if (s->dadGroup) s->dadGroup->alpha = 1;
        if (s->camHUD) s->camHUD->visible = true;
        if (s->boyfriend) s->boyfriend->animation->finishCallback = nullptr;
        if (s->gf) {
            // In "guns" this callback restarts "sad" each time an animation ends; unless it is
            // cleared before dance, the character would drop back into it.
            s->gf->animation->finishCallback = nullptr;
            s->gf->dance();
        }
    };
    if (dad && camFollow) camFollow->set(dad->x + 280, dad->y + 170);

    if (song == "ugh") {
        cutscene->endTime = 12;
        cutscene->music = "DISTORTO";
        for (const char* key : {"wellWellWell", "killYou", "bfBeep"}) precacheList->set(key, "sound");
        auto talk = loadSound("wellWellWell");
        talker->animation->addByPrefix("wellWell", "TANK TALK 1 P1", 24, false);
        talker->animation->addByPrefix("killYou", "TANK TALK 1 P2", 24, false);
        talker->animation->play("wellWell", true);
        // A jump, not a tween; the finish callback eases the zoom back to defaultCamZoom.
        FlxG::camera()->zoom *= 1.2;
        cutscene->timer(0.1, [talk] {
            if (talk) talk->play(true);
        });
        // Moves the camera target by an offset, which the 6 second timer takes back with the
        // opposite one, so change both together.
        cutscene->timer(3, [self] {
            if (auto s = self.lock(); s && s->camFollow) s->camFollow->add(750, 100);
        });
        cutscene->timer(4.5, [self] {
            auto s = self.lock();
            if (!s || !s->boyfriend) return;
            s->boyfriend->playAnim("singUP", true);
            s->boyfriend->specialAnim = true;
            playOnce("bfBeep");
        });
        cutscene->timer(6, [self, talker] {
            auto s = self.lock();
            if (!s) return;
            if (s->camFollow) s->camFollow->add(-750, -100);
            talker->animation->play("killYou", true);
            playOnce("killYou");
        });
    } else if (song == "guns") {
        cutscene->endTime = 11.5;
        cutscene->music = "DISTORTO";
        // Shifts the sprite from (-20, 320) to (20, 330) for this song.
        talker->x += 40;
        talker->y += 10;
        precacheList->set("tankSong2", "sound");
        auto talk = loadSound("tankSong2");
        talker->animation->addByPrefix("tightBars", "TANK TALK 2", 24, false);
        talker->animation->play("tightBars", true);
        if (boyfriend) boyfriend->animation->finish();
        cutscene->onStart = [self, talk] {
            auto s = self.lock();
            if (!s) return;
            if (talk) talk->play(true);
            // Three zooms queued end to end. With a default of 1 the zoom eases to 1.2 over 4
            // seconds, to 1.44 by 4.5 and back to 1.2 by 5.5; changing one duration means changing
            // the later delays.
            zoomTo(s->defaultCamZoom * 1.2, 4);
            zoomTo(s->defaultCamZoom * 1.2 * 1.2, 0.5, 4);
            zoomTo(s->defaultCamZoom * 1.2, 1, 4.5);
        };
        cutscene->timer(4, [self] {
            auto s = self.lock();
            if (!s || !s->gf) return;
            s->gf->playAnim("sad", true);
            // The callback is stored inside the character's own animation, so a strong pointer
            // would make the character keep itself alive for as long as the callback is set.
            std::weak_ptr<Character> girl = s->gf;
            s->gf->animation->finishCallback = [girl](const std::string&) {
                if (auto g = girl.lock()) g->playAnim("sad", true);
            };
        });
    }
}
