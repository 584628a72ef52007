// The chart editor's editing: adding, selecting and deleting notes and events, sustains, event
// stepping, and the section arithmetic (start times, moving between sections, steps).
//
// Entries are appended to their lists, never sorted here (the chart writer sorts the events).
// The selection is the entry list itself, so writing its elements edits the chart; an entry
// that has left the chart (its section's notes or the events list were cleared or replaced)
// is no longer a selection: edits never go to a list the chart does not hold.
#include "source/editors/ChartingState.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/reflect/Convert.h"
#include "source/song/BpmChange.h"
#include "source/song/Conductor.h"
#include "source/widgets/FlxUIDropDownMenuCustom.h"
#include "source/objects/Note.h"
#include "source/objects/StrumNote.h"

namespace editors {

namespace {

constexpr int kKeyControl = 17;

// Reads past the end give a null value instead of undefined behaviour, so short or malformed chart
// entries can be probed without a size check first.
rt::Value at(const rt::Array& entry, std::size_t i) { return i < entry.size() ? entry[i] : rt::Value(); }

// Events are built with two elements, a time and a list of events, while notes carry their sustain
// at index 2. A null or absent third element therefore marks an event, and a false result also
// guarantees that the entry has more than two elements.
bool isEventEntry(const rt::Array& entry) { return at(entry, 2).isNull(); }

// Returns a reference, so the case without a sound front end needs an object that outlives the
// call; the static empty handle serves for that. Callers still have to test the result for null.
const flixel::FlxSoundRef& music() {
    static const flixel::FlxSoundRef none;
    return flixel::FlxG::sound ? flixel::FlxG::sound->music : none;
}

double musicTime() { return music() ? music()->getTime() : 0; }

// The handle shares the list with the value it came from, so pushing to it or erasing from it
// changes the chart itself. Anything that is not an array gives null.
rt::ArrayRef listOf(const rt::Value& v) { return v.isArray() ? v.asArray() : nullptr; }

// A missing section, a missing key and a value that is not a boolean all read as false.
bool flagOf(const rt::MapRef& section, const char* key) {
    return section && section->get(key).isBool() && section->get(key).asBool();
}

}  // namespace

// Turns a drawn note back into the lane number stored in its chart entry. The note's side is
// compared with the shown section's mustHitSection, and a mismatch puts it in the second half:
// noteData 2 with mustPress true in a section whose flag is false gives lane 6. Negative data,
// which stands for events, passes through unchanged.
std::int32_t ChartingState::laneOf(const Note& note) const {
    std::int32_t lane = note.noteData;
    if (note.noteData > -1 && note.mustPress != flagOf(shownSection(), "mustHitSection")) lane += 4;
    return lane;
}

// ---- adding, deleting, selecting

void ChartingState::addNote(rt::Value strum, rt::Value data, rt::Value type) {
    if (!_song) return;
    dropStaleSelection();
    const double beats = getSectionBeats();
    // The arrow's y is scaled by beats / 4 before it is converted, so y 320 in a 3-beat section is
    // read as 240. The converted time counts from the start of the section, hence the added start
    // time.
    double noteStrum = getStrumTime(dummyArrow ? dummyArrow->y * (beats / 4) : 0, false) + sectionStartTime();
    auto& mouse = flixel::FlxG::mouse;
    // The leftmost grid column yields -1 and means an event; at 2.5 grid sizes the result is
    // floor(1.5) = 1. The floor matters, because a plain cast would truncate -0.5 to 0 and turn
    // clicks in the event column into notes in lane 0.
    std::int32_t noteData = mouse ? static_cast<std::int32_t>(std::floor((mouse->x - GRID_SIZE) / static_cast<double>(GRID_SIZE))) : 0;
    std::int32_t daType = currentType;
    // Arguments that are not null win over the values taken from the pointer and the current type,
    // which lets doANoteThing place a note without the mouse.
    if (!strum.isNull()) noteStrum = strum.toFloat();
    if (!data.isNull()) noteData = rt::toInt(data);
    if (!type.isNull()) daType = rt::toInt(type);

    rt::MapRef section = shownSection();
    if (noteData < 0) {
        std::string name;
        // The name stays empty when there is no drop-down or its row falls outside eventStuff; the
        // event is added all the same.
        if (eventDropDown) {
            const std::int32_t row = rt::toInt(eventDropDown->get_selectedId());
            if (eventStuff && row >= 0 && static_cast<std::size_t>(row) < eventStuff->size()) {
                const rt::Value& r = (*eventStuff)[static_cast<std::size_t>(row)];
                if (r.isArray() && !r.asArray()->empty()) name = rt::toText((*r.asArray())[0]);
            }
        }
        const std::string value1 = value1InputText ? value1InputText->text.get() : std::string();
        const std::string value2 = value2InputText ? value2InputText->text.get() : std::string();
        rt::Value events = _song->get("events");
        // A chart without an events list gets one, and it is stored in the song before the push,
        // so the new entry lands in a list the chart holds. Otherwise dropStaleSelection would
        // discard the selection made below.
        if (!events.isArray()) {
            events = rt::Value::array();
            _song->set("events", events);
        }
        // The event sits in a nested list because one entry can group several events at the same
        // time. Leaving out a third element is what makes isEventEntry recognise it.
        auto entry = std::make_shared<rt::Array>(rt::Array{
            rt::Value(noteStrum),
            rt::Value::array({rt::Value::array({rt::Value(name), rt::Value(value1), rt::Value(value2)})})});
        events.asArray()->push_back(rt::Value(entry));
        curSelectedNote = entry;
        curEventSelected = 0;
    } else if (section) {
        rt::Value notes = section->get("sectionNotes");
        if (!notes.isArray()) {
            notes = rt::Value::array();
            section->set("sectionNotes", notes);
        }
        // A type number without a name in the map is stored as null, which updateNoteUI later
        // treats as having no type to show.
        auto found = noteTypeIntMap.find(daType);
        const rt::Value typeName = found != noteTypeIntMap.end() ? rt::Value(found->second) : rt::Value();
        auto entry = std::make_shared<rt::Array>(rt::Array{rt::Value(noteStrum), rt::Value(noteData), rt::Value(0), typeName});
        notes.asArray()->push_back(rt::Value(entry));
        curSelectedNote = entry;
    } else {
        return;
    }
    // For an event this shows "1 / 1"; for a note it resets the event index and label. It also
    // runs updateNoteUI, which can overwrite currentType, so the code below keeps using the local
    // daType.
    changeEventSelected();
    // CTRL mirrors a note into the other half of the grid; the selection stays on the first.
    if (noteData > -1 && flixel::FlxG::keys && flixel::FlxG::keys->pressed->check(kKeyControl)) {
        auto found = noteTypeIntMap.find(daType);
        const rt::Value typeName = found != noteTypeIntMap.end() ? rt::Value(found->second) : rt::Value();
        // Adding 4 modulo 8 swaps the halves: lane 1 becomes 5 and lane 6 becomes 2. The section
        // and its list exist here, since a non-negative lane got this far through the branch that
        // ensured both.
        listOf(section->get("sectionNotes"))
            ->push_back(rt::Value::array({rt::Value(noteStrum), rt::Value((noteData + 4) % 8), rt::Value(0), typeName}));
    }

    if (strumTimeInputText && curSelectedNote && !curSelectedNote->empty())
        strumTimeInputText->text = rt::toText((*curSelectedNote)[0]);
    updateGrid();
    updateNoteUI();
}

// The drawn note holds no link to its chart entry, so the entry is found again by exact time, plus
// the lane for notes. One matching entry is removed per call, and the loop stops right after the
// erase because the iterator is no longer valid.
void ChartingState::deleteNote(const std::shared_ptr<Note>& note) {
    if (!note || !_song) return;
    const std::int32_t lane = laneOf(*note);
    if (note->noteData > -1) {
        rt::MapRef section = shownSection();
        rt::ArrayRef notes = section ? listOf(section->get("sectionNotes")) : nullptr;
        if (notes) {
            for (auto it = notes->begin(); it != notes->end(); ++it) {
                if (!it->isArray()) continue;
                const rt::Array& e = *it->asArray();
                if (at(e, 0).toFloat() == note->strumTime && rt::toInt(at(e, 1)) == lane) {
                    // The selection is compared by identity, so deleting a different entry with
                    // the same time and lane leaves it in place.
                    if (it->asArray() == curSelectedNote) curSelectedNote = nullptr;
                    notes->erase(it);
                    break;
                }
            }
        }
    } else if (rt::ArrayRef events = listOf(_song->get("events"))) {
        for (auto it = events->begin(); it != events->end(); ++it) {
            if (!it->isArray()) continue;
            // Events have no lane, so the time alone identifies the group, and the whole group
            // goes with all the events in it.
            if (at(*it->asArray(), 0).toFloat() == note->strumTime) {
                if (it->asArray() == curSelectedNote) {
                    curSelectedNote = nullptr;
                    changeEventSelected();
                }
                events->erase(it);
                break;
            }
        }
    }
    updateGrid();
}

void ChartingState::selectNote(const std::shared_ptr<Note>& note) {
    if (!note || !_song) return;
    dropStaleSelection();
    if (note->noteData > -1) {
        const std::int32_t lane = laneOf(*note);
        rt::MapRef section = shownSection();
        if (rt::ArrayRef notes = section ? listOf(section->get("sectionNotes")) : nullptr) {
            for (const rt::Value& v : *notes) {
                // The current selection is skipped so that selecting again at the same spot
                // reaches another entry stacked there: with two identical notes, repeated
                // selection alternates between them. When nothing else matches, the selection
                // stays as it was.
                if (!v.isArray() || v.asArray() == curSelectedNote) continue;
                const rt::Array& e = *v.asArray();
                if (e.size() > 2 && at(e, 0).toFloat() == note->strumTime && rt::toInt(at(e, 1)) == lane) {
                    curSelectedNote = v.asArray();
                    break;
                }
            }
        }
    } else if (rt::ArrayRef events = listOf(_song->get("events"))) {
        for (const rt::Value& v : *events) {
            if (!v.isArray() || v.asArray() == curSelectedNote) continue;
            const rt::Array& e = *v.asArray();
            if (at(e, 0).toFloat() == note->strumTime) {
                curSelectedNote = v.asArray();
                rt::ArrayRef list = listOf(at(e, 1));
                // Selecting a group starts at its last event, so a list of three gives index 2. An
                // empty list gives -1, which updateNoteUI checks for before it indexes.
                curEventSelected = list ? static_cast<std::int32_t>(list->size()) - 1 : 0;
                break;
            }
        }
    }
    changeEventSelected();
    updateGrid();
    updateNoteUI();
}

// Works as a toggle at the strum line: a note already under receptor d is deleted, and otherwise
// one is added at time cs with type style. An index outside the receptor group is ignored.
void ChartingState::doANoteThing(double cs, std::int32_t d, std::int32_t style) {
    if (!strumLineNotes || !strumLine || d < 0 || d >= strumLineNotes->length()) return;
    auto receptor = strumLineNotes->members[static_cast<std::size_t>(d)];
    bool delnote = false;
    if (receptor && receptor->overlaps(curRenderedNotes)) {
        const flixel::FlxPoint point(receptor->x + 1, strumLine->y + 1);
        // The loop walks a copy because deleteNote calls updateGrid, which may change the rendered
        // group while it is being iterated.
        const auto snapshot = curRenderedNotes->members;
        for (const auto& note : snapshot) {
            if (!note || !note->alive || !note->exists) continue;
            // Drawn notes are compared with d % 4, so receptor 6 looks for noteData 2; the point
            // test is what tells the two halves of the grid apart.
            if (note->overlapsPoint(point) && note->noteData == d % 4) {
                // Further notes under the same point are left alone, so one press removes at most
                // one entry.
                if (!delnote) deleteNote(note);
                delnote = true;
            }
        }
    }
    if (!delnote) addNote(rt::Value(cs), rt::Value(d), rt::Value(style));
}

void ChartingState::changeNoteSustain(double value) {
    dropStaleSelection();
    // Events fail this test because they have no third element, so they never gain a sustain by
    // accident and turn into notes.
    if (curSelectedNote && curSelectedNote->size() > 2 && !(*curSelectedNote)[2].isNull()) {
        // The argument is a change, not a new length. The result is held at zero or above: 50 with
        // a change of -100 is stored as 0.
        double sustain = (*curSelectedNote)[2].toFloat() + value;
        (*curSelectedNote)[2] = rt::Value(std::max(sustain, 0.0));
    }
    updateNoteUI();
    updateGrid();
}

void ChartingState::changeEventSelected(std::int32_t change) {
    dropStaleSelection();
    if (curSelectedNote && isEventEntry(*curSelectedNote)) {
        rt::ArrayRef list = listOf(at(*curSelectedNote, 1));
        const auto count = list ? static_cast<std::int32_t>(list->size()) : 0;
        // Stepping wraps at both ends: with three events, index 2 plus 1 goes to 0, and index 0
        // minus 1 goes to 2. A change of zero just brings an out-of-range index back into the
        // list.
        curEventSelected += change;
        if (curEventSelected < 0) curEventSelected = count - 1;
        else if (curEventSelected >= count) curEventSelected = 0;
        if (selectedEventText)
            selectedEventText->text = "Selected Event: " + std::to_string(curEventSelected + 1) + " / " + std::to_string(count);
    } else {
        curEventSelected = 0;
        if (selectedEventText) selectedEventText->text = "Selected Event: None";
    }
    updateNoteUI();
}

void ChartingState::updateNoteUI() {
    dropStaleSelection();
    // With nothing selected the widgets keep their last contents, which addNote then reuses for
    // the next event's values.
    if (!curSelectedNote || curSelectedNote->empty()) return;
    const rt::Array& entry = *curSelectedNote;
    if (!isEventEntry(entry)) {
        if (stepperSusLength) stepperSusLength->value = entry[2].toFloat();
        // A note without a type name leaves currentType and the drop-down untouched. A name that
        // is not in the map sets the type to 0 and blanks the label.
        if (entry.size() > 3 && !entry[3].isNull()) {
            auto found = noteTypeMap.find(rt::toText(entry[3]));
            currentType = found != noteTypeMap.end() ? found->second : 0;
            if (noteTypeDropDown) {
                if (currentType <= 0) noteTypeDropDown->set_selectedLabel("");
                else noteTypeDropDown->set_selectedLabel(std::to_string(currentType) + ". " + rt::toText(entry[3]));
            }
        }
    } else {
        rt::ArrayRef list = listOf(at(entry, 1));
        if (list && curEventSelected >= 0 && static_cast<std::size_t>(curEventSelected) < list->size() &&
            (*list)[static_cast<std::size_t>(curEventSelected)].isArray()) {
            const rt::Array& event = *(*list)[static_cast<std::size_t>(curEventSelected)].asArray();
            if (eventDropDown) {
                eventDropDown->set_selectedLabel(rt::toText(at(event, 0)));
                // The row is read back after the label has been set, so that the description
                // belongs to the event just shown. Row 0 is excluded and leaves the description
                // text as it was.
                const std::int32_t row = rt::toInt(eventDropDown->get_selectedId());
                if (eventStuff && row > 0 && static_cast<std::size_t>(row) < eventStuff->size() && descText) {
                    const rt::Value& r = (*eventStuff)[static_cast<std::size_t>(row)];
                    if (r.isArray() && r.asArray()->size() > 1) descText->text = rt::toText((*r.asArray())[1]);
                }
            }
            if (value1InputText) value1InputText->text = rt::toText(at(event, 1));
            if (value2InputText) value2InputText->text = rt::toText(at(event, 2));
        }
    }
    if (strumTimeInputText) strumTimeInputText->text = rt::toText(entry[0]);
}

void ChartingState::undo() {
    if (undos && !undos->empty()) undos->pop_back();
}

std::string ChartingState::getEventName(const rt::Value& names) {
    std::string retStr;
    if (!names.isArray()) return retStr;
    // A flag is used instead of testing retStr for emptiness, because an empty first name must
    // still be followed by a separator: "" and "B" give ", B".
    bool addedOne = false;
    for (const rt::Value& event : *names.asArray()) {
        if (addedOne) retStr += ", ";
        const rt::Value name = event.isArray() ? at(*event.asArray(), 0) : rt::Value();
        retStr += name.isNull() ? std::string("null") : rt::toText(name);
        addedOne = true;
    }
    return retStr;
}

// Builds a fresh outer list of the sections' own note lists. Sections that are not maps are
// skipped, so a position in the result can differ from the section number.
rt::ArrayRef ChartingState::getNotes() {
    auto noteData = std::make_shared<rt::Array>();
    if (!_song) return noteData;
    if (rt::ArrayRef sections = listOf(_song->get("notes")))
        for (const rt::Value& s : *sections)
            if (s.isMap()) noteData->push_back(s.asMap()->get("sectionNotes"));
    return noteData;
}

// ---- the selection's place in the chart

bool ChartingState::holdsEntry(const rt::ArrayRef& entry) const {
    // Entries are matched by identity, not by content, so an equal copy does not count as held.
    // The search covers the events and the notes of all sections, since a selection stays valid
    // after moving to another section.
    if (!entry || !_song) return false;
    if (rt::ArrayRef events = listOf(_song->get("events")))
        for (const rt::Value& v : *events)
            if (v.isArray() && v.asArray() == entry) return true;
    if (rt::ArrayRef sections = listOf(_song->get("notes")))
        for (const rt::Value& s : *sections) {
            if (!s.isMap()) continue;
            if (rt::ArrayRef notes = listOf(s.asMap()->get("sectionNotes")))
                for (const rt::Value& v : *notes)
                    if (v.isArray() && v.asArray() == entry) return true;
        }
    return false;
}

// Methods that read or edit the selection call this first. The event index is reset along with the
// entry, so an old index is not applied to the next event group.
void ChartingState::dropStaleSelection() {
    if (curSelectedNote && !holdsEntry(curSelectedNote)) {
        curSelectedNote = nullptr;
        curEventSelected = 0;
        if (selectedEventText) selectedEventText->text = "Selected Event: None";
    }
}

// ---- sections and steps

double ChartingState::sectionStartTime(std::int32_t add) {
    if (!_song) return 0;
    // Starts from the song's tempo and carries each change forward through the sections before
    // curSec + add. An add of 1 therefore gives the end of the current section.
    double daBPM = _song->get("bpm").toFloat();
    double daPos = 0;
    rt::ArrayRef sections = listOf(_song->get("notes"));
    for (std::int32_t i = 0; i < curSec + add; ++i) {
        if (!sections || i < 0 || static_cast<std::size_t>(i) >= sections->size()) continue;
        const rt::Value& s = (*sections)[static_cast<std::size_t>(i)];
        if (!s.isMap()) continue;
        // The new tempo is taken before the section's length is added, because it already applies
        // to that section. At 120 BPM, 4 beats add 4 * 60000 / 120 = 2000 ms.
        if (flagOf(s.asMap(), "changeBPM")) daBPM = s.asMap()->get("bpm").toFloat();
        daPos += getSectionBeats(rt::Value(i)) * (1000 * 60 / daBPM);
    }
    return daPos;
}

void ChartingState::changeSection(std::int32_t sec, bool updateMusic) {
    rt::ArrayRef sections = _song ? listOf(_song->get("notes")) : nullptr;
    if (sections && sec >= 0 && static_cast<std::size_t>(sec) < sections->size()) {
        // This has to be set before the seek below, because sectionStartTime and getSectionBeats
        // work from curSec.
        curSec = sec;
        if (updateMusic) {
            if (auto& m = music()) {
                m->pause();
                m->setTime(sectionStartTime());
            }
            if (vocals) {
                vocals->pause();
                // The vocals take their time from the music and not from the section start, so
                // both tracks share one position after the seek.
                vocals->setTime(musicTime());
            }
            updateCurStep();
        }
        const double blah1 = getSectionBeats();
        double blah2 = getSectionBeats(rt::Value(curSec + 1));
        // A next section that would begin after the end of the song counts as having no beats.
        // Without music the length is taken as 0.
        if (sectionStartTime(1) > (music() ? music()->getLength() : 0)) blah2 = 0;
        // The grid layer is rebuilt when the beat count of this section or the next differs from
        // the last one recorded; otherwise redrawing the contents is enough.
        if (blah1 != lastSecBeats || blah2 != lastSecBeatsNext) reloadGridLayer();
        else updateGrid();
        updateSectionUI();
    } else {
        changeSection();
        return;
    }
    Conductor::songPosition = musicTime();
    updateWaveform();
}

void ChartingState::resetSection(bool songBeginning) {
    updateGrid();
    if (auto& m = music()) {
        m->pause();
        m->setTime(sectionStartTime());
        // Going to the beginning replaces the seek to the section start, and curSec has to follow
        // so that the section shown matches time 0.
        if (songBeginning) {
            m->setTime(0);
            curSec = 0;
        }
    } else if (songBeginning) {
        curSec = 0;
    }
    if (vocals) {
        vocals->pause();
        vocals->setTime(musicTime());
    }
    updateCurStep();
    // Draws again because curSec may have become 0 since the first call.
    updateGrid();
    updateSectionUI();
    updateWaveform();
}

std::int32_t ChartingState::recalculateSteps(double add) {
    double lastStepTime = 0, lastSongTime = 0;
    const double time = musicTime();
    if (Conductor::bpmChangeMap)
        for (const rt::Value& v : *Conductor::bpmChangeMap) {
            const BpmChange change(v.isMap() ? v.asMap() : nullptr);
            // The last change that passes the test wins, so the map has to be in ascending time
            // order. The comparison is strict: at the exact time of a change, the previous one
            // still applies.
            if (time > change.songTime()) {
                lastStepTime = change.stepTime();
                lastSongTime = change.songTime();
            }
        }
    // Counts whole steps since the change found and adds them to that change's step. With a change
    // at step 64 and 8000 ms, a time of 8250 and a step of 125 ms give 64 + 2 = 66. The step
    // length comes from the Conductor's current value, not from the change.
    curStep = static_cast<std::int32_t>(lastStepTime + std::floor((time - lastSongTime + add) / Conductor::stepCrochet));
    updateBeat();
    return curStep;
}

}  // namespace editors
