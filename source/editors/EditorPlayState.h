// EditorPlayState: test play, the screen the chart editor opens to play its chart from a given
// song time. One row of eight receptors (the opponent's four, then the player's), the chart's
// notes from the start time on, a one-beat silent lead-in, the opponent's notes playing by
// themselves, the player's note keys judged into hits and misses with a rating pop-up, combo
// digits and splashes, and four lines of counters. The chart's note-type scripts run in the
// reduced script host (EditorLua) while the screen is built and stop 0.1 seconds later. ESC or
// the end of the instrumental returns to a new chart editor, reached by class name.
//
// The class is split over two sources:
//   EditorPlayState.cpp       fields, set-up, chart to notes, scripts, clock, spawning, note
//                             pass, resync, leaving and clean-up, by-name block
//   EditorPlayStateInput.cpp  key listeners, key to lane, held sustains, controller mode, hits,
//                             misses, the rating pop-up and splashes
// Game-loop thread.
#pragma once

#include <cstdint>
#include <memory>
#include <deque>
#include <string>
#include <vector>

#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/group/FlxTypedGroup.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/text/FlxText.h"
#include "runtime/value/Value.h"
#include "source/song/MusicBeatState.h"

class Note;
class NoteSplash;
class StrumNote;

namespace openfl {
class Stage;
}

namespace editors {

class EditorPlayState : public MusicBeatState {
    RT_CLASS(EditorPlayState, "editors.EditorPlayState")
    // A test play starting at song time [startPos] (ms) of the chart in PlayState.SONG.
    explicit EditorPlayState(double startPos = 0);

    // The test play being shown; set when it is created.
    static std::shared_ptr<EditorPlayState> instance;

    // [SECTION] fields, in declaration order (times in milliseconds)
    // Invisible reference sprite: its y is the receptors' y. Never added.
    flixel::FlxSpriteRef strumLine;
    // The rating sprites of the pop-up.
    std::shared_ptr<flixel::FlxTypedGroup<flixel::FlxSprite>> comboGroup;
    // All eight receptors: the opponent's four, then the player's.
    std::shared_ptr<flixel::FlxTypedGroup<StrumNote>> strumLineNotes;
    std::shared_ptr<flixel::FlxTypedGroup<StrumNote>> opponentStrums;
    std::shared_ptr<flixel::FlxTypedGroup<StrumNote>> playerStrums;
    // Pool of hit splashes.
    std::shared_ptr<flixel::FlxTypedGroup<NoteSplash>> grpNoteSplashes;
    // Spawned notes on screen.
    std::shared_ptr<flixel::FlxTypedGroup<Note>> notes;
    // Notes made from the chart and not yet spawned, earliest first (spawning takes them from the
    // front).
    std::deque<std::shared_ptr<Note>> unspawnNotes;
    bool generatedMusic = false;
    // The vocals track, or an empty sound.
    flixel::FlxSoundRef vocals;
    // Length of the lead-in: one beat at the tempo at construction.
    double startOffset = 0;
    // Song time at which play starts.
    double startPos = 0;
    std::shared_ptr<flixel::FlxText> scoreTxt;
    std::shared_ptr<flixel::FlxText> stepTxt;
    std::shared_ptr<flixel::FlxText> beatTxt;
    std::shared_ptr<flixel::FlxText> sectionTxt;
    // Time left in the lead-in.
    double timerToStart = 0;
    // Note types met while converting the chart (type → true); null once the screen is built.
    rt::MapRef noteTypeMap;
    // Key codes of lanes 0..3.
    std::vector<std::vector<std::int32_t>> keysArray;
    std::int32_t songHits = 0;
    std::int32_t songMisses = 0;
    // True during the lead-in.
    bool startingSong = true;
    // How long after its time a note is removed, before division by the scroll speed.
    double noteKillOffset = 350;
    // How far ahead of the song position a note spawns, before adjustment.
    double spawnTime = 2000;
    // Current combo, 0..9999.
    std::int32_t combo = 0;
    // Anchor of the rating pop-up (COMBO_Y is kept for scripts; the pop-up does not use it).
    double COMBO_X = 400;
    double COMBO_Y = 340;

    // [SECTION] life cycle and note flow (EditorPlayState.cpp)
    void create() override;
    void update(double elapsed) override;
    void destroy() override;
    void onFocus() override;
    void onFocusLost() override;
    void stepHit() override;
    void beatHit() override;
    // The four receptors of [player] (0 opponent, 1 player).
    void generateStaticArrows(std::int32_t player);
    // The chart in PlayState.SONG into notes from startPos on, and the two tracks prepared;
    // [dataPath] is not used.
    void generateSong(const std::string& dataPath);
    // Ends the lead-in: both tracks start at startPos.
    void startSong();
    // Puts the vocals and the song position back on the instrumental's time.
    void resyncVocals();
    // Leaves for a new chart editor (also the instrumental's end).
    void endSong();
    // Plays "confirm" on receptor [id] of the opponent's (strumLineNotes) or the player's row
    // and returns it to "static" after [time] seconds.
    void StrumPlayAnim(bool isDad, std::int32_t id, double time);
    // The order of unspawnNotes: by strumTime.
    static std::int32_t sortByShit(const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b);

    // [SECTION] input and judgement (EditorPlayStateInput.cpp)
    // The stage's key listeners, given the key code of the event.
    void onKeyPress(std::int32_t keyCode);
    void onKeyRelease(std::int32_t keyCode);
    // The lane 0..3 of [key], or -1.
    std::int32_t getKeyFromEvent(std::int32_t key) const;
    // Held sustains and, in controller mode, presses and releases from the control actions.
    void keyShit();
    void goodNoteHit(const std::shared_ptr<Note>& note);
    void noteMiss();
    void popUpScore(const std::shared_ptr<Note>& note);
    void spawnNoteSplashOnNote(const std::shared_ptr<Note>& note);
    void spawnNoteSplash(double x, double y, std::int32_t data, const std::shared_ptr<Note>& note = nullptr);
    // Non-low-priority notes first, then by strumTime.
    static std::int32_t sortHitNotes(const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b);

    // Smallest divisor the scroll speeds count as: a speed of 0 never divides by zero.
    static constexpr double kMinSpeed = 0.01;

private:
    void startNoteTypeScripts();
    void notePass();
    // Kills, removes from notes and destroys [note].
    void removeNote(const std::shared_ptr<Note>& note);
    void listenToKeys();
    void stopListeningToKeys();
    // The lane states of the four control actions with [suffix] ("", "_P", "_R").
    std::vector<bool> laneControls(const char* suffix) const;

    std::weak_ptr<openfl::Stage> keyStage_;
    std::int32_t keyDownListener_ = 0;
    std::int32_t keyUpListener_ = 0;
    // Set once the switch back to the chart editor has begun.
    bool leaving_ = false;
};

}  // namespace editors
