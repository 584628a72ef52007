/*
 * Ties the names of keys and gamepad inputs to their numeric codes in two fixed tables and hands
 * each out through an accessor. The tables are separate name spaces: "A" is 65 among the keys and
 * 0 on the gamepad, so a caller has to pick the right table before looking a name up. Nothing here
 * changes at run time.
 */
#include "platform/backend/InputCodes.h"

#include <iterator>

namespace backend {

namespace {

// The codes run from 8 (BACKSPACE) to 301 (PRINTSCREEN), so a code does not fit in a byte and an
// array indexed by code needs at least 302 entries.
constexpr CodeName kKeys[] = {
    {"A", 65}, {"B", 66}, {"C", 67}, {"D", 68}, {"E", 69}, {"F", 70}, {"G", 71}, {"H", 72}, {"I", 73},
    {"J", 74}, {"K", 75}, {"L", 76}, {"M", 77}, {"N", 78}, {"O", 79}, {"P", 80}, {"Q", 81}, {"R", 82},
    {"S", 83}, {"T", 84}, {"U", 85}, {"V", 86}, {"W", 87}, {"X", 88}, {"Y", 89}, {"Z", 90},
    {"ZERO", 48}, {"ONE", 49}, {"TWO", 50}, {"THREE", 51}, {"FOUR", 52}, {"FIVE", 53}, {"SIX", 54},
    {"SEVEN", 55}, {"EIGHT", 56}, {"NINE", 57},
    {"PAGEUP", 33}, {"PAGEDOWN", 34}, {"HOME", 36}, {"END", 35}, {"INSERT", 45}, {"ESCAPE", 27},
    {"MINUS", 189}, {"PLUS", 187}, {"DELETE", 46}, {"BACKSPACE", 8}, {"LBRACKET", 219}, {"RBRACKET", 221},
    {"BACKSLASH", 220}, {"CAPSLOCK", 20}, {"SEMICOLON", 186}, {"QUOTE", 222}, {"ENTER", 13}, {"SHIFT", 16},
    {"COMMA", 188}, {"PERIOD", 190}, {"SLASH", 191}, {"GRAVEACCENT", 192}, {"CONTROL", 17}, {"ALT", 18},
    {"SPACE", 32}, {"UP", 38}, {"DOWN", 40}, {"LEFT", 37}, {"RIGHT", 39}, {"TAB", 9}, {"PRINTSCREEN", 301},
    {"F1", 112}, {"F2", 113}, {"F3", 114}, {"F4", 115}, {"F5", 116}, {"F6", 117}, {"F7", 118}, {"F8", 119},
    {"F9", 120}, {"F10", 121}, {"F11", 122}, {"F12", 123},
    {"NUMPADZERO", 96}, {"NUMPADONE", 97}, {"NUMPADTWO", 98}, {"NUMPADTHREE", 99}, {"NUMPADFOUR", 100},
    {"NUMPADFIVE", 101}, {"NUMPADSIX", 102}, {"NUMPADSEVEN", 103}, {"NUMPADEIGHT", 104}, {"NUMPADNINE", 105},
    {"NUMPADMINUS", 109}, {"NUMPADPLUS", 107}, {"NUMPADPERIOD", 110}, {"NUMPADMULTIPLY", 106},
};
// A row added or dropped stops the build here, which keeps the count stated in the header true.
static_assert(std::size(kKeys) == 93);

using G = GamepadCode;
constexpr CodeName kGamepad[] = {
    {"A", G::A}, {"B", G::B}, {"X", G::X}, {"Y", G::Y},
    {"LEFT_SHOULDER", G::LEFT_SHOULDER}, {"RIGHT_SHOULDER", G::RIGHT_SHOULDER}, {"BACK", G::BACK},
    {"START", G::START}, {"LEFT_STICK_CLICK", G::LEFT_STICK_CLICK}, {"RIGHT_STICK_CLICK", G::RIGHT_STICK_CLICK},
    {"GUIDE", G::GUIDE}, {"DPAD_UP", G::DPAD_UP}, {"DPAD_DOWN", G::DPAD_DOWN}, {"DPAD_LEFT", G::DPAD_LEFT},
    {"DPAD_RIGHT", G::DPAD_RIGHT}, {"LEFT_TRIGGER_BUTTON", G::LEFT_TRIGGER_BUTTON},
    {"RIGHT_TRIGGER_BUTTON", G::RIGHT_TRIGGER_BUTTON}, {"LEFT_TRIGGER", G::LEFT_TRIGGER},
    {"RIGHT_TRIGGER", G::RIGHT_TRIGGER}, {"LEFT_ANALOG_STICK", G::LEFT_ANALOG_STICK},
    {"RIGHT_ANALOG_STICK", G::RIGHT_ANALOG_STICK}, {"LEFT_STICK_DIGITAL_UP", G::LEFT_STICK_DIGITAL_UP},
    {"LEFT_STICK_DIGITAL_RIGHT", G::LEFT_STICK_DIGITAL_RIGHT}, {"LEFT_STICK_DIGITAL_DOWN", G::LEFT_STICK_DIGITAL_DOWN},
    {"LEFT_STICK_DIGITAL_LEFT", G::LEFT_STICK_DIGITAL_LEFT}, {"RIGHT_STICK_DIGITAL_UP", G::RIGHT_STICK_DIGITAL_UP},
    {"RIGHT_STICK_DIGITAL_RIGHT", G::RIGHT_STICK_DIGITAL_RIGHT},
    {"RIGHT_STICK_DIGITAL_DOWN", G::RIGHT_STICK_DIGITAL_DOWN}, {"RIGHT_STICK_DIGITAL_LEFT", G::RIGHT_STICK_DIGITAL_LEFT},
};
// 29 names against a COUNT of 42: codes 21 to 33 have no row, so a loop over codes has to expect
// gaps.
static_assert(std::size(kGamepad) == 29);

}  // namespace

const CodeNames& keyCodes() {
    // Built at compile time, so callers may use the reference during static initialisation and
    // keep it until the program ends.
    static constexpr CodeNames table{kKeys};
    return table;
}

const CodeNames& gamepadCodes() {
    static constexpr CodeNames table{kGamepad};
    return table;
}

}  // namespace backend
