// SdlEvents: SDL's key, mouse and game-controller numbers in the codes of input events (key
// and gamepad codes of InputCodes.h, mouse buttons 0 left / 1 middle / 2 right, axes 0..5), and
// one SDL event as input events.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend/InputEvent.h"

union SDL_Event;

namespace backend {

// Key code of SDL key symbol [keycode]; -1 for keys InputCodes.h does not name.
int keyCodeFromSdl(std::int32_t keycode);
// Engine mouse button of SDL button [button] (1 left, 2 middle, 3 right); -1 for others.
int mouseButtonFromSdl(int button);
// Gamepad code of SDL game-controller button [button]; -1 for others.
int gamepadButtonFromSdl(int button);
// Engine axis index (0 left x, 1 left y, 2 right x, 3 right y, 4 left trigger, 5 right trigger)
// of SDL controller axis [axis]; -1 for others.
int gamepadAxisFromSdl(int axis);
// SDL axis value -32768..32767 as -1..1 (triggers 0..1).
double gamepadAxisValue(std::int16_t value);

// Appends the input events [event] stands for to [out] (none for events without one).
// Controller connections are handled by the window device, which opens the controller.
void translateSdlEvent(const SDL_Event& event, std::vector<InputEvent>& out);

}  // namespace backend
