/*
 * Tracks the connected controllers and routes device events to them. A pad's position in list is
 * its id, and devices_ holds the matching device number at the same index, so both vectors must
 * grow and change together. Events find their pad through byDevice(), while queries walk list and
 * skip the empty slots that disconnected pads leave. update() passes the frame step on to each pad
 * and must run once per frame before states are read.
 */
#include "platform/flixel/input/gamepad/FlxGamepadManager.h"

#include "platform/flixel/input/FlxInput.h"

namespace flixel {

int FlxGamepadManager::numActiveGamepads() const {
    int n = 0;
    for (const auto& g : list) n += (g && g->connected) ? 1 : 0;
    return n;
}

std::shared_ptr<FlxGamepad> FlxGamepadManager::getByID(int id) const {
    // An id within range can still give null, when its slot is empty.
    if (id < 0 || id >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(id)];
}

std::shared_ptr<FlxGamepad> FlxGamepadManager::firstActive() const {
    for (const auto& g : list)
        if (g && g->connected) return g;
    return nullptr;
}

int FlxGamepadManager::getFirstActiveGamepadID() const {
    auto g = firstActive();
    return g ? g->id : -1;
}

std::vector<std::shared_ptr<FlxGamepad>> FlxGamepadManager::getActiveGamepads() const {
    std::vector<std::shared_ptr<FlxGamepad>> out;
    for (const auto& g : list)
        if (g && g->connected) out.push_back(g);
    return out;
}

// ANY as [inputId] asks about every button of every pad. The two methods below work alike.
bool FlxGamepadManager::anyPressed(int inputId) const {
    for (const auto& g : list)
        if (g && g->checkStatus(inputId, FlxInputState::PRESSED)) return true;
    return false;
}
bool FlxGamepadManager::anyJustPressed(int inputId) const {
    for (const auto& g : list)
        if (g && g->checkStatus(inputId, FlxInputState::JUST_PRESSED)) return true;
    return false;
}
bool FlxGamepadManager::anyJustReleased(int inputId) const {
    for (const auto& g : list)
        if (g && g->checkStatus(inputId, FlxInputState::JUST_RELEASED)) return true;
    return false;
}

std::shared_ptr<FlxGamepad> FlxGamepadManager::byDevice(int device) const {
    for (std::size_t i = 0; i < devices_.size(); ++i)
        if (devices_[i] == device) return list[i];
    return nullptr;
}

void FlxGamepadManager::onConnect(int device) {
    // A second connect event for a known device keeps the existing pad and its state.
    if (byDevice(device)) return;
    // The first empty slot is reused, so the other pads keep their ids: with pads 0 and 1, if 0
    // leaves, the next device becomes 0 and 1 stays 1.
    std::size_t slot = 0;
    while (slot < list.size() && list[slot]) ++slot;
    auto pad = std::make_shared<FlxGamepad>(static_cast<int>(slot));
    // Copied once, so a later change of globalDeadZone affects only pads connected after it.
    pad->deadZone = globalDeadZone;
    if (slot == list.size()) {
        list.push_back(pad);
        devices_.push_back(device);
    } else {
        list[slot] = pad;
        devices_[slot] = device;
    }
}

void FlxGamepadManager::onDisconnect(int device) {
    for (std::size_t i = 0; i < devices_.size(); ++i)
        if (devices_[i] == device) {
            // Code that still holds the pad can see from this flag that it is gone.
            list[i]->connected = false;
            // Compared before the slot is cleared, as afterwards list[i] would no longer name the
            // pad.
            if (lastActive == list[i]) lastActive = nullptr;
            list[i] = nullptr;
            // The slot is emptied, not erased, since erasing would shift the ids of later pads.
            devices_[i] = -1;
        }
}

void FlxGamepadManager::onButton(int device, int inputId, bool down) {
    if (auto g = byDevice(device)) {
        g->onButton(inputId, down);
        // Only a button going down makes a pad the last active one; releases and axis moves do
        // not.
        if (down) lastActive = g;
    }
}

void FlxGamepadManager::onAxis(int device, int index, double value) {
    if (auto g = byDevice(device)) g->onAxis(index, value);
}

void FlxGamepadManager::update() {
    for (auto& g : list)
        if (g) g->update();
}

void FlxGamepadManager::reset() {
    for (auto& g : list)
        if (g) g->reset();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxGamepadManager::reflect(rt::ClassBuilder<FlxGamepadManager>& c) {
    c.base<rt::Object>()
        .property("numActiveGamepads", &FlxGamepadManager::numActiveGamepads)
        .property("lastActive", [](FlxGamepadManager& m) { return m.lastActive; })
        .property("firstActive", &FlxGamepadManager::firstActive)
        .field("globalDeadZone", &FlxGamepadManager::globalDeadZone)
        .method("getByID", &FlxGamepadManager::getByID)
        .method("getFirstActiveGamepadID", &FlxGamepadManager::getFirstActiveGamepadID)
        .method("getActiveGamepads", &FlxGamepadManager::getActiveGamepads)
        .method("anyPressed", &FlxGamepadManager::anyPressed)
        .method("anyJustPressed", &FlxGamepadManager::anyJustPressed)
        .method("anyJustReleased", &FlxGamepadManager::anyJustReleased);
}

}  // namespace flixel
