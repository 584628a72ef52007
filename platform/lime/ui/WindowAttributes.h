// WindowAttributes: the record the application creates its window from. Fields named by text
// (config overrides and "--window-<name>" options) go through set().
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/value/Value.h"

namespace lime {

struct RenderContextAttributes {
    int antialiasing = 0;
    int background = 0;  // 0xRRGGBB
    int colorDepth = 32;
    bool depth = true;
    bool hardware = true;
    bool stencil = true;
    std::optional<std::string> type;
    bool vsync = false;
};

struct WindowAttributes {
    bool allowHighDPI = false;
    bool alwaysOnTop = false;
    bool borderless = false;
    bool fullscreen = false;
    int frameRate = 60;
    int height = 0;
    int width = 0;
    bool hidden = false;
    bool maximized = false;
    bool minimized = false;
    bool resizable = true;
    std::string title;
    std::optional<int> x;
    std::optional<int> y;
    rt::Value parameters = rt::Value::map();
    RenderContextAttributes context;

    // Sets the window field [name] (or, when the window has none, the context field [name]) from
    // [value], converting numbers and Bools; false when neither record has the field.
    bool set(std::string_view name, const rt::Value& value);
    // The same from command-line text ("800", "true", "0").
    bool setFromText(std::string_view name, std::string_view text);
};

}  // namespace lime
