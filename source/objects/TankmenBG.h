// TankmenBG: a soldier who runs across the war stage and is shot at a given song time. Before
// strumTime it runs along its path (hidden while off screen), on the first frame after it plays
// "shot", and once that has finished it is killed, to be revived by its owner through resetShit.
// The static note list is the speaker character's chart, from which the gameplay screen makes
// runners. Depends on Paths and the song clock.
#pragma once

#include "platform/flixel/FlxSprite.h"
#include "runtime/value/Value.h"

class TankmenBG : public flixel::FlxSprite {
    RT_CLASS(TankmenBG, "TankmenBG")
    TankmenBG(double x = 0, double y = 0, bool facingRight = false);

    // The speaker character's chart notes ([time ms, lane, ...]), sorted by time; the same list
    // object the speaker consumes.
    static rt::ArrayRef animationNotes;

    // Pixels per millisecond of song time.
    double tankSpeed = 0.7;
    // Pixels by which the shooting point falls short of the end mark.
    double endingOffset = 0;
    // Direction of the run; also mirrors the sprite.
    bool goingRight = false;
    // Song time in milliseconds at which the runner is shot.
    double strumTime = 0;

    // Re-initialises a new or reused runner at ([x], [y]) with a fresh speed and end offset.
    void resetShit(double x, double y, bool goingRight);
    void update(double elapsed) override;

    // Puts the statics back to their start values (tests).
    static void reset();
};
