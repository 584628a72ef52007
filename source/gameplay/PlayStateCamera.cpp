// Camera and beat reactions of the gameplay screen: on each step the music and vocals are kept
// within 20 ms (× rate) of the song clock; on each beat the notes are re-sorted, the icons bop
// and the characters dance; on each section the camera is aimed at the section's singer, the
// cameras bop and the tempo follows the chart. The stage props' own beat reactions come with
// the stage behaviours.
#include "source/gameplay/PlayState.h"

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/tweens/FlxEase.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/objects/HealthIcon.h"
#include "source/objects/Note.h"

namespace {

// Yields 0 for a null array or a missing entry, so callers can add the result to a position
// without checking the pair first.
double entry(const rt::ArrayRef& pair, std::size_t i) { return pair && i < pair->size() ? (*pair)[i].toFloat() : 0; }
double entry(const std::vector<double>& pair, std::size_t i) { return i < pair.size() ? pair[i] : 0; }

// The chart's section at [index]; null when there is none.
rt::MapRef sectionAt(const rt::MapRef& song, std::int32_t index) {
    const rt::Value sections = song ? song->get("notes") : rt::Value();
    // The index is tested for being negative before the cast, because -1 cast to an unsigned size
    // would become a huge number.
    if (!sections.isArray() || index < 0 || static_cast<std::size_t>(index) >= sections.asArray()->size()) return nullptr;
    const rt::Value section = (*sections.asArray())[static_cast<std::size_t>(index)];
    return section.isMap() ? section.asMap() : nullptr;
}

// The dance test: beat [beat] is a multiple of [every]. An interval of 0 or less never dances
// (a script may set gfSpeed to 0; the remainder by zero has no answer).
bool onBeat(std::int32_t beat, std::int32_t every) { return every > 0 && beat % every == 0; }

// A pose counts as singing when its name begins with "sing", so a held sing animation is not cut
// off by the beat. A character with no current animation is left alone too.
bool mayDance(const Character& c) {
    auto anim = c.animation ? c.animation->curAnim() : nullptr;
    return anim && anim->name.rfind("sing", 0) != 0 && !c.stunned;
}

}  // namespace

void PlayState::stepHit() {
    MusicBeatState::stepHit();
    const double p = Conductor::songPosition - Conductor::offset;
    // The tolerance grows with the rate, since song time then runs faster than real time: at a
    // rate of 1.5 the limit is 30 ms.
    const double limit = 20 * playbackRate;
    auto music = flixel::FlxG::sound->music;
    const bool musicDrift = music && std::abs(music->getTime() - p) > limit;
    // The vocals are compared only when the chart asks for voices, so a song without them cannot
    // trigger a resync through an idle vocal track.
    const bool vocalDrift = SONG && rt::toBool(SONG->get("needsVoices")) && vocals && std::abs(vocals->getTime() - p) > limit;
    if (musicDrift || vocalDrift) resyncVocals();

    // The drift test above has already run by now, so a repeated step can still realign the audio
    // while scripts hear of each step change once.
    if (curStep == lastStepHit) return;
    lastStepHit = curStep;
    setOnLuas("curStep", curStep);
    callOnLuas("onStepHit", {});
}

void PlayState::beatHit() {
    MusicBeatState::beatHit();
    // Unlike the test in stepHit, this also rejects a beat lower than the last one, so after a
    // jump backwards nothing happens here until the clock passes lastBeatHit again.
    if (lastBeatHit >= curBeat) return;

    if (generatedMusic && notes) {
        const bool down = ClientPrefs::downScroll;
        // With downscroll the smaller y comes first, otherwise the larger. For notes at y 100 and
        // 400, downscroll orders them 100, 400 and upscroll 400, 100. A group draws in list order,
        // so the last one ends up on top.
        notes->sort([down](int, const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b) {
            const double d = a->y - b->y;
            return down ? (d < 0 ? -1 : d > 0 ? 1 : 0) : (d > 0 ? -1 : d < 0 ? 1 : 0);
        });
    }
    for (const auto& icon : {iconP1, iconP2}) {
        if (!icon) continue;
        icon->scale->set(1.2, 1.2);
        // Changing the scale does not resize the hitbox by itself, so it is recomputed after each
        // bop.
        icon->updateHitbox();
    }

    // The interval is rounded to the nearest whole beat: a gfSpeed of 2 with danceEveryNumBeats of
    // 2 makes her dance on every fourth beat.
    if (gf && onBeat(curBeat, static_cast<std::int32_t>(std::floor(gfSpeed * gf->danceEveryNumBeats + 0.5))) && mayDance(*gf))
        gf->dance();
    if (boyfriend && onBeat(curBeat, boyfriend->danceEveryNumBeats) && mayDance(*boyfriend)) boyfriend->dance();
    if (dad && onBeat(curBeat, dad->danceEveryNumBeats) && mayDance(*dad)) dad->dance();
    stageBeatHit();

    lastBeatHit = curBeat;
    setOnLuas("curBeat", curBeat);
    callOnLuas("onBeatHit", {});
}

void PlayState::sectionHit() {
    MusicBeatState::sectionHit();
    if (auto section = sectionAt(SONG, curSection)) {
        if (generatedMusic && !endingSong && !isCameraOnForcedPos) moveCameraSection();
        auto cam = flixel::FlxG::camera();
        // The cap is tested before the bop is added, so a zoom of 1.34 may still rise to 1.355.
        // The HUD bop sits under the same test and stops with it.
        if (camZooming && cam && cam->zoom < 1.35 && ClientPrefs::camZooms) {
            cam->zoom += 0.015 * camZoomingMult;
            if (camHUD) camHUD->zoom += 0.03 * camZoomingMult;
        }
        if (rt::toBool(section->get("changeBPM"))) {
            // The tempo must change first, because the three values handed to scripts below are
            // read back from Conductor.
            Conductor::changeBPM(section->get("bpm").toFloat());
            setOnLuas("curBpm", Conductor::bpm);
            setOnLuas("crochet", Conductor::crochet);
            setOnLuas("stepCrochet", Conductor::stepCrochet);
        }
        setOnLuas("mustHitSection", section->get("mustHitSection"));
        setOnLuas("altAnim", section->get("altAnim"));
        setOnLuas("gfSection", section->get("gfSection"));
    }
    // Kept outside the section test, so scripts are told of the new section even when the chart
    // has no record for it.
    setOnLuas("curSection", curSection);
    callOnLuas("onSectionHit", {});
}

void PlayState::moveCameraSection() {
    auto section = sectionAt(SONG, curSection);
    if (!section) return;
    // gfSection is tested first and returns, so it wins over mustHitSection when a section sets
    // both.
    if (gf && rt::toBool(section->get("gfSection"))) {
        auto mid = gf->getGraphicMidpoint();
        if (camFollow)
            camFollow->set(mid->x + entry(gf->cameraPosition, 0) + entry(girlfriendCameraOffset, 0),
                           mid->y + entry(gf->cameraPosition, 1) + entry(girlfriendCameraOffset, 1));
        tweenCamIn();
        callOnLuas("onMoveCamera", {rt::Value("gf")});
        return;
    }
    if (rt::toBool(section->get("mustHitSection"))) {
        moveCamera(false);
        callOnLuas("onMoveCamera", {rt::Value("boyfriend")});
    } else {
        moveCamera(true);
        callOnLuas("onMoveCamera", {rt::Value("dad")});
    }
}

// Moves only the target point camFollow. When the wanted character is absent the target stays
// where it was.
void PlayState::moveCamera(bool isDad) {
    if (!camFollow) return;
    if (isDad) {
        if (!dad) return;
        auto mid = dad->getGraphicMidpoint();
        // With a midpoint of (400, 500) and zero offsets the target becomes (550, 400).
        camFollow->set(mid->x + 150 + entry(dad->cameraPosition, 0) + entry(opponentCameraOffset, 0),
                       mid->y - 100 + entry(dad->cameraPosition, 1) + entry(opponentCameraOffset, 1));
        tweenCamIn();
    } else {
        if (!boyfriend) return;
        auto mid = boyfriend->getGraphicMidpoint();
        // The character's own x offset counts with the opposite sign on the player's side.
        camFollow->set(mid->x - 100 - (entry(boyfriend->cameraPosition, 0) - entry(boyfriendCameraOffset, 0)),
                       mid->y - 100 + entry(boyfriend->cameraPosition, 1) + entry(boyfriendCameraOffset, 1));
        tutorialZoom(1);
    }
}

void PlayState::tweenCamIn() { tutorialZoom(1.3); }

// Acts in the tutorial song only. A non-null cameraTwn marks a zoom in progress, and a request
// made during it is dropped, not queued.
void PlayState::tutorialZoom(double zoom) {
    auto cam = flixel::FlxG::camera();
    if (songPathName() != "tutorial" || cameraTwn || !cam || cam->zoom == zoom) return;
    std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(shared_from_this());
    flixel::TweenOptions options;
    options.ease = &flixel::FlxEase::elasticInOut;
    options.onComplete = [self](flixel::FlxTween&) {
        // Clearing the handle is what lets the next zoom start. The weak pointer keeps the tween
        // from holding the screen alive.
        if (auto s = self.lock()) s->cameraTwn = nullptr;
    };
    // Lasts four steps, converted from milliseconds to seconds: a stepCrochet of 150 gives 0.6.
    cameraTwn = flixel::FlxTween::tween(rt::Value(std::static_pointer_cast<rt::Object>(cam)),
                                        flixel::TweenTargets{{"zoom", zoom}}, Conductor::stepCrochet * 4 / 1000, options);
}

// Sets the target and the object the camera follows together, so no distance is left between them.
void PlayState::snapCamFollowToPos(double x, double y) {
    if (camFollow) camFollow->set(x, y);
    if (camFollowPos) camFollowPos->setPosition(x, y);
}
