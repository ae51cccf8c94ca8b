// The item bag: its rows, the detail strip and the use flow.
#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRStoreNotifications.h"
#include "support/PostLog.h"
#include "store/StoreFixture.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/storeAndBag/HVRStoreBagPanle.h"

using namespace engine;

namespace {

class BagPanelTest : public StoreTest {
protected:
    HVRStoreBagPanle* showBag() {
        HVRStoreBagPanle* bag = HVRStoreBagPanle::create();
        if (bag) container->addChild(bag);
        return bag;
    }
    static StoreBagCell* row(HVRStoreBagPanle* bag, int index) {
        return dynamic_cast<StoreBagCell*>(bag->getTable()->cellAtIndex(index));
    }
    static std::string message() {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : "";
    }
};

TEST_F(BagPanelTest, RowsHoldFourOwnedShownItemsAndPadToTen) {
    for (int i = 0; i < 13; ++i) bagItem(300000 + i, 1, 13 - i);
    bagItem(300100, 0);                      // none owned
    bagItem(300101, 4)->isShow = 1;          // hidden
    bagItem(HVRToolController::kBagExtraItem, 2, 100);
    tools()->bagList.push_back(HVRToolController::kBagExtraItem);  // listed twice: shown once
    const std::vector<int> kept = HVRStoreBagPanle::keptItems();
    ASSERT_EQ(kept.size(), 14u);
    EXPECT_EQ(kept.front(), 300012);  // lowest order_num first
    EXPECT_EQ(kept.back(), HVRToolController::kBagExtraItem);

    const std::vector<std::string> rows = HVRStoreBagPanle::buildRows(std::vector<int>(kept.begin(), kept.end() - 1));
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], "300012:300011:300010:300009");
    EXPECT_EQ(rows[3], "300000:");
    for (size_t i = 4; i < rows.size(); ++i) EXPECT_EQ(rows[i], "-1:-1:-1:-1");
    EXPECT_EQ(HVRStoreBagPanle::buildRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                           22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
                                           41, 42, 43, 44})
                  .size(),
              11u);
}

TEST_F(BagPanelTest, ATapOpensTheStripUnderItsRowAndASecondClosesIt) {
    bagItem(200001, 2)->name = "item_a";
    bagItem(200002, 1);
    PostLog guide({notice::kGuideIndexChange});
    HVRStoreBagPanle* bag = showBag();
    ASSERT_NE(bag, nullptr);
    StoreBagCell* first = row(bag, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(bag->tableCellSizeForIndex(bag->getTable(), 0).height, HVRStoreBagPanle::kRowHeight);

    tap(first, first->getPictureBg(1), 11);  // a drag opens nothing
    EXPECT_EQ(tools()->bagSelectedId, 0);
    tap(first, first->getPictureBg(0));
    EXPECT_EQ(tools()->bagSelectedId, 200001);
    first = row(bag, 0);
    EXPECT_EQ(first->getExpandedSlot(), 0);
    EXPECT_EQ(first->getContentSize().height, 338);
    EXPECT_EQ(bag->tableCellSizeForIndex(bag->getTable(), 0).height, 338);
    EXPECT_EQ(bag->tableCellSizeForIndex(bag->getTable(), 1).height, HVRStoreBagPanle::kRowHeight);
    EXPECT_EQ(first->getNameLabel()->getString(), "Apple");
    EXPECT_EQ(guide.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"GD_first"});

    tap(first, first->getPictureBg(0));
    EXPECT_EQ(tools()->bagSelectedId, 0);
    EXPECT_EQ(bag->tableCellSizeForIndex(bag->getTable(), 0).height, HVRStoreBagPanle::kRowHeight);
    EXPECT_EQ(row(bag, 0)->getExpandedSlot(), StoreBagCell::kNoSlot);
}

TEST_F(BagPanelTest, UseAsksFirstAndAColourItemOfTheCastleColourIsNotUsed) {
    HVRGlobalData::shared()->playerInfo.buildingColor = 3;
    struct Case {
        int type;
        const char* para;
        const char* question;
    } cases[] = {
        {16, "3", "Already this colour"},
        {16, "4", "Change the colour?"},
        {1, "", "Use Apple?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.para);
        tools()->bagList.clear();
        tools()->bagSelectedId = 0;
        HVRToolInfo* tool = bagItem(209000, 2);
        tool->name = "item_a";
        tool->type = c.type;
        tool->use = 1;
        tool->para = c.para;
        HVRStoreBagPanle* bag = showBag();
        StoreBagCell* first = row(bag, 0);
        tap(first, first->getPictureBg(0));
        first = row(bag, 0);
        ASSERT_EQ(first->getExpandedSlot(), 0);
        tap(first, first->getUseBtn());
        first->onClickUseBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(message(), c.question);
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        ASSERT_NE(dialog, nullptr);
        if (CallFunc* yes = dialog->getYesCallback()) yes->execute();
        EXPECT_EQ(tool->getCNT(), 2);  // sent, not yet confirmed; the colour notice sends nothing
        dialogs()->removeAllDialog();
        bag->removeFromParent();
        step();
    }
}

TEST_F(BagPanelTest, LeavingTheBagClearsTheNewMarks) {
    bagItem(200001, 1);
    tools()->addToNewGoodsList(200001);
    HVRStoreBagPanle* bag = showBag();
    StoreBagCell* first = row(bag, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNewNode(0)->getChildrenCount(), 1u);
    EXPECT_EQ(first->getNewNode(1)->getChildrenCount(), 0u);
    bag->removeFromParent();
    EXPECT_TRUE(tools()->getNewGoodsList().empty());
}

}  // namespace
