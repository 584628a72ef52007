// The ways out of a song on the gameplay screen: the end of the music (after the note offset),
// the end of the song with its score, story progress and the way back to the menus or on to the
// next story song, the death check that opens the game-over overlay, the pause and chart-editor
// exits, the overlay life cycle that holds and restarts the song's own activity, and the focus
// notifications.
#include "source/gameplay/PlayState.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/transition/FlxTransitionableState.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxSave.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/shell/CoolUtil.h"
#include "source/overlays/CustomFadeTransition.h"
#include "source/shell/DiscordClient.h"
#include "source/overlays/GameOverSubstate.h"
#include "source/objects/HealthIcon.h"
#include "source/shell/Highscore.h"
#include "source/menus/FreeplayState.h"
#include "source/menus/LoadingState.h"
#include "source/menus/StoryMenuState.h"
#include "source/overlays/PauseSubState.h"
#include "source/editors/ChartingState.h"
#include "source/objects/Note.h"
#include "source/shell/Paths.h"
#include "source/song/Song.h"
#include "source/song/WeekData.h"

namespace {

constexpr std::int32_t kFunctionStop = 1;

// A script halts an action only by answering the number 1. Another number, or an answer that is
// not a number, lets the action go on.
bool isStop(const rt::Value& result) { return result.isNumber() && rt::toInt(result) == kFunctionStop; }

void playMenuMusic() {
    // When the lookup yields no track, whatever is playing now is left alone.
    if (auto music = Paths::music("freakyMenu"))
        flixel::FlxG::sound->playMusic(rt::Value(std::static_pointer_cast<rt::Object>(music)));
}

// A missing pair, or one too short for the index, reads as 0, so a character without offsets is
// simply not shifted.
double pairEntry(const rt::ArrayRef& pair, std::size_t i) { return pair && i < pair->size() ? (*pair)[i].toFloat() : 0; }

// Sets the field by name because script tweens and timers arrive as plain values. Values that hold
// no object, such as null, are skipped.
void setActive(const rt::Value& object, bool active) {
    if (object.isObject()) rt::setField(object, "active", active);
}

}  // namespace

// Silences the song at once, then ends it now or after the player's note offset. The wait is what
// lets late-shifted notes finish before endSong judges what is left.
void PlayState::finishSong(bool ignoreNoteOffset) {
    updateTime = false;
    if (auto music = flixel::FlxG::sound->music) music->setVolume(0);
    if (vocals) {
        vocals->setVolume(0);
        vocals->pause();
    }
    if (ClientPrefs::noteOffset <= 0 || ignoreNoteOffset) {
        endSong();
        return;
    }
    // The timer holds only a weak reference, so it neither keeps the screen alive nor calls into
    // one that has already gone.
    std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(shared_from_this());
    finishTimer = std::make_shared<flixel::FlxTimer>();
    // The offset is in milliseconds and the timer wants seconds: 150 gives a wait of 0.15. The
    // timer is kept in a field so that setPausedActivity can freeze it under an overlay.
    finishTimer->start(ClientPrefs::noteOffset / 1000.0, [self](flixel::FlxTimer&) {
        if (auto s = self.lock()) s->endSong();
    });
}

// Runs in stages, each of which can end the call early: the check for notes left over,
// achievements, the scripts, then the exit itself. The score is saved only after the first three
// have passed.
void PlayState::endSong() {
    using flixel::FlxG;
    if (!startingSong) {
        // Every note left before the end costs health, of either side.
        const double end = songLength - Conductor::safeZoneOffset;
        if (notes)
            for (const auto& n : notes->members)
                if (n && n->strumTime < end) health -= 0.05 * healthLoss;
        for (const auto& n : unspawnNotes)
            if (n && n->strumTime < end) health -= 0.05 * healthLoss;
        // This must come before the flags below are set, since a death here hands control to the
        // game-over overlay and the song has not been completed.
        if (doDeathCheck()) return;
    }

    for (const auto& part : {flixel::FlxBasicRef(timeBarBG), flixel::FlxBasicRef(timeBar), flixel::FlxBasicRef(timeTxt)})
        if (part) part->visible = false;
    canPause = false;
    endingSong = true;
    camZooming = false;
    inCutscene = true;
    updateTime = false;
    deathCounter = 0;
    seenCutscene = false;

    // While an achievement is present the exit is held back. Nothing below runs until endSong is
    // called again with achievementObj cleared.
    if (!achievementObj.isNull()) return;
    const std::string award = checkForAchievement(endSongAwards());
    if (!award.empty()) {
        startAchievement(award);
        return;
    }

    // The script call stands on the left, so it runs even when transitioning is already set. The
    // flag then keeps a repeated call from saving the score or switching screens twice.
    if (isStop(callOnLuas("onEndSong", {}, false)) || transitioning) return;

    // Copied now because the story branch replaces SONG with the next chart, yet still needs the
    // finished song's name.
    const std::string song = SONG && SONG->get("song").isString() ? SONG->get("song").asString() : curSong;
    // A song without a valid-score mark leaves the records untouched. A rating that is not a
    // number, as when nothing was judged, is stored as 0.
    if (SONG && rt::toBool(SONG->get("validScore")))
        Highscore::saveScore(song, songScore, storyDifficulty, std::isnan(ratingPercent) ? 0 : ratingPercent);
    set_playbackRate(1);

    // Charting wins over story mode, so a test run from the editor changes neither the campaign
    // totals nor the playlist.
    if (chartingMode) {
        openChartEditor();
        return;
    }

    if (isStoryMode) {
        // Added before the playlist is looked at, so the week score saved below includes this last
        // song.
        campaignScore += songScore;
        campaignMisses += songMisses;
        // The finished song sits at the front. From a list of three, two remain and the new front
        // is the next to play; an empty list means the week is over.
        if (!storyPlaylist.empty()) storyPlaylist.erase(storyPlaylist.begin());

        if (storyPlaylist.empty()) {
            WeekData::loadTheFirstEnabledMod();
            playMenuMusic();
            if (flixel::FlxTransitionableState::skipNextTransIn) CustomFadeTransition::nextCamera = nullptr;
            MusicBeatState::switchState(std::make_shared<StoryMenuState>());

            const bool practice = rt::toBool(ClientPrefs::getGameplaySetting("practice", false));
            const bool botplay = rt::toBool(ClientPrefs::getGameplaySetting("botplay", false));
            if (!practice && !botplay) {
                // Completed weeks come from memory first, then from the save, then from a new map.
                // Starting directly with a new map would drop the weeks finished earlier.
                rt::Value completed = StoryMenuState::weekCompleted ? rt::Value(StoryMenuState::weekCompleted) : rt::Value();
                if (!completed.isMap() && FlxG::save && FlxG::save->data) completed = FlxG::save->data->get("weekCompleted");
                if (!completed.isMap()) completed = rt::Value::map();
                const auto& weeks = WeekData::weeksList;
                // The index is checked against the list before use, so a storyWeek outside it
                // marks no week as completed.
                if (weeks && storyWeek >= 0 && static_cast<std::size_t>(storyWeek) < weeks->size())
                    completed.asMap()->set(rt::toText((*weeks)[static_cast<std::size_t>(storyWeek)]), true);
                StoryMenuState::weekCompleted = completed.asMap();
                if (SONG && rt::toBool(SONG->get("validScore")))
                    Highscore::saveWeekScore(rt::toText(WeekData::getWeekFileName()), campaignScore, storyDifficulty);
                if (FlxG::save && FlxG::save->data) {
                    // The updated map goes back into the save and is flushed right away, so the
                    // progress does not depend on a later write.
                    FlxG::save->data->set("weekCompleted", completed);
                    FlxG::save->flush();
                }
            }
            changedDifficulty = false;
        } else {
            const std::string difficulty = CoolUtil::getDifficultyFilePath(storyDifficulty);
            const std::string next = storyPlaylist.front();
            RT_LOG("LOADING NEXT SONG");
            RT_LOG("{}{}", Paths::formatToSongPath(next), difficulty);

            // This one song leaves with a blackout and a sound. The black sprite has a scroll
            // factor of 0, so it stays put when the camera moves, and the HUD is hidden separately
            // because it has its own camera.
            const bool eggnog = Paths::formatToSongPath(song) == "eggnog";
            if (eggnog) {
                auto black = std::make_shared<flixel::FlxSprite>(-FlxG::width * FlxG::camera()->zoom,
                                                                 -FlxG::height * FlxG::camera()->zoom);
                black->makeGraphic(FlxG::width * 3, FlxG::height * 3, static_cast<std::int32_t>(0xFF000000u));
                black->scrollFactor->set(0, 0);
                add(black);
                if (camHUD) camHUD->visible = false;
                if (auto sound = Paths::sound("Lights_Shut_off"))
                    FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)));
            }
            // Both halves of the transition are skipped, so story songs follow one another without
            // a fade.
            flixel::FlxTransitionableState::skipNextTransIn = true;
            flixel::FlxTransitionableState::skipNextTransOut = true;
            prevCamFollow = camFollow;
            prevCamFollowPos = camFollowPos;
            // The next PlayState is built without arguments, so SONG has to hold the new chart
            // first. For "fresh" with the suffix "-hard" this loads "fresh-hard" from "fresh".
            SONG = Song::loadFromJson(next + difficulty, next);
            if (auto music = FlxG::sound->music) music->stop();

            if (eggnog) {
                // The 1.5 second delay leaves time for the sound. The callback captures nothing,
                // so it does not rely on this screen still existing.
                std::make_shared<flixel::FlxTimer>()->start(1.5, [](flixel::FlxTimer&) {
                    LoadingState::loadAndSwitchState(std::make_shared<PlayState>());
                });
            } else {
                LoadingState::loadAndSwitchState(std::make_shared<PlayState>());
            }
        }
    } else {
        RT_LOG("WENT BACK TO FREEPLAY??");
        WeekData::loadTheFirstEnabledMod();
        if (flixel::FlxTransitionableState::skipNextTransIn) CustomFadeTransition::nextCamera = nullptr;
        MusicBeatState::switchState(std::make_shared<FreeplayState>());
        playMenuMusic();
        changedDifficulty = false;
    }
    // Reached by the story and freeplay exits, and read by the check after "onEndSong" when
    // endSong is called again.
    transitioning = true;
}

// Returns true only when the game-over overlay was opened. Passing skipHealthCheck allows death at
// positive health, but only with instakillOnMiss on; practice mode and an earlier death rule it
// out either way.
bool PlayState::doDeathCheck(bool skipHealthCheck) {
    if (!(((skipHealthCheck && instakillOnMiss) || health <= 0) && !practiceMode && !isDead)) return false;
    // A script can refuse the death. Nothing has been changed by then, so with health still at 0
    // or below the next check asks again.
    if (isStop(callOnLuas("onGameOver", {}, false))) return false;

    if (boyfriend) boyfriend->stunned = true;
    ++deathCounter;
    // Has to be set before openSubState, which freezes timers and tweens only while paused is
    // true.
    paused = true;
    if (vocals) vocals->stop();
    if (auto music = flixel::FlxG::sound->music) music->stop();
    persistentUpdate = false;
    persistentDraw = false;

    double x = 0, y = 0;
    if (boyfriend) {
        auto pos = boyfriend->getScreenPosition();
        // The character's own offset is taken off its screen position, so the overlay receives the
        // unshifted spot. A screen x of 770 with an offset of 20 passes 750.
        x = pos->x - pairEntry(boyfriend->positionArray, 0);
        y = pos->y - pairEntry(boyfriend->positionArray, 1);
    }
    const double camX = camFollowPos ? camFollowPos->x.get() : 0;
    const double camY = camFollowPos ? camFollowPos->y.get() : 0;
    openSubState(std::make_shared<GameOverSubstate>(x, y, camX, camY));

    DiscordClient::changePresence("Game Over - " + detailsText, presenceState(), presenceIcon());
    isDead = true;
    return true;
}

// Unlike the death check, this keeps drawing the stage behind the overlay while its updates stop.
// Without a boyfriend the menu is given the point 0, 0.
void PlayState::openPauseMenu() {
    auto pos = boyfriend ? boyfriend->getScreenPosition() : flixel::FlxPoint::get(0, 0);
    auto overlay = std::make_shared<PauseSubState>(pos->x, pos->y);

    persistentUpdate = false;
    persistentDraw = true;
    paused = true;
    if (auto music = flixel::FlxG::sound->music) {
        music->pause();
        if (vocals) vocals->pause();
    }
    openSubState(overlay);
    DiscordClient::changePresence(detailsPausedText, presenceState(), presenceIcon());
}

void PlayState::openChartEditor() {
    persistentUpdate = false;
    paused = true;
    MusicBeatState::switchState(std::make_shared<editors::ChartingState>());
    // This is the flag that makes endSong return to the editor instead of taking the story or
    // freeplay exit.
    chartingMode = true;
    DiscordClient::changePresence("Chart Editor", rt::Value(), rt::Value(), true);
}

// Freezes or wakes what runs on its own clock: the countdown, the end delay, the tweens and the
// scripts' timers. A new long-lived timer or tween needs a line here, or it will go on under the
// pause menu.
void PlayState::setPausedActivity(bool active) {
    // Finished timers are left out, so closing an overlay does not set a completed one active
    // again.
    if (startTimer && !startTimer->finished) startTimer->active = active;
    if (finishTimer && !finishTimer->finished) finishTimer->active = active;
    if (songSpeedTween) songSpeedTween->active = active;
    if (carTimer) carTimer->active = active;
    for (Character* c : {static_cast<Character*>(boyfriend.get()), gf.get(), dad.get()})
        if (c) setActive(c->colorTween, active);
    if (modchartTweens)
        for (const auto& [name, tween] : *modchartTweens) setActive(tween, active);
    if (modchartTimers)
        for (const auto& [name, timer] : *modchartTimers) setActive(timer, active);
}

// An overlay opened without setting paused first leaves the music and the timers running. The
// pause menu and the death check both set it beforehand.
void PlayState::openSubState(const flixel::FlxSubStateRef& sub) {
    if (paused) {
        if (auto music = flixel::FlxG::sound->music) music->pause();
        if (vocals) vocals->pause();
        setPausedActivity(false);
    }
    MusicBeatState::openSubState(sub);
}

void PlayState::closeSubState() {
    if (paused) {
        // Before the song proper has begun there is nothing to bring back in step, so closing an
        // overlay during the countdown skips the resync.
        if (flixel::FlxG::sound->music && !startingSong) resyncVocals();
        setPausedActivity(true);
        // Cleared before "onResume", so scripts handling it already see a running song.
        paused = false;
        callOnLuas("onResume", {});
        presenceNow(startTimer && startTimer->finished);
    }
    MusicBeatState::closeSubState();
}

void PlayState::onFocus() {
    // Losing or regaining focus changes the presence only in live play; under an overlay or after
    // death the text set there stays.
    if (health > 0 && !paused) presenceNow(Conductor::songPosition > 0);
    MusicBeatState::onFocus();
}

void PlayState::onFocusLost() {
    if (health > 0 && !paused) DiscordClient::changePresence(detailsPausedText, presenceState(), presenceIcon());
    MusicBeatState::onFocusLost();
}

void PlayState::KillNotes() {
    while (notes && notes->length() > 0) {
        auto n = notes->members.front();
        if (n) {
            n->active = false;
            n->visible = false;
            n->kill();
        }
        // Removing with splice closes the gap, so the next note moves to the front. Leaving an
        // empty slot instead would keep the length above 0 and the loop would not end.
        notes->remove(n, true);
        if (n) n->destroy();
    }
    unspawnNotes.clear();
    eventNotes.clear();
}

rt::Value PlayState::presenceState() const {
    return rt::Value((SONG && SONG->get("song").isString() ? SONG->get("song").asString() : std::string()) + " (" +
                     storyDifficultyText + ")");
}

rt::Value PlayState::presenceIcon() const { return iconP2 ? rt::Value(iconP2->getCharacter()) : rt::Value(); }

void PlayState::presenceNow(bool withTime) {
    // The time left is in milliseconds: a song of 120000 at position 30000 with an offset of 20
    // reports 89980.
    if (withTime)
        DiscordClient::changePresence(detailsText, presenceState(), presenceIcon(), true,
                                      songLength - Conductor::songPosition - ClientPrefs::noteOffset);
    else
        DiscordClient::changePresence(detailsText, presenceState(), presenceIcon());
}

void PlayState::releaseStatics() {
    // Cleared only when it still points here, so a newer screen that has already registered itself
    // is not wiped out by the old one going away.
    if (instance.get() == this) instance = nullptr;
    lastRating = nullptr;
    lastCombo = nullptr;
    lastScore.clear();
}
