// HealthIcon: a character's two-frame portrait (frame 0 the normal face, frame 1 the losing
// face), shown on the health bar, beside free-play rows and in the editors. The image is
// images/icons/<name>.png, else icons/icon-<name>.png, else the face icon "icon-face", looked up
// in the mod folders and the assets; it is cut into two frames side by side. The player's icon is
// mirrored. When it tracks a sprite it stands 12 pixels right of its right edge and 30 above it.
#pragma once

#include <memory>
#include <string>

#include "platform/flixel/FlxSprite.h"
#include "runtime/value/Value.h"

class HealthIcon : public flixel::FlxSprite {
    RT_CLASS(HealthIcon, "HealthIcon")
    // The icon [char] (the character file's "healthicon"), mirrored when [isPlayer].
    explicit HealthIcon(const std::string& character = "bf", bool isPlayer = false);

    // When set, the icon follows this sprite every frame.
    std::shared_ptr<flixel::FlxSprite> sprTracker;
    // Which of the two player icons swapOldIcon shows.
    bool isOldIcon = false;
    bool isPlayer = false;
    // Name of the icon loaded.
    std::string char_;
    // Drawing offset (x, y) applied by updateHitbox (two Floats).
    rt::ArrayRef iconOffsets = std::make_shared<rt::Array>(rt::Array{0.0, 0.0});

    // Loads icon [character]; nothing when it is the one loaded.
    void changeIcon(const std::string& character);
    std::string getCharacter() const { return char_; }
    // Toggles isOldIcon and loads "bf-old" or "bf".
    void swapOldIcon();
    // The sprite's update, then following sprTracker.
    void update(double elapsed) override;
    // The sprite's hitbox update, then the offset from iconOffsets.
    void updateHitbox();
};
