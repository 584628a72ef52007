/*
 * Loads a still or animated graphic and then mirrors chosen properties of a tracker sprite. The
 * constructor decides the graphic, and update copies the tracker's state after the sprite's own
 * update.
 */
#include "source/widgets/AttachedSprite.h"

#include "source/shell/ClientPrefs.h"
#include "source/shell/Paths.h"

AttachedSprite::AttachedSprite(const std::string& file, const std::string& anim, const std::string& library, bool loop)
    : FlxSprite(0, 0) {
    if (!anim.empty()) {
        // An empty library name selects the default Paths::Library value.
        frames = Paths::getSparrowAtlas(file, library.empty() ? Paths::Library() : Paths::Library(library));
        animation->addByPrefix("idle", anim, 24, loop);
        animation->play("idle");
    } else if (!file.empty()) {
        // The library serves the atlas only.
        loadGraphic(rt::Value(Paths::image(file)));
    }
    antialiasing = ClientPrefs::globalAntialiasing;
    // Without a tracker the sprite stays fixed on screen; update replaces this factor once there
    // is one.
    scrollFactor->set(0, 0);
}

void AttachedSprite::update(double elapsed) {
    FlxSprite::update(elapsed);
    const auto& tracker = sprTracker;
    // With no tracker, the last copied position, angle and alpha stay as they are.
    if (!tracker) return;
    setPosition(tracker->x + xAdd, tracker->y + yAdd);
    scrollFactor->set(tracker->scrollFactor->x, tracker->scrollFactor->y);
    if (copyAngle) angle = tracker->angle + angleAdd;
    // Overwrites the sprite's own alpha each frame: a tracker at 0.5 with alphaMult 0.6 gives 0.3.
    // Turn copyAlpha off to control it separately.
    if (copyAlpha) alpha = tracker->alpha * alphaMult;
    if (copyVisible) visible = tracker->visible.get();
}

#include "runtime/reflect/ClassBuilder.h"

void AttachedSprite::reflect(rt::ClassBuilder<AttachedSprite>& c) {
    c.base<flixel::FlxSprite>()
        .constructor<std::string, std::string, std::string, bool>({"file", "anim", "library", "loop"},
                                                                  rt::defaults("", "", "", false))
        .field("sprTracker", &AttachedSprite::sprTracker)
        .field("xAdd", &AttachedSprite::xAdd)
        .field("yAdd", &AttachedSprite::yAdd)
        .field("angleAdd", &AttachedSprite::angleAdd)
        .field("alphaMult", &AttachedSprite::alphaMult)
        .field("copyAngle", &AttachedSprite::copyAngle)
        .field("copyAlpha", &AttachedSprite::copyAlpha)
        .field("copyVisible", &AttachedSprite::copyVisible);
}
