/*
 * Runs single sections of the login data set through HVRCommonUtils and checks what they leave in
 * the shared game data or the world controller. Each test takes its input from inline JSON or
 * full.json, calls the init functions directly and reads the singletons afterwards. Several tests
 * make a second call with a missing or malformed section, because whether that keeps, clears or
 * replaces the earlier value differs from section to section.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Ext/HVRCommonUtils.h"
#include "login/LoginFixture.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;

namespace {

using LoginSectionsTest = LoginTest;

// Tile points count from 1: (0, 0) is 1 and (10, 20) is 10 + 20 * kMapWidth + 1, so point 0 names
// no tile.
std::string pointOf(int x, int y) { return std::to_string(x + y * HVRWorldController::kMapWidth + 1); }

// The cases sit on the zone's edges: x 574 and y 626 are still inside, x 573 and y 627 are
// outside. Grid type 0 becomes 2 out there, while type 1 at (573, 600) stays 1.
TEST_F(LoginSectionsTest, CityPositionOutsideTheRelicZoneChangesGridTypeZero) {
    struct Case {
        std::string point;
        std::string gridType;
        int expected;
    } cases[] = {
        {pointOf(600, 600), "0", 0}, {pointOf(573, 600), "0", 2}, {pointOf(600, 627), "0", 2},
        {pointOf(574, 626), "0", 0}, {pointOf(573, 600), "1", 1}, {"0", "0", 2},
    };
    for (const Case& c : cases) {
        Dictionary* d = parseJson(R"({"db_timezone_offset": "0", "world": {"point": ")" + c.point +
                                  R"(", "gridType": ")" + c.gridType + R"("}})");
        HVRCommonUtils::initWorld(d);
        EXPECT_EQ(data()->gridType, c.expected) << c.point << " " << c.gridType;
    }
    // The last case was point 0, which lies before the first tile and is read back as (-1, -1).
    const Vec2& p = HVRWorldController::getInstance()->getOwnCityPoint();
    EXPECT_EQ(p.x, -1);
    EXPECT_EQ(p.y, -1);
}

TEST_F(LoginSectionsTest, MissingWorldLeavesTheCityAlone) {
    HVRCommonUtils::initWorld(parseJson(R"({"world": {"point": ")" + pointOf(10, 20) + R"(", "cityDefValue": "7"}})"));
    HVRCommonUtils::initWorld(parseJson("{}"));
    EXPECT_EQ(HVRWorldController::getInstance()->getOwnCityPoint().x, 10);
    EXPECT_EQ(HVRWorldController::getInstance()->getOwnCityPoint().y, 20);
    EXPECT_EQ(data()->cityDefValue, 7);
}

TEST_F(LoginSectionsTest, ClockKeysCarryServerTimeAndZoneAsTheServerSendsThem) {
    // "db_timezone_offset" is the server's time in seconds, "db_utc_timestamp" the zone in hours:
    // values that cannot be taken for each other.
    Dictionary* d = parseJson(R"({"db_timezone_offset": "1700000000", "db_utc_timestamp": "8", "world": {}})");
    HVRCommonUtils::initTime(d);
    HVRCommonUtils::initWorld(d);
    EXPECT_EQ(data()->getTimeStamp(), 1700000000);
    EXPECT_EQ(data()->getTimeZone(), 8);
    // World time is server time plus the zone: 1700000000 + 8 * 3600 = 1700028800. changeTime
    // shifts the stamp it is given in the same way, so 1700000100 becomes 1700028900.
    EXPECT_EQ(data()->getWorldTime(), 1700000000 + 8 * 3600);
    EXPECT_EQ(data()->changeTime(1700000100), 1700000100 + 8 * 3600);
    // The world map's clock starts from the same server time, in milliseconds.
    EXPECT_NEAR(HVRWorldController::getInstance()->getTime(), 1700000000.0 * 1000, 1000);
}

// The stop stamp is in milliseconds, and its distance from the server time is cut to whole
// minutes: 90 s gives 1, 59 s gives 0. The zone of 3 hours must not enter, or the counts would be
// off by 180.
TEST_F(LoginSectionsTest, ServerStopNinetySecondsAheadIsOneMinute) {
    HVRCommonUtils::initTime(parseJson(R"({"db_timezone_offset": "1700000000", "db_utc_timestamp": "3"})"));
    EXPECT_EQ(data()->timeStamps[0].end, 2147483646);
    EXPECT_EQ(HVRCommonUtils::getServerStopMinutes((1700000000.0 + 90) * 1000), 1);
    EXPECT_EQ(HVRCommonUtils::getServerStopMinutes((1700000000.0 + 59) * 1000), 0);
    EXPECT_EQ(HVRCommonUtils::getServerStopMinutes((1700000000.0 + 900) * 1000), 15);
    // Stamps beyond the clock's range, or none, still give a count.
    EXPECT_GT(HVRCommonUtils::getServerStopMinutes(1e300), 0);
    EXPECT_LT(HVRCommonUtils::getServerStopMinutes(-1e300), 0);
    // Ordered comparisons with NaN are false, so it is checked apart from the two extremes.
    EXPECT_LT(HVRCommonUtils::getServerStopMinutes(std::nan("")), 0);
}

TEST_F(LoginSectionsTest, FacilitiesFillUpToFourSlotsAndClearTheRest) {
    HVRCommonUtils::initFacilities(loadFixture("full.json"));
    // A reference, so the check after the second call sees the new slots without fetching them
    // again.
    const auto& buffs = data()->playerInfo.facilitiesBuff;
    EXPECT_EQ(buffs[0].itemId, 501);
    EXPECT_EQ(buffs[1].effectId, 62);
    EXPECT_FLOAT_EQ(buffs[1].effectValue, 1.5f);
    EXPECT_EQ(buffs[1].endTime, 1700002000);
    EXPECT_EQ(buffs[2].itemId, 0);
    EXPECT_EQ(buffs[3].effectId, 0);

    // Builds ids 600 to 605, two more than there are slots; the last slot must hold the fourth
    // entry, 603.
    std::string six = R"({"facilities_effect_list": [)";
    for (int i = 0; i < 6; ++i) six += std::string(i ? "," : "") + R"({"itemId": ")" + std::to_string(600 + i) + R"("})";
    HVRCommonUtils::initFacilities(parseJson(six + "]}"));
    EXPECT_EQ(buffs[3].itemId, 603);
}

TEST_F(LoginSectionsTest, SwitchesFollowTheirKeys) {
    HVRCommonUtils::initTranslation(loadFixture("full.json"));
    EXPECT_TRUE(data()->translationOn);
    EXPECT_TRUE(data()->mailTranslationOn);
    HVRCommonUtils::initTranslation(parseJson("{}"));
    EXPECT_TRUE(data()->translationOn);       // left as it was
    EXPECT_FALSE(data()->mailTranslationOn);  // off when absent

    HVRCommonUtils::initMixInfo(loadFixture("full.json"));
    EXPECT_TRUE(data()->scoreSwitch);
    // Here "mixedInfo" is a plain string, which turns the switch off instead of keeping the true
    // from before.
    HVRCommonUtils::initMixInfo(parseJson(R"({"mixedInfo": "1"})"));
    EXPECT_FALSE(data()->scoreSwitch);
}

TEST_F(LoginSectionsTest, KeyedSectionsSkipEntriesWithoutId) {
    Dictionary* d = loadFixture("full.json");
    HVRCommonUtils::initFBShare(d);
    HVRCommonUtils::initMonthLyCards(d);
    EXPECT_EQ(data()->fbShareItems.size(), 1u);
    EXPECT_EQ(data()->fbShareItems.count("s1"), 1u);
    EXPECT_EQ(data()->monthCards.size(), 1u);
    EXPECT_EQ(data()->monthCards.count("200201"), 1u);
}

TEST_F(LoginSectionsTest, LordAndResourcesReadTheirKeys) {
    Dictionary* d = loadFixture("full.json");
    HVRCommonUtils::initLord(d);
    HVRCommonUtils::initResource(d);
    EXPECT_EQ(data()->energy, 55);
    EXPECT_EQ(data()->medalId, "m7");
    EXPECT_EQ(data()->lastAcceptEnergyTime, 1700000000);
    EXPECT_EQ(data()->feedCount, 4);
    EXPECT_EQ(data()->resources.wood, 2500);
    EXPECT_EQ(data()->resources.diamond, 7);
    // Unlike a missing "world", a missing resource section resets the amounts: wood falls from
    // 2500 to 0.
    HVRCommonUtils::initResource(parseJson("{}"));
    EXPECT_EQ(data()->resources.wood, 0);
}

}  // namespace
