/*
 * Checks the functions that turn loaded state into numbers: a gold price for a time span, the sum
 * of an effect's sources, and the values of a territory tile. A test first fills the shared global
 * data, a controller singleton or an XML table, through a login reader or by hand, and then asks
 * HVRCommonUtils for the result. Two tests check the login readers themselves, for the effect
 * state and the effect map.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRScienceController.h"
#include "login/LoginFixture.h"

namespace {

class EffectValuesTest : public LoginTest {};

TEST_F(EffectValuesTest, GoldByTime) {
    EXPECT_EQ(HVRCommonUtils::getGoldByTime(0), 0);
    // No "cd_gold" at all: no division by zero, the least price.
    EXPECT_EQ(HVRCommonUtils::getGoldByTime(3600), 1);
    data()->goldByTimeTable.cdGold = {{"k1", 1000.f}, {"k2", 50.f}};
    // One second is 1/3600 of an hour, so the formula gives 1 / (1000 * (1/3600)^0.5), about 0.06,
    // and the price is raised to the least of 1.
    EXPECT_EQ(HVRCommonUtils::getGoldByTime(1), 1);
    HVRCommonUtils::initConfigData(loadFixture("config.json"));  // k1 0.5, k2 50
    // 3600 / (0.5 * 1^0.5) = 7200; 14400 / (0.5 * 4^0.5) = 14400.
    EXPECT_EQ(HVRCommonUtils::getGoldByTime(3600), 7200);
    EXPECT_EQ(HVRCommonUtils::getGoldByTime(14400), 14400);
}

TEST_F(EffectValuesTest, EffectStateSetsProtectionEndAndStatusTimes) {
    HVRCommonUtils::initEffectState(loadFixture("config-without-dataconfig.json"));
    EXPECT_DOUBLE_EQ(data()->playerInfo.protectTimeStamp, 1700000200000.0);
    EXPECT_DOUBLE_EQ(data()->playerInfo.effect501051End, 0.0);
    EXPECT_DOUBLE_EQ(data()->statusEndTimes.at(501051), 0.0);
    // The expected end goes through changeTime and starts from seconds, while the protection end
    // above is in milliseconds.
    EXPECT_DOUBLE_EQ(data()->statusEndTimes.at(500004),
                     static_cast<double>(data()->changeTime(1700000200)));
}

// Effect 7 is the player's 5 plus 10 from state 1, so 15. State 2's 20 is out because its end lies
// before now, and state 3's 40 because a status without an end time doesn't count.
TEST_F(EffectValuesTest, StatusEffectsCountWhileTheirStatusRuns) {
    HVRCommonUtils::initStatus(parseJson(R"({"status": [
        {"effNum": "7", "effVal": "10", "stateId": "1"},
        {"effNum": "7", "effVal": "20", "stateId": "2"},
        {"effNum": "7", "effVal": "40", "stateId": "3"}]})"));
    const double now = data()->getWorldTime();
    data()->statusEndTimes[1] = now + 100;
    data()->statusEndTimes[2] = now - 1;  // over; state 3 has no time at all
    data()->effects[7] = 5.f;
    EXPECT_FLOAT_EQ(HVRCommonUtils::getEffectValueByNum(7, false), 15.f);
}

// The generals', the worn equipment's and the alliance sciences' values count while their
// controller exists: a purged controller leaves nothing behind and the next one starts empty.
TEST_F(EffectValuesTest, ControllerSharesCountOnlyWhileTheirControllerExists) {
    // Science values count only inside an alliance, so the id must be set before the loop; the
    // last check clears it.
    data()->playerInfo.setAllianceId("al-1");
    data()->effects[40] = 1.f;
    struct Case {
        const char* share;
        std::function<void(float)> put;  ///< gives the controller that value of effect 40
        std::function<bool()> empty;     ///< the controller holds no value
        std::function<void()> purge;
    } const cases[] = {
        {"generals", [](float value) { HVRGeneralManager::getInstance()->skillEffectValues[40] = value; },
         [] { return HVRGeneralManager::getInstance()->skillEffectValues.empty(); }, [] { HVRGeneralManager::purgeData(); }},
        {"equipment",
         [](float value) {
             // A worn piece of that effect, as the login data sets it.
             HVREQUMController::getInstance()->retInitData(parseJson(
                 R"({"heroEquips": [{"uuid": "eq-40", "heroid": "7", "sta": "1", "attr": "40,)" + std::to_string(value) + R"("}]})"));
         },
         [] { return HVREQUMController::getInstance()->getTotalEffects().empty(); }, [] { HVREQUMController::purgeData(); }},
        {"sciences", [](float value) { HVRScienceController::getInstance()->effectMap[40] = value; },
         [] { return HVRScienceController::getInstance()->effectMap.empty(); }, [] { HVRScienceController::purgeData(); }},
    };
    for (const Case& c : cases) {
        c.put(2.5f);
        EXPECT_FLOAT_EQ(HVRCommonUtils::getEffectValueByNum(40, true), 3.5f) << c.share;
        c.purge();
        EXPECT_FLOAT_EQ(HVRCommonUtils::getEffectValueByNum(40, true), 1.f) << c.share;
        // Asked after the sum, because getInstance inside it makes the next controller; asked
        // first, the sum would no longer cover the purged state.
        EXPECT_TRUE(c.empty()) << c.share;
        c.put(4.f);
        EXPECT_FLOAT_EQ(HVRCommonUtils::getEffectValueByNum(40, true), 5.f) << c.share << " of the new controller";
        c.purge();
    }
    HVRScienceController::getInstance()->effectMap[40] = 2.f;
    data()->playerInfo.setAllianceId("");
    EXPECT_FLOAT_EQ(HVRCommonUtils::getEffectValueByNum(40, true), 1.f) << "outside an alliance";
}

// The reader cuts off the fraction, where rounding would give 13, and merges into the map instead
// of replacing it, so entry 9 stays.
TEST_F(EffectValuesTest, EffectKeepsIntegerPartAndOtherEntries) {
    data()->effects[9] = 3.f;
    HVRCommonUtils::initEffect(parseJson(R"({"effect": {"4": "12.7"}})"));
    EXPECT_FLOAT_EQ(data()->effects.at(4), 12.f);
    EXPECT_FLOAT_EQ(data()->effects.at(9), 3.f);
}

TEST_F(EffectValuesTest, TerritoryTileReadIsPure) {
    HVRLocalController* local = HVRLocalController::shared();
    ASSERT_NE(local->DBXMLManager(), nullptr);
    ASSERT_TRUE(local->DBXMLManager()->initWithText(
        "<tables><Group id=\"territory_effect\">"
        "<ItemSpec id=\"1\" k1=\"65\" k2=\"30\"/>"
        "<ItemSpec id=\"2\" k1=\"10;11;12;13\" k2=\"5\"/>"
        "<ItemSpec id=\"3\" k1=\"20;21\" k2=\"9\"/>"
        "</Group></tables>"));
    data()->territoryPositiveEffect = 2;
    data()->territoryNegativeEffect = 3;
    // Row 2 lists four numbers with the value 5, which is multiplied by the matching global
    // factor: 2 * 5 = 10 for effect 11 here, and 3 * 5 = 15 for effect 13 on the negative side.
    EXPECT_FLOAT_EQ(HVRCommonUtils::getTerritoryEffectValueByNum(11), 10.f);
    EXPECT_FLOAT_EQ(HVRCommonUtils::getTerritoryEffectValueByNum(20), 0.f);  // two numbers: ignored
    EXPECT_FLOAT_EQ(HVRCommonUtils::getTerritoryNegativeEffectValueByNum(13), 15.f);
    EXPECT_FLOAT_EQ(HVRCommonUtils::getTerritoryEffectValueByNum(65), 0.f);  // not on a territory tile
    // Row 1 has a single number and gives its 30 unscaled, but only while this flag is 1. Reading
    // twice shows that a query doesn't use the flag up; resetTerritoryTileFlag clears it.
    data()->territoryEffectCached = 1;
    EXPECT_FLOAT_EQ(HVRCommonUtils::getTerritoryEffectValueByNum(65), 30.f);
    EXPECT_FLOAT_EQ(HVRCommonUtils::getTerritoryEffectValueByNum(65), 30.f);
    EXPECT_EQ(data()->territoryEffectCached, 1);
    HVRCommonUtils::resetTerritoryTileFlag();
    EXPECT_EQ(data()->territoryEffectCached, 0);
    EXPECT_FLOAT_EQ(HVRCommonUtils::getTerritoryEffectValueByNum(65), 0.f);
    // Drops the controller with the tables loaded here, so that they don't reach later tests.
    HVRLocalController::purge();
}

}  // namespace
