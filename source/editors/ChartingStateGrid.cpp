// The chart editor's grid: the grid layers, the note and event sprites of the shown section and
// the preview of the next one, the time-to-y model at the current zoom, and the icons.
//
// Coordinate model: the grid's top left is the world origin; a chart time t inside the shown
// section lies at y = (t - section start) × GRID_SIZE × zoom / stepCrochet, so one step is one
// cell at zoom 1, and the preview of the next section continues the same line below.
#include "source/editors/ChartingState.h"

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/display/FlxGridOverlay.h"
#include "platform/flixel/math/FlxMath.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/text/FlxTextBorderStyle.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/openfl/display/BitmapData.h"
#include "runtime/reflect/Reflect.h"
#include "runtime/text/Strings.h"
#include "source/song/Conductor.h"
#include "source/objects/HealthIcon.h"
#include "source/objects/Note.h"
#include "source/shell/Paths.h"
#include "source/editors/AttachedFlxText.h"

namespace editors {

namespace {

// The two colours of the checkerboard. Main grid, preview grid and their extra strips share them,
// so the pattern looks the same across all of these pieces.
constexpr std::int32_t kGridLight = static_cast<std::int32_t>(0xFFE7E6E6);
constexpr std::int32_t kGridDark = static_cast<std::int32_t>(0xFFD9D5D5);

// Gives 0 while no track is loaded. reloadGridLayer compares the start of the next section with
// this, so without a track a next section that starts after 0 gets no preview grid.
double musicLength() {
    auto& sound = flixel::FlxG::sound;
    return sound && sound->music ? sound->music->getLength() : 0;
}

// True needs a stored boolean true: an unbound save, an absent key or a value of another type such
// as the number 1 all count as false.
bool savedTrue(std::string_view key) {
    if (!flixel::FlxG::save || !flixel::FlxG::save->data) return false;
    const rt::Value v = flixel::FlxG::save->data->get(key);
    return v.isBool() && v.asBool();
}

// Element [i] of [entry], null past its end.
rt::Value at(const rt::Array& entry, std::size_t i) { return i < entry.size() ? entry[i] : rt::Value(); }

// Empties [group], destroying what it held (the sprites are rebuilt from scratch).
template <class T>
void emptyGroup(flixel::FlxTypedGroup<T>& group) {
    // The member list is copied before clear() empties it, otherwise the loop below would find
    // nothing left to destroy. Empty slots in the list are skipped.
    auto old = group.members;
    group.clear();
    for (auto& m : old)
        if (m) m->destroy();
}

// A checkerboard of 9 columns, [height] pixels high, whose hit box is that height. The engine's
// bitmaps are at most BitmapData::kMaxSide pixels a side, so a taller grid (the largest zooms)
// draws its first strip itself and the rest as [strips] below it (y relative to the grid).
flixel::FlxSpriteRef gridSprite(int height, std::vector<flixel::FlxSpriteRef>& strips) {
    const int cell = ChartingState::GRID_SIZE;
    // Rounded down to a whole number of cell pairs, the period of the checkerboard, so a strip
    // starts on the same colour as the one above and no seam shows. With a cell of 10 and a limit
    // of 95 this gives 95 / 20 * 20 = 80. The limit must hold at least one pair, as the loop below
    // advances by this amount.
    const int maxStrip = openfl::BitmapData::kMaxSide / (cell * 2) * (cell * 2);
    const int first = std::min(height, maxStrip);
    auto grid = flixel::FlxGridOverlay::create(cell, cell, cell * 9, first, true, kGridLight, kGridDark);
    // Does not run when the first strip covers the whole height. For a height of 200 and strips of
    // 80, the grid draws 0 to 80 and this adds one strip at 80 and a shorter one, 40 high, at 160.
    for (int y = first; y < height; y += maxStrip) {
        auto strip = flixel::FlxGridOverlay::create(cell, cell, cell * 9, std::min(maxStrip, height - y), true,
                                                    kGridLight, kGridDark);
        strip->y = y;
        strips.push_back(strip);
    }
    // The bitmap may cover just the first strip, but the time-to-y methods and the layout in
    // reloadGridLayer read the height as that of the whole section, so it is set to the full
    // value. The strips belong to no group yet; the caller has to place and add them.
    grid->height = height;
    return grid;
}

// A filled rectangle of at least 1 by 1 pixel, so a width or height that rounds down to 0 or below
// still yields a valid bitmap.
flixel::FlxSpriteRef solid(double x, double y, int width, int height, std::int32_t color) {
    auto s = std::make_shared<flixel::FlxSprite>(x, y);
    width = std::max(width, 1);
    height = std::max(height, 1);
    constexpr int kMax = openfl::BitmapData::kMaxSide;
    if (width <= kMax && height <= kMax) {
        s->makeGraphic(width, height, color);
    } else {
        // Larger than a bitmap may be: one pixel of the colour, stretched.
        s->makeGraphic(1, 1, color);
        s->setGraphicSize(width, height);
        // Scaling alone leaves the hit box at one pixel; this brings it to the stretched size and
        // keeps x and y as the visible top left corner.
        s->updateHitbox();
    }
    return s;
}

}  // namespace

// The multiplier for heights at the chosen zoom. A missing list or an index outside it gives 0
// instead of reading past the end.
double ChartingState::zoomFactor() const {
    if (!zoomList || curZoom < 0 || static_cast<std::size_t>(curZoom) >= zoomList->size()) return 0;
    return (*zoomList)[static_cast<std::size_t>(curZoom)].toFloat();
}

// ---- the time-to-y model

double ChartingState::getYfromStrum(double strumTime, bool doZoomCalc) {
    // Maps 16 steps onto the grid's height times the zoom, without clamping, so times before or
    // after that span land above or below it. gridBG is itself built at the zoomed height, so with
    // doZoomCalc the zoom enters twice; strumLineUpdateY divides its time by the zoom to cancel
    // one of them.
    const double k = doZoomCalc ? zoomFactor() : 1;
    const double top = gridBG ? gridBG->y.get() : 0;
    const double height = gridBG ? gridBG->height.get() : 0;
    return flixel::FlxMath::remapToRange(strumTime, 0, 16 * Conductor::stepCrochet, top, top + height * k);
}

double ChartingState::getStrumTime(double yPos, bool doZoomCalc) {
    // The inverse of getYfromStrum, valid when both calls use the same doZoomCalc. The result
    // counts from the top of the grid, so the section's start time is not included in it.
    const double k = doZoomCalc ? zoomFactor() : 1;
    const double top = gridBG ? gridBG->y.get() : 0;
    const double height = gridBG ? gridBG->height.get() : 0;
    return flixel::FlxMath::remapToRange(yPos, top, top + height * k, 0, 16 * Conductor::stepCrochet);
}

double ChartingState::getYfromStrumNotes(double strumTime, double beats) {
    // The beats cancel out: what remains is time * GRID_SIZE * zoom / stepCrochet, so any non-zero
    // beat count gives the same y. Three steps at zoom 2 lie six cells down, in a section of 3
    // beats as in one of 4. Unlike getYfromStrum, this does not depend on the height of gridBG.
    const double value = strumTime / (beats * 4 * Conductor::stepCrochet);
    return GRID_SIZE * beats * 4 * zoomFactor() * value + (gridBG ? gridBG->y.get() : 0);
}

void ChartingState::strumLineUpdateY() {
    if (!strumLine) return;
    // The remainder is the zoom itself as long as the zoom is smaller than the section length of
    // 16 steps in milliseconds.
    const double d = std::fmod(zoomFactor(), 16 * Conductor::stepCrochet);
    const double b = getSectionBeats();
    // Dividing by b / 4 undoes the section's length, which is part of the grid's height. With 3
    // beats at zoom 1 the grid is 12 cells high: four steps give 4 / 16 * 12 = 3 cells, and 3 /
    // 0.75 = 4 cells, one per step. The division also applies to the grid's top, so it relies on
    // that being 0.
    strumLine->y = getYfromStrum((Conductor::songPosition - sectionStartTime()) / d) / (b / 4);
}

// ---- grid layers

void ChartingState::reloadGridLayer() {
    // Destroys the previous grids along with their lines and cover, so gridBG and nextGridBG have
    // to be built anew below before anything reads their position or size.
    emptyGroup(*gridLayer);
    const double z = zoomFactor();
    const double beats = getSectionBeats();
    std::vector<flixel::FlxSpriteRef> gridStrips, nextStrips;
    // Four steps a beat, one cell a step, times the zoom: 4 beats at zoom 1 make 16 cells, 3 beats
    // at zoom 2 make 24.
    gridBG = gridSprite(static_cast<int>(GRID_SIZE * beats * 4 * z), gridStrips);

    if (savedTrue("chart_waveformInst") || savedTrue("chart_waveformVoices")) updateWaveform();

    // Decided by the length of the track, not by the chart's section list, so the grid below can
    // appear before the chart has a section there.
    const bool hasNext = sectionStartTime(1) <= musicLength();
    double layerHeight = gridBG->height;
    if (hasNext) {
        const double nextBeats = getSectionBeats(rt::Value(curSec + 1));
        nextGridBG = gridSprite(static_cast<int>(GRID_SIZE * nextBeats * 4 * z), nextStrips);
        layerHeight = gridBG->height + nextGridBG->height;
    } else {
        // A transparent pixel stands in, so nextGridBG is a valid sprite and the lines below need
        // no null test.
        nextGridBG = solid(0, 0, 1, 1, 0x00000000);
    }
    nextGridBG->y = gridBG->height.get();
    // Sprites draw in the order they are added: both grids first, then the cover, then the lines
    // on top of them.
    gridLayer->add(nextGridBG);
    for (auto& strip : nextStrips) {
        // gridSprite gave these positions relative to their own grid, which now sits below the
        // shown one. The strips of gridBG need no shift, as that grid starts at 0.
        strip->y = strip->y + nextGridBG->y;
        gridLayer->add(strip);
    }
    gridLayer->add(gridBG);
    for (auto& strip : gridStrips) gridLayer->add(strip);

    if (hasNext) {
        // Dims the preview alone: it starts where the shown grid ends and has the height of the
        // next one.
        auto cover = solid(0, gridBG->height, GRID_SIZE * 9, static_cast<int>(nextGridBG->height), 0xFF000000);
        cover->alpha = 0.4;
        gridLayer->add(cover);
    }
    const int lineHeight = static_cast<int>(layerHeight);
    // Nine cells minus four puts this line at cell 5, between lanes 3 and 4. The line added at one
    // cell further down separates the event column from lane 0.
    gridLayer->add(solid(gridBG->x + gridBG->width - GRID_SIZE * 4, 0, 2, lineHeight, 0xFF000000));
    // Faint red lines at beats 1, 2 and 3 of the section: a beat is four cells, stretched by the
    // zoom.
    if (vortex)
        for (int i = 1; i < 4; ++i)
            gridLayer->add(solid(gridBG->x, GRID_SIZE * 4 * z * i, static_cast<int>(gridBG->width), 1, 0x44FF0000));
    gridLayer->add(solid(gridBG->x + GRID_SIZE, 0, 2, lineHeight, 0xFF000000));

    // Comes after the grids are in place, because the y of a note is counted from the top of
    // gridBG.
    updateGrid();

    // Records the beat counts this layout was built for; 0 stands for a layout without a next
    // grid.
    lastSecBeats = getSectionBeats();
    lastSecBeatsNext = hasNext ? getSectionBeats(rt::Value(curSec + 1)) : 0;
}

// ---- notes, sustains, labels and the preview

void ChartingState::updateGrid() {
    // Rebuilds all note sprites from the chart, so it has to run after any change to notes, events
    // or the shown section. The other groups are used without a test and must exist whenever
    // curRenderedNotes does.
    if (!curRenderedNotes || !_song) return;
    emptyGroup(*curRenderedNotes);
    emptyGroup(*curRenderedSustains);
    emptyGroup(*curRenderedNoteType);
    emptyGroup(*nextRenderedNotes);
    emptyGroup(*nextRenderedSustains);

    const rt::Value notesValue = _song->get("notes");
    // The groups are already empty here, so a chart without a section list shows a bare grid, with
    // no events either.
    if (!notesValue.isArray()) return;
    const rt::Array& sections = *notesValue.asArray();
    auto sectionAt = [&](std::int32_t i) -> rt::MapRef {
        if (i < 0 || static_cast<std::size_t>(i) >= sections.size()) return nullptr;
        const rt::Value& s = sections[static_cast<std::size_t>(i)];
        return s.isMap() ? s.asMap() : nullptr;
    };

    // The tempo in force in the shown section.
    rt::MapRef shown = sectionAt(curSec);
    // The tempo has to be set before any note is placed, since y and sustain length are divided by
    // Conductor::stepCrochet. A change in the shown section wins if its bpm is positive.
    if (shown && shown->get("changeBPM").isBool() && shown->get("changeBPM").asBool() &&
        shown->get("bpm").toFloat() > 0) {
        Conductor::changeBPM(shown->get("bpm").toFloat());
    } else {
        double bpm = _song->get("bpm").toFloat();
        // The latest earlier change wins: with a song at 100, a change to 150 in section 2 and
        // section 4 shown, the result is 150.
        for (std::int32_t i = 0; i < curSec; ++i) {
            rt::MapRef s = sectionAt(i);
            if (s && s->get("changeBPM").isBool() && s->get("changeBPM").asBool()) bpm = s->get("bpm").toFloat();
        }
        Conductor::changeBPM(bpm);
    }

    const bool shownMustHit = shown && shown->get("mustHitSection").isBool() && shown->get("mustHitSection").asBool();
    if (shown && shown->get("sectionNotes").isArray()) {
        // A copy of the list: setupNoteData may rewrite entries, never the list itself.
        const rt::Array entries = *shown->get("sectionNotes").asArray();
        for (const rt::Value& e : entries) {
            if (!e.isArray()) continue;
            auto note = setupNoteData(e.asArray(), false);
            if (!note) continue;
            curRenderedNotes->add(note);
            if (note->sustainLength > 0) curRenderedSustains->add(setupSusNote(note, getSectionBeats()));

            const rt::Array& entry = *e.asArray();
            // Read after setupNoteData, which may have replaced a numeric type by its name or
            // removed the element, so this sees the entry as it now stands in the chart.
            const rt::Value type = at(entry, 3);
            if (!type.isNull() && note->noteType.get().isString() && !note->noteType.get().asString().empty()) {
                auto found = noteTypeMap.find(note->noteType.get().asString());
                // The label shows the type's number from noteTypeMap; a name the map does not hold
                // shows as "?".
                const std::string number = found != noteTypeMap.end() ? std::to_string(found->second) : "?";
                auto label = std::make_shared<AttachedFlxText>(0, 0, 100, number, 24);
                label->setFormat(Paths::font("joycon.ttf"), 24, static_cast<std::int32_t>(0xFFFFFFFF), "center",
                                 flixel::FlxTextBorderStyle::OUTLINE, static_cast<std::int32_t>(0xFF000000));
                label->xAdd = -32;
                label->yAdd = 6;
                label->borderSize = 1;
                curRenderedNoteType->add(label);
                label->sprTracker = note;
            }
            note->mustPress = shownMustHit;
            // Lanes 4 to 7 belong to the other side: in a must-hit section lane 1 is to be pressed
            // and lane 5 is not, and without the flag it is the other way round.
            if (at(entry, 1).toFloat() > 3) note->mustPress = !note->mustPress;
        }
    }

    const rt::Value eventsValue = _song->get("events");
    const double startThisSection = sectionStartTime();
    const double startNextSection = sectionStartTime(1);
    if (eventsValue.isArray()) {
        const rt::Array events = *eventsValue.asArray();
        for (const rt::Value& e : events) {
            if (!e.isArray() || e.asArray()->empty()) continue;
            const double time = (*e.asArray())[0].toFloat();
            // Events are listed for the whole song, so they are picked by time. The end is
            // exclusive: an event exactly on the next section's start appears in the preview and
            // not twice.
            if (!(time >= startThisSection && time < startNextSection)) continue;
            auto note = setupNoteData(e.asArray(), false);
            if (!note) continue;
            curRenderedNotes->add(note);

            std::string text;
            // A single event shows its time, name and values, several show their count and names,
            // and an entry with an empty list keeps an empty label.
            if (note->eventLength == 1)
                text = "Event: " + note->getEventName() + " (" +
                       rt::toText(rt::Value(static_cast<std::int32_t>(std::floor(time)))) + " ms)" +
                       "\nValue 1: " + note->getEventVal1() + "\nValue 2: " + note->getEventVal2();
            else if (note->eventLength > 1)
                text = std::to_string(note->eventLength) + " Events:\n" + note->getEventName();
            auto label = std::make_shared<AttachedFlxText>(0, 0, 400, text, 12);
            label->setFormat(Paths::font("arcade.TTF"), 12, static_cast<std::int32_t>(0xFFFFFFFF), "right",
                             flixel::FlxTextBorderStyle::OUTLINE_FAST, static_cast<std::int32_t>(0xFF000000));
            label->borderSize = 1;
            label->xAdd = -410;
            if (note->eventLength > 1) label->yAdd += 8;
            curRenderedNoteType->add(label);
            label->sprTracker = note;
        }
    }

    // The next section's preview.
    const auto lastIndex = static_cast<std::int32_t>(sections.size()) - 1;
    // With no sections lastIndex is -1, so the preview is skipped rather than reading past the
    // list.
    if (curSec < lastIndex) {
        rt::MapRef next = sectionAt(curSec + 1);
        if (next && next->get("sectionNotes").isArray()) {
            const rt::Array entries = *next->get("sectionNotes").asArray();
            for (const rt::Value& e : entries) {
                if (!e.isArray()) continue;
                // Previewed notes are placed at the tempo of the shown section, even if the next
                // one changes it, and get neither a type label nor mustPress.
                auto note = setupNoteData(e.asArray(), true);
                if (!note) continue;
                note->alpha = 0.6;
                nextRenderedNotes->add(note);
                if (note->sustainLength > 0) nextRenderedSustains->add(setupSusNote(note, getSectionBeats(rt::Value(curSec + 1))));
            }
        }
    }
    // Kept apart from the section check above, so events timed after the last section of the chart
    // are still previewed.
    if (eventsValue.isArray()) {
        const double startNext2 = sectionStartTime(2);
        const rt::Array events = *eventsValue.asArray();
        for (const rt::Value& e : events) {
            if (!e.isArray() || e.asArray()->empty()) continue;
            const double time = (*e.asArray())[0].toFloat();
            if (!(time >= startNextSection && time < startNext2)) continue;
            auto note = setupNoteData(e.asArray(), true);
            if (!note) continue;
            note->alpha = 0.6;
            nextRenderedNotes->add(note);
        }
    }
}

std::shared_ptr<Note> ChartingState::setupNoteData(const rt::ArrayRef& entryRef, bool isNextSection) {
    if (!entryRef || entryRef->empty()) return nullptr;
    rt::Array& entry = *entryRef;
    const double time = entry[0].toFloat();
    // The third element tells the two kinds apart: a note has its sustain length there, even if 0,
    // while an event has nothing.
    const bool isNote = !at(entry, 2).isNull();
    const double laneValue = isNote ? at(entry, 1).toFloat() : 0;
    // The note's look repeats every four lanes, while its column uses the full lane: lane 6 looks
    // like lane 2 but stands in cell 7.
    std::int32_t daNoteInfo = static_cast<std::int32_t>(std::fmod(laneValue, 4.0));

    auto note = std::make_shared<Note>(time, daNoteInfo, nullptr, false, true);
    double lane = laneValue;
    if (isNote) {
        // Old charts number their note types: the number becomes its name in the chart itself.
        if (entry.size() > 3 && !entry[3].isString()) {
            const rt::Value old = entry[3];
            auto found = old.isNumber() ? noteTypeIntMap.find(old.asInt()) : noteTypeIntMap.end();
            // A number without a known name becomes null, and the next step then removes it. The
            // entry is shared with _song, so these rewrites also reach the saved chart.
            entry[3] = found != noteTypeIntMap.end() ? rt::Value(found->second) : rt::Value();
        }
        if (entry.size() > 3 && (entry[3].isNull() || (entry[3].isString() && entry[3].asString().empty())))
            entry.erase(entry.begin() + 3);
        note->sustainLength = at(entry, 2).toFloat();
        note->noteType = entry.size() > 3 ? rt::Value(rt::toText(entry[3])) : rt::Value();
    } else {
        if (auto logo = Paths::image("eventLogo")) note->loadGraphic(rt::Value(logo));
        const rt::Value list = at(entry, 1);
        note->setEventName(getEventName(list));
        const rt::Array empty;
        const rt::Array& events = list.isArray() ? *list.asArray() : empty;
        note->eventLength = static_cast<std::int32_t>(events.size());
        // Values are filled in for a lone event; with several, the label shows no values.
        if (events.size() < 2 && !events.empty() && events[0].isArray()) {
            const rt::Array& first = *events[0].asArray();
            note->setEventVal1(rt::toText(at(first, 1)));
            note->setEventVal2(rt::toText(at(first, 2)));
        }
        // -1 marks an event, and lane -1 puts it at x = -GRID_SIZE + GRID_SIZE = 0, the column
        // left of the lanes.
        note->noteData = -1;
        lane = -1;
    }

    note->setGraphicSize(GRID_SIZE, GRID_SIZE);
    note->updateHitbox();
    note->x = std::floor(lane * GRID_SIZE) + GRID_SIZE;
    if (isNextSection && isNote) {
        rt::MapRef shown = shownSection();
        const rt::Value notes = _song->get("notes");
        rt::MapRef next;
        if (notes.isArray() && static_cast<std::size_t>(curSec + 1) < notes.asArray()->size()) {
            const rt::Value& s = (*notes.asArray())[static_cast<std::size_t>(curSec + 1)];
            if (s.isMap()) next = s.asMap();
        }
        auto mustHit = [](const rt::MapRef& s) {
            return s && s->get("mustHitSection").isBool() && s->get("mustHitSection").asBool();
        };
        // Lanes are stored relative to the section's must-hit side. If the two sections differ,
        // the halves are swapped, so the preview keeps a side in the same columns as the shown
        // section: lane 1 moves from cell 2 to 6, lane 5 from cell 6 to 2.
        if (mustHit(shown) != mustHit(next)) {
            if (laneValue > 3) note->x = note->x - GRID_SIZE * 4;
            else note->x = note->x + GRID_SIZE * 4;
        }
    }

    const double beats = getSectionBeats(rt::Value(isNextSection ? 1 : 0));
    // Measured from the shown section's start for the preview too, which is what puts next-section
    // notes below the grid.
    double y = getYfromStrumNotes(time - sectionStartTime(), beats);
    // A note timed before the section stays at most 150 pixels above the origin instead of
    // drifting far off.
    if (y < -150) y = -150;
    note->y = y;
    return note;
}

flixel::FlxSpriteRef ChartingState::setupSusNote(const std::shared_ptr<Note>& note, double) {
    const double z = zoomFactor();
    // One step of sustain is one cell times the zoom, whatever the section's beats; the second
    // parameter is not used.
    const double length = flixel::FlxMath::remapToRange(note->sustainLength, 0, Conductor::stepCrochet * 16, 0,
                                                        GRID_SIZE * 16 * z);
    // The bar starts at the middle of the note and reaches the end of the last step's cell. At
    // zoom 1, four steps give 4 + 1 - 0.5 = 4.5 cells, from 0.5 to 5. The minimum below is one
    // cell at that zoom.
    int height = static_cast<int>(std::floor(length + GRID_SIZE * z - GRID_SIZE / 2.0));
    const int minHeight = static_cast<int>(GRID_SIZE * z / 2 + GRID_SIZE / 2.0);
    if (height < minHeight) height = minHeight;
    if (height < 1) height = 1;
    // Half a cell minus 4 centres the bar, 8 pixels wide, on the note. The note's x and y must be
    // final by now, as they are copied, not followed.
    return solid(note->x + GRID_SIZE / 2.0 - 4, note->y + GRID_SIZE / 2.0, 8, height, static_cast<std::int32_t>(0xFFFFFFFF));
}

// ---- icons and zoom

void ChartingState::updateHeads() {
    if (!leftIcon || !rightIcon || !_song) return;
    const std::string player = loadHealthIconFromCharacter(_song->get("player1").toString());
    const std::string opponent = loadHealthIconFromCharacter(_song->get("player2").toString());
    rt::MapRef shown = shownSection();
    auto flag = [&](const char* key) { return shown && shown->get(key).isBool() && shown->get(key).asBool(); };
    // The left icon stands for the side that owns lanes 0 to 3, so the two swap with the flag. A
    // missing section counts as not must-hit.
    if (flag("mustHitSection")) {
        leftIcon->changeIcon(player);
        rightIcon->changeIcon(opponent);
    } else {
        leftIcon->changeIcon(opponent);
        rightIcon->changeIcon(player);
    }
    // Comes last, as it replaces whichever icon the left side was just given.
    if (flag("gfSection")) leftIcon->changeIcon("gf");
}

void ChartingState::updateZoom() {
    const double z = zoomFactor();
    std::string zoomThing = "1 / " + rt::toText(rt::Value(z));
    // Zooms below 1 are shown inverted and rounded to the nearest whole number: 0.25 gives "4 /
    // 1", while 2 gives "1 / 2".
    if (z < 1) zoomThing = std::to_string(static_cast<std::int64_t>(std::floor(1 / z + 0.5))) + " / 1";
    if (zoomTxt) zoomTxt->text = "Zoom: " + zoomThing;
    // Grid heights and note positions are fixed when built, so a new zoom takes a full rebuild;
    // curZoom has to be set before this call.
    reloadGridLayer();
}

}  // namespace editors
