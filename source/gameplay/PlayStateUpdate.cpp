// The per-frame update of the gameplay screen, in its fixed order: scripts, stage behaviours,
// camera follow, the base screen's beat tracking, the pause, chart-editor and reset keys, the
// health icons, the song clock and time display, the zoom easing, note spawning, input, the
// note pass (scrolling, automatic hits, sustain clipping, late removal) and the due events.
#include "source/gameplay/PlayState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxGame.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/math/FlxRect.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxStringUtil.h"
#include "runtime/log/Log.h"
#include "runtime/text/Strings.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/input/Controls.h"
#include "source/objects/HealthIcon.h"
#include "source/objects/Note.h"
#include "source/input/StageKeys.h"
#include "source/objects/StrumNote.h"

namespace {

// The number a script returns from onPause to keep the pause menu from opening.
constexpr std::int32_t kFunctionStop = 1;

// Keeps an easing factor within 0 to 1, so that a very long frame lands on the target instead of
// passing it.
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Gives [note] the clip rectangle ([x], [y], [w], [h]): a new one, or the one it has rewritten in
// place when nothing else holds that one (a piece is clipped anew every frame it is held).
void clipTo(Note& note, double x, double y, double w, double h) {
    if (note.clipRect && note.clipRect.use_count() == 1) note.clipRect->set(x, y, w, h);
    else note.clipRect = flixel::FlxRect::get(x, y, w, h);
}

}  // namespace

// Scripts get onUpdate before the frame's work and onUpdatePost after it. The song clock must
// advance before spawnNotes and notePass, since both measure notes against
// Conductor::songPosition.
void PlayState::update(double elapsed) {
    using flixel::FlxG;
    callOnLuas("onUpdate", {rt::Value(elapsed)});

    stageUpdate(elapsed);

    if (!inCutscene) updateCameraFollow(elapsed);

    MusicBeatState::update(elapsed);
    setOnLuas("curDecStep", curDecStep);
    setOnLuas("curDecBeat", curDecBeat);

    if (botplayTxt && botplayTxt->visible) {
        // The sine runs in degrees at 180 per second, a cycle of two seconds. Alpha falls from 1
        // to 0 at half a second and is back at 1 after one; then the formula exceeds 1, where
        // Flixel caps alpha, so the text stays solid for the other second.
        botplaySine += 180 * elapsed;
        botplayTxt->alpha = 1 - std::sin(std::numbers::pi * botplaySine / 180);
    }

    auto input = controls();
    if (input && input->PAUSE() && startedCountdown && canPause) {
        const rt::Value result = callOnLuas("onPause", {}, false);
        // A result that isn't a number, such as null, lets the menu open.
        if (!(result.isNumber() && rt::toInt(result) == kFunctionStop)) openPauseMenu();
    }
    if (!endingSong && !inCutscene && FlxG::keys) {
        for (std::int32_t key : debugKeysChart)
            if (FlxG::keys->checkStatus(key, flixel::FlxInputState::JUST_PRESSED)) {
                openChartEditor();
                // Two chart keys pressed in the same frame must open the editor once.
                break;
            }
    }

    updateIcons(elapsed);
    if (health > 2) health = 2;
    if (healthBar && iconP1 && iconP2) {
        const double percent = healthBar->getPercent();
        // Frame 1 shows for the player below 20 percent and for the opponent above 80. At 15 the
        // player's icon is on frame 1 and the opponent's on 0; at exactly 20 or 80 both are on 0.
        if (auto anim = iconP1->animation->curAnim()) anim->setCurFrame(percent < 20 ? 1 : 0);
        if (auto anim = iconP2->animation->curAnim()) anim->setCurFrame(percent > 80 ? 1 : 0);
    }

    updateSongClock();

    if (camZooming) {
        // f is the share of the extra zoom that survives the frame. At 60 frames per second with
        // decay and rate 1 it is about 0.948, so 0.03 above the default becomes about 0.0284. The
        // HUD eases towards 1 in the same way.
        const double f = clamp01(1 - elapsed * 3.125 * camZoomingDecay * playbackRate);
        FlxG::camera()->zoom = defaultCamZoom + (FlxG::camera()->zoom - defaultCamZoom) * f;
        if (camHUD) camHUD->zoom = 1 + (camHUD->zoom - 1) * f;
    }

    // Emptying the health is enough, because doDeathCheck follows at once and sees it in this
    // frame.
    if (!ClientPrefs::noReset && input && input->RESET() && canReset && !inCutscene && startedCountdown && !endingSong) {
        health = 0;
        RT_LOG("RESET = True");
    }
    doDeathCheck();

    spawnNotes();

    if (generatedMusic && !inCutscene) {
        if (!cpuControlled) {
            keyShit();
        } else if (boyfriend) {
            // With automatic play, the sing pose is released here. Step length is in milliseconds,
            // so 0.0011 converts to seconds and adds a tenth: 125 ms steps and a singDuration of 4
            // give 0.55 seconds, or 0.275 at pitch 2.
            auto anim = boyfriend->animation->curAnim();
            const double pitch = FlxG::sound->music ? FlxG::sound->music->getPitch() : 1;
            if (anim && pitch > 0 &&
                boyfriend->holdTimer > Conductor::stepCrochet * (0.0011 / pitch) * boyfriend->singDuration &&
                rt::str::startsWith(anim->name, "sing") && !rt::str::endsWith(anim->name, "miss"))
                boyfriend->dance();
        }
        if (startedCountdown) {
            notePass();
        } else if (notes) {
            // Until the countdown starts, notes are kept unhittable and unmarked, frame after
            // frame.
            for (const auto& note : notes->members)
                if (note && note->exists && note->alive) note->canBeHit = note->wasGoodHit = false;
        }
    }
    checkEventNote();

    if (camFollowPos) {
        setOnLuas("cameraX", camFollowPos->x.get());
        setOnLuas("cameraY", camFollowPos->y.get());
    }
    setOnLuas("botPlay", cpuControlled);
    callOnLuas("onUpdatePost", {rt::Value(elapsed)});
}

void PlayState::updateCameraFollow(double elapsed) {
    if (camFollowPos && camFollow) {
        // The share of the remaining distance covered this frame: at 60 frames per second and
        // speed 1 it is 0.04, so a target 100 pixels away draws the camera 4 pixels nearer.
        const double l = clamp01(elapsed * 2.4 * cameraSpeed * playbackRate);
        camFollowPos->setPosition(camFollowPos->x + (camFollow->x - camFollowPos->x) * l,
                                  camFollowPos->y + (camFollow->y - camFollowPos->y) * l);
    }
    auto anim = boyfriend ? boyfriend->animation->curAnim() : nullptr;
    if (!startingSong && !endingSong && anim && rt::str::startsWith(anim->name, "idle")) {
        boyfriendIdleTime += elapsed;
        // Takes 0.15 seconds of unbroken idling; another animation sets the time back to 0 but
        // leaves boyfriendIdled as it is.
        if (boyfriendIdleTime >= 0.15) boyfriendIdled = true;
    } else {
        boyfriendIdleTime = 0;
    }
}

void PlayState::updateIcons(double elapsed) {
    if (!iconP1 || !iconP2 || !healthBar) return;
    // The part of the icon's bounce that is kept: 0.85 at 60 frames per second, so a scale of 1.2
    // drops to 1.17.
    const double shrink = clamp01(1 - elapsed * 9 * playbackRate);
    for (const auto& icon : {iconP1, iconP2}) {
        const double m = 1 + (icon->scale->x - 1) * shrink;
        icon->scale->set(m, m);
        icon->updateHitbox();
    }
    // Measured from the left edge, the two colours meet at 100 minus the percentage, so rising
    // health moves both icons left. With a bar 600 wide at 50 percent the meeting point is 300 in;
    // at scale 1, iconP1 starts 26 pixels before it and iconP2 127 before it.
    const double r = 100 - healthBar->getPercent();
    iconP1->x = healthBar->x + healthBar->width * r * 0.01 + (150 * iconP1->scale->x - 150) * 0.5 - 26;
    iconP2->x = healthBar->x + healthBar->width * r * 0.01 - 150 * iconP2->scale->x * 0.5 - 52;
}

void PlayState::updateSongClock() {
    using flixel::FlxG;
    if (startedCountdown) Conductor::songPosition += FlxG::elapsed * 1000 * playbackRate;
    if (startingSong) {
        // The position climbs from below zero during the countdown, and the song starts on
        // reaching 0. Before the countdown it is pinned five beats early, -2500 ms at 120 beats
        // per minute.
        if (startedCountdown && Conductor::songPosition >= 0) startSong();
        else if (!startedCountdown) Conductor::songPosition = -Conductor::crochet * 5;
        return;
    }
    if (paused) return;
    auto game = FlxG::game();
    const auto ticks = game ? static_cast<std::int32_t>(game->ticks()) : 0;
    songTime += ticks - previousFrameTime;
    previousFrameTime = ticks;
    // Averaging pulls the tick-based time towards the song position: 1010 against 1000 gives 1005.
    // An unchanged position is skipped.
    if (Conductor::songPosition != Conductor::lastSongPos) {
        songTime = (songTime + Conductor::songPosition) / 2;
        Conductor::lastSongPos = Conductor::songPosition;
    }
    if (!updateTime) return;
    const double t = std::max(0.0, Conductor::songPosition - ClientPrefs::noteOffset);
    songPercent = songLength > 0 ? t / songLength : 0;
    const double shown = ClientPrefs::timeBarType == "Time Elapsed" ? t : songLength - t;
    // Whole seconds, not below 0. For a song of 90000 ms at 30500, the remaining 59500 shows as 59
    // seconds.
    const double seconds = std::max(0.0, std::floor(shown / 1000));
    if (ClientPrefs::timeBarType != "Song Name" && timeTxt)
        timeTxt->text = flixel::FlxStringUtil::formatTime(seconds, false);
}

void PlayState::spawnNotes() {
    if (unspawnNotes.empty() || !unspawnNotes.front()) return;
    double lead = spawnTime;
    if (songSpeed < 1) lead /= songSpeed;
    if (unspawnNotes.front()->multSpeed.get() < 1) lead /= unspawnNotes.front()->multSpeed.get();
    while (!unspawnNotes.empty() && unspawnNotes.front() && unspawnNotes.front()->strumTime - Conductor::songPosition < lead) {
        auto note = unspawnNotes.front();
        notes->insert(0, note);
        note->spawned = true;
        note->takeColorSwapShader();
        // The hook receives the note's index in the group, so the insertion has to come first.
        callOnLuas("onSpawnNote", {rt::Value(notes->indexOfBasic(note)), rt::Value(note->noteData),
                                   note->noteType.get(), rt::Value(note->isSustainNote)});
        unspawnNotes.pop_front();
    }
}

void PlayState::notePass() {
    if (!notes) return;
    const rt::Value chartBpm = SONG ? SONG->get("bpm") : rt::Value();
    // Milliseconds per beat; 0 for a missing or zero tempo avoids a division by zero.
    const double beatLength = chartBpm.toFloat() != 0 ? 60000 / chartBpm.toFloat() : 0;
    const double position = Conductor::songPosition;
    // The pass walks a copy (hooks may change the group); the copy's room is kept for the next
    // frame, and handed back empty so a pass run from a hook cannot disturb this one.
    std::vector<std::shared_ptr<Note>> live = std::move(notePassList_);
    live.assign(notes->members.begin(), notes->members.end());
    // Being a destructor, this runs however the pass ends. Clearing drops the pointers to removed
    // notes but keeps the vector's room.
    struct GiveBack {
        std::vector<std::shared_ptr<Note>>& list;
        std::vector<std::shared_ptr<Note>>& into;
        ~GiveBack() {
            list.clear();
            into = std::move(list);
        }
    } giveBack{live, notePassList_};
    // Every note of a lane shares its receptor's direction: its cosine and sine are worked out
    // again only when the direction read differs from the last.
    double lastDirection = 0, dirCos = 1, dirSin = 0;
    for (const auto& n : live) {
        if (!n || !n->exists || !n->alive) continue;
        const auto& strums = n->mustPress ? playerStrums : opponentStrums;
        // Notes whose lane has no receptor are left untouched.
        if (!strums || n->noteData < 0 || n->noteData >= strums->length()) continue;
        auto s = strums->members[static_cast<std::size_t>(n->noteData)];
        if (!s) continue;
        const double sx = s->x + n->offsetX;
        const double sy = s->y + n->offsetY;
        const double sa = s->angle + n->offsetAngle;
        const double sd = s->direction;
        const double salpha = s->alpha * n->multAlpha;
        const bool down = s->downScroll;

        // The signed distance from the receptor, 0 at the note's strumTime. A note 1000 ms early
        // at song speed 2 and multiplier 1 is at 900 when scrolling up and -900 when scrolling
        // down.
        n->distance = (down ? 0.45 : -0.45) * (position - n->strumTime) * songSpeed * n->multSpeed.get();
        // At direction 90 the cosine is 0 and the sine 1, so the note moves straight up or down.
        if (sd != lastDirection) {
            const double a = sd * std::numbers::pi / 180;
            lastDirection = sd;
            dirCos = std::cos(a);
            dirSin = std::sin(a);
        }
        if (n->copyAngle) n->angle = sd - 90 + sa;
        if (n->copyAlpha) n->alpha = salpha;
        if (n->copyX) n->x = sx + dirCos * n->distance;
        if (n->copyY) {
            n->y = sy + dirSin * n->distance;
            if (down && n->isSustainNote) {
                auto anim = n->animation->curAnim();
                if (anim && rt::str::endsWith(anim->name, "end")) {
                    // Corrections for the end piece of a hold. At 100 beats per minute and speed
                    // 1, both terms with 46 vanish and 23.625 remains; outside pixel stages 19
                    // comes off, leaving 4.625.
                    n->y += 10.5 * (beatLength / 400) * 1.5 * songSpeed + 46 * (songSpeed - 1);
                    n->y -= 46 * (1 - beatLength / 600) * songSpeed;
                    if (isPixelStage) n->y += 8 + (6 - n->originalHeightForCalcs) * daPixelZoom;
                    else n->y -= 19;
                }
                n->y += Note::swagWidth / 2 - 60.5 * (songSpeed - 1);
                n->y += 27.5 * (chartBpm.toFloat() / 100 - 1) * (songSpeed - 1);
            }
        }

        // hitByOpponent keeps a note that was already counted from being hit again in later
        // frames.
        if (!n->mustPress && n->wasGoodHit && !n->hitByOpponent && !n->ignoreNote) opponentNoteHit(n);
        // Automatic play hits a tap once its time has come, but a hold piece as soon as it can be
        // hit.
        if (!n->blockHit && n->mustPress && cpuControlled && n->canBeHit && (n->isSustainNote || n->strumTime <= position))
            goodNoteHit(n);

        const double centre = sy + Note::swagWidth / 2;
        // A hold piece counts as held when it was hit itself, or when the piece before it was and
        // this one can no longer be hit.
        const bool playerHeld = n->mustPress && (n->wasGoodHit || (n->prevNoteWasGoodHit() && !n->canBeHit));
        if (s->sustainReduce && n->isSustainNote && (playerHeld || (!n->mustPress && !n->ignoreNote))) {
            const double sy2 = n->scale->y != 0 ? n->scale->y : 1;
            const double sx2 = n->scale->x != 0 ? n->scale->x : 1;
            if (down) {
                if (n->y - n->offset->y * n->scale->y + n->height >= centre) {
                    // Clip sizes are in unscaled frame pixels, hence the division. With the centre
                    // at 600, the piece at y 580, scale 2 and a frame height of 22, h is 10 and
                    // rows 12 to 21 remain.
                    const double h = (centre - n->y) / sy2;
                    clipTo(*n, 0, n->frameHeight - h, n->frameWidth, h);
                }
            } else if (n->y + n->offset->y * n->scale->y <= centre) {
                // Scrolling up cuts the top instead: centre 100, y 80 and scale 2 skip 10 rows,
                // and a height of 44 leaves 12.
                const double y = (centre - n->y) / sy2;
                clipTo(*n, 0, y, n->width / sx2, n->height / sy2 - y);
            }
        }

        if (position > noteKillOffset + n->strumTime) {
            // The miss is judged before the note is taken apart below, since noteMiss receives the
            // note itself.
            if (n->mustPress && !cpuControlled && !n->ignoreNote && !endingSong && (n->tooLate || !n->wasGoodHit))
                noteMiss(n);
            n->active = false;
            n->visible = false;
            n->kill();
            // Removing from the group does not disturb the loop, which walks the copy; the copy
            // also keeps the note alive through destroy.
            notes->remove(n, true);
            n->destroy();
        }
    }
}

void PlayState::listenToKeys() {
    stagekeys::listen(std::static_pointer_cast<PlayState>(shared_from_this()), keyStage_, keyDownListener_,
                      keyUpListener_);
}

void PlayState::stopListeningToKeys() { stagekeys::stop(keyStage_, keyDownListener_, keyUpListener_); }

// Scripts go first, while the rest of the screen still stands, and the base class last. The
// animation speed is static and outlives the screen, so it must return to 1 or the next screen
// would inherit this song's rate.
void PlayState::destroy() {
    destroyScripts();
    stopListeningToKeys();
    releaseStatics();
    flixel::FlxAnimationController::globalSpeed = 1;
    playbackRate = 1;
    MusicBeatState::destroy();
}
