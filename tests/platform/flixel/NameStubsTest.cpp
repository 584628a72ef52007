// Classes kept only so scripts and editors that name them find them: each resolves by its full
// name, builds (instance classes, with and without their arguments) and is of its base type;
// FlxAssets.GraphicCursorCross names the built-in cross cursor, which loads as an image.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/addons/ui/FlxUIAssets.h"
#include "platform/flixel/system/GameHost.h"
#include "runtime/reflect/Reflect.h"

TEST(NameStubs, EachNameResolves) {
    platform::registerClasses();
    flixel::GameHost host;
    struct Row {
        const char* className;
        const char* base;                      // null: a static class
        std::vector<rt::Value> args;  // a full argument list, besides the empty one
    };
    const rt::Value cross(std::string(flixel::FlxUIAssets::IMG_CURSOR_CROSS));
    const Row rows[] = {
        {"flixel.addons.display.FlxBackdrop", "flixel.FlxSprite", {cross, rt::Value(), 0, 0}},
        {"flixel.addons.ui.FlxUISlider", "flixel.addons.ui.FlxUIGroup",
         {rt::Value(), "value", 10, 20, 0, 1, 100, 15, 3, 0, 0}},
        {"flixel.addons.ui.FlxUITooltip", "flixel.addons.ui.FlxUIGroup", {100, 50, rt::Value(), rt::Value()}},
        {"flixel.system.FlxAssets", nullptr, {}},
    };
    for (const auto& r : rows) {
        const rt::ClassInfo* cls = rt::resolveClass(r.className);
        ASSERT_NE(cls, nullptr) << r.className;
        if (!r.base) continue;
        for (const auto& args : {std::vector<rt::Value>{}, r.args}) {
            auto made = rt::createInstance(r.className, args);
            ASSERT_TRUE(made.ok()) << r.className << " with " << args.size() << " arguments";
            EXPECT_TRUE(rt::isOfType(made.value, rt::resolveClass(r.base))) << r.className;
        }
    }
    rt::Value id = rt::getStatic(rt::resolveClass("flixel.system.FlxAssets"), "GraphicCursorCross");
    EXPECT_EQ(id, rt::Value("flixel/images/cursor/cross.png"));
    auto sprite = std::make_shared<flixel::FlxSprite>();
    sprite->loadGraphic(id);
    EXPECT_EQ(sprite->frameWidth, 15);
    // The slider stub stands where it is placed, and a backdrop shows its graphic as a sprite would.
    auto slider = rt::createInstance("flixel.addons.ui.FlxUISlider", rows[1].args);
    EXPECT_EQ(rt::getField(slider.value, "x"), rt::Value(10.0));
    auto backdrop = rt::createInstance("flixel.addons.display.FlxBackdrop", std::vector<rt::Value>{cross});
    EXPECT_EQ(rt::getField(backdrop.value, "frameWidth"), rt::Value(15));
}
