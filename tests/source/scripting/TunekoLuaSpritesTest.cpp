/*
 * Follows Lua sprites from creation to removal and checks the host functions that place, animate,
 * measure and blend them. The script wraps each host function in a short Lua function, and the
 * tests compare its answers with the C++ objects behind them. A sprite has two separate states:
 * its tag is filed in modchartSprites when it is made, and it joins the screen's member list when
 * it is added. sprite() reads the first and indexOf() the second, so a test can tell a sprite that
 * is merely hidden from one that is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/flixel/FlxG.h"
#include "source/scripting/ModchartSprite.h"
#include "source/gameplay/PlayState.h"
#include "tests/source/support/ScriptFixture.h"

namespace {

using testsupport::ScriptFixture;

// Each function runs one host call so the tests can drive them from C++.
constexpr const char* kSprites = R"(
function make(tag, img) makeLuaSprite(tag, img, 10, 20) end
function graphic(tag, w, h, col) makeGraphic(tag, w, h, col) end
function add(tag, front) addLuaSprite(tag, front) end
function remove(tag, destroy) removeLuaSprite(tag, destroy) end
function exists(tag) return luaSpriteExists(tag) end
function anim(tag, name) addAnimation(tag, name, {0}, 24, true) end
function offset(tag, name, x, y) return addOffset(tag, name, x, y) end
function play(tag, name) return playAnim(tag, name, true) end
function scroll(tag, x, y) setScrollFactor(tag, x, y) end
function camera(tag, cam) return setObjectCamera(tag, cam) end
function center(tag, axes) screenCenter(tag, axes) end
function size(tag, w) setGraphicSize(tag, w) end
function overlap(a, b) return objectsOverlap(a, b) end
function pixel(tag, x, y) return getPixelColor(tag, x, y) end
function blend(tag, name) return setBlendMode(tag, name) end
)";

class TunekoLuaSpritesTest : public ScriptFixture {
protected:
    std::shared_ptr<PlayState> screen;
    TunekoLuaRef script;
    void start() {
        screen = play(makeChart({{}}));
        script = screen->loadLuaScript(write("sprites.lua", kSprites));
        ASSERT_NE(script->lua, nullptr);
    }
    // Expects the tag as it is filed, which is without dots: "my.sprite" is found as "mysprite".
    std::shared_ptr<ModchartSprite> sprite(const std::string& tag) {
        return screen->modchartSprites->get(tag).asObjectOf<ModchartSprite>();
    }
    // Position in the screen's member list, or -1 for an object that is not on the screen.
    int indexOf(const flixel::FlxBasicRef& b) { return screen->indexOfBasic(b); }
};

TEST_F(TunekoLuaSpritesTest, TagsLiveFromMakeToRemoval) {
    start();
    script->call("make", {"my.sprite", ""});
    ASSERT_TRUE(screen->modchartSprites->has("mysprite"));
    // Holding the object keeps it comparable after its tag has passed to another sprite.
    auto first = sprite("mysprite");
    EXPECT_DOUBLE_EQ(first->x, 10);
    EXPECT_EQ(indexOf(first), -1);  // not shown before it is added

    // Added once; a new sprite under the tag takes the old one off the screen.
    script->call("add", {"mysprite", true});
    script->call("add", {"mysprite", true});
    EXPECT_EQ(std::count(screen->members.begin(), screen->members.end(), first), 1);
    // With front true the sprite goes to the end of the list, after everything already on the
    // screen.
    EXPECT_EQ(indexOf(first), screen->length() - 1);
    script->call("make", {"mysprite", ""});
    EXPECT_EQ(indexOf(first), -1);
    EXPECT_NE(sprite("mysprite"), first);

    // Removed without destroy it keeps its tag and can be shown again; with destroy it is gone.
    auto second = sprite("mysprite");
    script->call("add", {"mysprite", true});
    script->call("remove", {"mysprite", false});
    EXPECT_EQ(indexOf(second), -1);
    EXPECT_EQ(script->call("exists", {"mysprite"}), rt::Value(true));
    script->call("add", {"mysprite", true});
    EXPECT_NE(indexOf(second), -1);
    // Without a second argument the sprite is destroyed as well, so leaving it out differs from
    // passing false.
    script->call("remove", {"mysprite"});
    EXPECT_EQ(indexOf(second), -1);
    EXPECT_EQ(script->call("exists", {"mysprite"}), rt::Value(false));
}

TEST_F(TunekoLuaSpritesTest, BehindTheCharactersFollowsTheGroupOrder) {
    start();
    // The groups in the stage's order, then dad, boyfriend, girlfriend: the sprite goes just
    // before the girlfriend group unless the boyfriend group comes first, where it goes before that.
    struct Case {
        const char* name;
        bool reorder;
    };
    for (const Case& c : {Case{"stage", false}, Case{"reordered", true}}) {
        SCOPED_TRACE(c.name);
        if (c.reorder) {
            // The true takes the slot out along with the group. An empty slot left in the list
            // could be filled by a later add and upset the order being built here.
            for (auto g : {screen->gfGroup, screen->dadGroup, screen->boyfriendGroup}) screen->remove(g, true);
            for (auto g : {screen->dadGroup, screen->boyfriendGroup, screen->gfGroup}) screen->add(g);
        }
        // Both rounds use the same screen, and making a sprite under a used tag would take the
        // first round's sprite off it.
        const std::string tag = std::string("behind") + c.name;
        script->call("make", {tag, ""});
        script->call("add", {tag, false});
        // Read after the insertion, when the sprite has already pushed the groups behind it one
        // place on. Reordered, with dad at 10, the sprite is at 11, boyfriend at 12 and girlfriend
        // at 13: min(13, 12) - 1 = 11.
        const int gf = indexOf(screen->gfGroup), bf = indexOf(screen->boyfriendGroup), dad = indexOf(screen->dadGroup);
        EXPECT_EQ(indexOf(sprite(tag)), std::min(gf, bf) - 1);
        if (c.reorder) {
            // Dad's group comes first in this order, yet the sprite goes after it: his position
            // plays no part in the choice.
            EXPECT_GT(indexOf(sprite(tag)), dad);
        }
    }
}

TEST_F(TunekoLuaSpritesTest, AnimationsStartAtOnceAndPlayWithTheirOffsets) {
    start();
    script->call("make", {"dot", ""});
    script->call("graphic", {"dot", 4, 4, "FF0000"});
    script->call("anim", {"dot", "idle"});
    auto dot = sprite("dot");
    EXPECT_EQ(dot->animation->name(), "idle");
    script->call("anim", {"dot", "left"});
    // The first animation added starts by itself; a later one waits until it is played.
    EXPECT_EQ(dot->animation->name(), "idle");
    EXPECT_EQ(script->call("offset", {"dot", "left", 5, 6}), rt::Value(true));
    EXPECT_EQ(script->call("offset", {"nobody", "left", 5, 6}), rt::Value(false));
    // The rows build on each other: the offset of 5 set by "left" is what the two later rows still
    // expect, so their order matters.
    struct Step {
        const char* anim;
        const char* playing;
        double offsetX;
    };
    // An animation without an offset keeps the last one; an unknown name changes nothing.
    for (const Step& s : {Step{"left", "left", 5}, Step{"idle", "idle", 5}, Step{"missing", "idle", 5}}) {
        // The animation's name lands in the tag parameter here, and no sprite is filed under it.
        EXPECT_EQ(script->call("play", {s.anim}), rt::Value(false)) << "no tag given";
        // The answer tells whether the sprite was found, not the animation, so "missing" gives
        // true as well.
        EXPECT_EQ(script->call("play", {"dot", s.anim}), rt::Value(true)) << s.anim;
        EXPECT_EQ(dot->animation->name(), s.playing);
        EXPECT_DOUBLE_EQ(dot->offset->x, s.offsetX);
    }
    // Compared as unsigned, because an opaque colour is negative as a signed 32-bit number.
    EXPECT_EQ(static_cast<std::uint32_t>(rt::toInt(script->call("pixel", {"dot", 1, 1}))), 0xFFFF0000u);
    EXPECT_EQ(rt::toInt(script->call("pixel", {"nobody", 1, 1})), 0);
}

TEST_F(TunekoLuaSpritesTest, DisplayFunctionsFindTheirObjects) {
    start();
    // Needed for the last check, as the messages about unknown objects show only in debug mode.
    script->set("luaDebugMode", true);
    script->call("make", {"box", ""});
    script->call("graphic", {"box", 100, 50, "00FF00"});
    auto box = sprite("box");
    script->call("scroll", {"box", 0.5, 0.25});
    EXPECT_DOUBLE_EQ(box->scrollFactor->x, 0.5);
    EXPECT_DOUBLE_EQ(box->scrollFactor->y, 0.25);

    // Short and full camera names both work. Empty and unknown names fall back to camGame, and the
    // call still answers true.
    const std::pair<const char*, flixel::FlxCameraRef> cameras[] = {
        {"hud", screen->camHUD}, {"camHUD", screen->camHUD}, {"", screen->camGame}, {"what", screen->camGame}};
    for (const auto& [name, cam] : cameras) {
        EXPECT_EQ(script->call("camera", {"box", name}), rt::Value(true));
        EXPECT_EQ(box->getCameras().front(), cam) << name;
    }
    // Centring by axes text: a capital X centres horizontally only.
    box->setPosition(1, 2);
    // x becomes half of what the 100 pixel wide box leaves free, while y keeps the 2 set just
    // before.
    script->call("center", {"box", "X"});
    EXPECT_DOUBLE_EQ(box->x, (flixel::FlxG::width - 100) / 2.0);
    EXPECT_DOUBLE_EQ(box->y, 2);
    // Without axes both directions are centred. x was centred already, so y is the one that shows
    // it.
    script->call("center", {"box"});
    EXPECT_DOUBLE_EQ(box->y, (flixel::FlxG::height - 50) / 2.0);
    // Only the width: the height follows the aspect ratio.
    script->call("size", {"box", 200});
    // 200 / 100 gives a scale of 2 for both axes, and the hitbox follows: 50 * 2 = 100.
    EXPECT_DOUBLE_EQ(box->scale->y, 2);
    EXPECT_DOUBLE_EQ(box->height, 100);

    EXPECT_EQ(script->call("overlap", {"box", "nobody"}), rt::Value(false));
    script->call("make", {"other", ""});
    script->call("graphic", {"other", 10, 10, "00FF00"});
    // The box now measures 200 by 100, so a 10 by 10 sprite placed 5 pixels in lies wholly inside
    // it.
    sprite("other")->setPosition(box->x + 5, box->y + 5);
    EXPECT_EQ(script->call("overlap", {"box", "other"}), rt::Value(true));
    // The name is trimmed and its case ignored.
    EXPECT_EQ(script->call("blend", {"box", " ADD "}), rt::Value(true));
    EXPECT_EQ(box->blend, backend::BlendMode::Add);

    // Only the two calls below should be in the list, not lines from the calls before.
    screen->luaDebugGroup->members.clear();
    EXPECT_EQ(script->call("camera", {"nobody", "hud"}), rt::Value(false));
    script->call("size", {"nobody", 5});
    // Newest first, so the size call, made second, is on top.
    EXPECT_EQ(testing::PrintToString(debugLines(screen)), testing::PrintToString(std::vector<std::string>{"setGraphicSize: Couldnt find object: nobody",
                                                             "setObjectCamera: Object nobody doesn't exist!"}));

}

}  // namespace
