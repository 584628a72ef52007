// The chart editor's frame loop: playback and bounds, the mouse, the keys, hit sounds, the
// metronome and the three ways out (ENTER to the gameplay screen, ESC to test play from the
// shown section, BACKSPACE to the editor hub).
#include "source/editors/ChartingState.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUICheckBox.h"
#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/flixel/addons/ui/FlxUI9SliceSprite.h"
#include "platform/flixel/animation/FlxAnimationController.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/math/FlxMath.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/tweens/FlxEase.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"
#include "source/widgets/AttachedSprite.h"
#include "source/song/Conductor.h"
#include "source/shell/CoolUtil.h"
#include "source/widgets/FlxUIDropDownMenuCustom.h"
#include "source/editors/EditorPlayState.h"
#include "source/editors/MasterEditorMenu.h"
#include "source/menus/LoadingState.h"
#include "source/objects/Note.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/song/StageData.h"
#include "source/objects/StrumNote.h"
#include "source/menus/TitleState.h"

namespace editors {

namespace {

namespace key {
// The digit keys are addressed as ONE + i for i from 0 to 7, which works because their codes are
// consecutive: 49 is the key 1 and 56 the key 8.
constexpr int BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17, ALT = 18, ESCAPE = 27, SPACE = 32,
              LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, ONE = 49, A = 65, D = 68, E = 69, Q = 81, R = 82, S = 83,
              W = 87, X = 88, Z = 90, LBRACKET = 219, RBRACKET = 221;
}

// True on every frame while the key is down, whereas pressedNow() is true only on the frame it
// goes down. Both give false when there is no keyboard.
bool held(int code) { return flixel::FlxG::keys && flixel::FlxG::keys->pressed->check(code); }
bool pressedNow(int code) { return flixel::FlxG::keys && flixel::FlxG::keys->justPressed->check(code); }

// Null when there is no sound system or no track. The helpers below turn that into time 0, length
// 0 and not playing, so only code that changes the track has to test the pointer.
flixel::FlxSoundRef music() { return flixel::FlxG::sound ? flixel::FlxG::sound->music : nullptr; }
double musicTime() { return music() ? music()->getTime() : 0; }
double musicLength() { return music() ? music()->getLength() : 0; }
bool musicPlaying() { return music() && music()->getPlaying(); }

// A box that has not been created counts as unticked.
bool checked(const std::shared_ptr<flixel::FlxUICheckBox>& box) { return box && box->checked; }

}  // namespace

// The order within a frame matters. The position is settled first, then the mouse and keys act on
// it, then it is settled again because the keys may have moved the track. Hit feedback and the
// metronome compare the new position with lastConductorPos, which is therefore stored only after
// them.
void ChartingState::update(double elapsed) {
    using flixel::FlxG;
    dropStaleSelection();
    curStep = recalculateSteps();

    // Song bounds: before the start it rests at 0; past the end it rests at 0 on section 0.
    auto keepInSong = [this] {
        auto m = music();
        if (!m) return;
        if (m->getTime() < 0) {
            m->pause();
            m->setTime(0);
        } else if (m->getTime() > m->getLength()) {
            m->pause();
            m->setTime(0);
            changeSection();
        }
    };
    // A song without an instrumental has an empty track: the position then rests at the shown
    // section's start, so the sections can still be paged and edited.
    const bool playback = musicLength() > 0;
    keepInSong();
    Conductor::songPosition = playback ? musicTime() : sectionStartTime();
    // Copied every frame, so the title field always wins over any other change to the "song"
    // entry.
    if (UI_songTitle && _song) _song->set("song", rt::Value(UI_songTitle->text.get()));
    // Must follow the assignment of songPosition; the receptors and the camera then copy the
    // line's new height.
    strumLineUpdateY();
    for (const auto& r : strumLineNotes->members)
        if (r) r->y = strumLine->y.get();
    FlxG::mouse->visible = true;
    camPos->y = strumLine->y.get();

    // Auto-scroll: the strum line leaving the grid moves to the next or previous section.
    if (playback && !checked(disableAutoScrolling)) {
        // On the last section a new one is appended before moving, so the index exists: with 4
        // sections and curSec 3, 3 + 1 >= 4 adds the fifth, which has index 4.
        if (std::ceil(strumLine->y) >= gridBG->height) {
            const auto sections = static_cast<std::int32_t>(_song->get("notes").asArray()->size());
            if (curSec + 1 >= sections) addSection();
            // The limit of -10 leaves some slack, so a line slightly above the top edge does not
            // page back yet.
            changeSection(curSec + 1, false);
        } else if (strumLine->y < -10) {
            changeSection(curSec - 1, false);
        }
    }

    // The cursor square and the click.
    const double z = zoomFactor();
    const double mouseX = FlxG::mouse->x, mouseY = FlxG::mouse->y;
    // The height counts only the shown section, not the whole background: four steps per beat, one
    // cell per step, times the zoom. Four beats at zoom 1 give 16 cells.
    const bool inGrid = mouseX > gridBG->x && mouseX < gridBG->x + gridBG->width && mouseY > gridBG->y &&
                        mouseY < gridBG->y + GRID_SIZE * getSectionBeats() * 4 * z;
    if (inGrid) {
        dummyArrow->visible = true;
        // Snaps to multiples of the cell size counted from 0, not from the grid's own corner.
        dummyArrow->x = std::floor(mouseX / GRID_SIZE) * GRID_SIZE;
        // SHIFT lets the square follow the mouse freely in height; the column stays snapped.
        if (held(key::SHIFT)) {
            dummyArrow->y = mouseY;
        } else {
            // Quantization 16 gives one cell, 32 half a cell and 8 two cells. The 16.0 keeps the
            // division from being cut to an integer.
            const double gridMult = GRID_SIZE / (quantization / 16.0);
            dummyArrow->y = std::floor(mouseY / gridMult) * gridMult;
        }
    } else {
        dummyArrow->visible = false;
    }

    if (FlxG::mouse->justPressed()) {
        // Existing notes take precedence: a click that hits the note group never adds a note, even
        // if no single live note turns out to be under the mouse.
        if (FlxG::mouse->overlaps(curRenderedNotes)) {
            // Each edit rebuilds the shown notes, so one click edits the first note under it.
            const auto snapshot = curRenderedNotes->members;
            for (const auto& note : snapshot) {
                // The group test above only says that something was hit; this finds which note it
                // was, passing over dead or unused ones.
                if (!note || !note->alive || !note->exists || !FlxG::mouse->overlaps(note)) continue;
                // CONTROL selects, ALT selects and applies the current note type, and a plain
                // click deletes. CONTROL wins when both are held.
                if (held(key::CONTROL)) {
                    selectNote(note);
                } else if (held(key::ALT)) {
                    selectNote(note);
                    if (curSelectedNote) {
                        // A type number without a name is stored as null. The name goes in slot 3,
                        // so a shorter note array is first padded with nulls; one with 3 entries
                        // gains one.
                        auto found = noteTypeIntMap.find(currentType);
                        const rt::Value name = found != noteTypeIntMap.end() ? rt::Value(found->second) : rt::Value();
                        while (curSelectedNote->size() < 4) curSelectedNote->push_back(rt::Value());
                        (*curSelectedNote)[3] = name;
                    }
                    updateGrid();
                } else {
                    deleteNote(note);
                }
                // The edit may have replaced the notes the snapshot holds, so going on could edit
                // a second note with the same click.
                break;
            }
        } else if (inGrid) {
            addNote();
        }
    }

    // The typing guard: a focused text field or stepper field, or an open drop-down list, keeps
    // the editor keys back; the engine's sound keys are off only while a field is typed in.
    bool blockInput = false;
    for (const auto& input : blockPressWhileTypingOn)
        if (input && input->hasFocus) blockInput = true;
    if (!blockInput)
        for (const auto& stepper : blockPressWhileTypingOnStepper)
            if (stepper && stepper->text_field && stepper->text_field->hasFocus) blockInput = true;
    if (FlxG::sound) {
        // The keys are restored from TitleState on every frame without typing, so nothing has to
        // remember that they were cleared, but key lists set elsewhere do not last while the
        // editor runs.
        if (blockInput) {
            FlxG::sound->muteKeys.clear();
            FlxG::sound->volumeDownKeys.clear();
            FlxG::sound->volumeUpKeys.clear();
        } else {
            FlxG::sound->muteKeys = TitleState::muteKeys;
            FlxG::sound->volumeDownKeys = TitleState::volumeDownKeys;
            FlxG::sound->volumeUpKeys = TitleState::volumeUpKeys;
        }
    }
    // Checked after the sound keys are set, so an open drop-down list blocks the editor keys but
    // leaves the volume keys working.
    if (!blockInput)
        for (const auto& dropDown : blockPressWhileScrolling)
            if (dropDown && dropDown->dropPanel && dropDown->dropPanel->visible) blockInput = true;

    if (!blockInput) {
        // False means the editor has been left for the hub, so the rest of the frame, including
        // the base class update, is skipped.
        if (!editorKeys(elapsed)) return;
    } else if (pressedNow(key::ENTER)) {
        for (const auto& input : blockPressWhileTypingOn)
            if (input && input->hasFocus) input->hasFocus = false;
    }

    // tempBpm is the source of the tempo; a value written to "bpm" elsewhere lasts until the next
    // frame at most.
    _song->set("bpm", rt::Value(tempBpm));
    quant->visible = vortex;
    strumLineNotes->visible = vortex;

    // Needed a second time because the wheel and the seek keys move the track without checking its
    // bounds.
    keepInSong();
    Conductor::songPosition = playback ? musicTime() : sectionStartTime();
    strumLineUpdateY();
    camPos->y = strumLine->y.get();
    const bool playing = musicPlaying();
    for (const auto& r : strumLineNotes->members) {
        if (!r) continue;
        r->y = strumLine->y.get();
        r->alpha = playing ? 1.0 : 0.35;
    }

    updatePlaybackRate();

    // Times are in milliseconds and shown in seconds with two decimals, so 83456 reads 83.46. The
    // section number counts from 0.
    bpmTxt->text = rt::toText(rt::Value(flixel::FlxMath::roundDecimal(Conductor::songPosition / 1000, 2))) + " / " +
                   rt::toText(rt::Value(flixel::FlxMath::roundDecimal(musicLength() / 1000, 2))) +
                   "\nSection: " + std::to_string(curSec);

    hitFeedback(elapsed);

    // The metronome ticks whenever the position crosses one of its own beats.
    if (checked(metronome) && lastConductorPos != Conductor::songPosition && metronomeStepper &&
        metronomeOffsetStepper) {
        // At 120 a beat lasts 0.5 s. With offset 0, moving from 490 to 510 ms goes from 0.98 to
        // 1.02 beats, the floor changes from 0 to 1 and it ticks. A jump backwards over a beat
        // ticks too, and a jump over several beats ticks once.
        const double secondsPerBeat = 60 / metronomeStepper->value;
        const double offset = metronomeOffsetStepper->value;
        const double now = std::floor(((Conductor::songPosition + offset) / secondsPerBeat) / 1000);
        const double before = std::floor(((lastConductorPos + offset) / secondsPerBeat) / 1000);
        if (now != before) FlxG::sound->play(rt::Value(Paths::sound("Metronome_Tick")));
    }

    lastConductorPos = Conductor::songPosition;
    MusicBeatState::update(elapsed);
}

// Returns false only for BACKSPACE. ESC and ENTER request their new state and let the rest of the
// frame run.
bool ChartingState::editorKeys(double elapsed) {
    using flixel::FlxG;
    if (pressedNow(key::ESCAPE)) {
        // Saved before leaving, so the autosave holds the chart as it was when the test began.
        autosaveSong();
        MusicBeatState::switchState(
            LoadingState::getNextState(std::make_shared<EditorPlayState>(sectionStartTime()), false));
    }
    if (pressedNow(key::ENTER)) {
        autosaveSong();
        FlxG::mouse->visible = false;
        // The chart is handed over before the PlayState object is created below.
        PlayState::SONG = _song;
        if (auto m = music()) m->stop();
        if (vocals) vocals->stop();
        StageData::loadDirectory(_song);
        MusicBeatState::switchState(LoadingState::getNextState(std::make_shared<PlayState>(), false));
    }

    // A selection with fewer than two entries is left alone. E lengthens and Q shortens the
    // sustain by one step per press.
    if (curSelectedNote && curSelectedNote->size() > 1) {
        if (pressedNow(key::E)) changeNoteSustain(Conductor::stepCrochet);
        if (pressedNow(key::Q)) changeNoteSustain(-Conductor::stepCrochet);
    }

    if (pressedNow(key::BACKSPACE)) {
        // Cleared only on this way out; the other two leave the flag as it is.
        PlayState::chartingMode = false;
        MusicBeatState::switchState(std::make_shared<MasterEditorMenu>());
        FlxG::sound->playMusic(rt::Value(Paths::music("freakyMenu")), 1, true);
        FlxG::mouse->visible = false;
        return false;
    }

    if (pressedNow(key::Z) && held(key::CONTROL)) undo();
    // CONTROL is excluded here so that an undo does not also zoom out.
    if (pressedNow(key::Z) && !held(key::CONTROL) && curZoom > 0) {
        --curZoom;
        updateZoom();
    }
    // The size is cast to signed before subtracting, so an empty list gives -1 and not a huge
    // number.
    if (pressedNow(key::X) && curZoom < static_cast<std::int32_t>(zoomList->size()) - 1) {
        ++curZoom;
        updateZoom();
    }

    // TAB cycles the first three tabs; the Chart tab is reached by clicking it.
    if (pressedNow(key::TAB) && UI_box) {
        // Works from any starting tab: from index 3, TAB goes to 4, which is above 2 and becomes
        // 0, while SHIFT+TAB goes to 2. SHIFT+TAB on 0 wraps to 2.
        int tab = UI_box->getSelectedTab();
        if (held(key::SHIFT)) {
            if (--tab < 0) tab = 2;
        } else if (++tab > 2) {
            tab = 0;
        }
        UI_box->setSelectedTab(tab);
    }

    auto m = music();
    // Call this after moving the music, since it copies the music's time at that moment. It also
    // leaves the voices paused.
    auto voicesFollow = [&] {
        if (!vocals) return;
        vocals->pause();
        vocals->setTime(musicTime());
    };
    if (pressedNow(key::SPACE) && m) {
        if (m->getPlaying()) {
            m->pause();
            if (vocals) vocals->pause();
        } else {
            // The voices are brought to the music's position before the music starts, so that both
            // resume from the same point.
            if (vocals) {
                vocals->play();
                vocals->pause();
                vocals->setTime(m->getTime());
                vocals->play();
            }
            m->play();
        }
    }

    if (pressedNow(key::R) && !held(key::ALT)) resetSection(held(key::SHIFT));

    if (FlxG::mouse->wheel != 0 && m) {
        m->pause();
        // One wheel unit moves 0.8 of a step, and a positive one goes back in time. The result may
        // fall outside the song; update() corrects that in the same frame.
        m->setTime(m->getTime() - FlxG::mouse->wheel * Conductor::stepCrochet * 0.8);
        voicesFollow();
    }

    if ((held(key::W) || held(key::S)) && m) {
        m->pause();
        // Scrolls 700 ms of song per second of holding, 175 with CONTROL and 2800 with SHIFT.
        // CONTROL wins over SHIFT, and W over S. Multiplying by elapsed makes the speed
        // independent of the frame rate.
        const double holdingShift = held(key::CONTROL) ? 0.25 : (held(key::SHIFT) ? 4 : 1);
        const double daTime = 700 * elapsed * holdingShift;
        m->setTime(held(key::W) ? m->getTime() - daTime : m->getTime() + daTime);
        voicesFollow();
    }

    // The snap counts lines per beat. Quantization 16 gives 4 lines and a move of 0.25 beat; 12
    // gives 3 lines and a third of a beat.
    const double snap = quantization / 4.0;
    const double stepSize = 1 / snap;
    if (!vortex && (pressedNow(key::UP) || pressedNow(key::DOWN)) && m) {
        m->pause();
        // Refreshes curDecBeat, which the next line reads. From beat 2 with quantization 16, DOWN
        // leads to 2.25 and UP to 1.75.
        updateCurStep();
        const double beat = CoolUtil::quantize(curDecBeat, snap);
        m->setTime(Conductor::beatToSeconds(pressedNow(key::UP) ? beat - stepSize : beat + stepSize));
    }

    if (pressedNow(key::RIGHT)) {
        // Both directions wrap around the list. curQuant and quantization must change together, as
        // one picks the picture and the other sets the snapping.
        if (++curQuant > static_cast<std::int32_t>(quantizations->size()) - 1) curQuant = 0;
        quantization = rt::toInt((*quantizations)[static_cast<std::size_t>(curQuant)]);
    }
    if (pressedNow(key::LEFT)) {
        if (--curQuant < 0) curQuant = static_cast<std::int32_t>(quantizations->size()) - 1;
        quantization = rt::toInt((*quantizations)[static_cast<std::size_t>(curQuant)]);
    }
    // The last argument is the frame to start from, so setting it every frame makes the picture
    // show the chosen quantization.
    quant->animation->play("q", true, false, curQuant);

    if (vortex) {
        // SHIFT overrides the chosen note type with type 3.
        const std::int32_t style = held(key::SHIFT) ? 3 : currentType;
        // This is the position from the start of the frame. A seek made by the keys above reaches
        // songPosition only after this method returns, so notes land where the line was drawn.
        const double conductorTime = Conductor::songPosition;
        bool anyDigit = false;
        for (int i = 0; i < 8; ++i) anyDigit = anyDigit || pressedNow(key::ONE + i);
        if (anyDigit)
            for (int i = 0; i < 8; ++i)
                if (pressedNow(key::ONE + i)) doANoteThing(conductorTime, i, style);

        if ((pressedNow(key::UP) || pressedNow(key::DOWN)) && m) {
            m->pause();
            updateCurStep();
            const double beat = CoolUtil::quantize(curDecBeat, snap);
            const double target = Conductor::beatToSeconds(pressedNow(key::UP) ? beat - stepSize : beat + stepSize);
            flixel::TweenOptions options;
            options.ease = flixel::FlxEase::circOut;
            const double from = m->getTime();
            // The tween outlives this call by a tenth of a second. Holding the track weakly keeps
            // it from extending the track's life, and a vanished track is simply not moved.
            std::weak_ptr<flixel::FlxSound> track = m;
            flixel::FlxTween::num(from, target, 0.1, options, [track](double v) {
                if (auto t = track.lock()) t->setTime(v);
            });
            voicesFollow();

            dropStaleSelection();
            const double secStart = sectionStartTime();
            const double selected = curSelectedNote && !curSelectedNote->empty()
                                        ? std::trunc((*curSelectedNote)[0].toFloat())
                                        : 0;
            // The section start cancels out, leaving target minus the note's time. Moving to 2000
            // with a note at 1500 gives 500; with steps of 125 ms the stored sustain is 375.
            const double datime = (target - secStart) - (selected - secStart);
            if (curSelectedNote) {
                for (int i = 0; i < 8; ++i) {
                    // Only the selected note's own digit changes it: key 1 stands for lane 0, key
                    // 2 for lane 1. Arrays with fewer than three entries have no sustain slot and
                    // are passed over.
                    if (!held(key::ONE + i) || curSelectedNote->size() < 3) continue;
                    if ((*curSelectedNote)[1].isNumber() && (*curSelectedNote)[1].toFloat() == i)
                        (*curSelectedNote)[2] = rt::Value(datime - Conductor::stepCrochet);
                }
                bool anyHeld = false;
                for (int i = 0; i < 8; ++i) anyHeld = anyHeld || held(key::ONE + i);
                // The grid is rebuilt only when a digit is held, so plain stepping avoids that
                // work.
                if (anyHeld) {
                    updateGrid();
                    updateNoteUI();
                }
            }
        }
    }

    const auto sections = static_cast<std::int32_t>(_song->get("notes").asArray()->size());
    const std::int32_t shiftThing = held(key::SHIFT) ? 4 : 1;
    if (pressedNow(key::D)) changeSection(curSec + shiftThing);
    if (pressedNow(key::A)) {
        // On the first section A wraps to the last one, whether or not SHIFT asks for steps of
        // four.
        if (curSec <= 0) changeSection(sections - 1);
        else changeSection(curSec - shiftThing);
    }
    return true;
}

void ChartingState::updatePlaybackRate() {
    const bool shift = held(key::SHIFT);
    // A tap changes the rate once by 0.01; with SHIFT held it changes on every frame.
    const bool left = shift ? held(key::LBRACKET) : pressedNow(key::LBRACKET);
    const bool right = shift ? held(key::RBRACKET) : pressedNow(key::RBRACKET);
    if (left) playbackSpeed -= 0.01;
    if (right) playbackSpeed += 0.01;
    // Placed after the changes above so that ALT with a bracket gives exactly 1.
    if (held(key::ALT) && (pressedNow(key::LBRACKET) || pressedNow(key::RBRACKET) || held(key::LBRACKET) ||
                           held(key::RBRACKET)))
        playbackSpeed = 1;
    // Keeps the rate within 0.5 to 3, so stepping up from 3 stays at 3.
    if (playbackSpeed <= 0.5) playbackSpeed = 0.5;
    if (playbackSpeed >= 3) playbackSpeed = 3;
    // Set every frame, so a track loaded later takes on the current rate as well.
    if (auto m = music()) m->setPitch(playbackSpeed);
    if (vocals) vocals->setPitch(playbackSpeed);
}

// Goes through the shown notes once per frame to dim those already passed, pulse the selected one,
// and light the receptors and play sounds for notes crossed since the last frame.
void ChartingState::hitFeedback(double elapsed) {
    // Lasts for this call and has one entry per column, so notes of both sides hit in the same
    // column on one frame make one sound.
    std::array<bool, 4> playedSound{};
    const rt::MapRef shown = shownSection();
    const bool shownMustHit = shown && shown->get("mustHitSection").isBool() && shown->get("mustHitSection").asBool();
    const auto snapshot = curRenderedNotes->members;
    for (const auto& note : snapshot) {
        if (!note || !note->alive || !note->exists) continue;
        // Reset first, so that notes brighten again after seeking back before them.
        note->alpha = 1;
        std::int32_t lane = note->noteData;
        // Rebuilds the column as the chart stores it, where the section's own side comes first. In
        // a must-hit section an opponent's note with data 2 is lane 6. Events have negative data
        // and stay negative.
        if (lane > -1 && note->mustPress != shownMustHit) lane += 4;
        if (curSelectedNote && !curSelectedNote->empty()) {
            const rt::Array& sel = *curSelectedNote;
            // A selection with a third entry is a note; without one, or with null there, it is an
            // event. Events match by time alone against the negative lanes, notes by time and
            // lane.
            const bool isEvent = sel.size() < 3 || sel[2].isNull();
            if (sel[0].toFloat() == note->strumTime &&
                ((isEvent && lane < 0) || (!isEvent && sel[1].isNumber() && sel[1].toFloat() == lane))) {
                colorSine += elapsed;
                // Swings between 0.4 and 1, so the grey level runs from 102 to 255, once every two
                // seconds. The clock advances only while a selected note is found.
                const double colorVal = 0.7 + std::sin(M_PI * colorSine) * 0.3;
                const auto v = static_cast<std::int32_t>(std::clamp(std::round(colorVal * 255), 0.0, 255.0));
                note->color = static_cast<std::int32_t>(0xFF000000u | (static_cast<std::uint32_t>(v) << 16) |
                                                        (static_cast<std::uint32_t>(v) << 8) |
                                                        static_cast<std::uint32_t>(v));
            }
        }
        if (note->strumTime <= Conductor::songPosition) {
            note->alpha = 0.4;
            // Picks the notes between the last position and this one, so each sounds once: going
            // from 1000 to 1016, a note at 1010 fires and one at 1000 does not. Nothing fires
            // while paused, and events are left out.
            if (note->strumTime > lastConductorPos && musicPlaying() && note->noteData > -1) {
                const std::int32_t data = note->noteData % 4;
                if (lane >= 0 && lane < strumLineNotes->length()) {
                    if (auto receptor = strumLineNotes->members[static_cast<std::size_t>(lane)]) {
                        receptor->playAnim("confirm", true);
                        // The receptor stays lit for the sustain, in seconds, plus 0.15: a sustain
                        // of 600 ms gives 0.75.
                        receptor->resetAnim = note->sustainLength / 1000 + 0.15;
                    }
                }
                // Each side's notes sound only if that side's box is ticked. The receptors above
                // light up either way.
                if (!playedSound[static_cast<std::size_t>(data)] &&
                    ((checked(playSoundBf) && note->mustPress) || (checked(playSoundDad) && !note->mustPress))) {
                    std::string soundToPlay = "hitsound";
                    // File numbers start at 1, so column 2 plays "GF_3".
                    if (_song->get("player1").toString() == "gf") soundToPlay = "GF_" + std::to_string(data + 1);
                    if (auto sound = flixel::FlxG::sound->play(rt::Value(Paths::sound(soundToPlay))))
                        sound->setPan(-0.3);
                    playedSound[static_cast<std::size_t>(data)] = true;
                }
            }
        }
    }
}

}  // namespace editors
