// MusicBeatState: the base of every screen of the game. Each frame it turns the song clock
// (Conductor) into a whole step, a whole beat and, while a chart is loaded (PlayState.SONG,
// read by name), a section index, and calls stepHit / beatHit / sectionHit: only for steps
// above 0, one stepHit per changed step however far the clock jumped, one sectionHit per
// section boundary crossed forwards, and a jump back recounts the section from the chart's
// start. It writes the full-screen state into FlxG.save.data every frame. switchState and
// resetState are the game's only ways to change screen: a 0.6-second fade-out, then the
// change; the new screen's create opens a 0.7-second fade-in (CustomFadeTransition). The
// engine's FlxTransitionableState.skipNextTransIn skips the next fade-out, skipNextTransOut
// the next fade-in; each is cleared where it is used.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/flixel/addons/ui/FlxUIState.h"
#include "source/input/Controls.h"

class MusicBeatState : public flixel::FlxUIState {
    RT_CLASS(MusicBeatState, "MusicBeatState")
    // [transIn]/[transOut] go to the engine base unchanged; the game passes none.
    explicit MusicBeatState(rt::Value transIn = {}, rt::Value transOut = {});

    // Index into the loaded chart's "notes" of the section holding curStep.
    std::int32_t curSection = 0;
    // The step at which the section after curSection begins; 0 until the first section update.
    std::int32_t stepsToDo = 0;
    // Current whole step and beat; negative before the song's zero point.
    std::int32_t curStep = 0;
    std::int32_t curBeat = 0;
    // The same with their fractions.
    double curDecStep = 0;
    double curDecBeat = 0;

    // The main camera, set by every create; scripts and editors may set it.
    static flixel::FlxCameraRef camBeat;

    // Player 1's control set, read afresh on every call (null before the players exist).
    ControlsRef controls() const;

    // Sets camBeat, runs the engine's create, then opens the fade-in unless skipNextTransOut
    // was set (and clears that flag). A screen that overrides it calls it.
    void create() override;
    // Tracks the clock and calls the hooks, writes the full-screen flag, then updates the screen.
    void update(double elapsed) override;

    // Hooks: stepHit calls beatHit when curStep is a multiple of 4; the others do nothing.
    virtual void stepHit();
    virtual void beatHit() {}
    virtual void sectionHit() {}

    // Beats in section curSection of the loaded chart: its "sectionBeats", else 4 (no chart,
    // no such section, or no value). May have a fraction.
    double getBeatsOnSection();
    // The steps of update, reachable by name.
    void updateCurStep();
    void updateBeat();
    // Advances curSection over every boundary up to curStep, one sectionHit each.
    void updateSection();
    // After a jump back: recounts curSection and stepsToDo from the first section (nothing
    // while curStep is negative); sectionHit once when the section ended up later than before.
    void rollbackSection();

    // Changes to [nextState] behind a fade-out, or at once when skipNextTransIn is set (then
    // cleared). Passing the current screen resets it.
    static void switchState(const flixel::FlxStateRef& nextState);
    // switchState with the current screen: a fresh instance of its class replaces it.
    static void resetState();
    // The current screen as a MusicBeatState; null when it is not one.
    static std::shared_ptr<MusicBeatState> getState();

private:
    // Length of section curSection in whole steps (beats × 4, halves up).
    std::int32_t sectionSteps();
};
