/*
 * Builds, parses, blends and edits packed ARGB colours. Integer channels are clamped before they
 * are packed, and float channels become bytes first, so the float and hue paths both end in
 * fromRGB(). The hue, saturation and brightness setters read the other components, rebuild the
 * whole colour through fromHSB() and overwrite the object, which rounds each channel to a byte
 * again. At the end, reflection wraps the same functions so that scripts pass and receive signed
 * Ints.
 */
#include "platform/flixel/util/FlxColor.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

namespace {

// Keeps a channel inside its eight bits; without this, 256 or -1 would spill into the neighbouring
// channels once shifted.
int clampByte(int v) { return std::clamp(v, 0, 255); }

// A 0..1 channel to 0..255, rounded half up.
int floatToByte(double v) {
    // NaN passes through std::clamp unchanged, and converting it to int is undefined, so it is
    // caught first and counts as 0.
    if (std::isnan(v)) return 0;
    // For example, 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives floor(255.5) = 255.
    return static_cast<int>(std::floor(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5));
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

struct Named {
    std::string_view name;
    FlxColor color;
};

// Lookup table for fromString(). GREY is a second spelling of GRAY that exists only here, not as a
// constant or a script property.
const std::array<Named, 16> kNames{{
    {"TRANSPARENT", FlxColor::TRANSPARENT}, {"WHITE", FlxColor::WHITE},   {"GRAY", FlxColor::GRAY},
    {"GREY", FlxColor::GRAY},               {"BLACK", FlxColor::BLACK},   {"GREEN", FlxColor::GREEN},
    {"LIME", FlxColor::LIME},               {"YELLOW", FlxColor::YELLOW}, {"ORANGE", FlxColor::ORANGE},
    {"RED", FlxColor::RED},                 {"PURPLE", FlxColor::PURPLE}, {"BLUE", FlxColor::BLUE},
    {"BROWN", FlxColor::BROWN},             {"PINK", FlxColor::PINK},     {"MAGENTA", FlxColor::MAGENTA},
    {"CYAN", FlxColor::CYAN},
}};

}  // namespace

FlxColor FlxColor::fromRGB(int red, int green, int blue, int alpha) {
    return FlxColor(static_cast<std::uint32_t>(clampByte(alpha)) << 24 |
                    static_cast<std::uint32_t>(clampByte(red)) << 16 |
                    static_cast<std::uint32_t>(clampByte(green)) << 8 | static_cast<std::uint32_t>(clampByte(blue)));
}

FlxColor FlxColor::fromRGBFloat(double red, double green, double blue, double alpha) {
    return fromRGB(floatToByte(red), floatToByte(green), floatToByte(blue), floatToByte(alpha));
}

FlxColor FlxColor::fromHSB(double hue, double saturation, double brightness, double alpha) {
    if (std::isnan(hue)) hue = 0;
    // fmod keeps the sign of its input, so negative hues need the extra turn: -60 becomes 300, and
    // 420 becomes 60.
    hue = std::fmod(hue, 360.0);
    if (hue < 0) hue += 360.0;
    double s = std::isnan(saturation) ? 0 : std::clamp(saturation, 0.0, 1.0);
    double v = std::isnan(brightness) ? 0 : std::clamp(brightness, 0.0, 1.0);
    // Standard hexcone model: chroma, the second-largest component, and the shared offset.
    double chroma = v * s;
    // One unit of h is a 60 degree sector. Its whole part picks which channels hold chroma and x,
    // and x rises and falls between neighbouring sectors. Hue 300 gives h = 5 and x = chroma, so
    // red and blue are equal: magenta.
    double h = hue / 60.0;
    double x = chroma * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    double m = v - chroma;
    double r = 0, g = 0, b = 0;
    // The modulo matters when a tiny negative hue rounds up to exactly 360: h is then 6 and wraps
    // to sector 0, red.
    switch (static_cast<int>(h) % 6) {
        case 0: r = chroma, g = x; break;
        case 1: r = x, g = chroma; break;
        case 2: g = chroma, b = x; break;
        case 3: g = x, b = chroma; break;
        case 4: r = x, b = chroma; break;
        default: r = chroma, b = x; break;
    }
    return fromRGBFloat(r + m, g + m, b + m, alpha);
}

std::optional<FlxColor> FlxColor::fromString(std::string_view text) {
    std::string_view digits;
    if (text.starts_with("#")) digits = text.substr(1);
    else if (text.starts_with("0x") || text.starts_with("0X")) digits = text.substr(2);
    // A bare "#" or "0x" leaves no digits, falls through to the name search and ends as nullopt.
    if (!digits.empty()) {
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        std::uint32_t value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        // from_chars stops at the first character that is not a hex digit and still reports
        // success, so the end pointer must be checked as well: "#12G456" would otherwise parse as
        // 0x12.
        if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        // Six digits carry no alpha, so it is filled in: "#FF8000" becomes 0xFFFF8000.
        if (digits.size() == 6) value |= 0xFF000000u;
        return FlxColor(value);
    }
    for (const Named& n : kNames)
        if (equalsIgnoreCase(n.name, text)) return n.color;
    return std::nullopt;
}

FlxColor FlxColor::interpolate(FlxColor from, FlxColor to, double factor) {
    double t = std::isnan(factor) ? 0 : std::clamp(factor, 0.0, 1.0);
    // The cast drops the fraction, so halfway between 0 and 255 is 127, not 128. Alpha is mixed
    // like the other channels, without premultiplying.
    auto mix = [t](int a, int b) { return static_cast<int>(a + (b - a) * t); };
    return fromRGB(mix(from.getRed(), to.getRed()), mix(from.getGreen(), to.getGreen()),
                   mix(from.getBlue(), to.getBlue()), mix(from.getAlpha(), to.getAlpha()));
}

void FlxColor::setChannel(int shift, int value) {
    // Clears the eight bits at [shift], then puts the clamped value there; the other three
    // channels keep their bits.
    argb_ = (argb_ & ~(0xFFu << shift)) | static_cast<std::uint32_t>(clampByte(value)) << shift;
}

void FlxColor::setRed(int value) { setChannel(16, value); }
void FlxColor::setGreen(int value) { setChannel(8, value); }
void FlxColor::setBlue(int value) { setChannel(0, value); }
void FlxColor::setAlpha(int value) { setChannel(24, value); }
void FlxColor::setRedFloat(double value) { setRed(floatToByte(value)); }
void FlxColor::setGreenFloat(double value) { setGreen(floatToByte(value)); }
void FlxColor::setBlueFloat(double value) { setBlue(floatToByte(value)); }
void FlxColor::setAlphaFloat(double value) { setAlpha(floatToByte(value)); }

double FlxColor::getHue() const {
    double r = getRedFloat(), g = getGreenFloat(), b = getBlueFloat();
    double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    double delta = hi - lo;
    // Greys have no hue, and leaving here also avoids dividing by zero below.
    if (delta <= 0) return 0;
    double hue;
    // Exact comparison works because hi is a copy of one of the three values. The offsets 0, 2 and
    // 4 place each sector around its strongest channel. Magenta has r = b = 1 and g = 0, so it
    // takes the red branch, gets -60 and is returned as 300.
    if (hi == r) hue = 60.0 * std::fmod((g - b) / delta, 6.0);
    else if (hi == g) hue = 60.0 * ((b - r) / delta + 2.0);
    else hue = 60.0 * ((r - g) / delta + 4.0);
    return hue < 0 ? hue + 360.0 : hue;
}

double FlxColor::getSaturation() const {
    double hi = std::max({getRed(), getGreen(), getBlue()}) / 255.0;
    double lo = std::min({getRed(), getGreen(), getBlue()}) / 255.0;
    // Black has no largest channel to divide by, so its saturation is defined as 0.
    return hi <= 0 ? 0 : (hi - lo) / hi;
}

double FlxColor::getBrightness() const { return std::max({getRed(), getGreen(), getBlue()}) / 255.0; }

// A grey has saturation 0, so setting its hue leaves it the same grey; the new hue is not
// remembered.
void FlxColor::setHue(double hue) { *this = fromHSB(hue, getSaturation(), getBrightness(), getAlphaFloat()); }
// A grey reports hue 0, so raising its saturation turns it red: 0xFF808080 with saturation 1
// becomes 0xFF800000.
void FlxColor::setSaturation(double saturation) {
    *this = fromHSB(getHue(), saturation, getBrightness(), getAlphaFloat());
}
void FlxColor::setBrightness(double brightness) {
    *this = fromHSB(getHue(), getSaturation(), brightness, getAlphaFloat());
}

}  // namespace flixel

// ---- Reflection: scripts see colours as Ints (the signed reading of the bits).

namespace flixel {

void FlxColor::reflect(rt::ClassBuilder<FlxColor>& c) {
    struct Named {
        const char* name;
        FlxColor color;
    };
    static const Named constants[] = {
        {"TRANSPARENT", TRANSPARENT}, {"WHITE", WHITE}, {"GRAY", GRAY},     {"BLACK", BLACK},     {"GREEN", GREEN},
        {"LIME", LIME},               {"YELLOW", YELLOW}, {"ORANGE", ORANGE}, {"RED", RED},       {"PURPLE", PURPLE},
        {"BLUE", BLUE},               {"BROWN", BROWN}, {"PINK", PINK},     {"MAGENTA", MAGENTA}, {"CYAN", CYAN},
    };
    for (const Named& n : constants) {
        std::int32_t value = n.color.toInt();
        // The Int is captured by value because the getter is kept after the loop variable is gone.
        c.staticProperty(n.name, [value] { return value; });
    }
    c.staticMethod(
         "fromRGB", [](int r, int g, int b, int a) { return fromRGB(r, g, b, a).toInt(); }, rt::defaults(255))
        .staticMethod(
            "fromRGBFloat", [](double r, double g, double b, double a) { return fromRGBFloat(r, g, b, a).toInt(); },
            rt::defaults(1.0))
        .staticMethod(
            "fromHSB", [](double h, double s, double b, double a) { return fromHSB(h, s, b, a).toInt(); },
            rt::defaults(1.0))
        .staticMethod("fromInt", [](std::int32_t v) { return v; })
        .staticMethod("fromString",
                      [](const std::string& text) {
                          auto color = fromString(text);
                          // Text that does not parse reaches the script as an empty Value rather
                          // than as colour 0, which is TRANSPARENT.
                          return color ? rt::Value(color->toInt()) : rt::Value();
                      })
        .staticMethod(
            "interpolate",
            [](std::int32_t a, std::int32_t b, double t) { return interpolate(fromInt(a), fromInt(b), t).toInt(); },
            rt::defaults(0.5));
}

}  // namespace flixel
