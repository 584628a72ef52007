/*
 * Turns a key code into display text in two steps: a table of fixed texts is searched first, and
 * only codes missing from it go to the engine's name lookup, whose result is recased.
 */
#include "source/input/InputFormatter.h"

#include <cctype>
#include <string_view>

#include "platform/flixel/input/keyboard/FlxKey.h"

namespace {
struct Exact {
    std::int32_t code;
    std::string_view text;
};

// Keys whose text is not their capitalised name.
constexpr Exact kExact[] = {
    {-1, "---"},     {8, "BckSpc"},  {17, "Ctrl"},  {18, "Alt"},   {20, "Caps"},  {33, "PgUp"},  {34, "PgDown"},
    {48, "0"},       {49, "1"},      {50, "2"},     {51, "3"},     {52, "4"},     {53, "5"},     {54, "6"},
    {55, "7"},       {56, "8"},      {57, "9"},     {96, "#0"},    {97, "#1"},    {98, "#2"},    {99, "#3"},
    {100, "#4"},     {101, "#5"},    {102, "#6"},   {103, "#7"},   {104, "#8"},   {105, "#9"},   {106, "#*"},
    {107, "#+"},     {109, "#-"},    {110, "#."},   {186, ";"},    {188, ","},    {190, "."},    {192, "`"},
    {219, "["},      {221, "]"},     {222, "'"},    {301, "PrtScrn"},
};
}  // namespace

std::string InputFormatter::getKeyName(std::int32_t key) {
    for (const auto& e : kExact)
        if (e.code == key) return std::string(e.text);
    std::string_view name = flixel::FlxKey::toString(key);
    // A code without a name reads as the word null, which shows as an empty slot.
    std::string text = name.empty() ? std::string("null") : std::string(name);
    std::string lower = text;
    // The cast to unsigned char matters because tolower is undefined for negative char values.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // Compared after lowering, so any casing of the word null gives the same dashes as the code
    // -1.
    if (lower == "null") return "---";
    // The text is never empty here, since an empty name became "null" above; "LEFT" ends as
    // "Left".
    lower[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(lower[0])));
    return lower;
}

#include "runtime/reflect/ClassBuilder.h"

void InputFormatter::reflect(rt::ClassBuilder<InputFormatter>& c) {
    c.staticMethod("getKeyName", &InputFormatter::getKeyName);
}
