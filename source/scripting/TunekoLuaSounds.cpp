// Sounds for scripts: the music track and sound effects, kept under a tag in the gameplay
// screen's modchartSounds so that scripts can stop, pause, resume, fade, seek and change their
// volume later; a tagged sound that plays to its end frees its tag and reports
// onSoundFinished. A nil or empty tag means the music for the fades and the volume; stop, pause
// and resume need a tag of two characters or more. With no music track the music forms do
// nothing.
#include <algorithm>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "source/shell/Paths.h"
#include "source/scripting/TunekoLuaShared.h"

namespace luacallbacks {

namespace {

flixel::FlxSoundRef tagged(const std::string& tag) {
    auto screen = game();
    if (tag.empty() || !screen || !screen->modchartSounds || !screen->modchartSounds->has(tag)) return nullptr;
    return screen->modchartSounds->get(tag).asObjectOf<flixel::FlxSound>();
}

flixel::FlxSoundRef music() { return flixel::FlxG::sound ? flixel::FlxG::sound->music : nullptr; }

// The sound of a tag of two characters or more (stop, pause and resume).
flixel::FlxSoundRef taggedLong(const std::string& tag) { return tag.size() > 1 ? tagged(tag) : nullptr; }

// The music for a nil or empty tag, else the tagged sound.
flixel::FlxSoundRef musicOrTagged(const Call& c, std::size_t i) {
    return c.str(i).empty() ? music() : tagged(c.str(i));
}

}  // namespace

void addSoundBodies(Bodies& b) {
    b.def(145, "playMusic", "s,f=1,b=false") = [](Call& c) -> rt::Value {
        if (flixel::FlxG::sound)
            flixel::FlxG::sound->playMusic(rt::Value(Paths::music(c.str(0))), c.number(1), c.flag(2));
        return rt::Value();
    };
    b.def(146, "playSound", "s,f=1,s") = [](Call& c) -> rt::Value {
        auto screen = game();
        if (!flixel::FlxG::sound || !screen) return rt::Value();
        const rt::Value file(Paths::sound(c.str(0)));
        std::string tag = c.str(2);
        if (tag.empty()) {
            flixel::FlxG::sound->play(file, c.number(1));
            return rt::Value();
        }
        tag.erase(std::remove(tag.begin(), tag.end(), '.'), tag.end());
        if (auto old = tagged(tag)) old->stop();
        auto sound = flixel::FlxG::sound->play(file, c.number(1), false, nullptr, true);
        if (!sound) {
            screen->modchartSounds->remove(tag);
            return rt::Value();
        }
        // The tag is freed before the hook, so the hook may file a new sound under it.
        std::weak_ptr<flixel::FlxSound> weak = sound;
        sound->onComplete = [tag, weak] {
            auto s = game();
            if (!s) return;
            auto self = weak.lock();
            if (self && s->modchartSounds->has(tag) && s->modchartSounds->get(tag).asObject() == self)
                s->modchartSounds->remove(tag);
            s->callOnLuas("onSoundFinished", {rt::Value(tag)});
        };
        screen->modchartSounds->set(tag, rt::Value(sound));
        return rt::Value();
    };
    b.def(147, "stopSound", "s") = [](Call& c) -> rt::Value {
        if (auto sound = taggedLong(c.str(0))) {
            sound->stop();
            game()->modchartSounds->remove(c.str(0));
        }
        return rt::Value();
    };
    b.def(148, "pauseSound", "s") = [](Call& c) -> rt::Value {
        if (auto sound = taggedLong(c.str(0))) sound->pause();
        return rt::Value();
    };
    b.def(149, "resumeSound", "s") = [](Call& c) -> rt::Value {
        if (auto sound = taggedLong(c.str(0))) sound->play();
        return rt::Value();
    };
    b.def(150, "soundFadeIn", "s,f,f=0,f=1") = [](Call& c) -> rt::Value {
        if (auto sound = musicOrTagged(c, 0)) sound->fadeIn(c.number(1), c.number(2), c.number(3));
        return rt::Value();
    };
    b.def(151, "soundFadeOut", "s,f,f=0") = [](Call& c) -> rt::Value {
        if (auto sound = musicOrTagged(c, 0)) sound->fadeOut(c.number(1), c.number(2));
        return rt::Value();
    };
    b.def(152, "soundFadeCancel", "s") = [](Call& c) -> rt::Value {
        auto sound = musicOrTagged(c, 0);
        if (!sound || !sound->fadeTween) return rt::Value();
        sound->fadeTween->cancel();
        sound->fadeTween = nullptr;
        if (!c.str(0).empty()) game()->modchartSounds->remove(c.str(0));
        return rt::Value();
    };
    b.def(153, "getSoundVolume", "s") = [](Call& c) -> rt::Value {
        auto sound = musicOrTagged(c, 0);
        return sound ? sound->getVolume() : 0.0;
    };
    b.def(154, "setSoundVolume", "s,f") = [](Call& c) -> rt::Value {
        if (auto sound = musicOrTagged(c, 0)) sound->setVolume(c.number(1));
        return rt::Value();
    };
    b.def(155, "getSoundTime", "s") = [](Call& c) -> rt::Value {
        auto sound = tagged(c.str(0));
        return sound ? sound->getTime() : 0.0;
    };
    b.def(156, "setSoundTime", "s,f") = [](Call& c) -> rt::Value {
        if (auto sound = tagged(c.str(0))) {
            const bool playing = sound->getPlaying();
            sound->pause();
            sound->setTime(c.number(1));
            if (playing) sound->play();
        }
        return rt::Value();
    };
}

}  // namespace luacallbacks
