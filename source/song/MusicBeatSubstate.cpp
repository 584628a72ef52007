/*
 * Gives an overlay its own step and beat counters, refreshed from the shared song clock before the
 * hooks and the engine's update run. The counters start at 0 and belong to the overlay, so they do
 * not touch those of the screen below.
 */
#include "source/song/MusicBeatSubstate.h"

#include <cmath>

#include "source/input/PlayerSettings.h"
#include "source/song/SongStep.h"

MusicBeatSubstate::MusicBeatSubstate() = default;

ControlsRef MusicBeatSubstate::controls() const {
    return PlayerSettings::player1 ? PlayerSettings::player1->controls : nullptr;
}

void MusicBeatSubstate::update(double elapsed) {
    const std::int32_t oldStep = curStep;
    updateCurStep();
    updateBeat();
    // An overlay opened at step 57 gets a stepHit on its first update, as its old step is 0. A
    // jump back to a step above 0 also counts as a change.
    if (oldStep != curStep && curStep > 0) stepHit();
    flixel::FlxSubState::update(elapsed);
}

void MusicBeatSubstate::stepHit() {
    if (curStep % 4 == 0) beatHit();
}

void MusicBeatSubstate::updateCurStep() {
    const SongStep s = SongStep::now();
    curStep = s.step;
    curDecStep = s.decStep;
}

void MusicBeatSubstate::updateBeat() {
    // floor puts step -1 in beat -1, not 0.
    curBeat = static_cast<std::int32_t>(std::floor(curStep * 0.25));
    curDecBeat = curDecStep * 0.25;
}

#include "runtime/reflect/ClassBuilder.h"

void MusicBeatSubstate::reflect(rt::ClassBuilder<MusicBeatSubstate>& c) {
    c.base<flixel::FlxSubState>()
        .constructor<>()
        .field("lastBeat", &MusicBeatSubstate::lastBeat)
        .field("lastStep", &MusicBeatSubstate::lastStep)
        .field("curStep", &MusicBeatSubstate::curStep)
        .field("curBeat", &MusicBeatSubstate::curBeat)
        .field("curDecStep", &MusicBeatSubstate::curDecStep)
        .field("curDecBeat", &MusicBeatSubstate::curDecBeat)
        .property("controls", &MusicBeatSubstate::controls)
        .method("stepHit", &MusicBeatSubstate::stepHit)
        .method("beatHit", &MusicBeatSubstate::beatHit)
        .method("updateCurStep", &MusicBeatSubstate::updateCurStep)
        .method("updateBeat", &MusicBeatSubstate::updateBeat);
}
