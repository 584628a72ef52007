/*
 * Checks rt::Date against fixed dates: field getters, printing, the replaceable clock and text
 * parsing. The fixture sets TZ to UTC before each test, so local fields and millisecond times can
 * be compared with constants on any machine. Both the zone and the clock override are
 * process-wide, so TearDown puts them back even when a test stops early.
 */
#include "runtime/date/Date.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using rt::Date;

namespace {

// Pins the local time zone for one test, restoring it afterwards.
class DateTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        hadTz_ = tz != nullptr;
        // Copied at once, because the setenv below may invalidate the pointer that getenv
        // returned.
        if (tz) oldTz_ = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        Date::setNowOverride(std::nullopt);
        // An unset TZ and an empty one mean different things to the C library, hence the separate
        // flag.
        if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    bool hadTz_ = false;
    std::string oldTz_;
};

}  // namespace

TEST_F(DateTest, ReadsLocalFieldsOfAComponentDate) {
    // 2024-02-29 was a Thursday; month is 0-based.
    Date d(2024, 1, 29, 13, 45, 7);
    EXPECT_EQ(d.getFullYear(), 2024);
    EXPECT_EQ(d.getMonth(), 1);
    EXPECT_EQ(d.getDate(), 29);
    EXPECT_EQ(d.getDay(), 4);
    EXPECT_EQ(d.getHours(), 13);
    EXPECT_EQ(d.getMinutes(), 45);
    EXPECT_EQ(d.getSeconds(), 7);
    EXPECT_EQ(d.toString(), "2024-02-29 13:45:07");
    // Milliseconds since 1970 in UTC: 1709164800 s for the midnight plus 49507 s for 13:45:07. In
    // another zone this constant would not match.
    EXPECT_DOUBLE_EQ(d.getTime(), 1709214307000.0);
    // Out-of-range parts carry over: month 12 is January of the next year.
    EXPECT_EQ(Date(2023, 12, 1).toString(), "2024-01-01 00:00:00");
}

TEST_F(DateTest, NowFollowsTheOverride) {
    // Month 9 is October, so this is 2021-10-31 23:59:00.
    double fixed = Date(2021, 9, 31, 23, 59, 0).getTime();  // a Sunday
    Date::setNowOverride(fixed);
    auto now = Date::now();
    EXPECT_DOUBLE_EQ(now->getTime(), fixed);
    EXPECT_EQ(now->getDay(), 0);
    EXPECT_EQ(now->getHours(), 23);
    EXPECT_EQ(Date::now()->getTime(), fixed);  // fixed, does not advance

    Date::setNowOverride(std::nullopt);
    EXPECT_GT(Date::now()->getFullYear(), 2020);
}

TEST_F(DateTest, ParsesTheTextForms) {
    struct Case {
        const char* text;
        const char* printed;  // nullptr: refused
    } cases[] = {
        {"2024-03-05 06:07:08", "2024-03-05 06:07:08"},
        {"2024-03-05T06:07", "2024-03-05 06:07:00"},
        {"2024-03-05", "2024-03-05 00:00:00"},
        {"06:07:08", "1970-01-01 06:07:08"},
        {"2024-13-05", nullptr},
        {"2024-03-05 25:00", nullptr},
        {"2024-3-5", nullptr},
        {"2024-03-05 06:07:08x", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        auto d = Date::fromString(c.text);
        if (!c.printed) {
            EXPECT_EQ(d, nullptr) << c.text;
        } else {
            ASSERT_NE(d, nullptr) << c.text;
            EXPECT_EQ(d->toString(), c.printed) << c.text;
        }
    }
    // One second before 1970: negative times must borrow from the previous day.
    EXPECT_EQ(Date::fromTime(-1000)->toString(), "1969-12-31 23:59:59");
}
