// FlxColor: a 32-bit ARGB colour (0xAARRGGBB) with channel, hue/saturation/brightness access,
// named constants, parsing and interpolation. Scripts see colours as plain Ints: at the
// reflection and Lua boundary a colour is the signed 32-bit reading of its bits, so 0xFFFF0000
// arrives as -65536 (toInt) and any Int converts back without loss.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/reflect/ClassDecl.h"

namespace flixel {

class FlxColor {
    RT_STATIC_CLASS(FlxColor, "flixel.util.FlxColor")

    // [argb] is 0xAARRGGBB; a negative Int converts through its two's complement bits.
    constexpr FlxColor(std::uint32_t argb = 0) : argb_(argb) {}

    // The bits as a signed 32-bit Int, the form scripts and reflection use.
    constexpr std::int32_t toInt() const { return static_cast<std::int32_t>(argb_); }
    constexpr std::uint32_t argb() const { return argb_; }
    static constexpr FlxColor fromInt(std::int32_t value) { return FlxColor(static_cast<std::uint32_t>(value)); }

    friend constexpr bool operator==(FlxColor a, FlxColor b) { return a.argb_ == b.argb_; }

    // ---- Named colours (opaque except TRANSPARENT)
    static const FlxColor TRANSPARENT, WHITE, GRAY, BLACK, GREEN, LIME, YELLOW, ORANGE, RED, PURPLE,
        BLUE, BROWN, PINK, MAGENTA, CYAN;

    // ---- Construction. Channels are clamped: 0..255 for ints, 0..1 for floats.
    static FlxColor fromRGB(int red, int green, int blue, int alpha = 255);
    static FlxColor fromRGBFloat(double red, double green, double blue, double alpha = 1);
    // [hue] in degrees (wrapped into 0..360), [saturation] and [brightness] 0..1 (clamped).
    static FlxColor fromHSB(double hue, double saturation, double brightness, double alpha = 1);
    // "#RRGGBB", "#AARRGGBB", "0xRRGGBB", "0xAARRGGBB" (six digits are opaque) or a constant's
    // name in any case ("red", "WHITE"); nullopt for anything else.
    static std::optional<FlxColor> fromString(std::string_view text);
    // Each channel moved from [from] towards [to] by [factor] (0..1, clamped), truncated.
    static FlxColor interpolate(FlxColor from, FlxColor to, double factor = 0.5);

    // ---- Channels, 0..255; setters clamp.
    int getRed() const { return static_cast<int>((argb_ >> 16) & 0xFF); }
    int getGreen() const { return static_cast<int>((argb_ >> 8) & 0xFF); }
    int getBlue() const { return static_cast<int>(argb_ & 0xFF); }
    int getAlpha() const { return static_cast<int>(argb_ >> 24); }
    void setRed(int value);
    void setGreen(int value);
    void setBlue(int value);
    void setAlpha(int value);

    // ---- Channels as 0..1 floats; setters clamp and round to the nearest step.
    double getRedFloat() const { return getRed() / 255.0; }
    double getGreenFloat() const { return getGreen() / 255.0; }
    double getBlueFloat() const { return getBlue() / 255.0; }
    double getAlphaFloat() const { return getAlpha() / 255.0; }
    void setRedFloat(double value);
    void setGreenFloat(double value);
    void setBlueFloat(double value);
    void setAlphaFloat(double value);

    // ---- Hue (degrees 0..360, 0 for greys), saturation and brightness (0..1). Setters keep the
    // other two components and the alpha.
    double getHue() const;
    double getSaturation() const;
    double getBrightness() const;
    void setHue(double hue);
    void setSaturation(double saturation);
    void setBrightness(double brightness);

private:
    void setChannel(int shift, int value);
    std::uint32_t argb_;
};

inline constexpr FlxColor FlxColor::TRANSPARENT{0x00000000};
inline constexpr FlxColor FlxColor::WHITE{0xFFFFFFFF};
inline constexpr FlxColor FlxColor::GRAY{0xFF808080};
inline constexpr FlxColor FlxColor::BLACK{0xFF000000};
inline constexpr FlxColor FlxColor::GREEN{0xFF008000};
inline constexpr FlxColor FlxColor::LIME{0xFF00FF00};
inline constexpr FlxColor FlxColor::YELLOW{0xFFFFFF00};
inline constexpr FlxColor FlxColor::ORANGE{0xFFFFA500};
inline constexpr FlxColor FlxColor::RED{0xFFFF0000};
inline constexpr FlxColor FlxColor::PURPLE{0xFF800080};
inline constexpr FlxColor FlxColor::BLUE{0xFF0000FF};
inline constexpr FlxColor FlxColor::BROWN{0xFF8B4513};
inline constexpr FlxColor FlxColor::PINK{0xFFFFC0CB};
inline constexpr FlxColor FlxColor::MAGENTA{0xFFFF00FF};
inline constexpr FlxColor FlxColor::CYAN{0xFF00FFFF};

}  // namespace flixel
