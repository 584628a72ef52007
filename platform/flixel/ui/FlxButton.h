// FlxButton: a push button with a text label, clicked with the left mouse button. Default look:
// the built-in 80 × 20 button image with its three states and a centred 8-pixel dark label.
#pragma once

#include <functional>
#include <string>

#include "platform/flixel/text/FlxText.h"
#include "platform/flixel/ui/FlxTypedButton.h"

namespace flixel {

class FlxButton : public FlxTypedButton {
    RT_CLASS(FlxButton, "flixel.ui.FlxButton")
    // A button at ([x], [y]) labelled [text]; [onClick] runs on each click.
    explicit FlxButton(double x = 0, double y = 0, const std::string& text = "", std::function<void()> onClick = nullptr);

    // The label (null for a button made without text); its text and colour may be changed.
    FlxTextRef label;

    // The label's text, or "" without a label.
    std::string getText() const { return label ? label->text.get() : std::string(); }
    void setText(const std::string& text);

protected:
    // For subclasses that make their own label ([label] null: no label).
    FlxButton(double x, double y, FlxTextRef label, std::function<void()> onClick);
    // The default label: 80 wide, 8 pixels, dark grey, centred.
    static FlxTextRef makeLabel(FlxTextRef text);
};

using FlxButtonRef = std::shared_ptr<FlxButton>;

}  // namespace flixel
