// The tank week's story cut-scenes. They run on the cut-scene driver, reached by class name;
// until their timelines are built here the song goes straight to its countdown.
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"
#include "source/Paths.h"
#include "source/PlayState.h"

void PlayState::tankIntro() {
    const rt::Value song = SONG ? SONG->get("song") : rt::Value();
    const std::string name = Paths::formatToSongPath(song.isString() ? song.asString() : std::string());
    if (!rt::resolveClass("CutsceneHandler")) RT_LOG("No cut-scene driver in this build: the intro of {} is skipped", name);
    else RT_LOG("The tank cut-scene of {} is not played: the countdown starts", name);
    startCountdown();
}
