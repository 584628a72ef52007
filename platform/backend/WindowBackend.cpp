#include "platform/backend/WindowBackend.h"

#include <cstdlib>

#include "platform/backend/headless/HeadlessWindow.h"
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
        // The window backend (SDL + OpenGL) replaces this branch.
        RT_LOG("WINDOW: the window backend is not built yet; running without a window on the real clock");
    }
    int w = attributes.width > 0 ? attributes.width : 1280;
    int h = attributes.height > 0 ? attributes.height : 720;
    return std::make_unique<HeadlessWindow>(w, h, std::move(replay));
}

}  // namespace backend
