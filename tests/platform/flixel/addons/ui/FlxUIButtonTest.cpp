/*
 * Checks the button family and what it draws with: built-in images, nine-slice scaling, labels,
 * cameras, and the event and focus calls of FlxUI. Interactive cases add widgets to the screen of
 * a uitest::Harness, feed it pointer input with move, button and click, and read back status,
 * counters and pixels. The image and slicing cases call the drawing functions directly and compare
 * single pixels, because a border or centre pixel is enough to tell whether a region was stretched
 * or kept. Values that scripts can pass, such as grids as text or arrays and sizes beyond the int
 * range, are covered too.
 */
#include "platform/flixel/addons/ui/FlxUIButton.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/addons/ui/FlxUI9SliceSprite.h"
#include "platform/flixel/addons/ui/FlxUIAssets.h"
#include "platform/flixel/addons/ui/FlxUISpriteButton.h"
#include "platform/flixel/addons/ui/StrNameLabel.h"
#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "platform/flixel/ui/FlxButton.h"
#include "runtime/reflect/Reflect.h"
#include "tests/platform/flixel/addons/ui/UIHarness.h"

using namespace flixel;

TEST(FlxUIAssets, BuiltInImagesAreCachedUnderTheirIds) {
    uitest::Harness h;  // starts the engine, which installs the images
    struct Case {
        std::string_view id;
        int w, h;
        int px, py;
        std::uint32_t argb;  // a pixel that tells the image apart
    };
    const Case cases[] = {
        {FlxUIAssets::IMG_BOX, 15, 15, 7, 7, 0xFFFFFFFF},
        {FlxUIAssets::IMG_INVIS, 4, 4, 1, 1, 0x00000000},
        {FlxUIAssets::IMG_HILIGHT, 4, 4, 1, 1, 0xFF3D74D0},
        {FlxUIAssets::IMG_DROPDOWN_MARK, 9, 5, 4, 4, 0xFF303030},
        {FlxUIAssets::IMG_BUTTON_THIN, 18, 54, 9, 9, 0xFFE6E6E6},
        {FlxUIAssets::IMG_BUTTON, 80, 60, 40, 50, 0xFFA8A8A8},
        {FlxUIAssets::IMG_CURSOR_CROSS, 15, 15, 7, 0, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        auto g = FlxG::bitmap->add(rt::Value(std::string(c.id)));
        ASSERT_TRUE(g && g->bitmap) << c.id;
        // The built-in images carry the persist flag, which the cache uses to tell them from
        // graphics it may drop.
        EXPECT_TRUE(g->persist) << c.id;
        EXPECT_EQ(g->width(), c.w) << c.id;
        EXPECT_EQ(g->height(), c.h) << c.id;
        EXPECT_EQ(g->bitmap->getPixel32(c.px, c.py), c.argb) << c.id;
    }
    // Removed from the cache, an image is drawn and cached again on the next use.
    FlxG::bitmap->removeByKey(FlxUIAssets::IMG_BOX);
    // get only looks up, so it returns null after the removal, while add with the same id draws
    // the image anew.
    EXPECT_EQ(FlxG::bitmap->get(FlxUIAssets::IMG_BOX), nullptr);
    auto byId = FlxG::bitmap->add(rt::Value(std::string(FlxUIAssets::IMG_BOX)));
    ASSERT_TRUE(byId && byId->bitmap);
    EXPECT_EQ(byId->bitmap->getPixel32(0, 0), 0xFF808080u);
    FlxG::bitmap->removeByKey(FlxUIAssets::IMG_BOX);
    // This second way in also puts the image back into the cache, and returns the very object
    // cached there rather than a copy. An id that is not built in gives null.
    auto again = FlxUIAssets::graphic(FlxUIAssets::IMG_BOX);
    ASSERT_TRUE(again && again->bitmap);
    EXPECT_EQ(FlxG::bitmap->get(FlxUIAssets::IMG_BOX), again);
    EXPECT_EQ(FlxUIAssets::graphic("flixel/flixel-ui/img/none.png"), nullptr);
}

TEST(Slice9, ParsesGridsAndKeepsCornersWhileStretching) {
    struct Case {
        rt::Value slices;
        int state;
        std::optional<Slice9Grid> grid;
    };
    auto arr = [](std::initializer_list<rt::Value> v) { return rt::Value(std::make_shared<rt::Array>(v)); };
    // A grid is four numbers, as text or as an array. A flat grid serves whichever state is asked
    // for, while in an array of grids the state is the index, and a state past the end takes the
    // last one. Null or fewer than four numbers gives no grid.
    const Case cases[] = {
        {rt::Value("6,6,11,11"), 0, Slice9Grid{6, 6, 11, 11}},
        {arr({1, 1, 3, 3}), 2, Slice9Grid{1, 1, 3, 3}},
        {arr({arr({1, 1, 3, 3}), arr({2, 2, 4, 4})}), 1, Slice9Grid{2, 2, 4, 4}},
        {arr({arr({1, 1, 3, 3}), arr({2, 2, 4, 4})}), 2, Slice9Grid{2, 2, 4, 4}},  // the last serves later states
        {arr({rt::Value("6,6,11,11")}), 0, Slice9Grid{6, 6, 11, 11}},
        {rt::Value("6,6"), 0, std::nullopt},
        {arr({1, 2}), 0, std::nullopt},
        {rt::Value(), 0, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseSlice9(c.slices, c.state), c.grid) << c.slices.toString();

    auto box = FlxUIAssets::draw(FlxUIAssets::IMG_BOX);
    // The grid cuts a border of 1 pixel from the 15 × 15 image. Only the 13 × 13 middle grows, to
    // 38 × 18, so in the 40 × 20 result x 1 to 38 and y 1 to 18 are inside and the rest is border.
    auto big = slice9(*box, 0, 0, 15, 15, 40, 20, {1, 1, 14, 14});
    ASSERT_EQ(big->width(), 40);
    ASSERT_EQ(big->height(), 20);
    const std::uint32_t border = box->getPixel32(0, 0), inside = box->getPixel32(7, 7);
    for (auto [x, y] : {std::pair{0, 0}, {39, 0}, {0, 19}, {39, 19}, {20, 0}, {39, 10}}) EXPECT_EQ(big->getPixel32(x, y), border) << x << "," << y;
    for (auto [x, y] : {std::pair{1, 1}, {38, 18}, {20, 10}}) EXPECT_EQ(big->getPixel32(x, y), inside) << x << "," << y;
}

TEST(FlxButton, ClickNeedsPressAndReleaseOverItOnItsCamera) {
    uitest::Harness h;
    int clicks = 0;
    auto b = std::make_shared<FlxButton>(100, 100, "Go", [&] { ++clicks; });
    h.screen->add(b);
    EXPECT_EQ(b->width.get(), 80);
    EXPECT_EQ(b->height.get(), 20);
    EXPECT_EQ(b->label->text.get(), "Go");

    // The button covers x 100 to 179 and y 100 to 119, so (110, 105) is over it.
    h.move(110, 105);
    h.step();
    EXPECT_EQ(b->status, FlxButton::HIGHLIGHT);
    h.button(true);
    h.step();
    EXPECT_EQ(b->status, FlxButton::PRESSED);
    EXPECT_EQ(clicks, 0);
    h.button(false);
    h.step();
    EXPECT_EQ(clicks, 1);

    // Pressed outside and released over it: no click.
    h.move(10, 10);
    // The press gets an update of its own, so the button sees it begin elsewhere. The pointer then
    // arrives and releases within one update, which must not count as a click.
    h.button(true);
    h.step();
    h.move(110, 105);
    h.button(false);
    h.step();
    EXPECT_EQ(clicks, 1);

    // Hidden: no input at all.
    b->visible = false;
    h.click(110, 105);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->status, FlxButton::NORMAL);
    b->visible = true;

    // On a camera placed at x 400 the same button is hit at 500 on the surface, not at 110.
    auto cam = std::make_shared<FlxCamera>(400, 0, 600, 600);
    // Adding the camera does not move the button to it; setCameras does that.
    FlxG::cameras->add(cam, false);
    b->setCameras({cam});
    // Surface x 110 lies left of the camera at 400 and misses. Surface x 510 is 510 − 400 = 110 in
    // the camera's view, inside the button.
    h.click(110, 105);
    EXPECT_EQ(clicks, 1);
    h.click(510, 105);
    EXPECT_EQ(clicks, 2);
    // Scroll factor 0 keeps it on screen while the camera scrolls.
    cam->scroll->set(300, 0);
    b->scrollFactor->set(0, 0);
    h.click(510, 105);
    EXPECT_EQ(clicks, 3);
}

TEST(FlxUIButton, NineSliceStatesResizeAndLabelColours) {
    uitest::Harness h;
    // One image for each state, in the order normal, highlight, pressed; the last two share a
    // picture.
    auto imgs = std::make_shared<rt::Array>(std::initializer_list<rt::Value>{
        rt::Value(std::string(FlxUIAssets::IMG_INVIS)), rt::Value(std::string(FlxUIAssets::IMG_HILIGHT)),
        rt::Value(std::string(FlxUIAssets::IMG_HILIGHT))});
    auto grid = std::make_shared<rt::Array>(std::initializer_list<rt::Value>{1, 1, 3, 3});
    auto slices = std::make_shared<rt::Array>(std::initializer_list<rt::Value>{rt::Value(grid), rt::Value(grid), rt::Value(grid)});
    int ups = 0;
    auto b = std::make_shared<FlxUIButton>(0, 0, "Row");
    b->onUp->callback = [&] { ++ups; };
    b->loadGraphicSlice9(rt::Value(imgs), 120, 20, rt::Value(slices));
    b->up_color = static_cast<std::int32_t>(0xFF000000);
    b->over_color = b->down_color = static_cast<std::int32_t>(0xFFFFFFFF);
    // Resizing must slice the source images again at 118 × 19 and keep one frame for each of the
    // three states, not scale or drop the pictures made at 120 × 20.
    b->resize(118, 19);
    EXPECT_EQ(b->width.get(), 118);
    EXPECT_EQ(b->height.get(), 19);
    ASSERT_EQ(b->frames.get()->numFrames(), 3);
    h.screen->add(b);
    h.move(300, 300);  // the pointer starts away from the button, whatever ran before
    h.step();
    EXPECT_EQ(b->getPixel32(50, 10), 0x00000000u);  // normal: invisible
    // The mask leaves out the alpha byte, so only red, green and blue are compared.
    EXPECT_EQ(b->label->color.get() & 0xFFFFFF, 0x000000);
    h.move(50, 10);
    h.step();
    EXPECT_EQ(b->getPixel32(50, 10), 0xFF3D74D0u);  // highlight
    EXPECT_EQ(b->label->color.get() & 0xFFFFFF, 0xFFFFFF);
    EXPECT_EQ(b->label->fieldWidth.get(), 118);
    h.click(50, 10);
    EXPECT_EQ(ups, 1);
    // By name: the same members.
    rt::Value v(std::static_pointer_cast<rt::Object>(b));
    EXPECT_EQ(rt::getField(v, "width").toFloat(), 118);
    rt::setField(v, "name", rt::Value("id7"));
    EXPECT_EQ(b->name, "id7");
    EXPECT_TRUE(rt::getField(rt::getField(v, "label"), "text").asString() == "Row");
}

TEST(FlxUISpriteButton, HeaderArrowStaysRightWhileTheHitBoxSpansTheHeader) {
    uitest::Harness h;
    int clicks = 0;
    // The arrow image is the button's label, so it is placed by labelOffsets and not by the text
    // layout.
    auto b = std::make_shared<FlxUISpriteButton>(0, 0, rt::Value(std::string(FlxUIAssets::IMG_DROPDOWN_MARK)),
                                                 [&] { ++clicks; });
    ASSERT_TRUE(b->label);
    // The source image is 18 × 54, three states of 18 × 18 one above the other, which is why the
    // state size is passed along with the slices.
    b->loadGraphicSlice9(rt::Value(std::make_shared<rt::Array>(std::initializer_list<rt::Value>{
                             rt::Value(std::string(FlxUIAssets::IMG_BUTTON_THIN))})),
                         80, 20, rt::Value("6,6,11,11"), false, -1, false, 18, 18);
    b->resize(20, 20);
    EXPECT_EQ(b->width.get(), 20);
    // The arrow is centred in the 20 × 20 square.
    EXPECT_EQ(b->labelOffsets[0]->x, 5);
    // The arrow is 9 × 5 and the remainders are rounded down: (20 − 9) / 2 = 5.5 gives 5 across,
    // and (20 − 5) / 2 = 7.5 gives 7 down.
    EXPECT_EQ(b->labelOffsets[0]->y, 7);
    // Widen the hit box to a 120-wide header, keep the picture at the right end.
    b->x = 0;
    b->width = 120;
    // The offset is subtracted when drawing, so −(120 − 20) = −100 moves the 20-wide picture to x
    // 100 while the hit box still starts at 0. The width must be set without changing frameWidth
    // for this to hold.
    b->offset->x = -(120 - b->frameWidth);
    h.screen->add(b);
    // Far left of the picture but inside the widened hit box, so it counts; x 121 below is past
    // the right edge.
    h.click(5, 5);
    EXPECT_EQ(clicks, 1);
    h.click(119, 19);
    EXPECT_EQ(clicks, 2);
    h.click(121, 5);
    EXPECT_EQ(clicks, 2);
}

TEST(FlxUI, EventsReachTheScreenAndFocusBlocksOtherWidgets) {
    uitest::Harness h;
    auto sender = std::make_shared<FlxUIButton>(0, 0, "x");
    // The call names no receiver: the event goes to the current screen, which records it with its
    // sender and data.
    FlxUI::event("click_dropdown", rt::Value(std::static_pointer_cast<rt::Object>(sender)), rt::Value("3"));
    ASSERT_EQ(h.screen->events.size(), 1u);
    EXPECT_EQ(h.screen->events[0].name, "click_dropdown");
    EXPECT_EQ(h.screen->events[0].sender.asObject(), sender);
    EXPECT_EQ(h.screen->events[0].data.asString(), "3");
    // By name, as scripts send it.
    auto cls = rt::resolveClass("flixel.addons.ui.FlxUI");
    ASSERT_TRUE(cls);
    // A null sender is accepted, and the data arrives as the number it was sent as.
    rt::Value args[] = {rt::Value("change_slider"), rt::Value(), rt::Value(1.5)};
    EXPECT_TRUE(rt::callStatic(cls, "event", args).ok());
    ASSERT_EQ(h.screen->events.size(), 2u);
    EXPECT_EQ(h.screen->events[1].data.toFloat(), 1.5);

    int inside = 0, outside = 0;
    auto list = std::make_shared<FlxUIGroup>(0, 0);
    auto row = std::make_shared<FlxUIButton>(0, 0, "row", [&] { ++inside; });
    list->add(row);
    auto under = std::make_shared<FlxUIButton>(200, 0, "under", [&] { ++outside; });
    h.screen->add(under);
    h.screen->add(list);
    // While the list holds the focus, widgets outside it ignore the pointer. The row still answers
    // because it is a member of the focused group, not the focus itself.
    FlxUI::forceFocus(true, list);
    EXPECT_EQ(FlxUI::focus(), list);
    h.click(210, 5);
    h.click(10, 5);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(inside, 1);
    // Released by the widget that took it, after which the button outside works again.
    FlxUI::forceFocus(false, list);
    EXPECT_EQ(FlxUI::focus(), nullptr);
    h.click(210, 5);
    EXPECT_EQ(outside, 1);
}

TEST(FlxUI9SliceSprite, SizedByItsRectangleAndResized) {
    auto rect = std::make_shared<FlxRect>(0, 0, 120, 20);
    // The rectangle gives the size of the panel, not the 15 × 15 of its image.
    FlxUI9SliceSprite panel(3, 4, rt::Value(std::string(FlxUIAssets::IMG_BOX)), rt::Value(std::static_pointer_cast<rt::Object>(rect)),
                            rt::Value(std::make_shared<rt::Array>(std::initializer_list<rt::Value>{1, 1, 14, 14})));
    EXPECT_EQ(panel.width.get(), 120);
    EXPECT_EQ(panel.height.get(), 20);
    EXPECT_EQ(panel.x.get(), 3);
    EXPECT_EQ(panel.getPixel32(119, 10), 0xFF808080u);
    EXPECT_EQ(panel.getPixel32(60, 10), 0xFFFFFFFFu);
    panel.resize(120, 600);
    EXPECT_EQ(panel.height.get(), 600);
    // Row 599 is the last one. It must still be a single border row after the resize, so the panel
    // is built again from its image and not stretched from the 120 × 20 picture.
    EXPECT_EQ(panel.getPixel32(60, 599), 0xFF808080u);
    EXPECT_EQ(rt::getField(rt::Value(std::make_shared<StrNameLabel>("0", "Dad")), "label").asString(), "Dad");
}

TEST(FlxUI9SliceSprite, HugeOrNaNSizesAndGridsFromScriptsStayBounded) {
    auto box = FlxUIAssets::draw(FlxUIAssets::IMG_BOX);
    // Grid numbers out of the int range saturate (and then clamp to the image).
    auto arr = rt::Value(std::make_shared<rt::Array>(std::initializer_list<rt::Value>{1e300, -1e300, std::nan(""), 3.0}));
    // 1e300 becomes the largest int, −1e300 the smallest and NaN becomes 0. The smallest int is
    // written as a difference because 2147483648 does not fit an int literal.
    EXPECT_EQ(parseSlice9(arr), (Slice9Grid{2147483647, -2147483647 - 1, 0, 3}));
    // A picture far larger than any bitmap: only the part inside the destination is computed.
    openfl::BitmapData dest(8, 8, true, 0);
    // The picture spans x −1000000000 to 999999999, so the 8 × 8 destination sees only its
    // stretched middle. A loop over the whole picture would not finish in reasonable time. The
    // second call puts the top left corner at (0, 0), so that pixel is border and (7, 7) is
    // inside.
    slice9Into(dest, -1000000000, 0, *box, 0, 0, 15, 15, 2000000000, 2000000000, {1, 1, 14, 14});
    slice9Into(dest, 0, 0, *box, 0, 0, 15, 15, 2000000000, 2000000000, {1, 1, 14, 14});
    EXPECT_EQ(dest.getPixel32(0, 0), box->getPixel32(0, 0));
    EXPECT_EQ(dest.getPixel32(7, 7), box->getPixel32(7, 7));
    FlxUI9SliceSprite panel(0, 0, rt::Value(std::string(FlxUIAssets::IMG_BOX)));
    // NaN, a huge value and one just above the int range each have to be brought into range before
    // the conversion to int, which is undefined for them. The width must never fall below 1.
    for (double size : {std::nan(""), 1e300, 3e9}) {
        panel.resize(size, 10);
        EXPECT_GE(panel.width.get(), 1) << size;
    }
}
