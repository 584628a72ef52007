// WindowAttributes: the record the application creates its window from. Fields named by text
// (config overrides and "--window-<name>" options) go through set().
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/WindowSettings.h"
#include "runtime/value/Value.h"

namespace lime {

using RenderContextAttributes = backend::RenderContextAttributes;

// The device's settings (size, position, title, flags, context) and the engine's own fields.
struct WindowAttributes : backend::WindowSettings {
    bool fullscreen = false;
    int frameRate = 60;
    rt::Value parameters = rt::Value::map();

    // Sets the window field [name] (or, when the window has none, the context field [name]) from
    // [value], converting numbers and Bools; false when neither record has the field.
    bool set(std::string_view name, const rt::Value& value);
    // The same from command-line text ("800", "true", "0").
    bool setFromText(std::string_view name, std::string_view text);
};

}  // namespace lime
