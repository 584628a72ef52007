// SDL events in the engine's codes: keys as FlxKey codes, buttons, wheel, controllers and
// window events. Needs no display: the events are made by hand.
#include "platform/backend/sdl/SdlEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/flixel/input/gamepad/FlxGamepadInputID.h"
#include "platform/flixel/input/keyboard/FlxKey.h"

using namespace backend;
using flixel::FlxGamepadInputID;
using flixel::FlxKey;

// Expected codes are looked up by name through FlxKey::fromString, so the table ties each SDL key
// to an engine key name and holds no raw numbers.
TEST(SdlEvents, KeysMapToTheEngineKeyCodes) {
    struct Case {
        SDL_Keycode sdl;
        const char* name;
    };
    // The mapping is many to one in places: SDLK_RETURN and SDLK_KP_ENTER both give ENTER, and a
    // modifier from either side of the keyboard gives the one sideless name. Keypad digits stay
    // apart from the top row, so SDLK_0 is ZERO but SDLK_KP_0 is NUMPADZERO.
    const Case cases[] = {
        {SDLK_a, "A"},           {SDLK_z, "Z"},          {SDLK_0, "ZERO"},         {SDLK_9, "NINE"},
        {SDLK_RETURN, "ENTER"},  {SDLK_KP_ENTER, "ENTER"}, {SDLK_ESCAPE, "ESCAPE"}, {SDLK_SPACE, "SPACE"},
        {SDLK_LEFT, "LEFT"},     {SDLK_DOWN, "DOWN"},    {SDLK_UP, "UP"},          {SDLK_RIGHT, "RIGHT"},
        {SDLK_F1, "F1"},         {SDLK_F12, "F12"},      {SDLK_RSHIFT, "SHIFT"},   {SDLK_LCTRL, "CONTROL"},
        {SDLK_RALT, "ALT"},      {SDLK_BACKSPACE, "BACKSPACE"}, {SDLK_DELETE, "DELETE"}, {SDLK_TAB, "TAB"},
        {SDLK_MINUS, "MINUS"},   {SDLK_EQUALS, "PLUS"},  {SDLK_BACKQUOTE, "GRAVEACCENT"}, {SDLK_QUOTE, "QUOTE"},
        {SDLK_LEFTBRACKET, "LBRACKET"}, {SDLK_SLASH, "SLASH"}, {SDLK_KP_0, "NUMPADZERO"},
        {SDLK_KP_9, "NUMPADNINE"}, {SDLK_KP_PLUS, "NUMPADPLUS"}, {SDLK_KP_MULTIPLY, "NUMPADMULTIPLY"},
        {SDLK_PRINTSCREEN, "PRINTSCREEN"}, {SDLK_PAGEDOWN, "PAGEDOWN"}, {SDLK_HOME, "HOME"},
    };
    for (const Case& c : cases) EXPECT_EQ(keyCodeFromSdl(c.sdl), FlxKey::fromString(c.name)) << c.name;
    // A key with no engine counterpart gives NONE rather than some neighbouring code.
    EXPECT_EQ(keyCodeFromSdl(SDLK_VOLUMEUP), FlxKey::NONE);
}

TEST(SdlEvents, ControllerButtonsAndAxesMapToTheGamepadIds) {
    struct Case {
        int sdl;
        int id;
    };
    // The last row covers a button that has no engine id, which must come back as -1.
    const Case buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, FlxGamepadInputID::A},
        {SDL_CONTROLLER_BUTTON_Y, FlxGamepadInputID::Y},
        {SDL_CONTROLLER_BUTTON_START, FlxGamepadInputID::START},
        {SDL_CONTROLLER_BUTTON_BACK, FlxGamepadInputID::BACK},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, FlxGamepadInputID::LEFT_SHOULDER},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, FlxGamepadInputID::RIGHT_STICK_CLICK},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, FlxGamepadInputID::DPAD_LEFT},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, FlxGamepadInputID::DPAD_RIGHT},
        {SDL_CONTROLLER_BUTTON_GUIDE, FlxGamepadInputID::GUIDE},
        {SDL_CONTROLLER_BUTTON_MISC1, -1},
    };
    for (const Case& c : buttons) EXPECT_EQ(gamepadButtonFromSdl(c.sdl), c.id) << c.sdl;
    EXPECT_EQ(gamepadAxisFromSdl(SDL_CONTROLLER_AXIS_LEFTY), 1);
    EXPECT_EQ(gamepadAxisFromSdl(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 5);
    EXPECT_EQ(gamepadAxisFromSdl(SDL_CONTROLLER_AXIS_INVALID), -1);
    // The raw range is lopsided, -32768 to 32767, yet both ends must land exactly on -1 and 1. A
    // single divisor of 32767 would give about -1.00003 at the low end.
    EXPECT_DOUBLE_EQ(gamepadAxisValue(32767), 1.0);
    EXPECT_DOUBLE_EQ(gamepadAxisValue(-32768), -1.0);
    EXPECT_DOUBLE_EQ(gamepadAxisValue(0), 0.0);
}

TEST(SdlEvents, TranslatesEachEventKind) {
    std::vector<InputEvent> out;
    // Translates one event and insists on exactly one result. Clearing first keeps the previous
    // case's event out of the count. On a mismatch it returns a default InputEvent, so out[0] is
    // never read from an empty vector; ASSERT_EQ can't be used here because the lambda returns a
    // value.
    auto one = [&](SDL_Event e) {
        out.clear();
        translateSdlEvent(e, out);
        EXPECT_EQ(out.size(), 1u) << "SDL event type " << e.type;
        return out.size() == 1 ? out[0] : InputEvent{};
    };
    // SDL_Event is a union whose type tells which member holds the data, so each case sets type
    // along with the fields of the matching member.
    SDL_Event e{};

    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_d;
    // An auto-repeated press is still delivered as KeyDown, only marked as a repeat.
    e.key.repeat = 1;
    InputEvent k = one(e);
    EXPECT_EQ(k.kind, InputEventKind::KeyDown);
    EXPECT_EQ(k.code, FlxKey::fromString("D"));
    EXPECT_TRUE(k.repeat);

    e = {};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = SDLK_VOLUMEUP;  // no engine key: dropped
    // The helper expects one event, so this case calls the translator directly. Without the clear,
    // the KeyDown from the case above would still be in the vector.
    out.clear();
    translateSdlEvent(e, out);
    EXPECT_TRUE(out.empty());

    e = {};
    e.type = SDL_TEXTINPUT;
    // SDL passes typed text as UTF-8, and both bytes of this character must arrive together in one
    // event.
    std::strcpy(e.text.text, "\xC3\xA9");
    EXPECT_EQ(one(e).text, "\xC3\xA9");

    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 640;
    e.motion.y = 360;
    InputEvent m = one(e);
    EXPECT_EQ(m.kind, InputEventKind::MouseMove);
    EXPECT_EQ(m.x, 640);
    EXPECT_EQ(m.y, 360);

    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    InputEvent b = one(e);
    EXPECT_EQ(b.kind, InputEventKind::MouseDown);
    // SDL numbers the right button 3, so the code is converted, not copied.
    EXPECT_EQ(b.button, 2);

    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    // SDL reverses the wheel's sign in this mode, so the translator negates it: 1 becomes -1.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_EQ(one(e).value, -1) << "a flipped wheel still reads positive away from the user";

    e = {};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = 7;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    InputEvent g = one(e);
    EXPECT_EQ(g.kind, InputEventKind::GamepadDown);
    EXPECT_EQ(g.device, 7);
    EXPECT_EQ(g.code, FlxGamepadInputID::B);

    e = {};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 7;
    e.caxis.axis = SDL_CONTROLLER_AXIS_RIGHTX;
    // The raw value goes through the same scaling as gamepadAxisValue, so the lowest reading
    // arrives as exactly -1.
    e.caxis.value = -32768;
    InputEvent a = one(e);
    EXPECT_EQ(a.kind, InputEventKind::GamepadAxis);
    EXPECT_EQ(a.code, 2);
    EXPECT_DOUBLE_EQ(a.value, -1);

    struct WindowCase {
        Uint8 event;
        InputEventKind kind;
    };
    // The size is filled in for all three events to share one loop, but it has meaning only for
    // the size change, so x is checked only there.
    for (const WindowCase& w : {WindowCase{SDL_WINDOWEVENT_FOCUS_GAINED, InputEventKind::FocusGained},
                                WindowCase{SDL_WINDOWEVENT_FOCUS_LOST, InputEventKind::FocusLost},
                                WindowCase{SDL_WINDOWEVENT_SIZE_CHANGED, InputEventKind::Resize}}) {
        e = {};
        e.type = SDL_WINDOWEVENT;
        e.window.event = w.event;
        e.window.data1 = 1920;
        e.window.data2 = 1080;
        InputEvent ev = one(e);
        EXPECT_EQ(ev.kind, w.kind);
        if (w.kind == InputEventKind::Resize) {
            EXPECT_EQ(ev.x, 1920);
        }
    }

    e = {};
    e.type = SDL_QUIT;
    EXPECT_EQ(one(e).kind, InputEventKind::Quit);
}
