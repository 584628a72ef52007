// FlxFlicker: makes an object blink by toggling its `visible` field (by name) on a timer of
// the global timer manager, then leaves it with a chosen visibility. One flicker per object.
#pragma once

#include <functional>
#include <memory>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace flixel {

class FlxTimer;

class FlxFlicker : public rt::Object {
    RT_CLASS(FlxFlicker, "flixel.effects.FlxFlicker")

public:
    using Callback = std::function<void(FlxFlicker& flicker)>;

    FlxFlicker() = default;
    ~FlxFlicker() override;

    // Toggles [object]'s visibility every [interval] seconds for [duration] seconds (0 or less:
    // until stopped), then sets it to [endVisibility] and calls [completion]; [progress] runs
    // after every toggle. When [object] already flickers, [forceRestart] stops that flicker
    // and starts this one; otherwise the running flicker is kept and returned.
    static std::shared_ptr<FlxFlicker> flicker(const rt::ObjectRef& object, double duration = 1, double interval = 0.04,
                                               bool endVisibility = true, bool forceRestart = true,
                                               Callback completion = {}, Callback progress = {});
    // Stops [object]'s flicker, leaving it visible.
    static void stopFlickering(const rt::ObjectRef& object);
    // True while [object] flickers.
    static bool isFlickering(const rt::ObjectRef& object);

    // Stops this flicker, leaving its object visible.
    void stop();
    // Stops and marks the flicker destroyed.
    void destroy();

    rt::ObjectRef object;           // the blinking object
    bool endVisibility = true;      // visibility left at the end
    double duration = 0;            // seconds; 0 or less flickers until stopped
    double interval = 0;            // seconds between toggles
    std::shared_ptr<FlxTimer> timer;
    Callback completionCallback;
    Callback progressCallback;

private:
    void tick(FlxTimer& t);
    void release();
};

}  // namespace flixel
