// CoolUtil: small static helpers the whole game shares: text lists from files and strings,
// clamping, grid snapping, integer ranges, a sprite's dominant colour, opening a web address,
// and the difficulty list of the song or week being played with its file suffixes and the
// sound preloading. Game-loop thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/flixel/FlxSprite.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

class CoolUtil {
    RT_STATIC_CLASS(CoolUtil, "CoolUtil")

    // [SECTION] Difficulties
    // The difficulties of a week that names none of its own: Easy, Normal, Hard.
    static rt::ArrayRef defaultDifficulties;
    // The difficulty whose charts and scores carry no suffix.
    static std::string defaultDifficulty;
    // Difficulty names (Strings) of the current week or song in menu order; a difficulty number
    // (PlayState.storyDifficulty) indexes it. The menus fill it.
    static rt::ArrayRef difficulties;

    // The suffix difficulty [num] (default: PlayState.storyDifficulty) adds to chart and score
    // names: "" for defaultDifficulty, else "-" + the name, formatted like a song folder name.
    // A number outside the list gives "".
    static std::string getDifficultyFilePath(std::optional<std::int32_t> num = std::nullopt);
    // The name at PlayState.storyDifficulty in upper case; "" outside the list.
    static std::string difficultyString();
    // Loads a sound (sounds/) or music track (music/) into the sound cache ahead of use.
    static void precacheSound(std::string_view sound, const std::optional<std::string>& library = std::nullopt);
    static void precacheMusic(std::string_view sound, const std::optional<std::string>& library = std::nullopt);

    // [SECTION] Small utilities
    // [value] kept to at most [max], then raised to [min]; min wins when min > max.
    static double boundTo(double value, double min, double max);
    // The trimmed lines of the text file at [path] (a path relative to the working directory,
    // not an asset id); empty when there is no such file.
    static std::vector<std::string> coolTextFile(std::string_view path);
    // [text] trimmed, split at "\n", each line trimmed.
    static std::vector<std::string> listFromString(std::string_view text);
    // The integers from [min] to [max] - 1; empty when min >= max. At most NUMBER_ARRAY_MAX of
    // them (the first ones), with a log line when the range is longer.
    static std::vector<std::int32_t> numberArray(std::int32_t max, std::int32_t min = 0);
    static constexpr std::int64_t NUMBER_ARRAY_MAX = 1000000;
    // [value] snapped to the nearest multiple of 1 / [snap] (halves go up); logs [snap].
    static double quantize(double value, double snap);
    // The most frequent ARGB colour of [sprite]'s bitmap over its frame size, transparent black
    // skipped and opaque black never chosen over another colour; 0xFF000000 when nothing else.
    static std::int32_t dominantColor(const std::shared_ptr<flixel::FlxSprite>& sprite);
    // Opens [site] in the system browser, with "http://" put in front unless it starts with
    // "http://" or "https://" (case-sensitive).
    static void browserLoad(std::string_view site);

    // Puts the difficulty statics back to their start values (tests).
    static void reset();
};
