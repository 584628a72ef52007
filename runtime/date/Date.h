// Date: a point in time in local time, as the game's language has it (getFullYear, getMonth
// 0-based, getDay 0 = Sunday, getTime in milliseconds). now() reads the system clock unless the
// engine options fixed a local date for repeatable runs (setNowOverride).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace rt {

class Date : public Object {
public:
    RT_CLASS(Date, "Date")

    // A local date and time; [month] is 0-based, out-of-range parts carry over (month 12 is
    // January of the next year), as the C library normalises them.
    Date(int year = 1970, int month = 0, int day = 1, int hour = 0, int min = 0, int sec = 0);

    // The current local time, or the fixed override when one is set.
    static std::shared_ptr<Date> now();
    // A date at [timeMs] milliseconds since 1970-01-01 00:00:00 UTC.
    static std::shared_ptr<Date> fromTime(double timeMs);
    // Parses "YYYY-MM-DD HH:MM:SS", "YYYY-MM-DD HH:MM", "YYYY-MM-DD" or "HH:MM:SS" (local time;
    // a 'T' may stand for the blank). Null when the text has none of these forms.
    static std::shared_ptr<Date> fromString(std::string_view text);

    // Fixes what now() returns to [timeMs] (tests and the --date option); nullopt restores the
    // system clock.
    static void setNowOverride(std::optional<double> timeMs);
    static std::optional<double> nowOverride();

    // Milliseconds since 1970-01-01 00:00:00 UTC.
    double getTime() const { return timeMs_; }
    // Local calendar fields.
    int getFullYear() const;
    int getMonth() const;    // 0 = January .. 11 = December
    int getDate() const;     // day of the month, 1..31
    int getDay() const;      // day of the week, 0 = Sunday .. 6 = Saturday
    int getHours() const;    // 0..23
    int getMinutes() const;  // 0..59
    int getSeconds() const;  // 0..59

    // "YYYY-MM-DD HH:MM:SS" in local time.
    std::string toString() const override;

private:
    struct Fields {
        int year, month, day, weekDay, hour, min, sec;
    };
    Fields fields() const;
    static std::shared_ptr<Date> atTime(double timeMs);

    double timeMs_ = 0;
};

}  // namespace rt
