// Chart to notes and pending events: the scroll speed, the vocals, every note and sustain piece
// of the chart in unspawnNotes (sorted by time, stable) and every event of the events file and
// the chart in eventNotes. All chart data is made here, before play.
#include "source/gameplay/PlayState.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/gameplay/ChartNote.h"
#include "source/objects/Note.h"
#include "source/shell/Paths.h"
#include "source/song/Song.h"

namespace {

// Missing and null entries stay null, and other values become text, so a number typed as an event
// value reaches the event as a string.
rt::Value textValue(const rt::Array& entry, std::size_t i) {
    if (i >= entry.size() || entry[i].isNull()) return rt::Value();
    return entry[i].isString() ? entry[i] : rt::Value(entry[i].toString());
}

}  // namespace

// Reads everything from SONG; its own argument is not used. The tempo has to be set before the
// notes are made, because sustain pieces are spaced by the step length that follows from it.
void PlayState::generateSong(const std::string&) {
    songSpeedType = rt::toText(ClientPrefs::getGameplaySetting("scrolltype", "multiplicative"));
    const double scrollSpeed = ClientPrefs::getGameplaySetting("scrollspeed", 1).toFloat();
    // A multiplicative setting scales the chart's speed, so 2.4 with a setting of 1.5 gives 3.6,
    // while a constant one replaces it. Any other type leaves the current speed alone.
    if (songSpeedType == "multiplicative")
        set_songSpeed(SONG->get("speed").toFloat() * scrollSpeed);
    else if (songSpeedType == "constant")
        set_songSpeed(scrollSpeed);

    Conductor::changeBPM(SONG->get("bpm").toFloat());
    const rt::Value songName = SONG->get("song");
    curSong = songName.isString() ? songName.asString() : rt::toText(songName);

    // Made even when the song has no voices, so later code has a sound object to work with; it is
    // then simply left unloaded.
    vocals = std::make_shared<flixel::FlxSound>();
    if (rt::toBool(SONG->get("needsVoices"))) vocals->loadSound(Paths::voices(curSong));
    vocals->setPitch(playbackRate);
    flixel::FlxG::sound->list->add(vocals);
    auto inst = std::make_shared<flixel::FlxSound>();
    inst->loadSound(Paths::inst(curSong));
    flixel::FlxG::sound->list->add(inst);

    notes = std::make_shared<flixel::FlxTypedGroup<Note>>();
    add(notes);

    // Expects entries of the form [time, [[name, value1, value2], ...]], where one time can carry
    // several events. Entries of another shape are skipped one by one, without dropping the rest.
    auto pushEvents = [this](const rt::Value& events) {
        if (!events.isArray()) return;
        for (const rt::Value& event : *events.asArray()) {
            if (!event.isArray() || event.asArray()->size() < 2 || !(*event.asArray())[1].isArray()) continue;
            const double time = (*event.asArray())[0].toFloat();
            for (const rt::Value& entry : *(*event.asArray())[1].asArray()) {
                if (!entry.isArray()) continue;
                auto note = std::make_shared<EventNote>();
                note->strumTime = time + ClientPrefs::noteOffset;
                note->event = textValue(*entry.asArray(), 0);
                note->value1 = textValue(*entry.asArray(), 1);
                note->value2 = textValue(*entry.asArray(), 2);
                // Done after the name and values are filled in, since the lead time is asked for
                // with the whole event. A time of 5000 with a note offset of 20 and a lead of 280
                // ends up at 4740.
                note->strumTime -= eventNoteEarlyTrigger(note);
                eventNotes.push_back(note);
                eventPushed(note);
            }
        }
    };

    const std::string eventsKey = "data/" + Paths::formatToSongPath(curSong) + "/events.json";
    // Looks in the mod folders and in the normal path before loading, so a song without an events
    // file is not treated as a failed load.
    if (rt::fs::isFile(Paths::modFolders(eventsKey)) || rt::fs::isFile(Paths::getPath(eventsKey, lime::AssetType::TEXT))) {
        rt::MapRef eventsFile = Song::loadFromJson("events", Paths::formatToSongPath(curSong));
        if (eventsFile) pushEvents(eventsFile->get("events"));
    }

    const double step = Conductor::stepCrochet;
    // Rounded to two decimals and kept at 0.01 or more, because the step is divided by it below.
    const double speedForSpacing = std::max(0.01, std::round(songSpeed * 100) / 100);
    const rt::Value sections = SONG->get("notes");
    const Note::SharedSkinLookups sharedSkins;
    if (sections.isArray()) {
        for (const rt::Value& sectionValue : *sections.asArray()) {
            if (!sectionValue.isMap()) continue;
            const rt::MapRef& section = sectionValue.asMap();
            const bool mustHitSection = rt::toBool(section->get("mustHitSection"));
            const bool gfSection = rt::toBool(section->get("gfSection"));
            const rt::Value sectionNotes = section->get("sectionNotes");
            if (!sectionNotes.isArray()) continue;
            for (const rt::Value& noteValue : *sectionNotes.asArray()) {
                const std::optional<ChartNote> chartNote = readChartNote(noteValue, mustHitSection);
                if (!chartNote) continue;
                const double time = chartNote->time;
                const std::int32_t lane = chartNote->lane;
                if (!chartNote->hasLane()) {
                    RT_LOG("chart note at {} ms has no usable lane ({}); dropped", time, chartNote->rawLane);
                    continue;
                }
                const bool mustPress = chartNote->mustPress;
                // The last note made in chart order, which can be a sustain piece of the note
                // before. Sorting comes only after all notes exist, so these links follow the
                // chart, not the sorted list.
                auto predecessor = unspawnNotes.empty() ? nullptr : unspawnNotes.back();

                auto head = std::make_shared<Note>(time, lane, predecessor, false, false);
                head->mustPress = mustPress;
                head->sustainLength = chartNote->sustainLength;
                // Tests the raw lane, before it is reduced to a receptor lane, so only the first
                // four raw lanes of such a section count.
                head->gfNote = gfSection && chartNote->rawLane < 4;
                head->noteType = chartNote->noteType;
                head->scrollFactor->set(0, 0);
                unspawnNotes.push_back(head);

                double xOffset = 0;
                // On a width of 1280 the player's notes move right by 640. With middle scroll the
                // other side is split around them: lanes 0 and 1 move by 310, lanes 2 and 3 by 310
                // + 640 + 25 = 975.
                if (mustPress) {
                    xOffset = flixel::FlxG::width / 2.0;
                } else if (ClientPrefs::middleScroll) {
                    xOffset = 310;
                    if (lane > 1) xOffset += flixel::FlxG::width / 2.0 + 25;
                }

                const double pieces = step > 0 ? std::floor(head->sustainLength / step) : 0;
                // Capped while still a double, because converting a value too large for the
                // integer type is undefined.
                const auto count = pieces >= 1 ? static_cast<std::int32_t>(std::min(pieces, 1.0e5)) : 0;
                // The upper bound is included, so a hold gets one piece more than its whole steps:
                // 500 ms at a step of 125 gives a count of 4 and five pieces. A hold shorter than
                // one step gets none.
                for (std::int32_t k = 0; count >= 1 && k <= count; ++k) {
                    // Each piece comes one step after the last, and all are delayed by a step
                    // divided by the speed: with a step of 125 and speed 2.5 they start 50, 175
                    // and 300 ms after the head. The predecessor is the head for the first piece,
                    // then the piece before.
                    auto piece = std::make_shared<Note>(time + step * k + step / speedForSpacing, lane,
                                                        unspawnNotes.back(), true, false);
                    piece->mustPress = mustPress;
                    piece->gfNote = head->gfNote;
                    piece->noteType = head->noteType.get();
                    piece->scrollFactor->set(0, 0);
                    head->getTail()->push_back(rt::Value(piece));
                    piece->setParent(head);
                    unspawnNotes.push_back(piece);
                    piece->x += xOffset;
                }
                head->x += xOffset;
                const std::string typeName = rt::toText(head->noteType.get());
                // Collects each note type once; loadNoteTypeAndEventScripts later looks for a
                // script under every key.
                if (!noteTypeMap->has(typeName)) noteTypeMap->set(typeName, true);
            }
        }
    }

    // Added after the events file's entries, so at equal times the stable sort below leaves those
    // of the file first.
    pushEvents(SONG->get("events"));

    std::stable_sort(unspawnNotes.begin(), unspawnNotes.end(),
                     [](const auto& a, const auto& b) { return sortByShit(a, b) < 0; });
    if (eventNotes.size() > 1)
        std::stable_sort(eventNotes.begin(), eventNotes.end(),
                         [](const auto& a, const auto& b) { return sortByTime(a, b) < 0; });
    // Has to wait for the sort, so that the pending events are already in time order.
    checkEventNote();
    generatedMusic = true;
}

// Gives -1, 0 or 1 by time. A null compares equal to everything, which would not give a consistent
// order in a sort, so the lists must hold no nulls; generateSong adds only notes it has just made.
std::int32_t PlayState::sortByShit(const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b) {
    if (!a || !b) return 0;
    return a->strumTime < b->strumTime ? -1 : (a->strumTime > b->strumTime ? 1 : 0);
}

std::int32_t PlayState::sortByTime(const std::shared_ptr<EventNote>& a, const std::shared_ptr<EventNote>& b) {
    if (!a || !b) return 0;
    return a->strumTime < b->strumTime ? -1 : (a->strumTime > b->strumTime ? 1 : 0);
}
