// AttachedAchievement: the icon of one row of the awards screen: the award's own image
// ("achievements/<tag>") once it is unlocked, the common locked image before, at 0.7 scale;
// while it has a tracker it sits 130 pixels left of and 25 below it.
#pragma once

#include <memory>
#include <string>

#include "platform/flixel/FlxSprite.h"

class AttachedAchievement : public flixel::FlxSprite {
    RT_CLASS(AttachedAchievement, "AttachedAchievement")
    AttachedAchievement(double x = 0, double y = 0, const std::string& name = "");

    // The row text followed, or null.
    std::shared_ptr<flixel::FlxSprite> sprTracker;
    // The award's save tag.
    std::string tag;

    void changeAchievement(const std::string& name);
    void reloadAchievementImage();
    void update(double elapsed) override;
};
