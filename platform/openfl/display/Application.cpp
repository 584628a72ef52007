/*
 * Ties a lime window to an openfl stage: window creation builds the stage and hangs the root
 * container on it, and from then on input, frame steps and drawing are passed to that stage. The
 * handlers reach it through stage(), so without a window they leave the display list alone.
 */
#include "platform/openfl/display/Application.h"

#include "platform/openfl/Lib.h"
#include "platform/openfl/display/Stage.h"
#include "platform/openfl/events/FullScreenEvent.h"
#include "platform/openfl/events/KeyboardEvent.h"
#include "platform/openfl/events/TextEvent.h"

namespace openfl {

Application::Application(lime::EngineOptions opts) : lime::Application(std::move(opts)) {}

// Asks for the window each time, because stage_ keeps its pointer even when there is no window.
std::shared_ptr<Stage> Application::stage() const { return window() ? stage_ : nullptr; }

void Application::onWindowCreated(lime::Window& window) {
    auto stage = std::make_shared<Stage>(window.width(), window.height(), window.attributes().context.background);
    stage->window = &window;
    stage->frameRate = window.attributes().frameRate;
    // Runs after window and frameRate are set, so initStage can rely on both.
    stage->initStage();
    stage_ = stage;
    // The window stores this callback, so it holds the stage weakly: a strong pointer would keep
    // the stage alive as long as the callback.
    std::weak_ptr<Stage> weak = stage;
    window.onFullscreenChange = [weak](bool on) {
        auto s = weak.lock();
        if (!s) return;
        FullScreenEvent e(FullScreenEvent::FULL_SCREEN, false, false, on, true);
        s->dispatchEvent(e);
    };
    // A root set earlier is reused, so its children carry over to the new stage.
    if (!Lib::current()) Lib::setCurrent(std::make_shared<Sprite>());
    stage->addChild(Lib::current());
}

void Application::onEvent(const backend::InputEvent& e) {
    // Iterates over a copy, so a listener may add or remove listeners while it runs; the change
    // counts from the next event.
    auto listeners = rawInput;
    for (auto& f : listeners) f(e);
    // Fetched after the listeners, which may have changed the window; the local pointer also keeps
    // the stage alive during dispatch.
    auto s = stage();
    if (!s) return;
    using K = backend::InputEventKind;
    switch (e.kind) {
        case K::KeyDown:
        case K::KeyUp: {
            KeyboardEvent ke(e.kind == K::KeyDown ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, true, false, 0, e.code);
            ke.repeat = e.repeat;
            s->dispatchEvent(ke);
            break;
        }
        case K::TextInput: {
            TextEvent te(TextEvent::TEXT_INPUT, true, false, e.text);
            s->dispatchEvent(te);
            break;
        }
        case K::Resize: {
            // The size is stored before the dispatch, so resize listeners read the new one.
            // Fractions are cut: 1279.9 becomes 1279.
            s->stageWidth = static_cast<int>(e.x);
            s->stageHeight = static_cast<int>(e.y);
            Event re(Event::RESIZE);
            s->dispatchEvent(re);
            break;
        }
        case K::FocusGained: {
            Event fe(Event::ACTIVATE);
            s->dispatchEvent(fe);
            break;
        }
        case K::FocusLost: {
            Event fe(Event::DEACTIVATE);
            s->dispatchEvent(fe);
            break;
        }
        // Other kinds reach only the rawInput listeners.
        default: break;
    }
}

void Application::onFrame(double deltaMs) {
    if (auto s = stage()) s->frame(deltaMs);
}

void Application::onRender(backend::FrameCommands& out) {
    if (auto s = stage()) s->render(out);
}

double Application::targetFrameRate() const {
    // Read from the stage at each call, so a changed frameRate is seen the next time this is
    // asked.
    auto s = stage();
    return s ? s->frameRate : 60;
}

}  // namespace openfl

#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

void Application::reflect(rt::ClassBuilder<Application>& c) {
    c.base<lime::Application>().property("stage", &Application::stage);
}

}  // namespace openfl
