#include <gtest/gtest.h>

#include "city/EconomyFixture.h"
#include "command/QueueCommands.h"
#include "controller/HVRGeneralManager.h"

using namespace engine;
using nlohmann::json;

namespace {

class TroopsLineUpTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        data()->marchGeneralMax = 2;
    }
    static HVRGeneralInfo& putGeneral(const std::string& uid, const std::string& generalId) {
        HVRGeneralInfo& general = data()->generals[uid];
        general.uuid = uid;
        general.generalId = generalId;
        return general;
    }
    // The march dialog's fill: every held type free to choose.
    static void fillMarch() {
        for (const auto& entry : data()->soldiers) {
            troops()->availableSoldiers[entry.first] = entry.second.free;
            troops()->freeSnapshot[entry.first] = entry.second.free;
        }
    }
};

TEST_F(TroopsLineUpTest, TheStrongestMarchTakesTheHighestTiersUpToTheRoom) {
    city()->buildingBase[4] = 1000;  // the base march size, no tent building
    EXPECT_EQ(troops()->getMaxSoilder(), 1000);
    putSoldier("107005", 800);      // tier 5, power 5
    putSoldier("107004", 300, 200);  // tier 4, power 4: free and marching count
    putSoldier("107001", 900);      // tier 1: no room left
    EXPECT_FLOAT_EQ(troops()->getMaxPowerOneQueue(), 800 * 5.f + 200 * 4.f);

    putBuilding(427000, 9, 3, "b-tent").para1 = 500;
    data()->effects[8] = 10;
    EXPECT_EQ(troops()->getMaxSoilder(), 1650);  // (500 + 1000) x 1.1
    EXPECT_FLOAT_EQ(troops()->getMaxPowerOneQueue(), 800 * 5.f + 500 * 4.f + 350 * 1.f);
}

TEST_F(TroopsLineUpTest, ChoosingSoldiersKeepsTheGeneralCountInStep) {
    putSoldier("107001", 100);
    putSoldier("107101", 50);
    putSoldier("107201", 10);
    fillMarch();
    // More than is left chooses what is left.
    EXPECT_EQ(troops()->updateTmpBattleData("107001", 150, "107001", ""), 100);
    EXPECT_EQ(troops()->availableSoldiers["107001"], 0);
    EXPECT_EQ(troops()->getSelectedGenerals(), 1);
    EXPECT_EQ(troops()->totalLoad, 1000);
    EXPECT_EQ(troops()->updateTmpBattleData("107001", 40, "107001", ""), 40);
    EXPECT_EQ(troops()->availableSoldiers["107001"], 60);
    EXPECT_EQ(troops()->getSelectedGenerals(), 1);
    EXPECT_EQ(troops()->updateTmpBattleData("107101", 5, "107101", ""), 5);
    EXPECT_EQ(troops()->getSelectedGenerals(), 2);
    EXPECT_TRUE(troops()->isFullHero());

    // The limit is reached: the third type is refused and stays unchosen, so the counts agree.
    EXPECT_EQ(troops()->updateTmpBattleData("107201", 10, "107201", ""), 0);
    EXPECT_EQ(troops()->availableSoldiers["107201"], 10);
    EXPECT_EQ(troops()->getSelectedGenerals(), 2);
    // The wall's line-up: a refused general selection is undone too.
    troops()->updateTmpDefenceHeroData("gen-1", 1);
    EXPECT_EQ(troops()->defenceEdits["gen-1"], 0);
    EXPECT_EQ(troops()->getSelectedGenerals(), 2);
    // Lowering a type to 0 gives its selection back; a negative count chooses none.
    EXPECT_EQ(troops()->updateTmpBattleData("107101", -3, "107101", ""), 0);
    EXPECT_EQ(troops()->availableSoldiers["107101"], 50);
    EXPECT_EQ(troops()->getSelectedGenerals(), 1);
    EXPECT_EQ(troops()->updateTmpBattleData("107201", 10, "107201", ""), 10);
    EXPECT_EQ(troops()->getSelectedGenerals(), 2);

    troops()->changeArrTime();
    EXPECT_EQ(troops()->marchSpeed, 0);  // 107201 has no speed
    troops()->updateTmpBattleData("107201", 0, "107201", "");
    troops()->changeArrTime();
    EXPECT_EQ(troops()->marchSpeed, 30);
    EXPECT_GE(posts.count(notice::kTroopsSoldierUpdate), 7);
    EXPECT_EQ(posts.count(notice::kTroopsTime), 2);

}

TEST_F(TroopsLineUpTest, ASentMarchMovesItsSoldiersOnceAndFreesItsGeneralPlaces) {
    putSoldier("107001", 100);
    putSoldier("107101", 50, 5);
    fillMarch();
    troops()->updateTmpBattleData("107001", 30, "107001", "");
    troops()->generalSlots[0] = "gen-1";
    troops()->generalSlots[1] = "";
    HVRGeneralManager::getInstance()->generalPlaces = {{1, "gen-2"}, {2, "gen-1"}, {3, "gen-1"}};
    data()->heroes["h-1"].heroStatus = 1;

    troops()->retSaveBattle("h-1");  // before the save: nothing
    EXPECT_EQ(data()->soldiers.at("107001").free, 100);

    Dictionary* line = troops()->saveBattle();
    EXPECT_EQ(line->count(), 1u);
    EXPECT_EQ(HVRDictReader::getInt(line, "107001"), 30);
    EXPECT_EQ(troops()->chosenTotal, 30);
    troops()->retSaveBattle("h-1");
    EXPECT_EQ(data()->soldiers.at("107001").free, 70);
    EXPECT_EQ(data()->soldiers.at("107001").march, 30);
    EXPECT_EQ(data()->soldiers.at("107101").march, 5);
    EXPECT_EQ(data()->heroes.at("h-1").heroStatus, 3);
    EXPECT_EQ(HVRGeneralManager::getInstance()->generalPlaces,
              (std::map<int, std::string>{{1, "gen-2"}, {2, ""}, {3, "gen-1"}}));
    troops()->retSaveBattle("h-1");  // a second march push changes nothing
    EXPECT_EQ(data()->soldiers.at("107001").free, 70);
}

TEST_F(TroopsLineUpTest, TheWallLineUpGoesOutWithoutReservedNames) {
    HVRGeneralInfo& archer = putGeneral("gen-1", "g-archer");
    HVRGeneralInfo& footman = putGeneral("gen-2", "g-footman");
    footman.defending = true;
    troops()->defenceEdits = {{"gen-1", 1}, {"gen-2", 0}, {"cmdBaseTime", 1}, {"autoType", 1}};
    EXPECT_TRUE(troops()->saveDefence(1, true));
    EXPECT_EQ(troops()->lastDefenceText, "autoType:0|cmdBaseTime:0|gen-1:0");
    EXPECT_TRUE(archer.defending);
    EXPECT_FALSE(footman.defending);
    ASSERT_EQ(sentNames(), std::vector<std::string>{"wall.defence"});
    Dictionary* params = sent()[0]->getData();
    EXPECT_EQ(HVRDictReader::getInt(params, "gen-1"), 0);
    EXPECT_EQ(HVRDictReader::getInt(params, "autoType"), 1);       // the command's own value
    EXPECT_NE(HVRDictReader::getString(params, "cmdBaseTime"), "0");  // the send time, untouched

    // The reply: an error keeps the table; the saved line-up replaces it and says so.
    troops()->wallDefence = {{"gen-2", 4}};
    troops()->retSaveDefence(cityDict({{"errorCode", "E1"}, {"defense", {{"gen-1", "9"}}}}));
    EXPECT_EQ(notices(), std::vector<std::string>{"The wall line-up failed"});
    EXPECT_EQ(troops()->wallDefence, (std::map<std::string, int>{{"gen-2", 4}}));
    dialogs()->removeAllDialog();
    troops()->retSaveDefence(cityDict({{"defense", "not a dictionary"}}));
    EXPECT_EQ(troops()->wallDefence, (std::map<std::string, int>{{"gen-2", 4}}));
    troops()->retSaveDefence(cityDict({{"defense", {{"gen-1", "9"}}}}));
    EXPECT_EQ(troops()->wallDefence, (std::map<std::string, int>{{"gen-1", 9}}));
    EXPECT_EQ(notices(), std::vector<std::string>{"The wall line-up is saved"});

    // The defence types: the source plus the soldier type of every defending general.
    troops()->defenceTypeSource = {{"300001", 2}};
    troops()->makeCurDefenceSoldiersType();
    EXPECT_EQ(troops()->defenceTypes, (std::map<std::string, int>{{"107101", 0}, {"300001", 2}}));
}

TEST_F(TroopsLineUpTest, TheServersChoiceOfTheWall) {
    // No defence generals: switching on asks the server.
    EXPECT_TRUE(troops()->saveAutoDefence(1));
    EXPECT_EQ(sentNames(), std::vector<std::string>{"wall.auto.def"});
    EXPECT_EQ(troops()->autoWallType, 1);
    troops()->defenceEdits = {{"gen-1", 0}, {"gen-2", 1}};
    troops()->retSaveAutoDefence(cityDict({{"defense", {{"gen-1", "30"}}}}));
    EXPECT_EQ(troops()->wallDefence, (std::map<std::string, int>{{"gen-1", 30}}));
    EXPECT_EQ(troops()->defenceGenerals, (std::map<std::string, int>{{"gen-1", 30}}));
    EXPECT_EQ(troops()->defenceEdits, (std::map<std::string, int>{{"gen-1", 1}, {"gen-2", 0}}));
    EXPECT_EQ(troops()->getSelectedGenerals(), 1);

    // Switching off once.
    clearSent();
    EXPECT_TRUE(troops()->saveAutoDefence(0));
    EXPECT_EQ(sentNames(), std::vector<std::string>{"wall.auto.def"});
    EXPECT_EQ(HVRDictReader::getInt(sent()[0]->getData(), "autoType"), 0);
    EXPECT_EQ(troops()->autoWallType, 0);
    EXPECT_EQ(troops()->autoSwitch, 0);
    // With automatic defence off a server line-up is not taken.
    troops()->retSaveAutoDefence(cityDict({{"defense", {{"gen-2", "5"}}}}));
    EXPECT_EQ(troops()->wallDefence, (std::map<std::string, int>{{"gen-1", 30}}));

    // Login and push: the push marks its generals as defending; a "defense" of the wrong kind
    // changes nothing, a missing one empties the wall.
    HVRGeneralInfo& archer = putGeneral("gen-1", "g-archer");
    troops()->initDefenceData(cityDict({{"gen-3", "8"}}));
    EXPECT_EQ(troops()->wallDefence, (std::map<std::string, int>{{"gen-3", 8}}));
    EXPECT_TRUE(troops()->defenceGenerals.empty());  // automatic defence is off
    troops()->pushDefenceData(cityDict({{"defense", {{"gen-1", "12"}, {"bad", {{"x", "1"}}}}}}));
    EXPECT_EQ(troops()->wallDefence, (std::map<std::string, int>{{"gen-1", 12}}));
    EXPECT_EQ(troops()->defenceGenerals, (std::map<std::string, int>{{"gen-1", 1}}));
    EXPECT_TRUE(archer.defending);
    troops()->pushDefenceData(cityDict({{"defense", "12"}}));
    EXPECT_EQ(troops()->wallDefence.size(), 1u);
    troops()->pushDefenceData(cityDict({{"other", "1"}}));
    EXPECT_TRUE(troops()->wallDefence.empty());
}

TEST_F(TroopsLineUpTest, GeneralsWithSoldiersFirst) {
    putGeneral("gen-a", "g-archer");   // leads 107101
    putGeneral("gen-f", "g-footman");  // leads 107001
    putGeneral("gen-x", "g-archer");
    troops()->freeSnapshot = {{"107001", 5}, {"107101", 0}};
    std::vector<std::string> order{"gen-a", "gen-x", "gen-f"};
    troops()->sortByIsHaveArmy(order, false);
    EXPECT_EQ(order, (std::vector<std::string>{"gen-f", "gen-x", "gen-a"}));
    troops()->sortByIsHaveArmy(order, true);
    EXPECT_EQ(order, (std::vector<std::string>{"gen-a", "gen-x", "gen-f"}));

    troops()->chosenSoldiers = {{"gen-a", 3}};
    troops()->wallDefence = {{"gen-a", 1}};
    EXPECT_TRUE(troops()->isHaveDefHeroInBattle());
}

}  // namespace
