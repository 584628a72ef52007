// Test harness of the widget tests: a headless game whose screen is a FlxUIState recording
// every widget event, with injected mouse, key and text input.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessWindow.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUIState.h"
#include "platform/flixel/system/GameHost.h"

namespace uitest {

struct Event {
    std::string name;
    rt::Value sender, data, params;
};

struct RecordingScreen : flixel::FlxUIState {
    std::vector<Event> events;
    void getEvent(const std::string& name, const rt::Value& sender, const rt::Value& data,
                  const rt::Value& params) override {
        events.push_back({name, sender, data, params});
    }
    // Names of the events sent by [sender].
    std::vector<std::string> namesFrom(const std::shared_ptr<rt::Object>& sender) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.sender.isObject() && e.sender.asObject() == sender) out.push_back(e.name);
        return out;
    }
};

struct Harness {
    std::shared_ptr<RecordingScreen> screen = std::make_shared<RecordingScreen>();
    flixel::GameHost host{lime::EngineOptions::headless(), [s = screen] { return s; }};

    Harness() { host.step(); }  // the screen is created in the first frame

    void queue(backend::InputEvent e) { host.window()->queue(std::move(e)); }
    void move(double x, double y) {
        backend::InputEvent e;
        e.kind = backend::InputEventKind::MouseMove;
        e.x = x;
        e.y = y;
        queue(e);
    }
    void button(bool down) {
        backend::InputEvent e;
        e.kind = down ? backend::InputEventKind::MouseDown : backend::InputEventKind::MouseUp;
        e.button = 0;
        queue(e);
    }
    void wheel(double steps) {
        backend::InputEvent e;
        e.kind = backend::InputEventKind::MouseWheel;
        e.value = steps;
        queue(e);
    }
    void text(const std::string& t) {
        backend::InputEvent e;
        e.kind = backend::InputEventKind::TextInput;
        e.text = t;
        queue(e);
    }
    void key(int code) {
        host.keyDown(code);
        host.keyUp(code);
    }
    // Moves to ([x], [y]), presses in one frame and releases in the next.
    void click(double x, double y) {
        move(x, y);
        button(true);
        host.step();
        button(false);
        host.step();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) host.step();
    }
};

}  // namespace uitest
