// The buy confirmation and the count selector through the real Java client, TCP and the
// development server: a purchase confirmed in the dialog sends "item.buy" with the chosen count
// and the dialog's wait ends with the reply (closing) or the error (staying, OK working again);
// a use of several units sends one "item.use" with the count. The speed-up selection's "queue.ccd"
// and the march speed-up's "world.march.spd" with the counts they leave after a reply and after an
// error; the use-item dialog's purchase, sent silently and then used.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRToolController.h"
#include "model/HVRToolInfo.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRQueueInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRPropSpeedupDlg.h"
#include "view/dialog/HVRStoreBuyConfirmDlg.h"
#include "view/dialog/HVRUseCDToolDlg.h"
#include "view/dialog/HVRUseToolDlg.h"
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
        // The record holds a text key, not the name itself; the fixture's texts turn "n200050"
        // into "Loaf".
        record->name = "n200050";
        record->price = 10;
        // Four units are in stock, enough for the count selector test to use three in one request.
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
    // The store's road: the confirmation buys through the item controller, whose success posts
    // "buy.confirm.ok" and whose failure ends the dialog's wait.
    static HVRStoreBuyConfirmDlg* confirmLoaf() {
        HVRStoreBuyConfirmDlg* dialog =
            HVRStoreBuyConfirmDlg::show("", "Loaf", "Fresh", 10, 1, nullptr, Vec2::ZERO, HVRStoreBuyConfirmDlg::kGold, 0);
        // Hands the null on, so that the test's ASSERT_TRUE reports it before anything touches the
        // dialog.
        if (!dialog) return nullptr;
        // The dialog holds its call-back: the call-back holds the dialog only by address.
        dialog->setYesCallback(CallFuncO::create(
            [dialog](Ref* object) {
                // The dialog passes the chosen count as an Integer. Any other object, or none,
                // gives a count of 0.
                auto* count = dynamic_cast<Integer*>(object);
                auto* bought = CallFuncO::create([](Ref*) {
                    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kBuyConfirmOk);
                }, nullptr);
                // Runs when the purchase fails and ends the wait without closing. It uses the
                // dialog by address, so the dialog must live until the reply was handled; the
                // test's HVRSafeObject sees to that.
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
        // The frame log covers both cases of the loop, so each case checks for exactly one frame
        // more than before.
        const size_t before = framesOf("item.buy").size();
        server.useScriptedError("item.buy", c.error);
        dialogs()->removeAllDialog();
        pumpFrames(20);
        // Keeps its own reference, so isWaiting() and getParent() can still be asked after a
        // successful purchase has closed the dialog.
        HVRSafeObject<HVRStoreBuyConfirmDlg> dialog(confirmLoaf());
        ASSERT_TRUE(dialog);
        pumpFrames(5);
        dialog->showSliderBar(5);
        // The slider is set to 2, and that is the number the request must carry.
        dialog->setSlideeBarDefault(2);
        dialog->keypressedBtnOk();
        // The first OK does not buy yet: it opens a yes/no question, which is now the newest
        // dialog. The request goes out after the OK of that question.
        auto* question = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        ASSERT_NE(question, nullptr);
        question->keyPressedBtnOk();
        // Checked before the replies are handled, because the reply or the error ends the wait.
        EXPECT_TRUE(dialog->isWaiting());
        settleReplies();
        ASSERT_EQ(framesOf("item.buy").size(), before + 1);
        // A missing "num" gives a JSON null here, which fails the comparison instead of throwing.
        EXPECT_EQ(paramsWithoutTime(framesOf("item.buy").back()).value("num", json()), json(2));
        EXPECT_FALSE(dialog->isWaiting());
        // Leaves time for a closing dialog to be detached; after an error the same wait shows that
        // the dialog stays. A dialog without a parent counts as closed.
        pumpFrames(200);
        EXPECT_EQ(dialog->getParent() == nullptr, c.closes);
    }
    // Takes the scripted error back, so "item.buy" is answered normally again.
    server.useScriptedError("item.buy", false);
}

// The selector starts at one unit and each add raises it by one: 1 + 2 adds = 3, sent as a single
// "item.use" with "num" 3.
TEST_F(ItemDialogRoadTest, CountSelectorUsesTheChosenUnitsInOneRequest) {
    ToolNumSelectView* view = ToolNumSelectView::create(kLoaf);
    ASSERT_NE(view, nullptr);
    dialogs()->addDialog(view, false, true);
    pumpFrames(5);
    view->onAddClick();
    view->onAddClick();
    view->onUseClick();
    settleReplies();
    ASSERT_EQ(framesOf("item.use").size(), 1u);
    EXPECT_EQ(paramsWithoutTime(framesOf("item.use")[0]), (json{{"uuid", "u-loaf"}, {"num", 3}}));
    // Using the item may have destroyed the view, so its address is compared here and not
    // followed.
    EXPECT_NE(dialogs()->getCurrentDialog(), view);
}

// The count stays as it is until the server answers: 2 becomes 1 after a reply and remains 2 after
// an error.
TEST_F(ItemDialogRoadTest, SpeedUpSelectionLowersTheCountOnlyWhenTheServerConfirms) {
    constexpr int kHour = 200061;
    HVRToolInfo* hour = tools()->getToolInfoById(kHour);
    hour->type = 2;
    hour->type2 = 1;
    hour->para = "0;0;3600";
    hour->uuid = "u-hour";
    // The same id is the key in the queue table, the queue's own qid and the argument that opens
    // the dialog; all three have to agree for the dialog to find its queue.
    const int qid = HVRQueueInfo::makeQueueId(1, 6);
    const struct {
        const char* name;
        bool error;
        int left;
    } cases[] = {{"a reply", false, 1}, {"an error", true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Count and queue are set up anew for each case, because a successful reply changes both.
        hour->cnt = 2;
        HVRQueueInfo queue;
        queue.qid = qid;
        queue.type = 6;
        queue.uuid = "q-research";
        queue.key = HVRQueueInfo::makeKey(700100, 6);
        queue.startTime = kNow - 1000;
        queue.updateTime = kNow + 3300;
        data()->queues[qid] = queue;
        server.useScriptedError("queue.ccd", c.error);
        // The reply's times are text and 1000 times the queue's own values; the LL makes that
        // product 64-bit. The end moves from kNow + 3300 to kNow + 300.
        server.setReply("queue.ccd", {{"qid", "1"}, {"type", "6"}, {"uuid", "q-research"},
                                      {"startTime", std::to_string((kNow - 1000) * 1000LL)},
                                      {"updateTime", std::to_string((kNow + 300) * 1000LL)}});
        const size_t before = framesOf("queue.ccd").size();
        HVRSafeObject<HVRPropSpeedupDlg> dialog(HVRPropSpeedupDlg::show(6, 403000001, qid));
        ASSERT_TRUE(dialog);
        pumpFrames(10);
        // The test selects nothing itself: the dialog must have chosen this item on opening, as
        // onUseClick() uses the selection.
        ASSERT_EQ(dialog->getSelectedItem(), kHour);
        dialog->onUseClick();
        EXPECT_TRUE(dialog->isWaiting());
        settleReplies();
        ASSERT_EQ(framesOf("queue.ccd").size(), before + 1);
        EXPECT_EQ(paramsWithoutTime(framesOf("queue.ccd").back()),
                  (json{{"qUUID", "q-research"}, {"itemUUID", "u-hour"}, {"isGold", 0}, {"count", 1}}));
        EXPECT_EQ(hour->getCNT(), c.left);
        EXPECT_FALSE(dialog->isWaiting());
        // After an error the dialog may still be open, so it is closed here before the next case
        // shows another.
        dialog->closeDialog();
        pumpFrames(5);
    }
    server.useScriptedError("queue.ccd", false);
}

// Unlike the queue's speed-up, this one takes the item at the click and returns it if the server
// refuses: 2, 1, 2 after an error and 2, 1 after a reply.
TEST_F(ItemDialogRoadTest, MarchSpeedUpSendsTheRallyTeamAndGivesTheItemBackOnAnError) {
    // The march is looked up in the world, so the world scene has to be up first; the steps let
    // the scene change finish and the ASSERT confirms it.
    HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
    step(0.1f, 12);
    ASSERT_NE(HVRWorldSeam::current(), nullptr);
    constexpr int kMarchItem = 200071;
    HVRToolInfo* item = tools()->getToolInfoById(kMarchItem);
    item->type = 2;
    item->type2 = 2;
    item->para = "0;0;600";
    item->uuid = "u-march";
    tools()->typeMap[2] = {kMarchItem};
    auto* march = HVRMarchInfo::create();
    march->uuid = "m-join";
    march->ownerType = 0;
    march->marchType = 4;
    // The march belongs to a team, so the request must name the team "T1" and not the march's own
    // "m-join", although the row is created with "m-join".
    march->team = "T1";
    march->state = 0;
    // The march began before the world's present time and ends after it, so it is still under way
    // when the item is used.
    march->startTime = HVRWorldController::getInstance()->getTime() - 60000;
    march->endTime = HVRWorldController::getInstance()->getTime() + 600000;
    HVRWorldController::getInstance()->marchs[march->uuid] = march;
    const struct {
        const char* name;
        bool error;
        int left;
    } cases[] = {{"a reply", false, 1}, {"an error", true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        item->cnt = 2;
        server.useScriptedError("world.march.spd", c.error);
        const size_t before = framesOf("world.march.spd").size();
        HVRSafeObject<UseToolCell> row(UseToolCell::create(kMarchItem, "m-join", -1));
        ASSERT_TRUE(row);
        row->onClickUseBtn();
        // Read before the reply is handled: the unit is already gone at this point in both cases.
        EXPECT_EQ(item->getCNT(), 1);
        settleReplies();
        ASSERT_EQ(framesOf("world.march.spd").size(), before + 1);
        EXPECT_EQ(paramsWithoutTime(framesOf("world.march.spd").back()), (json{{"uuid", "T1"}, {"itemUUid", "u-march"}}));
        EXPECT_EQ(item->getCNT(), c.left);
    }
    server.useScriptedError("world.march.spd", false);
    // The world controller is a singleton, so the march is taken out again and does not stay for
    // later tests.
    HVRWorldController::getInstance()->marchs.erase("m-join");
}

TEST_F(ItemDialogRoadTest, UseItemPurchaseIsSilentAndThenUsesTheItem) {
    constexpr int kVip = 200081;
    HVRToolInfo* vip = tools()->getToolInfoById(kVip);
    vip->type = 6;
    vip->type2 = 11;
    vip->price = 20;
    // None in stock, so the row has to buy first. The purchase's reply sets the count to 1 and the
    // use's reply sets it back to 0.
    vip->cnt = 0;
    vip->uuid = "u-vip";
    vip->name = "n200050";
    tools()->typeMap[6] = {kVip};
    server.setReply("item.buy", {{"itemId", std::to_string(kVip)}, {"count", "1"}, {"remainGold", "980"}});
    server.setReply("item.use", {{"itemId", std::to_string(kVip)}, {"count", "0"}});
    HVRSafeObject<HVRUseToolDlg> dialog(HVRUseToolDlg::create("use.vip", Dictionary::create(), "103002"));
    ASSERT_TRUE(dialog);
    dialogs()->addDialogInView(dialog.get(), true);
    pumpFrames(10);
    ASSERT_EQ(dialog->getItems(), std::vector<int>{kVip});
    // A row made by hand with the dialog's own dictionary and list, then added to that list, so
    // that it works as a row of this dialog.
    HVRSafeObject<HVRUseToolCell> row(HVRUseToolCell::create(kVip, "use.vip", dialog->getDict(), dialog->getInfoList()));
    ASSERT_TRUE(row);
    dialog->getInfoList()->addChild(row.get());
    row->onClickBuyBtn();
    auto* question = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(question, nullptr);
    question->keyPressedBtnOk();
    // The use is sent after the purchase was answered, so the test waits for that second frame
    // itself and then for its reply.
    ASSERT_TRUE(pumpUntil([&] { return !framesOf("item.use").empty(); }));
    settleReplies();
    ASSERT_EQ(framesOf("item.buy").size(), 1u);
    EXPECT_EQ(paramsWithoutTime(framesOf("item.buy")[0]).value("num", json()), json(1));
    EXPECT_EQ(paramsWithoutTime(framesOf("item.use")[0]), (json{{"uuid", "u-vip"}, {"num", 1}}));
    // The texts contain "Bought {0}", so a purchase that was not silent would show a hint with
    // that word.
    EXPECT_EQ(shownHintText().find("Bought"), std::string::npos) << "the purchase is silent";
    EXPECT_EQ(row->getWaitView(), nullptr);
}

TEST_F(ItemDialogRoadTest, LordSkillRowSendsTheSkillAndKeepsItsCoolDownFromTheReply) {
    HVRGeneralInfo& lord = data()->generals["lord"];
    lord.uuid = "g-lord";
    // The subscripts create the skill tree and the skill's place in it, so the lord owns skill
    // 601000 at level 1 before a row is built.
    lord.skillTrees["50000"]["601000"] = HVRGeneralSkillInfo::create("601000", 1, "g-lord", "50000");
    const struct {
        const char* name;
        bool error;
        bool coolDown;
    } cases[] = {{"an error", true, false}, {"a reply", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without cool-downs, so an entry found afterwards comes from this case's
        // reply.
        HVRGeneralManager::getInstance()->skillCDs.clear();
        server.useScriptedError("skill.use", c.error);
        const size_t before = framesOf("skill.use").size();
        HVRSafeObject<HVRUseToolCell> row(
            HVRUseToolCell::create(HVRUseToolCell::kSkillRow, "march.cancel", nullptr, nullptr));
        ASSERT_TRUE(row);
        // The skill must be usable at this point; otherwise the click below would prove nothing
        // about the request.
        ASSERT_TRUE(row->getUseButton()->isEnabled());
        row->onClickUseBtn();
        settleReplies();
        ASSERT_EQ(framesOf("skill.use").size(), before + 1);
        EXPECT_EQ(paramsWithoutTime(framesOf("skill.use").back()), (json{{"skillId", "601000"}, {"gUid", "g-lord"}}));
        auto& coolDowns = HVRGeneralManager::getInstance()->skillCDs;
        EXPECT_EQ(coolDowns.count("601000") == 1, c.coolDown);
        if (c.coolDown) {
            // The test sets no reply for "skill.use", so this uuid comes from the development
            // server's own answer.
            EXPECT_EQ(coolDowns["601000"]->uuid, "cd-601000");
        }
    }
    server.useScriptedError("skill.use", false);
    // Removes the lord added above, so the player's data does not keep it after the test.
    data()->generals.erase("lord");
}

}  // namespace
