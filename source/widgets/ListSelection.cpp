/*
 * Moves a menu's selection and then, in one pass, gives each row its place relative to it.
 */
#include "source/widgets/ListSelection.h"

std::shared_ptr<Alphabet> stepListSelection(std::int32_t& selected, std::int32_t change, std::int32_t count,
                                            flixel::FlxTypedGroup<Alphabet>& rows) {
    selected += change;
    // Wrapping lands on the end, whatever the overshoot: from 1 by -3 with five rows gives 4.
    if (selected < 0) selected = count - 1;
    if (selected >= count) selected = 0;

    std::shared_ptr<Alphabet> current;
    std::int32_t place = 0;
    for (const auto& row : rows.members) {
        if (!row) continue;
        row->targetY = place - selected;
        row->alpha = row->targetY == 0 ? 1.0 : 0.6;
        if (row->targetY == 0) current = row;
        // Null members take no place, so the rows stay evenly spaced.
        ++place;
    }
    return current;
}
