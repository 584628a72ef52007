/*
 * Drives one game on a stage. The first setStage() with a stage hooks up the listeners and calls
 * start(), which fills in the size, sets up FlxG and creates the first state. After that, frame()
 * advances the game and render() turns the current state into draw commands. State changes go
 * through one slot, requested_: start(), resetGame() and requestSwitch() fill it and switchState()
 * empties it, at the head of a frame except for the first state. Keyboard, focus and resize events
 * come from the stage, mouse and gamepad events from the application's raw input.
 */
#include "platform/flixel/FlxGame.h"

#include <algorithm>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxState.h"
#include "platform/flixel/input/gamepad/FlxGamepadManager.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "platform/flixel/system/frontEnds/InputFrontEnd.h"
#include "platform/lime/app/Application.h"
#include "platform/lime/ui/Window.h"
#include "platform/flixel/system/frontEnds/PluginFrontEnd.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/tweens/FlxTweenManager.h"
#include "platform/flixel/util/FlxTimer.h"
#include "platform/flixel/util/FlxTimerManager.h"
#include "platform/lime/app/Application.h"
#include "platform/lime/ui/Window.h"
#include "platform/openfl/display/Application.h"
#include "platform/openfl/display/Stage.h"
#include "platform/openfl/events/KeyboardEvent.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"

namespace flixel {

std::function<void(double)> FlxGame::soundUpdate;

// The zoom and skipSplash arguments are unnamed because nothing here reads them. The constructor
// just stores its settings: listen() and start() need shared_from_this(), which works once a
// shared_ptr owns the game, so they wait for setStage().
FlxGame::FlxGame(int w, int h, StateFactory initialState, double, int updateFps, int drawFps, bool, bool startFullscreen)
    : updateFramerate(updateFps), drawFramerate(drawFps), width_(w), height_(h),
      initialState_(std::move(initialState)), startFullscreen_(startFullscreen) {}

FlxGame::~FlxGame() = default;

// The base class takes the stage first because start() reads it back through stage(). Later calls,
// with null or another stage, reach only the base: started_ keeps the listeners from being added
// twice and the game from restarting.
void FlxGame::setStage(const std::shared_ptr<openfl::Stage>& stage) {
    openfl::Sprite::setStage(stage);
    if (stage && !started_) {
        listen(*stage);
        start();
    }
}

void FlxGame::listen(openfl::Stage& stage) {
    // The handlers hold the game weakly. A strong capture would let the closures stored in the
    // stage and the application keep the game alive; with lock() they do nothing once it is gone.
    std::weak_ptr<FlxGame> self = std::static_pointer_cast<FlxGame>(shared_from_this());
    stage.addEventListener(openfl::KeyboardEvent::KEY_DOWN, [](openfl::Event& e) {
        auto& k = static_cast<openfl::KeyboardEvent&>(e);
        // Auto-repeat events of a held key are dropped, so one physical press reaches the keyboard
        // as one onKeyDown().
        if (!k.repeat) FlxG::keys->onKeyDown(k.keyCode);
    });
    stage.addEventListener(openfl::KeyboardEvent::KEY_UP, [](openfl::Event& e) {
        FlxG::keys->onKeyUp(static_cast<openfl::KeyboardEvent&>(e).keyCode);
    });
    stage.addEventListener(openfl::Event::DEACTIVATE, [self](openfl::Event&) {
        if (auto g = self.lock()) {
            // The pause takes the value autoPause has at this moment; changing autoPause while out
            // of focus has no effect until focus is lost again. The state hears onFocusLost() with
            // or without a pause.
            g->focusLost_ = FlxG::autoPause;
            // The floor of 1 keeps a zero or negative focusLostFramerate from reaching the stage.
            if (auto st = g->stage()) st->frameRate = std::max(1, g->focusLostFramerate);
            if (g->state_) g->state_->onFocusLost();
        }
    });
    stage.addEventListener(openfl::Event::ACTIVATE, [self](openfl::Event&) {
        if (auto g = self.lock()) {
            g->focusLost_ = false;
            if (auto st = g->stage()) st->frameRate = g->drawFramerate;
            if (g->state_) g->state_->onFocus();
        }
    });
    stage.addEventListener(openfl::Event::RESIZE, [self](openfl::Event&) {
        auto g = self.lock();
        auto st = g ? g->stage() : nullptr;
        if (g && g->state_ && st) g->state_->onResize(st->stageWidth, st->stageHeight);
    });
    // Mouse and gamepad input needs the current application to be an openfl one. With another kind
    // the cast gives null and these events are not hooked up, while the keyboard still arrives
    // through the stage.
    if (auto* app = dynamic_cast<openfl::Application*>(lime::Application::current())) {
        app->rawInput.push_back([self](const backend::InputEvent& e) {
            auto g = self.lock();
            if (!g) return;
            using K = backend::InputEventKind;
            auto st = g->stage();
            switch (e.kind) {
                case K::MouseMove: {
                    // Window pixels → game surface: uniform fit, centred.
                    double sw = st ? st->stageWidth : g->width_, sh = st ? st->stageHeight : g->height_;
                    // For example, a 1280x720 game on a 1920x1200 stage: scale = min(1.5, 1.667) =
                    // 1.5, ox = 0, oy = (1200 - 1080) / 2 = 60, so a pointer at (960, 600) becomes
                    // (640, 360). Positions over the bars are not clamped: y = 0 on the window
                    // gives -40.
                    double scale = std::min(sw / g->width_, sh / g->height_);
                    // A stage of zero width or height gives scale 0, and the division below would
                    // then produce infinities or NaN.
                    if (scale <= 0) scale = 1;
                    double ox = (sw - g->width_ * scale) / 2, oy = (sh - g->height_ * scale) / 2;
                    FlxG::mouse->onMove((e.x - ox) / scale, (e.y - oy) / scale);
                    break;
                }
                case K::MouseDown: FlxG::mouse->onButton(e.button, true); break;
                case K::MouseUp: FlxG::mouse->onButton(e.button, false); break;
                case K::MouseWheel: FlxG::mouse->onWheel(e.value); break;
                case K::GamepadAdded: FlxG::gamepads->onConnect(e.device); break;
                case K::GamepadRemoved: FlxG::gamepads->onDisconnect(e.device); break;
                case K::GamepadDown: FlxG::gamepads->onButton(e.device, e.code, true); break;
                case K::GamepadUp: FlxG::gamepads->onButton(e.device, e.code, false); break;
                case K::GamepadAxis: FlxG::gamepads->onAxis(e.device, e.code, e.value); break;
                default: break;
            }
        });
    }
}

// The order matters: the size is settled before FlxG::init() receives it, and the initial state is
// constructed after init, so its constructor already finds the globals. The first state is
// switched to right here, without waiting for a frame.
void FlxGame::start() {
    // Set before any state code runs, so a setStage() call made from inside create() cannot start
    // the game a second time.
    started_ = true;
    auto st = stage();
    if (width_ <= 0) width_ = st ? st->stageWidth : 1280;
    if (height_ <= 0) height_ = st ? st->stageHeight : 720;
    FlxG::init(std::static_pointer_cast<FlxGame>(shared_from_this()), width_, height_);
    if (st) {
        st->frameRate = drawFramerate;
        if (startFullscreen_ && st->window) st->window->setFullscreen(true);
    }
    // A missing factory and a factory that returns null both end in an empty FlxState, because
    // switchState() dereferences the new state without a check.
    requested_ = initialState_ ? initialState_() : nullptr;
    if (!requested_) requested_ = std::make_shared<FlxState>();
    switchState();
}

// Tries the registered class first, then resetFactory, then a plain FlxState if that is exactly
// what the state reports. Returns null when the class cannot be made without arguments and there
// is no resetFactory, so callers must expect null.
FlxStateRef FlxGame::freshInstanceOf(const FlxState& state) {
    if (const rt::ClassInfo* cls = state.getClass(); cls && cls != FlxState::staticClass()) {
        auto made = rt::createInstance(cls, {});
        if (made.ok())
            if (auto s = made.value.asObjectOf<FlxState>()) return s;
    }
    if (state.resetFactory) return state.resetFactory();
    if (state.getClass() == FlxState::staticClass()) return std::make_shared<FlxState>();
    return nullptr;
}

// Requires requested_ to be set. The slot is emptied before any state code runs, so a switch
// requested from the old state's destroy() or the new state's create() stays in it and is taken up
// by the next frame.
void FlxGame::switchState() {
    auto next = std::move(requested_);
    requested_ = nullptr;
    // Sounds of the old screen go with it; the music track and persisting sounds stay.
    FlxG::sound->onStateSwitch();
    if (state_) {
        state_->destroy();
        // Nothing the old screen started outlives it: its timers and tweens (a music fade too)
        // stop without completing.
        FlxTimer::globalManager()->clear();
        FlxTween::globalManager()->clear();
    }
    // Cameras and inputs are reset after the old state's destroy() and before the new state's
    // create(), so cameras set up in create() are kept.
    FlxG::cameras->reset();
    FlxG::resetInputs();
    // Assigned before create(), so code running there already gets the new state from state().
    // During the old state's destroy() it still returned the old one.
    state_ = std::move(next);
    if (FlxG::logScreens) RT_LOG("screen: {}", FlxG::classNameOf(*state_));
    state_->markCreated();
    state_->create();
}

// Fills the request slot, replacing a pending request; the switch itself happens in frame(). If
// the factory returns null the slot stays empty and the current state goes on.
void FlxGame::resetGame() {
    if (!initialState_) {
        requested_ = std::make_shared<FlxState>();
        return;
    }
    requested_ = initialState_();
}

void FlxGame::frame(double deltaMs) {
    openfl::Sprite::frame(deltaMs);
    if (!started_) return;
    ticksMs_ += deltaMs;
    // The running state may refuse through switchTo(). The request then stays in the slot and the
    // state is asked again next frame.
    if (requested_ && (!state_ || state_->switchTo(requested_))) switchState();
    // The clamp comes before the scale: a 250 ms frame with maxElapsed 0.1 and timeScale 0.5 gives
    // 0.1 * 0.5 = 0.05, and with timeScale 2 it gives 0.2, above maxElapsed.
    FlxG::elapsed = std::min(deltaMs / 1000.0, FlxG::maxElapsed) * FlxG::timeScale;
    FlxG::updateInputs();
    // A paused game still counts ticks, applies switches and steps its inputs; the state, plugins,
    // sound hook and cameras stand still.
    if (focusLost_) return;
    // A local copy, so every step below gets the same value even if the state's update writes
    // FlxG::elapsed.
    double elapsed = FlxG::elapsed;
    if (state_) state_->tryUpdate(elapsed);
    FlxG::plugins->update(elapsed);
    if (soundUpdate) soundUpdate(elapsed);
    FlxG::cameras->update(elapsed);
}

// Does not look at focusLost_, so a paused game keeps being drawn.
void FlxGame::render(backend::FrameCommands& out) {
    if (!started_ || !state_) return;
    out.surfaceWidth = width_;
    out.surfaceHeight = height_;
    // The pointer is the system cursor, shown while FlxG.mouse.visible is set.
    if (auto* app = lime::Application::current(); app && app->window())
        app->window()->device().setCursorVisible(FlxG::mouse->visible);
    // Iterates over a copy of the list: a camera added or removed while the state draws cannot
    // disturb the loops, and the cameras that began the frame are the ones that end it.
    auto cams = FlxG::cameras->list;
    for (auto& c : cams) c->beginFrame();
    state_->drawWithSubState();
    FlxG::plugins->draw();
    for (auto& c : cams) {
        if (!c->exists || !c->visible) continue;
        c->endFrame();
        // The camera's lists go to the frame; the camera takes the emptied ones of the last frame
        // back, so neither grows from nothing.
        std::swap(out.addCamera(), c->commands());
    }
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

// Scripts that leave out the size pass 0, 0, which start() replaces with the stage size.
void FlxGame::reflect(rt::ClassBuilder<FlxGame>& c) {
    // The initial state arrives as a class; the game makes it through the class registry.
    c.base<openfl::Sprite>()
        .factory({"gameWidth", "gameHeight", "initialState", "zoom", "updateFramerate", "drawFramerate", "skipSplash",
                  "startFullscreen"},
                 [](int w, int h, const rt::Value& initial, double zoom, int ufps, int dfps, bool skip, bool full) {
                     StateFactory make;
                     // Without a class, make stays empty; if the class cannot be constructed, it
                     // returns null. start() answers both with an empty FlxState.
                     if (const rt::ClassInfo* cls = initial.asClass())
                         make = [cls]() -> FlxStateRef {
                             auto r = rt::createInstance(cls, {});
                             return r.ok() ? r.value.asObjectOf<FlxState>() : nullptr;
                         };
                     return std::make_shared<FlxGame>(w, h, make, zoom, ufps, dfps, skip, full);
                 },
                 rt::defaults(0, 0, rt::Value(), 1, 60, 60, false, false))
        .property("ticks", [](FlxGame& g) { return static_cast<double>(g.ticks()); })
        .property("_state", &FlxGame::state)
        .field("updateFramerate", &FlxGame::updateFramerate)
        .field("drawFramerate", &FlxGame::drawFramerate)
        .field("focusLostFramerate", &FlxGame::focusLostFramerate);
}

}  // namespace flixel
