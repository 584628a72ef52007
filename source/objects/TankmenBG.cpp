/*
 * Moves a runner by the song clock and switches it to its death animation when its time comes. The
 * constructor loads the looks, resetShit draws the random values of one run, and update derives x
 * from them and strumTime, so the position follows the song and not the frame rate.
 */
#include "source/objects/TankmenBG.h"

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/math/FlxRandom.h"
#include "runtime/reflect/ClassBuilder.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/shell/Paths.h"

rt::ArrayRef TankmenBG::animationNotes = std::make_shared<rt::Array>();

void TankmenBG::reset() { animationNotes = std::make_shared<rt::Array>(); }

TankmenBG::TankmenBG(double x, double y, bool facingRight) : FlxSprite(x, y) {
    goingRight = facingRight;
    frames = Paths::getSparrowAtlas("tankmanKilled1");
    animation->addByPrefix("run", "tankman running", 24, true);
    // The variant is drawn once per object, so a reused runner keeps it.
    animation->addByPrefix("shot", "John Shot " + std::to_string(flixel::FlxG::random->randInt(1, 2)), 24, false);
    animation->play("run");
    // Runners start out of step with each other.
    if (auto run = animation->curAnim())
        run->setCurFrame(flixel::FlxG::random->randInt(0, std::max(0, run->numFrames() - 1)));
    antialiasing = ClientPrefs::globalAntialiasing;
    updateHitbox();
    setGraphicSize(std::trunc(0.8 * width));
    updateHitbox();
}

// strumTime is not touched here; the owner has to set it as well.
void TankmenBG::resetShit(double nx, double ny, bool right) {
    setPosition(nx, ny);
    goingRight = right;
    endingOffset = flixel::FlxG::random->randFloat(50, 200);
    tankSpeed = flixel::FlxG::random->randFloat(0.6, 1);
    flipX = goingRight;
}

void TankmenBG::update(double elapsed) {
    FlxSprite::update(elapsed);
    const double gameWidth = flixel::FlxG::width;
    visible = x > -0.5 * gameWidth && x < 1.2 * gameWidth;

    const std::string current = animation->name();
    if (current == "run") {
        // Negative until the shot, so the runner closes in on its end point. With width 1280,
        // offset 100, speed 0.8 and 1000 ms to go, a right-going runner is at 25.6 - 100 - 800 =
        // -874.4.
        const double run = (Conductor::songPosition - strumTime) * tankSpeed;
        if (goingRight)
            x = 0.02 * gameWidth - endingOffset + run;
        else
            x = 0.74 * gameWidth + endingOffset - run;
    } else if (animation->curAnim() && animation->finished()) {
        kill();
    }

    if (Conductor::songPosition > strumTime) {
        // Repeated on later frames without force, so a shot in progress runs on instead of
        // starting over.
        animation->play("shot");
        if (goingRight) offset->set(300, 200);
    }
}

void TankmenBG::reflect(rt::ClassBuilder<TankmenBG>& c) {
    c.base<flixel::FlxSprite>()
        .constructor<double, double, bool>({"x", "y", "facingRight"}, rt::defaults(0, 0, false))
        .staticField("animationNotes", &TankmenBG::animationNotes)
        .field("tankSpeed", &TankmenBG::tankSpeed)
        .field("endingOffset", &TankmenBG::endingOffset)
        .field("goingRight", &TankmenBG::goingRight)
        .field("strumTime", &TankmenBG::strumTime)
        .method("resetShit", &TankmenBG::resetShit);
}
