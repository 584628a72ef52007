#include "source/shell/Main.h"

#include <cmath>

#include "platform/flixel/FlxGame.h"
#include "platform/flixel/FlxState.h"
#include "platform/openfl/Lib.h"
#include "platform/openfl/display/Stage.h"
#include "platform/openfl/events/Event.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/ClientPrefs.h"
#include "source/menus/TitleState.h"

std::shared_ptr<openfl::FPS> Main::fpsVar;

Main::Main() : initialState(rt::classOf<TitleState>()) {}

std::shared_ptr<Main> Main::create() {
    auto m = std::make_shared<Main>();
    m->construct();
    return m;
}

void Main::construct() {
    if (stage()) {
        init(nullptr);
        return;
    }
    std::weak_ptr<Main> self = std::static_pointer_cast<Main>(shared_from_this());
    initListener_ = addEventListener(openfl::Event::ADDED_TO_STAGE, [self](openfl::Event& e) {
        if (auto m = self.lock()) m->init(&e);
    });
}

void Main::main() { openfl::Lib::current()->addChild(create()); }

void Main::init(openfl::Event*) {
    if (hasEventListener(openfl::Event::ADDED_TO_STAGE)) removeEventListener(openfl::Event::ADDED_TO_STAGE, initListener_);
    setupGame();
}

namespace {
// A state of the class [cls], made through the class registry; an empty state (logged) when the
// class cannot be made, so a bad initialState cannot leave the game without a screen.
flixel::FlxStateRef makeState(const rt::ClassInfo* cls) {
    if (!cls) return nullptr;
    auto made = rt::createInstance(cls, {});
    auto state = made.ok() ? made.value.asObjectOf<flixel::FlxState>() : nullptr;
    if (!state) RT_LOG("Main: the first screen's class cannot be made; starting with an empty screen");
    return state;
}

// A surface side in game pixels: the ceiling of [windowPixels] / [zoom].
int sideFor(int windowPixels, double zoom, int fallback) {
    double side = std::ceil(windowPixels / zoom);
    return std::isfinite(side) && side >= 1 && side <= 1 << 20 ? static_cast<int>(side) : fallback;
}
}  // namespace

void Main::setupGame() {
    auto root = openfl::Lib::current();
    auto st = root ? root->stage() : nullptr;
    int stageWidth = st ? st->stageWidth : 0;
    int stageHeight = st ? st->stageHeight : 0;

    if (zoom == -1) {
        double ratioX = static_cast<double>(stageWidth) / gameWidth;
        double ratioY = static_cast<double>(stageHeight) / gameHeight;
        // std::min(x, y) gives x when x is not a number, as the surface rule wants.
        zoom = std::min(ratioX, ratioY);
        // A window without a size gives no usable surface; the game keeps its own then.
        gameWidth = sideFor(stageWidth, zoom, gameWidth);
        gameHeight = sideFor(stageHeight, zoom, gameHeight);
    }

    ClientPrefs::loadDefaultKeys();

    const rt::ClassInfo* first = initialState;
    auto game = std::make_shared<flixel::FlxGame>(gameWidth, gameHeight, [first] { return makeState(first); }, zoom,
                                                  framerate, framerate, skipSplash, startFullscreen);
    addChild(game);

    fpsVar = std::make_shared<openfl::FPS>(10, 3, 0xFFFFFF);
    addChild(fpsVar);

    if (st) {
        st->align = "tl";
        st->scaleMode = "noScale";
    }
    if (fpsVar) fpsVar->visible = ClientPrefs::showFPS;
}

#include "runtime/reflect/ClassBuilder.h"

void Main::reflect(rt::ClassBuilder<Main>& c) {
    c.base<openfl::Sprite>()
        .factory({}, [] { return Main::create(); })
        .field("gameWidth", &Main::gameWidth)
        .field("gameHeight", &Main::gameHeight)
        .field("initialState", &Main::initialState)
        .field("zoom", &Main::zoom)
        .field("framerate", &Main::framerate)
        .field("skipSplash", &Main::skipSplash)
        .field("startFullscreen", &Main::startFullscreen)
        .staticField("fpsVar", &Main::fpsVar)
        .staticMethod("main", &Main::main)
        .method("init", [](Main& m, const rt::Value&) { m.init(nullptr); }, rt::defaults(rt::Value()))
        .method("setupGame", &Main::setupGame);
}
