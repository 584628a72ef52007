// The chart editor's hidden Note group (the selected note's values and the note type list, built
// from the built-in types and the mods' note type scripts), its Events tab (the events described
// by the mods' text files, the two values, and the buttons that add, remove and step through the
// events of an entry), and the widget-event handler that sends every tab's widget changes to
// their owner. The mods' folders are only read, never written.
#include "source/editors/ChartingState.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/addons/ui/FlxUIButton.h"
#include "platform/flixel/addons/ui/FlxUICheckBox.h"
#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"
#include "runtime/text/Strings.h"
#include "source/song/Conductor.h"
#include "source/editors/EditorWidgets.h"
#include "source/widgets/FlxUIDropDownMenuCustom.h"
#include "source/shell/Paths.h"

namespace editors {

namespace {

// The mods' folders of one kind, in search order: the mods root, the current mod, then each
// global mod.
std::vector<std::string> modFoldersOf(const std::string& kind) {
    // Two folders are listed even when there are no global mods. The order is a ranking: both tab
    // builders keep the first file of a given name, so a file in the mods root hides one of the
    // same name in the current mod, and that one hides a global mod's.
    std::vector<std::string> folders{"mods/" + kind + "/", "mods/" + Paths::currentModDirectory + "/" + kind + "/"};
    // The pointer is tested before the loop, so a null list of global mods leaves just the two
    // folders above.
    if (const auto mods = Paths::getGlobalMods())
        for (const rt::Value& m : *mods) folders.push_back("mods/" + m.toString() + "/" + kind + "/");
    return folders;
}

// The files of [folder] (sub-folders left out) whose names end with [extension], in listing order.
std::vector<std::string> filesEndingWith(const std::string& folder, std::string_view extension) {
    std::vector<std::string> names;
    // A folder that doesn't exist gives an empty list, which lets the callers walk candidate
    // folders without checking them first.
    if (!rt::fs::isDirectory(folder)) return names;
    // The name is joined straight onto the folder, so the folder must end with a slash, as the
    // ones from modFoldersOf do.
    for (const std::string& name : rt::fs::listDirectory(folder))
        if (!rt::fs::isDirectory(folder + name) && rt::str::endsWith(name, extension)) names.push_back(name);
    return names;
}

// A menu id read as an index; 0 when it is not a number.
std::int32_t idIndex(const std::string& id) { return rt::str::parseInt(id).value_or(0); }

// Reads element [i] without ever growing the entry: a value that is not an array, or an index past
// its end, gives null. A nested array comes back as a shared handle, so writing through its
// asArray() changes the chart itself, which chooseEvent and addEventToSelected rely on.
rt::Value at(const rt::Value& entry, std::size_t i) {
    if (!entry.isArray() || i >= entry.asArray()->size()) return {};
    return (*entry.asArray())[i];
}

// Tells the two kinds of entry apart by their third element. An event entry is [time, list of
// triples], so [2000, [...]] passes, while the note [2000, 3, 0] does not, since a sustain of 0 is
// still a value. A null entry is neither kind.
bool isEventEntry(const rt::ArrayRef& entry) { return entry && (entry->size() < 3 || (*entry)[2].isNull()); }

// Sets element [i] of [entry], growing it with nulls as needed.
void setAt(const rt::ArrayRef& entry, std::size_t i, rt::Value v) {
    // For a note of three elements and i = 3, the array grows to four before the write. An entry
    // that is already long enough keeps its length.
    if (entry->size() <= i) entry->resize(i + 1);
    (*entry)[i] = std::move(v);
}

// Square buttons of the Events tab, [w] x [h] (0: the plain button's own height, both ways),
// with a label of size 12 shifted to sit inside the square.
std::shared_ptr<flixel::FlxUIButton> eventButton(double x, double y, const std::string& label,
                                                 std::function<void()> onClick, double w = 0, double h = 0) {
    auto b = std::make_shared<flixel::FlxUIButton>(x, y, label, std::move(onClick));
    // When no width is given, both sides take the button's own height and any [h] passed in is
    // ignored. A plain button 80 wide and 20 high becomes 20 by 20.
    if (w <= 0) w = h = b->height.get();
    b->setGraphicSize(w, h);
    // The hitbox must be refreshed after the resize: the Events tab reads width and height from
    // the finished button to place the next one.
    b->updateHitbox();
    if (b->label) b->label->size = 12;
    // The label is still laid out for the plain button's width. With 80 shrunk to 20, half the
    // difference is (80 - 20) / 2 = 30, hence the shift to the left.
    b->setAllLabelOffsets(-30, 0);
    return b;
}

}  // namespace

// [SECTION] Note group

void ChartingState::addNoteUI() {
    auto tab = std::make_shared<flixel::FlxUI>(rt::Value(), rt::Value(UI_box));
    tab->name = "Note";

    // One click moves the sustain by half a step and the ceiling is 64 steps. With a stepCrochet
    // of 150 ms that is 75 ms a click, up to 9600 ms. Both figures are taken from the tempo at the
    // time the tab is built.
    stepperSusLength = std::make_shared<flixel::FlxUINumericStepper>(10, 25, Conductor::stepCrochet / 2, 0, 0,
                                                                     Conductor::stepCrochet * 64, 0);
    stepperSusLength->value = 0;
    // getEvent recognises the stepper by this name, so the two strings must change together.
    stepperSusLength->name = "note_susLength";
    blockPressWhileTypingOnStepper.push_back(stepperSusLength);

    strumTimeInputText = widgets::typingField(blockPressWhileTypingOn, 10, 65, 180, "0");
    tab->add(strumTimeInputText);

    // Built-in types first, then the mods' note type scripts; the first of a name wins.
    std::vector<std::string> display;
    // The index has to equal the row's position in display, because the menu hands that position
    // back as the id and chooseNoteType looks it up in noteTypeIntMap.
    std::int32_t index = 0;
    const auto addType = [&](const std::string& name) {
        display.push_back(name);
        // The two maps are inverses of each other and are filled together; a type entered in just
        // one of them could be listed but not resolved.
        noteTypeMap[name] = index;
        noteTypeIntMap[index] = name;
        ++index;
    };
    for (const rt::Value& name : *noteTypeList) addType(name.toString());
    for (const std::string& folder : modFoldersOf("custom_notetypes"))
        for (const std::string& file : filesEndingWith(folder, ".lua")) {
            // Drops the four characters of ".lua", so "Hurt.lua" gives the type "Hurt".
            const std::string name = file.substr(0, file.size() - 4);
            if (!noteTypeMap.count(name)) addType(name);
        }
    // Numbering is done after the maps are filled, so the numbers appear in the menu but never in
    // the name stored in a note. Row 0 keeps its plain text; row 3 named "Hurt" reads "3. Hurt".
    for (std::size_t i = 1; i < display.size(); ++i) display[i] = std::to_string(i) + ". " + display[i];

    // The state owns the menu and the menu owns this callback. A strong pointer here would close a
    // cycle and keep the state alive for good.
    const std::weak_ptr<ChartingState> weak = std::static_pointer_cast<ChartingState>(shared_from_this());
    const auto items = FlxUIDropDownMenuCustom::makeStrIdLabelArray(display, true);
    noteTypeDropDown = std::make_shared<FlxUIDropDownMenuCustom>(10, 105, &items, [weak](const std::string& id) {
        if (auto s = weak.lock()) s->chooseNoteType(id);
    });
    blockPressWhileScrolling.push_back(noteTypeDropDown);

    tab->add(std::make_shared<flixel::FlxText>(10, 10, 0, "Sustain length:"));
    tab->add(std::make_shared<flixel::FlxText>(10, 50, 0, "Strum time (in miliseconds):"));
    tab->add(std::make_shared<flixel::FlxText>(10, 90, 0, "Note type:"));
    tab->add(stepperSusLength);
    // The menu is added last because later members are drawn on top; its opened list would
    // otherwise be covered by the widgets below it.
    tab->add(noteTypeDropDown);
    UI_box->addGroup(tab);
}

void ChartingState::chooseNoteType(const std::string& id) {
    // The type is remembered even when no note is selected, since this runs before the checks that
    // may return.
    currentType = idIndex(id);
    dropStaleSelection();
    // The selection can be null after the stale check, so it is tested again here. Writing the
    // lane test as a negated "greater than" also turns away NaN, along with lanes of -1 and below.
    if (!curSelectedNote || curSelectedNote->size() < 2 || !((*curSelectedNote)[1].toFloat() > -1)) return;
    const auto name = noteTypeIntMap.find(currentType);
    // Element 3 holds the type's name, not its index, so the chart doesn't depend on the order of
    // the menu. An id with no name stores null.
    setAt(curSelectedNote, 3, name == noteTypeIntMap.end() ? rt::Value() : rt::Value(name->second));
    updateGrid();
}

// [SECTION] Events tab

void ChartingState::addEventsUI() {
    auto tab = std::make_shared<flixel::FlxUI>(rt::Value(), rt::Value(UI_box));
    tab->name = "Events";

    std::set<std::string> added;
    for (const std::string& folder : modFoldersOf("custom_events"))
        for (const std::string& file : filesEndingWith(folder, ".txt")) {
            // A text file with this exact name is taken as notes for the mod's reader and not as
            // an event.
            if (file == "readme.txt") continue;
            const std::string name = file.substr(0, file.size() - 4);
            // The name is claimed before the file is read, so a later folder's file of the same
            // name is passed over even when this one can't be read.
            if (!added.insert(name).second) continue;
            auto text = rt::fs::readText(folder + file);
            if (!text.ok()) RT_LOG("CHART EDITOR: {}", text.error().message());
            // A file that fails to read still gets its row, with an empty description, so the
            // event can be chosen. Each row is [name, description].
            eventStuff->push_back(rt::Value::array({rt::Value(name), rt::Value(text.ok() ? text.value() : "")}));
        }

    // Row 0 is read without a check, so eventStuff must hold at least one row by now. chooseEvent
    // depends on the same rule when it falls back to row 0.
    descText = std::make_shared<flixel::FlxText>(20, 200, 0, at((*eventStuff)[0], 0).toString());
    tab->add(std::make_shared<flixel::FlxText>(20, 30, 0, "Event:"));

    std::vector<std::string> names;
    for (const rt::Value& row : *eventStuff) names.push_back(at(row, 0).toString());
    const std::weak_ptr<ChartingState> weak = std::static_pointer_cast<ChartingState>(shared_from_this());
    // The ids are row positions in eventStuff. Rows must therefore not be reordered or removed
    // once the menu exists.
    const auto items = FlxUIDropDownMenuCustom::makeStrIdLabelArray(names, true);
    eventDropDown = std::make_shared<FlxUIDropDownMenuCustom>(20, 50, &items, [weak](const std::string& id) {
        if (auto s = weak.lock()) s->chooseEvent(id);
    });
    blockPressWhileScrolling.push_back(eventDropDown);

    tab->add(std::make_shared<flixel::FlxText>(20, 90, 0, "Value 1:"));
    value1InputText = widgets::typingField(blockPressWhileTypingOn, 20, 110, 100);
    tab->add(std::make_shared<flixel::FlxText>(20, 130, 0, "Value 2:"));
    value2InputText = widgets::typingField(blockPressWhileTypingOn, 20, 150, 100);

    // Wraps an operation so that a button pressed after the state is gone does nothing, and so
    // that the buttons don't keep the state alive.
    const auto run = [weak](auto op) {
        return [weak, op] {
            if (auto s = weak.lock()) op(*s);
        };
    };
    // The buttons form a chain: each takes its place and size from the one before, starting at the
    // drop-down. They have to be created in this order.
    auto remove = eventButton(eventDropDown->x.get() + eventDropDown->width.get() + 10, eventDropDown->y.get(), "-",
                              run([](ChartingState& s) { s.removeSelectedEvent(); }));
    remove->color = static_cast<std::int32_t>(0xFF808080);
    remove->label->color = static_cast<std::int32_t>(0xFFFFFFFF);
    tab->add(remove);
    auto plus = eventButton(remove->x.get() + remove->width.get() + 10, remove->y.get(), "+",
                            run([](ChartingState& s) { s.addEventToSelected(); }), remove->width.get(),
                            remove->height.get());
    plus->color = static_cast<std::int32_t>(0xFF808080);
    plus->label->color = static_cast<std::int32_t>(0xFFFFFFFF);
    tab->add(plus);
    auto previous = eventButton(plus->x.get() + plus->width.get() + 20, plus->y.get(), "<",
                                run([](ChartingState& s) { s.changeEventSelected(-1); }), plus->width.get(),
                                plus->height.get());
    tab->add(previous);
    auto next = eventButton(previous->x.get() + previous->width.get() + 10, previous->y.get(), ">",
                            run([](ChartingState& s) { s.changeEventSelected(1); }), previous->width.get(),
                            previous->height.get());
    tab->add(next);

    // The text starts 100 to the left of the plus button. With buttons 20 wide, the next button
    // lies 20 + 20 + 20 + 10 = 70 to the right of plus, so the text is 70 + 186 = 256 wide.
    selectedEventText = std::make_shared<flixel::FlxText>(plus->x.get() - 100, plus->y.get() + plus->height.get() + 6,
                                                          (next->x.get() - plus->x.get()) + 186, "Selected Event: None");
    selectedEventText->alignment = "center";

    tab->add(selectedEventText);
    tab->add(descText);
    tab->add(value1InputText);
    tab->add(value2InputText);
    // Added after the other widgets so that its opened list is drawn over them.
    tab->add(eventDropDown);
    UI_box->addGroup(tab);
}

void ChartingState::chooseEvent(const std::string& id) {
    std::int32_t i = idIndex(id);
    // An id outside the list falls back to row 0 instead of reading past the end.
    if (i < 0 || static_cast<std::size_t>(i) >= eventStuff->size()) i = 0;
    const rt::Value& row = (*eventStuff)[static_cast<std::size_t>(i)];
    // The description changes before the selection is looked at, so browsing the menu works with
    // nothing selected.
    if (descText) descText->text = at(row, 1).toString();
    dropStaleSelection();
    if (!curSelectedNote) return;
    if (isEventEntry(curSelectedNote)) {
        // Picks the triple under the cursor, with a negative cursor read as 0. A missing list or a
        // cursor past its end gives null, which the next test turns away.
        const rt::Value event = at(rt::Value(curSelectedNote), 1).isArray()
                                    ? at((*curSelectedNote)[1], static_cast<std::size_t>(std::max(curEventSelected, 0)))
                                    : rt::Value();
        // The triple is shared with the chart, so writing its element 0 renames the event in place
        // and leaves its two values as they were.
        if (event.isArray() && !event.asArray()->empty()) (*event.asArray())[0] = at(row, 0);
    }
    updateGrid();
}

void ChartingState::removeSelectedEvent() {
    dropStaleSelection();
    if (!curSelectedNote || !isEventEntry(curSelectedNote)) return;
    const rt::Value list = at(rt::Value(curSelectedNote), 1);
    const std::size_t count = list.isArray() ? list.asArray()->size() : 0;
    // An entry with no list, or an empty one, counts as 0 and is removed in the same way, so no
    // entry is left behind without events.
    if (count < 2) {
        // The entry's last event: the whole entry goes.
        const rt::Value events = _song->get("events");
        if (events.isArray()) {
            auto& all = *events.asArray();
            // Entries are matched by identity, not by content: another entry with the same time
            // and the same events stays in the chart.
            all.erase(std::remove_if(all.begin(), all.end(),
                                     [&](const rt::Value& e) { return e.isArray() && e.asArray() == curSelectedNote; }),
                      all.end());
        }
        // The entry has left the chart, so the selection must let go of it before the cursor is
        // settled and the grid redrawn.
        curSelectedNote = nullptr;
    } else if (curEventSelected >= 0 && static_cast<std::size_t>(curEventSelected) < count) {
        list.asArray()->erase(list.asArray()->begin() + curEventSelected);
    }
    // The cursor moves to the event before the removed one. Removing index 2 of three leaves the
    // cursor at 1; removing index 0 gives -1, which is put back to 0.
    --curEventSelected;
    if (curEventSelected < 0) {
        curEventSelected = 0;
    } else if (curSelectedNote) {
        const rt::Value rest = at(rt::Value(curSelectedNote), 1);
        const auto left = static_cast<std::int32_t>(rest.isArray() ? rest.asArray()->size() : 0);
        // A cursor that was already past the end is brought back to the last remaining event.
        if (curEventSelected >= left) curEventSelected = left - 1;
    }
    // Called once the list and the cursor agree again, so it doesn't start from the removed event.
    changeEventSelected();
    updateGrid();
}

void ChartingState::addEventToSelected() {
    dropStaleSelection();
    if (!curSelectedNote || !isEventEntry(curSelectedNote)) return;
    rt::Value list = at(rt::Value(curSelectedNote), 1);
    if (!list.isArray()) {
        list = rt::Value::array();
        // The new list is stored in the entry before anything is pushed. Both handles share one
        // array, so the push below reaches the chart.
        setAt(curSelectedNote, 1, list);
    }
    // Three empty strings give the event its full [name, value 1, value 2] shape, so chooseEvent
    // finds an element 0 to overwrite.
    list.asArray()->push_back(rt::Value::array({rt::Value(""), rt::Value(""), rt::Value("")}));
    changeEventSelected(1);
    updateGrid();
}

// [SECTION] widget events

void ChartingState::getEvent(const std::string& name, const rt::Value& sender, const rt::Value&, const rt::Value&) {
    using flixel::FlxUI;
    if (name == FlxUI::CLICK_CHECK_BOX) {
        auto box = sender.asObjectOf<flixel::FlxUICheckBox>();
        const auto sec = shownSection();
        if (!box || !sec) return;
        // Check boxes are told apart by their visible label, so rewording one in the Section tab
        // without changing it here would cut it off from its field.
        const std::string label = box->getText();
        const bool checked = box->checked.get();
        if (label == "Must hit section") {
            sec->set("mustHitSection", rt::Value(checked));
            updateGrid();
            updateHeads();
        } else if (label == "GF section") {
            sec->set("gfSection", rt::Value(checked));
            updateGrid();
            updateHeads();
        } else if (label == "Change BPM") {
            // This flag and altAnim are stored without a redraw, unlike the two above, which
            // refresh both the grid and the heads.
            sec->set("changeBPM", rt::Value(checked));
        } else if (label == "Alt Animation") {
            sec->set("altAnim", rt::Value(checked));
        }
    } else if (name == FlxUI::CHANGE_NUMERIC_STEPPER) {
        auto stepper = sender.asObjectOf<flixel::FlxUINumericStepper>();
        if (!stepper) return;
        const std::string& id = stepper->name;
        const double value = stepper->value.get();
        if (id == "section_beats") {
            if (auto sec = shownSection()) {
                sec->set("sectionBeats", rt::Value(value));
                // A change of length goes through reloadGridLayer, where the other section fields
                // settle for updateGrid.
                reloadGridLayer();
            }
        } else if (id == "song_speed") {
            _song->set("speed", rt::Value(value));
        } else if (id == "song_bpm") {
            tempBpm = value;
            Conductor::mapBPMChanges(_song);
            Conductor::changeBPM(value);
        } else if (id == "note_susLength") {
            dropStaleSelection();
            // A sustain is written just where one already exists. An event entry has no third
            // element, and adding one would make isEventEntry take it for a note.
            if (curSelectedNote && curSelectedNote->size() > 2 && !(*curSelectedNote)[2].isNull()) {
                (*curSelectedNote)[2] = rt::Value(value);
                updateGrid();
            }
        } else if (id == "section_bpm") {
            if (auto sec = shownSection()) {
                sec->set("bpm", rt::Value(value));
                updateGrid();
            }
        } else if (id == "inst_volume") {
            if (flixel::FlxG::sound->music) flixel::FlxG::sound->music->setVolume(value);
        } else if (id == "voices_volume") {
            if (vocals) vocals->setVolume(value);
        }
    } else if (name == FlxUI::CHANGE_INPUT_TEXT) {
        auto input = sender.asObjectOf<flixel::FlxUIInputText>();
        if (!input) return;
        // Handled before the selection is checked, because the splash skin belongs to the song and
        // can be edited with no note selected.
        if (input == noteSplashesInputText) {
            _song->set("splashSkin", rt::Value(input->text.get()));
            return;
        }
        dropStaleSelection();
        if (!curSelectedNote) return;
        if (input == value1InputText || input == value2InputText) {
            const rt::Value events = at(rt::Value(curSelectedNote), 1);
            // The cursor may not fit the entry: a note has no list at all, and an event's list may
            // be shorter than the cursor. Typing then changes nothing.
            if (!events.isArray() || curEventSelected < 0 ||
                static_cast<std::size_t>(curEventSelected) >= events.asArray()->size())
                return;
            const rt::Value event = (*events.asArray())[static_cast<std::size_t>(curEventSelected)];
            if (!event.isArray()) return;
            // Value 1 lives at index 1 and value 2 at index 2, after the name. setAt fills a
            // shorter triple with nulls up to that place.
            setAt(event.asArray(), input == value1InputText ? 1 : 2, rt::Value(input->text.get()));
            updateGrid();
        } else if (input == strumTimeInputText) {
            const double t = rt::str::parseFloat(input->text.get());
            // Text that doesn't parse as a number comes back as NaN and is stored as 0. NaN would
            // fail every range comparison on the entry's time, such as those in clearSection.
            setAt(curSelectedNote, 0, rt::Value(std::isnan(t) ? 0.0 : t));
            updateGrid();
        }
    }
}

}  // namespace editors
