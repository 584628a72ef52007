// WindowBackend: opens the window device a run asks for. The one place that knows which window
// backends exist: without a window (video none) it is the headless device.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/WindowDevice.h"
#include "platform/backend/DeviceOptions.h"
#include "platform/backend/WindowSettings.h"

namespace backend {

// True when the environment names a display ($DISPLAY or $WAYLAND_DISPLAY).
bool hasDisplay();

// Opens the device for [settings] as [options] ask (video backend, input replay). Null, with
// [error] set, when it cannot (an input replay that does not parse, among others).
std::unique_ptr<WindowDevice> openWindowDevice(const DeviceOptions& options, const WindowSettings& settings,
                                               std::string& error);

}  // namespace backend
