// The requirement rows on their own, the open tile dialog and the reading of a level text.
#include <gtest/gtest.h>

#include "Ext/HVRCommonUtils.h"
#include "buildingdialogs/UpgradeFixture.h"
#include "command/CommandBase.h"
#include "model/HVRBigTileInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRLevelInformation.h"
#include "view/dialog/activity/HVROpenTileDlg.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// Follows a requirement row from its smallest part up to the dialogs that use it: the splitting of
// a level text, the text a row shows, a row alone in the scene, and rows inside the upgrade and
// open tile dialogs. The tests write stock, items, buildings and queues into the shared game data,
// build a row or dialog from them and move time on with step(). A row that becomes met, or whose
// queue ends, posts kRefreshBuildUpgrade, and the upgrade dialog then makes its rows again, so
// several tests count that notice.
class RowsAndTilesTest : public UpgradeTest {};

// The text splits at "|" into rows, ";" into columns, "*" into items and "," into parts, all
// counted from 0. In the second case row 2, column 1 is "k1,20*k2,5,6", its item 1 is "k2,5,6" and
// part 2 of that is "6".
TEST(LevelInformationTest, RowsColumnsItemsAndPartsDropEmptyPieces) {
    struct Case {
        const char* text;
        size_t rows;
        size_t row, column, item, part;
        // An index past the end at any depth gives an empty string, so a caller can't tell a
        // lacking piece from an empty text.
        const char* expected;
    } cases[] = {
        {"", 0, 0, 0, 0, 0, ""},
        {"lv;atk|1;k1,10|2;k1,20*k2,5,6", 3, 2, 1, 1, 2, "6"},
        {"lv;atk|1;k1,10|2;k1,20*k2,5,6", 3, 1, 1, 0, 1, "10"},
        {"||lv;;atk||1;k1,,10|", 2, 1, 1, 0, 1, "10"},   // doubled and outer separators count for nothing
        {"lv;atk|1;k1,10", 2, 1, 2, 0, 0, ""},           // a column the row lacks
        {"lv;atk|1;k1,10", 2, 5, 0, 0, 0, ""},           // a row the text lacks
        {"lv;atk|1;**k1,10**", 2, 1, 1, 0, 0, "k1"},
        {"|;|*|,", 3, 0, 0, 0, 0, ""},                   // rows without a column still count as rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const HVRLevelInformation info(c.text);
        EXPECT_EQ(info.rowCount(), c.rows);
        EXPECT_EQ(info.part(c.row, c.column, c.item, c.part), c.expected);
    }
    // Row 1 holds the columns "1", "x,1" and "y,2". Column 2 therefore gives the parts y and 2,
    // and column 3 gives an item without parts.
    const HVRLevelInformation info("a;b;c|1;x,1;y,2");
    EXPECT_EQ(info.columnCount(0), 3u);
    EXPECT_EQ(info.columnCount(9), 0u);
    EXPECT_EQ(info.firstItem(1, 2), (HVRLevelInformation::Item{"y", "2"}));
    EXPECT_TRUE(info.firstItem(1, 3).empty());
}

// A mark is "#" with six hex digits in either case. "#GG0000Busy" stays whole because G is no hex
// digit, a mark alone leaves an empty text, and a text of bytes above 0x7f passes unchanged.
TEST(UpgradeCellTextTest, OnlyALeadingColourMarkIsCut) {
    const std::pair<const char*, const char*> cases[] = {
        {"#FF0000No free builder", "No free builder"},
        {"#00ff00", ""},
        {"Short", "Short"},
        {"#GG0000Busy", "#GG0000Busy"},
        {"\xe5\xbb\xba\xe9\x80\xa0\xe9\x98\x9f\xe5\x88\x97", "\xe5\xbb\xba\xe9\x80\xa0\xe9\x98\x9f\xe5\x88\x97"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(UpgradeCell::withoutColourMark(c.first), c.second) << c.first;
}

TEST_F(RowsAndTilesTest, AResourceRowFlipsOnceWhenTheStockReachesItsNeed) {
    setStock(0, 1200, 0, 0);
    UpgradeCell* row = UpgradeCell::create(UpgradeCell::kResource, 1, 1500, false);
    ASSERT_NE(row, nullptr);
    // The row must be in the running scene before the steps below, since a node outside it gets no
    // scheduled calls.
    scene()->addChild(row);
    EXPECT_FALSE(row->isOk());
    EXPECT_EQ(row->getValueLabel()->getString(), "1,500");
    EXPECT_EQ(row->getValueLabel()->getColor(), Color3B(255, 0, 0));
    EXPECT_TRUE(row->getNoMark()->isVisible());
    EXPECT_TRUE(row->getHintSprite()->isVisible());
    EXPECT_TRUE(row->getButton()->isVisible());
    step(1.0f, 2);
    EXPECT_EQ(posts.count(notice::kRefreshBuildUpgrade), 0);
    // The stock is written straight into the data and nothing announces it, so the row has to
    // notice the change by itself during a step.
    data()->resources.stone = 1500;
    step(1.0f, 3);
    EXPECT_TRUE(row->isOk());
    EXPECT_EQ(row->getValueLabel()->getColor(), Color3B::WHITE);
    // Three steps ran but one notice is expected: it belongs to the change from unmet to met, not
    // to each look at the stock.
    EXPECT_EQ(posts.count(notice::kRefreshBuildUpgrade), 1);
}

TEST_F(RowsAndTilesTest, AQueueRowThatEndsLeavesAndItsDialogLaysItsRowsOutAgain) {
    putBuilding(400000, 0, 3);
    putQueue(1101, kNow + 3, "400000000");
    HVRFunBuildInfo& quarry = putBuilding(412000, 20, 3);
    quarry.stone = 10;
    HVRUpgradeBuildingDlg* dialog = HVRUpgradeBuildingDlg::create(quarry.key, 0);
    ASSERT_NE(dialog, nullptr);
    dialogs()->addDialogInView(dialog, true);
    std::vector<UpgradeCell*> rows = dialog->getRows();
    ASSERT_EQ(rows.size(), 2u);
    // Holds a reference, because the dialog drops this row later and the test still asks for its
    // parent.
    HVRSafeObject<UpgradeCell> queueRow(rows[1]);
    EXPECT_EQ(queueRow->getType(), UpgradeCell::kQueue);
    EXPECT_EQ(queueRow->getLeftTime(), 3);
    EXPECT_EQ(queueRow->getBtnLabel()->getString(), "Speed up");
    EXPECT_FALSE(dialog->getUpButton()->isVisible());
    // Both the device clock and the world time move to the end of the queue, so the time left is 0
    // by either of them.
    HVRClock::setDeviceTime(kNow + 3);
    data()->setWorldTime(kNow + 3, 0);
    step(1.0f, 4);
    EXPECT_EQ(queueRow->getParent(), nullptr);
    EXPECT_EQ(posts.count(notice::kRefreshBuildUpgrade), 1);
    // The dialog rebuilt its rows: only the stone row, and the start button is back.
    ASSERT_EQ(dialog->getRows().size(), 1u);
    EXPECT_EQ(dialog->getRows()[0]->getType(), UpgradeCell::kResource);
    EXPECT_TRUE(dialog->getUpButton()->isVisible());
}

TEST_F(RowsAndTilesTest, AStockThatCoversARowMakesTheDialogRecomputeItsRowsAndPrice) {
    setStock(0, 1200, 0, 0);
    HVRFunBuildInfo& quarry = putBuilding(412000, 20, 3);
    quarry.stone = 1500;
    HVRUpgradeBuildingDlg* dialog = HVRUpgradeBuildingDlg::create(quarry.key, 0);
    ASSERT_NE(dialog, nullptr);
    dialogs()->addDialogInView(dialog, true);
    // The need of 1500 less the stock of 1200 leaves 300 to be bought with gold.
    EXPECT_EQ(dialog->getLackStone(), 300);
    EXPECT_GT(dialog->getResGold(), 0);
    // Kept only as an address to compare. The dialog may free this row when it makes new ones, so
    // nothing may be read through it after the steps.
    const UpgradeCell* before = dialog->getRows().at(0);
    data()->resources.stone = 1500;
    step(1.0f, 2);
    ASSERT_EQ(dialog->getRows().size(), 1u);
    EXPECT_NE(dialog->getRows()[0], before) << "the rows were made again";
    EXPECT_TRUE(dialog->getRows()[0]->isOk());
    EXPECT_EQ(dialog->getLackStone(), 0);
    EXPECT_EQ(dialog->getResGold(), 0);
}

TEST_F(RowsAndTilesTest, AnItemRowShowsOwnedOverNeeded) {
    putItem(200001, 20, 1);
    UpgradeCell* row = UpgradeCell::create(UpgradeCell::kItem, 200001, 3, false);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->isOk());
    EXPECT_EQ(row->getValueLabel()->getString(), "1");
    EXPECT_EQ(row->getValue2Label()->getString(), "/3");
    EXPECT_TRUE(row->getButton()->isVisible());
    HVRToolController::getInstance()->getToolInfoById(200001)->setCNT(3);
    // This row is in no scene, so no step reaches it and refresh() has to be called by hand to
    // take in the new count.
    row->refresh();
    EXPECT_TRUE(row->isOk());
    EXPECT_TRUE(row->getYesMark()->isVisible());
    EXPECT_FALSE(row->getButton()->isVisible());
}

class OpenTileTest : public UpgradeTest {
protected:
    void putArea(int id, int food, int wood) {
        // The city hands out its areas as a const map; the cast lets the test write into it.
        // Assigning by id replaces an earlier area, so the call can be repeated for each case.
        auto& areas = const_cast<std::map<int, HVRSafeObject<HVRBigTileInfo>>&>(city()->getAreas());
        HVRBigTileInfo* area = HVRBigTileInfo::create(nullptr);
        area->id = id;
        area->food = food;
        area->wood = wood;
        area->state = 1;
        areas[id] = area;
    }
};

TEST_F(OpenTileTest, RowsOfTheAreasCostsEnableTheButtonOnlyWhenMet) {
    struct Case {
        const char* name;
        int area;  // 0: an area the city lacks
        int wood, food;
        // Rows lie 46 apart from 25 upwards, and the container is 2 + 46 per row: 94 for two rows
        // and 2 for none.
        std::vector<float> ys;
        float height;
        bool enabled;
        int gold;
    } cases[] = {
        {"food and wood, both owned", 7, 1000, 1000, {25, 71}, 94, true, 0},
        {"food short by 400", 7, 1000, 600, {25, 71}, 94, false, 20},
        {"an area the city lacks", 0, 1000, 1000, {}, 2, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRNetController::purgeShared();
        // Wood is the first argument and food the last. Against the area's cost of 1000 food and
        // 500 wood, 600 food is 400 short and the wood is covered.
        setStock(c.wood, 0, 0, c.food);
        putArea(7, 1000, 500);
        // Area 99 is never put into the city, so the dialog is still made but has no rows and a
        // disabled button.
        HVROpenTileDlg* dialog = HVROpenTileDlg::create(c.area ? c.area : 99);
        ASSERT_NE(dialog, nullptr);
        std::vector<float> ys;
        std::vector<int> types;
        for (Node* child : dialog->getScrollView()->getContainer()->getChildren()) {
            auto* row = dynamic_cast<UpgradeCell*>(child);
            ASSERT_NE(row, nullptr);
            ys.push_back(row->getPositionY());
            types.push_back(row->getItemId());
        }
        EXPECT_EQ(ys, c.ys);
        if (c.area) {
            EXPECT_EQ(types, (std::vector<int>{3, 0})) << "food first, then wood";
        }
        EXPECT_FLOAT_EQ(dialog->getScrollView()->getContainerSize().height, c.height);
        EXPECT_EQ(dialog->getUpButton()->isEnabled(), c.enabled);
        EXPECT_EQ(dialog->getGoldPrice(), c.gold);
        dialogs()->addDialogInView(dialog, true);
        // Calling the handler directly passes by the button's disabled state, so the dialog itself
        // must refuse to send while a cost is unmet.
        dialog->onMoreClick();
        const std::vector<std::string> sent = sentNames();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "tile.open"), c.enabled ? 1 : 0);
        if (c.enabled) {
            CommandBase* command = HVRNetController::shared()->getRequestQueue().back().get();
            EXPECT_EQ(R::getInt(command->getData(), "pos"), 7);
            EXPECT_EQ(R::getInt(command->getData(), "gold"), 0);
        }
        // Closes this case's dialog and lets the scene run on, so the next case starts with none
        // open.
        dialogs()->removeAllDialog();
        run(1);
    }
}

}  // namespace
