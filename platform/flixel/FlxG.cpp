/*
 * Holds the running game's global state and shared services, and forwards requests to the game or
 * its window. init() ties these statics to one FlxGame and resets them for it; before that they
 * hold usable defaults. The game is reached through a weak pointer, so each forwarding call first
 * checks that it still exists and otherwise returns a fallback, does nothing or reports a failure.
 */
#include "platform/flixel/FlxG.h"

#include <cxxabi.h>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxGame.h"
#include "platform/flixel/FlxObject.h"
#include "platform/flixel/FlxState.h"
#include "platform/flixel/addons/ui/FlxUIAssets.h"
#include "platform/flixel/group/FlxGroupBase.h"
#include "platform/flixel/math/FlxRandom.h"
#include "platform/flixel/input/gamepad/FlxGamepadManager.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "platform/flixel/system/frontEnds/InputFrontEnd.h"
#include "platform/flixel/system/frontEnds/PluginFrontEnd.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/tweens/FlxTweenManager.h"
#include "platform/flixel/util/FlxTimer.h"
#include "platform/flixel/util/FlxTimerManager.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/lime/app/Application.h"
#include "platform/openfl/display/Stage.h"
#include "runtime/date/Date.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassInfo.h"

namespace flixel {

int FlxG::width = 1280;
int FlxG::height = 720;
double FlxG::elapsed = 0;
double FlxG::maxElapsed = 0.1;
double FlxG::timeScale = 1;
bool FlxG::autoPause = true;
bool FlxG::logScreens = false;
// Created during static initialisation. init() resets these objects in place instead of replacing
// them, so pointers already handed out keep referring to the current ones.
std::shared_ptr<CameraFrontEnd> FlxG::cameras = std::make_shared<CameraFrontEnd>();
std::shared_ptr<PluginFrontEnd> FlxG::plugins = std::make_shared<PluginFrontEnd>();
std::shared_ptr<InputFrontEnd> FlxG::inputs = std::make_shared<InputFrontEnd>();
std::shared_ptr<FlxKeyboard> FlxG::keys = std::make_shared<FlxKeyboard>();
std::shared_ptr<FlxMouse> FlxG::mouse = std::make_shared<FlxMouse>();
std::shared_ptr<FlxGamepadManager> FlxG::gamepads = std::make_shared<FlxGamepadManager>();
// The default game size with a margin of 10 pixels on each side: 1280 + 20 by 720 + 20. init()
// recomputes it for the real size.
FlxRectRef FlxG::worldBounds = FlxRect::get(-10, -10, 1300, 740);
// Weak, so these statics do not keep the game alive; game() returns null once it is gone.
std::weak_ptr<FlxGame> FlxG::game_;
std::shared_ptr<FlxCamera> FlxG::camera_;

std::shared_ptr<FlxGame> FlxG::game() { return game_.lock(); }

std::shared_ptr<FlxState> FlxG::state() {
    auto g = game();
    return g ? g->state() : nullptr;
}

std::shared_ptr<FlxCamera> FlxG::camera() { return camera_; }
void FlxG::setCamera(std::shared_ptr<FlxCamera> camera) { camera_ = std::move(camera); }

bool FlxG::getFullscreen() {
    auto* app = lime::Application::current();
    // Without an application or a window the answer is false, and the setter below does nothing.
    return app && app->window() && app->window()->getFullscreen();
}

void FlxG::setFullscreen(bool on) {
    auto* app = lime::Application::current();
    if (app && app->window()) app->window()->setFullscreen(on);
}

int FlxG::getUpdateFramerate() {
    auto g = game();
    return g ? g->updateFramerate : 60;
}

void FlxG::setUpdateFramerate(int fps) {
    // Rates below 1 are raised to 1. Without a game the value is dropped, and the getter goes on
    // answering 60.
    if (auto g = game()) g->updateFramerate = std::max(1, fps);
}

int FlxG::getDrawFramerate() {
    auto g = game();
    return g ? g->drawFramerate : 60;
}

void FlxG::setDrawFramerate(int fps) {
    auto g = game();
    if (!g) return;
    g->drawFramerate = std::max(1, fps);
    // The stage gets the clamped value, not the argument, so that game and stage agree: a request
    // for 0 sets both to 1.
    if (auto st = g->stage()) st->frameRate = g->drawFramerate;
}

void FlxG::switchState(std::shared_ptr<FlxState> next) {
    auto g = game();
    // g and next must be non-null beyond this point, as g is dereferenced without another test.
    RT_FAIL_IF(!g || !next, , "no game or no state to switch to");
    g->requestSwitch(std::move(next));
}

void FlxG::resetState() {
    auto g = game();
    auto s = state();
    RT_FAIL_IF(!g || !s, , "no current state");
    // Asks for a new instance of the running state's class instead of reusing the current object.
    // A null result means none could be made, and no switch is requested.
    auto fresh = FlxGame::freshInstanceOf(*s);
    RT_FAIL_IF(!fresh, , "cannot make a new {}: its class has no registered constructor and no resetFactory",
               classNameOf(*s));
    g->requestSwitch(std::move(fresh));
}

void FlxG::resetGame() {
    if (auto g = game()) g->resetGame();
}

namespace {
// Flattens a tree of groups into its existing objects. A group that does not exist hides its whole
// subtree, and anything that is neither group nor object is left out. The group test comes first,
// so something that is both contributes its members and not itself.
void collect(const FlxBasicRef& b, std::vector<std::shared_ptr<FlxObject>>& out) {
    if (!b || !b->exists) return;
    if (auto g = std::dynamic_pointer_cast<FlxGroupBase>(b)) {
        for (const auto& m : g->basicMembers()) collect(m, out);
    } else if (auto o = std::dynamic_pointer_cast<FlxObject>(b)) {
        out.push_back(o);
    }
}
}  // namespace

bool FlxG::overlap(FlxBasicRef a, FlxBasicRef b, std::function<void(const FlxBasicRef&, const FlxBasicRef&)> notify,
                   OverlapCallback process) {
    // The order matters: a null a becomes the current state first, then a null b becomes a, which
    // tests a against itself. Without a state both lists stay empty and the result is false.
    if (!a) a = state();
    if (!b) b = a;
    std::vector<std::shared_ptr<FlxObject>> as, bs;
    collect(a, as);
    collect(b, bs);
    bool any = false;
    // Tests each object of one list against each of the other, so the cost grows with the product
    // of their sizes. When a and b are the same group, an overlapping pair p, q is reported twice,
    // as (p, q) and as (q, p).
    for (const auto& x : as)
        for (const auto& y : bs) {
            // exists is checked again although collect() did so, because a callback may have
            // killed either object earlier in the loop. The lists' shared pointers keep such
            // objects valid in memory.
            if (x == y || !x->exists || !y->exists) continue;
            if (!x->hitbox().overlaps(y->hitbox())) continue;
            // process runs only for overlapping hitboxes. A pair it rejects neither reaches notify
            // nor counts towards the result.
            if (process && !process(x, y)) continue;
            any = true;
            if (notify) notify(x, y);
        }
    return any;
}

std::string FlxG::classNameOf(const rt::Object& object) {
    // A state class without its own registration reports FlxState's: name its C++ type instead.
    if (const rt::ClassInfo* cls = object.getClass();
        cls && (cls->name() != "flixel.FlxState" || typeid(object) == typeid(FlxState)))
        return cls->name();
    int status = 0;
    // The demangled name is allocated with malloc, so it is copied into out before being freed. On
    // failure the raw type name is used, and freeing null is harmless.
    char* name = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(object).name();
    std::free(name);
    return out;
}

void FlxG::init(const std::shared_ptr<FlxGame>& g, int w, int h) {
    game_ = g;
    // Set before cameras->reset() below, because a camera constructed with size 0 reads its size
    // from here.
    width = w;
    height = h;
    elapsed = 0;
    worldBounds->set(-10, -10, w + 20, h + 20);
    auto* app = lime::Application::current();
    logScreens = app && app->options.logScreens;
    // The options' random seed, fixed local date and save root, with the application's company
    // and file names as the save folders.
    if (app) {
        const lime::EngineOptions& o = app->options;
        // Tests whether a seed was given, not its value, so a seed of 0 is applied too.
        if (o.seed) random->setInitialSeed(static_cast<std::int32_t>(*o.seed));
        // The option's month counts from 1 and the date constructor's from 0, so December goes in
        // as 11.
        if (o.date) rt::Date::setNowOverride(rt::Date(o.date->year, o.date->month - 1, o.date->day, o.date->hour,
                                                      o.date->minute).getTime());
        FlxSave::setStorage(o.saveRoot, app->meta.get("company").asString(), app->meta.get("file").asString());
    }
    // Emptied first so that a second init() does not list the global managers twice. Timers are
    // added ahead of tweens.
    plugins->list.clear();
    plugins->add(FlxTimer::globalManager());
    plugins->add(FlxTween::globalManager());
    inputs->list.clear();
    resetInputs();
    cameras->reset();
    sound->init();
    FlxUIAssets::install();
}

// Polls the three devices directly, without going through inputs->list; resetInputs() does the
// same.
void FlxG::updateInputs() {
    keys->update();
    mouse->update();
    gamepads->update();
}

void FlxG::resetInputs() {
    keys->reset();
    mouse->reset();
    gamepads->reset();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

// The services are registered with a getter alone, so reflection offers no setter to replace them.
// The camera, fullscreen and frame rate properties have setters, which go through the same checks
// as C++ callers.
void FlxG::reflect(rt::ClassBuilder<FlxG>& c) {
    c.staticField("width", &FlxG::width)
        .staticField("height", &FlxG::height)
        .staticField("elapsed", &FlxG::elapsed)
        .staticField("maxElapsed", &FlxG::maxElapsed)
        .staticField("timeScale", &FlxG::timeScale)
        .staticField("autoPause", &FlxG::autoPause)
        // One update of the frame's own length per frame: never a fixed step.
        .staticProperty("fixedTimestep", [] { return false; })
        .staticProperty("cameras", [] { return FlxG::cameras; })
        .staticProperty("plugins", [] { return FlxG::plugins; })
        .staticProperty("inputs", [] { return FlxG::inputs; })
        .staticProperty("keys", [] { return FlxG::keys; })
        .staticProperty("mouse", [] { return FlxG::mouse; })
        .staticProperty("gamepads", [] { return FlxG::gamepads; })
        .staticProperty("worldBounds", [] { return FlxG::worldBounds; })
        .staticProperty("random", [] { return FlxG::random; })
        .staticProperty("save", [] { return FlxG::save; })
        .staticProperty("bitmap", [] { return FlxG::bitmap; })
        .staticProperty("sound", [] { return FlxG::sound; })
        .staticProperty("game", &FlxG::game)
        .staticProperty("state", &FlxG::state)
        .staticProperty("camera", &FlxG::camera, &FlxG::setCamera)
        .staticProperty("fullscreen", &FlxG::getFullscreen, &FlxG::setFullscreen)
        .staticProperty("updateFramerate", &FlxG::getUpdateFramerate, &FlxG::setUpdateFramerate)
        .staticProperty("drawFramerate", &FlxG::getDrawFramerate, &FlxG::setDrawFramerate)
        .staticMethod("switchState", &FlxG::switchState)
        .staticMethod("resetState", &FlxG::resetState)
        .staticMethod("resetGame", &FlxG::resetGame)
        .staticMethod("overlap", [](const FlxBasicRef& a, const FlxBasicRef& b,
                                    const std::function<void(FlxBasicRef, FlxBasicRef)>& notify,
                                    const std::function<bool(FlxBasicRef, FlxBasicRef)>& process) {
            // Each wrapper is built only around a callable that is set. Wrapping an empty one
            // would give a non-empty function that passes the tests in overlap() and throws when
            // called.
            OverlapCallback p;
            if (process) p = [process](const FlxBasicRef& x, const FlxBasicRef& y) { return process(x, y); };
            std::function<void(const FlxBasicRef&, const FlxBasicRef&)> n;
            if (notify) n = [notify](const FlxBasicRef& x, const FlxBasicRef& y) { notify(x, y); };
            return FlxG::overlap(a, b, n, p);
        }, rt::defaults(rt::Value(), rt::Value(), rt::Value(), rt::Value()));
}

}  // namespace flixel
