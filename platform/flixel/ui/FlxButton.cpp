/*
 * Gives the push button its text label and default picture. The public constructor makes the text,
 * hands it to the protected constructor, which places it, and then loads the image. The label is
 * held twice, as label for text access and as label_ for the base class to position and draw, so
 * both must be set together.
 */
#include "platform/flixel/ui/FlxButton.h"

#include "platform/flixel/addons/ui/FlxUIAssets.h"

namespace flixel {

FlxButton::FlxButton(double x, double y, const std::string& text, std::function<void()> onClick)
    : FlxButton(x, y, text.empty() ? nullptr : makeLabel(std::make_shared<FlxText>(0, 0, 80, text)), std::move(onClick)) {
    loadGraphic(rt::Value(FlxUIAssets::graphic(FlxUIAssets::IMG_BUTTON)), true, 80, 20);
    showStatusFrame();
}

FlxButton::FlxButton(double x, double y, FlxTextRef text, std::function<void()> onClick)
    : FlxTypedButton(x, y, std::move(onClick)), label(std::move(text)) {
    label_ = label;
    labelOffsets[0]->set(0, 3);
    labelOffsets[1]->set(0, 3);
    // The pressed label sits one pixel lower than in the other states, 4 against 3.
    labelOffsets[2]->set(0, 4);
    syncLabel();
}

FlxTextRef FlxButton::makeLabel(FlxTextRef text) {
    text->setFormat("", 8, static_cast<std::int32_t>(0xFF333333), "center");
    return text;
}

void FlxButton::setText(const std::string& text) {
    // Without a label, the first text makes one as wide as the button is now, not the default 80.
    if (!label) {
        label = makeLabel(std::make_shared<FlxText>(0, 0, width.get(), text));
        label_ = label;
        syncLabel();
        return;
    }
    label->text = text;
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxButton::reflect(rt::ClassBuilder<FlxButton>& c) {
    c.base<FlxTypedButton>()
        .constructor<double, double, std::string, std::function<void()>>({"X", "Y", "Text", "OnClick"},
                                                                          rt::defaults(0, 0, "", rt::Value()))
        .property("label", [](FlxButton& b) { return b.label; })
        .property("text", &FlxButton::getText, [](FlxButton& b, const std::string& t) { b.setText(t); });
}

}  // namespace flixel
