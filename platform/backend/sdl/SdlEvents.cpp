/*
 * Turns each SDL event into at most one InputEvent, appended to the caller's list.
 * translateSdlEvent() picks the kind from the event type and has the small mapping functions above
 * it turn SDL's keys, buttons and axes into the engine's codes. Those functions answer -1 for what
 * has no code, and the event is then dropped before it reaches the list. Nothing is remembered
 * between calls.
 */
#include "platform/backend/sdl/SdlEvents.h"

#include <SDL.h>

#include <algorithm>

#include "platform/backend/InputCodes.h"

namespace backend {

// Takes SDL's key symbol, which follows the keyboard layout, not the key's physical place. SDLK_a
// (97) becomes 65, for example.
int keyCodeFromSdl(std::int32_t k) {
    // Letters and digits: SDL uses the lower-case ASCII code, key codes the upper-case one.
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    // F1 to F12 are consecutive in SDL and become 112 to 123; higher function keys fall through to
    // -1.
    if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
    switch (k) {
        case SDLK_PAGEUP: return 33;
        case SDLK_PAGEDOWN: return 34;
        case SDLK_END: return 35;
        case SDLK_HOME: return 36;
        case SDLK_INSERT: return 45;
        case SDLK_ESCAPE: return 27;
        case SDLK_MINUS: return 189;
        case SDLK_EQUALS:
        case SDLK_PLUS: return 187;
        case SDLK_DELETE: return 46;
        case SDLK_BACKSPACE: return 8;
        case SDLK_LEFTBRACKET: return 219;
        case SDLK_RIGHTBRACKET: return 221;
        case SDLK_BACKSLASH: return 220;
        case SDLK_CAPSLOCK: return 20;
        case SDLK_SEMICOLON: return 186;
        case SDLK_QUOTE: return 222;
        case SDLK_RETURN:
        case SDLK_RETURN2: return 13;
        // Left and right modifier keys share one code, so whoever receives the event cannot tell
        // them apart.
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return 16;
        case SDLK_COMMA: return 188;
        case SDLK_PERIOD: return 190;
        case SDLK_SLASH: return 191;
        case SDLK_BACKQUOTE: return 192;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return 17;
        case SDLK_LALT:
        case SDLK_RALT: return 18;
        case SDLK_SPACE: return 32;
        case SDLK_UP: return 38;
        case SDLK_DOWN: return 40;
        case SDLK_LEFT: return 37;
        case SDLK_RIGHT: return 39;
        case SDLK_TAB: return 9;
        case SDLK_PRINTSCREEN: return 301;
        // Keypad digits have codes of their own, 96 to 105, apart from the 48 to 57 of the top
        // row. SDL numbers keypad 0 after keypad 9, so a range check like the ones above would not
        // fit.
        case SDLK_KP_0: return 96;
        case SDLK_KP_1: return 97;
        case SDLK_KP_2: return 98;
        case SDLK_KP_3: return 99;
        case SDLK_KP_4: return 100;
        case SDLK_KP_5: return 101;
        case SDLK_KP_6: return 102;
        case SDLK_KP_7: return 103;
        case SDLK_KP_8: return 104;
        case SDLK_KP_9: return 105;
        case SDLK_KP_MINUS: return 109;
        case SDLK_KP_PLUS: return 107;
        case SDLK_KP_PERIOD: return 110;
        case SDLK_KP_MULTIPLY: return 106;
        case SDLK_KP_ENTER: return 13;
        default: return -1;
    }
}

int mouseButtonFromSdl(int button) {
    // SDL counts left, middle and right from 1, the engine from 0. Extra side buttons give -1.
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_MIDDLE: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        default: return -1;
    }
}

int gamepadButtonFromSdl(int button) {
    using G = GamepadCode;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return G::A;
        case SDL_CONTROLLER_BUTTON_B: return G::B;
        case SDL_CONTROLLER_BUTTON_X: return G::X;
        case SDL_CONTROLLER_BUTTON_Y: return G::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return G::BACK;
        case SDL_CONTROLLER_BUTTON_GUIDE: return G::GUIDE;
        case SDL_CONTROLLER_BUTTON_START: return G::START;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return G::LEFT_STICK_CLICK;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return G::RIGHT_STICK_CLICK;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return G::LEFT_SHOULDER;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return G::RIGHT_SHOULDER;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return G::DPAD_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return G::DPAD_DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return G::DPAD_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return G::DPAD_RIGHT;
        default: return -1;
    }
}

int gamepadAxisFromSdl(int axis) {
    // SDL's axis order is the engine's: left x, left y, right x, right y, left and right trigger.
    return axis >= SDL_CONTROLLER_AXIS_LEFTX && axis <= SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? axis : -1;
}

// Dividing by 32767.0 makes full deflection exactly 1. The negative end reaches one step further,
// so -32768 would give about -1.00003 and is clamped to -1.
double gamepadAxisValue(std::int16_t value) { return std::clamp(value / 32767.0, -1.0, 1.0); }

void translateSdlEvent(const SDL_Event& e, std::vector<InputEvent>& out) {
    InputEvent ev;
    switch (e.type) {
        case SDL_QUIT:
            ev.kind = InputEventKind::Quit;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            ev.kind = e.type == SDL_KEYDOWN ? InputEventKind::KeyDown : InputEventKind::KeyUp;
            ev.code = keyCodeFromSdl(e.key.keysym.sym);
            // SDL sends further key-down events while a key is held; they are passed on with this
            // flag set, not dropped.
            ev.repeat = e.key.repeat != 0;
            if (ev.code < 0) return;
            break;
        case SDL_TEXTINPUT:
            ev.kind = InputEventKind::TextInput;
            // The typed text as UTF-8, which may hold more than one character. It comes apart from
            // the key events, so one key press can yield both.
            ev.text = e.text.text;
            break;
        case SDL_MOUSEMOTION:
            ev.kind = InputEventKind::MouseMove;
            // Positions are in window coordinates; no scaling to the game surface happens here.
            ev.x = e.motion.x;
            ev.y = e.motion.y;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::MouseDown : InputEventKind::MouseUp;
            ev.button = mouseButtonFromSdl(e.button.button);
            ev.x = e.button.x;
            ev.y = e.button.y;
            if (ev.button < 0) return;
            break;
        case SDL_MOUSEWHEEL:
            ev.kind = InputEventKind::MouseWheel;
            // A flipped wheel reports its values reversed, so the sign is turned back: -1 becomes
            // 1. Only vertical movement is read, so a purely sideways scroll gives 0 and is
            // dropped below.
            ev.value = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (ev.value == 0) return;
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            ev.kind = e.type == SDL_CONTROLLERBUTTONDOWN ? InputEventKind::GamepadDown : InputEventKind::GamepadUp;
            // SDL's instance id of the controller, not its index in the device list; a controller
            // plugged in again gets a new one.
            ev.device = e.cbutton.which;
            ev.code = gamepadButtonFromSdl(e.cbutton.button);
            if (ev.code < 0) return;
            break;
        case SDL_CONTROLLERAXISMOTION:
            ev.kind = InputEventKind::GamepadAxis;
            ev.device = e.caxis.which;
            ev.code = gamepadAxisFromSdl(e.caxis.axis);
            ev.value = gamepadAxisValue(e.caxis.value);
            if (ev.code < 0) return;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: ev.kind = InputEventKind::FocusGained; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: ev.kind = InputEventKind::FocusLost; break;
                // SDL sends this for every change of size, whether made by the user or by the
                // program. SDL_WINDOWEVENT_RESIZED can follow for the same change, and is left to
                // the default so that one change gives one event.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    ev.kind = InputEventKind::Resize;
                    ev.x = e.window.data1;
                    ev.y = e.window.data2;
                    break;
                // Leaves the whole function, so other window events add nothing to the list.
                default: return;
            }
            break;
        default:
            return;
    }
    out.push_back(std::move(ev));
}

}  // namespace backend
