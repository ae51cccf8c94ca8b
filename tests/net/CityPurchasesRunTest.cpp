// The city's move dialog and batch purchase against the development server over loopback TCP:
// what each press sends and what every outcome of the reply leaves on screen.

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "controller/HVRQueueController.h"
#include "controller/HVRToolController.h"
#include "view/HVRGameUI.h"
#include "view/dialog/building/HVRBuildingQueueNode.h"
#include "net/StartupFixture.h"
#include "view/dialog/building/HVRMoveBuildingDlg.h"
#include "view/dialog/storeAndBag/HVRBatchBuyItemDlg.h"
#include "view/dialog/storeAndBag/HVRBatchItemCell.h"

using namespace engine;
using nlohmann::json;

namespace {

// Each test calls arriveInCity() first and then writes its prices, counts and gold straight into
// the shared controllers and global data. The dialogs so work on the test's own numbers, while the
// replies come from the development server.
class CityPurchasesRunTest : public StartupFixture {
protected:
    // A failed ASSERT here returns from this helper only, and the macro needs the void return
    // type.
    void arriveInCity() {
        launch();
        ASSERT_TRUE(pumpUntil(inCity, kRoadFrames)) << wholeLog();
        advance(1.0f, 0.1f);
    }
    // Without a received frame this gives a null json, and value() throws on null. Callers
    // therefore make sure the command has reached the server before they read a field.
    json lastParams(const std::string& cmd) const {
        const std::vector<json> frames = receivedFrames(cmd);
        return frames.empty() ? json() : frames.back().value("params", json::object());
    }
    static HVRToolInfo* moveItem() {
        return HVRToolController::getInstance()->getToolInfoById(HVRMoveBuildingDlg::kMoveItem);
    }
};

// With one item owned, the price of 150 must not turn up in the request: gold goes out as 0. The
// first picked position becomes pos1, the second pos2.
TEST_F(CityPurchasesRunTest, AMoveWithAnOwnedItemSendsNoGold) {
    arriveInCity();
    moveItem()->setCNT(1);
    moveItem()->price = 150;
    HVRBuildingController* city = HVRBuildingController::getInstance();
    city->OpenMoveBuild();
    city->SetMoveBuildPos(20);
    city->SetMoveBuildPos(25);
    auto* dialog = dynamic_cast<HVRMoveBuildingDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    dialog->onOKClick();
    ASSERT_TRUE(server.waitForReceived("build.move", 5000));
    const json move = lastParams("build.move");
    EXPECT_EQ(move.value("pos1", -1), 20);
    EXPECT_EQ(move.value("pos2", -1), 25);
    // The default of -1 tells a missing field from a gold of 0 that was really sent.
    EXPECT_EQ(move.value("gold", -1), 0);
    EXPECT_EQ(receivedCount("build.move"), 1);
}

TEST_F(CityPurchasesRunTest, ABundleIsBoughtOncePerPressAndEveryReplyRemovesTheSpinner) {
    arriveInCity();
    HVRGlobalData::shared()->playerInfo.gold = 5000;
    HVRToolInfo* item = moveItem();
    item->price = 100;
    // Entries are split at the bars, each a count and a price: 1 for 100, 10 for 900. The last
    // entry, 5, has no price and yields no row, so the dialog lists just 1 and 10.
    item->sales = "1;100|10;900|5";
    item->setCNT(0);
    HVRBatchBuyItemDlg* dialog = HVRBatchBuyItemDlg::create(HVRMoveBuildingDlg::kMoveItem, 3);
    ASSERT_NE(dialog, nullptr);
    ASSERT_GE(HVRDialogController::getInstance()->addDialogInView(dialog, true), 0);
    ASSERT_EQ(dialog->bundleCounts(), (std::vector<int>{1, 10}));
    // Index 1 is the second row, the bundle of 10, which is why each request below carries num 10.
    auto* row = dynamic_cast<HVRBatchItemCell*>(dialog->gridAtIndex(dialog->getTable(), 1));
    ASSERT_NE(row, nullptr);
    dialog->addChild(row);  // on stage, as the table holds it

    struct Case {
        const char* name;
        bool error;
        int delayMs;
        // The expected count runs on from case to case: 0 + 10, then 10 + 10, and still 20 after
        // the error, which adds nothing. Reordering the cases changes these numbers.
        int owned;
    } cases[] = {{"an answer", false, 300, 10}, {"a late answer", false, 900, 20}, {"an error", true, 300, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's count covers the whole test, so each case compares with its own starting
        // value.
        const int before = receivedCount("item.buy");
        server.useScriptedError("item.buy", c.error);
        // The delay keeps the reply outstanding while the second press is made; with an immediate
        // answer that press could count as a new purchase.
        server.setDelay("item.buy", c.delayMs);
        row->onClickBuyBtn();
        ASSERT_NE(row->getWaitView(), nullptr);
        advance(0.1f, 0.1f);
        row->onClickBuyBtn();  // the second press of a double tap, the answer still on its way
        EXPECT_TRUE(row->isBuying());
        ASSERT_TRUE(runUntil([row] { return !row->isBuying(); })) << "the reply came";
        EXPECT_EQ(row->getWaitView(), nullptr) << "the spinner went";
        EXPECT_EQ(receivedCount("item.buy"), before + 1) << "one request per press";
        const json params = lastParams("item.buy");
        EXPECT_EQ(params.value("itemId", ""), "200032");
        EXPECT_EQ(params.value("num", -1), 10);
        EXPECT_FALSE(params.contains("batch")) << "a bundle is no batch purchase";
        EXPECT_EQ(item->getCNT(), c.owned);
    }
    // Two bundles at 900 would leave 3200 of the 5000, so 900 can only be the balance from the
    // reply and not a local subtraction. The error that came last left it alone.
    EXPECT_EQ(HVRGlobalData::shared()->playerInfo.gold, 900) << "the gold the server left";
}

TEST_F(CityPurchasesRunTest, ALockedQueueCellRentsOneUnitAgainstTheServer) {
    arriveInCity();
    HVRBuildingController* city = HVRBuildingController::getInstance();
    // Entry 7 is the length of one rent unit in seconds; the rentTime sent below equals exactly
    // one of them.
    city->buildingBase[7] = 86400;
    city->buildingBase[8] = 50;
    HVRGlobalData* data = HVRGlobalData::shared();
    data->playerInfo.gold = 5000;
    HVRQueueInfo* queue = HVRQueueController::getInstance()->getQueue(1102);
    ASSERT_NE(queue, nullptr);
    // endTime has its own time base, hence the conversion from world seconds.
    queue->endTime = queue->fromWorldSeconds(data->getWorldTime() - 60);  // its lease ran out
    HVRBuildingQueueNode* cell = HVRGameUI::getInstance()->getBuildQueueCell2();
    ASSERT_NE(cell, nullptr);
    // Ticking by hand makes the cell take its state from the changed endTime before the state is
    // checked.
    cell->onTick();
    ASSERT_EQ(cell->getCurrState(), HVRBuildingQueueNode::kStateLocked);
    cell->onTouchEnded(nullptr, nullptr);
    HVRYesNoDlg* offer = currentDialog();
    ASSERT_NE(offer, nullptr);
    offer->keyPressedBtnOk();
    // This wait ends when the request arrives at the server. The reply is still to come then, so
    // the gold is read only after isRentReady() turns true.
    ASSERT_TRUE(server.waitForReceived("queue.rent", 5000));
    const json rent = lastParams("queue.rent");
    EXPECT_EQ(rent.value("qUUID", ""), queue->uuid);
    EXPECT_EQ(rent.value("rentTime", -1), 86400);
    ASSERT_TRUE(runUntil([] { return HVRQueueController::getInstance()->isRentReady(); })) << "the reply came";
    EXPECT_EQ(data->playerInfo.gold, 850) << "the gold the server left";
    EXPECT_EQ(receivedCount("queue.rent"), 1);
}

}  // namespace
