/*
 * Turns a chart's positional note entry into a ChartNote, resolving a numeric note type through
 * the editor's list or, while that is null, the built-in names.
 */
#include "source/gameplay/ChartNote.h"

#include <cmath>

#include "runtime/reflect/Convert.h"
#include "source/editors/ChartingState.h"
#include "source/objects/Note.h"

rt::Value chartNoteTypeAt(std::int32_t index) {
    if (index < 0) return rt::Value();
    const auto i = static_cast<std::size_t>(index);
    if (const rt::ArrayRef& list = editors::ChartingState::noteTypeList)
        return i < list->size() ? (*list)[i] : rt::Value();
    return i < NoteTypeName::BUILT_IN.size() ? rt::Value(NoteTypeName::BUILT_IN[i]) : rt::Value();
}

namespace {

rt::Value noteTypeOf(const rt::Array& entry) {
    if (entry.size() < 4 || entry[3].isNull()) return chartNoteTypeAt(0);
    if (entry[3].isString()) return entry[3];
    if (entry[3].isNumber()) return chartNoteTypeAt(rt::floatToInt(entry[3].toFloat()));
    return rt::Value(entry[3].toString());
}

}  // namespace

std::optional<ChartNote> readChartNote(const rt::Value& entryValue, bool mustHitSection) {
    if (!entryValue.isArray() || entryValue.asArray()->size() < 2) return std::nullopt;
    const rt::Array& entry = *entryValue.asArray();
    ChartNote note;
    note.time = entry[0].toFloat();
    note.rawLane = entry[1].toFloat();
    // fmod keeps the sign, so 6 gives 2 and -1 gives -1; the finite check keeps NaN out of the
    // integer cast.
    note.lane = std::isfinite(note.rawLane) ? static_cast<std::int32_t>(std::fmod(note.rawLane, 4.0)) : -1;
    // Uses the raw lane, since the modulo loses the side: 5 in a must-hit section becomes lane 1
    // but not the player's.
    note.mustPress = note.rawLane > 3 ? !mustHitSection : mustHitSection;
    note.sustainLength = entry.size() > 2 ? entry[2].toFloat() : 0;
    note.noteType = noteTypeOf(entry);
    return note;
}
