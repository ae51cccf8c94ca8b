// The battle replay scene and its units: the round steps and their speed, the layout of both sides,
// the end of a replay (a fallen side, a tower side, a draw), the replay from round 0, the attacks
// naming units the field does not hold, and the units' delayed hits and fall.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRBattleNotifications.h"
#include "Ext/HVRMathUtils.h"
#include "model/HVRGlobalData.h"
#include "scene/battle/BattleScene.h"
#include "scene/battle/BattleUnit.h"
#include "scene/battle/HVRBattleManager.h"
#include "scene/battle/HVRBattleObjectManager.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "view/dialog/HVRBattleResulDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Soldier items: 107001 foot (arm type 2), 107101 archers (3), 107201 arm type 4, 107301 a tower.
constexpr const char* kSoldierItems =
    "<Database><Group name=\"arms\">"
    "<ItemSpec id=\"107001\" arm=\"2\"/><ItemSpec id=\"107101\" arm=\"3\"/>"
    "<ItemSpec id=\"107201\" arm=\"4\"/><ItemSpec id=\"107301\" arm=\"100\"/>"
    "</Group></Database>";

struct Report {
    std::string attackers = "1|107001|285|285|0|100";
    std::string defenders = "1|107001|285|285|2|100";
    std::string generals;
    int winside = 0;
    int maxRound = 8;
    std::string entries;
};

std::string textOf(const Report& r) {
    json attacker = {{"playerid", "a1"}, {"playername", "Ann"}, {"member", r.attackers}};
    if (!r.generals.empty()) attacker["general"] = r.generals;
    json report = {{"attacker", attacker},
                   {"defender", {{"playerid", "d1"}, {"playername", "Bob"}, {"member", r.defenders}}},
                   {"battlereport", {{"winside", r.winside}, {"maxRound", r.maxRound}, {"report", r.entries}}}};
    return report.dump();
}

class BattleSceneTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        loadLocalTables(nullptr, kSoldierItems);
        HVRBattleManager::purgeData();
        HVRBattleObjectManager::purgeData();
        HVRGlobalData::shared()->replaySpeed = 1.0f;
    }
    void TearDown() override {
        dialogs()->removeAllDialog();
        DialogTest::TearDown();
    }

    // The report parsed and scene 2 entered; its timers stopped so that the test steps the rounds.
    BattleScene* open(const Report& report, bool timers = false) {
        Dictionary* reply = Dictionary::create();
        reply->setObject(String::create(textOf(report)), "report");
        EXPECT_TRUE(HVRBattleManager::shared()->parseBattleReport(reply));
        HVRSceneController::getInstance()->gotoScene(2, false, true, 1);
        auto* battle = dynamic_cast<BattleScene*>(levelLayer(0));
        EXPECT_NE(battle, nullptr);
        if (battle && !timers) battle->unscheduleAllCallbacks();
        return battle;
    }

    static std::vector<std::string> forceList(BattleScene* battle) {
        std::vector<std::string> lines;
        for (Node* child : battle->getForceNode()->getChildren())
            if (auto* label = dynamic_cast<HVRLabel*>(child)) lines.push_back(label->getString());
        return lines;
    }
    static BattleUnit* unit(BattleScene* battle, int side, int pos) { return battle->getUnitByIndex(side, pos); }
    static BattleSoldier* soldierOf(BattleUnit* u) { return u ? u->firstSoldier() : nullptr; }
    HVRBattleResulDlg* resultDialog() const { return dynamic_cast<HVRBattleResulDlg*>(dialogs()->getCurrentDialog()); }
    static void steps(BattleScene* battle, int n) {
        for (int i = 0; i < n; ++i) battle->playRoundStep();
    }
};

// A round step takes speed x 0.8 s of gathered time; the speed buttons change it from the next call.
TEST_F(BattleSceneTest, ARoundLastsTheSpeedTimesPointEightSeconds) {
    using Click = void (BattleScene::*)(Ref*, Control::EventType);
    const struct {
        Click button;
        float speed;
    } cases[] = {
        {&BattleScene::onX1click, 1.0f},
        {&BattleScene::onX2click, 0.5f},
        {&BattleScene::onX3click, 0.33333334f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        BattleScene* battle = open(Report{});
        ASSERT_NE(battle, nullptr);
        (battle->*c.button)(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(HVRGlobalData::shared()->replaySpeed, c.speed);
        const float round = c.speed * 0.8f;
        const int before = battle->getStep();
        battle->updateSequence(round * 0.98f);
        EXPECT_EQ(battle->getStep(), before);
        battle->updateSequence(round * 0.02f + 1e-5f);
        EXPECT_EQ(battle->getStep(), before + 1);
        // What was gathered beyond the round counts towards the next one.
        battle->updateSequence(round - battle->getElapsed() - 1e-4f);
        EXPECT_EQ(battle->getStep(), before + 1);
    }
}

// The first step broadcasts round 0's results and then the end of the round; the label shows
// "round:1" and the troop list names every troop unit of both sides.
TEST_F(BattleSceneTest, TheFirstStepBroadcastsRoundZeroAndShowsRoundOne) {
    Report report;
    report.attackers = "1|107001|285|285|0|100;2|107001|120|120|0|90";
    report.entries = "1_1_1|gj|2_1_1|0|1|36|sh|36;1_1_2|mv|0|70|2_1_1|0|5;2_1_1|gj|1_1_1|1|1|40|sh|40";
    BattleScene* battle = open(report);
    ASSERT_NE(battle, nullptr);
    PostLog posts({notice::kBattleSequenceResult, notice::kBattleSequenceIndex});
    battle->playRoundStep();
    EXPECT_EQ(posts.names, (std::vector<std::string>{notice::kBattleSequenceResult, notice::kBattleSequenceResult,
                                                     notice::kBattleSequenceIndex}));
    EXPECT_EQ(battle->getStep(), 1);
    EXPECT_EQ(battle->getRoundLabel()->getString(), "round:1");
    EXPECT_EQ(forceList(battle), (std::vector<std::string>{"attack army force", "pos=0,force=285", "pos=1,force=120",
                                                           "def army force", "pos=0,force=285"}));
    // The attack linked the attacker's unit to the defender's.
    BattleUnit* actor = unit(battle, 0, 0);
    ASSERT_NE(actor, nullptr);
    EXPECT_TRUE(actor->getEnemyList()->containsObject(unit(battle, 1, 0)));
}

// Troop units stand in a column in front of each side, generals in a row behind them; three
// attacker generals take the columns 10, 0 and -10.
TEST_F(BattleSceneTest, LaysBothSidesOutOnTheField) {
    Report report;
    report.attackers = "1|107001|285|285|0|100;2|107001|120|120|0|90";
    report.generals = "1|200001|5;2|200002|5;3|200003|5";
    BattleScene* battle = open(report);
    ASSERT_NE(battle, nullptr);
    auto at = [](int col, int row, float dy) {
        HVRBattleGrid* grid = HVRBattleGrid::create(col, row);
        Vec2 point = HVRMathUtils::getPosByGrid(grid);
        return Vec2(point.x, point.y + dy);
    };
    ASSERT_EQ(battle->getAttGenerals()->count(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        auto* general = static_cast<BattleUnit*>(battle->getAttGenerals()->objectAtIndex(i));
        SCOPED_TRACE(i);
        EXPECT_EQ(general->getKind(), 1);
        EXPECT_EQ(general->getHomePoint(), at(10 - 10 * static_cast<int>(i), 30, -30));
    }
    EXPECT_EQ(unit(battle, 0, 0)->getHomePoint(), at(0, 50, 0));
    EXPECT_EQ(unit(battle, 0, 1)->getHomePoint(), at(0, 45, 0));
    EXPECT_EQ(unit(battle, 1, 0)->getHomePoint(), at(0, 100, -30));
    // A defender's soldier starts 20 below its home point, an attacker's 20 above.
    EXPECT_EQ(soldierOf(unit(battle, 1, 0))->getSoldierPosition(), at(0, 100, -50));
    EXPECT_EQ(soldierOf(unit(battle, 0, 0))->getSoldierPosition(), at(0, 50, 20));
    // Generals are not found by position.
    EXPECT_EQ(unit(battle, 0, 2), nullptr);
}

// The replay ends when a side has no troop unit with troops other than towers; the result dialog
// opens 2 s later with the attacker's result word.
TEST_F(BattleSceneTest, EndsWhenASideFallsAndShowsTheResultTwoSecondsLater) {
    const struct {
        std::string defenders;
        int winside;
        bool ends;
        const char* word;
    } cases[] = {
        {"1|107301|500|500|2|100", 0, true, "Victory"},  // a tower alone keeps no side standing
        {"1|107001|0|0|2|100", 1, true, "Fail"},
        {"1|107001|0|0|2|100", 3, true, "Fail"},
        {"1|107001|285|285|2|100", 0, false, ""},
        {"1|107301|500|500|2|100;2|107001|1|1|2|95", 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.defenders + " winside " + std::to_string(c.winside));
        Report report;
        report.defenders = c.defenders;
        report.winside = c.winside;
        BattleScene* battle = open(report, true);
        ASSERT_NE(battle, nullptr);
        run(0.55f);
        EXPECT_EQ(battle->isEnded(), c.ends);
        if (c.ends) {
            EXPECT_EQ(resultDialog(), nullptr);
            run(1.9f);
            EXPECT_EQ(resultDialog(), nullptr);
            run(0.2f);
            ASSERT_NE(resultDialog(), nullptr);
            EXPECT_EQ(resultDialog()->getResultTxt()->getString(), c.word);
        }
        dialogs()->removeAllDialog();
        battle->destory();
    }
}

// With both sides standing when the report runs out, the replay ends five round steps after the
// last round, and "Draw" follows 2 s later.
TEST_F(BattleSceneTest, ADrawEndsFiveStepsAfterTheLastRound) {
    Report report;
    report.winside = 2;
    report.maxRound = 0;
    report.entries = "1_1_1|gj|2_1_1|0|7|36|sh|36";
    BattleScene* battle = open(report);
    ASSERT_NE(battle, nullptr);
    const int rounds = static_cast<int>(battle->getSequenceList()->count());
    steps(battle, rounds + BattleScene::kIdleStepsToEnd - 1);
    battle->checkEnd(0);
    EXPECT_FALSE(battle->isEnded());
    battle->playRoundStep();
    EXPECT_TRUE(battle->isEnded());
    run(2.05f);
    ASSERT_NE(resultDialog(), nullptr);
    EXPECT_EQ(resultDialog()->getResultTxt()->getString(), "Draw");
}

// The result dialog's replay plays the same report again from round 0: the same labels and troop
// lists step by step, and the same end.
TEST_F(BattleSceneTest, AReplayStartsAgainFromRoundZeroWithTheSameRecords) {
    Report report;
    report.defenders = "1|107001|300|300|2|100";
    report.entries = "1_1_1|mv|0|70|2_1_1|1|5;1_1_1|gj|2_1_1|2|1|150|sh|150;1_1_1|gj|2_1_1|3|1|150|sh|150";
    BattleScene* battle = open(report, true);
    ASSERT_NE(battle, nullptr);
    auto play = [&] {
        std::vector<std::string> seen;
        for (int i = 0; i < 200 && !resultDialog(); ++i) {
            run(0.1f);
            // The label and the list keep the last replay's texts until the first round step.
            if (battle->getStep() == 0) continue;
            std::string line = battle->getRoundLabel()->getString();
            for (const std::string& force : forceList(battle)) line += " " + force;
            if (seen.empty() || seen.back() != line) seen.push_back(line);
        }
        return seen;
    };
    const std::vector<std::string> first = play();
    ASSERT_NE(resultDialog(), nullptr);
    ASSERT_GT(first.size(), 3u);
    EXPECT_EQ(first.back().find("round:"), 0u);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kBattleReplayBattle);
    dialogs()->removeAllDialog();
    EXPECT_EQ(battle->getStep(), 0);
    EXPECT_FALSE(battle->isEnded());
    EXPECT_EQ(unit(battle, 1, 0)->getBhero()->getCurrForces(), 300);
    EXPECT_EQ(play(), first);
    EXPECT_NE(resultDialog(), nullptr);
}

// Moves and attacks whose acting or target unit the field does not hold are skipped; the other
// units play on.
TEST_F(BattleSceneTest, EntriesNamingUnitsNotOnTheFieldAreSkipped) {
    Report report;
    report.entries =
        "1_1_1|gj|2_1_9|0|1|36|sh|36;1_1_9|gj|2_1_1|0|1|36|sh|36;2_1_9|gj|1_1_1|0|1|36|sh|36;"
        "1_1_1|mv|0|70|2_1_9|0|5;1_1_9|mv|0|70|2_1_1|0|5;2_1_1|gj|1_1_7|0|1|36|sh|36";
    BattleScene* battle = open(report);
    ASSERT_NE(battle, nullptr);
    steps(battle, 3);
    BattleUnit* attacker = unit(battle, 0, 0);
    BattleUnit* defender = unit(battle, 1, 0);
    EXPECT_EQ(attacker->getEnemyList()->count(), 0u);
    EXPECT_EQ(defender->getEnemyList()->count(), 0u);
    EXPECT_EQ(soldierOf(attacker)->getStatus(), SOLDIER_STAND);
    EXPECT_EQ(attacker->getBhero()->getCurrForces(), 285);
    EXPECT_EQ(forceList(battle).size(), 4u);
}

// An attack links the acting unit to its target; ranged soldiers take the target's as enemies, a
// tower of the defender takes every soldier of the target.
TEST_F(BattleSceneTest, AnAttackLinksTheSoldiersOfRangedUnitsAndTowers) {
    const struct {
        std::string attackers, defenders, entry;
        int side;
        bool soldierLinked;
    } cases[] = {
        {"1|107101|285|285|0|100", "1|107001|285|285|2|100", "1_1_1|gj|2_1_1|0|1|36|sh|36", 0, true},
        {"1|107201|285|285|0|100", "1|107001|285|285|2|100", "1_1_1|gj|2_1_1|0|1|36|sh|36", 0, true},
        {"1|107001|285|285|0|100", "1|107301|285|285|2|100", "2_1_1|gj|1_1_1|0|1|36|sh|36", 1, true},
        {"1|107001|285|285|0|100", "1|107001|285|285|2|100", "1_1_1|gj|2_1_1|0|1|36|sh|36", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attackers + " " + c.defenders + " " + c.entry);
        Report report;
        report.attackers = c.attackers;
        report.defenders = c.defenders;
        report.entries = c.entry;
        BattleScene* battle = open(report);
        ASSERT_NE(battle, nullptr);
        battle->playRoundStep();
        BattleUnit* actor = unit(battle, c.side, 0);
        BattleUnit* target = unit(battle, 1 - c.side, 0);
        EXPECT_TRUE(actor->getEnemyList()->containsObject(target));
        EXPECT_EQ(soldierOf(actor)->getEnemyList()->containsObject(soldierOf(target)), c.soldierLinked);
        EXPECT_EQ(actor->getState(), SOLDIER_ATTACK);
        battle->destory();
    }
}

// A defender of 285 hit for 938, the hit due in round 8 and the attack lasting to round 14: after
// round 8 it has no troops and still stands; at round 14 it falls; the end check then ends the replay.
TEST_F(BattleSceneTest, AUnitFallsWhenItsDamageIsDueWholeNotAtItsFirstHit) {
    Report report;
    report.maxRound = 14;
    report.entries = "1_1_1|gj|2_1_1|2|12|938|sh|938";
    BattleScene* battle = open(report);
    ASSERT_NE(battle, nullptr);
    BattleUnit* defender = unit(battle, 1, 0);
    steps(battle, 7);
    EXPECT_EQ(defender->getBhero()->getCurrForces(), 285);
    battle->playRoundStep();
    EXPECT_EQ(defender->getBhero()->getCurrForces(), 0);
    EXPECT_EQ(defender->getHurtApplied(), 938);
    EXPECT_EQ(defender->getHurtList()->count(), 0u);
    EXPECT_FALSE(soldierOf(defender)->checkSoldierDie());
    steps(battle, 5);
    EXPECT_FALSE(soldierOf(defender)->checkSoldierDie());
    battle->playRoundStep();
    EXPECT_EQ(defender->getStep(), 14);
    EXPECT_TRUE(soldierOf(defender)->checkSoldierDie());
    EXPECT_EQ(battle->getRoundLabel()->getString(), "round:14");
    EXPECT_EQ(forceList(battle).back(), "pos=0,force=0");
    battle->checkEnd(0);
    EXPECT_TRUE(battle->isEnded());
    run(2.05f);
    ASSERT_NE(resultDialog(), nullptr);
    EXPECT_EQ(resultDialog()->getResultTxt()->getString(), "Victory");
}

// A unit of 0 troops has no troops per soldier: an attack's hits, a skill and a trap on it land
// without dividing by it, and its troops stay 0.
TEST_F(BattleSceneTest, AUnitOfNoTroopsTakesHitsSafely) {
    for (const char* entry : {"1_1_1|gj|2_1_1|0|1|938|sh|938", "1_1_1|jn|5001|0|2_1_1|0|250", "xj|0|107900|2_1_1|sh|40"}) {
        SCOPED_TRACE(entry);
        Report report;
        report.defenders = "1|107001|0|0|2|100";
        report.entries = entry;
        BattleScene* battle = open(report);
        ASSERT_NE(battle, nullptr);
        BattleUnit* defender = unit(battle, 1, 0);
        EXPECT_EQ(defender->getForcePerSoldier(), 0.f);
        steps(battle, 9);
        EXPECT_EQ(defender->getBhero()->getCurrForces(), 0);
        EXPECT_EQ(defender->getKilledForce(), 0.f);
        battle->destory();
    }
}


// The back button leaves for the city: the units go, touches stop, and a later replay notice no
// longer rebuilds the field that has left.
TEST_F(BattleSceneTest, TheBackButtonLeavesTheReplayForTheCity) {
    BattleScene* opened = open(Report{}, true);
    ASSERT_NE(opened, nullptr);
    HVRSafeObject<BattleScene> battle(opened);
    EXPECT_TRUE(battle->isTouchEnabled());
    battle->goBackMainScene();
    for (int i = 0; i < 600 && HVRSceneController::getInstance()->getCurrentSceneId() != 1; ++i) step(1.0f / 60);
    EXPECT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), 1);
    EXPECT_EQ(battle->getParent(), nullptr);
    EXPECT_FALSE(battle->isTouchEnabled());
    EXPECT_EQ(battle->getArrAttackers()->count(), 0u);
    EXPECT_EQ(battle->getArrDefenders()->count(), 0u);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kBattleReplayBattle);
    EXPECT_EQ(battle->getArrAttackers()->count(), 0u);
}


// Rounds past the report's last one still broadcast their results, but the label and the troop
// list stay at the last round.
TEST_F(BattleSceneTest, RoundsPastTheLastOneBroadcastWithoutChangingTheTexts) {
    Report report;
    report.maxRound = 8;
    report.entries = "1_1_1|gj|2_1_1|7|1|36|sh|36";
    BattleScene* battle = open(report);
    ASSERT_NE(battle, nullptr);
    ASSERT_EQ(HVRBattleObjectManager::shared()->getMaxRound(), 8);
    ASSERT_EQ(battle->getSequenceList()->count(), 10u);
    PostLog posts({notice::kBattleSequenceIndex});
    std::vector<std::string> labels;
    for (int i = 0; i < 10; ++i) {
        battle->playRoundStep();
        labels.push_back(battle->getRoundLabel()->getString());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"round:1", "round:2", "round:3", "round:4", "round:5", "round:6",
                                                "round:7", "round:8", "round:8", "round:8"}));
    EXPECT_EQ(posts.count(notice::kBattleSequenceIndex), 10);
    EXPECT_FALSE(battle->isEnded());
}

}  // namespace
