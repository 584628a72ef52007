// The chart editor's Section tab: the shown section's length, camera side and own tempo, and the
// whole-section operations (a one-section clipboard, clearing, swapping sides, copying from a
// section some distance away, doubling onto the other side); with addSection, updateSectionUI
// and getSectionBeats, which the rest of the editor uses.
#include "source/editors/ChartingState.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/addons/ui/FlxUIButton.h"
#include "platform/flixel/addons/ui/FlxUICheckBox.h"
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "runtime/log/Log.h"
#include "runtime/value/Value.h"
#include "source/song/Conductor.h"

namespace editors {

namespace {

// Returns the song's own list, not a copy, and null when there is no song or its "notes" is not an
// array.
rt::ArrayRef sectionsOf(const rt::MapRef& song) {
    const rt::Value notes = song ? song->get("notes") : rt::Value();
    return notes.isArray() ? notes.asArray() : nullptr;
}

// Folds the failure cases into one null: no song, no list, a negative index, one past the end, or
// an element that is not a map. Callers need a single test.
rt::MapRef sectionAt(const rt::MapRef& song, std::int32_t index) {
    const auto sections = sectionsOf(song);
    if (!sections || index < 0 || static_cast<std::size_t>(index) >= sections->size()) return nullptr;
    const rt::Value& s = (*sections)[static_cast<std::size_t>(index)];
    return s.isMap() ? s.asMap() : nullptr;
}

// The section's note list, made when it has none.
rt::ArrayRef notesOf(const rt::MapRef& section) {
    rt::Value list = section->get("sectionNotes");
    if (!list.isArray()) {
        list = rt::Value::array();
        // The new list is put into the section before it is returned, so notes pushed by the
        // caller land in the chart. The section itself must not be null.
        section->set("sectionNotes", list);
    }
    return list.asArray();
}

// The chart's event list, made when it has none.
rt::ArrayRef eventsOf(const rt::MapRef& song) {
    rt::Value list = song->get("events");
    if (!list.isArray()) {
        list = rt::Value::array();
        // Same rule as in notesOf: without storing it first, events pushed to the returned list
        // would be lost. The song must not be null here.
        song->set("events", list);
    }
    return list.asArray();
}

// Element [i] of an entry; null past its end.
rt::Value at(const rt::Value& entry, std::size_t i) {
    if (!entry.isArray() || i >= entry.asArray()->size()) return {};
    return (*entry.asArray())[i];
}

// A new list of new [name, value 1, value 2] triples copied from [events].
rt::Value copyTriples(const rt::Value& events) {
    // Something that is not an array gives an empty list, and a triple that is too short is filled
    // up with nulls. Since the triples are new, editing a copied event leaves its source alone.
    rt::Array out;
    if (events.isArray())
        for (const rt::Value& e : *events.asArray()) out.push_back(rt::Value::array({at(e, 0), at(e, 1), at(e, 2)}));
    return rt::Value::array(std::move(out));
}

// A missing key or a value of another type counts as false, so older or partial sections need no
// special handling.
bool flag(const rt::MapRef& section, std::string_view key) {
    const rt::Value v = section->get(key);
    return v.isBool() && v.asBool();
}

// A lane as a number: whole values stay integers.
rt::Value laneValue(double lane) {
    // The bound keeps the cast within 32 bits, since converting a larger double would be
    // undefined. So 6.0 becomes the integer 6, while 2.5 stays a double, and so does NaN, which is
    // not equal to its own floor.
    if (lane == std::floor(lane) && std::abs(lane) < 2147483647.0) return rt::Value(static_cast<std::int32_t>(lane));
    return rt::Value(lane);
}

}  // namespace

// [SECTION] the section record

void ChartingState::addSection(double sectionBeats) {
    if (!_song) return;
    auto section = std::make_shared<rt::ValueMap>();
    section->set("sectionBeats", rt::Value(sectionBeats));
    // The song's tempo is filled in even though changeBPM starts off, so the section already has a
    // number to show when the box is ticked.
    section->set("bpm", _song->get("bpm"));
    section->set("changeBPM", rt::Value(false));
    section->set("mustHitSection", rt::Value(true));
    section->set("gfSection", rt::Value(false));
    section->set("sectionNotes", rt::Value::array());
    section->set("typeOfSection", rt::Value(0));
    section->set("altAnim", rt::Value(false));
    rt::Value notes = _song->get("notes");
    if (!notes.isArray()) {
        notes = rt::Value::array();
        // The list must be attached to the song before the push, otherwise the first section of an
        // empty chart would be lost.
        _song->set("notes", notes);
    }
    notes.asArray()->push_back(rt::Value(section));
}

double ChartingState::getSectionBeats(rt::Value section) {
    // A value that is not a number, such as the default one, means the shown section. A number is
    // cut to a whole index, so 3.0 reads section 3.
    const std::int32_t index = section.isNumber() ? static_cast<std::int32_t>(section.toFloat()) : curSec;
    const auto sec = sectionAt(_song, index);
    // A section that doesn't exist counts as 4 beats, which gives time arithmetic a usable length
    // past the ends of the chart.
    if (!sec) return 4;
    const rt::Value beats = sec->get("sectionBeats");
    return beats.isNumber() ? beats.toFloat() : 4;
}

// [SECTION] the tab

void ChartingState::addSectionUI() {
    auto tab = std::make_shared<flixel::FlxUI>(rt::Value(), rt::Value(UI_box));
    tab->name = "Section";
    // This can be null, so each starting value below tests it first and falls back to unchecked.
    const auto sec = shownSection();

    // Steps by 1 from a default of 4, within 1 to 6, and shows two decimals.
    stepperBeats = std::make_shared<flixel::FlxUINumericStepper>(10, 100, 1, 4, 1, 6, 2);
    stepperBeats->value = getSectionBeats();
    // The name is the key getEvent uses to find the field to write; "section_bpm" below works the
    // same way.
    stepperBeats->name = "section_beats";
    blockPressWhileTypingOnStepper.push_back(stepperBeats);

    // This label is also what getEvent compares against, so it is more than display text.
    check_mustHitSection = std::make_shared<flixel::FlxUICheckBox>(10, 15, rt::Value(), rt::Value(), "Must hit section", 100);
    check_mustHitSection->checked = sec && flag(sec, "mustHitSection");

    check_gfSection = std::make_shared<flixel::FlxUICheckBox>(10, check_mustHitSection->y.get() + 22, rt::Value(),
                                                              rt::Value(), "GF section", 100);
    check_gfSection->checked = sec && flag(sec, "gfSection");

    check_altAnim = std::make_shared<flixel::FlxUICheckBox>(check_gfSection->x.get() + 120, check_gfSection->y.get(),
                                                            rt::Value(), rt::Value(), "Alt Animation", 100);
    check_altAnim->checked = sec && flag(sec, "altAnim");

    check_changeBPM = std::make_shared<flixel::FlxUICheckBox>(10, stepperBeats->y.get() + 30, rt::Value(), rt::Value(),
                                                              "Change BPM", 100);
    check_changeBPM->checked = sec && flag(sec, "changeBPM");

    stepperSectionBPM = std::make_shared<flixel::FlxUINumericStepper>(10, check_changeBPM->y.get() + 20, 1,
                                                                      Conductor::bpm, 0, 999, 1);
    // The condition groups as (checked and sec): the section's own tempo is shown if it has one
    // switched on, otherwise the tempo the Conductor runs at now.
    stepperSectionBPM->value = check_changeBPM->checked.get() && sec ? sec->get("bpm").toFloat() : Conductor::bpm;
    stepperSectionBPM->name = "section_bpm";
    blockPressWhileTypingOnStepper.push_back(stepperSectionBPM);

    const auto self = std::static_pointer_cast<ChartingState>(shared_from_this());
    const std::weak_ptr<ChartingState> weak = self;
    // Turns a member function into a button callback. It holds a weak pointer, because the state
    // owns the tab through its widgets and a strong one would keep it alive.
    const auto run = [weak](void (ChartingState::*op)()) {
        return [weak, op] {
            if (auto s = weak.lock()) ((*s).*op)();
        };
    };

    auto copyButton = std::make_shared<flixel::FlxUIButton>(10, 190, "Copy Section", run(&ChartingState::copySection));
    auto pasteButton = std::make_shared<flixel::FlxUIButton>(copyButton->x.get() + 100, copyButton->y.get(),
                                                             "Paste Section", run(&ChartingState::pasteSection));
    auto clearButton = std::make_shared<flixel::FlxUIButton>(pasteButton->x.get() + 100, pasteButton->y.get(), "Clear",
                                                             run(&ChartingState::clearSection));
    clearButton->color = static_cast<std::int32_t>(0xFF808080);
    clearButton->label->color = static_cast<std::int32_t>(0xFF000000);

    check_notesSec = std::make_shared<flixel::FlxUICheckBox>(10, clearButton->y.get() + 25, rt::Value(), rt::Value(),
                                                             "Notes", 100);
    // Both filters start on. pasteSection and clearSection read them when pressed, while
    // copySection takes notes and events whatever they say.
    check_notesSec->checked = true;
    check_eventsSec = std::make_shared<flixel::FlxUICheckBox>(check_notesSec->x.get() + 100, check_notesSec->y.get(),
                                                              rt::Value(), rt::Value(), "Events", 100);
    check_eventsSec->checked = true;

    auto swapButton = std::make_shared<flixel::FlxUIButton>(10, check_notesSec->y.get() + 40, "Swap section",
                                                            run(&ChartingState::swapSection));
    auto copyLastButton = std::make_shared<flixel::FlxUIButton>(10, swapButton->y.get() + 30, "Copy last section",
                                                                run(&ChartingState::copyLastSection));
    copyLastButton->setGraphicSize(80, 30);
    copyLastButton->updateHitbox();
    // The distance in sections, counted backwards: 1 is the section before, and a negative number
    // copies from a later one. copyLastSection ignores 0.
    stepperCopy = std::make_shared<flixel::FlxUINumericStepper>(copyLastButton->x.get() + 100, copyLastButton->y.get(),
                                                                1, 1, -999, 999, 0);
    stepperCopy->value = 1;
    blockPressWhileTypingOnStepper.push_back(stepperCopy);
    auto duetButton = std::make_shared<flixel::FlxUIButton>(10, copyLastButton->y.get() + 45, "Duet Notes",
                                                            run(&ChartingState::duetNotes));

    tab->add(stepperBeats);
    tab->add(stepperSectionBPM);
    tab->add(check_mustHitSection);
    tab->add(check_changeBPM);
    tab->add(copyButton);
    tab->add(pasteButton);
    tab->add(clearButton);
    tab->add(check_notesSec);
    tab->add(check_eventsSec);
    tab->add(swapButton);
    tab->add(stepperCopy);
    tab->add(copyLastButton);
    tab->add(duetButton);
    UI_box->addGroup(tab);
}

void ChartingState::updateSectionUI() {
    const auto sec = shownSection();
    if (sec) {
        // Each widget is tested on its own, so this can be called before addSectionUI has made
        // them.
        if (stepperBeats) stepperBeats->value = getSectionBeats();
        if (check_mustHitSection) check_mustHitSection->checked = flag(sec, "mustHitSection");
        if (check_gfSection) check_gfSection->checked = flag(sec, "gfSection");
        if (check_altAnim) check_altAnim->checked = flag(sec, "altAnim");
        if (check_changeBPM) check_changeBPM->checked = flag(sec, "changeBPM");
        if (stepperSectionBPM) stepperSectionBPM->value = sec->get("bpm").toFloat();
    }
    // Runs even when there is no section to show, as it stands outside the test above.
    updateHeads();
}

// [SECTION] the operations

void ChartingState::copySection() {
    const auto sec = shownSection();
    if (!sec) return;
    // A new array each time, so a second copy replaces the clipboard instead of adding to it.
    notesCopied = std::make_shared<rt::Array>();
    // pasteSection measures its time shift from this index, so it must be set together with the
    // clipboard.
    sectionToCopy = curSec;
    // The note records themselves: later edits of a copied note show in what is pasted.
    const auto sectionNotes = notesOf(sec);  // the loop walks it: keep it alive
    for (const rt::Value& note : *sectionNotes) notesCopied->push_back(note);
    const double start = sectionStartTime(0), end = sectionStartTime(1);
    const auto songEvents = eventsOf(_song);  // the loop walks it: keep it alive
    for (const rt::Value& event : *songEvents) {
        const double t = at(event, 0).toFloat();
        // The range includes its start and leaves out its end: in a section from 2000 to 4000, an
        // event at 4000 belongs to the next one. The copy is stored as [time, -1, triples], and
        // the lane of -1 is how pasteSection knows it from a note. Its triples are new, so unlike
        // the notes it doesn't follow later edits.
        if (t >= start && t < end) notesCopied->push_back(rt::Value::array({at(event, 0), rt::Value(-1), copyTriples(at(event, 1))}));
    }
}

void ChartingState::pasteSection() {
    if (!notesCopied || notesCopied->empty()) return;
    const auto sec = shownSection();
    if (!sec) return;
    // Measures the distance with the shown section's length for each section in between. Copied
    // from section 2 and pasted in section 5, with 4 beats and a stepCrochet of 125 ms, entries
    // move 3 * 16 * 125 = 6000 ms. Pasting into an earlier section gives a negative shift.
    const double shift = (curSec - sectionToCopy) * (getSectionBeats() * 4) * Conductor::stepCrochet;
    const bool notes = check_notesSec && check_notesSec->checked.get();
    const bool events = check_eventsSec && check_eventsSec->checked.get();
    // A snapshot: the clipboard may hold this very section's notes, which grow below.
    const rt::Array clipboard = *notesCopied;
    for (const rt::Value& entry : clipboard) {
        const rt::Value time(at(entry, 0).toFloat() + shift);
        const rt::Value lane = at(entry, 1);
        // A null lane is not taken for an event and goes on to the note branch.
        if (!lane.isNull() && lane.toFloat() < 0) {
            // The marker lane is dropped, which restores the chart's [time, triples] shape. The
            // triples are copied again so that two pastes don't share them.
            if (events) eventsOf(_song)->push_back(rt::Value::array({time, copyTriples(at(entry, 2))}));
        } else if (notes) {
            rt::Array copy{time, lane, at(entry, 2), at(entry, 3)};
            // The fifth element is carried over just when it has a value, so ordinary notes keep
            // their four elements.
            if (!at(entry, 4).isNull()) copy.push_back(at(entry, 4));
            notesOf(sec)->push_back(rt::Value::array(std::move(copy)));
        }
    }
    updateGrid();
}

void ChartingState::clearSection() {
    const auto sec = shownSection();
    if (!sec) return;
    // The section gets a new empty list and the old one isn't emptied. Note records held by the
    // clipboard survive and can still be pasted.
    if (check_notesSec && check_notesSec->checked.get()) sec->set("sectionNotes", rt::Value::array());
    if (check_eventsSec && check_eventsSec->checked.get()) {
        const double start = sectionStartTime(0), end = sectionStartTime(1);
        // The reference outlives the temporary handle because the song itself holds the array.
        auto& events = *eventsOf(_song);
        // Walks from the end so that an erase moves just the elements already tested. The test
        // comes before the decrement: a list of 3 visits 2, 1, 0, and an empty one is not entered.
        for (std::size_t i = events.size(); i-- > 0;) {
            const double t = at(events[i], 0).toFloat();
            if (t >= start && t < end) events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Comes before the redraw because the selected entry may have been among those just removed.
    dropStaleSelection();
    updateGrid();
    updateNoteUI();
}

void ChartingState::swapSection() {
    const auto sec = shownSection();
    if (!sec) return;
    const auto held = notesOf(sec);  // the loop walks it: keep it alive
    for (const rt::Value& note : *held) {
        // An entry without a lane is left as it is, since there is nothing to swap.
        if (!note.isArray() || note.asArray()->size() < 2) continue;
        rt::Value& lane = (*note.asArray())[1];
        // Adding 4 and wrapping at 8 exchanges the two halves: lane 2 becomes 6, and lane 6
        // becomes 10, which wraps to 2. The record is changed in place, so a clipboard that holds
        // the same note sees the new lane too.
        lane = laneValue(std::fmod(lane.toFloat() + 4, 8));
    }
    updateGrid();
}

void ChartingState::copyLastSection() {
    // A fractional distance is cut toward zero, and a missing stepper counts as 1.
    const auto d = static_cast<std::int32_t>(std::trunc(stepperCopy ? stepperCopy->value.get() : 1));
    if (d == 0) return;
    // Near the start of the chart the target moves forward so that the source doesn't fall below
    // 0: in section 1 with a distance of 3, section 0 is copied to section 3. With a distance of
    // -2 in section 4, the target stays 4 and the source is 6.
    const std::int32_t target = std::max(curSec, d);
    const std::int32_t source = target - d;
    const auto to = sectionAt(_song, target);
    const auto from = sectionAt(_song, source);
    // A distance that reaches past either end of the chart copies nothing.
    if (!to || !from) return;
    // Uses the target's length for the whole distance. With d = 2, 4 beats and a stepCrochet of
    // 125 ms, the shift is 2 * 16 * 125 = 4000 ms, so a note at 1500 lands at 5500. A negative
    // distance shifts back in time.
    const double shift = d * (4 * getSectionBeats(rt::Value(target))) * Conductor::stepCrochet;
    const rt::Array sourceNotes = *notesOf(from);
    for (const rt::Value& note : sourceNotes)
        notesOf(to)->push_back(rt::Value::array({rt::Value(at(note, 0).toFloat() + shift), at(note, 1), at(note, 2), at(note, 3)}));

    const double start = sectionStartTime(-d), end = sectionStartTime(-d + 1);
    auto events = eventsOf(_song);
    // The walk runs over the growing list: a copy that lands back inside the range (a target
    // section shorter than the source) is copied again, shifted once more, until the copies
    // leave it. A target of 0 beats shifts nothing, so there only the entries present now are
    // walked; the cap stops a section short enough to copy without end in practice.
    const std::size_t present = events->size();
    std::size_t appended = 0;
    for (std::size_t i = 0; i < (shift == 0 ? present : events->size()); ++i) {
        // Taken by value, because the push below may move the array's storage and a reference into
        // it would then dangle.
        const rt::Value entry = (*events)[i];
        const double t = at(entry, 0).toFloat();
        // The negated range test also skips an entry whose time is NaN.
        if (!(t >= start && t < end)) continue;
        // Tested before the push, so at most kMaxCopiedEvents copies are added. Those made before
        // the stop stay in the chart.
        if (appended == kMaxCopiedEvents) {
            RT_LOG("Copy last section: stopped after {} copied events", kMaxCopiedEvents);
            break;
        }
        events->push_back(rt::Value::array({rt::Value(t + shift), copyTriples(at(entry, 1))}));
        ++appended;
    }
    updateGrid();
}

void ChartingState::duetNotes() {
    const auto sec = shownSection();
    if (!sec) return;
    const auto notes = notesOf(sec);
    // The twins are gathered apart and added after the loop. Pushing into the list while it is
    // being walked would invalidate the iterators and could double the new notes again.
    rt::Array twins;
    for (const rt::Value& note : *notes) {
        const rt::Value laneIn = at(note, 1);
        // A lane that is not a number is read as 0, so its twin goes to lane 4.
        const auto lane = laneIn.isNumber() ? static_cast<std::int32_t>(laneIn.toFloat()) : 0;
        // The twin keeps time, sustain and type and changes sides: lane 1 gives 5, lane 6 gives 2.
        // It is a new record, so editing one of the pair leaves the other alone.
        twins.push_back(rt::Value::array({at(note, 0), rt::Value(lane >= 4 ? lane - 4 : lane + 4), at(note, 2), at(note, 3)}));
    }
    // Nothing checks for a note already in that place, so pressing the button twice doubles the
    // notes again.
    for (auto& twin : twins) notes->push_back(std::move(twin));
    updateGrid();
}

}  // namespace editors
