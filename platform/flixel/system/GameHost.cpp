/*
 * Assembles an application, a window and a game in one object and lets the caller advance frames
 * by hand. Input is queued on the window's device and takes effect when frames are stepped.
 */
#include "platform/flixel/system/GameHost.h"

#include <utility>

#include "platform/backend/headless/HeadlessWindow.h"
#include "platform/openfl/Lib.h"
#include "platform/openfl/display/Application.h"

namespace flixel {

GameHost::GameHost(lime::EngineOptions options, FlxGame::StateFactory initialState, int width, int height)
    : app_(std::make_shared<openfl::Application>(std::move(options))) {
    // Objects reached by name (tweens, log lines, scripts) need the engine's classes, as in a real run.
    if (registerClasses) registerClasses();
    lime::WindowAttributes attrs;
    attrs.width = width;
    attrs.height = height;
    app_->createWindow(attrs);
    game_ = std::make_shared<FlxGame>(width, height, std::move(initialState));
    // The global display root now shares ownership of the game, so the destructor has to remove it
    // or it would outlive the host.
    openfl::Lib::current()->addChild(game_);
}

GameHost::~GameHost() {
    // The state is destroyed while the game is still attached and the application still exists.
    if (game_ && game_->state()) game_->state()->destroy();
    if (auto root = openfl::Lib::current()) root->removeChild(game_);
}

void GameHost::step() { app_->step(); }
void GameHost::run(int frames) { app_->run(frames); }

backend::HeadlessWindow* GameHost::window() const {
    return app_->window() ? dynamic_cast<backend::HeadlessWindow*>(&app_->window()->device()) : nullptr;
}

// Requires an open window.
const backend::RenderStats& GameHost::stats() const { return app_->window()->device().renderer().stats(); }

void GameHost::queue(backend::InputEvent event) {
    if (app_->window()) app_->window()->device().queue(std::move(event));
}

// To tap a key, call keyDown, step, keyUp, then step again.
void GameHost::keyDown(int code, bool repeat) {
    backend::InputEvent e;
    e.kind = backend::InputEventKind::KeyDown;
    e.code = code;
    e.repeat = repeat;
    queue(std::move(e));
}

void GameHost::keyUp(int code) {
    backend::InputEvent e;
    e.kind = backend::InputEventKind::KeyUp;
    e.code = code;
    queue(std::move(e));
}

}  // namespace flixel
