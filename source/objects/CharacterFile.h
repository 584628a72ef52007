// CharacterFile: the typed views on a character file (characters/<name>.json) and on one entry
// of its "animations" list. The record stays the parsed map, shared with the character that
// read it and with the character editor, so unknown keys and key order survive a save. A member
// of the wrong JSON type reads as absent.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/json/Record.h"

class CharacterFile : public rt::Record {
public:
    using rt::Record::Record;

    // "image": the atlas key under images/ (sub-folders allowed); "" when absent.
    std::string image() const { return getString("image"); }
    // "scale": the size factor; an absent scale reads as 0.
    double scale() const { return getFloat("scale", 0); }
    // "position" and "camera_position": [x, y] lists (shared); null when absent.
    rt::ArrayRef position() const { return getArray("position"); }
    rt::ArrayRef cameraPosition() const { return getArray("camera_position"); }
    // "healthicon"; "" when absent.
    std::string healthIcon() const { return getString("healthicon"); }
    // "sing_duration": hold factor of sing animations; 0 when absent.
    double singDuration() const { return getFloat("sing_duration", 0); }
    bool flipX() const { return getBool("flip_x"); }
    bool noAntialiasing() const { return getBool("no_antialiasing"); }
    // "healthbar_colors": [r, g, b] (shared); null when absent.
    rt::ArrayRef healthbarColors() const { return getArray("healthbar_colors"); }
    // "animations": the list of animation records (shared); null when absent.
    rt::ArrayRef animations() const { return getArray("animations"); }
};

class CharacterAnimation : public rt::Record {
public:
    using rt::Record::Record;

    // "anim": the animation's name in the game; a number reads as its decimal text.
    std::string anim() const { return text("anim"); }
    // "name": the frame-name prefix in the atlas; a number reads as its decimal text.
    std::string name() const { return text("name"); }
    // "fps": frames per second, cut to a whole number; the engine's 30 when absent.
    std::int32_t fps() const;
    bool loop() const { return getBool("loop"); }
    // "indices": the frame numbers (shared); null when absent.
    rt::ArrayRef indices() const { return getArray("indices"); }
    // "offsets": [x, y] (shared); null when absent.
    rt::ArrayRef offsets() const { return getArray("offsets"); }

private:
    std::string text(std::string_view key) const;
};
