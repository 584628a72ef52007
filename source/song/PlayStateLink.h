// PlayStateLink: what the song data reads of the gameplay screen, by name through the class
// registry: its live instance and two statics of the story mode. The gameplay screen registers
// the class "PlayState" with these statics; until it does (and between songs) the answers are
// "no screen" and the given fallbacks, so nothing here needs that class at compile time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/value/Value.h"

class PlayStateLink {
public:
    // PlayState.instance: the live gameplay screen, or null when there is none.
    static rt::Value instance();
    // PlayState.isStoryMode; [fallback] while the class is not registered.
    static bool isStoryMode(bool fallback);
    // PlayState.storyWeek, an index into WeekData.weeksList; 0 while the class is not registered.
    static std::int32_t storyWeek();

    // Characters (Character, Boyfriend, the speaker's chart)
    // PlayState.SONG, the chart of the current song; null while none is set or the class is not
    // registered.
    static rt::MapRef song();
    // playbackRate of the live screen (1 at normal speed); 1 while there is no live screen.
    static double playbackRate();
    // [SECTION] Play-field sprites (notes, receptors, splashes)
    // PlayState.SONG's "arrowSkin" as text; "" while no chart is loaded or it is absent or null.
    static std::string arrowSkin();
    // PlayState.SONG's "splashSkin" the same way.
    static std::string splashSkin();
    // PlayState.isPixelStage; false while the class is not registered.
    static bool isPixelStage();
    // PlayState.daPixelZoom, the scale of pixel-art sprites; 6 while the class is not registered.
    static double daPixelZoom();
    // PlayState.STRUM_X, x of a strum line's first receptor; 42 while the class is not registered.
    static std::int32_t strumX();
    // PlayState.STRUM_X_MIDDLESCROLL; -278 while the class is not registered.
    static std::int32_t strumXMiddleScroll();
    // songSpeed of the live screen (scroll speed factor); nullopt while there is no live screen.
    static std::optional<double> songSpeed();
};

// ATLAS-PLAYER: the debug text of the live gameplay screen
class PlayStateDebugText {
public:
    // PlayState.instance.addTextToDebug([text], [colour]) when a live screen exists; false
    // (nothing shown) when there is none.
    static bool addTextToDebug(const std::string& text, std::int32_t colour);
};
