// Controls: controller buttons, the default controller layout, device removal and tests, the
// inputs of a control and the dialogue text of a bound input.
#include <algorithm>
#include <cctype>

#include "platform/flixel/input/gamepad/FlxGamepadInputID.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Registry.h"
#include "runtime/reflect/ScriptError.h"
#include "source/input/Controls.h"

namespace {
using flixel::FlxInputDevice;
using flixel::FlxInputDeviceID;
using B = flixel::FlxGamepadInputID;

// The default controller layout, in the controls' declaration order.
const Controls::ButtonMap& defaultLayout() {
    // Built on the first call and shared afterwards. Several buttons serve more than one control:
    // A is both ACCEPT and NOTE_DOWN, B both BACK and NOTE_RIGHT, START both ACCEPT and PAUSE. One
    // press therefore sets off several actions, and the reader of the set picks the one that
    // matters.
    static const Controls::ButtonMap layout = {
        {Control::UI_UP, {B::DPAD_UP, B::LEFT_STICK_DIGITAL_UP}},
        {Control::UI_LEFT, {B::DPAD_LEFT, B::LEFT_STICK_DIGITAL_LEFT}},
        {Control::UI_RIGHT, {B::DPAD_RIGHT, B::LEFT_STICK_DIGITAL_RIGHT}},
        {Control::UI_DOWN, {B::DPAD_DOWN, B::LEFT_STICK_DIGITAL_DOWN}},
        {Control::NOTE_UP, {B::DPAD_UP, B::LEFT_STICK_DIGITAL_UP, B::RIGHT_STICK_DIGITAL_UP, B::Y}},
        {Control::NOTE_LEFT, {B::DPAD_LEFT, B::LEFT_STICK_DIGITAL_LEFT, B::RIGHT_STICK_DIGITAL_LEFT, B::X}},
        {Control::NOTE_RIGHT, {B::DPAD_RIGHT, B::LEFT_STICK_DIGITAL_RIGHT, B::RIGHT_STICK_DIGITAL_RIGHT, B::B}},
        {Control::NOTE_DOWN, {B::DPAD_DOWN, B::LEFT_STICK_DIGITAL_DOWN, B::RIGHT_STICK_DIGITAL_DOWN, B::A}},
        {Control::RESET, {B::LEFT_STICK_CLICK}},
        {Control::ACCEPT, {B::A, B::START}},
        {Control::BACK, {B::B}},
        {Control::PAUSE, {B::START}},
    };
    return layout;
}

bool contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Removes, from the last input to the first, every gamepad input of [action] of gamepad [id]
// (-1: any) that [match] accepts.
template <class Match>
void removeGamepadInputs(const Controls::Action& action, int id, Match match) {
    // A reference to the live list, which remove shortens while the loop runs.
    auto& inputs = action->inputs;
    // Counting down keeps the indexes still to come valid: once input 2 is gone, 1 and 0 have not
    // moved. The test runs before the decrement takes effect in the body, so an empty list is
    // never indexed even though size_t cannot be negative.
    for (std::size_t i = inputs.size(); i-- > 0;)
        if (auto input = inputs[i]; input && Controls::isGamepad(input, id) && match(*input))
            action->remove(input, false);
}

std::string deviceName(FlxInputDevice d) {
    // The name comes from the reflection registry; when the enum is not registered or the value
    // maps to no constructor, the plain number is returned.
    if (const rt::EnumInfo* info = rt::enumOf<FlxInputDevice>()) {
        rt::Value v = info->fromCpp(static_cast<std::int64_t>(d));
        if (v.isEnum()) return v.asEnum()->name;
    }
    return std::to_string(static_cast<int>(d));
}
}  // namespace

void Controls::addDefaultGamepad(int id) { addGamepad(id, defaultLayout()); }

void Controls::addGamepad(int id, const ButtonMap& buttons) {
    // The id is recorded even when the map binds no button.
    gamepadsAdded.push_back(id);
    for (const auto& [control, list] : buttons) bindButtons(control, id, list);
}

void Controls::addGamepadLiteral(int id, const ButtonMap& buttons) { addGamepad(id, buttons); }

void Controls::removeGamepad(int id) {
    // Walks digitalActions and not the fields, so an action whose field a script cleared loses its
    // inputs too. The matcher accepts everything because the helper has already checked device and
    // id.
    for (const auto& action : digitalActions) removeGamepadInputs(action, id, [](const flixel::FlxActionInput&) { return true; });
    // Erased only when found, since erasing end() is undefined.
    if (auto it = std::find(gamepadsAdded.begin(), gamepadsAdded.end(), id); it != gamepadsAdded.end())
        gamepadsAdded.erase(it);
}

void Controls::bindButtons(Control control, int id, const std::vector<int>& buttons) {
    // Button A bound to NOTE_DOWN becomes three inputs, one per trigger.
    forEachBound(control, [&](const Action& action, int trigger) { addButtons(action, buttons, trigger, id); });
}

void Controls::unbindButtons(Control control, int id, const std::vector<int>& buttons) {
    // The trigger is ignored, so a button leaves the held, pressed and released actions together.
    forEachBound(control, [&](const Action& action, int) { removeButtons(action, id, buttons); });
}

std::vector<int>& Controls::getInputsFor(Control control, Device device, std::vector<int>& list) const {
    // One action is enough: reading all three of a direction would list each button three times.
    const Action action = getActionFromControl(control);
    if (!action) return list;  // a script cleared the action field
    for (const auto& input : action->inputs) {
        if (!input) continue;
        // The gamepad case compares ids alone, so -1 finds just the inputs stored with -1; it is
        // no wildcard here as it is in isGamepad.
        bool match = device.isKeys() ? input->device == FlxInputDevice::KEYBOARD : input->deviceID == device.id;
        if (match) list.push_back(input->inputID);
    }
    return list;
}

std::vector<int> Controls::getInputsFor(Control control, Device device) const {
    std::vector<int> list;
    getInputsFor(control, device, list);
    return list;
}

void Controls::removeDevice(Device device) {
    // The keyboard case relies on the default reset, which takes the keys off before None is
    // recorded; a later merge can then take over a new scheme whole.
    if (device.isKeys())
        setKeyboardScheme(KeyboardScheme::none());
    else
        removeGamepad(device.id);
}

std::string Controls::getDialogueName(const Action& action) {
    // Only the first input is named, so the order of binding decides the text: key 87 bound before
    // a button gives "[W]".
    if (!action || action->inputs.empty() || !action->inputs.front()) return "";
    const auto& input = *action->inputs.front();
    auto named = [](std::string_view name) { return name.empty() ? std::string("null") : std::string(name); };
    switch (input.device) {
        case FlxInputDevice::KEYBOARD: return "[" + named(flixel::FlxKey::toString(input.inputID)) + "]";
        case FlxInputDevice::GAMEPAD: return "(" + named(B::toString(input.inputID)) + ")";
        // The key and button binders create no other kind of input, so one that gets here was
        // added by another route.
        default: throw rt::ScriptError("unhandled device: " + deviceName(input.device));
    }
}

std::string Controls::getDialogueNameFromToken(std::string_view token) const {
    std::string upper(token);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes outside ASCII can have.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    auto control = controlFromName(upper);
    RT_FAIL_IF(!control, "", "dialogue token '{}' names no control", token);
    return getDialogueName(getActionFromControl(*control));
}

void Controls::addButtons(const Action& action, const std::vector<int>& buttons, int trigger, int id) {
    // A cleared field arrives here as null through forEachBound; it is reported, and the control's
    // other actions are still bound.
    RT_FAIL_IF(!action, , "addButtons needs an action");
    for (int button : buttons) action->addGamepad(button, trigger, id);
}

void Controls::removeButtons(const Action& action, int id, const std::vector<int>& buttons) {
    RT_FAIL_IF(!action, , "removeButtons needs an action");
    // The helper checks the device first, so a key whose code equals a button's number stays
    // bound.
    removeGamepadInputs(action, id, [&](const flixel::FlxActionInput& i) { return contains(buttons, i.inputID); });
}

bool Controls::isDevice(const Input& input, Device device) {
    if (!input) return false;
    return device.isKeys() ? input->device == FlxInputDevice::KEYBOARD : isGamepad(input, device.id);
}

bool Controls::isGamepad(const Input& input, int id) {
    // The wildcard works on the id asked for, not on the input's own: an input stored with ALL
    // does not match id 0.
    return input && input->device == FlxInputDevice::GAMEPAD && (id == FlxInputDeviceID::ALL || input->deviceID == id);
}
