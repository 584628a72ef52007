// Reading the player's input from scripts: mouse buttons and position, controllers (any, or one
// by number), and the game's control actions by lower-case name. Only reads; no messages.
#include <algorithm>
#include <cctype>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/gamepad/FlxGamepad.h"
#include "platform/flixel/input/gamepad/FlxGamepadInputID.h"
#include "platform/flixel/input/gamepad/FlxGamepadManager.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/input/keyboard/FlxKeyList.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "runtime/reflect/Reflect.h"
#include "source/scripting/TunekoLuaShared.h"

namespace luacallbacks {

namespace {

// Which of the three readings a function makes. The selections below test the first two values and
// let the last branch stand for JustReleased, so a fourth value would be read as a release until
// each of them is extended.
enum class Phase { JustPressed, Pressed, JustReleased };

// Names are compared exactly, and every text other than "middle" and "right" falls through to the
// last line, the left button. So "left", an empty text and "Right" all read the left button.
bool mouseButton(const std::string& button, Phase phase) {
    const auto& m = flixel::FlxG::mouse;
    if (!m) return false;
    if (button == "middle")
        return phase == Phase::JustPressed ? m->justPressedMiddle()
               : phase == Phase::Pressed   ? m->pressedMiddle()
                                           : m->justReleasedMiddle();
    if (button == "right")
        return phase == Phase::JustPressed ? m->justPressedRight()
               : phase == Phase::Pressed   ? m->pressedRight()
                                           : m->justReleasedRight();
    return phase == Phase::JustPressed ? m->justPressed() : phase == Phase::Pressed ? m->pressed() : m->justReleased();
}

// Takes its own copy of the name, so it can be upper-cased in place: "dpad_up" is looked up as
// "DPAD_UP".
int inputId(std::string name) {
    // The unsigned char parameter matters: std::toupper is undefined for a negative char, which a
    // non-ASCII byte can be.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return flixel::FlxGamepadInputID::fromString(name);
}

// May be null, so callers test the result before using it.
std::shared_ptr<flixel::FlxGamepad> pad(std::int32_t id) {
    return flixel::FlxG::gamepads ? flixel::FlxG::gamepads->getByID(id) : nullptr;
}

// The returned body keeps its own copy of the phase, because it runs long after this function has
// returned.
Body padButton(Phase phase) {
    return [phase](Call& c) -> rt::Value {
        auto p = pad(c.integer(0));
        if (!p) return false;
        const auto& list = phase == Phase::JustPressed ? p->justPressed : phase == Phase::Pressed ? p->pressed : p->justReleased;
        // The button is found by field name at run time, and the name is passed exactly as the
        // script wrote it, without the upper-casing of inputId.
        const rt::Value v = list ? rt::getField(rt::Value(list), c.str(1)) : rt::Value();
        // A missing list or a field that holds no boolean counts as not pressed, so the script
        // gets true or false in every case.
        return v.isBool() && v.asBool();
    };
}

Body padAxis(bool isX) {
    return [isX](Call& c) -> rt::Value {
        auto p = pad(c.integer(0));
        if (!p) return 0.0;
        // The second argument picks the stick: true, the default set at registration, is the left
        // one.
        const int stick = c.flag(1) ? flixel::FlxGamepadInputID::LEFT_ANALOG_STICK
                                    : flixel::FlxGamepadInputID::RIGHT_ANALOG_STICK;
        return isX ? p->getXAxis(stick) : p->getYAxis(stick);
    };
}

// Reads the keyboard itself and not a game control, so it needs no gameplay screen.
bool spaceBar(Phase phase) {
    const auto& keys = flixel::FlxG::keys;
    if (!keys) return false;
    const auto& list = phase == Phase::JustPressed ? keys->justPressed : phase == Phase::Pressed ? keys->pressed : keys->justReleased;
    return list && rt::toBool(rt::getField(rt::Value(list), "SPACE"));
}

// The game's control of a lower-case action name for one phase; the four lanes have all three,
// accept, back, pause and reset only the just-pressed one.
Body control(Phase phase) {
    return [phase](Call& c) -> rt::Value {
        const std::string name = c.str(0);
        // Must stay ahead of the screen test below, or "space" would answer false whenever there
        // is no gameplay screen.
        if (name == "space") return spaceBar(phase);
        if (!game()) return false;
        static const char* const kLanes[][2] = {{"left", "NOTE_LEFT"}, {"down", "NOTE_DOWN"}, {"up", "NOTE_UP"},
                                                {"right", "NOTE_RIGHT"}};
        for (const auto& [lane, action] : kLanes)
            if (name == lane) {
                // The suffix selects the phase of the control: "left" becomes "NOTE_LEFT_P" when
                // just pressed, "NOTE_LEFT" while held and "NOTE_LEFT_R" when just released.
                const char* suffix = phase == Phase::JustPressed ? "_P" : phase == Phase::Pressed ? "" : "_R";
                return game()->getControl(std::string(action) + suffix);
            }
        // From here on only the menu names are left, and for them a held or released query is
        // false.
        if (phase != Phase::JustPressed) return false;
        static const std::pair<const char*, const char*> kMenu[] = {
            {"accept", "ACCEPT"}, {"back", "BACK"}, {"pause", "PAUSE"}, {"reset", "RESET"}};
        for (const auto& [menu, action] : kMenu)
            if (name == menu) return game()->getControl(action);
        // An unknown name, or one with capitals such as "Left", is simply not pressed.
        return false;
    };
}

Body mousePosition(bool isX) {
    return [isX](Call& c) -> rt::Value {
        if (!flixel::FlxG::mouse) return 0.0;
        // The position is taken relative to the camera that the script names, so the same pointer
        // can give different numbers for different cameras.
        auto at = flixel::FlxG::mouse->getScreenPosition(c.script.cameraFromString(c.str(0)));
        return at ? (isX ? at->x : at->y) : 0.0;
    };
}

}  // namespace

// Registration reads no input; it only stores bodies, which look at the devices anew on each call.
// The signature text gives the argument types in order, with defaults after "=", and must match
// the indexes and kinds the body reads: "i,b=true" goes with integer(0) and flag(1).
void addInputBodies(Bodies& b) {
    b.def(50, "mouseClicked", "s") = [](Call& c) -> rt::Value { return mouseButton(c.str(0), Phase::JustPressed); };
    b.def(51, "mousePressed", "s") = [](Call& c) -> rt::Value { return mouseButton(c.str(0), Phase::Pressed); };
    b.def(52, "mouseReleased", "s") = [](Call& c) -> rt::Value { return mouseButton(c.str(0), Phase::JustReleased); };
    b.def(105, "getMouseX", "s") = mousePosition(true);
    b.def(106, "getMouseY", "s") = mousePosition(false);

    // The three functions for any controller test the manager first, so without one they answer
    // false.
    b.def(73, "anyGamepadJustPressed", "s") = [](Call& c) -> rt::Value {
        return flixel::FlxG::gamepads && flixel::FlxG::gamepads->anyJustPressed(inputId(c.str(0)));
    };
    b.def(74, "anyGamepadPressed", "s") = [](Call& c) -> rt::Value {
        return flixel::FlxG::gamepads && flixel::FlxG::gamepads->anyPressed(inputId(c.str(0)));
    };
    b.def(75, "anyGamepadReleased", "s") = [](Call& c) -> rt::Value {
        return flixel::FlxG::gamepads && flixel::FlxG::gamepads->anyJustReleased(inputId(c.str(0)));
    };
    b.def(76, "gamepadAnalogX", "i,b=true") = padAxis(true);
    b.def(77, "gamepadAnalogY", "i,b=true") = padAxis(false);
    b.def(78, "gamepadJustPressed", "i,s") = padButton(Phase::JustPressed);
    b.def(79, "gamepadPressed", "i,s") = padButton(Phase::Pressed);
    b.def(80, "gamepadReleased", "i,s") = padButton(Phase::JustReleased);

    b.def(81, "keyJustPressed", "s") = control(Phase::JustPressed);
    b.def(82, "keyPressed", "s") = control(Phase::Pressed);
    b.def(83, "keyReleased", "s") = control(Phase::JustReleased);
}

}  // namespace luacallbacks
