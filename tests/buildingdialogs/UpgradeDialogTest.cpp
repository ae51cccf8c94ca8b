// The upgrade dialog: its rows, prices, build time, buttons and what the next level brings.
#include <gtest/gtest.h>

#include "Ext/HVRCommonUtils.h"
#include "buildingdialogs/UpgradeFixture.h"
#include "view/dialog/HVRBuyResConfirmDlg.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;

namespace {

// Adds nothing to the shared fixture. These tests write a building, its costs and the owned stock
// into the shared tables, create the dialog from the building's key and read its rows, labels and
// buttons straight away. What a case depends on therefore has to be in the tables before create is
// called.
class UpgradeDialogTest : public UpgradeTest {};

// Each requirement that parses becomes one row. The lowest sits at 25 and the next ones 46 higher
// each, and the list is 46 times the row count plus 2 high. Six rows end at 25 + 5 * 46 = 255 and
// give 6 * 46 + 2 = 278, one row gives 48 and an empty list gives 2.
TEST_F(UpgradeDialogTest, RowsStackUpFromTheBottomAndTheListIsAsHighAsTheyAre) {
    struct Case {
        const char* name;
        int stone, iron, food, wood;
        // Entries are written as id;number and joined by a bar. In the last case 200001 has no
        // count, x is not an id, -4 is not a usable count and the prerequisite 400000 names no
        // level, so none of the four makes a row.
        const char* items;
        const char* buildings;
        bool queueBusy;
        std::vector<float> ys;
        float height;
        // Row types in the same order as ys, from the bottom up: 0 a resource, 1 an item, 2 a
        // prerequisite building, 3 the busy queue.
        std::vector<int> kinds;
    } cases[] = {
        {"four resources, an item, a prerequisite", 500, 300, 200, 100, "200001;3", "400000;1", false,
         {25, 71, 117, 163, 209, 255}, 278, {0, 0, 0, 0, 1, 2}},
        {"only the busy queue", 0, 0, 0, 0, "", "", true, {25}, 48, {3}},
        {"nothing", 0, 0, 0, 0, "", "", false, {}, 2, {}},
        {"a bad item entry and a bad prerequisite are skipped", 0, 0, 0, 0, "200001|x;2|200001;-4", "400000", false,
         {}, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putBuilding(400000, 0, 3);
        // The reference is to the record in the city table, so costs written through it are the
        // ones the dialog finds. Putting the building again also replaces the record of the case
        // before, so no cost carries over.
        HVRFunBuildInfo& quarry = putBuilding(412000, 20, 3);
        quarry.stone = c.stone;
        quarry.iron = c.iron;
        quarry.food = c.food;
        quarry.wood = c.wood;
        quarry.item = c.items;
        quarry.building = c.buildings;
        // The job holding the queue belongs to the main building at position 0, not to the quarry
        // being upgraded.
        if (c.queueBusy) putQueue(1101, kNow + 600, std::to_string(400000000));
        HVRUpgradeBuildingDlg* dialog = HVRUpgradeBuildingDlg::create(quarry.key, 0);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(rowHeights(dialog), c.ys);
        std::vector<int> kinds;
        for (UpgradeCell* row : dialog->getRows()) {
            kinds.push_back(row->getType());
            EXPECT_FLOAT_EQ(row->getPositionX(), 30);
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_FLOAT_EQ(dialog->getScrollView()->getContainerSize().height, c.height);
        // The list frame is 300 high: never scrolled with these few rows.
        EXPECT_FALSE(dialog->getScrollView()->isTouchEnabled());
        // The grey button stands in for the upgrade button while the queue is busy, so exactly one
        // of the two is visible.
        EXPECT_EQ(dialog->getGreyButton()->isVisible(), c.queueBusy);
        EXPECT_EQ(dialog->getUpButton()->isVisible(), !c.queueBusy);
        // Frees the queue again; otherwise the cases after the busy one would get a queue row too.
        putQueue(1101, 0, "");
    }
}

// The gold for a shortfall is the price of the missing amount, not of the whole cost. With 200 of
// 500 stone owned, 300 are missing, and at a tenth each that is 30 gold. With one of three items
// owned, two are missing at 20 each, which is 40. Both together make 70.
TEST_F(UpgradeDialogTest, ShortfallsArePricedAndRecorded) {
    struct Case {
        const char* name;
        int stoneCost, stoneOwned, itemCount, itemsOwned;
        int lackStone, resGold;
    } cases[] = {
        {"stone short by 300", 500, 200, 0, 0, 300, 30},
        {"stone enough", 500, 500, 0, 0, 0, 0},
        {"two of three items missing at 20", 0, 0, 3, 1, 0, 40},
        {"both", 500, 200, 3, 1, 300, 70},
        {"items owned", 0, 0, 3, 3, 0, 0},
    };
    // The price of 20 holds for the whole test; the cases below change only the owned count.
    putItem(200001, 20, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setStock(0, c.stoneOwned, 0, 0);
        HVRToolController::getInstance()->getToolInfoById(200001)->setCNT(c.itemsOwned);
        HVRFunBuildInfo& quarry = putBuilding(412000, 20, 3);
        quarry.stone = c.stoneCost;
        // An empty string means the upgrade needs no item, which differs from an entry with a
        // count of zero.
        quarry.item = c.itemCount ? "200001;" + std::to_string(c.itemCount) : "";
        quarry.time = 60;
        HVRUpgradeBuildingDlg* dialog = HVRUpgradeBuildingDlg::create(quarry.key, 0);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getLackStone(), c.lackStone);
        EXPECT_EQ(dialog->getResGold(), c.resGold);
        if (c.lackStone) {
            // Takes the 40 gold for the two missing items out of the total, so what remains must
            // be the price function's own answer for 300 stone. Type 1 is stone. A new case with
            // another stone shortfall or item shortfall would need other numbers here.
            EXPECT_EQ(c.resGold - (c.itemCount ? 40 : 0), HVRCommonUtils::getResGlodByType(1, 300));
        }
        // The instant price holds the time's price and the shortfall's.
        EXPECT_EQ(dialog->getInstantGold(), HVRCommonUtils::getGoldByTime(60) + c.resGold);
        // The button shows the bare number, without a unit or separators.
        EXPECT_EQ(label(dialog->getMember("m_inBtnGoldNum")), std::to_string(dialog->getInstantGold()));
        // Missing resources and items never stop the start.
        EXPECT_TRUE(dialog->getUpButton()->isEnabled());
        EXPECT_TRUE(dialog->getInstantButton()->isEnabled());
    }
}

// The bonus is a percentage that divides the time instead of being subtracted from it. 3600 at 25
// gives 3600 / 1.25 = 2880, where subtracting would give 2700. 1000 at 30 gives 769.23, and the
// fraction is dropped.
TEST_F(UpgradeDialogTest, TheBuildTimeTakesTheBuildSpeedBonusTruncated) {
    struct Case {
        int time;
        float bonus;
        int expected;
    } cases[] = {{3600, 25, 2880}, {3600, 0, 3600}, {1000, 30, 769}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.time) + " at " + std::to_string(c.bonus));
        // Effect 68 is the build speed bonus the dialog reads. It has to be set before create,
        // because the build time is checked directly afterwards.
        data()->effects[68] = c.bonus;
        HVRFunBuildInfo& quarry = putBuilding(412000, 20, 3);
        quarry.time = c.time;
        HVRUpgradeBuildingDlg* dialog = HVRUpgradeBuildingDlg::create(quarry.key, 0);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getBuildTime(), c.expected);
    }
}

// A prerequisite of 400000;4 asks for a main building of level 4 or higher: 5 passes, 3 fails, and
// having none counts as failing. A key without a record still yields a dialog, but one whose two
// start buttons are disabled.
TEST_F(UpgradeDialogTest, NoStartWithoutTheBuildingOrWithAnUnmetPrerequisite) {
    struct Case {
        const char* name;
        int mainLevel;      // 0: no main building
        bool inTable;       // the upgraded building is in the city table
        bool enabled;
    } cases[] = {
        {"prerequisite met", 5, true, true},
        {"prerequisite unmet", 3, true, false},
        {"prerequisite type absent", 0, true, false},
        {"a key the table lacks", 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the city table for each case, so the case without a main building does not find
        // the one an earlier case put there.
        data()->buildings.clear();
        if (c.mainLevel) putBuilding(400000, 0, c.mainLevel);
        // No case puts a building under this key, so it stands for an unknown one unless the
        // branch below replaces it.
        int key = 412000077;
        if (c.inTable) {
            HVRFunBuildInfo& quarry = putBuilding(412000, 20, 3);
            quarry.building = "400000;4";
            key = quarry.key;
        }
        HVRUpgradeBuildingDlg* dialog = HVRUpgradeBuildingDlg::create(key, 0);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getUpButton()->isEnabled(), c.enabled);
        EXPECT_EQ(dialog->getInstantButton()->isEnabled(), c.enabled);
        // The guide can point at the button only when a start is possible; otherwise the lookup
        // gives null.
        EXPECT_EQ(dialog->getGuideNode(412000) != nullptr, c.enabled && c.inTable);
        // A tap with no start allowed sends nothing.
        dialog->onCreateOrUpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        dialog->onInstantClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        // Only the disabled cases are checked, since in the enabled one the taps may really start
        // the upgrade.
        if (!c.enabled) {
            EXPECT_EQ(sentNames(), std::vector<std::string>{});
        }
        // Clears whatever the enabled case's taps opened or queued, so that the next case's
        // command list holds its own commands only.
        dialogs()->removeAllDialog();
        HVRNetController::purgeShared();
    }
}

// The next level's values are one comma-separated list matched to the parameters by place,
// counting from 1. The increase is the difference: 1500 - 1200 gives +300 and 60000 - 50000 gives
// +10000.
TEST_F(UpgradeDialogTest, TheParameterListShowsTheNextLevelsIncreases) {
    HVRFunBuildInfo& quarry = putBuilding(412000, 20, 3);
    quarry.paraTexts = {{1, "1200"}, {2, "50000"}};
    quarry.nextLevelParas = "1500,60000";
    HVRUpgradeBuildingDlg* dialog = HVRUpgradeBuildingDlg::create(quarry.key, 0);
    ASSERT_NE(dialog, nullptr);
    struct Row {
        const char* node;
        const char* name;
        const char* value;
        const char* increase;
        const char* nameText;
        const char* valueText;
        const char* increaseText;
        // The last row stands at 0 and the one before it 45 higher.
        float y;
    } rows[] = {{"m_para1Node", "m_para1Name", "m_para1Num", "m_next1Num", "Output", "1200", "+300", 45},
                {"m_para2Node", "m_para2Name", "m_para2Num", "m_next2Num", "Capacity", "50000", "+10000", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.node);
        EXPECT_TRUE(dialog->getMember(row.node)->isVisible());
        EXPECT_FLOAT_EQ(dialog->getMember(row.node)->getPositionY(), row.y);
        EXPECT_EQ(label(dialog->getMember(row.name)), row.nameText);
        EXPECT_EQ(label(dialog->getMember(row.value)), row.valueText);
        // The list prints the increase in full, while the info lines checked below run the same
        // number through ITOA_K.
        EXPECT_EQ(label(dialog->getMember(row.increase)), row.increaseText);
    }
    // Only two parameters have texts, so the other two rows of the layout stay hidden.
    EXPECT_FALSE(dialog->getMember("m_para3Node")->isVisible());
    EXPECT_FALSE(dialog->getMember("m_para4Node")->isVisible());
    // The info lines: the output and its increase, the capacity's in the short form.
    EXPECT_EQ(label(dialog->getMember("m_text1")), HVRCommonUtils::ITOA_K(1200.0));
    EXPECT_EQ(label(dialog->getMember("m_text2")), std::string("+") + HVRCommonUtils::ITOA_K(300.0));
    EXPECT_EQ(label(dialog->getMember("m_labeltext32")), std::string("+") + HVRCommonUtils::ITOA_K(10000.0));
    // The quarry has no troops to unlock, so the unlock message stays empty.
    EXPECT_EQ(label(dialog->getMember("m_nextMsgLabel")), "");
}

// Filling the info lines shifts the nodes, and each shift must be measured from the layout height.
// Adding it to the current height instead would move the nodes a little further with every
// refresh.
TEST_F(UpgradeDialogTest, InfoLinesMoveFromTheirLayoutHeightsEachTimeTheyAreFilled) {
    HVRFunBuildInfo& quarry = putBuilding(412000, 20, 3);
    quarry.paraTexts = {{1, "10"}, {2, "20"}};
    quarry.nextLevelParas = "11,21";
    HVRUpgradeBuildingDlg* dialog = HVRUpgradeBuildingDlg::create(quarry.key, 0);
    ASSERT_NE(dialog, nullptr);
    // These heights already include the shift from the fill done during creation, so the two
    // refreshes below have to land on the same values.
    const float first = dialog->getMember("m_node1")->getPositionY();
    const float third = dialog->getMember("m_node3")->getPositionY();
    dialog->updateInfo(nullptr);
    dialog->updateInfo(nullptr);
    EXPECT_FLOAT_EQ(dialog->getMember("m_node1")->getPositionY(), first);
    EXPECT_FLOAT_EQ(dialog->getMember("m_node3")->getPositionY(), third);
}

// Iron and stone lines appear once the main building reaches their level, and the limit itself
// counts: level 10 already shows iron. Wood and food are shown at any of these levels, so the list
// has 2, 3 and then 4 rows. The info nodes are shifted differently for each combination.
TEST_F(UpgradeDialogTest, TheDepotShowsIronAndStoneLinesFromTheirMainLevelsEachPlacementFromTheLayout) {
    city()->buildingBase[2] = 10;  // iron from main level 10
    city()->buildingBase[3] = 15;  // stone from main level 15
    struct Case {
        int mainLevel;
        bool iron, stone;
        float dy1, dy2, dy3, dy4;
        int paraRows;
    } cases[] = {
        {5, false, false, 65, 0, 30, 0, 2},
        {10, true, false, 0, 0, -80, 0, 3},
        {20, true, true, 0, -30, 0, 0, 4},
    };
    // Kept outside the loop because the first case fills it and the later ones compare against it.
    // The level 5 case must therefore stay first in the table.
    float base[4] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mainLevel);
        putBuilding(400000, 0, c.mainLevel);
        HVRFunBuildInfo& depot = putBuilding(404000, 5, 2);
        depot.paraTexts = {{1, "100"}, {2, "200"}, {3, "300"}, {4, "400"}};
        depot.nextLevelParas = "110,220,330,440";
        HVRUpgradeBuildingDlg* dialog = HVRUpgradeBuildingDlg::create(depot.key, 0);
        ASSERT_NE(dialog, nullptr);
        const char* nodes[4] = {"m_node1", "m_node2", "m_node3", "m_node4"};
        if (c.mainLevel == 5) {
            // The layout heights, read back from the first placement.
            base[0] = dialog->getMember("m_node1")->getPositionY() - 65;
            base[1] = dialog->getMember("m_node2")->getPositionY();
            base[2] = dialog->getMember("m_node3")->getPositionY() - 30;
            base[3] = dialog->getMember("m_node4")->getPositionY();
        }
        const float dy[4] = {c.dy1, c.dy2, c.dy3, c.dy4};
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(dialog->getMember(nodes[i])->getPositionY(), base[i] + dy[i]) << i;
        // The fourth node is the iron line and the second is the stone line.
        EXPECT_EQ(dialog->getMember("m_node4")->isVisible(), c.iron);
        EXPECT_EQ(dialog->getMember("m_node2")->isVisible(), c.stone);
        EXPECT_EQ(label(dialog->getMember("m_labeltext31")), HVRCommonUtils::ITOA_K(400.0)) << "food is P4";
        int rows = 0;
        for (const char* row : {"m_para1Node", "m_para2Node", "m_para3Node", "m_para4Node"})
            rows += dialog->getMember(row)->isVisible() ? 1 : 0;
        EXPECT_EQ(rows, c.paraRows);
        // Food is the second row in every case, although its value is the fourth parameter; iron
        // and stone are listed after it.
        EXPECT_EQ(label(dialog->getMember("m_para2Name")), "Food");
    }
}

// The cafeteria's second parameter is in seconds and is shown in hours: 7200 becomes 2, and the
// step to 10800 becomes +1. A training building names the troop with the lowest unlock level above
// its current one.
TEST_F(UpgradeDialogTest, TheCafeteriaCountsHoursAndATrainingBuildingNamesItsNextUnlock) {
    HVRFunBuildInfo& cafeteria = putBuilding(460000, 15, 2);
    cafeteria.paraTexts = {{1, "5"}, {2, "7200"}, {3, "9"}};
    cafeteria.nextLevelParas = "6,10800,10";
    HVRUpgradeBuildingDlg* dialog = HVRUpgradeBuildingDlg::create(cafeteria.key, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(label(dialog->getMember("m_labeltext31")), HVRCommonUtils::ITOA_K(2.0));
    EXPECT_EQ(label(dialog->getMember("m_labeltext32")), std::string("+") + HVRCommonUtils::ITOA_K(1.0));

    struct Case {
        // Entries are level;troop. At level 4 the first case skips 3 as reached and prefers 5 to
        // 9, although 9 is listed earlier. In the second case level 4 itself is already reached,
        // so nothing is left. The third has no complete entry.
        const char* openArms;
        int level;
        bool unlock;
    } cases[] = {{"3;107002|9;107003|5;107001", 4, true}, {"3;107002|4;107001", 4, false}, {"x|5", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.openArms);
        HVRFunBuildInfo& barracks = putBuilding(423000, 6, c.level);
        barracks.openArms = c.openArms;
        HVRUpgradeBuildingDlg* training = HVRUpgradeBuildingDlg::create(barracks.key, 0);
        ASSERT_NE(training, nullptr);
        // The icon, its frame and the message appear and vanish together.
        EXPECT_EQ(training->getMember("m_iconNode")->isVisible(), c.unlock);
        EXPECT_EQ(training->getMember("m_kuang")->isVisible(), c.unlock);
        EXPECT_EQ(label(training->getMember("m_nextMsgLabel")).empty(), !c.unlock);
        if (c.unlock) {
            EXPECT_EQ(label(training->getMember("m_nextMsgLabel")), "Unlocks at 5: Rifleman");
            EXPECT_EQ(training->getMember("m_iconNode")->getChildrenCount(), 3u);
        }
    }
}

}  // namespace
