// The reflect lines the widget kit's buttons share (FlxUIButton, FlxUISpriteButton): id, event
// broadcasting, per-status label colours, nine-slice skinning, resize and label centring.
// Included by reflect() blocks only.
#pragma once

#include "platform/flixel/ui/FlxTypedButton.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

// Called from a button class's reflect with its own builder, after the base and constructor are
// registered. T must derive from FlxTypedButton, whose members are bound here.
template <class T>
void reflectUIButton(rt::ClassBuilder<T>& c) {
    // Registers one optional colour: scripts read null when it is unset, and writing anything but
    // a number clears it. The accessors copy the member pointer, so they stay valid after this
    // function returns.
    auto colorProp = [&c](std::string_view name, std::optional<std::int32_t> FlxTypedButton::*member) {
        c.property(name,
                   [member](T& b) { return (b.*member) ? rt::Value(*(b.*member)) : rt::Value(); },
                   [member](T& b, const rt::Value& v) {
                       // The step through 64 bits lets an unsigned colour wrap to its signed form:
                       // 0xFFFF0000 arrives as 4294901760 and is stored as -65536.
                       if (v.isNumber()) b.*member = static_cast<std::int32_t>(static_cast<std::int64_t>(v.toFloat()));
                       else b.*member = std::nullopt;
                   });
    };
    c.field("name", &FlxTypedButton::name).field("broadcastToFlxUI", &FlxTypedButton::broadcastToFlxUI);
    c.field("params", &FlxTypedButton::params);
    colorProp("up_color", &FlxTypedButton::up_color);
    colorProp("over_color", &FlxTypedButton::over_color);
    colorProp("down_color", &FlxTypedButton::down_color);
    c.method("loadGraphicSlice9",
             [](T& b, const rt::Value& imgs, int w, int h, const rt::Value& slices, bool tile, double ratio,
                bool toggle, int srcW, int srcH) {
                 // Defaults belong to the script binding and are filled in by position, so they
                 // must keep the order of the lambda's parameters.
                 b.loadGraphicSlice9(imgs, w, h, slices, tile, ratio, toggle, srcW, srcH);
             },
             rt::defaults(rt::Value(), 80, 20, rt::Value(), false, -1, false, 0, 0))
        .method("resize", [](T& b, double w, double h) { b.resize(w, h); })
        .method("autoCenterLabel", [](T& b) { b.autoCenterLabel(); })
        .method("setAllLabelOffsets", [](T& b, double x, double y) { b.setAllLabelOffsets(x, y); });
}

}  // namespace flixel
