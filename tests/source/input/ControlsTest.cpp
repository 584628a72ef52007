/*
 * Checks how a Controls set turns keyboard schemes, explicit bindings and gamepad layouts into
 * inputs on its digital actions, and how those actions then answer frame by frame. A direction
 * control spreads over three actions (held, just pressed, just released), while accept, back,
 * pause and reset have one action each, fired on the press. The helpers flatten inputs into
 * comparable tuples or count them per device, so tests can compare exact order and duplicates.
 * Where live behaviour matters, an event is queued first and a step must follow before the
 * properties are read. Several tests repeat operations through reflection to hold scripts to the
 * same results.
 */
#include "source/input/Controls.h"
#include "source/shell/ClientPrefs.h"

#include <gtest/gtest.h>

#include "platform/flixel/input/FlxInput.h"
#include "platform/flixel/input/gamepad/FlxGamepadInputID.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "runtime/reflect/Reflect.h"
#include "runtime/reflect/ScriptError.h"
#include "tests/source/support/PrefsFixture.h"

using flixel::FlxInputDevice;
using flixel::FlxInputState;
using B = flixel::FlxGamepadInputID;
using K = backend::InputEventKind;

namespace {
// Key codes as used both in bindings and in simulated key events; the letters equal their
// upper-case ASCII values.
constexpr int A = 65, D = 68, G = 71, H = 72, J = 74, O = 79, P = 80, R = 82, S = 83, W = 87, X = 88, Z = 90;
constexpr int ENTER = 13, SPACE = 32, BACKSPACE = 8, ESCAPE = 27, ONE = 49, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40;

// (device, inputID, trigger, deviceID) of each input of [action], in order.
struct In {
    FlxInputDevice device;
    int id, trigger, deviceID;
    // Memberwise equality lets whole vectors be compared, so a wrong order or a doubled input
    // fails as surely as a wrong key.
    bool operator==(const In&) const = default;
};
// Keeps binding order and duplicates, since both are part of what the tests pin down.
std::vector<In> inputsOf(const Controls::Action& action) {
    std::vector<In> out;
    for (const auto& i : action->inputs) out.push_back({i->device, i->inputID, i->trigger, i->deviceID});
    return out;
}
// Keyboard inputs carry the FIRST_ACTIVE device id, while button inputs carry the id of their own
// pad. Trigger 1 means held, 2 just pressed and -1 just released.
In key(int code, int trigger) { return {FlxInputDevice::KEYBOARD, code, trigger, flixel::FlxInputDeviceID::FIRST_ACTIVE}; }
In button(int code, int trigger, int pad) { return {FlxInputDevice::GAMEPAD, code, trigger, pad}; }

// Counts inputs over all actions, not distinct keys: one key bound to a direction counts three
// times, one bound to accept counts once.
int keyboardInputs(const Controls& c) {
    int n = 0;
    for (const auto& a : c.digitalActions)
        for (const auto& i : a->inputs) n += i->device == FlxInputDevice::KEYBOARD;
    return n;
}
int gamepadInputs(const Controls& c) {
    int n = 0;
    for (const auto& a : c.digitalActions)
        for (const auto& i : a->inputs) n += i->device == FlxInputDevice::GAMEPAD;
    return n;
}
}  // namespace

class ControlsTest : public testsupport::PrefsFixture {};

// Fixes the action table: 4 UI and 4 note directions with 3 actions each, plus 4 single actions,
// make 28. Both the order and the names are relied on by position and by lookup.
TEST_F(ControlsTest, ANewSetHasTwentyEightUnboundActionsInTableOrder) {
    Controls c("player0");
    ASSERT_EQ(c.digitalActions.size(), 28u);
    EXPECT_EQ(c.byName->size(), 28u);
    const char* order[] = {"ui_up", "ui_left", "ui_right", "ui_down", "ui_up-press", "ui_left-press",
                           "ui_right-press", "ui_down-press", "ui_up-release", "ui_left-release",
                           "ui_right-release", "ui_down-release", "note_up", "note_left", "note_right",
                           "note_down", "note_up-press", "note_left-press", "note_right-press",
                           "note_down-press", "note_up-release", "note_left-release", "note_right-release",
                           "note_down-release", "accept", "back", "pause", "reset"};
    for (std::size_t i = 0; i < 28; ++i) {
        EXPECT_EQ(c.digitalActions[i]->name, order[i]);
        EXPECT_EQ(c.byName->get(order[i]).asObjectOf<flixel::FlxActionDigital>(), c.digitalActions[i]);
        EXPECT_TRUE(c.digitalActions[i]->inputs.empty());
    }
    // The map is keyed by action names such as "ui_up-press"; the upper-case property names are
    // not keys in it.
    EXPECT_FALSE(c.byName->has("UI_UP_P"));
    EXPECT_EQ(c.keyboardScheme, KeyboardScheme::none());
    EXPECT_TRUE(c.gamepadsAdded.empty());
    // Every property reads false, by name too.
    auto self = std::make_shared<Controls>("p");
    const char* props[] = {"UI_UP", "UI_UP_P", "UI_UP_R", "NOTE_DOWN", "NOTE_DOWN_P", "NOTE_DOWN_R",
                           "ACCEPT", "BACK", "PAUSE", "RESET"};
    for (const char* name : props) EXPECT_EQ(rt::getField(rt::Value(self), name), rt::Value(false)) << name;
    // The properties are read-only to scripts: writing one is refused and reported by the return
    // value.
    EXPECT_FALSE(rt::setField(rt::Value(self), "ACCEPT", rt::Value(true)));
    EXPECT_EQ(c.getActionFromControl(Control::NOTE_LEFT), c._note_left);
    EXPECT_EQ(c.getActionFromControl(Control::PAUSE), c._pause);
}

// Plays key events through a Solo set and checks the three phases of one control after each step.
TEST_F(ControlsTest, HeldPressedAndReleasedFollowTheKeyFrameByFrame) {
    auto c = std::make_shared<Controls>("player0", KeyboardScheme::solo());
    struct Frame {
        int down, up;
        bool held, pressed, released;
    };
    // -1 means no event in that frame. Pressing W gives held and pressed, the next frames held
    // alone, and letting go gives released for a single frame. The last rows repeat this with UP,
    // the second key Solo binds to the same control.
    const Frame frames[] = {
        {-1, -1, false, false, false}, {W, -1, true, true, false}, {-1, -1, true, false, false},
        {-1, -1, true, false, false},  {-1, W, false, false, true}, {-1, -1, false, false, false},
        {UP, -1, true, true, false},   {-1, UP, false, false, true},
    };
    for (const auto& f : frames) {
        if (f.down >= 0) keyDown(f.down);
        if (f.up >= 0) keyUp(f.up);
        step();
        EXPECT_EQ(c->UI_UP(), f.held);
        EXPECT_EQ(c->UI_UP_P(), f.pressed);
        EXPECT_EQ(c->UI_UP_P(), f.pressed);  // a second read in the frame gives the same answer
        EXPECT_EQ(c->UI_UP_R(), f.released);
        EXPECT_EQ(c->checkByName("ui_up-press"), f.pressed);
        EXPECT_EQ(rt::getField(rt::Value(c), "NOTE_UP_P"), rt::Value(f.pressed));
    }
    // Two reads of ACCEPT in the frame of its press agree.
    keyDown(SPACE);
    step();
    EXPECT_TRUE(c->ACCEPT());
    EXPECT_TRUE(c->ACCEPT());
    // SPACE is still down here, but accept fires on the press alone, so one more frame turns it
    // off.
    step();
    EXPECT_FALSE(c->ACCEPT());
}

// Scripts build these enums by name and index, so the declared order matters. RESET comes before
// ACCEPT here, unlike in the action table, where reset is last; an index from one must not be used
// in the other.
TEST_F(ControlsTest, EnumsFollowTheirDeclaredOrderAndNames) {
    EXPECT_EQ(static_cast<int>(Control::RESET), 8);
    EXPECT_EQ(static_cast<int>(Control::ACCEPT), 9);
    EXPECT_EQ(static_cast<int>(Control::PAUSE), 11);
    const rt::EnumInfo* control = rt::resolveEnum("Control");
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->constructors().size(), 12u);
    for (int i = 0; i < kControlCount; ++i)
        EXPECT_EQ(control->constructors()[i].name, controlName(static_cast<Control>(i)));
    auto made = rt::createEnum(control, "UI_UP", {});
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(rt::fromValue<Control>(made.value), Control::UI_UP);
    // Unknown constructor names fail instead of falling back to some control.
    EXPECT_FALSE(rt::createEnum(control, "UP", {}).ok());

    const rt::Value one[] = {rt::Value(1)};
    auto pad1 = rt::createEnum(rt::resolveEnum("Device"), "Gamepad", one);
    ASSERT_TRUE(pad1.ok());
    EXPECT_EQ(Device::fromValue(pad1.value), Device::gamepad(1));
    EXPECT_NE(Device::gamepad(0), Device::gamepad(1));
    EXPECT_NE(Device::keys(), Device::gamepad(0));
    // Gamepad needs its id; leaving the argument out is an error, not a default pad.
    EXPECT_FALSE(rt::createEnum(rt::resolveEnum("Device"), "Gamepad", {}).ok());

    const rt::Value yes[] = {rt::Value(true)};
    auto duo = rt::createEnum(rt::resolveEnum("KeyboardScheme"), "Duo", yes);
    ASSERT_TRUE(duo.ok());
    // The index names the constructor alone, so both Duo forms have index 1. Equality also
    // compares the argument, which is what keeps the two layouts apart.
    EXPECT_EQ(duo.value.asEnum()->index, 1);
    EXPECT_EQ(KeyboardScheme::fromValue(duo.value), KeyboardScheme::duo(true));
    EXPECT_EQ(KeyboardScheme::duo(false).toValue().asEnum()->index, 1);
    EXPECT_NE(KeyboardScheme::duo(true), KeyboardScheme::duo(false));
    EXPECT_EQ(KeyboardScheme::fromValue(KeyboardScheme::custom().toValue()), KeyboardScheme::custom());
}

TEST_F(ControlsTest, DuoLayoutsBindTheirFixedKeys) {
    struct Case {
        bool first;
        int key;
        std::vector<const char*> fires;  // the just-pressed actions the key fires
    };
    // An empty list means the key must fire nothing: the arrows belong to the second layout and W
    // to the first, so two players can share a keyboard. The same key may also mean different
    // things, as pause is ONE in the first and ENTER in the second.
    const Case cases[] = {
        {true, W, {"ui_up-press", "note_up-press"}}, {true, G, {"accept"}},     {true, Z, {"accept"}},
        {true, H, {"back"}},                         {true, X, {"back"}},       {true, ONE, {"pause"}},
        {true, R, {"reset"}},                        {true, UP, {}},            {false, ENTER, {"pause"}},
        {false, BACKSPACE, {"reset"}},               {false, LEFT, {"ui_left-press", "note_left-press"}},
        {false, O, {"accept"}},                      {false, P, {"back"}},      {false, W, {}},
    };
    // Each case is checked against all twelve press-triggered actions, so a key that fires too
    // much fails too.
    const char* pressActions[] = {"ui_up-press", "ui_left-press", "ui_right-press", "ui_down-press",
                                  "note_up-press", "note_left-press", "note_right-press", "note_down-press",
                                  "accept", "back", "pause", "reset"};
    for (const auto& tc : cases) {
        Controls c("duo", KeyboardScheme::duo(tc.first));
        keyDown(tc.key);
        step();
        for (const char* name : pressActions) {
            // Comparing through string_view matches the text; comparing two const char pointers
            // would compare addresses.
            bool expected = std::find_if(tc.fires.begin(), tc.fires.end(),
                                         [&](const char* f) { return std::string_view(f) == name; }) != tc.fires.end();
            EXPECT_EQ(c.checkByName(name), expected) << "key " << tc.key << " duo " << tc.first << " " << name;
        }
        keyUp(tc.key);
        // The first step reports the release and the second clears it, so no key state leaks into
        // the next case.
        step(2);
    }
    Controls first("duo", KeyboardScheme::duo(true));
    EXPECT_EQ(inputsOf(first._accept), (std::vector<In>{key(G, 2), key(Z, 2)}));
    EXPECT_EQ(first.keyboardScheme, KeyboardScheme::duo(true));
}

TEST_F(ControlsTest, SoloBindsTheSettingsListsUnfiltered) {
    // -1 marks an empty slot and is dropped when binding, so reset gets one input and back gets
    // none. A key listed twice is not merged, so accept ends up with J two times.
    ClientPrefs::keyBinds->set("reset", rt::Value::array({rt::Value(R), rt::Value(-1)}));
    ClientPrefs::keyBinds->set("back", rt::Value::array({rt::Value(-1), rt::Value(-1)}));
    ClientPrefs::keyBinds->set("accept", rt::Value::array({rt::Value(J), rt::Value(J)}));
    // The settings are read while the scheme is applied, so they have to be changed before this
    // line.
    Controls c("p", KeyboardScheme::solo());
    EXPECT_EQ(inputsOf(c._reset), (std::vector<In>{key(R, 2)}));
    EXPECT_TRUE(c._back->inputs.empty());
    EXPECT_EQ(inputsOf(c._accept), (std::vector<In>{key(J, 2), key(J, 2)}));
    EXPECT_EQ(inputsOf(c._ui_left), (std::vector<In>{key(A, 1), key(LEFT, 1)}));
    EXPECT_EQ(inputsOf(c._note_rightR), (std::vector<In>{key(D, -1), key(RIGHT, -1)}));
    // 12 controls: 8 directions × 3 actions × 2 keys, reset 1, back 0, accept 2, pause 2.
    EXPECT_EQ(keyboardInputs(c), 48 + 1 + 0 + 2 + 2);
    // The volume and debug bindings reach no action.
    for (const auto& a : c.digitalActions)
        for (const auto& i : a->inputs) EXPECT_TRUE(i->inputID != 48 && i->inputID != 107 && i->inputID != 55);
    // Applying the scheme again with the reset flag gives the same bindings, not doubled ones.
    c.setKeyboardScheme(KeyboardScheme::solo());
    EXPECT_EQ(keyboardInputs(c), 53);
    // The actions hold codes: a later change of the settings needs the scheme applied again.
    ClientPrefs::keyBinds->set("reset", rt::Value::array({rt::Value(S), rt::Value(-1)}));
    EXPECT_EQ(inputsOf(c._reset), (std::vector<In>{key(R, 2)}));
}

TEST_F(ControlsTest, SchemesWithAndWithoutTheResetFlag) {
    struct Case {
        KeyboardScheme scheme;
        bool reset;
        int keyboard;  // keyboard inputs afterwards, starting from Solo's 55
    };
    // Solo's 55 are 8 directions × 3 actions × 2 keys, plus 7 on the single actions. Duo(true) has
    // one key per direction, 24, plus accept 2, back 2, pause 1 and reset 1, giving 30. Without
    // the reset flag new keys are added to the old ones, so Solo on Solo gives 110.
    const Case cases[] = {
        {KeyboardScheme::none(), true, 0},     {KeyboardScheme::custom(), true, 0},
        {KeyboardScheme::none(), false, 55},   {KeyboardScheme::custom(), false, 55},
        {KeyboardScheme::duo(true), true, 30}, {KeyboardScheme::solo(), false, 110},
    };
    for (const auto& tc : cases) {
        Controls c("p", KeyboardScheme::solo());
        c.addDefaultGamepad(0);
        int pads = gamepadInputs(c);
        c.setKeyboardScheme(tc.scheme, tc.reset);
        EXPECT_EQ(keyboardInputs(c), tc.keyboard);
        // Switching schemes, with or without the flag, must leave gamepad inputs alone.
        EXPECT_EQ(gamepadInputs(c), pads);
        // The scheme field takes the new value even when the old keys stay, so None with 55 keys
        // bound is a possible state.
        EXPECT_EQ(c.keyboardScheme, tc.scheme);
    }
    // Solo to Duo(true): a key only Solo bound (SPACE accepts) no longer triggers anything.
    Controls c("p", KeyboardScheme::solo());
    c.setKeyboardScheme(KeyboardScheme::duo(true));
    keyDown(SPACE);
    step();
    EXPECT_FALSE(c.ACCEPT());
}

TEST_F(ControlsTest, BindingOperationsAddAndRemoveKeysPerControl) {
    Controls c("p");
    // One call fills the held, pressed and released actions with their own triggers, and the -1
    // slot is skipped.
    c.bindKeys(Control::UI_LEFT, {A, -1});
    EXPECT_EQ(inputsOf(c._ui_left), (std::vector<In>{key(A, 1)}));
    EXPECT_EQ(inputsOf(c._ui_leftP), (std::vector<In>{key(A, 2)}));
    EXPECT_EQ(inputsOf(c._ui_leftR), (std::vector<In>{key(A, -1)}));
    c.bindKeys(Control::ACCEPT, {ENTER, SPACE});
    EXPECT_EQ(inputsOf(c._accept), (std::vector<In>{key(ENTER, 2), key(SPACE, 2)}));
    // UI_LEFT contributes 1 key × 3 actions and ACCEPT 2 keys × 1 action.
    EXPECT_EQ(keyboardInputs(c), 5);

    c.bindKeys(Control::NOTE_UP, {W});
    c.bindKeys(Control::NOTE_UP, {W});
    c.bindKeys(Control::UI_UP, {W});
    // Binding does not look for an existing equal input, so W is now on the action twice.
    EXPECT_EQ(c._note_upP->inputs.size(), 2u);
    // Unbinding works per control: W leaves UI_UP but stays on NOTE_UP, which was bound to the
    // same key.
    c.unbindKeys(Control::UI_UP, {W});
    EXPECT_TRUE(c._ui_up->inputs.empty());
    EXPECT_EQ(c._note_up->inputs.size(), 2u);
    // One call removes every copy of the key from all three actions, undoing both earlier binds.
    c.unbindKeys(Control::NOTE_UP, {W});
    EXPECT_TRUE(c._note_up->inputs.empty() && c._note_upP->inputs.empty() && c._note_upR->inputs.empty());
    c.unbindKeys(Control::BACK, {ESCAPE, -1});  // nothing bound: nothing changes
    EXPECT_EQ(keyboardInputs(c), 5);

    // replaceBinding: equal values (or none) change nothing; removal runs before the addition.
    c.bindKeys(Control::UI_UP, {W});
    c.replaceBinding(Control::UI_UP, Device::keys(), W, W);
    c.replaceBinding(Control::UI_UP, Device::keys());
    EXPECT_EQ(inputsOf(c._ui_up), (std::vector<In>{key(W, 1)}));
    // W is bound twice at this point. The replacement removes both copies and adds UP once, so the
    // result has one input, not two.
    c.bindKeys(Control::UI_UP, {W});
    c.replaceBinding(Control::UI_UP, Device::keys(), UP, W);
    EXPECT_EQ(inputsOf(c._ui_up), (std::vector<In>{key(UP, 1)}));
    EXPECT_EQ(inputsOf(c._ui_upR), (std::vector<In>{key(UP, -1)}));
    // With no key to remove, the call just adds, and the new key goes after the existing one.
    c.replaceBinding(Control::UI_UP, Device::keys(), DOWN);
    EXPECT_EQ(inputsOf(c._ui_up), (std::vector<In>{key(UP, 1), key(DOWN, 1)}));
    // DPAD_UP was never bound here, so the removal finds nothing, but Y is still added for pad 0.
    c.replaceBinding(Control::UI_UP, Device::gamepad(0), B::Y, B::DPAD_UP);
    EXPECT_EQ(inputsOf(c._ui_upP), (std::vector<In>{key(UP, 2), key(DOWN, 2), button(B::Y, 2, 0)}));

    // removeKeyboard leaves only gamepad inputs and keeps the scheme.
    c.keyboardScheme = KeyboardScheme::solo();
    c.removeKeyboard();
    EXPECT_EQ(keyboardInputs(c), 0);
    // Y on the held, pressed and released actions of UI_UP.
    EXPECT_EQ(gamepadInputs(c), 3);
    EXPECT_EQ(c.keyboardScheme, KeyboardScheme::solo());
}

TEST_F(ControlsTest, MergingSchemesAndCopyingBindings) {
    struct Merge {
        KeyboardScheme current, merged, result;
    };
    // Merging None changes nothing, and a set at None takes over the merged scheme. Any other pair
    // becomes Custom, even Solo with Solo, because the result no longer counts as one plain
    // preset.
    const Merge merges[] = {
        {KeyboardScheme::none(), KeyboardScheme::solo(), KeyboardScheme::solo()},
        {KeyboardScheme::solo(), KeyboardScheme::solo(), KeyboardScheme::custom()},
        {KeyboardScheme::none(), KeyboardScheme::duo(false), KeyboardScheme::duo(false)},
        {KeyboardScheme::duo(true), KeyboardScheme::none(), KeyboardScheme::duo(true)},
        {KeyboardScheme::custom(), KeyboardScheme::duo(true), KeyboardScheme::custom()},
    };
    for (const auto& m : merges) {
        Controls c("p");
        c.keyboardScheme = m.current;
        c.mergeKeyboardScheme(m.merged);
        EXPECT_EQ(c.keyboardScheme, m.result);
    }

    Controls from("from", KeyboardScheme::solo());
    from.addDefaultGamepad(0);
    from.addDefaultGamepad(1);
    {
        Controls to("to");
        // Copying for the keyboard device takes the keys and merges the scheme, but neither pad
        // inputs nor pad ids.
        to.copyFrom(from, Device::keys());
        EXPECT_EQ(keyboardInputs(to), 55);
        EXPECT_EQ(gamepadInputs(to), 0);
        // Inputs are shared between the two sets, not cloned, so changing one input object would
        // show in both.
        EXPECT_EQ(to._accept->inputs.front(), from._accept->inputs.front());  // the same objects
        EXPECT_EQ(to.keyboardScheme, KeyboardScheme::solo());
        EXPECT_TRUE(to.gamepadsAdded.empty());
    }
    {
        Controls to("to");
        to.copyFrom(from);
        // The second copy adds no inputs, as the same objects are already there, and no pad ids.
        // The scheme still merges again: None with Solo gave Solo, then Solo with Solo gives
        // Custom.
        to.copyFrom(from);
        EXPECT_EQ(keyboardInputs(to), 55);
        EXPECT_EQ(gamepadInputs(to), gamepadInputs(from));
        EXPECT_EQ(to.gamepadsAdded, (std::vector<int>{0, 1}));
        EXPECT_EQ(to.keyboardScheme, KeyboardScheme::custom());
    }
    {
        Controls to("to");
        from.copyTo(to, Device::gamepad(0));
        from.copyTo(to, Device::gamepad(0));
        EXPECT_EQ(keyboardInputs(to), 0);
        // Both pads have the same layout, so one of them makes up half of the source's 154 inputs:
        // 77.
        EXPECT_EQ(gamepadInputs(to), gamepadInputs(from) / 2);
        // Copying a single pad records its id on each call, unlike the full copy above, although
        // the inputs themselves are not doubled.
        EXPECT_EQ(to.gamepadsAdded, (std::vector<int>{0, 0}));
        EXPECT_EQ(to.keyboardScheme, KeyboardScheme::none());
    }
}

TEST_F(ControlsTest, DefaultGamepadLayout) {
    Controls c("p");
    c.addDefaultGamepad(0);
    EXPECT_EQ(c.gamepadsAdded, (std::vector<int>{0}));
    // START is bound to accept and to pause, so one press of it fires both actions.
    EXPECT_EQ(inputsOf(c._accept), (std::vector<In>{button(B::A, 2, 0), button(B::START, 2, 0)}));
    EXPECT_EQ(inputsOf(c._back), (std::vector<In>{button(B::B, 2, 0)}));
    EXPECT_EQ(inputsOf(c._pause), (std::vector<In>{button(B::START, 2, 0)}));
    EXPECT_EQ(inputsOf(c._reset), (std::vector<In>{button(B::LEFT_STICK_CLICK, 2, 0)}));
    EXPECT_EQ(inputsOf(c._ui_upR),
              (std::vector<In>{button(B::DPAD_UP, -1, 0), button(B::LEFT_STICK_DIGITAL_UP, -1, 0)}));
    EXPECT_EQ(inputsOf(c._note_up),
              (std::vector<In>{button(B::DPAD_UP, 1, 0), button(B::LEFT_STICK_DIGITAL_UP, 1, 0),
                               button(B::RIGHT_STICK_DIGITAL_UP, 1, 0), button(B::Y, 1, 0)}));
    EXPECT_EQ(inputsOf(c._note_downP),
              (std::vector<In>{button(B::DPAD_DOWN, 2, 0), button(B::LEFT_STICK_DIGITAL_DOWN, 2, 0),
                               button(B::RIGHT_STICK_DIGITAL_DOWN, 2, 0), button(B::A, 2, 0)}));
    // The face button comes last in each note direction, after the d-pad and both sticks.
    EXPECT_EQ(inputsOf(c._note_left).back(), button(B::X, 1, 0));
    EXPECT_EQ(inputsOf(c._note_right).back(), button(B::B, 1, 0));
    // 4 UI directions × 3 × 2 + 4 note directions × 3 × 4 + accept 2 + back, pause, reset.
    EXPECT_EQ(gamepadInputs(c), 24 + 48 + 5);
    // Adding the same pad again is not filtered: the id is listed twice and each of the 77 inputs
    // exists twice.
    c.addDefaultGamepad(0);
    EXPECT_EQ(c.gamepadsAdded, (std::vector<int>{0, 0}));
    EXPECT_EQ(gamepadInputs(c), 2 * 77);

    // A and START on a connected pad fire what the layout says.
    pad(K::GamepadAdded, 5);
    step();
    pad(K::GamepadDown, 5, B::A);
    step();
    EXPECT_TRUE(c.ACCEPT());
    EXPECT_TRUE(c.NOTE_DOWN_P());
    EXPECT_TRUE(c.NOTE_DOWN());
    EXPECT_FALSE(c.PAUSE());
    pad(K::GamepadUp, 5, B::A);
    // A goes up and START goes down within one frame. ACCEPT is still true, now through START,
    // while the release of A shows up as NOTE_DOWN_R.
    pad(K::GamepadDown, 5, B::START);
    step();
    EXPECT_TRUE(c.ACCEPT());
    EXPECT_TRUE(c.PAUSE());
    EXPECT_TRUE(c.NOTE_DOWN_R());
}

TEST_F(ControlsTest, RemovingGamepadsAndButtons) {
    {
        Controls c("p", KeyboardScheme::solo());
        c.addDefaultGamepad(0);
        c.addDefaultGamepad(0);
        // Inputs are matched by pad id, so all of them go, but only one of the two entries in
        // gamepadsAdded is taken out.
        c.removeGamepad(0);
        EXPECT_EQ(gamepadInputs(c), 0);
        EXPECT_EQ(keyboardInputs(c), 55);
        EXPECT_EQ(c.gamepadsAdded, (std::vector<int>{0}));
        c.removeGamepad(3);  // no inputs, no entry: nothing
        EXPECT_EQ(c.gamepadsAdded, (std::vector<int>{0}));
    }
    {
        Controls c("p");
        c.addDefaultGamepad(0);
        c.addDefaultGamepad(1);
        c.removeGamepad();
        EXPECT_EQ(gamepadInputs(c), 0);
        // Called without an id, the inputs of every pad go while the list of added ids stays as it
        // was.
        EXPECT_EQ(c.gamepadsAdded, (std::vector<int>{0, 1}));
    }
    struct Case {
        int id;
        std::size_t uiUpPad0, uiUpPad1, noteUp;
    };
    // UI_UP starts with two buttons per pad. Id 0 takes DPAD_UP from pad 0 alone, -1 takes it from
    // both, and 2 matches no pad. NOTE_UP also uses DPAD_UP but keeps 4 buttons × 2 pads = 8,
    // since another control is being unbound.
    const Case cases[] = {{0, 1, 2, 8}, {-1, 1, 1, 8}, {2, 2, 2, 8}};
    for (const auto& tc : cases) {
        Controls c("p");
        c.addDefaultGamepad(0);
        c.addDefaultGamepad(1);
        c.unbindButtons(Control::UI_UP, tc.id, {B::DPAD_UP});
        EXPECT_EQ(c.getInputsFor(Control::UI_UP, Device::gamepad(0)).size(), tc.uiUpPad0);
        EXPECT_EQ(c.getInputsFor(Control::UI_UP, Device::gamepad(1)).size(), tc.uiUpPad1);
        EXPECT_EQ(c._ui_upR->inputs.size(), tc.uiUpPad0 + tc.uiUpPad1);
        EXPECT_EQ(c._note_upP->inputs.size(), tc.noteUp);
    }
    Controls c("p", KeyboardScheme::solo());
    c.addDefaultGamepad(0);
    c.removeDevice(Device::keys());
    EXPECT_EQ(keyboardInputs(c), 0);
    // Removing the keyboard as a device also puts the scheme back to None, whereas removeKeyboard
    // leaves the field as it is.
    EXPECT_EQ(c.keyboardScheme, KeyboardScheme::none());
    c.removeDevice(Device::gamepad(0));
    EXPECT_EQ(gamepadInputs(c), 0);
    // The pad id is dropped together with its inputs, so the set ends with no device at all.
    EXPECT_TRUE(c.gamepadsAdded.empty());
}

TEST_F(ControlsTest, DeviceTestsInputListsAndDialogueNames) {
    auto pad1 = std::make_shared<flixel::FlxActionInputDigitalGamepad>(B::A, 2, 1);
    auto keyboard = std::make_shared<flixel::FlxActionInputDigitalKeyboard>(A, 2);
    // For this test -1 stands for any pad, but it never makes a keyboard input count as one.
    EXPECT_TRUE(Controls::isGamepad(pad1, -1));
    EXPECT_TRUE(Controls::isGamepad(pad1, 1));
    EXPECT_FALSE(Controls::isGamepad(pad1, 0));
    EXPECT_FALSE(Controls::isGamepad(keyboard, -1));
    EXPECT_TRUE(Controls::isDevice(keyboard, Device::keys()));
    EXPECT_FALSE(Controls::isDevice(keyboard, Device::gamepad(-1)));
    EXPECT_TRUE(Controls::isDevice(pad1, Device::gamepad(1)));

    auto c = std::make_shared<Controls>("p");
    c->bindKeys(Control::ACCEPT, {ENTER, SPACE});
    c->addDefaultGamepad(0);
    EXPECT_EQ(c->getInputsFor(Control::ACCEPT, Device::keys()), (std::vector<int>{ENTER, SPACE}));
    EXPECT_EQ(c->getInputsFor(Control::ACCEPT, Device::gamepad(0)), (std::vector<int>{B::A, B::START}));
    // The lookup goes by the device id stored in each input. Keyboard inputs carry -2, so that id
    // returns the keys, and -1 is not a wildcard here as it is in isGamepad.
    EXPECT_EQ(c->getInputsFor(Control::ACCEPT, Device::gamepad(-2)), (std::vector<int>{ENTER, SPACE}));
    EXPECT_TRUE(c->getInputsFor(Control::ACCEPT, Device::gamepad(-1)).empty());
    std::vector<int> given = {99};
    c->getInputsFor(Control::BACK, Device::gamepad(0), given);
    // Results are appended to the caller's list, keeping what it already held.
    EXPECT_EQ(given, (std::vector<int>{99, B::B}));
    // By name a given list is extended in place.
    auto list = rt::Value::array({rt::Value(7)});
    const rt::Value args[] = {rt::Value(rt::toValue(Control::ACCEPT)), Device::keys().toValue(), list};
    ASSERT_TRUE(rt::callMethod(rt::Value(c), "getInputsFor", args).ok());
    EXPECT_EQ(list.asArray()->size(), 3u);

    // The first input of an action decides the text: square brackets for a key, round ones for a
    // pad button. ENTER was bound before the pad was added, so it wins.
    EXPECT_EQ(Controls::getDialogueName(c->_accept), "[ENTER]");
    EXPECT_EQ(Controls::getDialogueName(c->_back), "(B)");
    EXPECT_EQ(c->getDialogueNameFromToken("accept"), "[ENTER]");
    // Tokens are matched without regard to case.
    EXPECT_EQ(c->getDialogueNameFromToken("ACCEPT"), c->getDialogueNameFromToken("accept"));
    EXPECT_EQ(c->getDialogueNameFromToken("note_left"), "(DPAD_LEFT)");
    // Added after the pad's button, this key does not change the text, as it is not the first
    // input.
    c->_reset->addKey(300, 2);
    EXPECT_EQ(Controls::getDialogueName(c->_reset), "(LEFT_STICK_CLICK)");
    auto unnamed = std::make_shared<flixel::FlxActionDigital>("x");
    unnamed->addKey(300, 2);
    // A key code without a name is written as "null" inside the brackets instead of failing.
    EXPECT_EQ(Controls::getDialogueName(unnamed), "[null]");
    // A minimal input whose device is neither keyboard nor gamepad, to reach the error path.
    struct Mouse : flixel::FlxActionInput {
        Mouse() : FlxActionInput(FlxInputDevice::MOUSE, 0, 2) {}
        bool check() const override { return false; }
        const rt::ClassInfo* getClass() const override { return nullptr; }
    };
    auto mouse = std::make_shared<flixel::FlxActionDigital>("m");
    mouse->add(std::make_shared<Mouse>());
    try {
        Controls::getDialogueName(mouse);
        ADD_FAILURE() << "no error";
    } catch (const rt::ScriptError& e) {
        EXPECT_STREQ(e.what(), "unhandled device: MOUSE");
    }
}

// Repeats the binding calls through reflection, where arguments arrive as values and trailing ones
// may be left out.
TEST_F(ControlsTest, BindingOperationsByName) {
    auto c = std::make_shared<Controls>("p");
    rt::Value self(c);
    rt::Value upControl = rt::toValue(Control::UI_UP);
    // Arguments are control, device, key to add, key to remove. Without the fourth, nothing is
    // removed.
    const rt::Value addOnly[] = {upControl, Device::keys().toValue(), rt::Value(UP)};
    ASSERT_TRUE(rt::callMethod(self, "replaceBinding", addOnly).ok());
    EXPECT_EQ(inputsOf(c->_ui_up), (std::vector<In>{key(UP, 1)}));
    const rt::Value swap[] = {upControl, Device::keys().toValue(), rt::Value(W), rt::Value(UP)};
    ASSERT_TRUE(rt::callMethod(self, "replaceBinding", swap).ok());
    EXPECT_EQ(inputsOf(c->_ui_up), (std::vector<In>{key(W, 1)}));

    auto layout = rt::Value::map();
    // A layout maps control names, spelled as in the enum, to lists of buttons.
    layout.asMap()->set("ACCEPT", rt::Value::array({rt::Value(B::A)}));
    const rt::Value pad[] = {rt::Value(2), layout};
    ASSERT_TRUE(rt::callMethod(self, "addGamepad", pad).ok());
    EXPECT_EQ(inputsOf(c->_accept), (std::vector<In>{button(B::A, 2, 2)}));
    EXPECT_EQ(c->gamepadsAdded, (std::vector<int>{2}));

    auto other = std::make_shared<Controls>("q");
    const rt::Value all[] = {self};
    ASSERT_TRUE(rt::callMethod(rt::Value(other), "copyFrom", all).ok());
    // W on the three UI_UP actions. The source bound it by hand and stayed at None, so the scheme
    // copied along is None as well.
    EXPECT_EQ(keyboardInputs(*other), 3);
    EXPECT_EQ(gamepadInputs(*other), 1);
    EXPECT_EQ(rt::getField(rt::Value(other), "keyboardScheme"), KeyboardScheme::none().toValue());
    const rt::Value scheme[] = {KeyboardScheme::duo(false).toValue()};
    ASSERT_TRUE(rt::callMethod(rt::Value(other), "setKeyboardScheme", scheme).ok());
    // The scheme is applied with its reset, so the three copied keys are gone: 8 directions × 3
    // actions + 4 single actions = 28.
    EXPECT_EQ(keyboardInputs(*other), 28);  // one key per control
    EXPECT_EQ(KeyboardScheme::fromValue(rt::getField(rt::Value(other), "keyboardScheme")), KeyboardScheme::duo(false));
}

// The action fields are writable by name; a cleared one reads as not held and binds nothing.
TEST_F(ControlsTest, ActionFieldClearedByNameIsHarmless) {
    auto c = std::make_shared<Controls>("p");
    const rt::Value self(c);
    ASSERT_TRUE(rt::setField(self, "_accept", rt::Value()));
    // Clearing a direction's held action leaves its pressed and released actions in place, so
    // binding code has to cope with a control that is partly empty.
    ASSERT_TRUE(rt::setField(self, "_ui_up", rt::Value()));
    ASSERT_FALSE(c->_accept);
    EXPECT_EQ(rt::getField(self, "ACCEPT"), rt::Value(false));
    EXPECT_EQ(rt::getField(self, "UI_UP"), rt::Value(false));
    EXPECT_TRUE(c->getInputsFor(Control::ACCEPT, Device::keys()).empty());
    EXPECT_TRUE(c->getInputsFor(Control::UI_UP, Device::gamepad(0)).empty());
    // Neither this call nor the pad layout below may fail on the empty fields; ACCEPT stays
    // without an action, so its text is empty.
    c->bindKeys(Control::ACCEPT, {ENTER});
    c->addDefaultGamepad(0);
    EXPECT_EQ(c->getDialogueNameFromToken("ACCEPT"), "");
}
