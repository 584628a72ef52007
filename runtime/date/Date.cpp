/*
 * Holds a point in time as milliseconds since the epoch and converts it to and from local calendar
 * fields. Fields become a time through mktime, and each field getter goes back through
 * localtime_r, so both follow the process's time zone. Months run from 0 to 11 in the constructor
 * and getters but from 1 to 12 in text. now() reads the system clock unless a process-wide
 * override is set.
 */
#include "runtime/date/Date.h"

#include <cmath>
#include <charconv>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "runtime/reflect/ClassBuilder.h"

namespace rt {

namespace {

// A function-local static, so the slot exists even when first used during static initialisation
// elsewhere.
std::optional<double>& overrideSlot() {
    static std::optional<double> slot;
    return slot;
}

// Local broken-down time to milliseconds; mktime normalises out-of-range fields and picks the
// daylight-saving state itself (tm_isdst = -1).
double localToMs(int year, int month, int day, int hour, int min, int sec) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    // Zero-based, as in std::tm. Month 12 of 2023 is out of range and becomes January 2024.
    tm.tm_mon = month;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = min;
    tm.tm_sec = sec;
    tm.tm_isdst = -1;
    return static_cast<double>(std::mktime(&tm)) * 1000.0;
}

// Reads exactly [digits] decimal digits at [pos] of [text] into [out].
bool readNumber(std::string_view text, std::size_t& pos, std::size_t digits, int& out) {
    if (pos + digits > text.size()) return false;
    const char* first = text.data() + pos;
    auto [end, ec] = std::from_chars(first, first + digits, out);
    // Parsing stops at the first non-digit, so "7:" read as two digits ends early and is refused.
    // pos moves only on success.
    if (ec != std::errc() || end != first + digits) return false;
    pos += digits;
    return true;
}

bool expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// "HH:MM" with optional ":SS" from [pos] to the end of [text].
bool readClock(std::string_view text, std::size_t& pos, int& hour, int& min, int& sec) {
    if (!readNumber(text, pos, 2, hour) || !expect(text, pos, ':') || !readNumber(text, pos, 2, min))
        return false;
    sec = 0;
    // "07:08" ends here with zero seconds; anything after the minutes must be exactly ":SS".
    if (pos == text.size()) return true;
    return expect(text, pos, ':') && readNumber(text, pos, 2, sec) && pos == text.size();
}

}  // namespace

Date::Date(int year, int month, int day, int hour, int min, int sec)
    : timeMs_(localToMs(year, month, day, hour, min, sec)) {}

std::shared_ptr<Date> Date::atTime(double timeMs) {
    auto d = std::make_shared<Date>();
    d->timeMs_ = timeMs;
    return d;
}

std::shared_ptr<Date> Date::now() {
    // With an override set, every call gives that same time until it is changed or cleared with
    // nullopt.
    if (overrideSlot()) return atTime(*overrideSlot());
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return atTime(static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count()));
}

std::shared_ptr<Date> Date::fromTime(double timeMs) { return atTime(timeMs); }

// Accepts "HH:MM:SS", "YYYY-MM-DD", or a date followed by a space or 'T' and a clock time; other
// text gives null. "2024-03-05 07:08" becomes Date(2024, 2, 5, 7, 8, 0).
std::shared_ptr<Date> Date::fromString(std::string_view text) {
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, min = 0, sec = 0;
    // A date has a digit at index 2, so a colon there tells the two eight-character readings
    // apart.
    if (text.size() == 8 && text[2] == ':') {
        // A bare clock time is a time of day counted from the epoch's local midnight, as the
        // game's language reads it.
        if (!readClock(text, pos, hour, min, sec)) return nullptr;
        return std::make_shared<Date>(1970, 0, 1, hour, min, sec);
    }
    if (!readNumber(text, pos, 4, year) || !expect(text, pos, '-') || !readNumber(text, pos, 2, month) ||
        !expect(text, pos, '-') || !readNumber(text, pos, 2, day))
        return nullptr;
    if (pos < text.size()) {
        if (text[pos] != ' ' && text[pos] != 'T') return nullptr;
        ++pos;
        if (!readClock(text, pos, hour, min, sec)) return nullptr;
    }
    // Checked here because mktime would quietly turn month 13 into the next year. The day is only
    // held to 31, so "2023-02-31" passes and becomes 3 March.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || min > 59 || sec > 59) return nullptr;
    return std::make_shared<Date>(year, month - 1, day, hour, min, sec);
}

void Date::setNowOverride(std::optional<double> timeMs) { overrideSlot() = timeMs; }
std::optional<double> Date::nowOverride() { return overrideSlot(); }

// Flooring matters for negative times: -500 ms gives second -1, one second before the epoch, where
// truncation would give 0.
Date::Fields Date::fields() const {
    // Whole seconds towards minus infinity, so times before 1970 keep their calendar second.
    std::time_t seconds = static_cast<std::time_t>(std::floor(timeMs_ / 1000.0));
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return {tm.tm_year + 1900, tm.tm_mon, tm.tm_mday, tm.tm_wday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

int Date::getFullYear() const { return fields().year; }
int Date::getMonth() const { return fields().month; }
int Date::getDate() const { return fields().day; }
int Date::getDay() const { return fields().weekDay; }
int Date::getHours() const { return fields().hour; }
int Date::getMinutes() const { return fields().min; }
int Date::getSeconds() const { return fields().sec; }

// Adds 1 to the month and drops the milliseconds. For four-digit years fromString reads the result
// back to the same local second, except where a clock change repeats an hour.
std::string Date::toString() const {
    Fields f = fields();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", f.year, f.month + 1, f.day, f.hour, f.min, f.sec);
}

}  // namespace rt

// ---- Reflection

namespace rt {

// The defaults make a script's Date without arguments local midnight on 1 January 1970, not the
// current time.
void Date::reflect(ClassBuilder<Date>& c) {
    c.constructor<int, int, int, int, int, int>({"year", "month", "day", "hour", "min", "sec"},
                                                 defaults(1970, 0, 1, 0, 0, 0))
        .method("getTime", &Date::getTime)
        .method("getFullYear", &Date::getFullYear)
        .method("getMonth", &Date::getMonth)
        .method("getDate", &Date::getDate)
        .method("getDay", &Date::getDay)
        .method("getHours", &Date::getHours)
        .method("getMinutes", &Date::getMinutes)
        .method("getSeconds", &Date::getSeconds)
        .method("toString", &Date::toString)
        .staticMethod("now", &Date::now)
        .staticMethod("fromTime", &Date::fromTime)
        .staticMethod("fromString", [](const std::string& text) { return Date::fromString(text); });
}

}  // namespace rt
