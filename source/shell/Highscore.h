// Highscore: the best score and its rating per song and difficulty, and the best score per week
// and difficulty, kept in the main save slot (FlxG.save) under "songScores", "songRating" and
// "weekScores"; every change is flushed at once. Keys are the song's (or week's) folder name
// followed by the difficulty's file suffix. Game-loop thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

class Highscore {
    RT_STATIC_CLASS(Highscore, "Highscore")

    // Score key → Int best score of a week / of a song; → Float rating of the song's best run.
    static rt::MapRef weekScores;
    static rt::MapRef songScores;
    static rt::MapRef songRating;

    // Paths.formatToSongPath([name]) + CoolUtil.getDifficultyFilePath([diff]).
    static std::string formatSong(std::string_view name, std::int32_t diff);
    // The stored value, 0 when none (a missing key is first stored as 0 and saved).
    static std::int32_t getScore(std::string_view song, std::int32_t diff);
    static double getRating(std::string_view song, std::int32_t diff);
    static std::int32_t getWeekScore(std::string_view week, std::int32_t diff);
    // Stores [score] when it beats the stored one (strictly) or none is stored, then [rating]
    // when it is 0 or more; a tie keeps the earlier score and rating.
    static void saveScore(std::string_view song, std::int32_t score = 0, std::int32_t diff = 0, double rating = -1);
    static void saveWeekScore(std::string_view week, std::int32_t score = 0, std::int32_t diff = 0);
    // Stores score 0 and rating 0 (the keys stay).
    static void resetSong(std::string_view song, std::int32_t diff = 0);
    static void resetWeek(std::string_view week, std::int32_t diff = 0);
    // Put [value] under the finished score [key], store the whole table in the save and flush.
    static void setScore(std::string_view key, std::int32_t value);
    static void setWeekScore(std::string_view key, std::int32_t value);
    static void setRating(std::string_view key, double value);
    // Each table becomes the one the save holds (only its entries that are numbers); a missing
    // table, or one that is not a map (logged), leaves the current one.
    static void load();
    // [value] taken down to [decimals] decimals (floor); decimals below 1 give the floor.
    static double floorDecimal(double value, std::int32_t decimals);

    // Three new empty tables (tests).
    static void reset();
};
