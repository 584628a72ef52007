// FlxSoundGroup: sounds that share a volume factor and pause and resume together (the music
// group, the effects group, or a screen's own).
#pragma once

#include <memory>
#include <vector>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace flixel {

class FlxSound;

class FlxSoundGroup : public rt::Object {
    RT_CLASS(FlxSoundGroup, "flixel.sound.FlxSoundGroup")
    explicit FlxSoundGroup(double volume = 1);

    // The members, in the order they joined.
    std::vector<std::shared_ptr<FlxSound>> sounds;

    // Adds [sound] (leaving its previous group); false when it is null or already here.
    bool add(const std::shared_ptr<FlxSound>& sound);
    // Removes [sound]; false when it was not a member.
    bool remove(const std::shared_ptr<FlxSound>& sound);
    // Pauses / resumes every member.
    void pause();
    void resume();

    // Factor on every member's volume, 0..1 (clamped); members follow a change at once.
    double getVolume() const { return volume_; }
    void setVolume(double volume);

private:
    double volume_ = 1;
};

}  // namespace flixel
