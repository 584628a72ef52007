// Values between the game and Lua.
//
// Lua to game (toValue):
// - nil gives null, a boolean a Bool, a string a String;
// - a number that is a whole number from -1 to 255 gives an Int, any other number a Float;
// - a table whose keys are all whole numbers of 1 or more gives an array holding the value of
//   key k at position k - 1 (positions without a key hold null);
// - key 0 among whole-number keys is left out with a trace line, as Lua's own length operator
//   and ipairs leave it out: {[0] = a, b, c} gives [b, c], and a table with key 0 alone
//   converts like an empty table;
// - an empty table gives an empty record; any other table gives a record with one field per
//   string key in key order (keys of other kinds are dropped);
// - values inside tables convert the same way; a function, userdata, light userdata or thread
//   gives null with a trace line.
// Tables are walked with limits, so no script table can exhaust the game: a table nested in
// itself, nesting deeper than 100 levels, more than a million values in one conversion, or an
// array with more than 65536 missing positions gives null in that place, with a trace line.
//
// Game to Lua (push): null gives nil, Bool a boolean, Int and Float a number, String a string,
// an array a table with keys 1 to n in order, a record a table keyed by its field names (values
// converted the same way). An object, function, class or enum value is not converted: push()
// writes a trace line and pushes nothing (inside a table, that element is left out);
// pushResult() pushes nil in its place.
#pragma once

#include "runtime/value/Value.h"

struct lua_State;

namespace llua {

// The game value of the Lua value at [index] of [L]'s stack (left in place).
rt::Value toValue(lua_State* L, int index);

// Pushes [value] onto [L]'s stack; false, pushing nothing, when it has no Lua form.
bool push(lua_State* L, const rt::Value& value);

// Pushes [value] as a host function's result. A value with no Lua form pushes nil after
// push()'s trace line: a result that cannot be passed is not delivered, and the script sees
// nil rather than whatever the stack held. Null pushes nothing, so what a host function that
// has no result pushed itself stays on top. False when nothing was pushed.
bool pushResult(lua_State* L, const rt::Value& value);

}  // namespace llua
