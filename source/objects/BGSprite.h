// BGSprite: the general stage prop: a still image (inactive, so the engine skips its per-frame
// update) or a sprite-sheet animation whose first animation is its idle animation, played by
// dance on beats. Depends on Paths.
#pragma once

#include <string>

#include "platform/flixel/FlxSprite.h"
#include "runtime/value/Value.h"

class BGSprite : public flixel::FlxSprite {
    RT_CLASS(BGSprite, "BGSprite")
    // The prop [image] at ([x], [y]) with scroll factor ([scrollX], [scrollY]). With
    // [animArray] (names that are also the atlas prefixes) the sprite-sheet atlas [image] with
    // one animation per name, looped when [loopingAnim]; without it the still image, or no
    // graphic when [image] is "".
    BGSprite(const std::string& image, double x = 0, double y = 0, double scrollX = 1, double scrollY = 1,
             const rt::ArrayRef& animArray = nullptr, bool loopingAnim = false);

    // Name of the animation dance plays (the first of the list); null without one.
    rt::Value idleAnim;

    // Plays idleAnim, forced when [forceplay]; nothing without one.
    void dance(bool forceplay = false);
};
