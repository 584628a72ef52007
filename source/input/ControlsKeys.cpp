// Controls: keyboard schemes and key binding, copying between sets and merging schemes.
#include <algorithm>
#include <array>

#include "platform/flixel/input/keyboard/FlxKey.h"
#include "runtime/log/Log.h"
#include "source/shell/ClientPrefs.h"
#include "source/input/Controls.h"

namespace {
using flixel::FlxInputDevice;

// One row of the keyboard schemes: the control, its entry of ClientPrefs.keyBinds (Solo) and
// the fixed keys of the two halves of a shared keyboard (Duo(true), Duo(false)).
struct SchemeRow {
    Control control;
    std::string_view binding;
    std::vector<int> duoFirst;
    std::vector<int> duoSecond;
};

const std::array<SchemeRow, kControlCount>& schemeRows() {
    // The rows are walked and never indexed by control, so their order (up, down, left, right) may
    // differ from the enum's. A row left out would become an empty one for UI_UP, the control of
    // value 0, and the missing control would get no keys. Menu and note directions share their Duo
    // keys.
    static const std::array<SchemeRow, kControlCount> rows = {{
        {Control::UI_UP, "ui_up", {87}, {38}},            // W | UP
        {Control::UI_DOWN, "ui_down", {83}, {40}},        // S | DOWN
        {Control::UI_LEFT, "ui_left", {65}, {37}},        // A | LEFT
        {Control::UI_RIGHT, "ui_right", {68}, {39}},      // D | RIGHT
        {Control::NOTE_UP, "note_up", {87}, {38}},
        {Control::NOTE_DOWN, "note_down", {83}, {40}},
        {Control::NOTE_LEFT, "note_left", {65}, {37}},
        {Control::NOTE_RIGHT, "note_right", {68}, {39}},
        {Control::ACCEPT, "accept", {71, 90}, {79}},      // G, Z | O
        {Control::BACK, "back", {72, 88}, {80}},          // H, X | P
        {Control::PAUSE, "pause", {49}, {13}},            // ONE | ENTER
        {Control::RESET, "reset", {82}, {8}},             // R | BACKSPACE
    }};
    return rows;
}

bool contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Removes, from the last input to the first, every input of [action] that [match] accepts.
template <class Match>
void removeInputs(const Controls::Action& action, Match match) {
    auto& inputs = action->inputs;
    // Runs backwards because remove closes the gap: going forwards over two matching inputs,
    // removing the first would move the second into its place and the loop would step past it.
    for (std::size_t i = inputs.size(); i-- > 0;)
        if (auto input = inputs[i]; input && match(*input)) action->remove(input, false);
}
}  // namespace

void Controls::setKeyboardScheme(KeyboardScheme scheme, bool reset) {
    // Has to come before the binding below, or the new keys would be removed with the old ones.
    // Without a reset the scheme's keys join those already bound.
    if (reset) removeKeyboard();
    keyboardScheme = scheme;
    switch (scheme.kind) {
        case KeyboardScheme::Kind::Solo:
            for (const auto& row : schemeRows()) {
                // A missing entry is not the same as an empty key list: the missing one is logged
                // and its control skipped, and the remaining rows are still bound.
                auto keys = ClientPrefs::keyBindOf(row.binding);
                if (!keys) {
                    RT_LOG("keyboard scheme: no key binding '{}'; {} stays without keys", row.binding,
                           controlName(row.control));
                    continue;
                }
                // Entries of -1 need no filter here, as addKeys drops them.
                bindKeys(row.control, *keys);
            }
            break;
        case KeyboardScheme::Kind::Duo:
            // For UI_UP, first gives key 87 and otherwise key 38.
            for (const auto& row : schemeRows()) bindKeys(row.control, scheme.first ? row.duoFirst : row.duoSecond);
            break;
        case KeyboardScheme::Kind::None:
        case KeyboardScheme::Kind::Custom:
            break;
    }
}

void Controls::bindKeys(Control control, std::vector<int> keys) {
    forEachBound(control, [&](const Action& action, int trigger) { addKeys(action, keys, trigger); });
}

void Controls::unbindKeys(Control control, std::vector<int> keys) {
    forEachBound(control, [&](const Action& action, int) { removeKeys(action, keys); });
}

void Controls::replaceBinding(Control control, Device device, std::optional<int> toAdd, std::optional<int> toRemove) {
    // Also covers the case where both are empty. Without this return, replacing a key by itself
    // would remove and add it again, which could change the input that getDialogueName finds
    // first.
    if (toAdd == toRemove) return;
    if (device.isKeys()) {
        if (toRemove) unbindKeys(control, {*toRemove});
        if (toAdd) bindKeys(control, {*toAdd});
    } else {
        if (toRemove) unbindButtons(control, device.id, {*toRemove});
        if (toAdd) bindButtons(control, device.id, {*toAdd});
    }
}

void Controls::copyFrom(const Controls& other, std::optional<Device> device) {
    for (const auto& [name, value] : *other.byName) {
        auto from = value.asObjectOf<flixel::FlxActionDigital>();
        // Actions are paired by name, and a name that lacks an action on either side is skipped.
        const rt::Value* mine = byName->find(name);
        auto to = mine ? mine->asObjectOf<flixel::FlxActionDigital>() : nullptr;
        if (!from || !to) continue;
        // The list is copied because adding to the same list while walking it would invalidate the
        // loop.
        auto inputs = from->inputs;  // the same list when copying from this very set
        for (const auto& input : inputs)
            if (!device || isDevice(input, *device)) to->add(input);
    }
    if (!device) {
        // Ids are merged without duplicates: [0] merged with [0, 1] gives [0, 1]. When a set is
        // copied onto itself nothing is appended, so the list being walked does not change.
        for (int id : other.gamepadsAdded)
            if (!contains(gamepadsAdded, id)) gamepadsAdded.push_back(id);
        mergeKeyboardScheme(other.keyboardScheme);
    } else if (device->isKeys()) {
        mergeKeyboardScheme(other.keyboardScheme);
    } else {
        // The keyboard scheme is left alone here, since no keys were copied.
        gamepadsAdded.push_back(device->id);
    }
}

void Controls::copyTo(Controls& other, std::optional<Device> device) const { other.copyFrom(*this, device); }

void Controls::mergeKeyboardScheme(KeyboardScheme scheme) {
    if (scheme.kind == KeyboardScheme::Kind::None) return;
    // The schemes are not compared, so Solo merged onto Solo also gives Custom, while Solo onto
    // None stays Solo.
    keyboardScheme = keyboardScheme.kind == KeyboardScheme::Kind::None ? scheme : KeyboardScheme::custom();
}

void Controls::removeKeyboard() {
    // keyboardScheme is not touched, so a caller that wants it changed sets it afterwards, as
    // setKeyboardScheme does.
    for (const auto& action : digitalActions)
        removeInputs(action, [](const flixel::FlxActionInput& i) { return i.device == FlxInputDevice::KEYBOARD; });
}

void Controls::addKeys(const Action& action, const std::vector<int>& keys, int trigger) {
    RT_FAIL_IF(!action, , "addKeys needs an action");
    // NONE marks an empty slot: {87, -1} adds a single input.
    for (int key : keys)
        if (key != flixel::FlxKey::NONE) action->addKey(key, trigger);
}

void Controls::removeKeys(const Action& action, const std::vector<int>& keys) {
    RT_FAIL_IF(!action, , "removeKeys needs an action");
    removeInputs(action, [&](const flixel::FlxActionInput& i) {
        // The device is tested along with the code, because gamepad buttons are plain numbers too
        // and one may equal a key code.
        return i.device == FlxInputDevice::KEYBOARD && contains(keys, i.inputID);
    });
}
