// The buy confirmation and the count selector through the real Java client, TCP and the
// development server: a purchase confirmed in the dialog sends "item.buy" with the chosen count
// and the dialog's wait ends with the reply (closing) or the error (staying, OK working again);
// a use of several units sends one "item.use" with the count.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "model/HVRToolInfo.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "view/dialog/HVRStoreBuyConfirmDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/ToolNumSelectView.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kLoaf = 200050;

class ItemDialogRoadTest : public CityRoadFixture {
protected:
    ItemDialogRoadTest()
        : CityRoadFixture("104918=Bought {0}\n104954=Buy {0}?\n104955=Use {0}?\nn200050=Loaf\n104909=Used {0}\n",
                          nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRDialogController::getInstance();
        HVRToolInfo* record = tools()->getToolInfoById(kLoaf);
        record->name = "n200050";
        record->price = 10;
        record->cnt = 4;
        record->uuid = "u-loaf";
        data()->playerInfo.gold = 1000;
    }
    void TearDown() override {
        removeHintCards();
        CityRoadFixture::TearDown();
    }
    static HVRToolController* tools() { return HVRToolController::getInstance(); }
    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    void settle() {
        ASSERT_TRUE(pumpUntil(idle));
        pumpFrames(3);
    }
    static json paramsOf(json frame) {
        json params = frame.value("params", json::object());
        params.erase("cmdBaseTime");
        return params;
    }
    // The store's road: the confirmation buys through the item controller, whose success posts
    // "buy.confirm.ok" and whose failure ends the dialog's wait.
    static HVRStoreBuyConfirmDlg* confirmLoaf() {
        HVRStoreBuyConfirmDlg* dialog =
            HVRStoreBuyConfirmDlg::show("", "Loaf", "Fresh", 10, 1, nullptr, Vec2::ZERO, HVRStoreBuyConfirmDlg::kGold, 0);
        if (!dialog) return nullptr;
        // The dialog holds its call-back: the call-back holds the dialog only by address.
        dialog->setYesCallback(CallFuncO::create(
            [dialog](Ref* object) {
                auto* count = dynamic_cast<Integer*>(object);
                auto* bought = CallFuncO::create([](Ref*) {
                    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kBuyConfirmOk);
                }, nullptr);
                auto* failed = CallFuncO::create([dialog](Ref*) { dialog->purchaseFailed(); }, nullptr);
                tools()->buyTool(kLoaf, count ? count->getValue() : 0, bought, 0, false, false, "store", failed);
            },
            nullptr));
        return dialog;
    }
};

TEST_F(ItemDialogRoadTest, ConfirmedPurchaseSendsTheCountAndEndsTheWaitByTheReply) {
    const struct {
        const char* name;
        bool error;
        bool closes;
    } cases[] = {{"a reply", false, true}, {"an error", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = framesOf("item.buy").size();
        server.useScriptedError("item.buy", c.error);
        dialogs()->removeAllDialog();
        pumpFrames(20);
        HVRSafeObject<HVRStoreBuyConfirmDlg> dialog(confirmLoaf());
        ASSERT_TRUE(dialog);
        pumpFrames(5);
        dialog->showSliderBar(5);
        dialog->setSlideeBarDefault(2);
        dialog->keypressedBtnOk();
        auto* question = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        ASSERT_NE(question, nullptr);
        question->keyPressedBtnOk();
        EXPECT_TRUE(dialog->isWaiting());
        settle();
        ASSERT_EQ(framesOf("item.buy").size(), before + 1);
        EXPECT_EQ(paramsOf(framesOf("item.buy").back()).value("num", json()), json(2));
        EXPECT_FALSE(dialog->isWaiting());
        pumpFrames(200);
        EXPECT_EQ(dialog->getParent() == nullptr, c.closes);
    }
    server.useScriptedError("item.buy", false);
}

TEST_F(ItemDialogRoadTest, CountSelectorUsesTheChosenUnitsInOneRequest) {
    ToolNumSelectView* view = ToolNumSelectView::create(kLoaf);
    ASSERT_NE(view, nullptr);
    dialogs()->addDialog(view, false, true);
    pumpFrames(5);
    view->onAddClick();
    view->onAddClick();
    view->onUseClick();
    settle();
    ASSERT_EQ(framesOf("item.use").size(), 1u);
    EXPECT_EQ(paramsOf(framesOf("item.use")[0]), (json{{"uuid", "u-loaf"}, {"num", 3}}));
    EXPECT_NE(dialogs()->getCurrentDialog(), view);
}

}  // namespace
