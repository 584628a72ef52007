// ChartNote: one entry of a chart section's sectionNotes, [time ms, lane 0..7, sustain ms, note
// type], read by position the one way that the gameplay screen and test play both read it, and
// the note type that a number in a chart stands for.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/value/Value.h"

struct ChartNote {
    // Element 0: song time in milliseconds, as charted (before the note offset setting).
    double time = 0;
    // Element 1 as charted: 0..3 the section's side, 4..7 the other side; below 0 an older event.
    double rawLane = 0;
    // The receptor column: the integer part of rawLane modulo 4 (the sign kept); -1 when rawLane
    // is not finite.
    std::int32_t lane = 0;
    // The player's note: the section's mustHitSection, the opposite for rawLane above 3.
    bool mustPress = false;
    // Element 2: the sustain length in milliseconds; 0 when absent.
    double sustainLength = 0;
    // Element 3: a name stays a name; a number indexes the chart editor's list (chartNoteTypeAt,
    // truncated toward zero); absent or null is number 0; any other value becomes its text.
    rt::Value noteType;

    // True when the entry names a receptor column (lane 0..3); false for an older event entry
    // or a broken lane, which make no note.
    bool hasLane() const { return lane >= 0; }
};

// [entry] read as a chart note of a section whose mustHitSection is [mustHitSection]; none when
// it is not a list of at least two elements.
std::optional<ChartNote> readChartNote(const rt::Value& entry, bool mustHitSection);

// The note type numbered [index] in the chart editor's list (ChartingState.noteTypeList, the
// built-in types while that is null); null outside the list.
rt::Value chartNoteTypeAt(std::int32_t index);
