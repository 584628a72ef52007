/*
 * Drives digital actions and the gamepad list through a headless host. Input is fed or queued
 * first, host.step() then runs one frame, and only after that are the actions and pads asked for
 * their state. The first test follows keyboard actions through press, hold and release and counts
 * callbacks; the second follows how pads gain, keep and free their ids.
 */
#include "platform/flixel/input/actions/FlxActionSet.h"

#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessWindow.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/gamepad/FlxGamepadInputID.h"
#include "platform/flixel/input/gamepad/FlxGamepadManager.h"
#include "platform/flixel/system/GameHost.h"

using namespace flixel;

namespace {
// Only queues the event: the pad list changes at the next host.step(). The device number is the
// backend's and differs from the id getByID() takes; devices 7 and 9 below become ids 0 and 1.
void pad(GameHost& host, backend::InputEventKind kind, int device, int code = 0) {
    backend::InputEvent e;
    e.kind = kind;
    e.device = device;
    e.code = code;
    host.window()->queue(e);
}
}  // namespace

TEST(FlxAction, DigitalActionsFireOnTheirTriggerStates) {
    GameHost host;
    const int W = 87, UP = 38;
    auto held = std::make_shared<FlxActionDigital>("up");
    auto pressed = std::make_shared<FlxActionDigital>("up-press");
    auto released = std::make_shared<FlxActionDigital>("up-release");
    // Each action listens to both keys, so either one fires it; the last frame uses W to show this
    // after UP did the rest.
    for (int key : {W, UP}) {
        held->addKey(key, FlxInputState::PRESSED);
        pressed->addKey(key, FlxInputState::JUST_PRESSED);
        released->addKey(key, FlxInputState::JUST_RELEASED);
    }
    int calls = 0;
    pressed->callback = [&](std::shared_ptr<FlxActionDigital>) { ++calls; };
    FlxActionSet set("player0", {held, pressed, released});
    struct Frame {
        int down, up;
        bool held, pressed, released;
    };
    // A key of -1 means no event in that frame, so the second frame holds UP simply by not
    // releasing it.
    const Frame frames[] = {
        {UP, -1, true, true, false}, {-1, -1, true, false, false}, {-1, UP, false, false, true}, {-1, -1, false, false, false},
        {W, -1, true, true, false},
    };
    for (const auto& f : frames) {
        if (f.down >= 0) host.keyDown(f.down);
        if (f.up >= 0) host.keyUp(f.up);
        host.step();
        EXPECT_EQ(held->check(), f.held);
        EXPECT_EQ(pressed->check(), f.pressed);
        EXPECT_EQ(pressed->check(), f.pressed);  // same frame, same answer, one callback
        EXPECT_EQ(released->check(), f.released);
    }
    // One call for UP in the first frame and one for W in the fifth, although check() returned
    // true twice in each.
    EXPECT_EQ(calls, 2);
    // The same object is kept once; equal inputs are separate entries.
    auto input = std::make_shared<FlxActionInputDigitalKeyboard>(W, FlxInputState::PRESSED);
    // Two inputs from the loop above, one for the object added twice and one for the new W entry
    // make 4.
    held->add(input).add(input).addKey(W, FlxInputState::PRESSED);
    EXPECT_EQ(held->inputs.size(), 4u);
    // Removal goes by object, so the equal W entries stay, and the removed input is left
    // undestroyed for its holder.
    held->remove(input);
    EXPECT_EQ(held->inputs.size(), 3u);
    EXPECT_FALSE(input->isDestroyed());
}

TEST(FlxAction, GamepadIdsAndInputsFollowConnections) {
    GameHost host;
    using K = backend::InputEventKind;
    pad(host, K::GamepadAdded, 7);
    pad(host, K::GamepadAdded, 9);
    host.step();
    auto& pads = *FlxG::gamepads;
    EXPECT_EQ(pads.numActiveGamepads(), 2);
    EXPECT_EQ(pads.getByID(1)->id, 1);
    EXPECT_EQ(pads.getByID(2), nullptr);
    EXPECT_EQ(pads.getByID(-1), nullptr);
    auto first = std::make_shared<FlxActionDigital>("accept");
    first->addGamepad(FlxGamepadInputID::A, FlxInputState::JUST_PRESSED);  // first active
    auto second = std::make_shared<FlxActionDigital>("accept2");
    second->addGamepad(FlxGamepadInputID::A, FlxInputState::JUST_PRESSED, 1);
    pad(host, K::GamepadDown, 9, FlxGamepadInputID::A);
    host.step();
    // The first active pad is id 0, while the button went down on device 9, which is id 1.
    EXPECT_FALSE(first->check());
    EXPECT_TRUE(second->check());
    EXPECT_TRUE(pads.anyJustPressed(FlxGamepadInputID::A));
    EXPECT_EQ(pads.lastActive, pads.getByID(1));
    // Disconnecting pad 0 keeps pad 1's id; a new pad takes the free slot 0.
    pad(host, K::GamepadRemoved, 7);
    host.step();
    EXPECT_EQ(pads.getByID(0), nullptr);
    EXPECT_EQ(pads.numActiveGamepads(), 1);
    // The first active pad is searched for, not read from slot 0, which is empty at this point.
    EXPECT_EQ(pads.firstActive(), pads.getByID(1));
    pad(host, K::GamepadAdded, 3);
    host.step();
    EXPECT_EQ(pads.getByID(0)->id, 0);
    EXPECT_EQ(FlxGamepadInputID::fromString("LEFT_STICK_DIGITAL_UP"), 34);
    EXPECT_EQ(FlxGamepadInputID::fromString("nothing"), FlxGamepadInputID::NONE);
}
