// The count selector and the buy confirmation on a fresh engine: counts from the slider, the
// buttons and the typed box; the currency checks of OK and what each one shows; the purchase's
// wait and how it ends (success, the caller's failure, the time-out).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/CCSliderBar.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "command/CommandBase.h"
#include "controller/HVRNetController.h"
#include "controller/HVRToolController.h"
#include "model/HVRToolInfo.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"
#include "view/dialog/HVRStoreBuyConfirmDlg.h"
#include "view/dialog/HVRStoreMallCellTipDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/ToolNumSelectView.h"

using namespace engine;

namespace {

// Items are known by number alone; the fixture gives each a record and a name key. kToken also
// serves as a cost type in the buy table below, where an item's number means paying with units of
// that item.
constexpr int kBread = 200001;
constexpr int kToken = 200100;

// One key=value pair to a line. The expected strings of the tests are built from these: 104955
// with the name of kBread filled in gives "Use Bread?". Changing a text here means changing the
// expectations that quote it.
const char* const kItemDialogTexts =
    "104955=Use {0}?\n102137=Use\n104954=Buy {0}?\n104943=Not enough {0} for {1}\n104944=Get {0}\n"
    "104957=Not enough {0} to buy {1}\n104919=Cost\n104901=Bag\n107518=Gold\n102209=Wood\nn200001=Bread\nn200100=Token\n";

// Gives each test new item records, a new command queue and 100 gold. Nothing is answered by a
// server, so a test plays the server's part itself by posting a notification or calling the
// dialog's own methods.
class ItemDialogsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        writeLocalTables(writableDir, kItemDialogTexts, nullptr);
        // The writable directory stands first, so the short table just written there is found
        // ahead of a file of the same name among the resources.
        FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        // The purge has to come before the connecting flag is set: the flag belongs to the
        // controller that shared() hands out, and a purge afterwards would drop it together with
        // the queue.
        HVRNetController::purgeShared();
        // Commands stay queued: no connection is tried here (a server of another suite may be
        // listening on the game port, and a connection made closes every dialog).
        HVRNetController::shared()->setIsConnecting(true);
        // Item records are purged before own() fills them, so a count set by an earlier test
        // cannot leak in. Both items start with zero units, and each test raises what it needs.
        HVRToolController::purgeData();
        own(kBread, "n200001", 0);
        own(kToken, "n200100", 0);
        // The gold rows of the buy table are worked out against this 100: 30 x 3 = 90 can be paid,
        // 60 x 2 = 120 and 101 x 1 cannot.
        data()->playerInfo.gold = 100;
        dialogs();
    }
    // The controller is dropped again after the base tear-down, so neither queued commands nor the
    // connecting flag reach the next suite.
    void TearDown() override {
        DialogTest::TearDown();
        HVRNetController::purgeShared();
    }
    static HVRGlobalData* data() { return HVRGlobalData::shared(); }
    // Writes straight into the shared record. The pointer is used unchecked right after a purge,
    // so this relies on getToolInfoById yielding a record for a number that has none yet.
    static void own(int id, const char* name, int count) {
        HVRToolInfo* item = HVRToolController::getInstance()->getToolInfoById(id);
        item->name = name;
        item->cnt = count;
    }
    static int owned(int id) { return HVRToolController::getInstance()->getToolInfoById(id)->getCNT(); }
    // Lists the commands still in the queue, in queue order. As the set-up holds commands back, an
    // empty result means that the dialog sent nothing.
    static std::vector<std::string> sentNames() {
        std::vector<std::string> names;
        for (const auto& command : HVRNetController::shared()->getRequestQueue())
            names.push_back(command->getCommand());
        return names;
    }
    static std::string text(Node* node) {
        auto* label = dynamic_cast<HVRLabel*>(node);
        return label ? label->getString() : std::string("<none>");
    }
    // The message of the newest notice with a message on the pop-up level; empty when none.
    HVRYesNoDlg* newestNotice() const {
        // The loop does not stop at a match: each later child replaces the earlier one, so the
        // last matching child wins. Notices without a message label, or with an empty one, are
        // passed over.
        HVRYesNoDlg* newest = nullptr;
        if (Node* layer = levelLayer(4))
            for (Node* child : layer->getChildren())
                if (auto* dialog = dynamic_cast<HVRYesNoDlg*>(child))
                    if (dialog->getMessageLabel() && !dialog->getMessageLabel()->getString().empty()) newest = dialog;
        return newest;
    }
    // Returns the empty string when there is no notice, which is what the tables write for "none".
    std::string noticeShown() const {
        HVRYesNoDlg* dialog = newestNotice();
        return dialog ? dialog->getMessageLabel()->getString() : std::string();
    }
    // For dialogs that create() only builds. It uses EXPECT and an explicit null return because
    // ASSERT needs a function returning void; the caller therefore has to assert on the result
    // before using it.
    template <typename Dialog>
    Dialog* open(Dialog* dialog) {
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        dialogs()->addDialog(dialog, false, true);
        run(0.1f);
        return dialog;
    }
    // Replays a player's typing in order: the text, the change call-back, then the end of typing.
    // The last call gets only the box, so it works on whatever the change call-back left there;
    // "1a2" has become "12" by then.
    static void typeAndReturn(EditBoxDelegate* owner, EditBox* box, const std::string& typed) {
        box->setText(typed);
        owner->editBoxTextChanged(box, typed);
        owner->editBoxReturn(box);
    }
};

// --- the count selector ---

TEST_F(ItemDialogsTest, CountSelectorHoldsTheCountBetweenOneAndTheOwnedUnits) {
    enum class Step { kPlus, kMinus, kType, kSlider };
    // Each row takes one step on a new view whose count is 1; typed and slider matter only to
    // their own step. The slider rounds to the nearest count: 0.51 x 7 = 3.57 gives 4. Twelve
    // digits do not fit a 32-bit int, so the row shows that they end at the maximum and do not
    // wrap round.
    const struct {
        const char* name;
        int owned;
        Step step;
        const char* typed;
        float slider;
        int count;
    } cases[] = {
        {"plus with one unit", 1, Step::kPlus, "", 0, 1},
        {"minus at one", 5, Step::kMinus, "", 0, 1},
        {"plus below the maximum", 5, Step::kPlus, "", 0, 2},
        {"typed zero", 5, Step::kType, "0", 0, 1},
        {"typed above the maximum", 5, Step::kType, "9", 0, 5},
        {"typed twelve digits", 5, Step::kType, "999999999999", 0, 5},
        {"typed letters among digits", 50, Step::kType, "1a2", 0, 12},
        {"slider at 0.51 of seven", 7, Step::kSlider, "", 0.51f, 4},
        {"slider beyond its end", 7, Step::kSlider, "", 3.f, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The owned units have to be set before create, because the view's maximum and its "/5"
        // label are checked straight afterwards.
        own(kBread, "n200001", c.owned);
        ToolNumSelectView* view = ToolNumSelectView::create(kBread);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(text(view->getMember("m_numMaxText")), "/" + std::to_string(c.owned));
        EXPECT_EQ(text(view->getMember("m_infoLabel")), "Use Bread?");
        EXPECT_EQ(view->getCount(), 1);
        switch (c.step) {
            case Step::kPlus: view->onAddClick(); break;
            case Step::kMinus: view->onSubClick(); break;
            case Step::kType: typeAndReturn(view, view->getEditBox(), c.typed); break;
            case Step::kSlider: view->getSlider()->setValue(c.slider); break;
        }
        EXPECT_EQ(view->getCount(), c.count);
        EXPECT_EQ(view->getEditBox()->getText(), std::to_string(c.count));
        // After a slide no claim is made about the knob: 0.51 is not 4 / 7 = 0.571. After the
        // other steps the slider must follow the count, so 2 of 5 puts it at 0.4.
        if (c.step != Step::kSlider) {
            EXPECT_NEAR(view->getSlider()->getValue(), static_cast<float>(c.count) / c.owned, 1e-5);
        }
    }
}

// Runs the change call-back without the end of typing. The box is left with 12 although only three
// units are owned, so the limit is not applied while the player is still typing.
TEST_F(ItemDialogsTest, CountSelectorTypingKeepsOnlyDigits) {
    own(kBread, "n200001", 3);
    ToolNumSelectView* view = ToolNumSelectView::create(kBread);
    ASSERT_NE(view, nullptr);
    view->getEditBox()->setText("1,2a");
    view->editBoxTextChanged(view->getEditBox(), "1,2a");
    EXPECT_EQ(view->getEditBox()->getText(), "12");
    EXPECT_EQ(view->getCount(), 1);  // the count follows only the typing's end
}

// The place where the touch ends decides. An end inside m_touchNode leaves the dialog in front; an
// end 20 units beyond its lower left corner closes it, and neither queues a command or uses a
// unit.
TEST_F(ItemDialogsTest, CountSelectorTapOutsideClosesWithoutUsing) {
    own(kBread, "n200001", 3);
    ToolNumSelectView* view = open(ToolNumSelectView::create(kBread));
    ASSERT_NE(view, nullptr);
    Node* area = view->getMember("m_touchNode");
    ASSERT_NE(area, nullptr);
    Touch inside;
    inside.setTouchInfo(0, area->convertToWorldSpace(Vec2(10, 10)), true);
    EXPECT_TRUE(view->onTouchBegan(&inside, nullptr));
    view->onTouchEnded(&inside, nullptr);
    EXPECT_EQ(dialogs()->getCurrentDialog(), view);
    Touch outside;
    outside.setTouchInfo(0, area->convertToWorldSpace(Vec2(-20, -20)), true);
    view->onTouchEnded(&outside, nullptr);
    run(0.5f);
    EXPECT_NE(dialogs()->getCurrentDialog(), view);
    EXPECT_TRUE(sentNames().empty());
    EXPECT_EQ(owned(kBread), 3);
}

// The number was never given to own(), so the table has no record. The count still reads 1 while
// the maximum is 0, which means Use has to refuse by itself and cannot rely on a count of zero.
TEST_F(ItemDialogsTest, CountSelectorMissingItemOffersNothingAndSendsNothing) {
    ToolNumSelectView* view = ToolNumSelectView::create(999999);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getMaximum(), 0);
    EXPECT_EQ(text(view->getMember("m_numMaxText")), "/0");
    view->onAddClick();
    EXPECT_EQ(view->getCount(), 1);
    view->onUseClick();
    EXPECT_TRUE(sentNames().empty());
    // Looking up an unknown item must not leave an empty record behind in the table.
    EXPECT_FALSE(HVRToolController::getInstance()->hasToolInfo(999999));
}

// --- the buy confirmation ---

HVRStoreBuyConfirmDlg* breadForGold(int unitPrice, std::vector<int>* counts) {
    auto* callback = CallFuncO::create(
        [counts](Ref* object) {
            // A -1 in the list marks a call whose argument was not an Integer, so a wrong argument
            // shows up as a wrong count and not as a missing call.
            auto* count = dynamic_cast<Integer*>(object);
            counts->push_back(count ? count->getValue() : -1);
        },
        nullptr);
    return HVRStoreBuyConfirmDlg::show("", "Bread", "Fresh bread", unitPrice, 1, callback, Vec2::ZERO,
                                       HVRStoreBuyConfirmDlg::kGold, 0);
}

// breadForGold's dialog, held by the test, counting its closes.
HVRSafeObject<HVRStoreBuyConfirmDlg> heldBread(std::vector<int>* counts, int* closes) {
    // The handle keeps the dialog alive after it has left the screen, so a test can still ask for
    // its parent and its state. A failed show leaves the handle empty, which the callers assert
    // on.
    HVRSafeObject<HVRStoreBuyConfirmDlg> dialog(breadForGold(10, counts));
    if (dialog) dialog->setCloseCallback(CallFunc::create([closes] { ++*closes; }));
    return dialog;
}

// OK takes one of three ways: too little currency closes the dialog and shows a notice, a count
// above one asks a second question, and a single unit starts the purchase at once. Each row checks
// which way was taken and that the other two were not.
TEST_F(ItemDialogsTest, BuyConfirmationOkChecksTheCurrencyFirst) {
    const struct {
        const char* name;
        int costType;
        int unitPrice;
        int count;
        const char* region;
        const char* notice;  ///< shown in front after OK ("" none)
        std::vector<int> counts;  ///< what the yes call-back received
        bool closed;
        const char* opens;  ///< in front after the notice's OK ("" none)
    } cases[] = {
        {"one unit, gold enough", 5, 30, 1, "market_global", "", {1}, false, ""},
        {"three units ask first", 5, 30, 3, "market_global", "Buy Bread x 3?", {}, false, ""},
        {"gold short, recharge on", 5, 60, 2, "market_global", "Not enough Gold for Gold", {}, true,
         "GoldExchangeView"},
        {"gold short, recharge off", 5, 101, 1, "common", "Not enough Gold for Gold", {}, true, ""},
        {"wood short", 0, 10, 1, "common", "Not enough Wood for Wood", {}, true, "HVRUseResToolDlg"},
        {"paying item short", kToken, 3, 1, "market_global", "Not enough Token to buy Bread", {}, true, ""},
        {"paying item enough", kToken, 1, 2, "market_global", "Buy Bread x 2?", {}, false, ""},
    };
    // With two tokens, 3 x 1 is too much while 1 x 2 is exactly enough, so the equal case counts
    // as affordable. Five wood fall short of the ten asked.
    own(kToken, "n200100", 2);
    data()->resources.wood = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous row's dialogs and lets time pass, since noticeShown would otherwise
        // read the notice left by that row.
        dialogs()->removeAllDialog();
        run(1.f);
        data()->publishRegion = c.region;
        std::vector<int> counts;
        auto* callback = CallFuncO::create([&counts](Ref* object) {
            auto* count = dynamic_cast<Integer*>(object);
            counts.push_back(count ? count->getValue() : -1);
        }, nullptr);
        HVRStoreBuyConfirmDlg* dialog =
            HVRStoreBuyConfirmDlg::show("", "Bread", "Fresh bread", c.unitPrice, 1, callback, Vec2::ZERO, c.costType, 0);
        ASSERT_NE(dialog, nullptr);
        // The shortage rows close the dialog, yet its state is read afterwards; this reference
        // keeps it alive until the release at the end of the row.
        dialog->retain();
        run(0.1f);
        // The bar's maximum is set before the count chosen within it. Rows with one unit never
        // show the bar and so cover the dialog without it.
        if (c.count > 1) {
            dialog->showSliderBar(10);
            dialog->setSlideeBarDefault(c.count);
        }
        dialog->keypressedBtnOk();
        run(0.1f);
        EXPECT_EQ(noticeShown(), c.notice);
        EXPECT_EQ(counts, c.counts);
        // The dialog waits exactly when the call-back has run; a question or a notice alone must
        // not start the wait.
        EXPECT_EQ(dialog->isWaiting(), !c.counts.empty());
        EXPECT_EQ(dialog->getParent() == nullptr, c.closed);
        if (c.closed) {
            HVRYesNoDlg* notice = newestNotice();
            ASSERT_NE(notice, nullptr);
            notice->keyPressedBtnOk();
            run(0.5f);
            HVRBaseDialog* front = dialogs()->getCurrentDialog();
            const std::string shown = front ? front->getDescription() : std::string();
            // An empty entry rules out only the two dialogs named here; whatever else is in front,
            // or nothing at all, is accepted.
            if (*c.opens)
                EXPECT_EQ(shown, c.opens);
            else
                EXPECT_TRUE(shown != "GoldExchangeView" && shown != "HVRUseResToolDlg") << shown;
        }
        dialog->release();
    }
}

// Follows the count through the question: three units at 10 show a cost of 30, and only the yes of
// the question hands the 3 to the call-back. The question has to be in front as soon as OK
// returns, as no time is run in between.
TEST_F(ItemDialogsTest, BuyConfirmationSecondQuestionStartsThePurchaseWithTheCount) {
    std::vector<int> counts;
    HVRStoreBuyConfirmDlg* dialog = breadForGold(10, &counts);
    ASSERT_NE(dialog, nullptr);
    run(0.1f);
    dialog->showSliderBar(12);
    dialog->setSlideeBarDefault(3);
    EXPECT_EQ(text(dialog->getMember("m_costNum")), "30");
    dialog->keypressedBtnOk();
    auto* question = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(question, nullptr);
    question->keyPressedBtnOk();
    run(0.1f);
    EXPECT_EQ(counts, std::vector<int>{3});
    EXPECT_TRUE(dialog->isWaiting());
    dialog->keypressedBtnOk();  // OK does nothing while the purchase waits
    EXPECT_EQ(counts, std::vector<int>{3});
}

// Like the count selector, the box drops all but digits while typing and applies the range at the
// end: 123 may stand in the box although the maximum is 12, but 500 ends as 12 and 0 as 1.
TEST_F(ItemDialogsTest, BuyConfirmationTypedCountKeepsDigitsAndStaysWithinTheMaximum) {
    std::vector<int> counts;
    HVRStoreBuyConfirmDlg* dialog = breadForGold(1, &counts);
    ASSERT_NE(dialog, nullptr);
    dialog->showSliderBar(12);
    EditBox* box = dialog->getEditBox();
    ASSERT_NE(box, nullptr);
    box->setText("1,2a3");
    dialog->editBoxTextChanged(box, "1,2a3");
    EXPECT_EQ(box->getText(), "123");
    // The order of the rows matters: the 7 typed last is the count that the plus button below
    // raises to 8.
    const struct {
        const char* typed;
        int count;
    } cases[] = {{"500", 12}, {"0", 1}, {"999999999999", 12}, {"7", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typeAndReturn(dialog, box, c.typed);
        EXPECT_EQ(dialog->getCount(), c.count);
        EXPECT_NEAR(dialog->getSlider()->getValue(), c.count / 12.f, 1e-5);
    }
    dialog->onAddClick();
    EXPECT_EQ(dialog->getCount(), 8);
    typeAndReturn(dialog, box, "12");
    dialog->onAddClick();
    EXPECT_EQ(dialog->getCount(), 12);
    typeAndReturn(dialog, box, "1");
    dialog->onSubClick();
    EXPECT_EQ(dialog->getCount(), 1);
    // Large counts by large prices: the cost is written in full and is not affordable.
    HVRStoreBuyConfirmDlg* costly = HVRStoreBuyConfirmDlg::create("", "Bread", "", 2000000000, -1, 5, 0);
    ASSERT_NE(costly, nullptr);
    costly->showSliderBar(12);
    costly->setSlideeBarDefault(12);
    // 2,000,000,000 x 12 is beyond 32 bits. A product wrapped to a signed 32-bit int would be
    // -1,769,803,776, which is less than the 100 gold owned and would pass as affordable.
    EXPECT_EQ(text(costly->getMember("m_costNum")), "24,000,000,000");
    EXPECT_FALSE(costly->isAffordable());
}

// Each round buys one unit at 10 gold, which needs no second question, so the wait begins with OK.
// Only success closes the dialog; failure and the time-out end the wait and leave it open.
TEST_F(ItemDialogsTest, BuyConfirmationWaitEndsOnSuccessFailureOrTimeOut) {
    enum class End { kSuccess, kFailure, kTimeOut };
    for (End end : {End::kSuccess, End::kFailure, End::kTimeOut}) {
        SCOPED_TRACE(static_cast<int>(end));
        dialogs()->removeAllDialog();
        run(0.3f);
        std::vector<int> counts;
        int closes = 0;
        HVRSafeObject<HVRStoreBuyConfirmDlg> dialog = heldBread(&counts, &closes);
        ASSERT_TRUE(dialog);
        run(0.1f);
        dialog->keypressedBtnOk();
        ASSERT_TRUE(dialog->isWaiting());
        switch (end) {
            case End::kSuccess:
                HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kBuyConfirmOk);
                EXPECT_FALSE(dialog->isWaiting());
                // Without a target the flight starts at 1.5 s and shrinks the picture in 0.3 s.
                run(1.7f);
                // The flight ends at 1.5 + 0.3 = 1.8 s. At 1.7 s the dialog must still be there,
                // and at 1.9 s it must be gone with one close counted.
                EXPECT_NE(dialog->getParent(), nullptr);
                EXPECT_EQ(closes, 0);
                run(0.2f);
                EXPECT_EQ(dialog->getParent(), nullptr);
                EXPECT_EQ(closes, 1);
                break;
            case End::kFailure:
                dialog->purchaseFailed();
                EXPECT_FALSE(dialog->isWaiting());
                EXPECT_NE(dialog->getParent(), nullptr);
                dialog->keypressedBtnOk();  // OK works again
                EXPECT_EQ(counts, (std::vector<int>{1, 1}));
                break;
            case End::kTimeOut:
                // Stops one second short of the limit, then passes it by one second, so the end of
                // the wait is pinned between the two.
                run(HVRStoreBuyConfirmDlg::kWaitSeconds - 1);
                EXPECT_TRUE(dialog->isWaiting());
                run(2.f);
                EXPECT_FALSE(dialog->isWaiting());
                EXPECT_NE(dialog->getParent(), nullptr);
                EXPECT_EQ(closes, 0);
                break;
        }
    }
}

// The frame takes 0.3 s in this test to shrink and go. A second touch in that time is taken but
// must not start another close, which is why closes has to be exactly 1.
TEST_F(ItemDialogsTest, BuyConfirmationTouchOutsideTheFrameShrinksItThenCloses) {
    std::vector<int> counts;
    int closes = 0;
    HVRSafeObject<HVRStoreBuyConfirmDlg> dialog = heldBread(&counts, &closes);
    ASSERT_TRUE(dialog);
    run(0.3f);
    Node* frame = dialog->getMember("m_sprBG");
    ASSERT_NE(frame, nullptr);
    const Size size = frame->getContentSize();
    Touch inside;
    inside.setTouchInfo(0, frame->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)), true);
    EXPECT_FALSE(dialog->onTouchBegan(&inside, nullptr)) << "left to the buttons";
    Touch outside;
    outside.setTouchInfo(0, frame->convertToWorldSpace(Vec2(-20, -20)), true);
    EXPECT_TRUE(dialog->onTouchBegan(&outside, nullptr));
    run(0.1f);
    EXPECT_TRUE(dialog->onTouchBegan(&outside, nullptr));  // a second touch while it shrinks
    EXPECT_NE(dialog->getParent(), nullptr);
    EXPECT_LT(frame->getParent()->getScale(), 1);
    run(0.2f);
    EXPECT_EQ(dialog->getParent(), nullptr);
    // The scale can be read after the close because the handle keeps the dialog, and with it the
    // frame's parent, alive.
    EXPECT_FLOAT_EQ(frame->getParent()->getScale(), 0);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(counts.empty());
}

// One unit at 1 gold is affordable, so OK gets past the currency check; with nobody to call there
// would be nobody to end a wait, and none may begin.
TEST_F(ItemDialogsTest, BuyConfirmationWithoutCallbackNeverWaits) {
    HVRStoreBuyConfirmDlg* dialog = open(HVRStoreBuyConfirmDlg::create("", "Bread", "", 1, -1, 5, 0));
    ASSERT_NE(dialog, nullptr);
    dialog->keypressedBtnOk();
    EXPECT_FALSE(dialog->isWaiting());
    EXPECT_EQ(dialog->getCount(), 1);
}

// --- the contents tip ---

TEST_F(ItemDialogsTest, ContentsTipLaysFourEntriesToARowAndSkipsBadOnes) {
    // Entries are split by "|" and their fields by ";", as id;count. In the third row only
    // 200002;7 survives: the others lack a count or an id, have letters for an id, or hold a
    // negative number.
    const struct {
        const char* name;
        const char* contents;
        std::vector<int> ids;
    } cases[] = {
        {"five entries", "200001;1|200002;2|200003;3|200004;4|200005;5", {200001, 200002, 200003, 200004, 200005}},
        {"further fields ignored", "200001;3;9", {200001}},
        {"entries short of a count or an id", "200001|;4|abc;2|200002;7|-5;1|200003;-1", {200002}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HVRStoreMallCellTipDlg* tip = HVRStoreMallCellTipDlg::create(c.contents, "Pack", 0, TextHAlignment::CENTER);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(text(tip->getTitleName()), "Pack");
        ASSERT_NE(tip->getRewardList(), nullptr);
        const auto& entries = tip->getRewardList()->getChildren();
        // This has to stop the test on a mismatch, because the loop below indexes the expected ids
        // by the position of the entry.
        ASSERT_EQ(entries.size(), c.ids.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            auto* entry = dynamic_cast<HVRStoreMallCellTipReward*>(entries.at(i));
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->getItemId(), c.ids[i]);
            EXPECT_EQ(entry->getKind(), 7);
            EXPECT_FALSE(entry->isGrey());
            // Places count only the entries kept, so a skipped one leaves no gap. Entry 3 sits at
            // (340.5, 0) and entry 4 at (0, -155). The whole-number i / 4 is cast before the
            // minus, as negating an unsigned value would wrap.
            EXPECT_EQ(entry->getPosition(), Vec2((i % 4) * 113.5f, -(static_cast<float>(i / 4)) * 155.f));
        }
    }
}

TEST_F(ItemDialogsTest, ContentsTipEntryShowsNameAndCountAndTintsWhenGrey) {
    HVRStoreMallCellTipReward* plain = HVRStoreMallCellTipReward::create(7, kBread, 12, 99, false);
    // The last argument is the grey flag. It shows in the colour of the name, while the count is
    // still written as usual.
    HVRStoreMallCellTipReward* grey = HVRStoreMallCellTipReward::create(7, kBread, 3, 0, true);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(text(plain->getNumText()), "12");
    EXPECT_EQ(text(grey->getNumText()), "3");
    EXPECT_EQ(plain->getNameText()->getColor(), Color3B::WHITE);
    EXPECT_EQ(grey->getNameText()->getColor(), Color3B(90, 85, 81));
}

TEST_F(ItemDialogsTest, ContentsTipSecondHoldAddsNoSecondTip) {
    Node* layer = levelLayer(HVRStoreMallCellTipDlg::kHintLevel);
    ASSERT_NE(layer, nullptr);
    // The layer is emptied first so that the child count below covers only the tips opened here,
    // and again at the end so that none stays behind.
    layer->removeAllChildren();
    HVRStoreMallCellTipDlg* first = HVRStoreMallCellTipDlg::showOnHintLayer("200001;1", "Pack", Vec2(100, 300));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPosition(), Vec2(100, 300));
    EXPECT_EQ(HVRStoreMallCellTipDlg::showOnHintLayer("200001;1", "Pack", Vec2(100, 300)), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    Touch touch;
    touch.setTouchInfo(0, Vec2(5, 5), true);
    EXPECT_TRUE(first->onTouchBegan(&touch, nullptr)) << "the tip takes every touch";
    layer->removeAllChildren();
}

}  // namespace
