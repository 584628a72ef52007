// WindowSettings: what the window device opens with: size, position, title, window flags and the
// attributes of its OpenGL context. The engine's window record (lime::WindowAttributes) extends
// it with what scripts and the display layer read.
#pragma once

#include <optional>
#include <string>

namespace backend {

struct RenderContextAttributes {
    int antialiasing = 0;  // samples per pixel; 0 for none
    int background = 0;    // 0xRRGGBB, the stage's colour (read by the display layer)
    int colorDepth = 32;
    // Depth and stencil are what the window record asks for; the renderer uses neither, so the
    // window device makes no such buffers.
    bool depth = true;
    bool hardware = true;
    bool stencil = true;
    std::optional<std::string> type;
    bool vsync = false;
};

struct WindowSettings {
    bool allowHighDPI = false;
    bool alwaysOnTop = false;
    bool borderless = false;
    // Size in window pixels; 0 means the device's default (1280 × 720).
    int height = 0;
    int width = 0;
    bool hidden = false;
    bool maximized = false;
    bool minimized = false;
    bool resizable = true;
    std::string title;
    // Position on the desktop; none means centred.
    std::optional<int> x;
    std::optional<int> y;
    RenderContextAttributes context;
};

}  // namespace backend
