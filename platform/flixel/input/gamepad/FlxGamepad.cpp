/*
 * Keeps one controller's state and answers queries about it. Events enter through onButton() and
 * onAxis(); the latter also turns stick and trigger positions into presses and releases in the
 * same button table. update() then advances each button by one frame, and must run once per frame
 * before states are read. Button queries, by number or through the three status views, end in
 * checkStatus(), while axis queries pass through the dead zone in filtered().
 */
#include "platform/flixel/input/gamepad/FlxGamepad.h"

#include <cmath>

namespace flixel {

using G = FlxGamepadInputID;

bool FlxGamepadButtonList::check(int inputId) const { return pad_->checkStatus(inputId, status_); }

bool FlxGamepadButtonList::get(std::string_view name) const {
    int inputId = G::fromString(name);
    // Unknown names and "NONE" both end here as false. "ANY" goes on to check() and asks about the
    // whole pad.
    if (inputId == G::NONE) return false;
    return check(inputId);
}

// The pad owns its three views and they point back with a plain pointer, which avoids an ownership
// cycle. A view may be read only while its pad exists.
FlxGamepad::FlxGamepad(int gamepadId)
    : id(gamepadId),
      pressed(std::make_shared<FlxGamepadButtonList>(FlxInputState::PRESSED, this)),
      justPressed(std::make_shared<FlxGamepadButtonList>(FlxInputState::JUST_PRESSED, this)),
      justReleased(std::make_shared<FlxGamepadButtonList>(FlxInputState::JUST_RELEASED, this)) {}

bool FlxGamepad::checkStatus(int inputId, int status) const {
    // ANY is -2, so it has to be handled before the range test. Stick directions and trigger
    // buttons are in the table too, so pushing a stick counts as ANY.
    if (inputId == G::ANY) {
        // Some button is nearly always up, so "any released" would say nothing; it is answered
        // with false.
        if (status == FlxInputState::RELEASED) return false;
        for (const auto& b : buttons_)
            if (b.hasState(status)) return true;
        return false;
    }
    if (inputId < 0 || inputId >= G::COUNT) return false;
    return buttons_[static_cast<std::size_t>(inputId)].hasState(status);
}

// An empty list gives false, and numbers outside the table never match. The two methods below work
// alike.
bool FlxGamepad::anyPressed(const std::vector<int>& ids) const {
    for (int i : ids)
        if (checkStatus(i, FlxInputState::PRESSED)) return true;
    return false;
}
bool FlxGamepad::anyJustPressed(const std::vector<int>& ids) const {
    for (int i : ids)
        if (checkStatus(i, FlxInputState::JUST_PRESSED)) return true;
    return false;
}
bool FlxGamepad::anyJustReleased(const std::vector<int>& ids) const {
    for (int i : ids)
        if (checkStatus(i, FlxInputState::JUST_RELEASED)) return true;
    return false;
}

double FlxGamepad::filtered(int index) const {
    double v = axes_[static_cast<std::size_t>(index)];
    // Values are cut off, not rescaled: with deadZone 0.15, -0.1 reads as 0, while 0.15 and -0.2
    // come back unchanged.
    return std::abs(v) < deadZone ? 0 : v;
}

double FlxGamepad::getXAxis(int stickId) const {
    return stickId == G::LEFT_ANALOG_STICK ? filtered(0) : stickId == G::RIGHT_ANALOG_STICK ? filtered(2) : 0;
}

double FlxGamepad::getYAxis(int stickId) const {
    return stickId == G::LEFT_ANALOG_STICK ? filtered(1) : stickId == G::RIGHT_ANALOG_STICK ? filtered(3) : 0;
}

// The dead zone applies here too, and an index outside 0..5 reads as 0.
double FlxGamepad::getAxis(int index) const { return index >= 0 && index < 6 ? filtered(index) : 0; }

void FlxGamepad::onButton(int inputId, bool down) {
    if (inputId < 0 || inputId >= G::COUNT) return;
    auto& b = buttons_[static_cast<std::size_t>(inputId)];
    if (down) b.press();
    else b.release();
}

void FlxGamepad::onAxis(int index, double value) {
    if (index < 0 || index >= 6) return;
    // Stored unfiltered, so a later change of deadZone affects the next axis read. The digital
    // buttons are worked out again only when an axis event arrives.
    axes_[static_cast<std::size_t>(index)] = value;
    // Digital directions and trigger buttons follow the axes.
    auto setDigital = [this](int inputId, bool down) {
        auto& b = buttons_[static_cast<std::size_t>(inputId)];
        if (down != b.isPressed()) down ? b.press() : b.release();
    };
    // Both directions of a stick axis are set from one value. If axis 0 jumps from -0.5 to 0.5, v
    // is 0.5: LEFT is released and RIGHT pressed in the same event. On the vertical axes negative
    // means up.
    double v = filtered(index);
    switch (index) {
        case 0: setDigital(G::LEFT_STICK_DIGITAL_LEFT, v < 0), setDigital(G::LEFT_STICK_DIGITAL_RIGHT, v > 0); break;
        case 1: setDigital(G::LEFT_STICK_DIGITAL_UP, v < 0), setDigital(G::LEFT_STICK_DIGITAL_DOWN, v > 0); break;
        case 2: setDigital(G::RIGHT_STICK_DIGITAL_LEFT, v < 0), setDigital(G::RIGHT_STICK_DIGITAL_RIGHT, v > 0); break;
        case 3: setDigital(G::RIGHT_STICK_DIGITAL_UP, v < 0), setDigital(G::RIGHT_STICK_DIGITAL_DOWN, v > 0); break;
        case 4: setDigital(G::LEFT_TRIGGER_BUTTON, v > 0); break;
        case 5: setDigital(G::RIGHT_TRIGGER_BUTTON, v > 0); break;
        default: break;
    }
}

void FlxGamepad::update() {
    for (auto& b : buttons_) b.update();
}

void FlxGamepad::reset() {
    for (auto& b : buttons_) b.reset();
    // Cleared axes read 0 until the next axis event, even if a stick is still held.
    axes_.fill(0);
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxGamepadButtonList::reflect(rt::ClassBuilder<FlxGamepadButtonList>& c) {
    c.base<rt::Object>().method("check", &FlxGamepadButtonList::check);
    for (const auto& e : G::entries()) {
        // The number is copied into the getter, which outlives the loop. ANY and NONE become
        // properties too; NONE reads false.
        int inputId = e.code;
        c.property(e.name, [inputId](FlxGamepadButtonList& l) { return l.check(inputId); });
    }
}

void FlxGamepad::reflect(rt::ClassBuilder<FlxGamepad>& c) {
    c.base<rt::Object>()
        .field("id", &FlxGamepad::id)
        .field("connected", &FlxGamepad::connected)
        .field("deadZone", &FlxGamepad::deadZone)
        .field("pressed", &FlxGamepad::pressed)
        .field("justPressed", &FlxGamepad::justPressed)
        .field("justReleased", &FlxGamepad::justReleased)
        .method("checkStatus", &FlxGamepad::checkStatus)
        .method("anyPressed", &FlxGamepad::anyPressed)
        .method("anyJustPressed", &FlxGamepad::anyJustPressed)
        .method("anyJustReleased", &FlxGamepad::anyJustReleased)
        .method("getXAxis", &FlxGamepad::getXAxis)
        .method("getYAxis", &FlxGamepad::getYAxis);
}

}  // namespace flixel
