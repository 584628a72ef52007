/*
 * Keeps a list of sounds in step with each sound's own group pointer. Joining or leaving can start
 * from either side; each side updates itself before calling the other, which ends the mutual
 * calls.
 */
#include "platform/flixel/sound/FlxSoundGroup.h"

#include <algorithm>

#include "platform/flixel/sound/FlxSound.h"

namespace flixel {

FlxSoundGroup::FlxSoundGroup(double volume) : volume_(std::clamp(volume, 0.0, 1.0)) {}

bool FlxSoundGroup::add(const std::shared_ptr<FlxSound>& sound) {
    if (!sound || std::find(sounds.begin(), sounds.end(), sound) != sounds.end()) return false;
    // The sound's setter leaves the old group and calls back here with the sound listed.
    sounds.push_back(sound);
    // The group must be owned by a shared_ptr. Were the sound not listed yet, the nested add()
    // would list it and this call would list it again.
    sound->setGroup(std::static_pointer_cast<FlxSoundGroup>(shared_from_this()));
    return true;
}

bool FlxSoundGroup::remove(const std::shared_ptr<FlxSound>& sound) {
    auto it = std::find(sounds.begin(), sounds.end(), sound);
    if (!sound || it == sounds.end()) return false;
    sounds.erase(it);
    // Skipped when the sound has already switched to another group, so its new membership
    // survives.
    if (sound->getGroup().get() == this) sound->setGroup(nullptr);
    return true;
}

void FlxSoundGroup::pause() {
    // Walks a copy, so a change to the list during the calls cannot invalidate the loop.
    for (const auto& s : std::vector(sounds)) s->pause();
}

void FlxSoundGroup::resume() {
    for (const auto& s : std::vector(sounds)) s->resume();
}

void FlxSoundGroup::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    for (const auto& s : sounds) s->updateTransform();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxSoundGroup::reflect(rt::ClassBuilder<FlxSoundGroup>& c) {
    // The sounds getter returns a copy of the list; membership changes through add and remove.
    c.constructor<double>({"volume"}, rt::defaults(1.0))
        .property("sounds", [](FlxSoundGroup& g) { return g.sounds; })
        .property("volume", &FlxSoundGroup::getVolume, &FlxSoundGroup::setVolume)
        .method("add", &FlxSoundGroup::add)
        .method("remove", &FlxSoundGroup::remove)
        .method("pause", &FlxSoundGroup::pause)
        .method("resume", &FlxSoundGroup::resume);
}

}  // namespace flixel
