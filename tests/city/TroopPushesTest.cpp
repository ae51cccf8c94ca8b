/*
 * Feeds server messages about troops, as JSON turned into dictionaries, to the push dispatcher and
 * checks what they leave in the shared city data. SetUp plants one soldier type, one fort type,
 * one wounded entry, one general, 100 food and a city defence of 700, so each change shows against
 * a known start. The command text picks the handler, except for the two lord pushes, which are
 * called directly. Handlers are judged by the data, by the number of notices posted and, for
 * monster attacks, by a log line. The last test compares a text snapshot of the data before and
 * after malformed messages.
 */
#include <gtest/gtest.h>

#include "city/EconomyFixture.h"
#include "command/PushBase.h"
#include "command/TroopPushes.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRWhipController.h"
#include "scene/world/HVRWorldController.h"
#include "view/HVRGameUI.h"

using namespace engine;
using nlohmann::json;

namespace {

// The troop pushes through the push dispatcher, as the connection hands them over.
class TroopPushesTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        data()->initFinished = true;
        // The lord's state in army.info names no lord: it lands in the leader entry keyed by this
        // uid, so the tests look up "me".
        data()->playerInfo.uid = "me";
        putSoldier("107001", 10, 2);
        data()->forts["300001"] = HVRArmyInfo(HVRRecordHelpers::dbItem("300001"));
        // The mark is cleared by hand, so the planted record matches what fort.open yields, which
        // the open test expects to be no soldier.
        data()->forts["300001"].isSoldier = false;
        data()->forts["300001"].free = 4;
        putWounded("107001", 3);
        HVRGeneralInfo& general = data()->generals["gen-1"];
        general.uuid = "gen-1";
        general.level = 5;
        general.exp = 50;
        data()->resources.food = 100;
        data()->cityDefValue = 700;
    }

    // The handler is chosen by the "cmd" inside the message, so a case can also leave out "params"
    // or give it the wrong type, which the two-argument form below cannot do with its fixed shape.
    static void push(const json& message) { PushBase::handleResponse(cityDict(message)); }
    static void push(const std::string& cmd, const json& params) { push({{"cmd", cmd}, {"params", params}}); }

    // What the troop pushes may change, as text.
    static std::string state() {
        // A snapshot for equality only, never parsed. With the SetUp data the fort part reads
        // "f300001:4 ", the wounded part "t107001:3 " and the general's part "ggen-1:5/50 ". A
        // field that is not written here can change without BadPushesChangeNothing noticing, so a
        // new push needs its fields added.
        std::string out;
        for (const auto& entry : data()->soldiers)
            out += "s" + entry.first + ":" + std::to_string(entry.second.free) + "/" + std::to_string(entry.second.march) +
                   "/" + std::to_string(entry.second.attack) + " ";
        for (const auto& entry : data()->forts) out += "f" + entry.first + ":" + std::to_string(entry.second.free) + " ";
        for (const auto& entry : data()->treats) out += "t" + entry.first + ":" + std::to_string(entry.second.dead) + " ";
        for (const auto& entry : data()->generals)
            out += "g" + entry.first + ":" + std::to_string(entry.second.level) + "/" + std::to_string(entry.second.exp) + " ";
        for (const auto& entry : data()->leaders) out += "l" + entry.first + ":" + std::to_string(entry.second.heroState);
        // The wall and the enemy list enter only by their size: an added or lost entry shows, a
        // changed value inside one does not.
        out += " food " + std::to_string(data()->resources.food) + " def " + std::to_string(data()->cityDefValue) +
               " ft " + std::to_string(data()->cityFireTime) + " wall " +
               std::to_string(HVRTroopsController::getInstance()->wallDefence.size()) + " enemies " +
               std::to_string(HVREnemyInfoController::getInstance()->enemies.size());
        return out;
    }
};

// Numbers arrive as text and are stored as integers. The unheld type 108888 is skipped rather than
// created, and the plain string in the array does not stop the entries or the fort list from being
// applied.
TEST_F(TroopPushesTest, ArmyInfoSetsCountsOfKnownTypesAndTheLordsState) {
    push("army.info", {{"soldiers", json::array({{{"id", "107001"}, {"free", "40"}, {"march", "1"}},
                                                 {{"id", "108888"}, {"free", "5"}},
                                                 "not a dictionary"})},
                       {"fort", json::array({{{"id", "300001"}, {"free", "6"}}})},
                       {"leaderState", "3"}});
    EXPECT_EQ(data()->soldiers.at("107001").free, 40);
    EXPECT_EQ(data()->soldiers.at("107001").march, 1);
    EXPECT_EQ(data()->soldiers.count("108888"), 0u);
    EXPECT_EQ(data()->forts.at("300001").free, 6);
    EXPECT_EQ(data()->leaders.at("me").heroState, 3);
    EXPECT_EQ(posts.count(notice::kArmyNumChange), 2);  // one per soldier dictionary
}

// The open commands store a whole record, whether the type is held or not. The up command merges
// into held records only, so one partial entry means different things to the two.
TEST_F(TroopPushesTest, OpenCreatesOrReplacesUpChangesOnlyHeldTypes) {
    // A value the next push does not carry: it must fall to 0, which proves the record is replaced
    // and not merged.
    data()->soldiers.at("107001").attack = 9;
    push("army.open", {{"id", "107001"}, {"free", "3"}});
    EXPECT_EQ(data()->soldiers.at("107001").free, 3);
    EXPECT_EQ(data()->soldiers.at("107001").attack, 0);  // every field from the push
    EXPECT_EQ(data()->soldiers.at("107001").march, 0);
    push("army.open", {{"id", "107009"}, {"free", "2"}, {"attack", "11"}});
    ASSERT_EQ(data()->soldiers.count("107009"), 1u);
    EXPECT_EQ(data()->soldiers.at("107009").attack, 11);
    EXPECT_TRUE(data()->soldiers.at("107009").isSoldier);
    push("fort.open", {{"id", "300002"}, {"free", "7"}});
    EXPECT_EQ(data()->forts.at("300002").free, 7);
    EXPECT_FALSE(data()->forts.at("300002").isSoldier);

    // The unheld 107777 must not appear, while 107009, created by army.open just before, takes the
    // new attack.
    push("army.up", {{"army", json::array({{{"id", "107009"}, {"attack", "12"}}, {{"id", "107777"}, {"attack", "1"}}})},
                     {"fort", json::array({{{"id", "300002"}, {"free", "8"}}})}});
    EXPECT_EQ(data()->soldiers.at("107009").attack, 12);
    EXPECT_EQ(data()->soldiers.at("107009").free, 2);  // absent keys kept
    EXPECT_EQ(data()->soldiers.count("107777"), 0u);
    EXPECT_EQ(data()->forts.at("300002").free, 8);
}

TEST_F(TroopPushesTest, GeneralsWoundedFoodWallAndEnemies) {
    push("genInfo.push", {{"general", json::array({{{"uuid", "gen-1"}, {"level", "6"}, {"exp", "7"}},
                                                   {{"uuid", "gen-9"}, {"level", "60"}}})}});
    EXPECT_EQ(data()->generals.at("gen-1").level, 6);
    EXPECT_EQ(data()->generals.at("gen-1").exp, 7);
    // An unknown general is ignored, unlike an unknown wounded type below, which gets its own
    // entry.
    EXPECT_EQ(data()->generals.count("gen-9"), 0u);

    push("hospital.receive", {{"hospital", json::array({{{"id", "107001"}, {"dead", "9"}}, {{"id", "107004"}, {"dead", "2"}}})}});
    // The count is set, not added: 3 planted and 9 pushed give 9, not 12.
    EXPECT_EQ(data()->treats.at("107001").dead, 9);
    EXPECT_EQ(data()->treats.at("107004").dead, 2);

    push("army.food", {{"food", "55"}});
    EXPECT_EQ(data()->resources.food, 55);
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 1);

    push("defence.push", {{"defense", {{"gen-1", "20"}}}});
    EXPECT_EQ(HVRTroopsController::getInstance()->wallDefence.at("gen-1"), 20);
    // Being listed in the wall push also marks the held general as defending.
    EXPECT_TRUE(data()->generals.at("gen-1").defending);

    // The same report twice, with a later end time: the uuid is the key, so one enemy stays and
    // holds the second time, yet the list change is posted for both.
    push("push.enemy.report", {{"uuid", "m-1"}, {"et", ms(kNow + 60)}});
    push("push.enemy.report", {{"uuid", "m-1"}, {"et", ms(kNow + 90)}});
    EXPECT_EQ(HVREnemyInfoController::getInstance()->enemies.size(), 1u);
    EXPECT_EQ(HVRDictReader::getString(HVREnemyInfoController::getInstance()->enemies.at("m-1").get(), "et"),
              ms(kNow + 90));
    EXPECT_EQ(posts.count(notice::kEnemyInfoListChange), 2);
}

// Both fields must be present. The first push carries only the defence value, so the defence stays
// at 700 and the interface gets no fire check; the second carries both and causes exactly one.
TEST_F(TroopPushesTest, AnAttackNeedsTheDefenceAndTheFireTime) {
    HVRGameUI* ui = HVRGameUI::getInstance();
    push("push.world.injured", {{"cityDefValue", "300"}});
    EXPECT_EQ(data()->cityDefValue, 700);
    EXPECT_EQ(ui->cityFireChecks(), 0);
    // The world clock takes milliseconds. It is set to the test's time so that the sync time
    // recorded by the next push can be compared with kNow.
    HVRWorldController::getInstance()->resetTime(static_cast<double>(kNow) * 1000);
    push("push.world.injured", {{"cityDefValue", "300"}, {"ft", ms(kNow + 1800)}});
    EXPECT_EQ(data()->cityDefValue, 300);
    EXPECT_DOUBLE_EQ(data()->cityFireTime, (kNow + 1800) * 1000.0);
    // The world clock may move on between the reset and the push, hence five seconds of tolerance
    // instead of an exact match.
    EXPECT_NEAR(data()->cityFireSyncTime, kNow * 1000.0, 5000);
    EXPECT_EQ(ui->cityFireChecks(), 1);
}

TEST_F(TroopPushesTest, MonsterAttacksAreAnnouncedByType) {
    data()->playerInfo.allianceInfo.name = "Wolves";
    // The chat-notice bar's notices, as its controller logs them.
    std::vector<std::string> shown;
    setLogSink([&shown](const std::string& line) {
        // 34 is the length of the prefix including its final space, so only the notice's own text
        // and details are kept.
        if (line.rfind("HVRLuaController::addSystemUpdate ", 0) == 0) shown.push_back(line.substr(34));
    });
    // The notice ends 59 seconds after kNow, in milliseconds. The product is computed in 64 bits
    // because seconds since 1970 times 1000 do not fit in 32.
    const std::string until = std::to_string(int64_t{kNow} * 1000 + 59000);  // zone 0
    struct Case {
        int type;
        bool inAlliance;
        const char* text;  // null: nothing shown
    } const cases[] = {{1, true, "Monsters attack Wolves"}, {1, false, "Monsters attack "},
                       {2, false, "Goblin attack the city"}, {3, true, "Monsters beaten for Wolves"},
                       {4, true, nullptr}};
    for (const Case& c : cases) {
        // Only the alliance id changes between cases; the name "Wolves" stays in the record.
        // Without an id the name must still be left out, so the text ends in a bare space.
        data()->playerInfo.setAllianceId(c.inAlliance ? "al-1" : "");
        shown.clear();
        push("push.monster.attack", {{"id", "501"}, {"type", std::to_string(c.type)}});
        if (!c.text) {
            EXPECT_TRUE(shown.empty()) << c.type;
            continue;
        }
        // The whole vector is compared, so a second notice for one push would fail as well as a
        // wrong text.
        EXPECT_EQ(shown, std::vector<std::string>{std::string(c.text) + " (type 2, at " + until +
                                                  ", login 1, icon \"\")"})
            << c.type;
    }
    // The sink holds a reference to the local vector and must be removed before the test returns.
    setLogSink(nullptr);
}

// The lords' pushes, handed over as their caller would: captives freed by the server, and the whip's
// reward list, applied only for a decrease. A second hand-over leaves the same state.
TEST_F(TroopPushesTest, LeaderPushesFreeCaptivesAndKeepTheWhipsReward) {
    posts.observe(notice::kPrisonStateChanged);
    for (const char* uid : {"me", "cap-1", "cap-2", "7"}) data()->leaders[uid].heroUid = uid;
    // Text and number entries both count as uids, so "cap-1" and "7" are freed. The dictionary
    // naming "cap-2" is passed over and the unknown "nobody" does no harm.
    const json release = {{"params", {{"userUids", json::array({"cap-1", 7, {{"uid", "cap-2"}}, "nobody"})}}}};
    for (int round = 0; round < 2; ++round) {
        LeaderPush::handleAutoRelease(cityDict(release));
        std::string held;
        for (const auto& entry : data()->leaders) held += entry.first + " ";
        EXPECT_EQ(held, "cap-2 me ") << "round " << round;
    }
    // The notice goes out on each call, also in the second round, where no captive is left to
    // free.
    EXPECT_EQ(posts.count(notice::kPrisonStateChanged), 2);

    // The planted 100 food less the value 40 is the total 60. The total is what gets stored, so
    // the second decrease leaves 60 and does not subtract again.
    const json food = json::array({{{"type", 3}, {"value", 40}, {"total", 60}}});
    LeaderPush::handleAutoResource(cityDict({{"params", {{"reward", food}, {"increaseOrDecrease", "increase"}}}}));
    EXPECT_EQ(HVRWhipController::getInstance()->getRewardList()->count(), 1u);
    // An increase only keeps the list for the whip; the food itself does not move.
    EXPECT_EQ(data()->resources.food, 100);
    for (int round = 0; round < 2; ++round)
        LeaderPush::handleAutoResource(cityDict({{"params", {{"reward", food}, {"increaseOrDecrease", "decrease"}}}}));
    EXPECT_EQ(data()->resources.food, 60);
    EXPECT_EQ(HVRWhipController::getInstance()->getRewardList()->count(), 1u);
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 3 + 2);  // the push's own, and the applied list's

    // Without a reward list the whip keeps its last one, and nothing is posted.
    const int updates = posts.count(notice::kCityResourcesUpdate);
    // No params, a reward that is text, and params without a reward. The release handler gets the
    // same messages, and the last one gives its uids as text instead of an array, so "cap-2"
    // remains a leader.
    for (const json& bad : {json{{"cmd", "x"}}, json{{"params", {{"reward", "60"}, {"increaseOrDecrease", "decrease"}}}},
                            json{{"params", {{"userUids", "cap-2"}}}}}) {
        LeaderPush::handleAutoResource(cityDict(bad));
        LeaderPush::handleAutoRelease(cityDict(bad));
    }
    EXPECT_EQ(HVRWhipController::getInstance()->getRewardList()->count(), 1u);
    EXPECT_EQ(data()->leaders.count("cap-2"), 1u);
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), updates);
    EXPECT_EQ(posts.count(notice::kPrisonStateChanged), 2);
}

TEST_F(TroopPushesTest, BadPushesChangeNothing) {
    // Taken once for the whole table: a case that changed something would make the later ones fail
    // too, so the first failure reported is the one to look at.
    const std::string before = state();
    // The cases leave out params or ids, or give a text, list or dictionary where another type
    // belongs. Unreadable numbers keep the held value: level "x" leaves the general at 5 and not
    // at 0, and "many" leaves 3 wounded.
    const json cases[] = {
        {{"cmd", "army.info"}},
        {{"cmd", "army.info"}, {"params", "soldiers"}},
        {{"cmd", "army.info"}, {"params", {{"soldiers", {{"id", "107001"}}}, {"fort", "x"}}}},
        {{"cmd", "army.info"}, {"params", {{"soldiers", json::array({{{"id", "107001"}, {"free", {{"n", 1}}}}})}}}},
        {{"cmd", "army.open"}},
        {{"cmd", "army.open"}, {"params", {{"free", "3"}}}},
        {{"cmd", "army.open"}, {"params", {{"id", json::array()}, {"free", "3"}}}},
        {{"cmd", "fort.open"}, {"params", json::array()}},
        {{"cmd", "army.up"}, {"params", {{"army", {{"id", "107001"}, {"attack", "5"}}}}}},
        {{"cmd", "genInfo.push"}, {"params", {{"general", json::array({{{"uuid", "gen-1"}, {"level", "x"}}})}}}},
        {{"cmd", "hospital.receive"}, {"params", {{"hospital", json::array({{{"id", "107001"}, {"dead", "many"}}})}}}},
        {{"cmd", "hospital.receive"}, {"params", {{"hospital", json::array({{{"dead", "4"}}})}}}},
        {{"cmd", "army.food"}, {"params", {{"food", "lots"}}}},
        {{"cmd", "army.food"}},
        {{"cmd", "defence.push"}},
        {{"cmd", "defence.push"}, {"params", {{"defense", json::array({"gen-1"})}}}},
        {{"cmd", "push.world.injured"}, {"params", {{"cityDefValue", "1"}, {"ft", {{"x", 1}}}}}},
        {{"cmd", "push.world.injured"}, {"params", {{"ft", "1"}}}},
        {{"cmd", "push.enemy.report"}, {"params", {{"et", "1"}}}},
        {{"cmd", "push.pcounter"}, {"params", {{"counter", "3"}}}},
        {{"cmd", "tavern.push"}},
        {{"cmd", "push.monster.attack"}},
    };
    for (const json& message : cases) {
        push(message);
        EXPECT_EQ(state(), before) << message.dump();
    }
}

}  // namespace
