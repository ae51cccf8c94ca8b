/*
 * Fills quest, queue, resource, reward and push setting records from dictionaries and checks the
 * conversions they make. A quest takes two steps: parse reads the item, then parseServerDic adds
 * state, progress and rewards, and the id from the first step decides the unit used in the second.
 * A queue is built in one step by its constructor, which can also enter a building in the shared
 * data. SetUp fixes the clocks and drops the shared controllers, so that times compare exactly and
 * no test sees another's leftovers.
 */
#include <climits>
#include <string>
#include <vector>

#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPushSettingInfo.h"
#include "model/HVRQuestInfo.h"
#include "model/HVRQueueInfo.h"
#include "model/HVRResourceInfo.h"
#include "model/HVRRewardItem.h"
#include "model/RecordsFixture.h"
#include "scene/world/HVRWorldController.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"

using namespace engine;

namespace {

class QuestQueueTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        HVRClock::setDeviceTime(1000);
        // The second argument is the time zone in hours: the tests below expect 8 * 3600 seconds
        // on top of converted queue times and of the world time.
        HVRGlobalData::shared()->setWorldTime(1000, 8);
        loadLocalTables(
            "quest_name=Train {0} soldiers\nquest_target=Go to the barracks\n"
            "105003=Food\n105005=Iron\n105002=Wood\n105115=Gold\n",
            nullptr);
        // These objects are shared by the whole process and outlive a single test, so they are
        // dropped here to be built anew on next use.
        HVRBuildingController::purgeData();
        HVRQueueController::purgeData();
        HVRNotificationCenter::purgeNotificationCenter();
    }
    void TearDown() override {
        // The fixed device time is process-wide too; without this call, tests of other classes
        // would run on a clock that stands still.
        HVRClock::useSystemClock();
        RecordsTest::TearDown();
    }

    // Builds the smallest quest that still shows the unit conversion, which depends on the id and
    // acts on para2.
    static HVRQuestInfo* quest(const char* id, const char* para2) {
        HVRQuestInfo* info = HVRQuestInfo::create();
        info->parse(makeDict({{"id", id}, {"para2", para2}}));
        return info;
    }
};

// Lists the reward types in display order; a quest without a list gives an empty vector. The cast
// is unchecked and relies on parseServerDic having dropped entries that are no dictionaries.
std::vector<int> rewardTypes(const HVRQuestInfo* quest) {
    std::vector<int> types;
    if (!quest->reward) return types;
    for (Ref* entry : *quest->reward) types.push_back(static_cast<Dictionary*>(entry)->valueForKey("type")->intValue());
    return types;
}

TEST_F(QuestQueueTest, QuestFromItsItem) {
    HVRGlobalData::shared()->playerInfo.shili = 2;
    HVRQuestInfo* info = HVRQuestInfo::create();
    info->parse(makeDict({{"id", "2104537"}, {"guide", "g1"}, {"type", "3"}, {"go", "400000"}, {"gotype", "1"},
                          {"type1", "2"}, {"order1", "5"}, {"order2", "6"}, {"icon1", "q_icon"}, {"icon2", ""},
                          {"rewardshow", "show"}, {"item", "200;1"}, {"food", "100"}, {"wood", "200"},
                          {"gold", "5"}, {"exp", "30"}, {"num", "2"}, {"profile", "1"}, {"para1", "107001"},
                          {"para2", "25"}, {"target", "quest_target"}, {"name", "quest_name"}, {"Order", "9"}}));
    EXPECT_EQ(info->itemId, "2104537");
    EXPECT_EQ(info->guide, "g1");
    EXPECT_EQ(info->type, 3);
    EXPECT_EQ(info->go, 400000);
    EXPECT_EQ(info->order2, 6);
    EXPECT_EQ(info->food, "100");
    EXPECT_EQ(info->num, "2");
    // Both come from the last four digits of the id: 2104537 ends in 45 and 37, so the group is 45
    // and the index 37.
    EXPECT_EQ(info->idGroup, 45);
    EXPECT_EQ(info->idIndex, 37);
    EXPECT_EQ(info->para1, "107001");
    EXPECT_EQ(info->para2, 25);
    // The target is replaced by its text while targetKey keeps the key. The name is a key as well,
    // and getName puts para2 into its {0}.
    EXPECT_EQ(info->target, "Go to the barracks");
    EXPECT_EQ(info->targetKey, "quest_target");
    EXPECT_EQ(info->order, 9);
    EXPECT_EQ(info->curNum, 0);
    EXPECT_EQ(info->getName(), "Train 25 soldiers");
    // The suffix matches the shili of 2 given to the own player at the start. An empty icon gets
    // neither suffix nor extension.
    EXPECT_EQ(info->getIcon1(), "q_icon_2.png");
    EXPECT_EQ(info->getIcon2(), "");
}

TEST_F(QuestQueueTest, QuestWithANegativeIdKeepsOnlyItsTexts) {
    HVRQuestInfo* info = HVRQuestInfo::create();
    info->parse(makeDict({{"id", "-4"}, {"guide", "g"}, {"type", "3"}, {"para2", "8"}, {"name", "quest_name"}}));
    EXPECT_EQ(info->itemId, "-4");
    EXPECT_EQ(info->guide, "g");
    // The id and the guide survive, but type, para2 and even the name keep their initial values
    // although they were sent.
    EXPECT_EQ(info->type, 0);
    EXPECT_EQ(info->para2, 0);
    EXPECT_EQ(info->name, "");
}

TEST_F(QuestQueueTest, TimeQuestsCountInMinutesAndHours) {
    struct Case {
        const char* id;
        const char* para2;
        int expected;
    } cases[] = {{"2302301", "120", 2},   {"2302302", "7200", 2}, {"2302309", "7199", 1},
                 {"2302310", "7200", 7200}, {"2302300", "120", 120}, {"2302302", "", 0}};
    // Within group 23 the index picks the unit: 1 divides the seconds by 60, and 2 and 9, the ends
    // of the hour range tested, divide by 3600. Indexes 0 and 10 lie just outside and leave para2
    // as sent. The division cuts, so 7199 seconds are 1 hour, and an empty text counts as 0.
    for (const Case& c : cases) EXPECT_EQ(quest(c.id, c.para2)->para2, c.expected) << c.id << " " << c.para2;
}

// The progress used to be divided again on every state update, so a quest counting hours fell to
// 0 at the second update without "num".
TEST_F(QuestQueueTest, ProgressIsConvertedOnlyWhenSent) {
    HVRQuestInfo* hours = quest("2302302", "7200");
    // 10800 seconds are 3 hours. The two updates after it carry no "num", so they may change the
    // state but must leave the 3 alone; dividing it once more would give 0.
    hours->parseServerDic(makeDict({{"state", "0"}, {"num", "10800"}}));
    EXPECT_EQ(hours->curNum, 3);
    hours->parseServerDic(makeDict({{"state", "1"}}));
    hours->parseServerDic(makeDict({{"state", "1"}}));
    EXPECT_EQ(hours->state, 1);
    EXPECT_EQ(hours->curNum, 3);

    HVRQuestInfo* minutes = quest("2302301", "120");
    minutes->parseServerDic(makeDict({{"num", "600"}}));
    minutes->parseServerDic(makeDict({}));
    EXPECT_EQ(minutes->curNum, 10);

    // An id outside the time quests: its progress is stored unconverted, and a null dictionary
    // does not clear it.
    HVRQuestInfo* plain = quest("2100001", "5");
    plain->parseServerDic(makeDict({{"num", "600"}}));
    plain->parseServerDic(nullptr);
    EXPECT_EQ(plain->curNum, 600);
}

TEST_F(QuestQueueTest, RewardsShowTypeSixFirstAndTypeNineAfterIt) {
    struct Case {
        std::vector<const char*> sent;
        std::vector<int> shown;
    } cases[] = {{{"1", "9", "6"}, {6, 9, 1}}, {{"6", "9", "1"}, {6, 9, 1}}, {{"9", "6"}, {6, 9}},
                 {{"6", "1", "9"}, {6, 9, 1}}, {{"9", "9", "6"}, {6, 9, 9}}, {{"6", "6", "9"}, {6, 9, 6}},
                 {{"1", "2", "3"}, {1, 2, 3}}, {{}, {}}};
    // One type 6 entry moves to the front and a type 9 entry takes the second place, pushing the
    // rest back. So 6, 6, 9 becomes 6, 9, 6: the second 6 does not stay ahead of the 9. Without a
    // 6 or a 9 the sent order remains.
    for (const Case& c : cases) {
        Array* rewards = Array::create();
        for (const char* type : c.sent) rewards->addObject(makeDict({{"type", type}, {"value", "1"}}));
        HVRQuestInfo* info = quest("2100001", "1");
        info->parseServerDic(makeDict({{"reward", rewards}}));
        EXPECT_EQ(rewardTypes(info), c.shown) << c.sent.size();
    }
    // Entries that are no dictionaries are dropped; a list of the wrong kind keeps the old one.
    HVRQuestInfo* info = quest("2100001", "1");
    info->parseServerDic(makeDict({{"reward", makeArray({"junk", makeDict({{"type", "9"}})})}}));
    EXPECT_EQ(rewardTypes(info), std::vector<int>{9});
    info->parseServerDic(makeDict({{"reward", "6"}}));
    EXPECT_EQ(rewardTypes(info), std::vector<int>{9});
}

TEST_F(QuestQueueTest, QueueIdFromQidAndType) {
    struct Case {
        const char* qid;
        const char* type;
        int expected;
    } cases[] = {{"1", "0", 1 + 1000 + 100},  {"3", "2", 3 + 8000 + 300},  {"0", "5", 2000 + 600},
                 {"7", "14", 7 + 14000 + 1500}, {"2", "13", 2 + 15000 + 1400}, {"0", "20", 2100},
                 {"5", "-1", 5},                 {"2147483647", "13", INT_MAX}};
    // The id is the sent qid plus (type + 1) * 100 plus a number of thousands that depends on the
    // type. Type 2 gives 3 + 8000 + 300; type 20 has no thousands and gives 21 * 100; type -1 adds
    // nothing. The thousands do not follow the type's order, as 13 has 15000 and 14 has 14000. A
    // sum beyond int stops at INT_MAX.
    for (const Case& c : cases) {
        HVRQueueInfo queue(makeDict({{"qid", c.qid}, {"type", c.type}}));
        EXPECT_EQ(queue.qid, c.expected) << c.qid << "/" << c.type;
    }
}

TEST_F(QuestQueueTest, QueueTimesAndHelpFlag) {
    HVRQueueInfo queue(makeDict({{"qid", "1"}, {"type", "1"}, {"uuid", "q-1"}, {"endTime", "0"}, {"startTime", "5000"},
                                 {"updateTime", "9999.9"}, {"isHelped", "1"}}));
    EXPECT_EQ(queue.uuid, "q-1");
    EXPECT_DOUBLE_EQ(queue.endTime, 0);
    // Milliseconds are cut to whole seconds before the time zone is added: 5000 gives 5 and 9999.9
    // gives 9. An end time of 0 stays 0, without the zone.
    EXPECT_DOUBLE_EQ(queue.startTime, 5 + 8 * 3600);
    EXPECT_DOUBLE_EQ(queue.updateTime, 9 + 8 * 3600);
    EXPECT_FALSE(queue.canAskHelp);

    EXPECT_TRUE(HVRQueueInfo(makeDict({{"isHelped", "0"}})).canAskHelp);
    // Help can be asked for only if "isHelped" was sent as 0; here it is missing. Negative times
    // become 0, and 999 ms is cut to 0 seconds, which gets no zone either.
    HVRQueueInfo unhelped(makeDict({{"endTime", "-4000"}, {"startTime", "999"}}));
    EXPECT_FALSE(unhelped.canAskHelp);
    EXPECT_DOUBLE_EQ(unhelped.endTime, 0);
    EXPECT_DOUBLE_EQ(unhelped.startTime, 0);
}

TEST_F(QuestQueueTest, QueueKeyByType) {
    struct Case {
        const char* type;
        const char* itemId;  // null: no item object
        std::string key;
    } cases[] = {{"0", "400000", "400000003"}, {"0", "0", ""},          {"2", "107001", "10700102"},
                 {"14", "9", "914"},           {"5", "107001", ""},     {"15", "107001", ""},
                 {"1", nullptr, ""},           {"-2", "107001", ""},    {"0", "2147484", ""}};
    // For type 0 the key is itemId * 1000 + pos, so 400000 at position 3 gives 400000003. Types 2
    // and 14 append the type in two digits to the item id. Item 0, a missing item and types 5, 15
    // and -2 give no key. Item 2147484 gives none either, as 2147484003 exceeds INT_MAX.
    for (const Case& c : cases) {
        Dictionary* d = makeDict({{"qid", "1"}, {"type", c.type}});
        if (c.itemId) d->setObject(makeDict({{"itemId", c.itemId}, {"pos", "3"}}), "itemObj");
        HVRQueueInfo queue(d);
        EXPECT_EQ(queue.getKey(), c.key) << c.type << "/" << (c.itemId ? c.itemId : "-");
        EXPECT_EQ(queue.itemId, c.itemId ? std::stoi(c.itemId) : 0);
    }
    // Only the building queue with an item reached the building controller.
    const auto& nextLevels = HVRGlobalData::shared()->buildingsUnderWay;
    ASSERT_EQ(nextLevels.size(), 1u);
    ASSERT_EQ(nextLevels.count(400000003), 1u);
    EXPECT_EQ(nextLevels.at(400000003).pos, 3);
    // This key is joined as text, so the largest int as item id cannot overflow.
    EXPECT_EQ(HVRQueueController::getKey(2147483647, 14), "214748364714");

    HVRQueueInfo queue(makeDict({{"type", "3"}}));
    queue.setKey("k");
    EXPECT_EQ(queue.getKey(), "k");
}

TEST_F(QuestQueueTest, QueueCopiesAndClocks) {
    HVRQueueInfo queue(makeDict({{"qid", "2"}, {"type", "1"}, {"uuid", "u"}, {"endTime", "8000"},
                                 {"updateTime", "6000"}, {"startTime", "4000"}, {"isHelped", "0"},
                                 {"itemObj", makeDict({{"itemId", "107001"}})}}));
    HVRQueueInfo copy(queue);
    EXPECT_EQ(copy.qid, queue.qid);
    EXPECT_EQ(copy.type, 1);
    EXPECT_EQ(copy.itemId, 107001);
    EXPECT_TRUE(copy.canAskHelp);
    EXPECT_DOUBLE_EQ(copy.endTime, queue.endTime);
    EXPECT_DOUBLE_EQ(copy.updateTime, queue.updateTime);
    EXPECT_DOUBLE_EQ(copy.startTime, queue.startTime);
    EXPECT_EQ(copy.uuid, "u");
    EXPECT_EQ(copy.getKey(), "10700101");
    // The copy is an object of its own and starts with a single reference.
    EXPECT_EQ(copy.getReferenceCount(), 1u);

    EXPECT_DOUBLE_EQ(queue.getTime(), HVRGlobalData::shared()->getWorldTime());
    HVRWorldController::getInstance()->resetTime(5000000);
    // Type 5 reads the world controller's clock, which counts in milliseconds, while type 1 reads
    // the world time in seconds. Advancing the device by 2 seconds therefore adds 2000 to one and
    // 2 to the other.
    HVRQueueInfo march(makeDict({{"type", "5"}}));
    EXPECT_DOUBLE_EQ(march.getTime(), 5000000);
    HVRClock::advanceDeviceTime(2);
    EXPECT_DOUBLE_EQ(march.getTime(), 5002000);
    EXPECT_DOUBLE_EQ(queue.getTime(), 1000 + 2 + 8 * 3600);
}

TEST_F(QuestQueueTest, ResourcesKeepEmptyTextsAndAnnounceTheUpdate) {
    PostLog posts({notice::kCityResourcesUpdate});
    HVRResourceInfo& resources = HVRGlobalData::shared()->resources;
    resources.food = 70;
    resources.stone = 5;
    // The empty food text and the dictionary sent for stone must leave the 70 and the 5 set above.
    resources.setResourceData(makeDict({{"silver", "1"}, {"food", ""}, {"wood", "3"}, {"iron", "4"}, {"chip", "6"},
                                        {"diamond", "7"}, {"stone", makeDict({})}}));
    EXPECT_EQ(resources.silver, 1);
    EXPECT_EQ(resources.food, 70);
    EXPECT_EQ(resources.wood, 3);
    EXPECT_EQ(resources.iron, 4);
    EXPECT_EQ(resources.stone, 5);
    EXPECT_EQ(resources.chip, 6);
    EXPECT_EQ(resources.diamond, 7);
    EXPECT_EQ(posts.count(), 1);
    // Null changes no amount but still posts the notification, so observers must cope with an
    // update that brings nothing new.
    resources.setResourceData(nullptr);
    EXPECT_EQ(resources.wood, 3);
    EXPECT_EQ(posts.count(), 2);
    // The log is a local object, so it leaves the notification center before it goes out of scope.
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(&posts, notice::kCityResourcesUpdate);
}

TEST_F(QuestQueueTest, RewardNamesByType) {
    struct Case {
        int type;
        int itemId;
        std::string name;
    } cases[] = {{0, 0, "Food"}, {2, 0, "Iron"},          {4, 0, "Wood"}, {6, 0, "Gold"},
                 {16, 200100, "Spearman"}, {16, 1, ""}, {1, 200100, ""}, {-1, 0, ""}};
    // Types 0, 2, 4 and 6 name resources and need no item id. Type 16 looks the id up in the goods
    // table of the base fixture, where 200100 uses the text of the spearman; an unknown id gives
    // an empty name. Type 1 ignores an id that would be found.
    for (const Case& c : cases) EXPECT_EQ(HVRRewardItem::create(c.type, c.itemId)->getItemName(), c.name) << c.type;
}

TEST_F(QuestQueueTest, PushSettingReadsEveryKey) {
    HVRPushSettingInfo* setting = HVRPushSettingInfo::create();
    setting->parse(makeDict({{"type", "3"}, {"status", "1"}, {"audio", "1"}}));
    EXPECT_EQ(setting->type, 3);
    EXPECT_EQ(setting->status, 1);
    EXPECT_EQ(setting->audio, 1);
    // Unlike the resources, a setting is read afresh: a key missing from the second dictionary
    // resets its field to 0.
    setting->parse(makeDict({{"type", "4"}}));
    EXPECT_EQ(setting->type, 4);
    EXPECT_EQ(setting->status, 0);
    EXPECT_EQ(setting->audio, 0);
}

TEST_F(QuestQueueTest, BadValuesGiveDefaults) {
    const std::initializer_list<const char*> keys = {
        "id", "guide", "type", "go", "gotype", "type1", "order1", "order2", "icon1", "icon2", "rewardshow", "item",
        "food", "wood", "gold", "exp", "num", "profile", "para1", "para2", "target", "name", "Order", "state",
        "reward", "qid", "uuid", "endTime", "updateTime", "startTime", "isHelped", "itemObj", "silver", "iron",
        "stone", "chip", "diamond", "status", "audio"};
    // The order of the kinds matters: the shared resources last through the loop, so the check for
    // 0 silver needs the two container kinds to run before a huge number fills the field.
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber, BadValue::HugeExponent}) {
        SCOPED_TRACE(badValueName(kind));
        Dictionary* d = makeBadDict(keys, kind);
        HVRQuestInfo* info = HVRQuestInfo::create();
        info->parse(d);
        info->parseServerDic(d);
        // The results of these getters are not compared; the calls just have to cope with whatever
        // the bad values left behind.
        info->getName();
        info->getIcon1();
        HVRQueueInfo queue(d);
        queue.getTime();
        HVRGlobalData::shared()->resources.setResourceData(d);
        HVRPushSettingInfo::create()->parse(d);
        EXPECT_GE(queue.endTime, 0);
        EXPECT_GE(queue.startTime, 0);
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_EQ(info->itemId, "");
            EXPECT_EQ(info->type, 0);
            EXPECT_EQ(info->state, 0);
            EXPECT_EQ(rewardTypes(info).size(), 0u);
            EXPECT_EQ(queue.qid, 1000 + 100);  // qid 0 of type 0
            EXPECT_EQ(queue.getKey(), "");
            EXPECT_FALSE(queue.canAskHelp);
            EXPECT_EQ(HVRGlobalData::shared()->resources.silver, 0);
        }
        if (isHuge(kind)) {
            EXPECT_EQ(info->type, INT_MAX);
            // The id is limited first and split afterwards, so the index is 47, the last two
            // digits of INT_MAX.
            EXPECT_EQ(info->idIndex, INT_MAX % 100);
            EXPECT_EQ(queue.qid, INT_MAX);
            // Times are doubles and are not cut to the int range, so even after the division by
            // 1000 the value stays far above 1e18.
            EXPECT_GT(queue.endTime, 1e18);
            EXPECT_EQ(HVRGlobalData::shared()->resources.silver, INT_MAX);
        }
    }
}

}  // namespace
