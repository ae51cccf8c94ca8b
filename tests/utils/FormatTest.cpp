/*
 * Checks the helpers that turn durations, numbers and time stamps into text, mostly by tables of
 * input and expected output. The time zone and the publish region are shared state that the
 * helpers read at each call, so a test sets them before the calls that depend on them. Two tests
 * are about how long a returned C string stays valid: to the end of the frame for magnitudes, for
 * good for plain decimals. The date texts are also compared with strftime over several zones.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ctime>
#include <string>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRTextHelpers.h"
#include "utils/UtilsFixture.h"

// The format functions are handed texts that are no literals on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"

using namespace engine;

namespace {

class FormatTest : public UtilsTest {};

TEST_F(FormatTest, DurationsWithUnitWords) {
    // Below a day the text has hours and minutes, and a part of zero is left out: 3660 is 1 h and
    // 60 s, so 1h:1m. From a day on just the days count: 90000 is 86400 + 3600 and gives 1d.
    struct Case {
        int seconds;
        const char* expected;
    } cases[] = {
        {-30, "1m"},            // under a minute, negatives included, shows one minute
        {0, "1m"},
        {59, "1m"},
        {60, "1m"},
        {61, "1m"},             // seconds are never shown
        {3599, "59m"},
        {3600, "1h"},           // whole hour: no minutes part
        {3660, "1h:1m"},
        {86399, "23h:59m"},
        {86400, "1d"},
        {90000, "1d"},          // the rest of a day count is dropped
        {10 * 86400 + 3661, "10d"},
    };
    for (const Case& c : cases) EXPECT_EQ(HVRCommonUtils::changeTimeAddUnit(c.seconds), c.expected) << c.seconds;
}

TEST_F(FormatTest, CountdownsBesideTheDayCountdown) {
    // The rows hold finished texts because they come from two functions. 3725 is 3600 + 2 * 60 +
    // 5, so 01:02:05, and a time below zero shows as zero. CC_SECTOA still writes 86400 as
    // 24:00:00 and adds a day count past that: 90061 is 86400 + 3661, so 1d 01:01:01.
    struct Case {
        std::string text;
        const char* expected;
    } cases[] = {
        {HVRCommonUtils::timeLeftToCountDown(-5, ":"), "00:00:00"},
        {HVRCommonUtils::timeLeftToCountDown(0, ":"), "00:00:00"},
        {HVRCommonUtils::timeLeftToCountDown(3725, ":"), "01:02:05"},
        {HVRCommonUtils::timeLeftToCountDown(360000, ":"), "100:00:00"},  // hours never wrap
        {HVRCommonUtils::timeLeftToCountDown(3725, " - "), "01 - 02 - 05"},
        {HVRCommonUtils::timeLeftToCountDown(90061, ""), "250101"},
        // The engine's day countdown switches to a day count above one day.
        {CC_SECTOA(86399), "23:59:59"},
        {CC_SECTOA(86400), "24:00:00"},
        {CC_SECTOA(90061), "1d 01:01:01"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(FormatTest, ThousandsSeparatorsAndRomanNumerals) {
    // A negative amount shows as 0. 999 and 1000 are the two sides of the first comma, and 100000
    // would show a comma wrongly put in front of a full group. Roman numerals exist for 1 to 10; a
    // number outside gives an empty text and is not moved to the nearest end.
    struct Case {
        std::string text;
        const char* expected;
    } cases[] = {
        {HVRCommonUtils::getResourceStr(-3), "0"},
        {HVRCommonUtils::getResourceStr(0), "0"},
        {HVRCommonUtils::getResourceStr(999), "999"},
        {HVRCommonUtils::getResourceStr(1000), "1,000"},
        {HVRCommonUtils::getResourceStr(100000), "100,000"},
        {HVRCommonUtils::getResourceStr(1234567), "1,234,567"},
        {HVRCommonUtils::getResourceStr(2147483647), "2,147,483,647"},
        {HVRCommonUtils::getRomannum(0), ""},
        {HVRCommonUtils::getRomannum(1), "I"},
        {HVRCommonUtils::getRomannum(4), "IV"},
        {HVRCommonUtils::getRomannum(9), "IX"},
        {HVRCommonUtils::getRomannum(10), "X"},
        {HVRCommonUtils::getRomannum(11), ""},
        {HVRCommonUtils::getRomannum(-1), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(FormatTest, MagnitudeSuffixesByRegion) {
    // The normal suffixes go up in steps of 1,000, the common ones in steps of 10,000. With a
    // suffix the value is rounded to one decimal, so 1999 becomes 2.0K, while 999.9 below the
    // threshold is cut to 999. 123456789 / 100000000 is 1.23, so 1.2亿. Past the last suffix the
    // number itself grows: 1e21 / 1e18 gives 1000.0E.
    struct Case {
        double value;
        const char* normal;
        const char* common;
    } cases[] = {
        {-1500, "-1500", "-1500"},  // negatives always print whole
        {0, "0", "0"},
        {999, "999", "999"},
        {999.9, "999", "999"},      // truncated toward zero below the threshold
        {1000, "1.0K", "1000"},
        {1500, "1.5K", "1500"},
        {1999, "2.0K", "1999"},
        {9999, "10.0K", "9999"},
        {10000, "10.0K", "1.0万"},
        {15000, "15.0K", "1.5万"},
        {2000000, "2.0M", "200.0万"},
        {123456789, "123.5M", "1.2亿"},
        {1e9, "1.0G", "10.0亿"},
        {1e18, "1.0E", "100.0亿亿"},
        // Past the tables the last suffix stays.
        {1e21, "1000.0E", "10.0万亿亿"},
        {1e24, "1000000.0E", "1.0亿亿亿"},
        {1e30, "1000000000000.0E", "1000000.0亿亿亿"},
    };
    HVRGlobalData* data = HVRGlobalData::shared();
    for (const Case& c : cases) {
        // The region is read anew by each call, so switching it between two calls is enough.
        data->publishRegion = "market_global";
        EXPECT_STREQ(HVRCommonUtils::ITOA_K(c.value), c.normal) << c.value;
        data->publishRegion = "common";
        EXPECT_STREQ(HVRCommonUtils::ITOA_K(c.value), c.common) << c.value;
    }
    // The same function with int arguments, up to the largest int: 2147483647 / 1e9 rounds to
    // 2.1G.
    data->publishRegion = "market_global";
    EXPECT_STREQ(HVRCommonUtils::ITOA_K(1000), "1.0K");
    EXPECT_STREQ(HVRCommonUtils::ITOA_K(2147483647), "2.1G");
    data->publishRegion = "common";
    EXPECT_STREQ(HVRCommonUtils::ITOA_K(9999), "9999");
    EXPECT_STREQ(HVRCommonUtils::ITOA_K(10000), "1.0万");
}

TEST_F(FormatTest, MagnitudeTextLivesUntilTheFrameEnds) {
    // Both texts are taken before either is compared; with one shared buffer the first would read
    // 2.5K by then.
    const char* text = HVRCommonUtils::ITOA_K(1500);
    const char* other = HVRCommonUtils::ITOA_K(2500);
    EXPECT_STREQ(text, "1.5K");
    EXPECT_STREQ(other, "2.5K");
    AutoreleasePool* pool = AutoreleasePool::getInstance();
    size_t pending = pool->size();
    HVRCommonUtils::ITOA_K(7);
    // Each call leaves one object in the autorelease pool, which keeps the text until the pool is
    // emptied. A caller that needs it longer has to copy it.
    EXPECT_EQ(pool->size(), pending + 1);
}

TEST_F(FormatTest, DecimalTextsAreCachedForever) {
    const char* first = HVRCommonUtils::itoa(-42);
    EXPECT_STREQ(first, "-42");
    // Many more entries and the end of a frame would move or free the first text if the cache did
    // not keep its storage in place.
    for (int i = 0; i < 2000; ++i) HVRCommonUtils::itoa(i);
    step();
    // This compares the pointers, not the characters: the same number gives the same storage
    // again.
    EXPECT_EQ(HVRCommonUtils::itoa(-42), first);  // same storage, still intact
    EXPECT_STREQ(first, "-42");
    EXPECT_STREQ(HVRCommonUtils::itoa(2147483647), "2147483647");
    // The smallest int is written as a difference because 2147483648 does not fit an int.
    EXPECT_STREQ(HVRCommonUtils::itoa(-2147483647 - 1), "-2147483648");
}

TEST_F(FormatTest, FormatHasNoLengthLimit) {
    EXPECT_EQ(HVRCommonUtils::format("%d-%s-%.2f", 7, "x", 1.5), "7-x-1.50");
    EXPECT_EQ(HVRCommonUtils::format("%s", ""), "");

    // Longer than both of the old fixed buffers (2,048 bytes and 100 KB).
    std::string big(150000, 'a');
    // A different last letter shows that the end of the text came through, which the length alone
    // would not tell.
    big.back() = 'z';
    std::string formatted = HVRCommonUtils::format("<%s>", big.c_str());
    ASSERT_EQ(formatted.size(), big.size() + 2);
    EXPECT_EQ(formatted.substr(formatted.size() - 2), "z>");

    std::string text = "unchanged";
    // The overload with a target writes into it and returns a reference to that same string, hence
    // the compared addresses.
    EXPECT_EQ(&HVRCommonUtils::format(text, "%05d", 42), &text);
    EXPECT_EQ(text, "00042");
    std::string longer(3000, 'b');
    HVRCommonUtils::format(text, "%s!", longer.c_str());
    EXPECT_EQ(text.size(), 3001u);
    EXPECT_EQ(text.back(), '!');
    const char* noFormat = nullptr;
    // A null format leaves the target as it was, still 3000 letters and the exclamation mark.
    HVRCommonUtils::format(text, noFormat);
    EXPECT_EQ(text.size(), 3001u);
}

TEST_F(FormatTest, TimeStampsInUtcAndLocalTime) {
    setZone("UTC0");
    EXPECT_EQ(HVRCommonUtils::timeStampToUTCDate(0), "1970-01-01  00:00:00");
    EXPECT_EQ(HVRCommonUtils::timeStampToDate(0), "1970-01-01  00:00:00");

    // 2021-03-04 05:06:07 UTC, shown in a zone of UTC+8 without summer time.
    const int32_t stamp = 1614834367;
    // In a POSIX zone text the sign is turned round: CST-8 lies 8 hours ahead of UTC, so 05:06
    // becomes 13:06. Twelve hours later it is 17:06 in UTC but 01:06 of the next day here.
    setZone("CST-8");
    struct Case {
        std::string text;
        const char* expected;
    } cases[] = {
        {HVRCommonUtils::timeStampToUTCDate(stamp), "2021-03-04  05:06:07"},
        {HVRCommonUtils::timeStampToUTCHSM(stamp), "05:06:07"},
        {HVRCommonUtils::timeStampToDate(stamp), "2021-03-04  13:06:07"},
        {HVRCommonUtils::timeStampToHMS(stamp), "13:06:07"},
        {HVRCommonUtils::timeStampToDHM(stamp), "2021-03-04  13:06"},
        {HVRCommonUtils::timeStampToYMD(stamp), "2021-03-04"},
        {HVRCommonUtils::timeStampToHour(stamp), "13:06"},
        {HVRCommonUtils::timeStampToMD(stamp), "03-04"},
        // Late in the UTC day the local date is already the next one.
        {HVRCommonUtils::timeStampToYMD(stamp + 12 * 3600), "2021-03-05"},
        {HVRCommonUtils::timeStampToUTCDate(-1), "1969-12-31  23:59:59"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

// The time texts are what strftime writes for their patterns, across the whole range of stamps.
TEST_F(FormatTest, TimeTextsAreWhatStrftimeWrites) {
    using Formatter = std::string (*)(const int32_t&);
    // The utc flag picks gmtime_r or localtime_r for the expected fields, so it must match what
    // the formatter itself does.
    struct Form {
        Formatter format;
        bool utc;
        const char* pattern;
    };
    const Form forms[] = {{&HVRCommonUtils::timeStampToUTCDate, true, "%Y-%m-%d  %H:%M:%S"},
                          {&HVRCommonUtils::timeStampToUTCHSM, true, "%H:%M:%S"},
                          {&HVRCommonUtils::timeStampToDate, false, "%Y-%m-%d  %H:%M:%S"},
                          {&HVRCommonUtils::timeStampToHMS, false, "%H:%M:%S"},
                          {&HVRCommonUtils::timeStampToDHM, false, "%Y-%m-%d  %H:%M"},
                          {&HVRCommonUtils::timeStampToYMD, false, "%Y-%m-%d"},
                          {&HVRCommonUtils::timeStampToHour, false, "%H:%M"},
                          {&HVRCommonUtils::timeStampToMD, false, "%m-%d"}};
    // The stamps take in both ends of the int32 range, the seconds around 1970, the leap day
    // 2000-02-29 (951782400) and the last second of 2024-02-29 with the first of March after it.
    const int32_t stamps[] = {INT32_MIN, INT32_MIN + 86399, -1, 0, 59, 951782400, 1614834367, 1709251199,
                              1709251200, 1700000000, INT32_MAX - 1, INT32_MAX};
    // One zone without an offset, one with a fixed offset, one with summer time, and one whose
    // offset of three and a half hours shifts the minutes too.
    for (const char* zone : {"UTC0", "CST-8", "CET-1CEST,M3.5.0,M10.5.0/3", "NST3:30NDT,M3.2.0,M11.1.0"}) {
        setZone(zone);
        for (int32_t stamp : stamps) {
            for (const Form& form : forms) {
                const time_t seconds = stamp;
                struct tm fields {};
                ASSERT_TRUE(form.utc ? gmtime_r(&seconds, &fields) : localtime_r(&seconds, &fields));
                char expected[100];
                const size_t length = std::strftime(expected, sizeof expected, form.pattern, &fields);
                EXPECT_EQ(form.format(stamp), std::string(expected, length))
                    << zone << ", stamp " << stamp << ", " << form.pattern;
            }
        }
    }
}

TEST_F(FormatTest, LocalDateTextToTimeStamp) {
    setZone("CST-8");
    // The text is read as local time, whatever the function's name says: 13:06:07 at UTC+8 and
    // 05:06:07 at UTC are the same moment and give the same stamp.
    EXPECT_EQ(HVRCommonUtils::UTCDataToTimeStamp("2021-03-04-13-06-07"), 1614834367);
    setZone("UTC0");
    EXPECT_EQ(HVRCommonUtils::UTCDataToTimeStamp("2021-03-04-05-06-07"), 1614834367);
    // Missing time fields are 0.
    EXPECT_EQ(HVRCommonUtils::UTCDataToTimeStamp("2021-03-04"), 1614816000);
    // The result reads back through the local formatter in a zone with summer time.
    setZone("CET-1CEST,M3.5.0,M10.5.0/3");
    int32_t summer = HVRCommonUtils::UTCDataToTimeStamp("2021-07-01-12-00-00");
    EXPECT_EQ(HVRCommonUtils::timeStampToDate(summer), "2021-07-01  12:00:00");
    // In July the zone is 2 hours ahead of UTC, so noon is 10:00. Reading the text as winter time,
    // 1 hour ahead, would give 11:00.
    EXPECT_EQ(HVRCommonUtils::timeStampToUTCHSM(summer), "10:00:00");
}

TEST_F(FormatTest, DeviceClockInMilliseconds) {
    uint64_t now = HVRCommonUtils::getCurrTime();
    uint64_t seconds = static_cast<uint64_t>(std::time(nullptr));
    // The two clocks are read one after the other and the milliseconds are cut to whole seconds,
    // so a second may turn in between; one second of play on either side allows for that.
    EXPECT_GE(now / 1000 + 1, seconds);
    EXPECT_LE(now / 1000, seconds + 1);
    EXPECT_TRUE(HVRCommonUtils::checkDayTime());
}

}  // namespace

#pragma GCC diagnostic pop
