/*
 * Picks the window device from the options. openWindowDevice first loads any input replay, then
 * moves it into either an SDL window, which needs a display, or a headless device. A replay that
 * fails to load or a missing display gives null, with the reason in error.
 */
#include "platform/backend/WindowBackend.h"

#include <cstdlib>

#include "platform/backend/headless/HeadlessWindow.h"
#include "platform/backend/sdl/SdlWindowDevice.h"
#include "runtime/log/Log.h"

namespace backend {

bool hasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable set to an empty string counts as no display.
    return (x11 && *x11) || (wayland && *wayland);
}

std::unique_ptr<WindowDevice> openWindowDevice(const DeviceOptions& options, const WindowSettings& settings,
                                               std::string& error) {
    InputReplay replay;
    if (!options.inputReplay.empty()) {
        auto loaded = loadInputReplay(options.inputReplay);
        if (!loaded.ok()) {
            error = loaded.error();
            return nullptr;
        }
        replay = std::move(loaded).value();
    }
    if (options.video == VideoBackend::Window) {
        if (!hasDisplay()) {
            error = "WINDOW: no display to open a window on ($DISPLAY is not set); use --headless to run without one";
            return nullptr;
        }
        return SdlWindowDevice::open(settings, options.screenshots, std::move(replay), error);
    }
    if (!options.screenshots.empty()) RT_LOG("WINDOW: screenshots need a window; none are written without one");
    // Each side falls back by itself: a width of 800 with a height of 0 gives 800 × 720.
    int w = settings.width > 0 ? settings.width : 1280;
    int h = settings.height > 0 ? settings.height : 720;
    return std::make_unique<HeadlessWindow>(w, h, std::move(replay));
}

}  // namespace backend
