/*
 * Builds a header from three parts, each either handed in or made here, and puts them in one group
 * so that they move and draw together. The background is settled first, because the button and the
 * text take their sizes from it. Members draw in the order they are added, so the text ends up on
 * top.
 */
#include "source/widgets/FlxUIDropDownHeader.h"

#include <cmath>

#include "platform/flixel/addons/ui/FlxUI9SliceSprite.h"
#include "platform/flixel/addons/ui/FlxUIAssets.h"
#include "platform/openfl/geom/Rectangle.h"

using namespace flixel;

namespace {

rt::Value intList(std::initializer_list<int> values) {
    auto a = std::make_shared<rt::Array>();
    for (int v : values) a->push_back(rt::Value(v));
    return rt::Value(a);
}

}  // namespace

FlxUIDropDownHeader::FlxUIDropDownHeader(double width, FlxSpriteRef bg, FlxUITextRef txt, FlxUISpriteButtonRef btn)
    : FlxUIGroup(0, 0), background(std::move(bg)), text(std::move(txt)), button(std::move(btn)) {
    if (!background)
        background = std::make_shared<FlxUI9SliceSprite>(
            0, 0, rt::Value(std::string(FlxUIAssets::IMG_BOX)),
            rt::Value(std::make_shared<openfl::Rectangle>(0, 0, width, 20)), intList({1, 1, 14, 14}));
    if (!button) {
        button = std::make_shared<FlxUISpriteButton>(0, 0, rt::Value(std::string(FlxUIAssets::IMG_DROPDOWN_MARK)));
        auto images = std::make_shared<rt::Array>();
        images->push_back(rt::Value(std::string(FlxUIAssets::IMG_BUTTON_THIN)));
        auto slices = std::make_shared<rt::Array>();
        slices->push_back(rt::Value("6,6,11,11"));
        button->loadGraphicSlice9(rt::Value(images), 80, 20, rt::Value(slices), false, -1, false, 18, 18);
    }
    // The arrow is a square at the right end of the background; then the hit box is widened to
    // the whole header while the picture and the arrow label are shifted back to the right end.
    button->resize(background->height, background->height);
    button->x = background->x + background->width - button->width;
    button->width = width;
    // Flixel draws a sprite at its position minus its offset, so lowering the offset moves the
    // picture right while the hit box stays. With a width of 120, a 20-pixel arrow frame and an
    // offset of 0, the offset becomes -100 and the arrow covers pixels 100 to 119.
    button->offset->x -= width - button->frameWidth;
    button->x = offset->x;
    if (button->label) button->label->offset->x += button->offset->x;

    // The text field gets a whole number of pixels: a background 120.5 wide gives 120.
    if (!text) text = std::make_shared<FlxUIText>(0, 0, std::floor(background->width));
    text->setPosition(2, 4);
    text->color = static_cast<std::int32_t>(0xFF000000);

    add(background);
    add(button);
    add(text);
}

void FlxUIDropDownHeader::destroy() {
    // Parts handed in by the caller are destroyed here too. The references are cleared last, so a
    // second call skips the parts.
    FlxUIGroup::destroy();
    if (background) background->destroy();
    if (text) text->destroy();
    if (button) button->destroy();
    background = nullptr;
    text = nullptr;
    button = nullptr;
}

#include "runtime/reflect/ClassBuilder.h"

// The three parts default to null here, which makes the constructor build its own.
void FlxUIDropDownHeader::reflect(rt::ClassBuilder<FlxUIDropDownHeader>& c) {
    c.base<FlxUIGroup>()
        .constructor<double, FlxSpriteRef, FlxUITextRef, FlxUISpriteButtonRef>(
            {"width", "background", "text", "button"}, rt::defaults(120, rt::Value(), rt::Value(), rt::Value()))
        .field("background", &FlxUIDropDownHeader::background)
        .field("text", &FlxUIDropDownHeader::text)
        .field("button", &FlxUIDropDownHeader::button);
}
