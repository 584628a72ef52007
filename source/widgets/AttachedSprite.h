// AttachedSprite: an image or animated sprite that follows another sprite (its tracker) every
// frame: the tracker's position plus an offset, its scroll factor, and by default its angle and
// alpha (not its visibility). It updates itself before following.
#pragma once

#include <memory>
#include <string>

#include "platform/flixel/FlxSprite.h"

class AttachedSprite : public flixel::FlxSprite {
    RT_CLASS(AttachedSprite, "AttachedSprite")
    // With [anim]: the atlas [file] (in [library]) playing "idle" from the frames named [anim],
    // looping when [loop]. With only [file]: that single image. Neither: no graphic. "" is none.
    AttachedSprite(const std::string& file = "", const std::string& anim = "", const std::string& library = "",
                   bool loop = false);

    // The sprite followed (the screen owns it too; nothing here destroys it).
    std::shared_ptr<flixel::FlxSprite> sprTracker;
    // Added to the tracker's x and y, pixels.
    double xAdd = 0;
    double yAdd = 0;
    // Added to the tracker's angle, degrees.
    double angleAdd = 0;
    // Multiplies the tracker's alpha.
    double alphaMult = 1;
    bool copyAngle = true;
    bool copyAlpha = true;
    bool copyVisible = false;

    void update(double elapsed) override;
};
