#include "platform/backend/WindowBackend.h"

#include <cstdlib>

#include "platform/backend/headless/HeadlessWindow.h"
#include "platform/backend/sdl/SdlWindowDevice.h"
#include "runtime/log/Log.h"

namespace backend {

bool hasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

std::unique_ptr<WindowDevice> openWindowDevice(const lime::EngineOptions& options,
                                               const lime::WindowAttributes& attributes, std::string& error) {
    InputReplay replay;
    if (!options.inputReplay.empty()) {
        auto loaded = loadInputReplay(options.inputReplay);
        if (!loaded.ok()) {
            error = loaded.error();
            return nullptr;
        }
        replay = std::move(loaded).value();
    }
    if (options.video == lime::VideoBackend::Window) {
        if (!hasDisplay()) {
            error = "WINDOW: no display to open a window on ($DISPLAY is not set); use --headless to run without one";
            return nullptr;
        }
        return SdlWindowDevice::open(attributes, options.screenshots, std::move(replay), error);
    }
    if (!options.screenshots.empty()) RT_LOG("WINDOW: screenshots need a window; none are written without one");
    int w = attributes.width > 0 ? attributes.width : 1280;
    int h = attributes.height > 0 ? attributes.height : 720;
    return std::make_unique<HeadlessWindow>(w, h, std::move(replay));
}

}  // namespace backend
