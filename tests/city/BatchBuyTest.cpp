/*
 * Follows a bundle purchase from the item's sales text, through the dialog's rows and the buy
 * button, to the command sent and the reply that ends it. The tests share one item record in the
 * tool controller, with its price, bundles and owned count, and the player's gold, which decides
 * whether a purchase is sent or ends in a notice. Replies are handed straight to the recorded
 * command, so success, error and time-out run without waiting. A row has to leave its buying state
 * after each of them.
 */
#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "city/CityFixture.h"
#include "command/NetResult.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "view/dialog/storeAndBag/HVRBatchBuyItemDlg.h"
#include "view/dialog/storeAndBag/HVRBatchItemCell.h"

using namespace engine;

namespace {

using Bundle = HVRBatchBuyItemDlg::Bundle;
constexpr int kItem = 200032;

class BatchBuyTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        loadLocalTables("mover=Mover\nmover_des=Swaps two buildings\n104911={0}: {1} owned, {2} needed\n", nullptr);
        HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(kItem);
        tool->name = "mover";
        tool->des = "mover_des";
        tool->price = 100;
        // The last entry has no price and is dropped, so the dialog offers two bundles: 1 for 100
        // and 10 for 900.
        tool->sales = "1;100|10;900|5";
        tool->setCNT(3);
        // Enough for either bundle; tests about short gold lower it themselves.
        data()->playerInfo.gold = 1000;
        dialogs();  // the notices' presenter comes with the dialog controller
    }
    // The controller's own record, so a count or price set through it stays until it is set again.
    // The loops below therefore reset it for each case.
    static HVRToolInfo* tool() { return HVRToolController::getInstance()->getToolInfoById(kItem); }
    static int itemBuys() {
        const std::vector<std::string> names = sentNames();
        return static_cast<int>(std::count(names.begin(), names.end(), "item.buy"));
    }
    // The newest purchase among the commands sent, or null when there is none; other commands in
    // between are passed over.
    static CommandBase* lastItemBuy() {
        CommandBase* found = nullptr;
        for (CommandBase* command : sent())
            if (command->getCommand() == "item.buy") found = command;
        return found;
    }
};

// An entry counts only with exactly two parts, a whole count above 0 that fits an int, and a
// finite price above 0 that fits a float. "1;2;3" has a part too many, "3;5x" has text after its
// number and 1e300 is too large. A bad entry is skipped alone: "1;0|2;50|3;-4" still gives the
// bundle of 2 for 50.
TEST_F(BatchBuyTest, SalesEntriesOfTwoGoodPartsBecomeBundles) {
    struct Case {
        const char* sales;
        std::vector<Bundle> bundles;
    } cases[] = {
        {"1;100|10;900|5", {{1, 100}, {10, 900}}},
        {"", {}},
        {"1;2;3|4;5", {{4, 5}}},
        {"1;0|2;50|3;-4", {{2, 50}}},
        {"3;1.5|2;20.25", {{3, 1.5f}, {2, 20.25f}}},
        {"||2;20|", {{2, 20}}},
        {"-1;100|0;5|99999999999;5|x;5|3;abc|3;|;3|3;5x", {}},
        {"5;nan|5;inf|5;1e300", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sales);
        EXPECT_EQ(HVRBatchBuyItemDlg::parseSales(c.sales), c.bundles);
    }
}

TEST_F(BatchBuyTest, RowsShowEachBundleUnderTheOwnedAndNeededHeading) {
    // The needed count only feeds the heading; the bundles offered come from the item's sales
    // text.
    HVRBatchBuyItemDlg* dialog = HVRBatchBuyItemDlg::create(kItem, 5);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->itemId(), kItem);
    EXPECT_EQ(dialog->countNeeded(), 5);
    EXPECT_EQ(dialog->getHeading()->getString(), "Mover: 3 owned, 5 needed");
    ASSERT_EQ(dialog->bundleCounts(), (std::vector<int>{1, 10}));
    EXPECT_EQ(dialog->bundlePrices(), (std::vector<float>{100, 900}));
    // A bundle of one shows the bare name, and a larger one adds its count, as in "Mover *10".
    struct Row {
        const char* name;
        const char* price;
    } rows[] = {{"Mover", "100"}, {"Mover *10", "900"}};
    ASSERT_NE(dialog->getTable(), nullptr);
    for (size_t i = 0; i < 2; ++i) {
        auto* row = dynamic_cast<HVRBatchItemCell*>(dialog->gridAtIndex(dialog->getTable(), static_cast<ssize_t>(i)));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getNameLabel()->getString(), rows[i].name);
        EXPECT_EQ(row->getPriceLabel()->getString(), rows[i].price);
    }
    // Asking for a row past the last bundle gives null, not an empty cell.
    EXPECT_EQ(dialog->gridAtIndex(dialog->getTable(), 2), nullptr);
    // The heading follows the owned count while the dialog is shown.
    ASSERT_GE(dialogs()->addDialogInView(dialog, true), 0);
    // The 13 replaces the 3 owned and isn't added to them. The heading changes with no call on the
    // dialog itself.
    HVRToolController::getInstance()->addTool(kItem, 13, "");
    EXPECT_EQ(dialog->getHeading()->getString(), "Mover: 13 owned, 5 needed");
    // The April-fool event's item shows no heading.
    HVRBatchBuyItemDlg* event = HVRBatchBuyItemDlg::create(HVRBatchBuyItemDlg::kNoHeadingItem, 0);
    EXPECT_FALSE(event->getHeading()->isVisible());
}

// The arguments arrive as texts in a dictionary and have to reach the dialog as numbers, with the
// same two bundles as a dialog created directly.
TEST_F(BatchBuyTest, TheRegistryMakesItFromItsArguments) {
    HVRBaseDialog* made = dialogs()->createDialog(
        "HVRBatchBuyItemDlg", cityDict({{"itemId", std::to_string(kItem)}, {"countNeeded", "7"}}));
    auto* dialog = dynamic_cast<HVRBatchBuyItemDlg*>(made);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->itemId(), kItem);
    EXPECT_EQ(dialog->countNeeded(), 7);
    EXPECT_EQ(dialog->bundleCounts().size(), 2u);
}

TEST_F(BatchBuyTest, ADoubleTapBuysOnceAndEveryOutcomeRemovesTheSpinner) {
    enum class Outcome { kSuccess, kError, kTimeOut };
    struct Case {
        const char* name;
        Outcome outcome;
        int owned;
    } cases[] = {{"success", Outcome::kSuccess, 13}, {"error", Outcome::kError, 3}, {"time-out", Outcome::kTimeOut, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearSent();
        // The success case leaves 13 owned, so each case starts again from 3.
        tool()->setCNT(3);
        HVRBatchItemCell* row = HVRBatchItemCell::create(kItem, 10, 900);
        // The first tap sends the purchase and puts the spinner beside the button. The second tap
        // comes before any reply and has to send nothing, or the player would pay twice.
        row->onClickBuyBtn();
        ASSERT_NE(row->getWaitView(), nullptr);
        EXPECT_EQ(row->getWaitView()->getParent(), row->getBuyButton()->getParent());
        row->onClickBuyBtn();
        ASSERT_EQ(itemBuys(), 1);
        CommandBase* command = lastItemBuy();
        EXPECT_EQ(HVRDictReader::getString(command->getData(), "itemId"), "200032");
        EXPECT_EQ(HVRDictReader::getInt(command->getData(), "num"), 10);
        EXPECT_FALSE(HVRDictReader::has(command->getData(), "batch")) << "a bundle is no batch purchase";
        HVRWaitView* spinner = row->getWaitView();
        // The row lets go of its spinner when the outcome arrives. The extra reference keeps the
        // object alive so that its parent can still be read afterwards, and is given back below.
        spinner->retain();
        switch (c.outcome) {
            case Outcome::kSuccess:
                // The reply names no count, so the 13 owned are the 3 held plus the 10 asked for.
                // The gold is set to the remainGold of the reply.
                command->handleRecieve(cityDict({{"cmd", "item.buy"}, {"params", {{"itemId", "200032"}, {"remainGold", "100"}}}}));
                EXPECT_EQ(data()->playerInfo.gold, 100);
                break;
            case Outcome::kError:
                command->handleRecieve(cityDict({{"cmd", "item.buy"}, {"params", {{"errorCode", "E100001"}}}}));
                break;
            case Outcome::kTimeOut:
                // The time-out is handed to the command directly, in place of a reply that never
                // comes.
                command->failUnanswered(NetResult::create(NetResult::kTimeout, nullptr));
                break;
        }
        EXPECT_EQ(row->getWaitView(), nullptr);
        EXPECT_EQ(spinner->getParent(), nullptr) << "the spinner left the row";
        spinner->release();
        EXPECT_FALSE(row->isBuying());
        EXPECT_EQ(tool()->getCNT(), c.owned);
        // Success left 100 gold, too little for the 900 of the next tap, which would then be
        // refused for the wrong reason.
        data()->playerInfo.gold = 1000;
        // The row may buy again.
        row->onClickBuyBtn();
        // Counted since clearSent, so 2 is the first purchase and this one; the double tap added
        // none.
        EXPECT_EQ(itemBuys(), 2);
    }
}

// A bundle price above 0 is the price of the whole bundle and is not multiplied by the count.
// Without one the cost is count x unit, 3 x 100 = 300, so 300 gold is enough and 299 is not.
// Having no price or no positive count is refused without the gold notice, even with 1000 gold.
TEST_F(BatchBuyTest, BuyToolChargesTheBundlePriceOrCountTimesUnitAndRefusesWhatItCannotPrice) {
    struct Case {
        const char* name;
        int count;
        float price;
        double unit;
        int gold;
        bool sent, goldNotice;
    } cases[] = {
        {"bundle price", 10, 900, 100, 900, true, false},
        {"bundle price above the gold", 10, 900, 100, 899, false, true},
        {"no bundle price: count x unit", 3, 0, 100, 299, false, true},
        {"no bundle price, enough gold", 3, 0, 100, 300, true, false},
        {"no price at all", 3, 0, 0, 1000, false, false},
        {"no count", 0, 900, 100, 1000, false, false},
        {"negative count", -5, 900, 100, 1000, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearSent();
        // A notice left open by the case before would be taken for this case's own.
        dialogs()->removeAllDialog();
        tool()->price = c.unit;
        data()->playerInfo.gold = c.gold;
        int outcomes = 0;
        // Counts the outcomes reported. It stays 0 for the purchases that are sent as well, since
        // no reply is handed in.
        auto* callback = CallFuncO::create([&outcomes](Ref*) { ++outcomes; }, nullptr);
        EXPECT_EQ(HVRToolController::getInstance()->buyTool(kItem, c.count, callback, c.price, true, false, ""), c.sent);
        EXPECT_EQ(itemBuys(), c.sent ? 1 : 0);
        EXPECT_EQ(outcomes, 0) << "a refusal calls nobody";
        EXPECT_EQ(dialogs()->getCurrentDialog() != nullptr, c.goldNotice);
    }
}

// With 50 gold against 900 nothing is sent, so no reply could ever end the purchase. The refusal
// itself has to clear the spinner and the buying state, or the row would stay blocked.
TEST_F(BatchBuyTest, ShortGoldRemovesTheSpinnerAtOnce) {
    data()->playerInfo.gold = 50;
    HVRBatchItemCell* row = HVRBatchItemCell::create(kItem, 10, 900);
    row->onClickBuyBtn();
    EXPECT_EQ(itemBuys(), 0);
    EXPECT_EQ(row->getWaitView(), nullptr);
    EXPECT_FALSE(row->isBuying());
    EXPECT_NE(dialogs()->getCurrentDialog(), nullptr) << "the not-enough-gold notice";
}

}  // namespace
