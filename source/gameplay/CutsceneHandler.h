// CutsceneHandler: drives a timed in-engine cut-scene on the gameplay screen. It holds actions
// at times in seconds (kept in time order, equal times in the order added), starts its music
// track fading in at time 0, runs the finish callbacks at the end time, and then removes and
// destroys the sprites handed to it and itself. It adds itself to the live gameplay screen,
// whose update drives it; it draws nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/flixel/FlxBasic.h"
#include "platform/flixel/FlxSprite.h"

class PlayState;

class CutsceneHandler : public flixel::FlxBasic {
    RT_CLASS(CutsceneHandler, "CutsceneHandler")
    using Action = std::function<void()>;
    using TimedEvent = std::pair<double, Action>;

    // A driver with its start action at time 0, added to the live gameplay screen (made by name,
    // "CutsceneHandler", it comes the same way).
    static std::shared_ptr<CutsceneHandler> make();
    // Registers the start action only; make() also adds it to the screen.
    CutsceneHandler();
    ~CutsceneHandler() override;

    // Pending actions by time in seconds, ascending; equal times in the order added.
    std::vector<TimedEvent> timedEvents;
    // Called at the end time; set by the creator.
    Action finishCallback;
    // Called right after finishCallback when set.
    Action finishCallback2;
    // Called by the start action when set.
    Action onStart;
    // Cut-scene time, seconds, at which it ends.
    double endTime = 0;
    // Sprites the driver removes from the screen and destroys at the end.
    std::vector<std::shared_ptr<flixel::FlxSprite>> objects;
    // Music asset started (silent, fading in over 1 s) by the start action; none when unset.
    std::optional<std::string> music;
    // Seconds of cut-scene time passed.
    double cutsceneTime = 0;
    bool firstFrame = false;

    // Hands [sprite]'s disposal to the driver; the creator adds it to the screen itself.
    void push(const std::shared_ptr<flixel::FlxSprite>& sprite);
    // Adds [action] at [time] seconds, keeping the list in time order.
    void timer(double time, Action action);
    // -1, 0 or 1 as [a]'s time is before, equal to or after [b]'s.
    static int sortByTime(const TimedEvent& a, const TimedEvent& b);
    void update(double elapsed) override;

private:
    void start();
    std::weak_ptr<PlayState> screen_;
};
