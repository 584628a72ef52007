/*
 * Drives the game one frame at a time: step() fixes the frame's duration, updates a running
 * preload, delivers input, runs posted tasks, then calls the update and draw hooks and renders. A
 * rendered frame goes on screen in the next step, or when exec() or run() leaves its loop. Exiting
 * is a flag set by requestExit() or a failed createWindow(), and both loops test it before each
 * frame.
 */
#include "platform/lime/app/Application.h"

#include <thread>

#include "platform/backend/Renderer.h"
#include "platform/backend/WindowBackend.h"
#include "platform/dialogs/WindowedRun.h"
#include "platform/lime/app/MainThreadQueue.h"
#include "platform/lime/utils/Preloader.h"
#include "runtime/log/Log.h"

namespace lime {

namespace {
Application* gCurrent = nullptr;
}

Application::Application(EngineOptions opts) : options(std::move(opts)), preloader(std::make_shared<Preloader>()) {
    // Keeps the application being replaced, so the destructor can make it current again.
    previous_ = gCurrent;
    gCurrent = this;
    // The query reads gCurrent when it is called, so it answers for the application current at
    // that time, and false when there is none.
    dialogs::setWindowedRunQuery([] { return gCurrent && gCurrent->options.video != VideoBackend::None; });
}

Application::~Application() {
    if (gCurrent == this) gCurrent = previous_;
}

Application* Application::current() { return gCurrent; }

bool Application::createWindow(const WindowAttributes& attributes) {
    // There is one window: a second call succeeds without looking at its attributes.
    if (window_) return true;
    std::string error;
    auto device = backend::openWindowDevice(options, attributes, error);
    if (!device) {
        RT_LOG("{}", error);
        // Sets the exit state directly, so the onExit listeners are not asked and cannot cancel;
        // exec() then returns 1 without running a frame.
        exiting_ = true;
        exitCode_ = 1;
        return false;
    }
    window_ = std::make_unique<Window>(attributes, std::move(device));
    onWindowCreated(*window_);
    return true;
}

bool Application::requestExit(int code) {
    ExitEvent e{code, false};
    // Iterates over a copy, so a listener may add or remove listeners. Each one in the copy runs,
    // even after an earlier one has cancelled.
    auto listeners = onExit;
    for (auto& f : listeners) f(e);
    if (e.canceled) return false;
    exiting_ = true;
    exitCode_ = code;
    return true;
}

void Application::step() {
    if (exiting_) return;
    ++frame_;
    // Clock.
    if (options.clock == ClockMode::Stepped) {
        // At 60 fps each frame lasts 16.67 ms, however long it really took; max() keeps a rate of
        // 0 from dividing by zero.
        lastFrameMs_ = 1000.0 / std::max(1, options.steppedFps);
    } else {
        auto now = std::chrono::steady_clock::now();
        if (started_) {
            double target = 1000.0 / std::max(1.0, targetFrameRate());
            double spent = std::chrono::duration<double, std::milli>(now - lastTick_).count();
            if (spent < target) {
                // Time to spare: the frame waiting since the last step goes on screen before the pause.
                if (window_) window_->device().showFrame();
                // With a 16.67 ms target and 10 ms spent, this sleeps about 6.67 ms. The clock is
                // read again afterwards, so the measured duration includes the pause.
                std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(target - spent));
                now = std::chrono::steady_clock::now();
            }
            lastFrameMs_ = std::chrono::duration<double, std::milli>(now - lastTick_).count();
        } else {
            // The first frame has no earlier tick to measure from, so it gets the target duration.
            lastFrameMs_ = 1000.0 / std::max(1.0, targetFrameRate());
        }
        lastTick_ = now;
    }
    started_ = true;
    if (preloader && preloader->isStarted() && !preloader->isComplete()) preloader->update();
    // Events.
    if (window_) {
        events_.clear();
        window_->device().pollEvents(frame_, events_);
        for (const auto& e : events_) {
            // A listener may cancel this exit. Even when it is accepted, the rest of this frame
            // still runs.
            if (e.kind == backend::InputEventKind::Quit) requestExit(0);
            else onEvent(e);
        }
    }
    // Results that worker threads posted (dialogs, video events) run here, on the loop's thread.
    MainThreadQueue::drain();
    onFrame(lastFrameMs_);
    if (window_) {
        commands_.clear();
        commands_.surfaceWidth = window_->width();
        commands_.surfaceHeight = window_->height();
        onRender(commands_);
        // The last frame goes on screen only now: the GPU drew it while this frame was updated and
        // its draw lists were built.
        window_->device().showFrame();
        window_->device().renderer().render(commands_);
        window_->device().present();
    }
    // If a listener cancels this exit, it is requested again after each further frame.
    if (options.frameLimit > 0 && frame_ >= options.frameLimit && !exiting_) requestExit(0);
}

int Application::exec() {
    while (!exiting_) step();
    showLastFrame();
    return exitCode_;
}

void Application::run(int frames) {
    for (int i = 0; i < frames && !exiting_; ++i) step();
    showLastFrame();
}

void Application::showLastFrame() {
    if (window_) window_->device().showFrame();
}

}  // namespace lime

#include "runtime/reflect/ClassBuilder.h"

namespace lime {

void Application::reflect(rt::ClassBuilder<Application>& c) {
    c.base<rt::Object>()
        .property("meta", [](Application& a) {
            // Built anew at each read, so setting keys in the returned map leaves the
            // application's own meta unchanged.
            auto m = rt::Value::map();
            for (const auto& [k, v] : a.meta) m.asMap()->set(k, v);
            return m;
        })
        .property("preloader", [](Application& a) { return a.preloader; })
        .property("frameCount", &Application::frameCount)
        .staticProperty("current", &Application::current);
}

}  // namespace lime
