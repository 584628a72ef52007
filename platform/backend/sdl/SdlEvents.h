// SdlEvents: SDL's key, mouse and game-controller numbers in the engine's codes (FlxKey codes,
// mouse buttons 0 left / 1 middle / 2 right, FlxGamepadInputID buttons, axes 0..5), and one SDL
// event as engine input events.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend/InputEvent.h"

union SDL_Event;

namespace backend {

// FlxKey code of SDL key symbol [keycode]; -1 (NONE) for keys the engine does not name.
int flxKeyFromSdl(std::int32_t keycode);
// Engine mouse button of SDL button [button] (1 left, 2 middle, 3 right); -1 for others.
int mouseButtonFromSdl(int button);
// FlxGamepadInputID of SDL game-controller button [button]; -1 for others.
int gamepadButtonFromSdl(int button);
// Engine axis index (0 left x, 1 left y, 2 right x, 3 right y, 4 left trigger, 5 right trigger)
// of SDL controller axis [axis]; -1 for others.
int gamepadAxisFromSdl(int axis);
// SDL axis value -32768..32767 as -1..1 (triggers 0..1).
double gamepadAxisValue(std::int16_t value);

// Appends the engine events [event] stands for to [out] (none for events the engine ignores).
// Controller connections are handled by the window device, which opens the controller.
void translateSdlEvent(const SDL_Event& event, std::vector<InputEvent>& out);

}  // namespace backend
