// A mall row's touches: the held picture's description or pack tip, and the buy button into the
// buy confirmation.
#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRStoreNotifications.h"
#include "model/HVRGlobalData.h"
#include "store/StoreFixture.h"
#include "view/dialog/HVRStoreBuyConfirmDlg.h"
#include "view/dialog/HVRStoreMallCellTipDlg.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"
#include "view/dialog/storeAndBag/HVRStoreMallPanle.h"

using namespace engine;

namespace {

// The pack's para in SetUp spells these ids out as digits, so a change to kBread or kWater has to
// be made there too.
constexpr int kBread = 201001;
constexpr int kPack = 201002;
constexpr int kWater = 201003;

// Gives each test three priced items and a window-sized list node to hang rows in. The tests call
// a row's touch handlers directly, so no dispatcher decides who gets a touch.
class MallCellTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        loadLocalTables("bread=Bread\nbread_des=Fresh bread\npack=Pack\nwater=Water\n104954=Buy {0}?\n", nullptr);
        item(kBread, "bread", 10)->des = "bread_des";
        HVRToolInfo* pack = item(kPack, "pack", 50);
        pack->type = 5;
        // Five entries over only two ids. The tip test expects five pictures, so repeated ids must
        // stay separate, and the fifth is the first that no longer fits the tip's top line.
        pack->para = "201001;2|201003;5|201001;1|201003;3|201001;9";
        item(kWater, "water", 3);
        list = Node::create();
        list->setContentSize(Director::getInstance()->getWinSize());
        container->addChild(list);
    }
    static HVRToolInfo* item(int id, const char* name, double price) {
        HVRToolInfo* tool = tools()->getToolInfoById(id);
        tool->itemId = id;
        tool->name = name;
        tool->price = price;
        return tool;
    }
    StoreMallCell* row(int left, int right) {
        // An id of -1 leaves that half of the row empty. Joining the list gives the cell a place
        // in the world and keeps it alive through the frames a press runs. A failed create is
        // returned as null for the test to assert on.
        StoreMallCell* cell = StoreMallCell::create(left, right, list);
        if (cell) list->addChild(cell);
        return cell;
    }
    // Converts the middle of the node's own box, so its anchor and any scaled or moved parent are
    // accounted for: a 100 by 40 node converts (50, 20).
    static Vec2 centreOf(Node* node) {
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    // Presses the node's centre, holds for the seconds, then releases `drag` points to the right.
    void press(StoreMallCell* cell, Node* node, float seconds, float drag = 0,
               const std::function<void()>& whileHeld = {}) {
        Touch touch;
        // Taken once, before the hold, so the release is measured from the place pressed even if
        // the node moves meanwhile.
        const Vec2 start = centreOf(node);
        touch.setTouchInfo(1, start, true);
        // A refused touch ends here, as a dispatcher sends no end to a node that declined the
        // beginning. whileHeld is then not called, which is why tests carry a value out of it.
        if (!cell->onTouchBegan(&touch, nullptr)) return;
        // A hold of 0 runs no frame at all, 0.1 s runs 6 and 0.3 s runs 18.
        run(seconds);
        if (whileHeld) whileHeld();
        touch.setTouchInfo(1, start + Vec2(drag, 0), false);
        cell->onTouchEnded(&touch, nullptr);
    }
    size_t tipsShown() const { return levelLayer(StoreMallCell::kHintLevel)->getChildrenCount(); }
    // Null means either that no dialog is open or that the current one is of another kind.
    static HVRStoreBuyConfirmDlg* confirmation() {
        return dynamic_cast<HVRStoreBuyConfirmDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    }

    Node* list = nullptr;
};

TEST_F(MallCellTest, HoldingAPictureShowsItsDescriptionAfterAFifthOfASecond) {
    // The two holds lie on either side of the delay: 6 frames are too short, 18 are enough. The
    // expected x depends on the side held, 290 for the left picture and 172 for the right.
    struct Case {
        int side;
        float seconds;
        bool shown;
        float x;
    } cases[] = {{0, 0.1f, false, 0}, {0, 0.3f, true, 290}, {1, 0.3f, true, 172}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + " held " + std::to_string(c.seconds));
        // The same item fills both halves, so one expected name and description serve either side.
        StoreMallCell* cell = row(kBread, kBread);
        ASSERT_NE(cell, nullptr);
        bool shownWhileHeld = false;
        // Visibility has to be read during the hold, because the release hides the node again.
        press(cell, cell->getPictureBg(c.side), c.seconds, 0, [&] { shownWhileHeld = cell->getDesNode()->isVisible(); });
        EXPECT_EQ(shownWhileHeld, c.shown);
        if (c.shown) {
            EXPECT_FLOAT_EQ(cell->getDesNode()->getPositionX(), c.x);
            EXPECT_EQ(cell->getDesName()->getString(), "Bread");
            EXPECT_EQ(cell->getDesLabel()->getString(), "Fresh bread");
        }
        EXPECT_FALSE(cell->getDesNode()->isVisible());  // the release hides it
        EXPECT_EQ(confirmation(), nullptr);             // a held picture buys nothing
        cell->removeFromParent();
    }
}

TEST_F(MallCellTest, AHeldPackShowsOneContentsTipThatGoesWithTheTouch) {
    StoreMallCell* cell = row(kPack, -1);
    ASSERT_NE(cell, nullptr);
    press(cell, cell->getPictureBg(0), 0.3f, 0, [&] {
        // An ASSERT inside the lambda leaves only the lambda; the release and the checks after
        // press still run.
        ASSERT_EQ(tipsShown(), 1u);
        EXPECT_FALSE(cell->getDesNode()->isVisible());
        auto* tip = dynamic_cast<HVRStoreMallCellTipDlg*>(levelLayer(StoreMallCell::kHintLevel)->getChildren().at(0));
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getPosition(), centreOf(cell->getPictureBg(0)));
        const auto& entries = tip->getRewardList()->getChildren();
        ASSERT_EQ(entries.size(), 5u);
        // Four entries share the top line at y 0. The fifth starts a new line at x 0, 155 points
        // lower.
        for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(entries.at(i)->getPositionY(), 0) << i;
        EXPECT_FLOAT_EQ(entries.at(4)->getPositionX(), 0);
        EXPECT_FLOAT_EQ(entries.at(4)->getPositionY(), -155);
        // A second hold while the tip is up makes no second tip.
        cell->setDesNode(kPack, 1);
        EXPECT_EQ(tipsShown(), 1u);
    });
    // No frame runs between the release and this count, so the tip has to leave its layer within
    // onTouchEnded itself.
    EXPECT_EQ(tipsShown(), 0u);
    // Held until the tip shows, then dragged: the tip goes and nothing is bought.
    size_t heldTips = 0;
    press(cell, cell->getPictureBg(0), 0.3f, 30, [&] { heldTips = tipsShown(); });
    // Proves the hold really raised a tip; without it the zero counts below would also pass for a
    // touch that was refused.
    EXPECT_EQ(heldTips, 1u);
    EXPECT_EQ(tipsShown(), 0u);
    EXPECT_EQ(confirmation(), nullptr);
}

TEST_F(MallCellTest, OnlyATapOnABuyButtonOpensOneConfirmation) {
    StoreMallCell* cell = row(kBread, -1);
    ASSERT_NE(cell, nullptr);
    press(cell, cell->getBuyButton(0), 0, 11);  // 11 points off
    EXPECT_EQ(confirmation(), nullptr);
    press(cell, cell->getBuyButton(1), 0);  // the empty right half
    press(cell, cell->getPictureBg(1), 0.3f);
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_FALSE(cell->getDesNode()->isVisible());

    // With no hold and no drag this is a plain tap, the one kind of press here that may open the
    // dialog.
    press(cell, cell->getBuyButton(0), 0);
    HVRStoreBuyConfirmDlg* confirm = confirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getUnitPrice(), 10);
    EXPECT_EQ(confirm->getCostType(), HVRStoreBuyConfirmDlg::kGold);
    EXPECT_EQ(confirm->getMaximum(), 1);  // outside a store window: no count controls
    EXPECT_TRUE(cell->isBuying());
    press(cell, cell->getBuyButton(0), 0);
    EXPECT_EQ(confirmation(), confirm);  // a second tap while buying opens nothing
    // Closing has to clear the row's buying state at once, as no frame follows; the last tap then
    // shows that the button works again.
    confirm->closeDialog();
    EXPECT_FALSE(cell->isBuying());
    press(cell, cell->getBuyButton(0), 0);
    EXPECT_NE(confirmation(), nullptr);
}

TEST_F(MallCellTest, InTheStoreTheCountIsBoundedByTheGoldAndARefusedPurchaseEndsTheWait) {
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // The store opens on the hot page, where these two share row 0: bread on the left, water on
    // the right.
    tools()->hotList = {kBread, kWater};
    // Bread costs 10, so 95 gold buys 9 and the remainder of 5 is dropped. With 5 gold the
    // division gives 0, yet the maximum stays at 1.
    struct Case {
        int gold;
        int maximum;
    } cases[] = {{95, 9}, {5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        player.gold = c.gold;
        HVRStoreDlg* store = HVRStoreDlg::create(0, -1);
        ASSERT_NE(store, nullptr);
        dialogs()->addDialogInView(store, true);
        step();
        HVRStoreMallPanle* mall = store->getMallPanel();
        auto* cell = dynamic_cast<StoreMallCell*>(mall->getTable()->cellAtIndex(0));
        ASSERT_NE(cell, nullptr);
        press(cell, cell->getBuyButton(0), 0);
        HVRStoreBuyConfirmDlg* confirm = confirmation();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->getMaximum(), c.maximum);
        EXPECT_NE(confirm->getTargetPos(), Vec2::ZERO);  // the picture flies to the bag tab
        dialogs()->removeAllDialog();
        step();
    }

    // A purchase of the same item already waits: the controller refuses the second, and the
    // confirmation's spinner goes at once instead of waiting for a reply that never comes.
    player.gold = 100;
    HVRStoreDlg* store = HVRStoreDlg::create(0, -1);
    dialogs()->addDialogInView(store, true);
    step();
    auto* cell = dynamic_cast<StoreMallCell*>(store->getMallPanel()->getTable()->cellAtIndex(0));
    ASSERT_NE(cell, nullptr);
    // Only an accepted request is left waiting. If this one failed, the confirmation's own request
    // would be the first and would not be refused.
    ASSERT_TRUE(tools()->buyTool(kBread, 1, nullptr, 0, false, false, "test"));
    press(cell, cell->getBuyButton(0), 0);
    HVRStoreBuyConfirmDlg* confirm = confirmation();
    ASSERT_NE(confirm, nullptr);
    confirm->keypressedBtnOk();
    EXPECT_FALSE(confirm->isWaiting());
    EXPECT_TRUE(cell->isBuying());  // the confirmation stays open

    // The right item's purchase is accepted: it waits, and its success ends the wait.
    press(cell, cell->getBuyButton(1), 0);
    EXPECT_EQ(confirmation(), confirm);  // still buying: nothing new
    // The row stays in its buying state while the bread confirmation is open, so that must close
    // before water can open its own.
    confirm->closeDialog();
    press(cell, cell->getBuyButton(1), 0);
    HVRStoreBuyConfirmDlg* water = confirmation();
    ASSERT_NE(water, nullptr);
    water->keypressedBtnOk();
    EXPECT_TRUE(water->isWaiting());
    // Called by hand in place of a server's reply. It ends both the dialog's wait and the row's
    // buying state.
    cell->onRetBuyTool();
    EXPECT_FALSE(water->isWaiting());
    EXPECT_FALSE(cell->isBuying());
}

TEST_F(MallCellTest, ABoughtPictureFliesIntoTheBagTabInTheStoreAndShrinksInPlaceOutside) {
    HVRGlobalData::shared()->playerInfo.gold = 100;
    tools()->hotList = {kBread, kWater};
    struct Case {
        const char* name;
        bool inStore;
        int item;           ///< the item bought, another in each case (a second purchase of one item waits)
        float closedAfter;  ///< seconds from the success to the close
    } cases[] = {{"in the store", true, kBread, 3.4f}, {"outside a store", false, kWater, 1.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case ends with its store still open; left there, the second case would not be
        // outside a store.
        dialogs()->removeAllDialog();
        step();
        StoreMallCell* cell = nullptr;
        Size tab;
        if (c.inStore) {
            HVRStoreDlg* store = HVRStoreDlg::create(0, -1);
            ASSERT_NE(store, nullptr);
            dialogs()->addDialogInView(store, true);
            step();
            cell = dynamic_cast<StoreMallCell*>(store->getMallPanel()->getTable()->cellAtIndex(0));
            tab = store->getBagTabRect().size;
        } else {
            cell = row(c.item, -1);
        }
        ASSERT_NE(cell, nullptr);
        press(cell, cell->getBuyButton(0), 0);
        // Holds the dialog beyond its close, since the last checks still read its parent, its
        // target and its child nodes.
        HVRSafeObject<HVRStoreBuyConfirmDlg> confirm(confirmation());
        ASSERT_TRUE(confirm);
        Node* icon = confirm->getMember("m_nodeIcon");
        Node* frame = confirm->getMember("m_sprBG");
        Node* highlight = confirm->getMember("m_sprEffect");
        Node* title = confirm->getMember("m_lblEffect");
        const auto expectAt = [icon](const Vec2& place) {
            EXPECT_NEAR(icon->getPositionX(), place.x, 0.01);
            EXPECT_NEAR(icon->getPositionY(), place.y, 0.01);
        };
        // The start is a world point while the icon's position is in its parent's space, hence the
        // conversion. The picture begins 60 points right of and above it.
        expectAt(icon->getParent()->convertToNodeSpace(confirm->getStartPos()) + Vec2(60, 60));
        EXPECT_FLOAT_EQ(icon->getScale(), 0.8f);
        EXPECT_FALSE(frame->isVisible());
        run(0.5f);  // the opening: the picture slides back and the frame fades in
        expectAt(Vec2(140, 560));
        EXPECT_FLOAT_EQ(icon->getScale(), 1);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->getOpacity(), 255);

        confirm->keypressedBtnOk();
        ASSERT_TRUE(confirm->isWaiting());
        // The sound history runs on from case to case, so the check compares with a count taken
        // just before the success.
        const int soundsBefore = sounds("playEffect sounds/effects/harvest_light");
        cell->onRetBuyTool();
        EXPECT_FALSE(frame->isVisible());
        run(1.4f);  // grown into the frame's place, the reward effect shown
        expectAt(frame->getPosition());
        EXPECT_EQ(sounds("playEffect sounds/effects/harvest_light"), soundsBefore + 1);
        EXPECT_EQ(title->isVisible(), c.inStore);
        EXPECT_EQ(highlight->getOpacity() > 0, c.inStore) << "the highlight fades in at the tab";
        // Together with the 1.4 s already run this stops 0.1 s before the expected close: 3.3 s in
        // the store, 1.7 s outside. The dialog must still be there, and gone once the next 0.2 s
        // have passed.
        run(c.closedAfter - 1.5f);
        ASSERT_NE(confirm->getParent(), nullptr);
        if (c.inStore) {
            EXPECT_FALSE(title->isVisible());
            EXPECT_GT(highlight->getOpacity(), 0);
            EXPECT_LT(highlight->getOpacity(), 255) << "fading out";
        }
        run(0.2f);
        EXPECT_EQ(confirm->getParent(), nullptr);
        EXPECT_FLOAT_EQ(icon->getScale(), 0);
        const Vec2 target = confirm->getTargetPos();
        // In the store the picture ends a fifth of the tab's height below the target, 10 points
        // for a tab 50 high. Outside it shrinks where the frame stood.
        expectAt(c.inStore ? Vec2(target.x, target.y - 0.2f * tab.height) : frame->getPosition());
        EXPECT_EQ(highlight->getOpacity(), 0);
        EXPECT_FALSE(cell->isBuying());
    }
}

TEST_F(MallCellTest, ThePanelTakesOnlyTheTouchesThatBeginOutsideItsList) {
    HVRStoreMallPanle* mall = HVRStoreMallPanle::create(-1);
    ASSERT_NE(mall, nullptr);
    container->addChild(mall);
    // The table's parent marks the list's area, and the cases below are points in its space.
    Node* rows = mall->getTable()->getParent();
    const Size size = rows->getContentSize();
    struct Case {
        // One point is the middle of the list, the other 5 points above its top edge, so only the
        // second lies outside.
        Vec2 local;  ///< in the list's space
        bool taken;
    } cases[] = {{Vec2(size.width / 2, size.height / 2), false}, {Vec2(size.width / 2, size.height + 5), true}};
    for (const Case& c : cases) {
        Touch touch;
        touch.setTouchInfo(1, rows->convertToWorldSpace(c.local), true);
        EXPECT_EQ(mall->onTouchBegan(&touch, nullptr), c.taken) << c.local.y;
    }
}

}  // namespace
