/*
 * Checks how the incoming-enemy controller keeps its list, first filled by a login reply and then
 * changed by pushes, ticks, explicit checks and a clear. Most cases build server-style entries
 * relative to a fixed clock, feed them in through login() or pushEnemyData(), and read the result
 * back as a sequence of uuids, because list order is part of the contract. A PostLog created
 * before the action counts the notices it sends. The last test is separate: it covers two
 * comparison functions used to sort tool ids. The controller is a singleton, so the first test
 * purges it before every case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRToolController.h"
#include "model/HVREnemyInfo.h"
#include "support/PostLog.h"
#include "world/WorldFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

class IncomingEnemiesTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Entry times are offsets from kNowSeconds, so the world clock must start there for
        // "arrives in 60 seconds" to hold.
        data()->setWorldTime(kNowSeconds, 0);
        // Entries carrying "al-1" count as aimed at the own alliance; "al-2" or an empty id do
        // not.
        data()->playerInfo.setAllianceId("al-1");
    }
    static HVREnemyInfoController* enemies() { return HVREnemyInfoController::getInstance(); }
    // An entry arriving in `in` seconds.
    static json entry(const std::string& uuid, int type, int in, int defType = 1, const std::string& alliance = "") {
        // Times go out in milliseconds, while the controller's arrivalSeconds is compared in
        // seconds. The entry has no "et" key, and that makes a push replace an existing record
        // instead of moving its arrival.
        return {{"uuid", uuid}, {"type", type}, {"defType", defType}, {"allianceId", alliance},
                {"arrivalTime", (kNowSeconds + in) * 1000}};
    }
    static void login(const json& list) { enemies()->initEnemyData(makeReply({{"enemy", list}})); }
    static std::vector<std::string> order() {
        std::vector<std::string> uuids;
        for (const auto& e : enemies()->getList()) uuids.push_back(e->uuid);
        return uuids;
    }
};

TEST_F(IncomingEnemiesTest, TheMostPressingKindIsAnnounced) {
    struct Case {
        const char* name;
        json list;
        int kind;
    };
    // Kind 4 wins over 7, and 7 over 2, whatever the list order or arrival time. With defType 14
    // on the own alliance in first place, nothing is announced, although the second entry is of
    // kind 7; the same defType for "al-2" is announced as usual.
    const Case cases[] = {
        {"kinds 2, 4, 7", json::array({entry("a", 2, 60), entry("b", 4, 70), entry("c", 7, 80)}), 4},
        {"kinds 2, 7", json::array({entry("a", 2, 60), entry("c", 7, 80)}), 7},
        {"first on the own fort", json::array({entry("a", 2, 60, 14, "al-1"), entry("b", 7, 70)}), -1},
        {"another alliance's fort", json::array({entry("a", 2, 60, 14, "al-2")}), 2},
        {"empty", json::array(), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the kind announced in the previous case, so that each case starts with nothing
        // announced.
        HVREnemyInfoController::purgeData();
        PostLog posts({notice::kEnemyInfoChange});
        login(c.list);
        enemies()->onEnterFrame(1);
        EXPECT_EQ(enemies()->currentType, c.kind);
        EXPECT_EQ(posts.count(notice::kEnemyInfoChange), c.kind == -1 ? 0 : 1);
        // A second tick over an unchanged list must not post again, so the count stays where the
        // first tick left it.
        enemies()->onEnterFrame(1);
        EXPECT_EQ(posts.count(notice::kEnemyInfoChange), c.kind == -1 ? 0 : 1) << "announced once";
    }
}

TEST_F(IncomingEnemiesTest, PushesMoveArrivalsOrReplaceEntries) {
    login(json::array({entry("a", 2, 60), entry("b", 4, 70), entry("c", 7, 80)}));
    PostLog posts({notice::kEnemyInfoListChange});
    // The uuid is known and the push has "et" but no "arrivalTime": the arrival moves to +500
    // seconds, the entry keeps its place, and the type 9 sent along is ignored.
    enemies()->pushEnemyData(makeReply({{"uuid", "a"}, {"type", 9}, {"et", (kNowSeconds + 500) * 1000}}));
    EXPECT_EQ(order(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(enemies()->getEnemyInfo("a")->arrivalSeconds, kNowSeconds + 500);
    EXPECT_EQ(enemies()->getEnemyInfo("a")->type, 2) << "only the arrival moves";
    // A full entry for a known uuid takes the old one out and appends the new one, so "a" goes
    // from first to last and its type becomes 9.
    enemies()->pushEnemyData(makeReply(entry("a", 9, 90)));
    EXPECT_EQ(order(), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(enemies()->getEnemyInfo("a")->type, 9);
    EXPECT_EQ(posts.count(notice::kEnemyInfoListChange), 2);
    // Nothing of a push without uuid, or on the own alliance's trebuchet or small-kingdom building.
    enemies()->pushEnemyData(makeReply({{"type", 3}}));
    // defType 12 and 23 on the own alliance are dropped before the list or the notice count
    // changes.
    enemies()->pushEnemyData(makeReply(entry("t", 3, 60, 12, "al-1")));
    enemies()->pushEnemyData(makeReply(entry("k", 3, 60, 23, "al-1")));
    EXPECT_EQ(order().size(), 3u);
    EXPECT_EQ(posts.count(notice::kEnemyInfoListChange), 2);
    EXPECT_EQ(enemies()->getEnemyInfo(""), nullptr);
}

TEST_F(IncomingEnemiesTest, ArrivedEntriesLeaveOnePerTick) {
    // Two entries share the arrival second, which lets the ticks below show that they leave one at
    // a time.
    login(json::array({entry("a", 2, 1), entry("b", 4, 1), entry("c", 7, 80)}));
    PostLog posts({notice::kEnemyInfoListChange});
    advance(2);
    data()->setWorldTime(kNowSeconds + 2, 0);
    enemies()->onEnterFrame(1);
    EXPECT_EQ(order(), (std::vector<std::string>{"b", "c"}));
    enemies()->onEnterFrame(1);
    EXPECT_EQ(order(), (std::vector<std::string>{"c"}));
    // One list notice per removal: "a" on the first tick, "b" on the second.
    EXPECT_EQ(posts.count(notice::kEnemyInfoListChange), 2);
    // With nothing left to remove, the remaining entry decides the kind, here 7.
    enemies()->onEnterFrame(1);
    EXPECT_EQ(enemies()->currentType, 7);
    // A move of the own city empties the list.
    enemies()->clearEnemies();
    EXPECT_TRUE(enemies()->getList().empty());
}

// The list, in its order, is what is checked: the login's entries as much as the pushed ones, whose
// times come in milliseconds as the server sends them.
TEST_F(IncomingEnemiesTest, TheCheckDropsTheFirstArrivedEntryOfTheListWithoutANotice) {
    // By uuid the arrived "m" would come before "z"; by list position "z" comes first. That tells
    // the two orders apart.
    login(json::array({entry("z", 2, -5), entry("a", 4, 60), entry("m", 7, -1)}));
    enemies()->pushEnemyData(makeReply({{"uuid", "p"}, {"type", 0}, {"arrivalTime", (kNowSeconds - 10) * 1000},
                                        {"et", (kNowSeconds - 10) * 1000}}));
    enemies()->pushEnemyData(makeReply({{"uuid", "q"}, {"type", 0}, {"arrivalTime", (kNowSeconds + 30) * 1000},
                                        {"et", (kNowSeconds + 30) * 1000}}));
    PostLog posts({notice::kEnemyInfoListChange, notice::kEnemyInfoChange});
    // A call removes at most one arrived entry and returns true if it did, so a caller must repeat
    // it to drain the list.
    EXPECT_TRUE(enemies()->checkEnemyData());
    EXPECT_EQ(order(), (std::vector<std::string>{"a", "m", "p", "q"})) << "the first of the list, not of the uuids";
    EXPECT_TRUE(enemies()->checkEnemyData());
    EXPECT_EQ(order(), (std::vector<std::string>{"a", "p", "q"}));
    EXPECT_TRUE(enemies()->checkEnemyData());
    EXPECT_EQ(order(), (std::vector<std::string>{"a", "q"}));
    EXPECT_EQ(enemies()->enemies.count("p"), 0u) << "the pushed march goes with its entry";
    EXPECT_EQ(enemies()->enemies.count("q"), 1u);
    EXPECT_FALSE(enemies()->checkEnemyData());
    EXPECT_EQ(order(), (std::vector<std::string>{"a", "q"}));
    EXPECT_EQ(posts.count(), 0);
    // At its arrival second an entry counts as arrived.
    advance(30);
    // The clock now equals the arrival of "q" exactly, so the comparison has to include equality.
    data()->setWorldTime(kNowSeconds + 30, 0);
    EXPECT_TRUE(enemies()->checkEnemyData());
    EXPECT_EQ(order(), (std::vector<std::string>{"a"}));
}

TEST_F(IncomingEnemiesTest, PartsSortByColourThenId) {
    HVRToolController* tools = HVRToolController::getInstance();
    struct Item {
        int id, colour;
    };
    for (const Item& item : {Item{300, 2}, Item{100, 4}, Item{200, 2}, Item{400, 0}, Item{50, 4}})
        tools->getToolInfoById(item.id)->color = item.colour;
    // 999 is no item of the player's: colour 0.
    std::vector<int> parts{300, 100, 999, 200, 400, 50};
    // Higher colour first, and within a colour the higher id: 100 and 50 (colour 4), 300 and 200
    // (2), then 999 and 400 (0).
    std::sort(parts.begin(), parts.end(), HVR_compareMateOrParts);
    EXPECT_EQ(parts, (std::vector<int>{100, 50, 300, 200, 999, 400}));
    EXPECT_FALSE(tools->hasToolInfo(999)) << "sorting makes no records";
    std::sort(parts.begin(), parts.end(), HVR_compareMateOrPartsList);
    // Here the smaller id of two equal colours comes first, the reverse of the sort above.
    EXPECT_EQ(parts, (std::vector<int>{50, 100, 200, 300, 400, 999}));
    // std::sort needs a strict ordering, so an element must not compare as less than itself.
    EXPECT_FALSE(HVR_compareMateOrParts(100, 100));
}

}  // namespace
