// MenuExitStandIns: the menus a song leaves for, for tests run while their own classes are not
// registered: "FreeplayState" and "StoryMenuState" (with its weekCompleted map), plain
// beat-aware screens. Registered only under names nothing else has taken.
#pragma once

#include <string>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxState.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Reflect.h"
#include "source/song/MusicBeatState.h"

namespace testsupport {

class FreeplayStandIn : public MusicBeatState {
    RT_CLASS(FreeplayStandIn, "FreeplayState")
    FreeplayStandIn() = default;
};

inline void FreeplayStandIn::reflect(rt::ClassBuilder<FreeplayStandIn>& c) { c.base<MusicBeatState>().constructor<>(); }

class StoryMenuStandIn : public MusicBeatState {
    RT_CLASS(StoryMenuStandIn, "StoryMenuState")
    StoryMenuStandIn() = default;
    inline static rt::MapRef weekCompleted;
};

inline void StoryMenuStandIn::reflect(rt::ClassBuilder<StoryMenuStandIn>& c) {
    c.base<MusicBeatState>().constructor<>().staticField("weekCompleted", &StoryMenuStandIn::weekCompleted);
}

inline void registerMenuExitStandIns() {
    if (!rt::resolveClass("FreeplayState")) rt::registerClass<FreeplayStandIn>();
    if (!rt::resolveClass("StoryMenuState")) rt::registerClass<StoryMenuStandIn>();
    StoryMenuStandIn::weekCompleted = std::make_shared<rt::ValueMap>();
}

// The class name of the current screen.
inline std::string currentScreenClass() {
    auto state = flixel::FlxG::state();
    const rt::ClassInfo* cls = state ? state->getClass() : nullptr;
    return cls ? std::string(cls->name()) : std::string();
}

}  // namespace testsupport
