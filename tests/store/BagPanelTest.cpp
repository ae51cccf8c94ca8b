// The item bag: its rows, the detail strip and the use flow.
#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRWorldNotifications.h"
#include "support/PostLog.h"
#include "store/StoreFixture.h"
#include "model/HVRGlobalData.h"
#include "Ext/ChatService/ChatServiceTarvel.h"
#include "controller/HVRChatController.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRChangePicDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/chat/ChatView.h"
#include "view/dialog/mail/MailWritePopUpView.h"
#include "view/dialog/storeAndBag/HVRStoreBagPanle.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"

using namespace engine;

namespace {

// Drives the item bag through its real panel. A test puts records into the shared tool controller,
// builds a panel under the fixture's container, taps a cell and reads back the rows, the strip,
// the selection and the dialog on top. The item list, the selected id and the new marks live in
// that controller and not in the panel, so a test that builds several bags in a loop clears the
// list itself between them.
class BagPanelTest : public StoreTest {
protected:
    // The container holds the panel from here on, so tests keep a plain pointer and take the bag
    // down with removeFromParent(). A failed create comes back as null and is not added.
    HVRStoreBagPanle* showBag() {
        HVRStoreBagPanle* bag = HVRStoreBagPanle::create();
        if (bag) container->addChild(bag);
        return bag;
    }
    // Gives null when the table has no cell at that index. Tests fetch the row again after a tap,
    // because opening or closing the strip may leave another cell object there.
    static StoreBagCell* row(HVRStoreBagPanle* bag, int index) {
        return dynamic_cast<StoreBagCell*>(bag->getTable()->cellAtIndex(index));
    }
    // Answers with an empty string when the top dialog is of another type or has no label, so a
    // wrong dialog shows up as a failed text comparison and not as a crash.
    static std::string message() {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : "";
    }
};

TEST_F(BagPanelTest, RowsHoldFourOwnedShownItemsAndPadToTen) {
    // The order numbers run against the ids: 300000 gets 13 and 300012 gets 1. A list sorted by id
    // would therefore come out reversed and fail.
    for (int i = 0; i < 13; ++i) bagItem(300000 + i, 1, 13 - i);
    bagItem(300100, 0);                      // none owned
    bagItem(300101, 4)->isShow = 1;          // hidden
    bagItem(HVRToolController::kBagExtraItem, 2, 100);
    tools()->bagList.push_back(HVRToolController::kBagExtraItem);  // listed twice: shown once
    const std::vector<int> kept = HVRStoreBagPanle::keptItems();
    // Thirteen items from the loop plus the extra item counted once. The item with no units and
    // the hidden one are left out.
    ASSERT_EQ(kept.size(), 14u);
    EXPECT_EQ(kept.front(), 300012);  // lowest order_num first
    EXPECT_EQ(kept.back(), HVRToolController::kBagExtraItem);

    // Leaving off the extra item makes 13 ids, which fill three rows of four and put one id in a
    // fourth.
    const std::vector<std::string> rows = HVRStoreBagPanle::buildRows(std::vector<int>(kept.begin(), kept.end() - 1));
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], "300012:300011:300010:300009");
    // A part-filled row ends in a colon after its last id and is not padded with -1. Only a row
    // with no item at all is written as four -1.
    EXPECT_EQ(rows[3], "300000:");
    for (size_t i = 4; i < rows.size(); ++i) EXPECT_EQ(rows[i], "-1:-1:-1:-1");
    // 44 ids need 44 / 4 = 11 rows, so ten is the least number of rows and not a limit.
    EXPECT_EQ(HVRStoreBagPanle::buildRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                           22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
                                           41, 42, 43, 44})
                  .size(),
              11u);
}

TEST_F(BagPanelTest, ATapOpensTheStripUnderItsRowAndASecondClosesIt) {
    // The name is a text key. The strip shows the text found under it, which is why Apple is
    // expected further down.
    bagItem(200001, 2)->name = "item_a";
    bagItem(200002, 1);
    // Must exist before the first tap, since it can only record what is posted during its
    // lifetime.
    PostLog guide({notice::kGuideIndexChange});
    HVRStoreBagPanle* bag = showBag();
    ASSERT_NE(bag, nullptr);
    StoreBagCell* first = row(bag, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(bag->tableCellSizeForIndex(bag->getTable(), 0).height, HVRStoreBagPanle::kRowHeight);

    tap(first, first->getPictureBg(1), 11);  // a drag opens nothing
    // Zero means that no item is selected. Had the drag counted as a tap, 200002 from the second
    // slot would stand here.
    EXPECT_EQ(tools()->bagSelectedId, 0);
    tap(first, first->getPictureBg(0));
    EXPECT_EQ(tools()->bagSelectedId, 200001);
    first = row(bag, 0);
    EXPECT_EQ(first->getExpandedSlot(), 0);
    EXPECT_EQ(first->getContentSize().height, 338);
    // The height the table reserves has to match the cell's own content height, or the open row
    // would overlap its neighbour. Row 1 keeps the plain height, because only the row of the
    // selected item grows.
    EXPECT_EQ(bag->tableCellSizeForIndex(bag->getTable(), 0).height, 338);
    EXPECT_EQ(bag->tableCellSizeForIndex(bag->getTable(), 1).height, HVRStoreBagPanle::kRowHeight);
    EXPECT_EQ(first->getNameLabel()->getString(), "Apple");
    // The whole list is compared, so a post caused by the earlier drag, or a second one from the
    // tap, would fail here.
    EXPECT_EQ(guide.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"GD_first"});

    tap(first, first->getPictureBg(0));
    EXPECT_EQ(tools()->bagSelectedId, 0);
    EXPECT_EQ(bag->tableCellSizeForIndex(bag->getTable(), 0).height, HVRStoreBagPanle::kRowHeight);
    EXPECT_EQ(row(bag, 0)->getExpandedSlot(), StoreBagCell::kNoSlot);
}

TEST_F(BagPanelTest, UseAsksFirstAndAColourItemOfTheCastleColourIsNotUsed) {
    // The castle has colour 3. An item of type 16 compares its para with it: "3" is the same
    // colour and brings only the notice, "4" differs and brings the colour question. Type 1 gets
    // the general question with the item's name.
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
        // The selection outlives the panel. With 209000 still selected from the pass before, the
        // next tap could close the strip where it should open it.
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
        // The press is played in two steps: the touch goes to the cell at the button's place, then
        // the button's own handler is called by hand with the release event.
        tap(first, first->getUseBtn());
        first->onClickUseBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(message(), c.question);
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        ASSERT_NE(dialog, nullptr);
        // Runs what the yes button would run. A dialog without a yes callback is passed over, and
        // the count must still be 2.
        if (CallFunc* yes = dialog->getYesCallback()) yes->execute();
        EXPECT_EQ(tool->getCNT(), 2);  // sent, not yet confirmed; the colour notice sends nothing
        // The dialogs and the bag both go before the step, so that the next pass starts with
        // neither on screen and message() cannot read an old question.
        dialogs()->removeAllDialog();
        bag->removeFromParent();
        step();
    }
}

TEST_F(BagPanelTest, LeavingTheBagClearsTheNewMarks) {
    bagItem(200001, 1);
    // Marked before the bag is built, so the first filling of the row already has to show it.
    tools()->addToNewGoodsList(200001);
    HVRStoreBagPanle* bag = showBag();
    StoreBagCell* first = row(bag, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNewNode(0)->getChildrenCount(), 1u);
    EXPECT_EQ(first->getNewNode(1)->getChildrenCount(), 0u);
    // Leaving the parent is the only trigger here. Afterwards the test reads just the controller's
    // list, as the bag and its cells may be gone with the panel.
    bag->removeFromParent();
    EXPECT_TRUE(tools()->getNewGoodsList().empty());
}

TEST_F(BagPanelTest, ARebuildKeepsTheIconsOfSlotsThatKeepTheirItemAndRemakesTheOthers) {
    // The order numbers 1, 2 and 3 fix the slots: 300001 in slot 0, 300002 in slot 1 and 300003 in
    // slot 2.
    bagItem(300001, 3, 1);
    bagItem(300002, 1, 2);
    bagItem(300003, 2, 3);
    tools()->addToNewGoodsList(300003);
    HVRStoreBagPanle* bag = showBag();
    StoreBagCell* first = row(bag, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_GT(first->getPictureNode(0)->getChildrenCount(), 0u);
    // The icon nodes of each slot, held so that a removed one can be told from a new one.
    using Held = std::vector<HVRSafeObject<Node>>;
    // Both lambdas copy the plain cell pointer, so their answers mean something only while the
    // table keeps this very cell for row 0. The check after the refresh makes sure of that.
    auto iconsOf = [first](int slot) {
        Held icons;
        for (Node* child : first->getPictureNode(slot)->getChildren()) icons.emplace_back(child);
        return icons;
    };
    // One icon that left the slot is enough for false. An empty list is false too, so a slot that
    // never had icons cannot pass as one that kept them.
    auto stillShown = [first](int slot, const Held& icons) {
        for (const HVRSafeObject<Node>& icon : icons)
            if (icon->getParent() != first->getPictureNode(slot)) return false;
        return !icons.empty();
    };
    const Held slot0 = iconsOf(0);
    const Held slot1 = iconsOf(1);
    ASSERT_EQ(first->getNewNode(2)->getChildrenCount(), 1u);
    HVRSafeObject<Node> newMark(first->getNewNode(2)->getChildren().front());

    // Only the count changes, from 3 to 2. That must update the label and leave the icon nodes in
    // place.
    tools()->getToolInfoById(300001)->setCNT(2);
    tools()->getToolInfoById(300002)->setCNT(0);  // used up: 300003 moves to the second slot
    bag->refreshView();
    ASSERT_EQ(row(bag, 0), first);
    EXPECT_TRUE(stillShown(0, slot0));
    EXPECT_EQ(first->getCountLabel(0)->getString(), "2");
    EXPECT_EQ(first->getSlotId(1), 300003);
    EXPECT_FALSE(stillShown(1, slot1));
    EXPECT_EQ(first->getCountLabel(1)->getString(), "2");
    EXPECT_EQ(first->getPictureNode(2)->getChildrenCount(), 0u);
    EXPECT_EQ(first->getNewNode(1)->getChildrenCount(), 1u);
    EXPECT_EQ(first->getNewNode(2)->getChildrenCount(), 0u);
    // The held mark has left the tree, so the one now in slot 1 is a new node and not the old one
    // moved over.
    EXPECT_EQ(newMark->getParent(), nullptr);

    // The id and the slot stay the same here, so comparing ids alone would wrongly keep the old
    // icons.
    tools()->getToolInfoById(300001)->color = 4;  // the record changed: a new background
    bag->refreshView();
    EXPECT_FALSE(stillShown(0, slot0));
    EXPECT_GT(first->getPictureNode(0)->getChildrenCount(), 0u);
}

// The bag's special items, each used from the store window's bag tab: what opens or happens.
class BagSpecialItemTest : public BagPanelTest {
protected:
    void SetUp() override {
        BagPanelTest::SetUp();
        // The question is made from two of these texts: "Use {0}?" with item_a put in gives "Use
        // Apple?", the string that the tests pass to answerYes().
        loadLocalTables("104955=Use {0}?\n101432=A march speed-up runs already\nitem_a=Apple\n", nullptr);
    }
    // Opens the store on the bag with the item owned, opens its strip and presses use.
    HVRStoreDlg* useFromStore(int id, int count) {
        HVRToolInfo* tool = bagItem(id, count);
        tool->name = "item_a";
        tool->use = 1;
        tool->uuid = "uuid-" + std::to_string(id);
        HVRStoreDlg* store = HVRStoreDlg::create(1, -1);
        if (!store) return nullptr;
        dialogs()->addDialogInView(store, true);
        step();
        StoreBagCell* first = row(store->getBagPanel(), 0);
        // Null is returned only when the store could not be created. With no row to tap, the store
        // is returned unused and the caller's own checks fail.
        if (!first) return store;
        tap(first, first->getPictureBg(0));
        first = row(store->getBagPanel(), 0);
        tap(first, first->getUseBtn());
        first->onClickUseBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        // Using the item may already have closed the store, so callers only compare this pointer
        // with the dialog on top or check it for null.
        return store;
    }
    // Presses OK of the question on top when it asks `text`; false when another or none is shown.
    bool answerYes(const std::string& text) {
        // The text is checked before OK is pressed, so an unexpected question is left standing.
        // The step afterwards lets whatever the answer opened come up before the caller looks.
        auto* question = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        if (!question || message() != text) return false;
        question->keyPressedBtnOk();
        step();
        return true;
    }
    template <typename Dialog>
    Dialog* current() const {
        // Looks at the top dialog only. Null means that no dialog of this type is on top, not that
        // none is open further down.
        return dynamic_cast<Dialog*>(dialogs()->getCurrentDialog());
    }
};

TEST_F(BagSpecialItemTest, TheNoticeItemOpensTheKingdomChatInNoticeMode) {
    // With the notice closed, nothing opens and the store stays. With it open, nativeMailSwitch
    // decides: 0 brings up ChatView, 1 leaves it out and raises the notice-item value to 1
    // instead.
    struct Case {
        bool noticeOpen;
        int nativeSwitch;
        bool storeStays;
        int javaChats;  ///< the Java chat opened (for the notice item)
        bool chatView;
    } cases[] = {{false, 0, true, 0, false}, {true, 0, false, 0, true}, {true, 1, false, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.noticeOpen) + " " + std::to_string(c.nativeSwitch));
        tools()->bagList.clear();
        HVRChatController::getInstance()->setIsNoticeOpen(c.noticeOpen);
        HVRGlobalData::shared()->nativeMailSwitch = c.nativeSwitch;
        // These two are static and keep their values between passes, so without the reset a pass
        // could read the result of the one before.
        ChatServiceTarvel::isChatShowing = false;
        ChatServiceTarvel::m_isNoticItemUsed = 0;
        HVRStoreDlg* store = useFromStore(200011, 2);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(current<HVRStoreDlg>() == store, c.storeStays);
        EXPECT_EQ(ChatServiceTarvel::m_isNoticItemUsed, c.javaChats);
        auto* chat = current<ChatView>();
        EXPECT_EQ(chat != nullptr, c.chatView);
        if (chat) {
            EXPECT_EQ(chat->getChannel(), 0);
        }
        EXPECT_EQ(tools()->getToolInfoById(200011)->getCNT(), 2);  // the chat spends the item, not the bag
        dialogs()->removeAllDialog();
        step();
    }
    // Put back for the tests that run later in the same process.
    ChatServiceTarvel::isChatShowing = false;
}

TEST_F(BagSpecialItemTest, ItemsWithTheirOwnScreenOpenItInsteadOfBeingUsed) {
    // The gift mail opens at once; the others after the use question.
    ASSERT_NE(useFromStore(200010, 1), nullptr);
    auto* mail = current<MailWritePopUpView>();
    ASSERT_NE(mail, nullptr);
    EXPECT_TRUE(mail->isGift());
    EXPECT_EQ(mail->getToName(), "");
    EXPECT_EQ(mail->getGiftKind(), -1);
    dialogs()->removeAllDialog();
    step();

    // The list is emptied between items because useFromStore() always taps slot 0, which must hold
    // the item just added.
    tools()->bagList.clear();
    ASSERT_NE(useFromStore(200026, 1), nullptr);
    ASSERT_TRUE(answerYes("Use Apple?"));
    EXPECT_NE(current<HVRChangePicDlg>(), nullptr);
    dialogs()->removeAllDialog();
    step();

    // The castle colour item closes the store in the city and is not used here.
    tools()->bagList.clear();
    ASSERT_NE(useFromStore(208007, 1), nullptr);
    // No question is answered and no step is made in between: the store has to be closed by the
    // time the use handler returns.
    EXPECT_EQ(current<HVRStoreDlg>(), nullptr);
    EXPECT_EQ(tools()->getToolInfoById(208007)->getCNT(), 1);
}

TEST_F(BagSpecialItemTest, MovesCloseEveryDialogAndStartTheirMove) {
    PostLog moves({notice::kMoveBuild});
    ASSERT_NE(useFromStore(200032, 1), nullptr);
    ASSERT_TRUE(answerYes("Use Apple?"));
    // Both the question and the store beneath it must be gone, unlike the use of an ordinary item.
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
    EXPECT_EQ(moves.objectsOf(notice::kMoveBuild), std::vector<std::string>{"-1"});
    EXPECT_EQ(tools()->getToolInfoById(200032)->getCNT(), 1);  // the move spends it

    // The city move with no unit owned does nothing; with one the dialogs close.
    for (int owned : {0, 1}) {
        SCOPED_TRACE(owned);
        tools()->bagList.clear();
        dialogs()->removeAllDialog();
        step();
        HVRStoreDlg* store = useFromStore(200001, 1);
        ASSERT_NE(store, nullptr);
        // The count changes only after the question is up. An item with no units is not listed in
        // the bag, so it could not have been tapped with 0 owned from the start.
        tools()->getToolInfoById(200001)->setCNT(owned);
        ASSERT_TRUE(answerYes("Use Apple?"));
        EXPECT_EQ(current<HVRStoreDlg>() == store, owned == 0);
    }
}

TEST_F(BagSpecialItemTest, TheMarchSpeedUpAsksAgainOnlyWhileAnotherRuns) {
    for (bool running : {false, true}) {
        SCOPED_TRACE(running);
        tools()->bagList.clear();
        tools()->statusItems.clear();
        if (running) {
            Dictionary* status = Dictionary::create();
            // A running speed-up is an entry under key 8 whose end time lies ahead of the world
            // clock, here by 3600.
            status->setObject(Double::create(HVRWorldController::getInstance()->getTime() + 3600), "endTime");
            tools()->statusItems[8] = status;
        }
        ASSERT_NE(useFromStore(200427, 2), nullptr);
        ASSERT_TRUE(answerYes("Use Apple?"));
        // Comparing with the flag checks both ways: the second question must come while one runs
        // and must stay away otherwise.
        EXPECT_EQ(message() == "A march speed-up runs already", running);
        if (running) {
            EXPECT_TRUE(answerYes("A march speed-up runs already"));
        }
        // One yes is enough without a running speed-up and two with one. No third question may
        // follow.
        EXPECT_EQ(current<HVRYesNoDlg>(), nullptr);
        dialogs()->removeAllDialog();
        step();
    }
}

// The use effect over the used item's picture, then the rows rebuilt.
TEST_F(BagPanelTest, AUseEffectPlaysOnTheUsedPictureAndTheLastUnitClosesTheStrip) {
    bagItem(200001, 2);
    bagItem(200002, 1);
    HVRStoreBagPanle* bag = showBag();
    ASSERT_NE(bag, nullptr);
    tap(row(bag, 0), row(bag, 0)->getPictureBg(0));
    ASSERT_EQ(tools()->bagSelectedId, 200001);
    // The passes build on each other. The first use takes 200001 from 2 units to 1 and keeps it
    // selected; the second takes it to 0, which clears the selection.
    struct Case {
        int id;
        int left;      ///< units left after the use
        bool effect;
        float lasts;   ///< seconds until the rows rebuild
        int selected;  ///< the expanded item afterwards
    } cases[] = {
        {200001, 1, true, 1.0f, 200001},
        {200001, 0, true, 1.0f, 0},
        {999999, 0, false, 0, 0},  // in no row: rebuilt at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.left));
        // The record is used without a null check, so the controller has to give one for 999999
        // too, although no row lists that id.
        tools()->getToolInfoById(c.id)->setCNT(c.left);
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRefreshToolData,
                                                                           Integer::create(c.id));
        // The effect is looked up by its tag in the info list, straight after the post and with no
        // frame in between.
        Node* effect = bag->getInfoList()->getChildByTag(10000);
        EXPECT_EQ(effect != nullptr, c.effect);
        if (effect) {
            EXPECT_FALSE(row(bag, 0)->getPictureNode(0)->isVisible());
            // Brackets the length of the effect: at 1.0 - 0.2 = 0.8 seconds it must still be
            // there, and at 0.8 + 0.4 = 1.2 it must be gone.
            run(c.lasts - 0.2f);
            EXPECT_NE(bag->getInfoList()->getChildByTag(10000), nullptr);
            run(0.4f);
        }
        EXPECT_EQ(bag->getInfoList()->getChildByTag(10000), nullptr);
        EXPECT_EQ(tools()->bagSelectedId, c.selected);
        EXPECT_TRUE(row(bag, 0)->getPictureNode(0)->isVisible());
    }
    // With its last unit used, 200001 has left the list and 200002 has moved up into the first
    // slot.
    EXPECT_EQ(bag->getRows().front(), "200002:");
}

}  // namespace
