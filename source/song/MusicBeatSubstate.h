// MusicBeatSubstate: the base of every overlay of the game. Each frame it reads the song clock
// (Conductor) into a whole and a fractional step and beat and calls stepHit for every new step
// above 0 (and beatHit through it on every fourth step), so an overlay follows the music while
// the screen below it is held. No sections, no full-screen write, no screen changes.
#pragma once

#include <cstdint>

#include "platform/flixel/FlxSubState.h"
#include "source/input/Controls.h"

class MusicBeatSubstate : public flixel::FlxSubState {
    RT_CLASS(MusicBeatSubstate, "MusicBeatSubstate")
    // An overlay with the engine's default background colour and every field at 0.
    MusicBeatSubstate();

    // Kept for overlays and scripts; the base never changes them.
    double lastBeat = 0;
    double lastStep = 0;
    // Current whole step and beat; negative before the song's zero point.
    std::int32_t curStep = 0;
    std::int32_t curBeat = 0;
    // The same with their fractions.
    double curDecStep = 0;
    double curDecBeat = 0;

    // Player 1's control set, read afresh on every call (null before the players exist).
    ControlsRef controls() const;

    // Tracks the clock, calls the hooks, then updates the overlay.
    void update(double elapsed) override;
    // Calls beatHit when curStep is a multiple of 4.
    void stepHit();
    // Hook for overlays; empty here.
    virtual void beatHit() {}
    // curStep and curDecStep from the clock.
    void updateCurStep();
    // curBeat = floor(curStep / 4), curDecBeat = curDecStep / 4.
    void updateBeat();
};
