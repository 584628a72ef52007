// MenuScreenStandIns: the screens the warning screens lead to, for tests run while the menus'
// own classes are not registered: "TitleState" (with updateVersion) and "MainMenuState" (with
// vexorEngineVersion), plain beat-aware screens that only count their creates. Registered only
// under names nothing else has taken, so the real screens win once they are in.
#pragma once

#include <string>

#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Reflect.h"
#include "source/MusicBeatState.h"

namespace testsupport {

class TitleStandIn : public MusicBeatState {
    RT_CLASS(TitleStandIn, "TitleState")
    TitleStandIn() = default;
    inline static std::string updateVersion;
};

inline void TitleStandIn::reflect(rt::ClassBuilder<TitleStandIn>& c) {
    c.base<MusicBeatState>().constructor<>().staticField("updateVersion", &TitleStandIn::updateVersion);
}

class MainMenuStandIn : public MusicBeatState {
    RT_CLASS(MainMenuStandIn, "MainMenuState")
    MainMenuStandIn() = default;
    inline static std::string vexorEngineVersion = "0.1.0";
};

inline void MainMenuStandIn::reflect(rt::ClassBuilder<MainMenuStandIn>& c) {
    c.base<MusicBeatState>().constructor<>().staticField("vexorEngineVersion", &MainMenuStandIn::vexorEngineVersion);
}

inline void registerMenuStandIns() {
    if (!rt::resolveClass("TitleState")) rt::registerClass<TitleStandIn>();
    if (!rt::resolveClass("MainMenuState")) rt::registerClass<MainMenuStandIn>();
}

}  // namespace testsupport
