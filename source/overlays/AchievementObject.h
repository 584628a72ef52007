// AchievementObject: the panel that announces an award: a black box in the upper left with the
// award's icon, name and description, on the camera it is given. It fades in over 0.5 s, holds
// 2.5 s, fades out over 0.5 s, then leaves the screen and calls onFinish once. Destroying it
// earlier cancels the fade, so onFinish never runs. Building it saves the settings (and with
// them the unlocked awards). A tag without a registry row shows an empty name and description.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/group/FlxSpriteGroupBase.h"
#include "platform/flixel/text/FlxText.h"
#include "platform/flixel/tweens/FlxTween.h"

class AchievementObject : public flixel::FlxSpriteGroup {
    RT_CLASS(AchievementObject, "AchievementObject")
    explicit AchievementObject(const std::string& tag = "", flixel::FlxCameraRef camera = nullptr);

    std::function<void()> onFinish;
    std::shared_ptr<flixel::FlxTween> alphaTween;

    flixel::FlxSpriteRef backdrop;
    flixel::FlxSpriteRef icon;
    std::shared_ptr<flixel::FlxText> nameText;
    std::shared_ptr<flixel::FlxText> descText;

    void destroy() override;

private:
    void startFadeOut();
    std::shared_ptr<const bool> token_ = std::make_shared<const bool>(true);
};
