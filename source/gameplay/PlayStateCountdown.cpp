// The countdown, the song start and the song clock: the receptors of both strum lines, five ticks
// of one beat each while the clock runs up from five beats before zero, the music and vocals
// started together, and the operations that move or realign the three time sources.
#include "source/gameplay/PlayState.h"

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxGame.h"
#include "platform/flixel/animation/FlxAnimationController.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/tweens/FlxEase.h"
#include "runtime/log/Log.h"
#include "source/objects/BGSprite.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/shell/DiscordClient.h"
#include "source/objects/HealthIcon.h"
#include "source/objects/Note.h"
#include "source/shell/Paths.h"
#include "source/objects/StrumNote.h"

namespace {

// The number a script callback returns to cancel the action it was asked about.
constexpr std::int32_t kFunctionStop = 1;

// A result that is not a number, such as null from a script that returns nothing, does not cancel.
bool isStop(const rt::Value& result) { return result.isNumber() && rt::toInt(result) == kFunctionStop; }

// A character dances on a countdown tick when its animation is not a sing pose and it is not
// stunned; an interval below 1 never dances.
void danceOnTick(const std::shared_ptr<Character>& character, std::int32_t tick, std::int32_t interval) {
    // Counts down to tick 4, so that tick is a dance for any valid interval: an interval of 2
    // dances on ticks 0, 2 and 4, an interval of 3 on ticks 1 and 4. The interval is tested before
    // the remainder is taken, which rules out a division by zero.
    if (!character || interval < 1 || (4 - tick) % interval != 0) return;
    auto anim = character->animation->curAnim();
    if (anim && anim->name.rfind("sing", 0) != 0 && !character->stunned) character->dance();
}

}  // namespace

void PlayState::startCountdown() {
    // A repeated call only notifies the scripts. Going further would add a second set of receptors
    // and start a second timer.
    if (startedCountdown) {
        callOnLuas("onStartCountdown", {});
        return;
    }
    inCutscene = false;
    // A script may hold the countdown here. startedCountdown is still false at this point, so a
    // later call goes through the whole start again.
    if (isStop(callOnLuas("onStartCountdown", {}, false))) return;

    // Must be decided before the receptors are made, since generateStaticArrows reads this flag to
    // choose between a fade-in and full alpha at once.
    if (skipCountdown || startOnTime > 0) skipArrowStartTween = true;
    generateStaticArrows(0);
    generateStaticArrows(1);
    // The starting positions are published before onCountdownStarted is called, so scripts can
    // read them in that callback.
    for (int i = 0; i < playerStrums->length(); ++i) {
        setOnLuas("defaultPlayerStrumX" + std::to_string(i), playerStrums->members[static_cast<std::size_t>(i)]->x.get());
        setOnLuas("defaultPlayerStrumY" + std::to_string(i), playerStrums->members[static_cast<std::size_t>(i)]->y.get());
    }
    for (int i = 0; i < opponentStrums->length(); ++i) {
        setOnLuas("defaultOpponentStrumX" + std::to_string(i), opponentStrums->members[static_cast<std::size_t>(i)]->x.get());
        setOnLuas("defaultOpponentStrumY" + std::to_string(i), opponentStrums->members[static_cast<std::size_t>(i)]->y.get());
    }

    startedCountdown = true;
    // With a crochet of 500 the clock starts at -2500, which leaves room for the five ticks before
    // the song position reaches 0.
    Conductor::songPosition = -Conductor::crochet * 5;
    setOnLuas("startedCountdown", true);
    callOnLuas("onCountdownStarted", {});

    if (startOnTime < 0) startOnTime = 0;
    // Starting partway skips the ticks: notes too early to play are dropped and the clock is put
    // 350 ms ahead of the point. A start of 10000 sets it to 9650, while a start of 200 is clamped
    // to 0 by setSongTime.
    if (startOnTime > 0) {
        clearNotesBefore(startOnTime);
        setSongTime(startOnTime - 350);
        return;
    }
    if (skipCountdown) {
        setSongTime(0);
        return;
    }

    std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(shared_from_this());
    // The counter is shared with the callback because it must outlive this function. The
    // post-increment passes 0 to 4 over the five loops.
    auto tick = std::make_shared<std::int32_t>(0);
    startTimer = std::make_shared<flixel::FlxTimer>();
    // The delay is in seconds of real time, so it shrinks as the rate grows: a crochet of 500 at
    // rate 2 ticks every 0.25 s.
    startTimer->start(Conductor::crochet / 1000 / playbackRate, [self, tick](flixel::FlxTimer&) {
        if (auto screen = self.lock()) screen->countdownTick((*tick)++);
    }, 5);
}

void PlayState::countdownTick(std::int32_t tick) {
    // Rounds halves up, so a product of 2.5 becomes 3. A result below 1 is refused by danceOnTick.
    const auto roundedInterval = [](double value) { return static_cast<std::int32_t>(std::floor(value + 0.5)); };
    if (gf) danceOnTick(gf, tick, roundedInterval(static_cast<double>(gfSpeed) * gf->danceEveryNumBeats));
    if (boyfriend) danceOnTick(boyfriend, tick, boyfriend->danceEveryNumBeats);
    if (dad) danceOnTick(dad, tick, dad->danceEveryNumBeats);

    static const char* const normal[] = {"ready", "set", "go"};
    static const char* const pixel[] = {"pixelUI/ready-pixel", "pixelUI/set-pixel", "pixelUI/date-pixel"};
    static const char* const sounds[] = {"intro3", "intro2", "intro1", "introGo"};
    const bool antialias = isPixelStage ? false : ClientPrefs::globalAntialiasing;

    if (curStage == "mall") {
        if (!ClientPrefs::lowQuality && upperBoppers) upperBoppers->dance(true);
        if (bottomBoppers) bottomBoppers->dance(true);
        if (santa) santa->dance(true);
    }

    // Tick 0 has a sound but no picture, ticks 1 to 3 have both, and tick 4 has neither. That is
    // why the pictures are indexed by tick - 1 and the sounds by tick.
    if (tick >= 0 && tick <= 3) {
        if (tick >= 1) {
            auto sprite = std::make_shared<flixel::FlxSprite>();
            sprite->loadGraphic(rt::Value(Paths::image(isPixelStage ? pixel[tick - 1] : normal[tick - 1])));
            sprite->setCameras({camHUD});
            sprite->scrollFactor->set(0, 0);
            if (isPixelStage) sprite->setGraphicSize(static_cast<int>(sprite->width * daPixelZoom));
            // The hitbox has to follow the new size before centring, because screenCenter works
            // from the sprite's width and height.
            sprite->updateHitbox();
            sprite->screenCenter();
            sprite->antialiasing = antialias;
            // Taking the place of the notes group in the list puts the picture just behind the
            // notes.
            insert(indexOfBasic(notes), sprite);
            std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(shared_from_this());
            flixel::TweenOptions fade;
            fade.ease = &flixel::FlxEase::cubeInOut;
            // The callback holds the sprite itself but the screen only weakly, so the sprite is
            // destroyed even when the screen has already gone.
            fade.onComplete = [self, sprite](flixel::FlxTween&) {
                if (auto screen = self.lock()) screen->remove(sprite);
                sprite->destroy();
            };
            flixel::FlxTween::tween(rt::Value(sprite), flixel::TweenTargets{{"alpha", 0}}, Conductor::crochet / 1000, fade);
            (tick == 1 ? countdownReady : tick == 2 ? countdownSet : countdownGo) = sprite;
        }
        if (auto sound = Paths::sound(std::string(sounds[tick]) + introSoundsSuffix))
            flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)), 0.6);
    }

    if (notes) {
        notes->forEachAlive([](const flixel::FlxBasicRef& basic) {
            auto note = std::dynamic_pointer_cast<Note>(basic);
            // Notes of the opponent are left untouched when that strum line is switched off.
            if (!note || (!ClientPrefs::opponentStrums && !note->mustPress)) return;
            note->copyAlpha = false;
            note->alpha = note->multAlpha;
            // The same 0.35 that generateStaticArrows gives the opponent's receptors in middle
            // scroll, so notes and receptors match.
            if (ClientPrefs::middleScroll && !note->mustPress) note->alpha = note->alpha * 0.35;
        });
    }
    callOnLuas("onCountdownTick", {rt::Value(tick)});
}

// Builds four receptors for one side; player 1 goes to playerStrums and any other value to
// opponentStrums. Each receptor is also put in strumLineNotes, so the groups share the same
// objects.
void PlayState::generateStaticArrows(std::int32_t player) {
    for (std::int32_t i = 0; i < 4; ++i) {
        double targetAlpha = 1;
        if (player < 1) {
            if (!ClientPrefs::opponentStrums) targetAlpha = 0;
            else if (ClientPrefs::middleScroll) targetAlpha = 0.35;
        }
        auto receptor = std::make_shared<StrumNote>(ClientPrefs::middleScroll ? STRUM_X_MIDDLESCROLL : STRUM_X,
                                                    strumLine->y, i, player);
        receptor->downScroll = ClientPrefs::downScroll;
        if (!isStoryMode && !skipArrowStartTween) {
            receptor->alpha = 0;
            flixel::TweenOptions appear;
            appear.ease = &flixel::FlxEase::circOut;
            // The receptors appear one after another, with delays of 0.5, 0.7, 0.9 and 1.1 s, and
            // the last is fully shown 2.1 s after the start.
            appear.startDelay = 0.5 + 0.2 * i;
            flixel::FlxTween::tween(rt::Value(receptor), flixel::TweenTargets{{"alpha", targetAlpha}}, 1, appear);
        } else {
            receptor->alpha = targetAlpha;
        }
        if (player == 1) {
            playerStrums->add(receptor);
        } else {
            if (ClientPrefs::middleScroll) {
                // Middle scroll splits the opponent's receptors around the centre. On a screen
                // 1280 wide, the first two shift by 310 and the last two by 310 + 640 + 25 = 975.
                receptor->x += 310;
                if (i > 1) receptor->x += flixel::FlxG::width / 2.0 + 25;
            }
            opponentStrums->add(receptor);
        }
        strumLineNotes->add(receptor);
        // Called last, once the receptor is in its groups and its middle scroll shift has been
        // applied.
        receptor->postAddedToGroup();
    }
}

void PlayState::startSong() {
    using flixel::FlxG;
    startingSong = false;
    auto game = FlxG::game();
    previousFrameTime = game ? static_cast<std::int32_t>(game->ticks()) : 0;
    lastReportedPlayheadPosition = 0;

    // Played without looping, so the end of the track is reached and onComplete can lead to
    // finishSong.
    FlxG::sound->playMusic(rt::Value(std::static_pointer_cast<rt::Object>(Paths::inst(curSong))), 1, false);
    if (FlxG::sound->music) {
        FlxG::sound->music->setPitch(playbackRate);
        std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(shared_from_this());
        FlxG::sound->music->onComplete = [self]() {
            if (auto screen = self.lock()) screen->finishSong();
        };
    }
    if (vocals) vocals->play();

    // Seeks after both tracks have started, to 500 ms before the wanted point. The value is then
    // cleared, so this start position is used only once.
    if (startOnTime > 0) setSongTime(startOnTime - 500);
    startOnTime = 0;
    // The tracks were started above regardless of the pause, so they are halted again here.
    if (paused) {
        if (FlxG::sound->music) FlxG::sound->music->pause();
        if (vocals) vocals->pause();
    }
    songLength = FlxG::sound->music ? FlxG::sound->music->getLength() : 0;

    flixel::TweenOptions fadeIn;
    fadeIn.ease = &flixel::FlxEase::circOut;
    if (timeBar) flixel::FlxTween::tween(rt::Value(timeBar), flixel::TweenTargets{{"alpha", 1}}, 0.5, fadeIn);
    if (timeTxt) flixel::FlxTween::tween(rt::Value(timeTxt), flixel::TweenTargets{{"alpha", 1}}, 0.5, fadeIn);

    if (curStage == "tank") {
        if (!ClientPrefs::lowQuality && tankWatchtower) tankWatchtower->dance();
        if (foregroundSprites)
            for (const auto& prop : foregroundSprites->members)
                if (prop) prop->dance();
    }

    DiscordClient::changePresence(detailsText, rt::toText(SONG->get("song")) + " (" + storyDifficultyText + ")",
                                  iconP2 ? rt::Value(iconP2->getCharacter()) : rt::Value(), true, songLength);
    setOnLuas("songLength", songLength);
    callOnLuas("onSongStart", {});
}

// One continuation for two situations: endingSong decides whether the song is left or begun.
void PlayState::startAndEnd() {
    if (endingSong) endSong();
    else startCountdown();
}

// Moves music, vocals and clock together. Both tracks are paused before seeking, and a negative
// time is raised to 0.
void PlayState::setSongTime(double time) {
    auto& music = flixel::FlxG::sound->music;
    const double t = std::max(0.0, time);
    const double clockBefore = Conductor::songPosition;
    if (music) music->pause();
    if (vocals) vocals->pause();
    if (music) {
        music->setTime(t);
        music->setPitch(playbackRate);
        music->play();
    }
    if (vocals) {
        if (vocals->getLength() >= clockBefore) {
            vocals->setTime(t);
            vocals->setPitch(playbackRate);
        }
        vocals->play();
    }
    // The clock takes the clamped time, not the requested one, so it agrees with the position
    // given to the music.
    Conductor::songPosition = t;
    songTime = t;
}

void PlayState::clearNotesBefore(double time) {
    auto drop = [time](const std::shared_ptr<Note>& note) {
        // Keeps notes from 350 ms after the given time onwards: for a time of 10000, a note at
        // 10349 is dropped and one at 10350 stays.
        if (!note || note->strumTime - 350 >= time) return false;
        note->active = false;
        note->visible = false;
        note->ignoreNote = true;
        note->kill();
        return true;
    };
    // Walks backwards so that erasing an entry does not shift those still to be visited. The test
    // compares before it decrements, which ends the loop at 0 without the unsigned index being
    // used after wrapping.
    for (std::size_t i = unspawnNotes.size(); i-- > 0;) {
        // This copy of the pointer keeps the note alive between its removal from the list and the
        // destroy call.
        auto note = unspawnNotes[i];
        if (drop(note)) {
            unspawnNotes.erase(unspawnNotes.begin() + static_cast<std::ptrdiff_t>(i));
            note->destroy();
        }
    }
    if (!notes) return;
    for (int i = notes->length(); i-- > 0;) {
        auto note = notes->members[static_cast<std::size_t>(i)];
        if (drop(note)) {
            // The second argument closes the gap in the member list instead of leaving a null, so
            // this loop has to run backwards as well.
            notes->remove(note, true);
            note->destroy();
        }
    }
}

void PlayState::resyncVocals() {
    // Once finishTimer exists the song is being wrapped up, and restarting the tracks would bring
    // the audio back.
    if (finishTimer) return;
    auto& music = flixel::FlxG::sound->music;
    if (vocals) vocals->pause();
    if (music) {
        music->play();
        music->setPitch(playbackRate);
        // The music is the reference: the clock is set from it, and the vocals are then set from
        // the clock.
        Conductor::songPosition = music->getTime();
    }
    // A vocal track may be shorter than the music, so it is not asked to seek beyond its own end.
    if (vocals && Conductor::songPosition <= vocals->getLength()) {
        vocals->setTime(Conductor::songPosition);
        vocals->setPitch(playbackRate);
    }
    if (vocals) vocals->play();
}

// The rate reaches further than the audio: it also scales the global animation speed and the
// timing window. Assigning the field directly would skip those.
double PlayState::set_playbackRate(double value) {
    if (generatedMusic) {
        if (vocals) vocals->setPitch(value);
        if (flixel::FlxG::sound->music) flixel::FlxG::sound->music->setPitch(value);
    }
    playbackRate = value;
    flixel::FlxAnimationController::globalSpeed = value;
    RT_LOG("Anim speed: {}", flixel::FlxAnimationController::globalSpeed);
    // Turns a number of frames at 60 per second into milliseconds of song time, widened by the
    // rate so that the window stays the same in real time.
    Conductor::safeZoneOffset = ClientPrefs::safeFrames / 60 * 1000 * value;
    setOnLuas("playbackRate", playbackRate);
    return value;
}

double PlayState::set_songSpeed(double value) {
    if (generatedMusic && songSpeed != 0) {
        // Needs the old speed, so it comes before the assignment below: going from 2 to 3
        // stretches notes by 1.5. Waiting notes are resized along with those on screen.
        const double ratio = value / songSpeed;
        if (notes)
            for (const auto& note : notes->members)
                if (note) note->resizeByRatio(ratio);
        for (const auto& note : unspawnNotes)
            if (note) note->resizeByRatio(ratio);
    }
    songSpeed = value;
    // The offset shrinks as the speed grows: a speed of 2.5 gives 140.
    noteKillOffset = 350 / value;
    return value;
}
