// The reward records: one service applies every grant, orders it exp first and power next, and
// builds its hint text and display triples.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRGameDataNotifications.h"
#include "controller/HVRRewardController.h"
#include "heroes/HeroesFixture.h"
#include "platform/JniHelper.h"

using namespace engine;
using nlohmann::json;

namespace {

// Grants write into shared singletons, so each test starts from the same amounts and from empty
// call records; otherwise a total left by one test could decide the result of the next.
class RewardRecordsTest : public HeroesTest {
protected:
    void SetUp() override {
        HeroesTest::SetUp();
        resetState();
        HVRAppLibHelper::clearTrackedCalls();
        // Reading takes the host's record, so this look, whose text is dropped, keeps earlier
        // calls out of a test's first real look.
        hostCalls();
    }
    // 100 wood, 10 exp, the altar hero 300001 not recruited, five of goods 200001, no pieces.
    static void resetState() {
        data()->resources.wood = 100;
        data()->playerInfo.exp = 10;
        data()->playerInfo.questpower = 1;
        // A new entry replaces the old one, so a status of 2 left by a recruiting case is gone
        // before the next.
        data()->heroes["300001"] = HVRHeroInfo();
        data()->heroes["300001"].heroId = "300001";
        tools()->getToolInfoById(200001)->setCNT(5);
        HVREQUMController::purgeData();
    }
    static HVRRewardController* rewards() { return HVRRewardController::getInstance(); }
    // The Java host's record since the last look, one call a line.
    static std::string hostCalls() { return JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take"); }
};

TEST_F(RewardRecordsTest, AListIsAppliedExpFirstThenPowerWithOneNoticeAndEmptiesTheCallersArray) {
    PostLog posts({notice::kCityResourcesUpdate});
    // The records stand as power, wood, exp and come out as exp, power, wood. A grant sets the
    // state to the record's total and uses value for the text: exp goes from 10 to 1200, not to
    // 310.
    Array* list = heroes::array({{{"type", "9"}, {"value", "10"}, {"total", "900"}},
                                 {{"type", "0"}, {"value", "5000"}, {"total", "9000"}},
                                 {{"type", "6"}, {"value", "300"}, {"total", "1200"}}});
    EXPECT_EQ(rewards()->retReward(list, true), "Exp + 300  Power + 10  Wood + 5,000  ");
    EXPECT_EQ(data()->playerInfo.exp, 1200);
    EXPECT_DOUBLE_EQ(data()->playerInfo.questpower, 900);
    EXPECT_EQ(data()->resources.wood, 9000);
    // Three records share one notice, so listeners refresh once for the list and not once per
    // record.
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 1);
    EXPECT_EQ(list->count(), 0u) << "the caller's array is used up";

    // Without the fly flag the records apply and no text comes; no records: nothing at all.
    EXPECT_EQ(rewards()->retReward(heroes::array({{{"type", "0"}, {"value", "1"}, {"total", "77"}}}), false), "");
    EXPECT_EQ(data()->resources.wood, 77);
    EXPECT_EQ(rewards()->retReward(Array::create(), true), "");
    EXPECT_EQ(rewards()->retReward(nullptr, true), "");
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 2);
}

// One record each: its hint text and what it left in the player's state. Nothing unreadable
// applies and no count goes below 0.
TEST_F(RewardRecordsTest, EachRecordKindAndWhatAnUnreadableOneLeaves) {
    // For goods, count is the new amount owned, so 7 with 5 owned reads as + 2. For wood and exp,
    // value is the gain shown and total the new state: a missing or bad total leaves the state
    // alone but still gives the text, while a bad type or value gives neither.
    struct Case {
        const char* what;
        json record;
        const char* text;
        std::function<bool()> state;
    } const cases[] = {
        {"wood without a total", {{"type", "0"}, {"value", "5000"}}, "Wood + 5,000  ", [] { return data()->resources.wood == 100; }},
        {"goods to 7 of 5 owned", {{"type", "7"}, {"value", {{"itemId", "200001"}, {"count", "7"}, {"uuid", "u-box"}}}},
         "Wooden Box + 2  ", [] { return tools()->getToolInfoById(200001)->getCNT() == 7; }},
        {"an altar hero", {{"type", "16"}, {"value", "1"}, {"itemId", "300001"}}, "Valka  ",
         [] { return data()->heroes.at("300001").getHeroStatus() == 2; }},
        {"a hero-equipment piece", {{"type", "17"}, {"value", {{"uuid", "eq-9"}, {"itemId", "1000102"}, {"power", "40"}}}}, "",
         [] { return equipment()->getEqumInforByUUID("eq-9") != nullptr; }},
        {"no type (not wood)", {{"value", "5000"}, {"total", "9000"}}, "", [] { return data()->resources.wood == 100; }},
        {"a type that is no number", {{"type", "wood"}, {"value", "5000"}, {"total", "9000"}}, "",
         [] { return data()->resources.wood == 100; }},
        {"a value that is no number", {{"type", "0"}, {"value", "lots"}, {"total", "9000"}}, "",
         [] { return data()->resources.wood == 100; }},
        {"a total that is no number", {{"type", "0"}, {"value", "5"}, {"total", "lots"}}, "Wood + 5  ",
         [] { return data()->resources.wood == 100; }},
        {"a negative total", {{"type", "6"}, {"value", "5"}, {"total", "-50"}}, "Exp + 5  ", [] { return data()->playerInfo.exp == 10; }},
        {"goods whose value is no dictionary", {{"type", "7"}, {"value", "200001"}}, "",
         [] { return tools()->getToolInfoById(200001)->getCNT() == 5; }},
        {"goods of a negative count", {{"type", "7"}, {"value", {{"itemId", "200001"}, {"count", "-3"}}}}, "",
         [] { return tools()->getToolInfoById(200001)->getCNT() == 5; }},
        {"an altar hero without an id", {{"type", "16"}, {"value", "1"}}, "",
         [] { return data()->heroes.at("300001").getHeroStatus() != 2; }},
        {"honour: shown elsewhere, nothing here", {{"type", "10"}, {"value", "9"}}, "", [] { return true; }},
        {"a kind past the table", {{"type", "42"}, {"value", "9"}, {"total", "9"}}, "", [] { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one state and some of them change it (goods to 7, hero 300001 to status
        // 2), so the starting amounts are set again before each.
        resetState();
        EXPECT_EQ(rewards()->retReward(heroes::array(json::array({c.record})), true), c.text);
        EXPECT_TRUE(c.state());
    }
}

// Gold given is reported to the channel's game-centre kit once, when it is granted; building the
// display list of the same record reports nothing, however often it is drawn.
TEST_F(RewardRecordsTest, GivenGoldReachesTheGameCentreKitOnceWhenGranted) {
    // Kept as JSON because a grant empties the array it gets; each call below builds its own array
    // from it.
    const json gold = json::array({{{"type", "5"}, {"value", "20"}, {"total", "1020"}}});
    for (int redraw = 0; redraw < 3; ++redraw) ASSERT_NE(rewards()->retRewardArr(heroes::array(gold)), nullptr);
    EXPECT_EQ(hostCalls(), "");
    EXPECT_TRUE(HVRAppLibHelper::trackedCalls().empty());
    EXPECT_EQ(rewards()->retReward(heroes::array(gold), true), "Gold + 20  ");
    EXPECT_EQ(data()->playerInfo.gold, 1020);
    // The whole record is compared, so a second report would add a line and fail. The reported 20
    // is the amount given, not the new total of 1020.
    EXPECT_EQ(hostCalls(), "sysGiveVCLog|Gold|20");
    EXPECT_EQ(HVRAppLibHelper::trackedCalls(), std::vector<std::string>{"ZBGameCenterSysGiveVC:20"});
}

TEST_F(RewardRecordsTest, TheDisplayTriplesAndTheirNamesAndCountsByIndex) {
    Array* list = heroes::array({{{"type", "0"}, {"value", "100"}},
                                 {{"type", "7"}, {"value", {{"itemId", "200001"}, {"count", "7"}}}},
                                 {{"type", "8"}, {"value", "100001"}},
                                 {{"type", "6"}, {"value", "5"}},
                                 {{"type", "16"}, {"value", "0"}, {"itemId", "300001"}},
                                 {{"type", "17"}, {"value", {{"uuid", "eq-1"}, {"itemId", "1000102"}}}},
                                 // A list shown before its claim carries the granted number.
                                 {{"type", "7"}, {"value", {{"id", "200001"}, {"num", "3"}}}}});
    Array* triples = rewards()->retRewardArr(list);
    ASSERT_NE(triples, nullptr);
    std::vector<int> flat;
    for (Ref* value : *triples) flat.push_back(HVRDictReader::toInt(value));
    // Three numbers make a triple, with exp moved to the front. Wood and exp put the amount second
    // and 0 third (6, 5, 0); goods, heroes and equipment put the id second and the count third (7,
    // 200001, 2). That 2 is the count 7 less the 5 owned, while the record with num gives its 3
    // unchanged.
    EXPECT_EQ(flat, (std::vector<int>{6, 5, 0, 0, 100, 0, 7, 200001, 2, 16, 300001, 1, 17, 1000102, 1, 7, 200001, 3}));
    EXPECT_EQ(list->count(), 7u) << "the caller's array is left alone";
    EXPECT_EQ(tools()->getToolInfoById(200001)->getCNT(), 5) << "nothing is granted";
    // The index counts triples in display order, not the caller's records: 0 is exp, the fourth
    // record, and 4 is the helm, since the record of type 8 yields no triple. Six triples end at
    // index 5, so 6 and -1 give an empty name and 0.
    const struct {
        int index;
        const char* name;
        int count;
    } rows[] = {{0, "Exp", 5}, {1, "Wood", 100}, {2, "Wooden Box", 2}, {3, "Valka", 1}, {4, "Steel Helm", 1},
                {5, "Wooden Box", 3}, {6, "", 0}, {-1, "", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(rewards()->getRewardNameInArrayByIndex(list, row.index), row.name);
        EXPECT_EQ(rewards()->getRewardCountInArrayByIndex(list, row.index), row.count);
    }
    EXPECT_EQ(rewards()->getRewardNameInArrayByIndex(nullptr, 0), "");
    EXPECT_EQ(rewards()->getRewardCountInArrayByIndex(nullptr, 0), 0);
    // An empty list gives null and not an empty array, so a caller must check before looping.
    EXPECT_EQ(rewards()->retRewardArr(Array::create()), nullptr);
}

TEST_F(RewardRecordsTest, BossRewardsScoutAmountsAndTheServersNames) {
    // Parts are split at the bar and read as name, id, amount: goods,200001,3 becomes type 7,
    // value 3, id 200001. The results use the keys t, v and id, unlike the type and value of the
    // other records.
    Array* boss = rewards()->getBossReward("exp,0,500|goods,200001,3|honor,0,9|wood,1|food,0,7");
    ASSERT_NE(boss, nullptr);
    std::vector<std::string> read;
    for (Ref* entry : *boss) {
        auto* record = static_cast<Dictionary*>(entry);
        read.push_back(HVRDictReader::getString(record, "t") + ":" + HVRDictReader::getString(record, "v") + ":" +
                       HVRDictReader::getString(record, "id"));
    }
    // Honour has no boss kind; a part short of its amount is skipped.
    EXPECT_EQ(read, (std::vector<std::string>{"6:500:0", "7:3:200001", "3:7:0"}));

    // The uncollected wood joins the wood record as notCollect instead of forming a second one,
    // and gold gives no record here, so three keys leave one entry.
    Array* scout = rewards()->getRewardArr(heroes::dict({{"wood", "1200"}, {"wood_not_collected", "300"}, {"gold", "9"}}));
    ASSERT_EQ(scout->count(), 1u);
    auto* wood = static_cast<Dictionary*>(scout->objectAtIndex(0));
    EXPECT_EQ(HVRDictReader::getString(wood, "type"), "0");
    EXPECT_EQ(HVRDictReader::getString(wood, "value"), "1200");
    EXPECT_EQ(HVRDictReader::getString(wood, "notCollect"), "300");
    EXPECT_EQ(rewards()->getRewardArr(nullptr)->count(), 0u);

    // Names match by exact spelling and case: Wood is as unknown as mithril. An unknown name has
    // to give -1, because 0 already means wood.
    const struct {
        const char* name;
        int type;
    } names[] = {{"wood", 0}, {"silver", 4}, {"gold", 5}, {"goods", 7}, {"alliance_point", 11}, {"equip", 14},
                 {"altar_hero", 16}, {"mithril", -1}, {"", -1}, {"Wood", -1}};
    for (const auto& n : names) EXPECT_EQ(rewards()->getTypeByName(n.name), n.type) << n.name;
}

TEST_F(RewardRecordsTest, PicturesAndNamesOfTheKinds) {
    // For kinds 7, 16 and 17 value is an id whose table row gives the name and the icon, with .png
    // added (item_box becomes item_box.png). For exp, value picks the picture: -1 and 3 give
    // different ones. Kind 10 has a picture but no name; 15, 18 and -1 have neither.
    const struct {
        int type, value;
        const char* picture;
        const char* name;
    } kinds[] = {{5, 0, "ui_gold.png", "Gold"},        {6, -1, "item505.png", "Exp"},    {6, 3, "icon_exp.png", "Exp"},
                 {7, 200001, "item_box.png", "Wooden Box"}, {9, 1, "icon_combat.png", "Power"},
                 {10, 1, "Contribution_icon.png", ""},   {16, 300001, "hero_valka.png", "Valka"},
                 {17, 1000102, "eq_helm_2.png", "Steel Helm"}, {15, 1, "", ""}, {18, 1, "", ""}, {-1, 1, "", ""}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.type);
        EXPECT_EQ(rewards()->getPicByType(k.type, k.value), k.picture);
        EXPECT_EQ(rewards()->getNameByType(k.type, k.value), k.name);
    }
}

}  // namespace
