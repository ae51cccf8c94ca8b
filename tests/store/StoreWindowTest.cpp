// The store window's tabs and the mall's rows.
#include <gtest/gtest.h>

#include "store/StoreFixture.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRBuildingController.h"
#include "view/dialog/storeAndBag/HVREQUMBagPanle.h"
#include "view/dialog/storeAndBag/HVRStoreBagPanle.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"
#include "view/dialog/storeAndBag/HVRStoreMallPanle.h"

using namespace engine;

namespace {

// Opens real store windows through the dialog controller and tells from the containers' children
// which panel is in place.
class StoreWindowTest : public StoreTest {
protected:
    HVRStoreDlg* open(int storeType, int page = -1) {
        HVRStoreDlg* store = HVRStoreDlg::create(storeType, page);
        if (store) dialogs()->addDialogInView(store, true);
        // A frame runs even when create failed; the caller asserts on the null it gets back.
        step();
        return store;
    }
    // The container that holds a panel: 0 mall, 1 bag, 2 equipment; -1 none or several.
    static int shownTab(HVRStoreDlg* store) {
        Node* containers[] = {store->getMallNode(), store->getBagNode(), store->getEQUMNode()};
        int shown = -1;
        for (int tab = 0; tab < 3; ++tab) {
            if (containers[tab]->getChildrenCount() == 0) continue;
            // A second filled container means that a panel was not taken out, which must not pass
            // for either tab.
            if (shown != -1) return -1;
            shown = tab;
        }
        return shown;
    }
};

TEST_F(StoreWindowTest, OpeningTabFollowsTheRequestAndTheOwnedBagItems) {
    // Type -1 lets the bag decide: no owned units open the mall, one unit opens the bag. An
    // explicit type wins over the count, so 0 with 3 units stays in the mall and 1 with none still
    // shows the bag.
    struct Case {
        int storeType;
        int ownedUnits;
        int tab;
        const char* sound;  ///< null: none
    } cases[] = {
        {-1, 0, 0, "ui_confirm"}, {-1, 1, 1, "ui_openbag"}, {0, 3, 0, "ui_confirm"},
        {1, 0, 1, "ui_openbag"},  {2, 3, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.storeType) + " with " + std::to_string(c.ownedUnits));
        // bagItem appends the id on each call, so without this the list would gain a duplicate per
        // case.
        tools()->bagList.clear();
        bagItem(200001, c.ownedUnits);
        // Planted so that the check for 0 below proves that opening a store drops an earlier
        // selection.
        tools()->bagSelectedId = 200001;
        // Sounds add up over the cases, so each case compares with the counts before its own
        // opening. With no sound named, both differences must be 0.
        const int confirms = sounds("ui_confirm"), bags = sounds("ui_openbag");
        HVRStoreDlg* store = open(c.storeType);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->getStoreType(), c.storeType);
        EXPECT_EQ(store->getCurrentTab(), c.tab);
        EXPECT_EQ(shownTab(store), c.tab);
        EXPECT_EQ(tools()->bagSelectedId, 0);
        for (int tab = 0; tab < 3; ++tab) EXPECT_EQ(store->getTabButton(tab)->isEnabled(), tab != c.tab) << tab;
        const std::string sound = c.sound ? c.sound : "";
        EXPECT_EQ(sounds("ui_confirm") - confirms, sound == "ui_confirm" ? 1 : 0);
        EXPECT_EQ(sounds("ui_openbag") - bags, sound == "ui_openbag" ? 1 : 0);
        dialogs()->removeAllDialog();
        step();
    }
}

// A panel leaves its container when another tab opens but is not rebuilt. The store therefore has
// to keep its panels alive while they have no parent, or the pointers taken here would dangle.
TEST_F(StoreWindowTest, TabsMoveTheSamePanelsInAndOut) {
    HVRStoreDlg* store = open(0, 4);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getMallPanel()->getCurrentPage(), 4);
    HVRStoreMallPanle* mall = store->getMallPanel();
    HVRStoreBagPanle* bag = store->getBagPanel();

    store->onClickStoreBtn(nullptr, 0);  // the current tab: nothing
    EXPECT_EQ(shownTab(store), 0);
    EXPECT_EQ(mall->getParent(), store->getMallNode());

    store->onClickBagBtn(nullptr, 0);
    EXPECT_EQ(shownTab(store), 1);
    EXPECT_EQ(mall->getParent(), nullptr);
    EXPECT_EQ(bag->getParent(), store->getBagNode());
    EXPECT_FLOAT_EQ(bag->getPositionY(), HVRStoreDlg::kPanelY);

    store->onClickEQUMBtn(nullptr, 1);
    EXPECT_EQ(shownTab(store), 2);
    EXPECT_EQ(store->getEquipmentTab(), 1);
    store->onClickStoreBtn(nullptr, 0);
    EXPECT_EQ(store->getMallPanel(), mall);
    EXPECT_EQ(mall->getParent(), store->getMallNode());
    EXPECT_EQ(mall->getCurrentPage(), 4);  // the panel kept its page
    EXPECT_FALSE(store->getTabButton(0)->isEnabled());
}

TEST_F(StoreWindowTest, GuideNodesComeFromTheBagOnlyWhileItIsShown) {
    bagItem(200001, 2);
    HVRStoreDlg* store = open(0);
    ASSERT_NE(store, nullptr);
    // The bag owns an item by now, so null here comes from the tab shown and not from an empty
    // bag.
    EXPECT_EQ(store->getGuideNode("GD_use"), nullptr);
    EXPECT_EQ(store->getGuideNode("GD_first"), nullptr);
    store->onClickBagBtn(nullptr, 0);
    // Gives the newly shown bag a frame before its first row is asked for.
    step();
    auto* first = dynamic_cast<StoreBagCell*>(store->getBagPanel()->getTable()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(store->getGuideNode("GD_first"), first->getPictureBg(0));
    EXPECT_EQ(store->getGuideNode("GD_use"), first->getUseBtn());
    EXPECT_EQ(store->getGuideNode("GD_other"), nullptr);
}

// Rows are strings of the form left:right, with -1 for an empty right half. Items that may not be
// sold are dropped before pairing, so they leave no gaps.
TEST_F(StoreWindowTest, MallRowsPairPricedItemsWithinTheCastleLevel) {
    struct Item {
        int id;
        double price;
        int lv;
    } items[] = {{1, 10, 0}, {2, 10, 1}, {3, 0, 0}, {4, 10, 9}, {5, 10, 1}, {6, 10, 0},
                 {7, 10, 0}, {8, 10, 0}, {9, 10, 0}, {10, 10, 0}};
    for (const Item& item : items) {
        HVRToolInfo* tool = tools()->getToolInfoById(item.id);
        tool->price = item.price;
        tool->lv = item.lv;
    }
    // The first list has seven sellable ids, giving three full rows and 9 alone. In the second, 3
    // and 4 drop out and 1 pairs with 2. At castle level 9 item 4 is allowed, as its level equals
    // the castle's, and the list's order is kept.
    struct Case {
        std::vector<int> list;
        int castle;
        std::vector<std::string> rows;
    } cases[] = {
        {{1, 2, 5, 6, 7, 8, 9}, 1, {"1:2", "5:6", "7:8", "9:-1"}},
        {{1, 3, 4, 2}, 1, {"1:2"}},               // price 0 and a level above the castle: absent
        {{4, 1}, 9, {"4:1"}},
        {{3, 99999}, 9, {}},                      // an id without a record
        {{}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.list));
        EXPECT_EQ(HVRStoreMallPanle::buildRows(c.list, c.castle), c.rows);
    }
}

TEST_F(StoreWindowTest, MallOpensOnTheHotPageAndSwitchesPages) {
    HVRToolInfo* hot = tools()->getToolInfoById(11);
    hot->price = 5;
    hot->name = "item_a";
    tools()->hotList = {11};
    // The same id twice must fill both halves of one row: duplicates are kept.
    tools()->mallList2 = {11, 11};
    HVRStoreMallPanle* mall = HVRStoreMallPanle::create(-1);
    ASSERT_NE(mall, nullptr);
    EXPECT_EQ(mall->getCurrentPage(), HVRStoreMallPanle::kHotPage);
    EXPECT_EQ(mall->getRows(), std::vector<std::string>{"11:-1"});
    EXPECT_FALSE(mall->getPageButton(5)->isEnabled());
    // Asks the panel to build the row directly, because this panel is never added to a scene.
    auto* row = dynamic_cast<StoreMallCell*>(mall->tableCellAtIndex(mall->getTable(), 0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getNameLabel(0)->getString(), "Apple");
    EXPECT_EQ(row->getPriceLabel(0)->getString(), "5");
    EXPECT_FALSE(row->getItemNode(1)->isVisible());
    mall->showPage(2);
    EXPECT_EQ(mall->getRows(), std::vector<std::string>{"11:11"});
    EXPECT_TRUE(mall->getPageButton(5)->isEnabled());
    EXPECT_FALSE(mall->getPageButton(2)->isEnabled());
}

TEST_F(StoreWindowTest, TheLayoutsPageButtonsSwitchPages) {
    HVRToolInfo* item = tools()->getToolInfoById(11);
    item->price = 5;
    tools()->mallList1 = {11};
    tools()->mallList2.clear();
    // Three entries make two rows, the second half empty.
    tools()->mallList3 = {11, 11, 11};
    tools()->mallListOther.clear();
    tools()->hotList.clear();
    HVRStoreMallPanle* mall = HVRStoreMallPanle::create(-1);
    ASSERT_NE(mall, nullptr);
    // The order matters. The panel opens on page 5 with that button disabled, so 5 comes last, and
    // the empty page 4 follows the two rows of page 3 to show that old rows are cleared.
    const std::pair<int, std::vector<std::string>> presses[] = {
        {1, {"11:-1"}}, {3, {"11:11", "11:-1"}}, {4, {}}, {2, {}}, {5, {}}};
    for (const auto& [page, rows] : presses) {
        SCOPED_TRACE(page);
        // Sends the event through the button itself, so the layout's link from button to handler
        // is tested too, which a call to showPage would bypass.
        mall->getPageButton(page)->sendActionsForControlEvents(Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(mall->getCurrentPage(), page);
        EXPECT_EQ(mall->getRows(), rows);
    }
}

}  // namespace
