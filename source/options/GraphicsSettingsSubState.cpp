/*
 * Sets up the quality rows and gives two of them handlers that apply a change at once:
 * anti-aliasing to the sprites on this page, and the frame rate to the running game. The handlers
 * take no value; they read the setting back from ClientPrefs, so it must be written before they
 * run.
 */
#include "source/options/GraphicsSettingsSubState.h"

#include "platform/flixel/FlxG.h"
#include "source/shell/ClientPrefs.h"

namespace options {

GraphicsSettingsSubState::GraphicsSettingsSubState() : BaseOptionsMenu(Deferred{}) {
    title = "Graphics";
    rpcTitle = "Graphics Settings Menu";
    // The rows' handlers run only while the page is alive.
    std::weak_ptr<const bool> alive = lifeToken_;

    addOption(std::make_shared<Option>(
        "Low Quality", rt::Value("If checked, disables some background details,\ndecreases loading times and improves performance."),
        "lowQuality", rt::Value("bool"), rt::Value(false)));

    auto antialiasing = std::make_shared<Option>(
        "Anti-Aliasing", rt::Value("If unchecked, disables anti-aliasing, increases performance\nat the cost of sharper visuals."),
        "globalAntialiasing", rt::Value("bool"), rt::Value(true));
    antialiasing->showBoyfriend = true;
    // The token is held weakly on purpose: a strong copy would keep it alive, and the test would
    // pass even after the page was gone.
    antialiasing->onChange = [this, alive] {
        if (alive.lock()) onChangeAntiAliasing();
    };
    addOption(antialiasing);

    addOption(std::make_shared<Option>(
        "Shaders", rt::Value("If unchecked, disables shaders.\nIt's used for some visual effects, and also CPU intensive for weaker PCs."),
        "shaders", rt::Value("bool"), rt::Value(true)));

    auto framerate = std::make_shared<Option>("Framerate", rt::Value("Pretty self explanatory, isn't it?"), "framerate",
                                              rt::Value("int"), rt::Value(60));
    // The lower bound equals the default of 60, so this row can only raise the rate above it.
    framerate->minValue = 60;
    framerate->maxValue = 240;
    framerate->displayFormat = "%v FPS";
    framerate->onChange = [this, alive] {
        if (alive.lock()) onChangeFramerate();
    };
    addOption(framerate);

    buildPage();
}

void GraphicsSettingsSubState::onChangeFramerate() {
    const std::int32_t fps = ClientPrefs::framerate;
    // Going from 60 to 240, updates reach 240 while draws are still at 60; going back, draws drop
    // to 60 first. An equal value takes the second branch and changes nothing.
    if (fps > flixel::FlxG::getDrawFramerate()) {
        flixel::FlxG::setUpdateFramerate(fps);
        flixel::FlxG::setDrawFramerate(fps);
    } else {
        flixel::FlxG::setDrawFramerate(fps);
        flixel::FlxG::setUpdateFramerate(fps);
    }
}

void GraphicsSettingsSubState::onChangeAntiAliasing() {
    for (const auto& member : members) {
        auto sprite = std::dynamic_pointer_cast<flixel::FlxSprite>(member);
        // FlxText is itself a sprite, so the first cast lets it through and the second test is
        // needed to leave it out.
        if (sprite && !std::dynamic_pointer_cast<flixel::FlxText>(member))
            sprite->antialiasing = ClientPrefs::globalAntialiasing;
    }
}

}  // namespace options

#include "runtime/reflect/ClassBuilder.h"

void options::GraphicsSettingsSubState::reflect(rt::ClassBuilder<GraphicsSettingsSubState>& c) {
    c.base<BaseOptionsMenu>()
        .constructor<>()
        .method("onChangeFramerate", &GraphicsSettingsSubState::onChangeFramerate)
        .method("onChangeAntiAliasing", &GraphicsSettingsSubState::onChangeAntiAliasing);
}
