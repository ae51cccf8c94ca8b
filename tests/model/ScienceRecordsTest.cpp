/*
 * Feeds server-style dictionaries and a small item database to the praying, science, alliance
 * science and scroll records, then checks their fields and the answers computed from them. The
 * fixture loads the tables and sets the clock, but a test that needs the science tree builds it
 * itself with initSelf(), since server state is applied only to sciences already in the tree. A
 * science item created on its own still judges its conditions against the shared tree and
 * buildings in the global data. The last test passes wrong kinds of value through the same records
 * and expects defaults or limits.
 */
#include <climits>
#include <string>
#include <vector>

#include "Ext/HVRIniParser.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRScienceController.h"
#include "model/HVRAllianceScienceInfo.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRSacrificeInfo.h"
#include "model/HVRScienceInfo.h"
#include "model/HVRScienceItemInfo.h"
#include "model/HVRScrollsInfo.h"
#include "model/RecordsFixture.h"
#include "support/LocalTables.h"

using namespace engine;

namespace {

const char* const kScienceTexts =
    "sci_a=Logging\n"
    "sci_a_d=More wood\n"
    "sci_b=Farming\n";

// The three items cover the forms of "position" and "relation": one, two and three numbers, and a
// relation that is absent, filled and empty. Ids step by 100 because the last two digits of a
// condition carry a level: 300103 is science 300100 at level 3.
const char* const kScienceDatabase =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<tables>\n"
    "  <Group id=\"science\">\n"
    "    <ItemSpec id=\"300200\" tab=\"1\" show=\"0\" position=\"5\" name=\"sci_b\" icon=\"sci_b\"/>\n"
    "    <ItemSpec id=\"300100\" tab=\"1\" show=\"1\" position=\"2;3\" relation=\"line_a\" name=\"sci_a\""
    " description=\"sci_a_d\" icon=\"sci_a\"/>\n"
    "    <ItemSpec id=\"300300\" tab=\"2\" position=\"7;8;9\" relation=\"\"/>\n"
    "  </Group>\n"
    "</tables>\n";

class ScienceRecordsTest : public RecordsTest {
protected:
    // Leaves the science tree unbuilt: a test calls initSelf() once the tables are loaded, because
    // the tree comes from their "science" group. The offset of one hour lets a check tell which
    // times are moved to the world clock: "cd" gains 3600 seconds, "ct" does not.
    void SetUp() override {
        RecordsTest::SetUp();
        HVRBuildingController::purgeData();
        loadLocalTables(kScienceTexts, kScienceDatabase);
        data()->setWorldTime(1000, 1);  // world clock = server seconds + 3600
    }


    static HVRGlobalData* data() { return HVRGlobalData::shared(); }
    static HVRScienceInfo& science() { return data()->science; }

    // A building of the own city, standing idle unless given a state.
    static void addBuilding(int type, int position, int level, int state = FUN_BUILD_IDLE) {
        HVRFunBuildInfo& building = data()->buildings[HVRBuildingController::getBuildKey(type, position)];
        building.type = type;
        building.itemId = type;
        building.level = level;
        building.state = state;
    }
};

TEST_F(ScienceRecordsTest, PrayStateParse) {
    HVRSacrificeInfo pray;
    pray.parse(makeDict({{"ct", "1500999"},        {"prayCount", "2"},    {"freeFromItem", "-3"},
                         {"prayCountFree", "3"},    {"prayCountMax", "10"}, {"wood", "500"},
                         {"food", "600"},           {"iron", "70"},         {"silver", "80"},
                         {"steel", "9"},            {"goldwood", "1"},      {"goldfood", "2"},
                         {"goldiron", "3"},         {"goldsilver", "4"},    {"goldsteel", "5"},
                         {"isFirstFree", "1"},      {"isSteelOpen", "1"},   {"isShared", "1"},
                         {"urlRecieve", "http://s"}}));
    // 1500999 milliseconds become 1500 whole seconds: the rest is cut off, not rounded, and no
    // zone offset is added.
    EXPECT_EQ(pray.ct, 1500);
    EXPECT_EQ(pray.getPrayCount(), 2);
    EXPECT_EQ(pray.freeFromItem, 0);  // negative item prays store 0
    EXPECT_EQ(pray.prayCountFree, 3);
    EXPECT_EQ(pray.getPrayCountMax(), 10);
    EXPECT_EQ(pray.woodPrice, 500);
    EXPECT_EQ(pray.foodPrice, 600);
    EXPECT_EQ(pray.ironPrice, 70);
    EXPECT_EQ(pray.silverPrice, 80);
    EXPECT_EQ(pray.steelPrice, 9);
    EXPECT_EQ(pray.goldWood, 1);
    EXPECT_EQ(pray.goldFood, 2);
    EXPECT_EQ(pray.goldIron, 3);
    EXPECT_EQ(pray.goldSilver, 4);
    EXPECT_EQ(pray.goldSteel, 5);
    EXPECT_EQ(pray.firstFree, 1);
    EXPECT_FALSE(pray.steelLocked);
    EXPECT_TRUE(pray.isShared());
    EXPECT_TRUE(pray.dataReceived);
    EXPECT_EQ(pray.urlRecieve, "http://s");

    // A reply without the counts and prices keeps them; the always-read keys fall back.
    pray.parse(makeDict({{"isShared", "0"}}));
    EXPECT_EQ(pray.getPrayCount(), 2);
    EXPECT_EQ(pray.getPrayCountMax(), 10);
    EXPECT_EQ(pray.woodPrice, 500);
    EXPECT_EQ(pray.ct, 0);
    EXPECT_EQ(pray.goldSteel, 0);
    EXPECT_EQ(pray.firstFree, 0);
    EXPECT_TRUE(pray.steelLocked);  // no "isSteelOpen" reads 0
    EXPECT_EQ(pray.urlRecieve, "");

    pray.setPrayCountFromItem(-3);
    EXPECT_EQ(pray.freeFromItem, 0);
    pray.setPrayCountFromItem(4);
    EXPECT_EQ(pray.freeFromItem, 4);
}

// The shared flag follows "isShared" (it used to be set true after every parse).
TEST_F(ScienceRecordsTest, PraySharedFlagComesFromTheData) {
    struct Case {
        const char* isShared;  // null: key absent
        bool expected;
    };
    const Case cases[] = {{"1", true}, {"0", false}, {nullptr, false}, {"2", false}, {"yes", false}};
    for (const Case& c : cases) {
        HVRSacrificeInfo pray;
        // Starts from the opposite of the expected value, so a parse that leaves the flag alone
        // fails in every case, the absent key included.
        pray.shared = !c.expected;
        Dictionary* d = makeDict({});
        if (c.isShared) d->setObject(String::create(c.isShared), "isShared");
        pray.parse(d);
        EXPECT_EQ(pray.isShared(), c.expected) << (c.isShared ? c.isShared : "absent");
        EXPECT_TRUE(pray.dataReceived);
    }
}

// While the daily prays are not used up, the result is free - used + item prays: 3 - 1 + 2 = 4.
// Once the count passes the daily number, the overrun is not charged to the item prays: 1 free, 2
// used and 4 from items leave 4, not 3, and without item prays the answer is -1. canFreePray() is
// true in just the cases where the left count is above 0.
TEST_F(ScienceRecordsTest, PrayCounts) {
    struct Case {
        int dailyFree;
        int count;
        int fromItem;
        int left;
        bool canFreePray;
    };
    // The INT_MAX and INT_MIN rows would overflow a plain int subtraction. The first is capped at
    // INT_MAX; the second gives the same -1 as a small overrun, not a large negative number.
    const Case cases[] = {
        {3, 1, 2, 4, true},   {2, 2, 0, 0, false},  {2, 2, 3, 3, true},          {1, 2, 0, -1, false},
        {1, 2, 4, 4, true},   {0, 0, 0, 0, false},  {INT_MAX, INT_MIN, 5, INT_MAX, true},
        {INT_MIN, INT_MAX, 0, -1, false},
    };
    for (const Case& c : cases) {
        HVRSacrificeInfo pray;
        pray.prayCountFree = c.dailyFree;
        pray.prayCount = c.count;
        pray.setPrayCountFromItem(c.fromItem);
        EXPECT_EQ(pray.getLeftFreeCount(), c.left) << c.dailyFree << " " << c.count << " " << c.fromItem;
        EXPECT_EQ(pray.canFreePray(), c.canFreePray) << c.dailyFree << " " << c.count << " " << c.fromItem;
    }
    HVRSacrificeInfo pray;
    pray.prayCountMax = 5;
    pray.prayCount = 4;
    EXPECT_TRUE(pray.canPray());
    pray.prayCount = 5;
    EXPECT_FALSE(pray.canPray());
}

TEST_F(ScienceRecordsTest, ScienceTreeFromTheDatabase) {
    science().initSelf();
    ASSERT_EQ(science().scienceMap.size(), 3u);
    EXPECT_TRUE(science().initialised);
    EXPECT_EQ(science().counter, 0);

    // Position "2;3" is stored as X 2 and Y 3, but getPositionIndex() returns Y first, so {3, 2}.
    // A single number is X with Y 0, giving {0, 5} for "5", and a third number is ignored: "7;8;9"
    // gives {8, 7}.
    const HVRScienceItemInfo& a = science().scienceMap.at(300100);
    EXPECT_EQ(a.id, 300100);
    EXPECT_EQ(a.tab, 1);
    EXPECT_EQ(a.show, 1);
    EXPECT_EQ(a.positionX, 2);
    EXPECT_EQ(a.positionY, 3);
    EXPECT_EQ(a.relation, "line_a");
    EXPECT_EQ(a.level, 0);
    EXPECT_EQ(a.getName(), "Logging");
    EXPECT_EQ(a.getDescription(), "More wood");
    EXPECT_EQ(a.getIcon(), "sci_a.png");
    EXPECT_EQ(a.getLine(), "line_a.png");
    EXPECT_EQ(a.getPositionIndex(), (std::vector<int>{3, 2}));
    EXPECT_TRUE(a.getInvest().empty());

    const HVRScienceItemInfo& b = science().scienceMap.at(300200);
    EXPECT_EQ(b.getLine(), "");  // no "relation"
    EXPECT_EQ(b.getDescription(), "");
    EXPECT_EQ(b.getPositionIndex(), (std::vector<int>{0, 5}));
    EXPECT_EQ(science().scienceMap.at(300300).getLine(), ".png");  // present but empty
    EXPECT_EQ(science().scienceMap.at(300300).getPositionIndex(), (std::vector<int>{8, 7}));

    // The group is read once: a later database and a changed item are not picked up.
    science().scienceMap.at(300100).level = 4;
    science().counter = 7;
    // The new database has to load, or the checks below would pass merely because there was
    // nothing else to read.
    ASSERT_TRUE(HVRLocalController::shared()->DBXMLManager()->initWithText(
        "<tables><Group id=\"science\"><ItemSpec id=\"300900\"/></Group></tables>"));
    science().initSelf();
    EXPECT_EQ(science().scienceMap.size(), 3u);
    EXPECT_EQ(science().scienceMap.count(300900), 0u);
    EXPECT_EQ(science().scienceMap.at(300100).level, 4);
    EXPECT_EQ(science().counter, 7);
}

// The list is applied in order, and the two odd entries act differently: an unknown id is skipped
// and the next entry still counts, while an entry without "itemId" ends the reading. So 300300
// keeps level 0 although a level of 9 is sent after that point.
TEST_F(ScienceRecordsTest, ScienceStateFromTheServer) {
    science().initSelf();
    science().initScienceState(makeArray({
        makeDict({{"itemId", "300100"}, {"level", "3"}, {"max_lv", "10"}, {"time_research", "600"},
                  {"research_need", "r"}, {"building_condition", "400005"}, {"para1", "p1"}, {"para2", "p2"},
                  {"nextPara2", "n2"}, {"science_condition", "300202"}, {"cd", "5000500"}}),
        makeDict({{"itemId", "999900"}, {"level", "7"}}),  // not in the tree: skipped
        makeDict({{"itemId", "300200"}, {"level", "-2"}, {"cd", "0"}}),
        makeDict({{"level", "9"}}),  // no "itemId": the list ends here
        makeDict({{"itemId", "300300"}, {"level", "9"}}),
    }));
    EXPECT_TRUE(science().changed);
    const HVRScienceItemInfo& a = science().scienceMap.at(300100);
    EXPECT_EQ(a.level, 3);
    EXPECT_EQ(a.maxLevel, 10);
    EXPECT_EQ(a.researchTime, 600);
    EXPECT_EQ(a.researchNeed, "r");
    EXPECT_EQ(a.buildingCondition, "400005");
    EXPECT_EQ(a.para1, "p1");
    EXPECT_EQ(a.para2, "p2");
    EXPECT_EQ(a.nextPara2, "n2");
    EXPECT_EQ(a.scienceCondition, "300202");
    EXPECT_DOUBLE_EQ(a.cdTime, 5000 + 3600);
    EXPECT_EQ(science().scienceMap.at(300200).level, 0);  // below 1 counts as 0
    // A "cd" of 0 stays 0; adding the offset to it would give 3600, which looks like a real
    // moment.
    EXPECT_DOUBLE_EQ(science().scienceMap.at(300200).cdTime, 0);
    EXPECT_EQ(science().scienceMap.at(300300).level, 0);
    EXPECT_EQ(science().scienceMap.count(999900), 0u);

    // Keys not sent keep their values.
    science().initScienceState(makeArray({makeDict({{"itemId", "300100"}, {"para2", "p3"}})}));
    EXPECT_EQ(a.level, 3);
    EXPECT_EQ(a.para2, "p3");
    EXPECT_DOUBLE_EQ(a.cdTime, 5000 + 3600);

    // A list that starts with a text applies nothing.
    science().changed = false;
    science().initScienceState(makeArray({"300100", makeDict({{"itemId", "300100"}, {"level", "8"}})}));
    EXPECT_FALSE(science().changed);
    EXPECT_EQ(a.level, 3);
    science().initScienceState(nullptr);
}

// A condition is a list split by ";" whose numbers join a science id and a needed level: 300104
// asks for science 300100 at level 4, and 3 is too low, so one is unmet. getCondition() counts the
// unmet ones and CanResearch() needs that count to be 0. 300200 asks for level 0 and passes,
// whereas an id outside the tree is unmet, as is a text that is no number. Empty pieces are
// skipped.
TEST_F(ScienceRecordsTest, ScienceConditions) {
    science().initSelf();
    science().scienceMap.at(300100).level = 3;
    struct Case {
        const char* condition;
        int unmet;
    };
    // 300103: science 300100 at level 3; 300505: science 300500, not in the tree.
    const Case cases[] = {{"", 0},          {"300103", 0},         {"300103;300505", 1}, {"300104", 1},
                          {"300103;300201", 1}, {"300200", 0},     {";;", 0},            {"300103;", 0},
                          {"abc", 1},       {"-2147483648", 1}};
    for (const Case& c : cases) {
        HVRScienceItemInfo item;
        item.scienceCondition = c.condition;
        EXPECT_EQ(item.getCondition(), c.unmet) << c.condition;
        EXPECT_EQ(item.CanResearch(), c.unmet == 0) << c.condition;
    }
}

// Pieces are split by "|", not ";", and all of them must hold: 400005 needs type 400000 at level 5
// or more, so it and 400004 pass and 400006 fails. Empty pieces ask for nothing. 412001 fails
// although that building is at level 3, because of its state.
TEST_F(ScienceRecordsTest, ScienceBuildingConditions) {
    addBuilding(400000, 1, 5);                          // main building at level 5, idle
    addBuilding(412000, 2, 3, FUN_BUILD_CONSTRUCTING);  // being built: does not count
    struct Case {
        const char* condition;
        bool canResearch;
    };
    const Case cases[] = {{"", true},          {"400005", true},  {"400004", true}, {"400006", false},
                          {"400005|400003", true}, {"400005|412003", false}, {"412001", false},
                          {"|", true},         {"400005|", true}};
    for (const Case& c : cases) {
        HVRScienceItemInfo item;
        item.buildingCondition = c.condition;
        EXPECT_EQ(item.CanResearch(), c.canResearch) << c.condition;
    }
    // An unmet science condition refuses before the buildings are asked.
    HVRScienceItemInfo item;
    item.buildingCondition = "400005";
    // The tree is not built in this test, so science 300100 can't meet level 1. The building
    // condition passes on its own, as the cases above show, which leaves the science as the only
    // reason for the refusal.
    item.scienceCondition = "300101";
    EXPECT_FALSE(item.CanResearch());
}

// The record fills in steps: create() takes the fixed description, SetInfoFromServer() the
// donation options and, with false as its second argument, the research state, and
// UpdatePushInfo() later changes. Neither level nor para2 is in the first dictionary, so they
// start at 0 and empty.
TEST_F(ScienceRecordsTest, AllianceScience) {
    HVRAllianceScienceInfo* sci = HVRAllianceScienceInfo::create(
        makeDict({{"id", "1201"}, {"points", "50"}, {"floor", "2"}, {"donate", "1"}, {"hide", "0"},
                  {"max_lv", "10"}, {"name", "as_n"}, {"icon", "as_i"}, {"description", "as_d"}}));
    EXPECT_EQ(sci->id, 1201);
    EXPECT_EQ(sci->points, 50);
    EXPECT_EQ(sci->floor, 2);
    EXPECT_EQ(sci->donate, 1);
    EXPECT_EQ(sci->maxLevel, 10);
    EXPECT_EQ(sci->name, "as_n");
    EXPECT_EQ(sci->icon, "as_i");
    EXPECT_EQ(sci->description, "as_d");
    EXPECT_EQ(sci->level, 0);
    EXPECT_EQ(sci->para2, "");

    Dictionary* state = makeDict({{"highRes", "1"},     {"highNum", "1000"}, {"highContribute", "30"},
                                  {"highProgress", "3"}, {"midRes", "2"},     {"midNum", "500"},
                                  {"midContribute", "20"}, {"midProgress", "2"}, {"lowRes", "3"},
                                  {"lowNum", "100"},     {"lowContribute", "10"}, {"lowProgress", "1"},
                                  {"midAvailable", "1"}, {"highAvailable", "0"}, {"level", "4"},
                                  {"currentPro", "40"},  {"needPro", "90"},   {"star", "2"},
                                  {"startTime", "2000000"}, {"finishTime", "999"}, {"para1", "501;502"},
                                  {"para2", "5"},        {"nextPara2", "7"}});
    // Donation only: the options, nothing of the research.
    sci->SetInfoFromServer(state, true);
    EXPECT_EQ(sci->highNum, 1000);
    EXPECT_EQ(sci->lowProgress, 1);
    EXPECT_EQ(sci->midAvailable, 1);
    EXPECT_EQ(sci->level, 0);
    EXPECT_EQ(sci->para1, "");

    // Markers that tell a kept time from a rewritten one: 2000000 ms replaces 77 with 2000 + 3600
    // = 5600, while 999 ms leaves 88.
    sci->startTime = 77;
    sci->finishTime = 88;
    sci->SetInfoFromServer(state, false);
    EXPECT_EQ(sci->level, 4);
    EXPECT_EQ(sci->currentPro, 40);
    EXPECT_EQ(sci->needPro, 90);
    EXPECT_EQ(sci->star, 2);
    EXPECT_EQ(sci->startTime, 2000 + 3600);
    EXPECT_EQ(sci->finishTime, 88);  // below one second: kept
    EXPECT_EQ(sci->para1, "501;502");
    EXPECT_EQ(sci->para2, "5");
    EXPECT_EQ(sci->nextPara2, "7");

    // The donation push moves the effect values by the change of para2, under the old para1.
    std::map<int, float>& effects = HVRScienceController::getInstance()->effectMap;
    // para2 goes from 5 to 7.5, so both effects listed in the old para1 "501;502" gain 2.5: 501
    // goes from 5 to 7.5, and 502, with no value yet, starts from 0. The new para1 must take over
    // only after that; storing it first would credit effect 601 instead.
    effects[501] = 5;
    sci->UpdatePushInfo(makeDict({{"level", "5"}, {"para1", "601"}, {"para2", "7.5"}, {"nextPara2", "9"}}));
    EXPECT_FLOAT_EQ(effects[501], 7.5f);
    EXPECT_FLOAT_EQ(effects[502], 2.5f);
    EXPECT_EQ(effects.count(601), 0u);
    EXPECT_EQ(sci->level, 5);
    EXPECT_EQ(sci->startTime, 2000 + 3600);  // no time sent: kept
    EXPECT_EQ(sci->para1, "601");
    EXPECT_EQ(sci->para2, "7.5");

    // An unchanged para2 changes no effect value.
    sci->UpdatePushInfo(makeDict({{"para1", "601"}, {"para2", "7.5"}, {"finishTime", "3000000"}}));
    EXPECT_FLOAT_EQ(effects[501], 7.5f);
    EXPECT_FLOAT_EQ(effects[502], 2.5f);
    EXPECT_EQ(effects.count(601), 0u);
    EXPECT_EQ(sci->finishTime, 3000 + 3600);
    EXPECT_EQ(sci->level, 0);  // progress keys are always read
}

TEST_F(ScienceRecordsTest, Scrolls) {
    HVRScrollsInfo* scroll = HVRScrollsInfo::create(makeDict(
        {{"position", "3"}, {"name", "sc_n"}, {"des", "sc_d"}, {"icon", "scroll1"}, {"range", "10;25;"}}));
    EXPECT_EQ(scroll->position, 3);
    EXPECT_EQ(scroll->name, "sc_n");
    EXPECT_EQ(scroll->des, "sc_d");
    EXPECT_EQ(scroll->getNamePng(), "scroll1.png");
    EXPECT_EQ(scroll->range, (std::vector<int>{10, 25}));

    // Null input still gives a record, with position 0 and no range, and getNamePng() adds its
    // suffix to the empty icon name.
    HVRScrollsInfo* empty = HVRScrollsInfo::create(nullptr);
    EXPECT_EQ(empty->position, 0);
    EXPECT_TRUE(empty->range.empty());
    EXPECT_EQ(empty->getNamePng(), ".png");
}

TEST_F(ScienceRecordsTest, BadValuesGiveTheDefaults) {
    const std::initializer_list<const char*> keys = {
        "ct", "prayCount", "freeFromItem", "prayCountFree", "prayCountMax", "wood", "goldwood", "isFirstFree",
        "isSteelOpen", "isShared", "urlRecieve", "id", "tab", "show", "position", "relation", "level", "max_lv",
        "time_research", "building_condition", "science_condition", "para1", "para2", "cd", "points", "name",
        "highRes", "startTime", "finishTime", "range", "des", "icon"};
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        Dictionary* d = makeBadDict(keys, kind);
        HVRSacrificeInfo pray;
        pray.parse(d);
        EXPECT_GE(pray.freeFromItem, 0);
        EXPECT_FALSE(pray.isShared());

        HVRScienceItemInfo item(d);
        item.initItemInfo(d);
        EXPECT_GE(item.level, 0);
        item.getCondition();
        item.CanResearch();

        HVRAllianceScienceInfo* sci = HVRAllianceScienceInfo::create(d);
        sci->SetInfoFromServer(d, false);
        sci->UpdatePushInfo(d);
        EXPECT_GE(sci->startTime, 0);
        HVRScrollsInfo* scroll = HVRScrollsInfo::create(d);

        // A container is neither text nor number, so numbers read as 0 and texts as empty.
        // steelLocked is true for the same reason: "isSteelOpen" reads 0.
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_EQ(pray.ct, 0);
            EXPECT_EQ(pray.getPrayCount(), 0);
            EXPECT_TRUE(pray.steelLocked);
            EXPECT_EQ(pray.urlRecieve, "");
            EXPECT_EQ(item.id, 0);
            EXPECT_EQ(item.positionX, 0);
            EXPECT_EQ(item.scienceCondition, "");
            EXPECT_DOUBLE_EQ(item.cdTime, 0);
            EXPECT_EQ(sci->para1, "");
            EXPECT_EQ(scroll->name, "");
            EXPECT_TRUE(scroll->range.empty());
        }
        // Numbers beyond the int range stop at INT_MAX. For times the cap has to come after the
        // milliseconds are divided: capping first would give 2147483 seconds, not INT_MAX.
        if (kind == BadValue::Huge) {
            EXPECT_EQ(pray.ct, INT_MAX);
            EXPECT_EQ(pray.getPrayCountMax(), INT_MAX);
            EXPECT_EQ(pray.getLeftFreeCount(), INT_MAX);  // f = c: the item prays
            EXPECT_EQ(item.id, INT_MAX);
            EXPECT_EQ(item.level, INT_MAX);
            EXPECT_EQ(item.positionX, INT_MAX);
            EXPECT_DOUBLE_EQ(item.cdTime, INT_MAX);
            EXPECT_EQ(sci->startTime, INT_MAX);
            EXPECT_EQ(scroll->range, (std::vector<int>{INT_MAX}));
        }
        if (kind == BadValue::HugeNegative) {
            EXPECT_EQ(pray.freeFromItem, 0);
            EXPECT_EQ(item.level, 0);
        }
    }
}

}  // namespace
