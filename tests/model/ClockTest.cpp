#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ctime>

#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "support/EngineTest.h"

namespace {

class ClockTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HVRClock::setDeviceTime(1000000);
        HVRGlobalData::purgeData();
    }
    void TearDown() override {
        HVRClock::useSystemClock();
        EngineTest::TearDown();
    }
    HVRGlobalData* data() { return HVRGlobalData::shared(); }
};

TEST_F(ClockTest, DeviceClockCanBeSetMovedAndGivenBack) {
    EXPECT_EQ(HVRClock::deviceSeconds(), 1000000);
    EXPECT_EQ(HVRClock::deviceMilliseconds(), 1000000000);
    HVRClock::advanceDeviceTime(5);
    EXPECT_EQ(HVRClock::deviceSeconds(), 1000005);
    HVRClock::advanceDeviceTime(-10);
    EXPECT_EQ(HVRClock::deviceSeconds(), 999995);

    // A source of its own; seconds are whole seconds rounded down, as time() counts them.
    int64_t ms = 7999;
    HVRClock::setDeviceTimeSource([&ms] { return ms; });
    EXPECT_EQ(HVRClock::deviceSeconds(), 7);
    ms = -1500;
    EXPECT_EQ(HVRClock::deviceSeconds(), -2);
    // Moving a source-driven clock fixes it at its current time first.
    ms = 20000;
    HVRClock::advanceDeviceTime(3);
    ms = 0;
    EXPECT_EQ(HVRClock::deviceSeconds(), 23);

    HVRClock::useSystemClock();
    int64_t before = static_cast<int64_t>(std::time(nullptr));
    int64_t now = HVRClock::deviceSeconds();
    int64_t after = static_cast<int64_t>(std::time(nullptr));
    // time() reads a coarse clock that may trail the precise one by a tick.
    EXPECT_GE(now, before);
    EXPECT_LE(now, after + 1);
}

TEST_F(ClockTest, BeforeTheFirstSyncTheClockIsTheDevicesOwn) {
    EXPECT_EQ(data()->getTimeStamp(), 1000000);
    EXPECT_EQ(data()->getWorldTime(), 1000000);  // no zone yet
    EXPECT_EQ(data()->getTimeZone(), 0);
    HVRClock::advanceDeviceTime(42);
    EXPECT_EQ(data()->getTimeStamp(), 1000042);
}

TEST_F(ClockTest, SyncTakesServerTimeAndZoneThenFollowsTheDeviceClock) {
    data()->setWorldTime(5000, 8);  // server time, zone hours
    EXPECT_EQ(data()->serverTimeAtSync, 5000);
    EXPECT_EQ(data()->localTimeAtSync, 1000000);
    EXPECT_EQ(data()->getTimeZone(), 8);
    EXPECT_EQ(data()->getTimeStamp(), 5000);
    EXPECT_EQ(data()->getWorldTime(), 5000 + 8 * 3600);

    HVRClock::advanceDeviceTime(30);
    EXPECT_EQ(data()->getTimeStamp(), 5030);
    EXPECT_EQ(data()->getWorldTime(), 5030 + 8 * 3600);

    // A device clock set back moves world time back by as much, until the next sync.
    HVRClock::setDeviceTime(1000000 - 100);
    EXPECT_EQ(data()->getTimeStamp(), 4900);
    data()->setWorldTime(6000, -3);
    EXPECT_EQ(data()->getTimeStamp(), 6000);
    EXPECT_EQ(data()->getWorldTime(), 6000 - 3 * 3600);
}

TEST_F(ClockTest, ChangeTimeMovesServerStampsIntoTheZone) {
    struct Case {
        int zone;
        int64_t stamp;
        int64_t world;
    } cases[] = {
        {8, 100, 100 + 8 * 3600},
        {8, 1, 1 + 8 * 3600},
        {8, 0, 0},
        {8, -5, 0},
        {8, INT64_MIN, 0},
        {0, 100, 100},
        {-5, 100000, 100000 - 5 * 3600},
        {-5, 100, 100 - 5 * 3600},  // a negative zone can take a small stamp below 0
        {8, 1700000000, 1700000000 + 8 * 3600},
        {8, 5000000000LL, 5000000000LL + 8 * 3600},  // past 2038: no 32-bit wrap
    };
    for (const Case& c : cases) {
        data()->setWorldTime(0, c.zone);
        EXPECT_EQ(data()->changeTime(c.stamp), c.world) << "zone " << c.zone << " stamp " << c.stamp;
    }
}

TEST_F(ClockTest, RenewTimeTakesWorldMillisecondsBackToUtc) {
    data()->setWorldTime(5000, 8);
    EXPECT_DOUBLE_EQ(data()->renewTime(8 * 3600000.0 + 5000), 5000);
    EXPECT_DOUBLE_EQ(data()->renewTime(1000), 1000 - 8 * 3600000.0);  // negative for small inputs
    EXPECT_DOUBLE_EQ(data()->renewTime(data()->getWorldTime() * 1000.0), data()->getTimeStamp() * 1000.0);
    data()->setWorldTime(5000, -2);
    EXPECT_DOUBLE_EQ(data()->renewTime(0), 2 * 3600000.0);
}

TEST_F(ClockTest, ExtremeTimesStayInRangeInsteadOfOverflowing) {
    data()->setWorldTime(INT_MAX - 10, 8);
    EXPECT_EQ(data()->getTimeStamp(), INT_MAX - 10);
    EXPECT_EQ(data()->getWorldTime(), INT_MAX);
    HVRClock::advanceDeviceTime(100);
    EXPECT_EQ(data()->getTimeStamp(), INT_MAX);

    data()->setWorldTime(int64_t{1} << 40, 0);  // a server time beyond 32 bits is clamped
    EXPECT_EQ(data()->serverTimeAtSync, INT_MAX);

    data()->setWorldTime(INT_MIN + 10, -8);
    HVRClock::advanceDeviceTime(-100);
    EXPECT_EQ(data()->getTimeStamp(), INT_MIN);
    EXPECT_EQ(data()->getWorldTime(), INT_MIN);
}

}  // namespace
