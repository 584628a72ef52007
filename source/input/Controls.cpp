/*
 * Builds the action set from two tables: one pairs the 28 action fields with their names and
 * properties, the other groups them by control into held, just pressed and just released. The
 * constructor creates the actions, then fills the name map, and binds the keyboard scheme last,
 * since binding needs the actions to exist. Key and button binding go through forEachBound, so the
 * trigger of each slot is decided in one place. The reflection part at the end offers the same
 * operations to scripts and turns their nulls, maps and arrays into C++ arguments.
 */
#include "source/input/Controls.h"

#include <array>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/FlxInput.h"
#include "platform/flixel/system/frontEnds/InputFrontEnd.h"
#include "runtime/log/Log.h"

namespace {
using Action = Controls::Action;
using State = flixel::FlxInputState;

// One action of the set: its field, its name (the byName key) and its property.
struct ActionRow {
    // A pointer to member, so one constant table serves every set: this->*row.field picks the
    // action of the set at hand.
    Action Controls::*field;
    std::string_view name;
    // Name under which a script reads the action's state; fieldName gives access to the action
    // object itself.
    std::string_view property;
    std::string_view fieldName;
};

// #f turns the member's name into text, so the single argument _ui_upP gives both the pointer and
// the field name "_ui_upP".
#define ROW(f, n, p) {&Controls::f, n, p, #f}
// The constructor adds the actions in this order. The size is written out, so a row dropped
// without lowering the 28 would leave a null member pointer for the constructor to follow.
constexpr std::array<ActionRow, 28> kActions = {{
    ROW(_ui_up, "ui_up", "UI_UP"), ROW(_ui_left, "ui_left", "UI_LEFT"),
    ROW(_ui_right, "ui_right", "UI_RIGHT"), ROW(_ui_down, "ui_down", "UI_DOWN"),
    ROW(_ui_upP, "ui_up-press", "UI_UP_P"), ROW(_ui_leftP, "ui_left-press", "UI_LEFT_P"),
    ROW(_ui_rightP, "ui_right-press", "UI_RIGHT_P"), ROW(_ui_downP, "ui_down-press", "UI_DOWN_P"),
    ROW(_ui_upR, "ui_up-release", "UI_UP_R"), ROW(_ui_leftR, "ui_left-release", "UI_LEFT_R"),
    ROW(_ui_rightR, "ui_right-release", "UI_RIGHT_R"), ROW(_ui_downR, "ui_down-release", "UI_DOWN_R"),
    ROW(_note_up, "note_up", "NOTE_UP"), ROW(_note_left, "note_left", "NOTE_LEFT"),
    ROW(_note_right, "note_right", "NOTE_RIGHT"), ROW(_note_down, "note_down", "NOTE_DOWN"),
    ROW(_note_upP, "note_up-press", "NOTE_UP_P"), ROW(_note_leftP, "note_left-press", "NOTE_LEFT_P"),
    ROW(_note_rightP, "note_right-press", "NOTE_RIGHT_P"), ROW(_note_downP, "note_down-press", "NOTE_DOWN_P"),
    ROW(_note_upR, "note_up-release", "NOTE_UP_R"), ROW(_note_leftR, "note_left-release", "NOTE_LEFT_R"),
    ROW(_note_rightR, "note_right-release", "NOTE_RIGHT_R"), ROW(_note_downR, "note_down-release", "NOTE_DOWN_R"),
    ROW(_accept, "accept", "ACCEPT"), ROW(_back, "back", "BACK"),
    ROW(_pause, "pause", "PAUSE"), ROW(_reset, "reset", "RESET"),
}};
#undef ROW

// The actions of each control (Control order): held, just pressed, just released; the four
// single controls have their just-pressed action only.
struct Bound {
    // Null for RESET, ACCEPT, BACK and PAUSE, as is released. The pressed slot is filled in every
    // row, so it is used without a test.
    Action Controls::*held;
    Action Controls::*pressed;
    Action Controls::*released;
};
// Indexed by the Control value, so the last four rows follow the enum (reset, accept, back, pause)
// and not kActions, which ends with reset. Swapping two rows would silently swap the bindings of
// two controls.
constexpr std::array<Bound, kControlCount> kBound = {{
    {&Controls::_ui_up, &Controls::_ui_upP, &Controls::_ui_upR},
    {&Controls::_ui_left, &Controls::_ui_leftP, &Controls::_ui_leftR},
    {&Controls::_ui_right, &Controls::_ui_rightP, &Controls::_ui_rightR},
    {&Controls::_ui_down, &Controls::_ui_downP, &Controls::_ui_downR},
    {&Controls::_note_up, &Controls::_note_upP, &Controls::_note_upR},
    {&Controls::_note_left, &Controls::_note_leftP, &Controls::_note_leftR},
    {&Controls::_note_right, &Controls::_note_rightP, &Controls::_note_rightR},
    {&Controls::_note_down, &Controls::_note_downP, &Controls::_note_downR},
    {nullptr, &Controls::_reset, nullptr},
    {nullptr, &Controls::_accept, nullptr},
    {nullptr, &Controls::_back, nullptr},
    {nullptr, &Controls::_pause, nullptr},
}};

// There is no range check: the value has to be one of the twelve declared controls.
const Bound& boundOf(Control c) { return kBound[static_cast<std::size_t>(c)]; }
}  // namespace

Controls::Controls(std::string name, KeyboardScheme scheme)
    : FlxActionSet(std::move(name)), byName(rt::Value::map().asMap()) {
    for (const auto& row : kActions) {
        // The field and the set refer to the same object, so an input bound through a field is
        // found again when digitalActions is walked, as removeKeyboard does.
        this->*row.field = std::make_shared<flixel::FlxActionDigital>(std::string(row.name));
        add(this->*row.field);
    }
    // copyFrom pairs the actions of two sets by these keys.
    for (const auto& action : digitalActions) byName->set(action->name, rt::Value(action));
    // Reset is off because the new actions hold no inputs to remove.
    setKeyboardScheme(scheme, false);
}

bool Controls::checkByName(std::string_view name) {
    const rt::Value* v = byName->find(name);
    // A missing name and an entry that yields no digital action both end as null here and take the
    // same failure path.
    auto action = v ? v->asObjectOf<flixel::FlxActionDigital>() : nullptr;
    RT_FAIL_IF(!action, false, "no control action named '{}'", name);
    return action->check();
}

Controls::Action Controls::getActionFromControl(Control control) const {
    const Bound& b = boundOf(control);
    // UI_UP gives _ui_up; ACCEPT has no held slot and gives _accept.
    return this->*(b.held ? b.held : b.pressed);
}

void Controls::forEachBound(Control control, const std::function<void(const Action&, int)>& fn) const {
    // Binding key 87 to UI_UP runs the callback three times, once per trigger; binding it to
    // ACCEPT runs it once. The action handed over is null when a script cleared its field, so a
    // callback must test it, as addKeys and addButtons do.
    const Bound& b = boundOf(control);
    if (b.held) fn(this->*b.held, State::PRESSED);
    fn(this->*b.pressed, State::JUST_PRESSED);
    if (b.released) fn(this->*b.released, State::JUST_RELEASED);
}

void Controls::init() {
    if (flixel::FlxG::inputs) flixel::FlxG::inputs->add(std::make_shared<flixel::FlxActionManager>());
}

#include "runtime/reflect/ClassBuilder.h"

namespace {
// Optional arguments by name: null stands for "not given".
std::optional<int> optionalInt(const rt::Value& v) {
    // Tested before the conversion, so that "no key" stays distinct from every key code.
    if (v.isNull()) return std::nullopt;
    return rt::toInt(v);
}

// A script's control → buttons map, keyed by control name ("ACCEPT": [0, 7]).
Controls::ButtonMap buttonMapOf(const rt::MapRef& map) {
    Controls::ButtonMap out;
    // A null map counts as empty: addGamepad then records the id and binds nothing.
    if (!map) return out;
    for (const auto& [key, list] : *map) {
        // The match is exact, so "accept" in lower case is logged and skipped while the other
        // entries are still used.
        auto c = controlFromName(key);
        if (!c) {
            RT_LOG("addGamepad: '{}' names no control; skipped", key);
            continue;
        }
        out.emplace_back(*c, rt::fromValue<std::vector<int>>(list));
    }
    return out;
}
}  // namespace

void Controls::reflect(rt::ClassBuilder<Controls>& c) {
    c.base<flixel::FlxActionSet>().constructor<std::string, KeyboardScheme>({"name", "scheme"},
                                                                           rt::defaults(rt::Value()));
    for (const auto& row : kActions) {
        auto field = row.field;
        c.field(row.fieldName, field);
        // The action fields are writable by name: a cleared one reads as not held.
        c.property(row.property, [field](Controls& s) {
            // Reads through the field and not through byName, so an action that a script puts in
            // the field is the one evaluated.
            const Action& action = s.*field;
            return action && action->check();
        });
    }
    using Fn = std::function<void(std::shared_ptr<flixel::FlxActionDigital>, int)>;
    c.field("byName", &Controls::byName)
        .field("gamepadsAdded", &Controls::gamepadsAdded)
        .field("keyboardScheme", &Controls::keyboardScheme)
        .method("checkByName", [](Controls& s, const std::string& n) { return s.checkByName(n); })
        .method("getActionFromControl", &Controls::getActionFromControl)
        .staticMethod("init", &Controls::init)
        .method("setKeyboardScheme", &Controls::setKeyboardScheme, rt::defaults(true))
        .method("forEachBound", [](Controls& s, Control control, const Fn& fn) {
            // A null callback is ignored, as calling an empty std::function would throw.
            if (fn) s.forEachBound(control, [&](const Action& a, int t) { fn(a, t); });
        })
        .method("bindKeys", &Controls::bindKeys)
        .method("unbindKeys", &Controls::unbindKeys)
        .method("replaceBinding", [](Controls& s, Control control, Device device, const rt::Value& add,
                                     const rt::Value& remove) {
            // With both arguments left out the two optionals are equal, and replaceBinding returns
            // without a change.
            s.replaceBinding(control, device, optionalInt(add), optionalInt(remove));
        }, rt::defaults(rt::Value(), rt::Value()))
        .method("copyFrom", [](Controls& s, const ControlsRef& other, const rt::Value& device) {
            // copyFrom takes a reference, so a null set has to be stopped before it is
            // dereferenced.
            RT_FAIL_IF(!other, , "copyFrom needs another action set");
            s.copyFrom(*other, Device::fromValue(device));
        }, rt::defaults(rt::Value()))
        .method("copyTo", [](Controls& s, const ControlsRef& other, const rt::Value& device) {
            RT_FAIL_IF(!other, , "copyTo needs another action set");
            s.copyTo(*other, Device::fromValue(device));
        }, rt::defaults(rt::Value()))
        .method("mergeKeyboardScheme", &Controls::mergeKeyboardScheme)
        .method("removeKeyboard", &Controls::removeKeyboard)
        .staticMethod("addKeys", &Controls::addKeys)
        .staticMethod("removeKeys", &Controls::removeKeys)
        .method("addDefaultGamepad", &Controls::addDefaultGamepad)
        .method("addGamepad", [](Controls& s, int id, const rt::MapRef& map) { s.addGamepad(id, buttonMapOf(map)); })
        .method("addGamepadLiteral",
                [](Controls& s, int id, const rt::MapRef& map) { s.addGamepadLiteral(id, buttonMapOf(map)); })
        .method("removeGamepad", &Controls::removeGamepad, rt::defaults(-1))
        .method("bindButtons", &Controls::bindButtons)
        .method("unbindButtons", &Controls::unbindButtons)
        .method("getInputsFor", [](Controls& s, Control control, Device device, const rt::ArrayRef& list) {
            // A given list is extended in place, as the caller holds it.
            auto out = list ? list : rt::Value::array().asArray();
            // Ids go behind whatever a given list already holds; without a list they fill a new
            // array.
            for (int id : s.getInputsFor(control, device)) out->push_back(rt::Value(id));
            return out;
        }, rt::defaults(rt::Value()))
        .method("removeDevice", &Controls::removeDevice)
        .staticMethod("getDialogueName", &Controls::getDialogueName)
        .method("getDialogueNameFromToken",
                [](Controls& s, const std::string& token) { return s.getDialogueNameFromToken(token); })
        .staticMethod("addButtons", &Controls::addButtons)
        .staticMethod("removeButtons", &Controls::removeButtons)
        .staticMethod("isDevice", &Controls::isDevice)
        .staticMethod("isGamepad", &Controls::isGamepad);
}
