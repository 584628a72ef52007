/*
 * Builds a stage prop as either an atlas animation or a still image, depending on whether
 * animArray is null. The constructor stores the first listed name in idleAnim and dance replays
 * that one, so a still prop ignores dance.
 */
#include "source/objects/BGSprite.h"

#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Convert.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/Paths.h"

BGSprite::BGSprite(const std::string& image, double x, double y, double scrollX, double scrollY,
                   const rt::ArrayRef& animArray, bool loopingAnim)
    : FlxSprite(x, y) {
    // An empty but non-null list still takes this branch: the atlas loads, no animation is added,
    // idleAnim stays null and the sprite stays active.
    if (animArray) {
        frames = Paths::getSparrowAtlas(image);
        // A snapshot, so a caller's list can change without touching this loop.
        const rt::Array names = *animArray;
        for (const rt::Value& v : names) {
            const std::string anim = rt::toText(v);
            animation->addByPrefix(anim, anim, 24, loopingAnim);
            if (idleAnim.isNull()) {
                idleAnim = anim;
                animation->play(anim);
            }
        }
    } else {
        if (!image.empty()) loadGraphic(rt::Value(Paths::image(image)));
        active = false;
    }
    scrollFactor->set(scrollX, scrollY);
    antialiasing = ClientPrefs::globalAntialiasing;
}

void BGSprite::dance(bool forceplay) {
    if (!idleAnim.isNull()) animation->play(rt::toText(idleAnim), forceplay);
}

// Default arguments do not travel through member pointers, so they are repeated here and must stay
// equal to the header's.
void BGSprite::reflect(rt::ClassBuilder<BGSprite>& c) {
    c.base<flixel::FlxSprite>()
        .constructor<std::string, double, double, double, double, rt::ArrayRef, bool>(
            {"image", "x", "y", "scrollX", "scrollY", "animArray", "loopingAnim"},
            rt::defaults(0, 0, 1, 1, rt::Value(), false))
        .field("idleAnim", &BGSprite::idleAnim)
        .method("dance", &BGSprite::dance, rt::defaults(false));
}
