// textOrNull: an optional text as scripts see it, the text as a String or null when absent
// (what by-name methods answer for a lookup that found nothing).
#pragma once

#include <optional>
#include <string>

#include "runtime/value/Value.h"

namespace rt {

inline Value textOrNull(const std::optional<std::string>& text) { return text ? Value(*text) : Value(); }

}  // namespace rt
