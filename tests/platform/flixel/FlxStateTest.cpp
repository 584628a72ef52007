/*
 * Steps a headless game frame by frame and counts updates, draws and creations to pin down when
 * screens and overlays change. Requests to open, close or switch are only noted when made and take
 * effect at a fixed point of a later step, so the tests depend on the exact number of steps
 * between a request and its check. The order within a frame matters as well: a parent updates, or
 * is skipped, before a pending overlay change applies, and drawing comes last. The remaining tests
 * cover logging, what a switch cleans up, and window focus.
 */
#include "platform/flixel/FlxState.h"

#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessWindow.h"
#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/FlxSubState.h"
#include "platform/flixel/input/FlxInput.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/util/FlxTimer.h"
#include "platform/openfl/display/Stage.h"
#include "runtime/log/Log.h"

using namespace flixel;

namespace {
// Counts its own updates and draws.
struct Counting : FlxBasic {
    int updates = 0, draws = 0;
    void update(double) override { ++updates; }
    void draw() override { ++draws; }
};

// The probe exists from construction, so its counts can be read as 0 before the screen is created,
// but it joins the screen only in create() and counts nothing until then.
struct Screen : FlxState {
    std::shared_ptr<Counting> probe = std::make_shared<Counting>();
    int creates = 0;
    void create() override {
        ++creates;
        add(probe);
    }
};

// The same arrangement for an overlay: the probe counts only once the overlay has been created.
struct Overlay : FlxSubState {
    std::shared_ptr<Counting> probe = std::make_shared<Counting>();
    void create() override { add(probe); }
};
}  // namespace

TEST(FlxState, OverlayRulesForUpdateAndDraw) {
    struct Case {
        bool persistentUpdate, persistentDraw;
        int parentUpdates, parentDraws;
    };
    // Frame 1 opens the overlay after the parent's update and before the draw; frames 2 and 3
    // run with it.
    const Case cases[] = {
        {false, true, 1, 3},
        {true, true, 3, 3},
        {false, false, 1, 0},
        {true, false, 3, 0},
    };
    // With both flags false the parent updates once, in frame 1 before the overlay is there, and
    // is never drawn, because the overlay is already open by the first draw.
    for (const auto& c : cases) {
        auto screen = std::make_shared<Screen>();
        GameHost host(lime::EngineOptions::headless(), [screen] { return screen; });
        screen->persistentUpdate = c.persistentUpdate;
        screen->persistentDraw = c.persistentDraw;
        auto overlay = std::make_shared<Overlay>();
        int opened = 0;
        overlay->openCallback = [&] { ++opened; };
        screen->openSubState(overlay);
        host.run(3);
        EXPECT_EQ(screen->probe->updates, c.parentUpdates) << c.persistentUpdate << c.persistentDraw;
        EXPECT_EQ(screen->probe->draws, c.parentDraws) << c.persistentUpdate << c.persistentDraw;
        // The overlay was requested before the first step rather than from inside an update, so it
        // already updates in frame 1 and reaches 3.
        EXPECT_EQ(overlay->probe->updates, 3);
        EXPECT_EQ(overlay->probe->draws, 3);
        EXPECT_EQ(opened, 1);
    }
}

// Both ends listen for the same key press. If the overlay updated in the frame that opened it, it
// would still see ENTER as just pressed and close itself at once.
TEST(FlxState, AnOverlayOpenedByAnUpdateFirstUpdatesInTheNextFrame) {
    // ENTER opens the overlay in the screen's update; ENTER closes it in the overlay's update.
    const int enter = FlxKey::fromString("ENTER");
    struct Closer : Overlay {
        void update(double elapsed) override {
            Overlay::update(elapsed);
            if (FlxG::keys->checkStatus(FlxKey::fromString("ENTER"), FlxInputState::JUST_PRESSED)) close();
        }
    };
    struct Opener : Screen {
        std::shared_ptr<Closer> overlay = std::make_shared<Closer>();
        void update(double elapsed) override {
            Screen::update(elapsed);
            if (FlxG::keys->checkStatus(FlxKey::fromString("ENTER"), FlxInputState::JUST_PRESSED))
                openSubState(overlay);
        }
    };
    auto screen = std::make_shared<Opener>();
    GameHost host(lime::EngineOptions::headless(), [screen] { return screen; });
    host.step();
    host.keyDown(enter);
    host.step();
    EXPECT_EQ(screen->subState, screen->overlay) << "opened, and created, in the frame of the press";
    EXPECT_EQ(screen->overlay->probe->updates, 0);
    EXPECT_EQ(screen->overlay->probe->draws, 1) << "drawn in the frame that opened it";
    // The release makes the later keyDown a fresh press; a key still held would not count as just
    // pressed.
    host.keyUp(enter);
    host.step();
    EXPECT_EQ(screen->overlay->probe->updates, 1);
    EXPECT_EQ(screen->subState, screen->overlay);
    host.keyDown(enter);
    host.step();
    host.keyUp(enter);
    // The close asked for in the overlay's update applies in this step, after the screen's own
    // update has been skipped. That is why the screen's count remains 2, from the first two steps.
    host.step();
    EXPECT_EQ(screen->subState, nullptr) << "the next press closes it";
    EXPECT_EQ(screen->probe->updates, 2) << "the screen waited while its overlay was open";
}

TEST(FlxState, NestedOverlaysOpenedByAnUpdateWaitAFrameEach) {
    struct Inner : Overlay {};
    struct Middle : Overlay {
        std::shared_ptr<Inner> inner = std::make_shared<Inner>();
        void update(double elapsed) override {
            Overlay::update(elapsed);
            // The base update has already raised the probe's count, so this holds in the first
            // update only and the inner overlay is requested once. Calling the base afterwards
            // would delay the request by a frame.
            if (probe->updates == 1) openSubState(inner);
        }
    };
    struct Outer : Screen {
        std::shared_ptr<Middle> middle = std::make_shared<Middle>();
        void update(double elapsed) override {
            Screen::update(elapsed);
            if (probe->updates == 1) openSubState(middle);
        }
    };
    auto screen = std::make_shared<Outer>();
    GameHost host(lime::EngineOptions::headless(), [screen] { return screen; });
    host.step();  // the screen opens the middle overlay
    EXPECT_EQ(screen->middle->probe->updates, 0);
    host.step();  // the middle overlay updates and opens the inner one
    EXPECT_EQ(screen->middle->probe->updates, 1);
    EXPECT_EQ(screen->middle->subState, screen->middle->inner);
    EXPECT_EQ(screen->middle->inner->probe->updates, 0);
    host.step();
    EXPECT_EQ(screen->middle->inner->probe->updates, 1);
    EXPECT_EQ(screen->middle->probe->updates, 1) << "the middle one waits under its own overlay";
}

// The request made in step 1 leaves the next screen uncreated; step 2 creates it and updates it
// once. The switcher asks in every update but gets only one, since it has been replaced by then.
TEST(FlxState, AScreenRequestedByAnUpdateFirstUpdatesInTheNextFrame) {
    struct Next : Screen {};
    struct Switcher : Screen {
        std::shared_ptr<Next> next = std::make_shared<Next>();
        void update(double elapsed) override {
            Screen::update(elapsed);
            FlxG::switchState(next);
        }
    };
    auto screen = std::make_shared<Switcher>();
    GameHost host(lime::EngineOptions::headless(), [screen] { return screen; });
    host.step();
    EXPECT_EQ(screen->next->creates, 0);
    EXPECT_EQ(screen->next->probe->updates, 0);
    host.step();
    EXPECT_EQ(FlxG::state(), screen->next);
    EXPECT_EQ(screen->next->probe->updates, 1);
}

TEST(FlxState, ClosingAnOverlayRunsItsCallbackAndDestroysIt) {
    auto screen = std::make_shared<Screen>();
    GameHost host(lime::EngineOptions::headless(), [screen] { return screen; });
    auto overlay = std::make_shared<Overlay>();
    int closed = 0;
    overlay->closeCallback = [&] { ++closed; };
    screen->openSubState(overlay);
    host.step();
    // Called between frames, this only asks for the close; the callback, the clearing of subState
    // and the destruction are checked after the next step.
    overlay->close();
    host.step();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(screen->subState, nullptr);
    EXPECT_TRUE(overlay->isDestroyed());
    // Frame 1 updated before the open; in frame 2 the close applies after the (skipped) update.
    EXPECT_EQ(screen->probe->updates, 1);
    // With the overlay gone the screen updates again, giving 2.
    host.step();
    EXPECT_EQ(screen->probe->updates, 2);
}

TEST(FlxState, SwitchAppliesAtTheNextFrameAndResetMakesAFreshInstance) {
    std::vector<std::string> lines;
    // The sink is installed before the host is built so that the first screen's line is caught as
    // well. The lambda captures nothing, so the vector reaches it through the user pointer.
    rt::log::setSink([](std::string_view line, void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(line); },
                     &lines);
    auto opts = lime::EngineOptions::headless();
    opts.logScreens = true;
    auto first = std::make_shared<Screen>();
    GameHost host(opts, [first] { return first; });
    host.step();
    auto second = std::make_shared<Screen>();
    // resetState builds the replacement through this factory, which is why the third screen is a
    // new object and not the second one created again.
    second->resetFactory = [] { return std::make_shared<Screen>(); };
    FlxG::switchState(second);
    EXPECT_EQ(FlxG::state(), first);  // not yet
    host.step();
    EXPECT_EQ(FlxG::state(), second);
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_EQ(second->creates, 1);
    EXPECT_EQ(second->probe->updates, 1);  // switched, created and updated in the same frame
    FlxG::resetState();
    host.step();
    auto third = std::dynamic_pointer_cast<Screen>(FlxG::state());
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third, second);
    EXPECT_EQ(third->creates, 1);
    // The sink points at a local vector and must be removed before that vector goes out of scope,
    // or later log lines would write to a dead object.
    rt::log::setSink(nullptr, nullptr);
    int screens = 0;
    for (const auto& l : lines) screens += l.find("screen: ") != std::string::npos ? 1 : 0;
    // One line for each of the first, second and third screens.
    EXPECT_EQ(screens, 3);
}

TEST(FlxState, LogScreensNamesEachSwitchAndOverlay) {
    std::vector<std::string> lines;
    rt::log::setSink([](std::string_view line, void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(line); },
                     &lines);
    auto opts = lime::EngineOptions::headless();
    opts.logScreens = true;
    auto screen = std::make_shared<FlxState>();
    {
        // The host ends with this block, while the sink is still set, so a line logged during its
        // teardown would also land in the list compared below.
        GameHost host(opts, [screen] { return screen; });
        screen->openSubState(std::make_shared<FlxSubState>());
        host.step();
        screen->openSubState(std::make_shared<FlxSubState>());  // replaces the open one
        host.step();
        // This too waits for the following step, which logs the last close.
        screen->closeSubState();
        host.step();
    }
    rt::log::setSink(nullptr, nullptr);
    // Each line is "<file>:<line>: <message>".
    std::vector<std::string> messages;
    for (const auto& l : lines) {
        // The colon between file and line has no space after it, so the first ": " ends the
        // prefix. From "a.cpp:12: screen: flixel.FlxState" this keeps "screen: flixel.FlxState",
        // including its own colon.
        auto colon = l.find(": ");
        messages.push_back(colon == std::string::npos ? l : l.substr(colon + 2));
    }
    // When one overlay replaces another, the old one's close is logged before the new one's open.
    EXPECT_EQ(messages, (std::vector<std::string>{"screen: flixel.FlxState", "overlay open: flixel.FlxSubState",
                                                  "overlay close: flixel.FlxSubState", "overlay open: flixel.FlxSubState",
                                                  "overlay close: flixel.FlxSubState"}));
}

TEST(FlxState, ASwitchCancelsTimersAndTweensAndResetsCamerasAndInputs) {
    auto first = std::make_shared<Screen>();
    GameHost host(lime::EngineOptions::headless(), [first] { return first; });
    int timerCalls = 0;
    // The timer repeats without end (0 loops), and no reference to it is kept here. It would go on
    // firing through the 60 frames after the switch if the switch did not cancel it.
    std::make_shared<FlxTimer>()->start(0.05, [&](FlxTimer&) { ++timerCalls; }, 0);
    auto moved = std::make_shared<FlxSprite>();
    auto tween = FlxTween::tween(rt::Value(moved), TweenTargets{{"x", 100}}, 1);
    auto extra = FlxG::cameras->add(std::make_shared<FlxCamera>());
    const int space = FlxKey::fromString("SPACE"), enter = FlxKey::fromString("ENTER");
    host.keyDown(space);
    // Six frames are 0.1 s: enough for the 0.05 s timer to fire and for the 1 s tween to have
    // started moving. The assertions below make sure both were really running before the switch.
    host.run(6);
    ASSERT_GT(timerCalls, 0);
    ASSERT_GT(moved->x, 0);
    ASSERT_TRUE(FlxG::keys->checkStatus(space, FlxInputState::PRESSED));

    FlxG::switchState(std::make_shared<Screen>());
    host.keyDown(enter);  // arrives in the frame the switch applies
    host.step();
    // Taken after the step that applied the switch, so only calls and movement from later frames
    // would break the equality. The 60 frames that follow last 1 s, as long as the whole tween.
    int callsAtSwitch = timerCalls;
    double xAtSwitch = moved->x;
    host.run(60);
    EXPECT_EQ(timerCalls, callsAtSwitch);
    EXPECT_EQ(moved->x, xAtSwitch);
    // A cancelled tween counts as finished although it never reached its target.
    EXPECT_TRUE(tween->finished());
    EXPECT_EQ(FlxG::cameras->list.size(), 1u);
    // The list is rebuilt around a new default camera, so the added one is gone and FlxG::camera()
    // names the new one.
    EXPECT_NE(FlxG::cameras->list[0], extra);
    EXPECT_EQ(FlxG::camera(), FlxG::cameras->list[0]);
    EXPECT_FALSE(FlxG::keys->checkStatus(space, FlxInputState::PRESSED));  // held keys are forgotten
    EXPECT_TRUE(FlxG::keys->checkStatus(enter, FlxInputState::PRESSED));   // a fresh press is kept
}

// Losing focus lowers the stage's rate to focusLostFramerate, and gaining it restores 60. The
// string records the callbacks in order, so a missing, doubled or swapped call shows up.
TEST(FlxState, FocusChangesReachTheStateAndThePacedRate) {
    struct Focused : FlxState {
        std::string seen;
        void onFocus() override { seen += "in "; }
        void onFocusLost() override { seen += "out "; }
    };
    auto screen = std::make_shared<Focused>();
    GameHost host(lime::EngineOptions::headless(), [screen] { return screen; });
    host.game().focusLostFramerate = 10;
    auto stage = host.game().stage();
    ASSERT_NE(stage, nullptr);
    backend::InputEvent e;
    e.kind = backend::InputEventKind::FocusLost;
    // A queued event is handled in the next step, so each change needs its own step before the
    // rate is read.
    host.window()->queue(e);
    host.step();
    EXPECT_EQ(stage->frameRate, 10);
    e.kind = backend::InputEventKind::FocusGained;
    host.window()->queue(e);
    host.step();
    EXPECT_EQ(stage->frameRate, 60);
    EXPECT_EQ(screen->seen, "out in ");
}
