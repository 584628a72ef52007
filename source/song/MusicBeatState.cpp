/*
 * Turns the song clock into step, beat and section events for a screen, and runs the change from
 * one screen to the next. update samples the clock first, then fires the step and beat hooks, then
 * moves the section counters, and only then updates the engine base. curSection and stepsToDo form
 * a pair: the forward walk continues from them, and a jump back rebuilds both from the chart. A
 * screen change opens a fade on the current screen and leaves a one-shot callback that does the
 * actual switch.
 */
#include "source/song/MusicBeatState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/util/FlxSave.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"
#include "source/gameplay/PlayStateStatics.h"
#include "source/song/Conductor.h"
#include "source/overlays/CustomFadeTransition.h"
#include "source/input/PlayerSettings.h"
#include "source/song/SongStep.h"

flixel::FlxCameraRef MusicBeatState::camBeat;

namespace {

using flixel::FlxTransitionableState;

// [a] + [b] kept inside the 32-bit range.
std::int32_t addSteps(std::int32_t a, std::int32_t b) {
    // The sum is taken in 64 bits so that it cannot overflow before the clamp: 2147483647 + 16
    // stays 2147483647, the value updateSection tests to stop its walk.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

// A change of screen to run once, however often the fade asks: the fade-out calls its callback
// when it completes and again when it is destroyed, and a fade that replaced another one calls
// the same callback as the one it replaced. A reset so makes exactly one fresh screen.
std::function<void()> switchOnce(flixel::FlxStateRef next, bool reset) {
    // std::function copies its lambda, so the screen and the flag live in shared storage; every
    // copy of the callback then sees the same flag.
    auto pending = std::make_shared<flixel::FlxStateRef>(std::move(next));
    auto done = std::make_shared<bool>(false);
    return [pending, done, reset] {
        // The flag is raised before the switch, so a call that arrives while the switch is still
        // running returns here.
        if (*done) return;
        *done = true;
        if (reset)
            flixel::FlxG::resetState();
        else
            flixel::FlxG::switchState(*pending);
        // Lets go of the screen, so callback copies that live on do not keep it in memory.
        pending->reset();
    };
}

}  // namespace

MusicBeatState::MusicBeatState(rt::Value transIn, rt::Value transOut)
    : flixel::FlxUIState(std::move(transIn), std::move(transOut)) {}

ControlsRef MusicBeatState::controls() const {
    return PlayerSettings::player1 ? PlayerSettings::player1->controls : nullptr;
}

// ---- lifecycle

void MusicBeatState::create() {
    camBeat = flixel::FlxG::camera();
    // Read before the base create runs, so the choice does not depend on what that call does to
    // the flag.
    const bool skipFadeIn = FlxTransitionableState::skipNextTransOut;
    flixel::FlxUIState::create();
    if (!skipFadeIn) openSubState(std::make_shared<CustomFadeTransition>(0.7, true));
    FlxTransitionableState::skipNextTransOut = false;
}

void MusicBeatState::update(double elapsed) {
    const std::int32_t oldStep = curStep;
    updateCurStep();
    updateBeat();
    if (oldStep != curStep) {
        // A jump from step 7 to 9 gives one stepHit and no beatHit, because step 8 was never
        // current.
        if (curStep > 0) stepHit();
        // Sections move after the step hooks, so on a boundary step stepHit and beatHit still see
        // the previous curSection.
        if (PlayStateStatics::SONG) {
            if (curStep > oldStep)
                updateSection();
            else
                rollbackSection();
        }
    }
    if (flixel::FlxG::save && flixel::FlxG::save->data)
        flixel::FlxG::save->data->set("fullscreen", flixel::FlxG::getFullscreen());
    // Comes last so that whatever the base updates already sees this frame's step and beat.
    flixel::FlxUIState::update(elapsed);
}

// ---- steps, beats and sections

void MusicBeatState::stepHit() {
    if (curStep % 4 == 0) beatHit();
}

double MusicBeatState::getBeatsOnSection() { return Conductor::getSectionBeats(PlayStateStatics::SONG, curSection); }

// Adding 0.5 before the floor rounds to the nearest step: 3.625 beats are 14.5 steps and give 15,
// 3.3 beats are 13.2 and give 13.
std::int32_t MusicBeatState::sectionSteps() { return SongStep::toInt(std::floor(getBeatsOnSection() * 4 + 0.5)); }

void MusicBeatState::updateCurStep() {
    const SongStep s = SongStep::now();
    curStep = s.step;
    curDecStep = s.decStep;
}

void MusicBeatState::updateBeat() {
    // floor keeps beats even below zero: step -1 belongs to beat -1, where the integer division -1
    // / 4 would give 0.
    curBeat = static_cast<std::int32_t>(std::floor(curStep * 0.25));
    curDecBeat = curDecStep * 0.25;
}

void MusicBeatState::updateSection() {
    // A value below 1 means no section end is known yet, so the end of the current section is set
    // first. With 4-beat sections that is 16, and reaching step 16 moves to section 1 with its end
    // at 32.
    if (stepsToDo < 1) stepsToDo = sectionSteps();
    constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
    while (curStep >= stepsToDo) {
        // Both counters saturate: once the section end or the section number reaches the Int
        // limit no later section can end past the clock, so the walk stops instead of spinning.
        if (curSection == kMaxInt) break;
        ++curSection;
        // Needs the raised curSection, since sectionSteps measures the section it names; done
        // before the hook so that sectionHit sees a matching pair.
        stepsToDo = addSteps(stepsToDo, sectionSteps());
        sectionHit();
        if (stepsToDo == kMaxInt) break;
    }
}

void MusicBeatState::rollbackSection() {
    if (curStep < 0) return;
    const std::int32_t lastSection = curSection;
    curSection = 0;
    stepsToDo = 0;
    const rt::MapRef chart = PlayStateStatics::SONG;
    const rt::Value notes = chart ? chart->get("notes") : rt::Value();
    if (notes.isArray()) {
        // A snapshot: a hook may change the chart while we count.
        const rt::Array sections = *notes.asArray();
        for (const rt::Value& section : sections) {
            if (section.isNull()) continue;
            stepsToDo = addSteps(stepsToDo, sectionSteps());
            // With 16-step sections and curStep 20, the first pass ends at 16 and raises
            // curSection to 1; the second ends at 32 and stops, leaving the pair updateSection
            // continues from.
            if (curStep < stepsToDo) break;
            ++curSection;
        }
    }
    if (curSection > lastSection) sectionHit();
}

// ---- changing screens

void MusicBeatState::switchState(const flixel::FlxStateRef& nextState) {
    RT_FAIL_IF(!nextState, , "no screen to switch to");
    auto current = getState();
    if (FlxTransitionableState::skipNextTransIn || !current) {
        // Without a beat-aware screen to hold the fade (never the case in the game), change at once.
        FlxTransitionableState::skipNextTransIn = false;
        flixel::FlxG::switchState(nextState);
        return;
    }
    current->openSubState(std::make_shared<CustomFadeTransition>(0.6, false));
    // Passing the screen that is already current means a reset; the callback then gets null
    // instead of the screen, so it does not hold the one being replaced.
    const bool reset = nextState == flixel::FlxG::state();
    CustomFadeTransition::finishCallback = switchOnce(reset ? nullptr : nextState, reset);
}

void MusicBeatState::resetState() {
    if (auto current = flixel::FlxG::state()) switchState(current);
}

std::shared_ptr<MusicBeatState> MusicBeatState::getState() {
    return std::dynamic_pointer_cast<MusicBeatState>(flixel::FlxG::state());
}

#include "runtime/reflect/ClassBuilder.h"

// The strings are the names by which reflection finds the members, so renaming a C++ member must
// leave its string unchanged.
void MusicBeatState::reflect(rt::ClassBuilder<MusicBeatState>& c) {
    c.base<flixel::FlxUIState>()
        .constructor<rt::Value, rt::Value>({"TransIn", "TransOut"}, rt::defaults(rt::Value(), rt::Value()))
        .field("curSection", &MusicBeatState::curSection)
        .field("stepsToDo", &MusicBeatState::stepsToDo)
        .field("curStep", &MusicBeatState::curStep)
        .field("curBeat", &MusicBeatState::curBeat)
        .field("curDecStep", &MusicBeatState::curDecStep)
        .field("curDecBeat", &MusicBeatState::curDecBeat)
        .property("controls", &MusicBeatState::controls)
        .staticField("camBeat", &MusicBeatState::camBeat)
        .method("create", &MusicBeatState::create)
        .method("stepHit", &MusicBeatState::stepHit)
        .method("beatHit", &MusicBeatState::beatHit)
        .method("sectionHit", &MusicBeatState::sectionHit)
        .method("getBeatsOnSection", &MusicBeatState::getBeatsOnSection)
        .method("updateCurStep", &MusicBeatState::updateCurStep)
        .method("updateBeat", &MusicBeatState::updateBeat)
        .method("updateSection", &MusicBeatState::updateSection)
        .method("rollbackSection", &MusicBeatState::rollbackSection)
        .staticMethod("switchState", &MusicBeatState::switchState)
        .staticMethod("resetState", &MusicBeatState::resetState)
        .staticMethod("getState", &MusicBeatState::getState);
}
