/*
 * Shows a boolean as an animated checkbox. Writing daValue starts a transition animation, and the
 * finish callback then switches to the matching resting one. Each animation is played together
 * with its own draw offset.
 */
#include "source/widgets/CheckboxThingie.h"

#include "source/shell/ClientPrefs.h"
#include "source/shell/Paths.h"

CheckboxThingie::CheckboxThingie(double nx, double ny, bool ticked) : FlxSprite(nx, ny) {
    frames = Paths::getSparrowAtlas("checkboxanim");
    // Frames are chosen by name prefix; the 0 ending "checkbox anim0" keeps the "checkbox anim
    // reverse" frames out of "checking".
    animation->addByPrefix("unchecked", "checkbox0", 24, false);
    animation->addByPrefix("unchecking", "checkbox anim reverse", 24, false);
    animation->addByPrefix("checking", "checkbox anim0", 24, false);
    animation->addByPrefix("checked", "checkbox finish", 24, false);
    antialiasing = ClientPrefs::globalAntialiasing;
    setGraphicSize(static_cast<int>(0.9 * width));
    updateHitbox();
    // Reporting a transition as finished goes straight to the resting state, so a new box does not
    // animate. It follows updateHitbox, which would overwrite the draw offset.
    animationFinished(ticked ? "checking" : "unchecking");
    // The controller belongs to this sprite and goes with it, so the callback cannot outlive it.
    animation->finishCallback = [this](const std::string& name) { animationFinished(name); };
    // The resting animation already matches, so the setter only stores the value.
    daValue = ticked;
}

void CheckboxThingie::playWithOffset(const std::string& name, double ox, double oy) {
    // The true forces a restart from the first frame.
    animation->play(name, true);
    offset->set(ox, oy);
}

// Comparing with the running animation keeps a repeated write from restarting it. A write of true
// during "unchecking" starts "checking" at once.
void CheckboxThingie::set_daValue(bool value) {
    const std::string current = animation->name();
    if (value) {
        if (current != "checked" && current != "checking") playWithOffset("checking", 34, 25);
    } else if (current != "unchecked" && current != "unchecking") {
        playWithOffset("unchecking", 25, 28);
    }
    daValue.raw(value);
}

// Other names are ignored, so the end of a resting animation starts nothing.
void CheckboxThingie::animationFinished(const std::string& name) {
    if (name == "checking") playWithOffset("checked", 3, 12);
    else if (name == "unchecking") playWithOffset("unchecked", 0, 2);
}

void CheckboxThingie::update(double elapsed) {
    if (const auto& tracker = sprTracker) {
        // A tracker at (400, 100) with zero offsets puts the box at (270, 130).
        setPosition(tracker->x - 130 + offsetX, tracker->y + 30 + offsetY);
        if (copyAlpha) alpha = tracker->alpha.get();
    }
    FlxSprite::update(elapsed);
}

#include "runtime/reflect/ClassBuilder.h"

void CheckboxThingie::reflect(rt::ClassBuilder<CheckboxThingie>& c) {
    c.base<flixel::FlxSprite>()
        .constructor<double, double, bool>({"x", "y", "checked"}, rt::defaults(0, 0, false))
        .field("sprTracker", &CheckboxThingie::sprTracker)
        .property(RT_FLX_PROPERTY(CheckboxThingie, daValue))
        .method("set_daValue", rt::assigner(&CheckboxThingie::daValue))
        .field("copyAlpha", &CheckboxThingie::copyAlpha)
        .field("offsetX", &CheckboxThingie::offsetX)
        .field("offsetY", &CheckboxThingie::offsetY)
        .method("animationFinished", &CheckboxThingie::animationFinished);
}
