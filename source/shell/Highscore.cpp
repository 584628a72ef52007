/*
 * Keeps three score tables in memory and mirrors them to the save. The setters end in store(),
 * which changes a table, puts the whole of it in the save and flushes. The getters call the
 * setters when a key is missing, so even a read can write. load() therefore has to come before the
 * first get or set: otherwise a nearly empty table would replace the saved one. saveScore and
 * saveWeekScore first drop runs that do not beat the best.
 */
#include "source/shell/Highscore.h"

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/util/FlxSave.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/Paths.h"

namespace {
rt::MapRef newTable() { return rt::Value::map().asMap(); }

// Puts [value] under [key] in [table], stores the table in the save under [field], flushes.
void store(rt::MapRef& table, std::string_view field, std::string_view key, rt::Value value) {
    // The table comes in by reference, so a null one is replaced in the Highscore field itself and
    // the getters can read it right after.
    if (!table) table = newTable();
    table->set(key, std::move(value));
    auto& save = flixel::FlxG::save;
    // With no save bound, the new value still stands in memory, for this run only.
    if (!save || !save->data) return;
    save->data->set(field, rt::Value(table));
    save->flush();
}

// The saved table [field] with only its number entries (Int tables truncate fractions); null
// when the save holds none or something that is not a map (logged).
rt::MapRef loadTable(const rt::MapRef& data, std::string_view field, bool integers) {
    // Missing save data and a missing field end the same way: null, which tells load() to keep the
    // table it has.
    rt::Value saved = data ? data->get(field) : rt::Value();
    if (saved.isNull()) return nullptr;
    if (!saved.isMap()) {
        RT_LOG("SCORES: saved '{}' is {}, not a table; the scores stay as they are", field, saved.toString());
        return nullptr;
    }
    auto table = newTable();
    for (const auto& [key, value] : *saved.asMap()) {
        if (!value.isNumber() || !std::isfinite(value.toFloat())) {
            RT_LOG("SCORES: saved '{}' entry '{}' is {}, not a number; dropped", field, key, value.toString());
            continue;
        }
        table->set(key, integers ? rt::Value(rt::floatToInt(value.toFloat())) : rt::Value(value.toFloat()));
    }
    // An empty saved map gives an empty table, not null, so load() does replace the current one
    // with it.
    return table;
}

bool has(const rt::MapRef& table, std::string_view key) { return table && table->has(key); }
}  // namespace

// The score tables with their built-in values: defined from this list, and reset() restores it.
#define HIGHSCORE_STATICS(X)              \
    X(rt::MapRef, weekScores, newTable()) \
    X(rt::MapRef, songScores, newTable()) \
    X(rt::MapRef, songRating, newTable())
#define HIGHSCORE_STATICS_DEFINE(Type, name, value) Type Highscore::name = value;
// A new table needs an entry in this list, its declaration in the header, and its own lines in
// load() and reflect().
HIGHSCORE_STATICS(HIGHSCORE_STATICS_DEFINE)
#undef HIGHSCORE_STATICS_DEFINE

std::string Highscore::formatSong(std::string_view name, std::int32_t diff) {
    return Paths::formatToSongPath(name) + CoolUtil::getDifficultyFilePath(diff);
}

std::int32_t Highscore::getScore(std::string_view song, std::int32_t diff) {
    std::string key = formatSong(song, diff);
    if (!has(songScores, key)) setScore(key, 0);
    return rt::toInt(songScores->get(key));
}

double Highscore::getRating(std::string_view song, std::int32_t diff) {
    std::string key = formatSong(song, diff);
    if (!has(songRating, key)) setRating(key, 0);
    return rt::toNumber(songRating->get(key));
}

std::int32_t Highscore::getWeekScore(std::string_view week, std::int32_t diff) {
    std::string key = formatSong(week, diff);
    if (!has(weekScores, key)) setWeekScore(key, 0);
    return rt::toInt(weekScores->get(key));
}

void Highscore::saveScore(std::string_view song, std::int32_t score, std::int32_t diff, double rating) {
    std::string key = formatSong(song, diff);
    // With 5000 stored, a run of 5000 stops here and its rating is dropped too; a run of 5200 goes
    // on to be stored.
    if (has(songScores, key) && rt::toInt(songScores->get(key)) >= score) return;
    setScore(key, score);
    // The default of -1 means no rating was given: the new score then stands beside the rating
    // stored earlier.
    if (rating >= 0) setRating(key, rating);  // false for NaN too
}

void Highscore::saveWeekScore(std::string_view week, std::int32_t score, std::int32_t diff) {
    std::string key = formatSong(week, diff);
    if (has(weekScores, key) && rt::toInt(weekScores->get(key)) >= score) return;
    setWeekScore(key, score);
}

void Highscore::resetSong(std::string_view song, std::int32_t diff) {
    std::string key = formatSong(song, diff);
    // Uses the setter directly, because saveScore would refuse 0 against a higher stored score.
    setScore(key, 0);
    setRating(key, 0);
}

void Highscore::resetWeek(std::string_view week, std::int32_t diff) { setWeekScore(formatSong(week, diff), 0); }

void Highscore::setScore(std::string_view key, std::int32_t value) { store(songScores, "songScores", key, rt::Value(value)); }

void Highscore::setWeekScore(std::string_view key, std::int32_t value) {
    store(weekScores, "weekScores", key, rt::Value(value));
}

void Highscore::setRating(std::string_view key, double value) { store(songRating, "songRating", key, rt::Value(value)); }

void Highscore::load() {
    const auto& save = flixel::FlxG::save;
    rt::MapRef data = save ? save->data : nullptr;
    // The flag keeps scores whole and ratings fractional: 1234.7 loads as 1234, a rating of 0.95
    // stays 0.95. Entries dropped in loading remain in the save until that table is next stored.
    if (auto t = loadTable(data, "weekScores", true)) weekScores = t;
    if (auto t = loadTable(data, "songScores", true)) songScores = t;
    if (auto t = loadTable(data, "songRating", false)) songRating = t;
}

// With 2 decimals, 12.3456 is scaled to 1234.56, floored to 1234 and returned as 12.34. Negative
// values also go down: -1.25 with 1 decimal gives -1.3.
double Highscore::floorDecimal(double value, std::int32_t decimals) {
    if (decimals < 1) return std::floor(value);
    double mult = 1.0;
    // Past 308 places the factor is infinite and stays so: stop there rather than count on to
    // a script's 2^31.
    for (std::int32_t i = 0; i < decimals && std::isfinite(mult); ++i) mult *= 10.0;
    // Kept in double: a product past the 32-bit range still floors exactly instead of wrapping.
    return std::floor(value * mult) / mult;
}

void Highscore::reset() {
// Runs the same starting expressions as the definitions. The save is not touched, but the next set
// writes the new table over the saved one.
#define HIGHSCORE_STATICS_RESET(Type, name, value) name = value;
    HIGHSCORE_STATICS(HIGHSCORE_STATICS_RESET)
#undef HIGHSCORE_STATICS_RESET
}

#include "runtime/reflect/ClassBuilder.h"

// The header's default arguments do not carry over to these lambdas, so rt::defaults repeats them
// (score 0, difficulty 0, rating -1); change both together.
void Highscore::reflect(rt::ClassBuilder<Highscore>& c) {
    using S = const std::string&;
    c.staticField("weekScores", &weekScores)
        .staticField("songScores", &songScores)
        .staticField("songRating", &songRating)
        .staticMethod("formatSong", [](S name, std::int32_t diff) { return formatSong(name, diff); })
        .staticMethod("getScore", [](S song, std::int32_t diff) { return getScore(song, diff); })
        .staticMethod("getRating", [](S song, std::int32_t diff) { return getRating(song, diff); })
        .staticMethod("getWeekScore", [](S week, std::int32_t diff) { return getWeekScore(week, diff); })
        .staticMethod("saveScore", [](S song, std::int32_t score, std::int32_t diff, double rating) {
            saveScore(song, score, diff, rating);
        }, rt::defaults(0, 0, -1.0))
        .staticMethod("saveWeekScore", [](S week, std::int32_t score, std::int32_t diff) {
            saveWeekScore(week, score, diff);
        }, rt::defaults(0, 0))
        .staticMethod("resetSong", [](S song, std::int32_t diff) { resetSong(song, diff); }, rt::defaults(0))
        .staticMethod("resetWeek", [](S week, std::int32_t diff) { resetWeek(week, diff); }, rt::defaults(0))
        .staticMethod("setScore", [](S key, std::int32_t v) { setScore(key, v); })
        .staticMethod("setWeekScore", [](S key, std::int32_t v) { setWeekScore(key, v); })
        .staticMethod("setRating", [](S key, double v) { setRating(key, v); })
        .staticMethod("load", &Highscore::load)
        .staticMethod("floorDecimal", &Highscore::floorDecimal);
}
