/*
 * Runs login replies through HVRCommonUtils::initConfigData and checks what they leave in the
 * shared global data, the gold mine controller and the engine's UserDefault store. A reply comes
 * from a fixture file or from inline JSON, with its settings in groups under "dataConfig", often
 * keyed k1, k2 and so on. Tests about resetting or keeping a value seed the field before the call,
 * because the outcome depends on what was there.
 */
#include <gtest/gtest.h>

#include "Ext/HVRCommonUtils.h"
#include "controller/HVRGoldMineController.h"
#include "login/LoginFixture.h"

namespace {

class ConfigReaderTest : public LoginTest {};

// A missing group can end in three ways: zero or an empty list, as for inviteCost and cdTimes, a
// fixed default, as for marchGeneralMax, or the old value, as for cloneSwitch. The seeds of the
// reset fields differ from the expected values, so a reader that merely skipped missing groups
// would fail here.
TEST_F(ConfigReaderTest, WithoutDataConfigEmptyGroupsZeroAndDefaultsApply) {
    HVRGlobalData* d = data();
    d->inviteCost = 5;
    d->mailConfig = {1, 2, 3};
    d->feedMaxCount = 3;
    d->goldByTimeTable.cdTimes = {1};
    d->goldByTimeTable.cdCosts = {2};
    d->cloneSwitch = true;  // tested key: kept when missing
    d->marchGeneralMax = 7;
    d->rechargeAble = true;  // "pay_and_exchange" missing turns buying and gifting off
    d->giftAble = true;
    HVRCommonUtils::initConfigData(loadFixture("config-without-dataconfig.json"));
    EXPECT_FALSE(d->rechargeAble);
    EXPECT_FALSE(d->giftAble);
    EXPECT_EQ(d->inviteCost, 0);
    EXPECT_EQ(d->mailConfig, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(d->feedMaxCount, 0);
    EXPECT_TRUE(d->goldByTimeTable.cdTimes.empty());
    EXPECT_TRUE(d->goldByTimeTable.cdCosts.empty());
    EXPECT_TRUE(d->cloneSwitch);
    EXPECT_EQ(d->playerMax, (std::array<int, 3>{99999, 99999, 99999}));
    EXPECT_EQ(d->marchGeneralMax, 1);
    EXPECT_FALSE(d->crossServerOpen);
}

TEST_F(ConfigReaderTest, PaypalForcedOffForListedChannels) {
    struct Case {
        const char* channel;
        bool expected;
    };
    for (const Case& c : {Case{"wesmoor", false}, Case{"common", false}, Case{"tencent", false}, Case{"google", true}}) {
        data()->publishRegion = c.channel;
        // Set again in each round, since a listed channel leaves it false; otherwise "google"
        // would start from the false of "tencent" and fail. Its true also shows that a missing
        // config alone leaves the switch on.
        data()->paypalSwitch = true;
        HVRCommonUtils::initConfigData(loadFixture("config-without-dataconfig.json"));
        EXPECT_EQ(data()->paypalSwitch, c.expected) << c.channel;
    }
}

TEST_F(ConfigReaderTest, SwitchComparisonForms) {
    // This channel isn't forced off, so the false expected for paypalSwitch below must come from
    // comparing the configured value.
    data()->publishRegion = "google";
    data()->paypalSwitch = true;
    HVRCommonUtils::initConfigData(loadFixture("config.json"));
    HVRGlobalData* d = data();
    EXPECT_FALSE(d->paypalSwitch);  // 2 is not 1
    EXPECT_TRUE(d->cloneSwitch);    // 2 is not 0
    EXPECT_TRUE(d->rechargeAble);
    EXPECT_FALSE(d->giftAble);
    EXPECT_EQ(d->monthCardSwitches, (std::array<bool, 3>{true, false, true}));
    // These two switches are kept in the controller's singleton, not in the global data, though
    // the same call fills them.
    EXPECT_TRUE(HVRGoldMineController::getInstance()->friendSwitch);
    EXPECT_FALSE(HVRGoldMineController::getInstance()->goldMineSwitch);
    EXPECT_TRUE(d->crossServerOpen);
    EXPECT_TRUE(d->foreguideSwitch);
    EXPECT_FALSE(d->hungSwitch);  // text "2" is not "1"
    EXPECT_EQ(d->territoryPositiveEffect, 1);
    EXPECT_EQ(d->recruitedGeneralCount, 3);
    EXPECT_EQ(d->recruitConfig, (std::array<int, 3>{2, 5, 86400}));
}

TEST_F(ConfigReaderTest, WorldAndLevelValues) {
    HVRCommonUtils::initConfigData(loadFixture("config.json"));
    HVRGlobalData* d = data();
    EXPECT_EQ(d->marchGeneralMax, 3);
    EXPECT_EQ(d->worldConfig.monsterInterval, (std::array<int, 2>{300, 600}));
    EXPECT_EQ(d->worldConfig.pveNumbers, (std::map<int, int>{{3, 7}, {10, 2}}));
    EXPECT_EQ(d->playerMax, (std::array<int, 3>{60, 70, 25}));
    EXPECT_EQ(HVRCommonUtils::getResourceLoadByType(0), 10);
    EXPECT_EQ(HVRCommonUtils::getResourceLoadByType(1), 0);
    EXPECT_EQ(HVRCommonUtils::getResourceLoadByType(6), 1);
    EXPECT_EQ(d->generalConfig.abilityOpenLevels, (std::map<int, int>{{5, 1}, {10, 2}}));
}

// A list with too few items is dropped as a whole: "300" holds one of two numbers, so the pair
// stays {11, 22} and doesn't become {300, 22}.
TEST_F(ConfigReaderTest, PositionalListsWithTooFewItemsKeepDefaults) {
    data()->worldConfig.monsterInterval = {11, 22};
    HVRCommonUtils::initConfigData(parseJson(R"({"dataConfig": {"monster_interval": "300",
                                                 "fight_number": {"k1": "4", "k2": "", "k3": "5|8"}}})"));
    EXPECT_EQ(data()->worldConfig.monsterInterval, (std::array<int, 2>{11, 22}));
    // k1 has one item and k2 is empty, so both are skipped without stopping the read; k3 "5|8"
    // becomes key 5 with value 8.
    EXPECT_EQ(data()->generalConfig.formationOpenLevels, (std::map<int, int>{{5, 8}}));
}

TEST_F(ConfigReaderTest, CdTimeAndCostStayPairedAndSortedByTime) {
    HVRCommonUtils::initConfigData(loadFixture("config.json"));
    // k1..k3 are read (k4 is missing from "cd_time"), sorted by time with each time's own cost.
    EXPECT_EQ(data()->goldByTimeTable.cdTimes, (std::vector<int>{60, 600, 3600}));
    // Index i here belongs to index i of cdTimes: 60 costs 5, 600 costs 8 and 3600 costs 10.
    // Sorting or filtering one list alone would break that pairing.
    EXPECT_EQ(data()->goldByTimeTable.cdCosts, (std::vector<int>{5, 8, 10}));
}

// A reader that appended without clearing first would leave eight pveTimes and six cdTimes after
// the second call.
TEST_F(ConfigReaderTest, ReadingTwiceDoesNotDuplicateLists) {
    engine::Dictionary* login = loadFixture("config.json");
    HVRCommonUtils::initConfigData(login);
    HVRCommonUtils::initConfigData(login);
    HVRGlobalData* d = data();
    EXPECT_EQ(d->worldConfig.pveTimes, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(d->worldConfig.pveMaps, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(d->goldByTimeTable.cdTimes.size(), 3u);
    EXPECT_EQ(d->goldByTimeTable.cdCosts.size(), 3u);
    EXPECT_EQ(d->replaceSteps, (std::vector<int64_t>{1000, 5000}));
    EXPECT_EQ(d->replaceTimes, (std::vector<int64_t>{60, 120, 300}));
}

// The groups whose members go by two names hold each value once, under the first name below.
TEST_F(ConfigReaderTest, GroupsReadIntoTheirOneMember) {
    HVRCommonUtils::initConfigData(parseJson(R"({"dataConfig": {
        "account": {"k1": "3"}, "world_alliancewar": {"k1": "4", "k2": "5"}, "facebook_gift": {"k7": "6"},
        "mail": {"k1": "100", "k2": "200", "k3": "300"}, "shield_base_2": "9", "function_on": {"k2": "1"},
        "equip_switch": {"k1": "1", "k3": "1"}, "world_fire1": {"k1": "1", "k2": "2", "k3": "3", "k4": "4"},
        "world_fire2": {"k1": "5", "k2": "6", "k3": "7"}, "worldmap_pve": {"k1": "40", "k2": "80"},
        "world_marchtime": {"k1": "1.5", "k6": "6"},
        "hero": {"k1": "10", "k2": "20", "k3": "40", "k4": "7", "k5": "0.25"},
        "hero_up": {"k1": "1", "k2": "2", "k3": "3", "k4": "4.5"},
        "hero_number": {"k1": "5", "k2": "6", "k3": "7", "k4": "2|4|8"}, "flush_hero": {"k1": "1", "k2": "2", "k3": "3"},
        "hero_ability": {"k1": "1", "k6": "6"}, "hero_skillpoint": {"k2": "2", "k5": "5"}}})"));
    HVRGlobalData* d = data();
    EXPECT_EQ(d->accountLimit, 3);                                        // accountSwitch
    EXPECT_EQ(d->allianceWar, (std::array<int, 2>{4, 5}));                // worldAllianceWar
    EXPECT_EQ(d->facebookGift, 6);                                        // facebookGiftK7
    EXPECT_EQ(d->mailConfig, (std::array<int, 3>{100, 200, 300}));        // mailLimits
    EXPECT_EQ(d->shieldBase, 9);                                          // shieldBase2
    EXPECT_EQ(d->nativeMailSwitch, 1);                                    // nativeChatSwitch
    EXPECT_EQ(d->equipSwitch, (std::array<bool, 3>{true, false, true}));  // equipSwitches
    const HVRWorldConfig& world = d->worldConfig;
    EXPECT_EQ(world.fire1Values, (std::array<int, 4>{1, 2, 3, 4}));      // worldFire1
    EXPECT_EQ(world.fire2Values, (std::array<int, 3>{5, 6, 7}));          // worldFire2
    EXPECT_EQ(world.pveValues, (std::array<int, 2>{40, 80}));             // worldmapPve
    // The slot follows the key number: k6 goes to index 5, and the missing k2 to k5 leave 0 in
    // theirs.
    EXPECT_EQ(world.marchTimes, (std::array<double, 6>{1.5, 0, 0, 0, 0, 6}));  // worldMarchTime
    const HVRGeneralConfig& heroes = d->generalConfig;
    EXPECT_EQ(heroes.soulExchangeNeed, (std::array<int, 3>{10, 20, 40}));  // heroValues k1 to k3
    EXPECT_EQ(heroes.heroValue4, 7);                                       // heroValues k4
    EXPECT_FLOAT_EQ(heroes.heroValue5, 0.25f);                             // heroK5
    EXPECT_EQ((std::array<float, 4>{heroes.attackBase, heroes.defenceBase, heroes.heroUp3, heroes.heroUp4}),
              (std::array<float, 4>{1, 2, 3, 4.5f}));                      // heroUp
    EXPECT_EQ((std::array<int, 3>{heroes.heroNumber1, heroes.heroNumber3, heroes.heroNumber2}),
              (std::array<int, 3>{5, 7, 6}));                              // heroNumber: k1, k3, k2
    // The items of k4 are numbered from 1, unlike the two maps below, whose keys start at 0.
    EXPECT_EQ(heroes.heroNumberSteps, (std::map<int, int>{{1, 2}, {2, 4}, {3, 8}}));  // heroNumberByIndex
    EXPECT_EQ((std::array<int, 3>{heroes.flushHero1, heroes.flushHero2, heroes.freeRecruitDaily}),
              (std::array<int, 3>{1, 2, 3}));                              // flushHeroK1 to K3
    // Key number n is stored under n - 1, so k1 is at 0 and k6 at 5. Missing keys still get an
    // entry of 0, so the map has all six indexes.
    EXPECT_EQ(heroes.abilityCounts, (std::map<int, int>{{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 6}}));  // heroAbility
    EXPECT_EQ(heroes.skillPointSteps, (std::map<int, int>{{0, 0}, {1, 2}, {2, 0}, {3, 0}, {4, 5}, {5, 0}}));  // heroSkillPoint
}

// k7 "0" hides the option and writes false to the store, but the choice that was stored before the
// call still applies to this session.
TEST_F(ConfigReaderTest, AgentSwitchOffClearsStoredChoice) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("agent", true);
    HVRCommonUtils::initConfigData(parseJson(R"({"dataConfig": {"function_on3": {"k7": "0", "k9": "hk"}}})"));
    EXPECT_TRUE(data()->agentSelected);  // kept until the next login
    EXPECT_FALSE(data()->agentOptionShown);
    // The fallback passed is true, so false can only come from a stored value, not from a missing
    // key.
    EXPECT_FALSE(store->getBoolForKey("agent", true));
    EXPECT_EQ(store->getStringForKey("connectHKServer"), "hk");
    // This reply has no k9, so the server name saved by the first call must not survive it.
    HVRCommonUtils::initConfigData(parseJson(R"({"dataConfig": {"function_on3": {"k7": "1"}}})"));
    EXPECT_TRUE(data()->agentOptionShown);
    EXPECT_EQ(store->getStringForKey("connectHKServer"), "");
}

}  // namespace
