// The selection step of a list menu of sprite-font rows, shared by the awards list and the
// options menu: the selection moves and wraps, and every row learns its place from it.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/flixel/group/FlxTypedGroup.h"
#include "source/widgets/Alphabet.h"

// Moves [selected] by [change], wrapping to [count] - 1 below 0 and to 0 at [count] or past it;
// then gives the rows of [rows] in order (null members skipped) targetY = their place minus the
// selection and alpha 1 for the selected row, 0.6 for the others. Returns the selected row, or
// null when no row has place 0.
std::shared_ptr<Alphabet> stepListSelection(std::int32_t& selected, std::int32_t change, std::int32_t count,
                                            flixel::FlxTypedGroup<Alphabet>& rows);
