// PlayStateStatics: the gameplay screen's statics, which carry the set-up of a song between the
// menus, the overlays, the editors, the notes and the screen, and outlive any screen. PlayState
// derives from this class, so every static reads as PlayState::name (and by name as
// PlayState.name); a file that needs only these includes this header, not the whole screen.
// Their definitions and the by-name block are in PlayState.cpp. Game-loop thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/value/Value.h"

class PlayState;
namespace flixel {
class FlxObject;
class FlxPoint;
class FlxSprite;
}  // namespace flixel

class PlayStateStatics {
public:
    // Start values of the strum lines' horizontal start (pixels), without and with middle
    // scroll, and of the pixel-art scale.
    static constexpr std::int32_t kStrumX = 42;
    static constexpr std::int32_t kStrumXMiddleScroll = -278;
    static constexpr double kPixelZoom = 6;

    // Horizontal start of the strum lines (pixels), and with middle scroll on.
    static std::int32_t STRUM_X;
    static std::int32_t STRUM_X_MIDDLESCROLL;
    // Rating names by hit ratio: [name, upper bound of the ratio], ten rows.
    static rt::ArrayRef ratingStuff;
    // Name of the stage in use.
    static std::string curStage;
    // Notes, receptors, countdown and pop-ups use pixel art scaled by daPixelZoom.
    static bool isPixelStage;
    // The chart to play (a chart record); null loads the default chart.
    static rt::MapRef SONG;
    static bool isStoryMode;
    // Index of the week in the loaded week list.
    static std::int32_t storyWeek;
    // The songs of the story week in play order.
    static std::vector<std::string> storyPlaylist;
    // Index of the chosen difficulty in the current difficulty list.
    static std::int32_t storyDifficulty;
    // Camera target and position carried from the previous story song; taken and cleared by the
    // next creation.
    static std::shared_ptr<flixel::FlxPoint> prevCamFollow;
    static std::shared_ptr<flixel::FlxObject> prevCamFollowPos;
    static bool changedDifficulty;
    static bool chartingMode;
    static std::int32_t campaignScore;
    static std::int32_t campaignMisses;
    static bool seenCutscene;
    static std::int32_t deathCounter;
    static double daPixelZoom;
    // The live gameplay screen; null once that screen is destroyed.
    static std::shared_ptr<PlayState> instance;
    static std::shared_ptr<flixel::FlxSprite> lastRating;
    static std::shared_ptr<flixel::FlxSprite> lastCombo;
    static std::vector<std::shared_ptr<flixel::FlxSprite>> lastScore;
    // Song position in milliseconds at which the next start of the song begins.
    static double startOnTime;
    // Every static back to its start value (start-up and tests).
    static void reset();

    // The live gameplay screen as a value (instance, unless that screen has been destroyed);
    // null when there is none.
    static rt::Value liveInstance();
    // The chart's "arrowSkin" and "splashSkin" as text; "" without a chart or for an absent or
    // null member.
    static std::string arrowSkin();
    static std::string splashSkin();

protected:
    PlayStateStatics() = default;
};
