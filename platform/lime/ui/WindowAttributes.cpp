/*
 * Fills window settings from pairs of a name and a value, where the value is either typed or
 * command-line text. Text is first turned into a Bool, an integer or a string and then takes the
 * same path as a typed value, so conversion to a field's type happens in one place.
 */
#include "platform/lime/ui/WindowAttributes.h"

#include <charconv>

namespace lime {

namespace {
// A value that is not a Bool counts as true when its number is not zero, so the texts "1" and "0"
// also work for flags.
bool asBool(const rt::Value& v) { return v.isBool() ? v.asBool() : v.toFloat() != 0; }
// The fraction is cut toward zero: 59.9 gives 59.
int asInt(const rt::Value& v) { return static_cast<int>(v.toFloat()); }
}  // namespace

bool WindowAttributes::set(std::string_view name, const rt::Value& v) {
    // Window and context fields share one flat set of names. Null returns x, y and type to unset.
    if (name == "allowHighDPI") allowHighDPI = asBool(v);
    else if (name == "alwaysOnTop") alwaysOnTop = asBool(v);
    else if (name == "borderless") borderless = asBool(v);
    else if (name == "fullscreen") fullscreen = asBool(v);
    else if (name == "frameRate") frameRate = asInt(v);
    else if (name == "height") height = asInt(v);
    else if (name == "width") width = asInt(v);
    else if (name == "hidden") hidden = asBool(v);
    else if (name == "maximized") maximized = asBool(v);
    else if (name == "minimized") minimized = asBool(v);
    else if (name == "resizable") resizable = asBool(v);
    else if (name == "title") title = v.isString() ? v.asString() : v.toString();
    else if (name == "x") x = v.isNull() ? std::nullopt : std::optional<int>(asInt(v));
    else if (name == "y") y = v.isNull() ? std::nullopt : std::optional<int>(asInt(v));
    else if (name == "parameters") parameters = v;
    else if (name == "element" || name == "context") return true;  // present, nothing to hold
    else if (name == "antialiasing") context.antialiasing = asInt(v);
    else if (name == "background") context.background = asInt(v);
    else if (name == "colorDepth") context.colorDepth = asInt(v);
    else if (name == "depth") context.depth = asBool(v);
    else if (name == "hardware") context.hardware = asBool(v);
    else if (name == "stencil") context.stencil = asBool(v);
    else if (name == "type") context.type = v.isNull() ? std::nullopt : std::optional<std::string>(v.toString());
    else if (name == "vsync") context.vsync = asBool(v);
    else return false;
    return true;
}

bool WindowAttributes::setFromText(std::string_view name, std::string_view text) {
    if (text == "true") return set(name, rt::Value(true));
    if (text == "false") return set(name, rt::Value(false));
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The number must use up the whole text: "800" becomes 800, while "800px", "1.5" or a number
    // too large for int stays a string. A numeric title therefore arrives as a number, and set
    // turns it back into text.
    if (ec == std::errc() && end == text.data() + text.size()) return set(name, rt::Value(n));
    return set(name, rt::Value(std::string(text)));
}

}  // namespace lime
