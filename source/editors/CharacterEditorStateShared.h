// CharacterEditorStateShared: small helpers the character editor's sources share: tab lists,
// widget identity, reading and writing entries of the character's number lists, rounding and
// the health-bar tint. Internal to the character editor.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "runtime/reflect/Convert.h"
#include "runtime/value/Value.h"
#include "source/editors/EditorWidgets.h"

namespace editors::charedit {

inline constexpr std::int32_t kBlack = static_cast<std::int32_t>(0xFF000000);
inline constexpr std::int32_t kWhite = static_cast<std::int32_t>(0xFFFFFFFF);

// The key help at the bottom right: eight entries with spacer lines of two tabs between them.
inline const std::string kKeyHelp =
    "E/Q - Camera Zoom In/Out\n\t\t\nR - Reset Camera Zoom\n\t\t\nJKLI - Move Camera\n\t\t\n"
    "W/S - Previous/Next Animation\n\t\t\nSpace - Play Animation\n\t\t\nArrow Keys - Move Character Offset\n\t\t\n"
    "T - Reset Current Offset\n\t\t\nHold Shift to Move 10x faster\n";

using widgets::tabList;
using widgets::isSender;
using widgets::labelAbove;

// A drop-down row id as an index: its leading whole number, 0 when it has none.
inline int idIndex(const std::string& id) {
    std::size_t i = 0;
    while (i < id.size() && (id[i] == ' ' || id[i] == '\t')) ++i;
    bool negative = false;
    if (i < id.size() && (id[i] == '-' || id[i] == '+')) negative = id[i++] == '-';
    long long v = 0;
    for (; i < id.size() && id[i] >= '0' && id[i] <= '9' && v < 1000000000; ++i) v = v * 10 + (id[i] - '0');
    return static_cast<int>(negative ? -v : v);
}

// Entry [i] of the number list [list]; 0 when the list, the entry or its number is missing.
inline double entry(const rt::ArrayRef& list, std::size_t i) {
    if (!list || i >= list->size() || !(*list)[i].isNumber()) return 0;
    return rt::toNumber((*list)[i]);
}

// [v] as a value: an Int when it is whole and fits, else a Float.
inline rt::Value number(double v) {
    if (std::isfinite(v) && std::trunc(v) == v && std::fabs(v) < 2147483648.0)
        return rt::Value(static_cast<std::int32_t>(v));
    return rt::Value(v);
}

// Stores [v] as entry [i] of [list], lengthening it with zeros as needed.
inline void setEntry(const rt::ArrayRef& list, std::size_t i, double v) {
    if (!list) return;
    while (list->size() <= i) list->push_back(rt::Value(0));
    (*list)[i] = number(v);
}

// The nearest whole number, halves upwards.
inline std::int64_t roundHalfUp(double v) { return static_cast<std::int64_t>(std::floor(v + 0.5)); }

// The opaque tint of the colour list [rgb], each component limited to 0..255.
inline std::int32_t healthTint(const rt::ArrayRef& rgb) {
    auto part = [&](std::size_t i) {
        const double v = entry(rgb, i);
        return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v);
    };
    return static_cast<std::int32_t>(0xFF000000u | part(0) << 16 | part(1) << 8 | part(2));
}

// The scale the editor shows and saves: a file without a positive scale counts as scale 1.
inline double shownScale(double jsonScale) { return jsonScale > 0 ? jsonScale : 1; }

}  // namespace editors::charedit
