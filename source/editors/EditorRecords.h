// EditorRecords: reads and in-place writes of the members the file editors index. A loaded
// record may lack a list or value, or hold one of another type; reads then give the editor's
// default (text "", [0, 0] pairs, the given number) and the record itself is left alone until
// the user edits that member.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/value/Value.h"

namespace editors::records {

// The text member [key], or "" when it is absent or not text.
std::string text(const rt::MapRef& record, std::string_view key);
// The number member [key], or [def] when it is absent or not a number.
double number(const rt::MapRef& record, std::string_view key, double def = 0);
// The first two entries of the list member [key]; a missing list or entry, or one that is not a
// number, reads as 0.
std::array<double, 2> pair(const rt::MapRef& record, std::string_view key);
// Stores [v] as entry [index] (0 or 1) of the pair [key]: in place when the member is a list of
// two or more entries, else as a new [x, y] pair built from what pair() read. A whole number is
// stored as an Int.
void setPairEntry(const rt::MapRef& record, std::string_view key, int index, double v);
// The pair [x, y] written as list notation without blanks: "[12,-3]".
std::string pairText(const std::array<double, 2>& p);
// [v] as a value: an Int when it is whole and fits, else a Float.
rt::Value numberValue(double v);

}  // namespace editors::records
