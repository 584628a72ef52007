// Controls: the player's action set, 28 digital actions of the engine (held, just pressed and
// just released for each of the eight directions, just pressed for accept, back, pause and
// reset) read through 28 Boolean properties. Keys and controller buttons reach the actions
// through one control-to-actions mapping (forEachBound); keyboard schemes, key and button
// binding, copying between sets and device removal live here too. Nothing registers the set
// with an action manager: an action is evaluated when its property is read, at most once per
// frame. Depends on the engine's action sets and ClientPrefs.keyBinds (the Solo scheme).
// Game-loop thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/flixel/input/actions/FlxActionSet.h"
#include "source/input/Control.h"
#include "source/input/Device.h"
#include "source/input/KeyboardScheme.h"

class Controls : public flixel::FlxActionSet {
    RT_CLASS(Controls, "Controls")

    using Action = flixel::FlxActionDigitalRef;
    using Input = flixel::FlxActionInputRef;
    // Control → list of FlxGamepadInputID buttons, in binding order.
    using ButtonMap = std::vector<std::pair<Control, std::vector<int>>>;

    // A set called [name] with the 28 actions, then [scheme]'s keys bound (no reset).
    explicit Controls(std::string name = "", KeyboardScheme scheme = KeyboardScheme::none());

    // [SECTION] Actions, in the order of digitalActions
    Action _ui_up, _ui_left, _ui_right, _ui_down;            // held
    Action _ui_upP, _ui_leftP, _ui_rightP, _ui_downP;        // just pressed
    Action _ui_upR, _ui_leftR, _ui_rightR, _ui_downR;        // just released
    Action _note_up, _note_left, _note_right, _note_down;    // held
    Action _note_upP, _note_leftP, _note_rightP, _note_downP;  // just pressed
    Action _note_upR, _note_leftR, _note_rightR, _note_downR;  // just released
    Action _accept, _back, _pause, _reset;                   // just pressed

    // Action name ("ui_up-press") → action (an object value); 28 entries.
    rt::MapRef byName;
    // Gamepad ids bound to this set, in the order they were added (duplicates kept).
    std::vector<int> gamepadsAdded;
    // Scheme of the last keyboard set-up.
    KeyboardScheme keyboardScheme;

    // [SECTION] Properties: the action's check() this frame
    bool UI_UP() { return _ui_up->check(); }
    bool UI_LEFT() { return _ui_left->check(); }
    bool UI_RIGHT() { return _ui_right->check(); }
    bool UI_DOWN() { return _ui_down->check(); }
    bool UI_UP_P() { return _ui_upP->check(); }
    bool UI_LEFT_P() { return _ui_leftP->check(); }
    bool UI_RIGHT_P() { return _ui_rightP->check(); }
    bool UI_DOWN_P() { return _ui_downP->check(); }
    bool UI_UP_R() { return _ui_upR->check(); }
    bool UI_LEFT_R() { return _ui_leftR->check(); }
    bool UI_RIGHT_R() { return _ui_rightR->check(); }
    bool UI_DOWN_R() { return _ui_downR->check(); }
    bool NOTE_UP() { return _note_up->check(); }
    bool NOTE_LEFT() { return _note_left->check(); }
    bool NOTE_RIGHT() { return _note_right->check(); }
    bool NOTE_DOWN() { return _note_down->check(); }
    bool NOTE_UP_P() { return _note_upP->check(); }
    bool NOTE_LEFT_P() { return _note_leftP->check(); }
    bool NOTE_RIGHT_P() { return _note_rightP->check(); }
    bool NOTE_DOWN_P() { return _note_downP->check(); }
    bool NOTE_UP_R() { return _note_upR->check(); }
    bool NOTE_LEFT_R() { return _note_leftR->check(); }
    bool NOTE_RIGHT_R() { return _note_rightR->check(); }
    bool NOTE_DOWN_R() { return _note_downR->check(); }
    bool ACCEPT() { return _accept->check(); }
    bool BACK() { return _back->check(); }
    bool PAUSE() { return _pause->check(); }
    bool RESET() { return _reset->check(); }

    // check() of the action called [name]; false (one log line) for a name that is none of the 28.
    bool checkByName(std::string_view name);
    // The action that stands for [control]: the held action of a direction, the single action
    // of the other four.
    Action getActionFromControl(Control control) const;
    // Adds a new engine action manager to FlxG.inputs (the game's sets are never handed to it).
    static void init();

    // [SECTION] Keyboard (ControlsKeys.cpp)
    // Removes every keyboard input first when [reset], records [scheme] and binds its keys:
    // Solo the settings' key bindings, Duo one of two fixed layouts, None and Custom nothing.
    void setKeyboardScheme(KeyboardScheme scheme, bool reset = true);
    // Calls [fn] with each action of [control] and its trigger state (held, just pressed, just
    // released; just pressed alone for RESET, ACCEPT, BACK and PAUSE).
    void forEachBound(Control control, const std::function<void(const Action&, int)>& fn) const;
    // Adds [keys] (FlxKey codes; -1 skipped) to every action of [control] with its trigger.
    void bindKeys(Control control, std::vector<int> keys);
    // Removes every keyboard input of [keys] from every action of [control], whatever its trigger.
    void unbindKeys(Control control, std::vector<int> keys);
    // Takes [toRemove] off [control] on [device], then binds [toAdd]; nothing when both are equal.
    void replaceBinding(Control control, Device device, std::optional<int> toAdd = std::nullopt,
                        std::optional<int> toRemove = std::nullopt);
    // Adds [other]'s inputs (the same objects; those of [device] only when given) to the
    // actions of the same names, then merges its gamepad ids and keyboard scheme (see the .cpp).
    void copyFrom(const Controls& other, std::optional<Device> device = std::nullopt);
    // other.copyFrom(*this, device).
    void copyTo(Controls& other, std::optional<Device> device = std::nullopt) const;
    // None changes nothing; onto None the scheme is taken; onto anything else it becomes Custom.
    void mergeKeyboardScheme(KeyboardScheme scheme);
    // Removes every keyboard input from every action; gamepad inputs and keyboardScheme stay.
    void removeKeyboard();
    // Adds each of [keys] except -1 to [action] with [trigger], in list order.
    static void addKeys(const Action& action, const std::vector<int>& keys, int trigger);
    // Removes (without destroying) each keyboard input of [action] whose key is in [keys].
    static void removeKeys(const Action& action, const std::vector<int>& keys);

    // [SECTION] Gamepad (ControlsGamepad.cpp)
    // Binds the default controller layout for gamepad [id] and appends [id] to gamepadsAdded.
    void addDefaultGamepad(int id);
    // Appends [id] to gamepadsAdded and binds each control's buttons as bindButtons does.
    void addGamepad(int id, const ButtonMap& buttons);
    void addGamepadLiteral(int id, const ButtonMap& buttons);
    // Removes every input of gamepad [id] (-1: of every gamepad) and the first [id] entry of
    // gamepadsAdded.
    void removeGamepad(int id = -1);
    // Adds [buttons] of gamepad [id] to every action of [control] with its trigger.
    void bindButtons(Control control, int id, const std::vector<int>& buttons);
    // Removes [buttons] of gamepad [id] (-1: any) from every action of [control].
    void unbindButtons(Control control, int id, const std::vector<int>& buttons);
    // Appends to [list] the inputIDs of [control]'s action that belong to [device] (Keys: keyboard
    // inputs; Gamepad n: inputs whose deviceID is n, whatever their device); returns [list].
    std::vector<int>& getInputsFor(Control control, Device device, std::vector<int>& list) const;
    std::vector<int> getInputsFor(Control control, Device device) const;
    // Keys: setKeyboardScheme(None); Gamepad n: removeGamepad(n).
    void removeDevice(Device device);
    // "[KEY]" for a keyboard first input, "(BUTTON)" for a gamepad one ("null" inside when the
    // code has no name); "" for an action without inputs. Another device throws
    // rt::ScriptError("unhandled device: MOUSE").
    static std::string getDialogueName(const Action& action);
    // getDialogueName of the action of the control named [token] in any case; "" (one log
    // line) when it names no control.
    std::string getDialogueNameFromToken(std::string_view token) const;
    // Adds each of [buttons] of gamepad [id] to [action] with [trigger], in list order.
    static void addButtons(const Action& action, const std::vector<int>& buttons, int trigger, int id);
    // Removes (without destroying) each gamepad input of [action] of gamepad [id] (-1: any)
    // whose button is in [buttons].
    static void removeButtons(const Action& action, int id, const std::vector<int>& buttons);
    // Keys: a keyboard input; Gamepad n: isGamepad(input, n).
    static bool isDevice(const Input& input, Device device);
    // A gamepad input of gamepad [id] (-1: of any gamepad).
    static bool isGamepad(const Input& input, int id);
};

using ControlsRef = std::shared_ptr<Controls>;
