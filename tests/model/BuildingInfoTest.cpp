/*
 * Checks how a building record is filled from a definition dictionary and a server dictionary, and
 * what is worked out from it: power gains, unlocking and level texts. Definition data enters
 * through the constructor or SetInfoFromXml, which also clears live state, and SetInfoFromServer
 * then lays the live state on top. Unlocking and the search for the highest building read the
 * shared building map, so those tests put records there first. Malformed, huge and null input must
 * end in defaults or clamped values.
 */
#include <cfloat>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "Ext/HVRIniParser.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRLocalController.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/RecordsFixture.h"
#include "support/LocalTables.h"

using namespace engine;

namespace {

class BuildingInfoTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        HVRBuildingController::purgeData();
        loadLocalTables(
            "info_a=Farm output\n"
            "info_b=Output {0}\n"
            "info_c={0} to {1}\n",
            nullptr);
        // The second argument is the zone in hours. With 8, server stamps move by 28800 seconds,
        // so a forgotten or doubled zone shift shows up in the time checks.
        HVRGlobalData::shared()->setWorldTime(1450000000, 8);
    }


    // A building of the own city.
    static void addBuilding(int type, int position, int level, int state) {
        // The map key is type * 1000 + position: type 402000 at position 1 gives 402000001.
        // Positions must stay below 1000, or the key runs into the next type. The index operator
        // returns an existing record, so a second call with the same type and position changes
        // that building instead of adding one.
        HVRFunBuildInfo& info = HVRGlobalData::shared()->buildings[type * 1000 + position];
        info.itemId = info.type = type;
        info.pos = position;
        info.level = level;
        info.state = state;
    }

    static HVRFunBuildInfo withInformation(const std::string& information) {
        return HVRFunBuildInfo(makeDict({{"id", "417000"}, {"information", information}}));
    }
};

TEST_F(BuildingInfoTest, PlainRecordIsAnEmptyPlot) {
    HVRFunBuildInfo info;
    EXPECT_EQ(info.num, 1);
    EXPECT_EQ(info.state, FUN_BUILD_EMPTY);
    EXPECT_EQ(info.itemId, 0);
    EXPECT_EQ(info.level, 0);
    EXPECT_EQ(info.updateTime, 0);
    EXPECT_TRUE(info.name.empty());
    EXPECT_TRUE(info.paraTexts.empty());
    EXPECT_TRUE(info.powerByLevel.empty());
}

// The single id fills both itemId and type. Lists such as building, item and information are kept
// as raw text, while pic_order is split at its semicolons at once.
TEST_F(BuildingInfoTest, DatabaseItemFillsTheDefinition) {
    HVRFunBuildInfo info(makeDict({{"id", "402000"}, {"name", "name_farm"}, {"exp", "12"}, {"silver", "1"},
                                   {"wood", "2"}, {"time", "30"}, {"stone", "3"}, {"num", "4"}, {"food", "5"},
                                   {"iron", "6"}, {"clone_time", "7"}, {"clone_cost_food", "8"},
                                   {"clone_cost_wood", "9"}, {"clone_cost_iron", "10"}, {"clone_cost_stone", "11"},
                                   {"clone_diamond", "12"}, {"rebirth_time", "13"}, {"rebirth_cost_food", "14"},
                                   {"rebirth_cost_wood", "15"}, {"rebirth_cost_iron", "16"},
                                   {"rebirth_cost_stone", "17"}, {"building", "400000;2"}, {"item", "200;1"},
                                   {"prison_time", "3600"}, {"executable_time", "7200"}, {"description", "d"},
                                   {"destip", "dt"}, {"tip", "t"}, {"information", "lv,1;info_a"}, {"pic", "farm"},
                                   {"open", "3"}, {"open_arms", "1;107001"}, {"pic_order", "a;b;c"}}));
    EXPECT_EQ(info.itemId, 402000);
    EXPECT_EQ(info.type, 402000);
    EXPECT_EQ(info.name, "name_farm");
    EXPECT_EQ(info.exp, 12);
    EXPECT_EQ(info.silver + info.wood + info.stone + info.food + info.iron, 1 + 2 + 3 + 5 + 6);
    EXPECT_EQ(info.time, 30);
    EXPECT_EQ(info.num, 4);
    EXPECT_EQ(info.cloneTime, 7);
    EXPECT_EQ(info.cloneCostFood + info.cloneCostWood + info.cloneCostIron + info.cloneCostStone, 8 + 9 + 10 + 11);
    EXPECT_EQ(info.cloneDiamond, 12);
    EXPECT_EQ(info.rebirthTime, 13);
    EXPECT_EQ(info.rebirthCostFood + info.rebirthCostWood + info.rebirthCostIron + info.rebirthCostStone,
              14 + 15 + 16 + 17);
    EXPECT_EQ(info.building, "400000;2");
    EXPECT_EQ(info.item, "200;1");
    EXPECT_EQ(info.prisonTime, "3600");
    EXPECT_EQ(info.executableTime, "7200");
    EXPECT_EQ(info.description, "d");
    EXPECT_EQ(info.destip, "dt");
    EXPECT_EQ(info.tip, "t");
    EXPECT_EQ(info.information, "lv,1;info_a");
    EXPECT_EQ(info.pic, "farm");
    EXPECT_EQ(info.open, 3);
    EXPECT_EQ(info.openArms, "1;107001");
    EXPECT_EQ(info.picOrder, (std::vector<std::string>{"a", "b", "c"}));
}

// The list holds running totals, and the stored value is the rise over the level before, counted
// from 0 and never negative. For "10;25;20" that is 10 - 0 = 10, 25 - 10 = 15, and 20 - 25 = -5,
// which becomes 0.
TEST_F(BuildingInfoTest, PowerListGivesTheGainOfEachLevel) {
    struct Case {
        const char* power;
        std::map<int, int> expected;
    };
    const Case cases[] = {
        {"10;25;20", {{1, 10}, {2, 15}, {3, 0}}},
        {"10;25;", {{1, 10}, {2, 15}}},  // a trailing separator adds no level
        {"", {}},
        {";;", {}},
        {"-5;10", {{1, 0}, {2, 15}}},
        {"abc;5", {{1, 0}, {2, 5}}},
        {"99999999999999999999;1", {{1, INT_MAX}, {2, 0}}},
        {"-2147483648;2147483647", {{1, 0}, {2, INT_MAX}}},
    };
    // A negative total is kept for the next step: "-5;10" gives 0 for level 1 but 10 - (-5) = 15
    // for level 2. Text without a number counts as 0. In the last row the difference is
    // 4294967295, more than an int holds, so the subtraction must not be done in plain int before
    // the result is cut to INT_MAX.
    for (const Case& c : cases) {
        HVRFunBuildInfo info(makeDict({{"id", "402000"}, {"power", c.power}}));
        EXPECT_EQ(info.powerByLevel, c.expected) << c.power;
    }
}

TEST_F(BuildingInfoTest, DatabaseItemClearsTheServerState) {
    HVRFunBuildInfo info;
    info.SetInfoFromServer(makeDict({{"level", "5"}, {"uuid", "b1"}, {"pos", "7"}, {"updateTime", "1450000000000"},
                                     {"para1", "1"}, {"para4", "2.5"}, {"refreshTime", "1450000000000"},
                                     {"destroy_time", "9"}, {"effectTime", "1450000000000"},
                                     {"nextLevelParas", "1,2"}}));
    // Set by hand, as the dictionary above doesn't carry them. Without values other than the
    // defaults, the reset checks below would prove nothing.
    info.resyncPending = true;
    info.instantPending = 1;
    // A definition resets level, times and parameters but leaves uuid and pos alone. Code that
    // needs the live state must therefore apply the server dictionary after this call, not before
    // it.
    info.SetInfoFromXml(makeDict({{"id", "402000"}}));
    EXPECT_EQ(info.level, 0);
    EXPECT_EQ(info.updateTime, 0);
    EXPECT_EQ(info.para1, 0);
    EXPECT_EQ(info.para4, 0.f);
    EXPECT_EQ(info.refreshTime, 0);
    EXPECT_EQ(info.destroyTime, 0);
    EXPECT_EQ(info.effectTime, 0);
    EXPECT_TRUE(info.nextLevelParas.empty());
    EXPECT_FALSE(info.resyncPending);
    EXPECT_EQ(info.instantPending, 0);
    // The instance stays.
    EXPECT_EQ(info.uuid, "b1");
    EXPECT_EQ(info.pos, 7);
}

TEST_F(BuildingInfoTest, ServerDictionaryUpdatesTheState) {
    HVRFunBuildInfo info(makeDict({{"id", "402000"}}));
    info.SetInfoFromServer(makeDict({{"level", "4"}, {"exp", "40"}, {"wood", "100"}, {"time", "60"},
                                     {"item", "200;2"}, {"building", "400000;3"}, {"uuid", "b7"}, {"pos", "12"},
                                     {"destroy_time", "15"}, {"opType", "2"}, {"updateTime", "1450000000999"},
                                     {"refreshTime", "1450000100000"}, {"effectTime", "1450000200000"},
                                     {"para1", "11"}, {"para2", "22"}, {"para3", "33"}, {"para4", "4.5"},
                                     {"para5", "5.25"}, {"nextLevelParas", "12,24"}}));
    EXPECT_EQ(info.level, 4);
    EXPECT_EQ(info.exp, 40);
    EXPECT_EQ(info.wood, 100);
    EXPECT_EQ(info.time, 60);
    EXPECT_EQ(info.item, "200;2");
    EXPECT_EQ(info.building, "400000;3");
    EXPECT_EQ(info.uuid, "b7");
    EXPECT_EQ(info.pos, 12);
    EXPECT_EQ(info.destroyTime, 15);
    EXPECT_EQ(info.opType, 2);
    // Server stamps are in milliseconds. They are cut to whole seconds and then moved by the zone:
    // 1450000000999 becomes 1450000000, and 28800 more gives 1450028800.
    const int zone = 8 * 3600;
    EXPECT_EQ(info.updateTime, 1450000000 + zone);
    EXPECT_EQ(info.refreshTime, 1450000100 + zone);
    EXPECT_EQ(info.effectTime, 1450000200 + zone);
    EXPECT_EQ(info.para1 + info.para2 + info.para3, 66);
    EXPECT_FLOAT_EQ(info.para4, 4.5f);
    EXPECT_FLOAT_EQ(info.para5, 5.25f);
    EXPECT_EQ(info.nextLevelParas, "12,24");
    EXPECT_EQ(info.paraTexts, (std::map<int, std::string>{{1, "11"}, {2, "22"}, {3, "33"}, {4, "4.5"}, {5, "5.25"}}));
}

// A stamp that isn't positive in whole seconds means no time, so the zone isn't added. That covers
// "999" too, which is 0 seconds; with the zone it would become 28800 and look like a real time.
TEST_F(BuildingInfoTest, ZeroAndNegativeTimesStayZero) {
    for (const char* ms : {"0", "-5000", "", "abc", "999"}) {
        HVRFunBuildInfo info;
        info.SetInfoFromServer(makeDict({{"updateTime", ms}, {"refreshTime", ms}, {"effectTime", ms}}));
        EXPECT_EQ(info.updateTime, 0) << ms;  // not the zone offset
        EXPECT_EQ(info.refreshTime, 0) << ms;
        EXPECT_EQ(info.effectTime, 0) << ms;
    }
}

// Texts are collected from number 1 upward until a key is absent. para3 is absent, so the text of
// para4 isn't stored although its key exists. The number para1 takes just the leading 1 of
// "1;2;3".
TEST_F(BuildingInfoTest, ParaTextsStopAtTheFirstMissingNumber) {
    HVRFunBuildInfo info;
    info.SetInfoFromServer(makeDict({{"para1", "1;2;3"}, {"para2", "x"}, {"para4", "4"}}));
    EXPECT_EQ(info.paraTexts, (std::map<int, std::string>{{1, "1;2;3"}, {2, "x"}}));
    EXPECT_EQ(info.para1, 1);
}

// nextLevelInfo carries a record of its own, filed under its item id and position: 402000 * 1000 +
// 5 = 402000005. The outer record keeps level 3, since level 4 belongs to the nested one.
TEST_F(BuildingInfoTest, NextLevelInfoGoesToTheBuildingsUnderWay) {
    HVRFunBuildInfo info;
    info.SetInfoFromServer(makeDict({{"level", "3"},
                                     {"nextLevelInfo", makeDict({{"itemId", "402000"}, {"pos", "5"}, {"level", "4"},
                                                                 {"updateTime", "1450000000000"}})}}));
    auto& underWay = HVRGlobalData::shared()->buildingsUnderWay;
    // Asserted before indexing, because operator[] would add an empty record for a missing key.
    ASSERT_EQ(underWay.count(402000005), 1u);
    EXPECT_EQ(underWay[402000005].level, 4);
    EXPECT_EQ(underWay[402000005].pos, 5);
    EXPECT_EQ(underWay[402000005].updateTime, 0);  // cleared by the controller
    EXPECT_EQ(info.level, 3);

    // Anything but a dictionary is ignored.
    underWay.clear();
    for (BadValue kind : {BadValue::Array, BadValue::Huge, BadValue::NotANumber}) {
        HVRFunBuildInfo other;
        other.SetInfoFromServer(makeDict({{"nextLevelInfo", makeBadValue(kind)}}));
    }
    EXPECT_TRUE(underWay.empty());
}

TEST_F(BuildingInfoTest, UnlockNeedsEveryConditionIdleOrUpgrading) {
    // Conditions are written type;level and joined by |. Each needs a building in the shared map
    // that is idle or upgrading and has at least that level: here 402000 at level 3 and 403000 at
    // level 5.
    HVRFunBuildInfo info(makeDict({{"id", "404000"}, {"building", "402000;3|403000;5"}}));
    EXPECT_FALSE(info.isUnLock());
    addBuilding(402000, 1, 3, FUN_BUILD_IDLE);
    EXPECT_FALSE(info.isUnLock());  // only the first is met
    addBuilding(403000, 2, 5, FUN_BUILD_CONSTRUCTING);
    EXPECT_FALSE(info.isUnLock());  // still being built
    // Same type and position as before, so record 403000002 is changed in place and only its state
    // differs.
    addBuilding(403000, 2, 5, FUN_BUILD_UPGRADING);
    EXPECT_TRUE(info.isUnLock());
    addBuilding(402000, 1, 2, FUN_BUILD_IDLE);
    EXPECT_FALSE(info.isUnLock());  // level too low

    EXPECT_TRUE(HVRFunBuildInfo(makeDict({{"id", "404000"}})).isUnLock());
    // Malformed lists: a dangling separator adds nothing; an entry without numbers is never met.
    addBuilding(402000, 1, 3, FUN_BUILD_IDLE);
    EXPECT_TRUE(HVRFunBuildInfo(makeDict({{"building", "402000;3|"}})).isUnLock());
    EXPECT_TRUE(HVRFunBuildInfo(makeDict({{"building", "402000"}})).isUnLock());  // level 0
    // The entry before | is a bare separator and names no type, so no building can match it, and
    // one unmet entry keeps the record locked.
    EXPECT_FALSE(HVRFunBuildInfo(makeDict({{"building", ";|"}})).isUnLock());
    EXPECT_FALSE(HVRFunBuildInfo(makeDict({{"building", "x;y"}})).isUnLock());
}

// The result is a map key, not a level, and 0 means that no building fits. The limit is exclusive:
// with 6, both level 6 buildings drop out and 427000003 at level 4 is left; with 4, that one drops
// out too.
TEST_F(BuildingInfoTest, HighestBuildingOfATypeBelowTheLimit) {
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    EXPECT_EQ(controller->getMaxLvBuildByType(427000, 999), 0);
    addBuilding(427000, 3, 4, FUN_BUILD_IDLE);
    addBuilding(427000, 9, 6, FUN_BUILD_IDLE);
    // Entered after position 9, so the tie at level 6 is settled by key and not by order of
    // insertion.
    addBuilding(427000, 7, 6, FUN_BUILD_UPGRADING);
    addBuilding(402000, 1, 20, FUN_BUILD_IDLE);
    EXPECT_EQ(controller->getMaxLvBuildByType(427000, 999), 427000007);  // a tie keeps the lower key
    EXPECT_EQ(controller->getMaxLvBuildByType(427000, 6), 427000003);
    EXPECT_EQ(controller->getMaxLvBuildByType(427000, 4), 0);
}

TEST_F(BuildingInfoTest, InformationTextByLevel) {
    struct Case {
        const char* information;
        int level;
        const char* expected;
    };
    // Entries are split at |, parts at ; and fields at commas. A part lv,N selects exactly level
    // N; another part is a text key with up to two values for the placeholders. A later text
    // replaces an earlier one, so in the ninth row level 2 first gets "Output 1" and ends with "5
    // to 6".
    const Case cases[] = {
        {"lv,1;info_a|lv,2;info_b,7", 1, "Farm output"},
        {"lv,1;info_a|lv,2;info_b,7", 2, "Output 7"},
        {"lv,1;info_a|lv,2;info_b,7", 3, ""},
        {"lv,2;info_a;info_b,5", 2, "Output 5"},        // the last text part wins
        {"info_a|lv,2;info_b,7", 1, ""},                // no selector matched yet: skipped
        {"info_a|lv,2;info_b,7", 2, "Output 7"},
        {"lv,1;info_a|info_c,3,4", 1, "3 to 4"},        // after a match, entries without selector apply
        {"lv,1;info_a|info_c,3,4", 2, ""},
        {"lv,1;info_a|lv,2;info_b,1|info_c,5,6", 2, "5 to 6"},
        {"lv,1;info_a,1,2,3", 1, ""},                   // four fields give an empty text
        {"lv,1;info_b,x", 1, "Output 0"},
        {"lv,1;missing_key", 1, ""},
        {"", 1, ""},
        {"|;|,", 1, ""},
        {";;;", 0, ""},
        {"lv,1;", 1, ""},
        {"lv,99999999999999999999;info_a", INT_MAX, "Farm output"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withInformation(c.information).getInfomationByLv(c.level), c.expected)
            << c.information << " at " << c.level;
}

// Copies used to write the key-value store; only the server update does.
TEST_F(BuildingInfoTest, CopiesLeaveTheStoreAloneAndTheServerUpdateWritesIt) {
    UserDefault* store = UserDefault::getInstance();
    // 400000 is the type whose level the server update stores under kMainLevelKey, so a record of
    // this type is the one that could reveal a write caused by copying.
    HVRFunBuildInfo main(makeDict({{"id", "400000"}, {"power", "5;9"}, {"pic_order", "x;y"}}));
    main.state = FUN_BUILD_UPGRADING;
    main.level = 7;
    main.paraTexts = {{1, "a"}, {2, "b"}};
    main.uuid = "m1";

    HVRFunBuildInfo copy(main);
    HVRFunBuildInfo assigned;
    assigned = main;
    EXPECT_FALSE(store->hasKey(HVRFunBuildInfo::kMainLevelKey));
    for (const HVRFunBuildInfo* other : {&copy, &assigned}) {
        EXPECT_EQ(other->type, 400000);
        EXPECT_EQ(other->state, FUN_BUILD_UPGRADING);
        EXPECT_EQ(other->level, 7);
        EXPECT_EQ(other->uuid, "m1");
        EXPECT_EQ(other->paraTexts, main.paraTexts);
        EXPECT_EQ(other->powerByLevel, main.powerByLevel);
        EXPECT_EQ(other->picOrder, main.picOrder);
    }

    HVRFunBuildInfo farm(makeDict({{"id", "402000"}}));
    // The level of another type must not land under the key, or it would replace the level of
    // building 400000.
    farm.SetInfoFromServer(makeDict({{"level", "3"}}));
    EXPECT_FALSE(store->hasKey(HVRFunBuildInfo::kMainLevelKey));

    main.SetInfoFromServer(makeDict({{"level", "9"}}));
    // Flushed: a fresh store reads it back from the file.
    UserDefault::destroyInstance();
    // destroyInstance has ended the object that the store pointer refers to, so the instance is
    // fetched again and the old pointer must not be used from here on.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(HVRFunBuildInfo::kMainLevelKey), 9);
}

TEST_F(BuildingInfoTest, BadValuesGiveDefaults) {
    const std::initializer_list<const char*> keys = {
        "id", "name", "exp", "power", "silver", "wood", "time", "stone", "num", "food", "iron", "clone_time",
        "rebirth_time", "building", "item", "prison_time", "information", "pic", "open", "open_arms", "pic_order",
        "level", "uuid", "pos", "destroy_time", "opType", "updateTime", "effectTime", "refreshTime", "para1",
        "para2", "para3", "para4", "para5", "nextLevelParas", "nextLevelInfo", "itemId"};
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        Dictionary* bad = makeBadDict(keys, kind);
        HVRFunBuildInfo info(bad);
        info.SetInfoFromServer(bad);
        info.isUnLock();
        info.getInfomationByLv(1);
        HVRFunBuildInfo copy(info);
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_EQ(info.itemId, 0);
            EXPECT_EQ(info.level, 0);
            EXPECT_EQ(info.updateTime, 0);
            EXPECT_TRUE(info.building.empty());
            EXPECT_TRUE(info.powerByLevel.empty());
            EXPECT_TRUE(info.paraTexts.count(1));  // present, of the wrong kind: an empty text
            EXPECT_TRUE(info.paraTexts[1].empty());
        }
        // Numbers too large for an int stop at INT_MAX. For updateTime the zone is added as well,
        // so the sum has to be limited too, not just the conversion.
        if (kind == BadValue::Huge) {
            EXPECT_EQ(info.level, INT_MAX);
            EXPECT_EQ(info.updateTime, INT_MAX);
            EXPECT_FLOAT_EQ(info.para4, 1e32f);
        }
        // A time far below zero counts as no time, while a float parameter keeps its sign and
        // stops at the lowest finite value instead of minus infinity.
        if (kind == BadValue::HugeNegative) {
            EXPECT_EQ(info.updateTime, 0);
            EXPECT_EQ(info.para4, -FLT_MAX);
        }
    }
    HVRFunBuildInfo empty(nullptr);
    empty.SetInfoFromServer(nullptr);
    EXPECT_EQ(empty.level, 0);
    EXPECT_TRUE(empty.paraTexts.empty());
}

}  // namespace
