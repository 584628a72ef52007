// Digital actions, their inputs, action sets and the action manager.
#include <algorithm>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxGame.h"
#include "platform/flixel/input/actions/FlxActionSet.h"
#include "platform/flixel/input/gamepad/FlxGamepadManager.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/lime/app/Application.h"

namespace flixel {

// [SECTION] Inputs

bool FlxActionInputDigitalKeyboard::check() const { return FlxG::keys->checkStatus(inputID, trigger); }

// deviceID chooses which pads are asked. ALL fires when one active pad matches. FIRST_ACTIVE is
// looked up again on each check, so the binding follows whichever pad comes first at that moment.
// Other values are list indexes: NONE (-3) reaches getByID(), which returns null for a negative
// id, so the input does not fire.
bool FlxActionInputDigitalGamepad::check() const {
    auto& pads = *FlxG::gamepads;
    if (deviceID == FlxInputDeviceID::ALL) {
        for (const auto& g : pads.getActiveGamepads())
            if (g->checkStatus(inputID, trigger)) return true;
        return false;
    }
    auto pad = deviceID == FlxInputDeviceID::FIRST_ACTIVE ? pads.firstActive() : pads.getByID(deviceID);
    // Without a pad the answer is false, even for a RELEASED trigger.
    return pad && pad->checkStatus(inputID, trigger);
}

// [SECTION] FlxActionDigital

FlxActionDigital& FlxActionDigital::add(const FlxActionInputRef& input) {
    // Null and repeated inputs are dropped silently, as the return value is the action itself, for
    // chaining. Sameness goes by pointer, not by key and trigger.
    if (input && std::find(inputs.begin(), inputs.end(), input) == inputs.end()) inputs.push_back(input);
    return *this;
}

// Each call makes a new input object, which the pointer test in add() cannot match, so adding the
// same key and trigger twice lists two inputs.
FlxActionDigital& FlxActionDigital::addKey(int key, int trigger) {
    return add(std::make_shared<FlxActionInputDigitalKeyboard>(key, trigger));
}

FlxActionDigital& FlxActionDigital::addGamepad(int inputID, int trigger, int gamepadID) {
    return add(std::make_shared<FlxActionInputDigitalGamepad>(inputID, trigger, gamepadID));
}

void FlxActionDigital::remove(const FlxActionInputRef& input, bool destroy) {
    auto it = std::find(inputs.begin(), inputs.end(), input);
    // An input that is not listed is left alone, even when [destroy] is set.
    if (it == inputs.end()) return;
    inputs.erase(it);
    if (destroy) input->destroy();
}

void FlxActionDigital::removeAll(bool destroy) {
    // Moving the inputs to a local list first means the action is already empty while they are
    // destroyed.
    auto list = std::move(inputs);
    inputs.clear();
    if (destroy)
        for (auto& i : list) i->destroy();
}

bool FlxActionDigital::check() {
    auto* app = lime::Application::current();
    // With no application the frame is -1, which switches off the once-per-frame guard below:
    // every call then evaluates the inputs again.
    std::int64_t frame = app ? app->frameCount() : -1;
    if (frame >= 0 && frame == checkedFrame_) return triggered;
    // Frame and result are stored before the callback runs. While frames are counted, a callback
    // that calls check() on its own action gets true from the guard instead of starting over. An
    // input added after the first check of a frame counts from the next frame on.
    checkedFrame_ = frame;
    triggered = false;
    for (const auto& i : inputs)
        if (i && i->check()) {
            // One match is enough, so the callback runs once however many inputs match.
            triggered = true;
            break;
        }
    // shared_from_this() needs an action that a shared_ptr already owns, so an action with a
    // callback cannot live on the stack.
    if (triggered && callback) callback(std::static_pointer_cast<FlxActionDigital>(shared_from_this()));
    return triggered;
}

void FlxActionDigital::destroy() {
    removeAll(true);
    // Dropping the callback also releases whatever it captured.
    callback = nullptr;
    markDestroyed();
}

// [SECTION] FlxActionSet and FlxActionManager

bool FlxActionSet::add(const FlxActionDigitalRef& action) {
    if (!action || std::find(digitalActions.begin(), digitalActions.end(), action) != digitalActions.end()) return false;
    digitalActions.push_back(action);
    return true;
}

bool FlxActionSet::remove(const FlxActionDigitalRef& action, bool destroy) {
    auto it = std::find(digitalActions.begin(), digitalActions.end(), action);
    if (it == digitalActions.end()) return false;
    digitalActions.erase(it);
    if (destroy) action->destroy();
    return true;
}

void FlxActionSet::update() {
    if (!active) return;
    // A callback may add or remove actions of this set, which would invalidate iterators into
    // digitalActions. The copy also keeps each action alive for the pass; an action added
    // meanwhile waits for the next update().
    auto list = digitalActions;
    for (auto& a : list) a->check();
}

void FlxActionSet::destroy() {
    // Actions are destroyed even if another set lists them too; there they stay listed without
    // inputs.
    for (auto& a : digitalActions) a->destroy();
    digitalActions.clear();
    markDestroyed();
}

int FlxActionManager::addSet(const std::shared_ptr<FlxActionSet>& set) {
    auto it = std::find(sets.begin(), sets.end(), set);
    // A set that is already listed keeps its index: adding a third set gives 2, and adding it
    // again gives 2 as well.
    if (it != sets.end()) return static_cast<int>(it - sets.begin());
    sets.push_back(set);
    return static_cast<int>(sets.size()) - 1;
}

void FlxActionManager::update(double) {
    // Copied for the same reason as in FlxActionSet::update(). An action listed in two active sets
    // still fires once per frame, because its second check() returns the stored result.
    auto list = sets;
    for (auto& s : list) s->update();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxActionInput::reflect(rt::ClassBuilder<FlxActionInput>& c) {
    using D = FlxInputDevice;
    // The device enum has no class of its own, so it is registered along with the base input class
    // that uses it.
    rt::registerEnum<D>("flixel.input.actions.FlxInputDevice",
                        {{"NONE", D::NONE}, {"IOS", D::IOS}, {"MOUSE", D::MOUSE}, {"MOUSE_WHEEL", D::MOUSE_WHEEL},
                         {"KEYBOARD", D::KEYBOARD}, {"GAMEPAD", D::GAMEPAD}, {"STEAM_CONTROLLER", D::STEAM_CONTROLLER},
                         {"ANDROID", D::ANDROID}, {"ALL", D::ALL}, {"OTHER", D::OTHER}});
    c.base<rt::Object>()
        .field("device", &FlxActionInput::device)
        .field("deviceID", &FlxActionInput::deviceID)
        .field("inputID", &FlxActionInput::inputID)
        .field("trigger", &FlxActionInput::trigger)
        .method("check", [](FlxActionInput& i, const rt::Value&) { return i.check(); }, rt::defaults(rt::Value()));
}

void FlxActionInputDigitalKeyboard::reflect(rt::ClassBuilder<FlxActionInputDigitalKeyboard>& c) {
    c.base<FlxActionInput>().constructor<int, int>({"key", "trigger"});
}

void FlxActionInputDigitalGamepad::reflect(rt::ClassBuilder<FlxActionInputDigitalGamepad>& c) {
    // The default repeats the one in the C++ constructor and belongs to the last parameter,
    // gamepadID.
    c.base<FlxActionInput>().constructor<int, int, int>({"inputID", "trigger", "gamepadID"},
                                                        rt::defaults(FlxInputDeviceID::FIRST_ACTIVE));
}

void FlxActionDigital::reflect(rt::ClassBuilder<FlxActionDigital>& c) {
    c.base<rt::Object>()
        .constructor<std::string, std::function<void(std::shared_ptr<FlxActionDigital>)>>({"name", "callback"}, rt::defaults("", rt::Value()))
        .field("name", &FlxActionDigital::name)
        .field("inputs", &FlxActionDigital::inputs)
        .field("triggered", &FlxActionDigital::triggered)
        .method("add", &FlxActionDigital::add)
        .method("addKey", &FlxActionDigital::addKey)
        .method("addGamepad", &FlxActionDigital::addGamepad, rt::defaults(FlxInputDeviceID::FIRST_ACTIVE))
        .method("remove", &FlxActionDigital::remove, rt::defaults(false))
        .method("removeAll", &FlxActionDigital::removeAll, rt::defaults(true))
        .method("check", &FlxActionDigital::check)
        .method("destroy", &FlxActionDigital::destroy);
}

void FlxActionSet::reflect(rt::ClassBuilder<FlxActionSet>& c) {
    c.base<rt::Object>()
        .constructor<std::string, std::vector<FlxActionDigitalRef>>({"name", "digitalActions"}, rt::defaults("", rt::Value()))
        .field("name", &FlxActionSet::name)
        .field("digitalActions", &FlxActionSet::digitalActions)
        .field("active", &FlxActionSet::active)
        .method("add", &FlxActionSet::add)
        .method("remove", &FlxActionSet::remove, rt::defaults(true))
        .method("update", &FlxActionSet::update)
        .method("destroy", &FlxActionSet::destroy);
}

void FlxActionManager::reflect(rt::ClassBuilder<FlxActionManager>& c) {
    c.base<FlxBasic>().constructor<>().field("sets", &FlxActionManager::sets).method("addSet", &FlxActionManager::addSet);
}

}  // namespace flixel
