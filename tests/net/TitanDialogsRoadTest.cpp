// The titan's skill, buff and shop dialogs through the real Java client, TCP and the development
// server's scripted purchase replies: what each purchase checks before it asks, and what a reply
// settles, with the dialog still open or already closed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRToolController.h"
#include "model/HVRTitanHeroInfo.h"
#include "model/HVRTitanSkillInfo.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "titan/TitanDialogData.h"
#include "titan/TitanFixture.h"
#include "view/dialog/HVRTitanBuffDlg.h"
#include "view/dialog/HVRTitanNoticeDlg.h"
#include "view/dialog/HVRTitanScrollCell.h"
#include "view/dialog/HVRTitanScrollDlg.h"
#include "view/dialog/HVRTitanSkillCell.h"
#include "view/dialog/HVRTitanSkillDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// The tests call the button handlers directly with this event, so no touch has to be dispatched
// and even a disabled button's handler can be run.
constexpr Control::EventType kTitanTap = Control::EventType::TOUCH_UP_INSIDE;

// Every test starts from the same titan: 12 scrolls, 1200 light balls and skill 2820001 at level
// 1. Purchases are checked against a baseline, the amount the server last reported, and a reply
// moves the owned amount by the change in that baseline: owned + (reply - baseline). The tests set
// the baseline and the owned amount apart to tell the two from each other.
class TitanDialogsRoadTest : public CityRoadFixture {
protected:
    TitanDialogsRoadTest() : CityRoadFixture(kTitanDialogTexts, kTitanDialogDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        // The controller is a singleton, so one left from earlier would bring its levels and
        // amounts into this test.
        HVRTitanController::destroyInstance();
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kTitanSceneId, false, true, -1);
        step(0.1f, 12);
        ASSERT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), HVRSceneController::kTitanSceneId);
        titan()->setTitanScene(&scene);
        // The replies have to be scripted before sendInit(), which asks for "get.hung" at once.
        server.setReply("get.hung", {{"currHungLevel", "1"}, {"hungLevel", "1"}, {"itemNum", "12"},
                                     {"supplyNum", "1200"}, {"remainKillNum", "300"},
                                     {"skills", json::array({{{"skillId", "2820001"}, {"skillLevel", "1"}}})},
                                     {"buffs", json::array()}});
        server.setReply("open.skill.hung", {{"supplyNum", "1200"}});
        titan()->sendInit();
        ASSERT_TRUE(answered("get.hung", 1));
        removeHintCards();
    }
    // Dialogs go first while the controller they use still exists. The controller goes before the
    // fixture's members do, because it was handed the address of the scene member.
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        HVRTitanController::destroyInstance();
        CityRoadFixture::TearDown();
    }

    // Looked up on every call and not stored, since SetUp and TearDown destroy the instance.
    static HVRTitanController* titan() { return HVRTitanController::getInstance(); }
    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    // The pointer is borrowed from the hero's skill list, and at() throws for an id the hero does
    // not have.
    static HVRTitanSkillInfo* skill(const std::string& id) { return titan()->getHeroInfo()->getSkills().at(id).get(); }
    static bool waiting() { return HVRGameController::getInstance()->getWaitView() != nullptr; }

    // The parameters of each such command in order of arrival. "cmdBaseTime" is taken out so that
    // a test can compare the whole object exactly and notice any extra parameter.
    std::vector<json> paramsOf(const std::string& cmd) const {
        std::vector<json> params;
        for (json frame : framesOf(cmd)) {
            frame["params"].erase("cmdBaseTime");
            params.push_back(frame["params"]);
        }
        return params;
    }
    // The count is the total since the server started recording, not the number of new frames: the
    // second purchase in a test waits for 2. idle() is needed as well, because the server has a
    // request before its reply is handled here.
    bool answered(const std::string& cmd, size_t frames) {
        return pumpUntil([&] { return framesOf(cmd).size() >= frames && idle(); });
    }
    // A dialog of the registry opened as the scene opens it: full screen, or as a centred pop-up.
    template <typename Dialog>
    Dialog* open(const char* className, Dictionary* args = nullptr, bool fullScreen = true) {
        // The cast gives null both for a name the registry cannot create and for a dialog of
        // another class.
        auto* dialog = dynamic_cast<Dialog*>(dialogs()->createDialog(className, args));
        if (!dialog) return nullptr;
        if (fullScreen)
            dialogs()->addDialogInView(dialog, true, false);
        else
            dialogs()->addDialog(dialog, false, true);
        // One frame lets the dialog settle in the scene before a test touches it. The returned
        // pointer is not retained, so a test that closes the dialog and still reads it wraps it in
        // HVRSafeObject.
        step();
        return dialog;
    }
    HVRTitanSkillDlg* openSkills() {
        // Counted before opening, because opening the dialog is what sends the request.
        const size_t before = framesOf("open.skill.hung").size();
        HVRTitanSkillDlg* dialog = open<HVRTitanSkillDlg>("HVRTitanSkillDlg");
        return dialog && answered("open.skill.hung", before + 1) ? dialog : nullptr;
    }
    // Opens the shop with the given purchase counts as the server's answer. The result is null if
    // the dialog could not be created or the reply did not come.
    HVRTitanScrollDlg* openShop(const json& bought) {
        server.setReply("open.exchange.hung", {{"hungBuy", bought}});
        const size_t before = framesOf("open.exchange.hung").size();
        HVRTitanScrollDlg* shop = open<HVRTitanScrollDlg>("HVRTitanScrollDlg");
        return shop && answered("open.exchange.hung", before + 1) ? shop : nullptr;
    }
    // Null when the table has no such cell. A refilled table may hold another cell at the index,
    // so look the row up again after a purchase that changes the list.
    static HVRTitanSkillCell* skillRow(HVRTitanSkillDlg* dialog, ssize_t index) {
        return dynamic_cast<HVRTitanSkillCell*>(dialog->getTable()->cellAtIndex(index));
    }
    static HVRTitanScrollCell* shopRow(HVRTitanScrollDlg* shop, const std::string& itemId) {
        // The shop has no table until its limits have arrived.
        if (!shop->getTable()) return nullptr;
        for (ssize_t i = 0; i < shop->numberOfCellsInTableView(shop->getTable()); ++i)
            if (auto* row = dynamic_cast<HVRTitanScrollCell*>(shop->getTable()->cellAtIndex(i)))
                if (row->getItemId() == itemId) return row;
        return nullptr;
    }
    // Arguments for a buff of skill 2820001. A callback left out gets no key at all, so the dialog
    // sees it as absent.
    static Dictionary* buffArgs(const std::string& buffId, CallFunc* onClose = nullptr, CallFunc* onClose2 = nullptr) {
        Dictionary* args = Dictionary::create();
        args->setObject(String::create("2820001"), "skillId");
        args->setObject(String::create(buffId), "buffId");
        if (onClose) args->setObject(onClose, "onClose");
        if (onClose2) args->setObject(onClose2, "onClose2");
        return args;
    }
    static int boughtOf(const std::string& itemId) {
        // Ids and counts are two lists matched by index. The -1 for an unknown id keeps it apart
        // from goods bought zero times.
        const std::vector<std::string> ids = titan()->getScrollItemId();
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == itemId) return titan()->getScrollItemNum()[i];
        return -1;
    }

    FakeTitanScene scene;
};

// Learns levels 2 and 3 of one skill, the first with the dialog open and the second with it closed
// before the reply.
TEST_F(TitanDialogsRoadTest, LearningSkillLevelsSettlesTheLightBallsAgainstTheBaseline) {
    HVRSafeObject<HVRTitanSkillDlg> dialog(openSkills());
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_EQ(paramsOf("open.skill.hung").back(), (json{{"singleNum", 0}, {"singleItemNum", 0}}));
    EXPECT_DOUBLE_EQ(titan()->getPurchaseLightBall(), 1200);
    // The second skill waits for the first at level 2.
    EXPECT_EQ(dialog->getSkillIds(), (std::vector<std::string>{"2820001"}));
    HVRTitanSkillCell* row = skillRow(dialog.get(), 0);
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->getPrice(), 200);
    EXPECT_EQ(row->getLevelLabel()->getString(), "1级");

    // A price above the baseline: the hint, nothing asked, even with more light balls owned.
    titan()->setPurchaseLightBall(150);
    // 5000 owned would cover the price of 200, so only the baseline of 150 can cause the refusal.
    titan()->setLightBallNum(5000);
    row->onLearnBtnClick(nullptr, kTitanTap);
    pumpFrames(10);
    EXPECT_EQ(shownHintText(), "Not enough light balls");
    EXPECT_TRUE(framesOf("update.skill.hung").empty());
    removeHintCards();

    // Baseline 1000, owned 1200, the server's 700: 200 spent since the baseline.
    titan()->setPurchaseLightBall(1000);
    titan()->setLightBallNum(1200);
    server.setReply("update.skill.hung", {{"supplyNum", "700"}, {"level", "2"}});
    row->onLearnBtnClick(nullptr, kTitanTap);
    EXPECT_TRUE(waiting());
    ASSERT_TRUE(answered("update.skill.hung", 1));
    // The request names the level to reach, 2, and not the current level 1.
    EXPECT_EQ(paramsOf("update.skill.hung").back(), (json{{"id", "2820001"}, {"level", 2}}));
    // The baseline falls from 1000 to 700, so the owned amount falls by the same 300, from 1200 to
    // 900.
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 900);
    EXPECT_DOUBLE_EQ(titan()->getPurchaseLightBall(), 700);
    EXPECT_EQ(skill("2820001")->getCurLevel(), 2u);
    EXPECT_FALSE(waiting());
    EXPECT_EQ(dialog->getLightBallLabel()->getString(), "700 ") << "the baseline, not the amount owned";
    // The damage is 100 without skills and 10 for each level of this skill, so level 2 gives 120.
    EXPECT_EQ(dialog->getDpsLabel()->getString(), "DPS 120 ");
    EXPECT_EQ(dialog->getSkillIds(), (std::vector<std::string>{"2820001", "2820002"}));
    // The list was refilled when the second skill appeared, so the old row pointer is not used any
    // further.
    row = skillRow(dialog.get(), 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getLevelLabel()->getString(), "2级");
    EXPECT_DOUBLE_EQ(row->getPrice(), 300);
    EXPECT_TRUE(dialog->getCurSkillId().empty()) << "the refilled row took the skill just learned";

    // The last level: bought with the dialog closed before the reply, still counted.
    server.setReply("update.skill.hung", {{"supplyNum", "400"}, {"level", "3"}});
    row->onLearnBtnClick(nullptr, kTitanTap);
    // No frame runs between the click and the close, so the reply can only be handled once the
    // dialog is gone. The HVRSafeObject keeps the dialog and its row readable afterwards.
    dialogs()->removeDialog(dialog.get(), true);
    pumpFrames(5);
    ASSERT_FALSE(dialog->isRunning());
    ASSERT_TRUE(answered("update.skill.hung", 2));
    EXPECT_EQ(skill("2820001")->getCurLevel(), 3u);
    EXPECT_DOUBLE_EQ(titan()->getPurchaseLightBall(), 400);
    // 900 + (400 - 700) = 600, settled without a dialog to do it.
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 600);
    EXPECT_DOUBLE_EQ(titan()->getHeroDamage(), 130) << "the damage follows the level bought";
    EXPECT_FALSE(waiting());
    EXPECT_EQ(row->getLevelLabel()->getString(), "2级") << "the closed row is left as it was";

    // At the top level a new row offers no purchase.
    HVRTitanSkillCell* top = HVRTitanSkillCell::create("2820001");
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->getLearnBtn()->isVisible());
    EXPECT_TRUE(top->getMaxLevelBtn()->isVisible());
    EXPECT_EQ(top->getPriceLabel()->getString(), "Top level");
}

// Covers the two refusals, by skill level and by price, then a successful unlock, along with how
// the pop-up closes.
TEST_F(TitanDialogsRoadTest, UnlockingBuffsNeedsTheSkillLevelAndRunsTheCloseCallbacks) {
    titan()->setPurchaseLightBall(1200);
    // The callbacks add 1 and 10, so a sum of 11 shows that each ran exactly once.
    int redraws = 0;
    // Below its unlock level (3, the skill at 1): it opens with its price, and unlocking is refused.
    HVRTitanBuffDlg* locked = open<HVRTitanBuffDlg>(
        "HVRTitanBuffDlg",
        buffArgs("2830002", CallFunc::create([&redraws] { ++redraws; }), CallFunc::create([&redraws] { redraws += 10; })),
        false);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->getPriceLabel()->getString(), "900 ");
    // The baseline of 1200 covers the price of 900, which leaves the skill's level as the only
    // reason to refuse.
    locked->onLearnBtnClick(nullptr, kTitanTap);
    pumpFrames(10);
    EXPECT_EQ(shownHintText(), "The skill's level is too low");
    EXPECT_TRUE(framesOf("update.buff.hung").empty());
    removeHintCards();
    // A touch ending inside the body keeps it; one ending outside closes it, then both callbacks run.
    Touch touch;
    const Rect body = locked->getBody()->getBoundingBox();
    // The bounding box is in the coordinates of the body's parent, so it is the parent that
    // converts its centre to world space.
    touch.setTouchInfo(0, locked->getBody()->getParent()->convertToWorldSpace(Vec2(body.getMidX(), body.getMidY())), true);
    EXPECT_TRUE(locked->onTouchBegan(&touch, nullptr));
    locked->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
    // A point near the screen's corner lies outside the centred body. The touch must still be
    // accepted there, or its end would never reach the dialog.
    touch.setTouchInfo(0, Vec2(1, 1), true);
    EXPECT_TRUE(locked->onTouchBegan(&touch, nullptr));
    locked->onTouchEnded(&touch, nullptr);
    // Read before any frame is pumped: the callbacks run within onTouchEnded, while the dialog may
    // take some frames to leave.
    EXPECT_EQ(redraws, 11);
    pumpFrames(10);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);

    // A price above the baseline comes first.
    titan()->setPurchaseLightBall(400);
    // The same buff is unlocked further down with a baseline of 1200, so the 400 set here is what
    // refuses it.
    HVRTitanBuffDlg* dear = open<HVRTitanBuffDlg>("HVRTitanBuffDlg", buffArgs("2830001"), false);
    ASSERT_NE(dear, nullptr);
    dear->onLearnBtnClick(nullptr, kTitanTap);
    pumpFrames(10);
    EXPECT_EQ(shownHintText(), "Not enough light balls");
    EXPECT_TRUE(framesOf("update.buff.hung").empty());
    removeHintCards();
    // Closed so that the next pop-up for the same buff is opened afresh and alone.
    dialogs()->removeDialog(dear, true);
    pumpFrames(10);

    // Unlocked: the light balls settle, the pop-up shows it learned.
    titan()->setPurchaseLightBall(1200);
    HVRSafeObject<HVRTitanBuffDlg> buff(open<HVRTitanBuffDlg>("HVRTitanBuffDlg", buffArgs("2830001"), false));
    ASSERT_NE(buff.get(), nullptr);
    EXPECT_TRUE(buff->getLearnBtn()->isVisible());
    server.setReply("update.buff.hung", {{"supplyNum", "700"}});
    buff->onLearnBtnClick(nullptr, kTitanTap);
    ASSERT_TRUE(answered("update.buff.hung", 1));
    EXPECT_EQ(paramsOf("update.buff.hung").back(), (json{{"skillId", "2820001"}, {"buffId", "2830001"}}));
    EXPECT_TRUE(skill("2820001")->getBuff("2830001")->isUnlocked());
    // 1200 + (700 - 1200) = 700; here owned amount and baseline start out equal.
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 700);
    EXPECT_DOUBLE_EQ(titan()->getHeroDamage(), 115) << "level 1's 10 and the buff's 5";
    EXPECT_FALSE(waiting());
    EXPECT_EQ(shownHintText(), "Buff learned");
    EXPECT_FALSE(buff->getLearnBtn()->isVisible());
    EXPECT_TRUE(buff->getLearnedLabel()->isVisible());
    EXPECT_EQ(buff->getLearnedLabel()->getString(), "Learned");
}

TEST_F(TitanDialogsRoadTest, ABuffUnlockedAfterItsPopUpClosedIsStillUnlocked) {
    // Set directly, without a purchase: level 3 is what buff 2830002 needs, and the baseline of
    // 1200 covers its price of 900.
    skill("2820001")->setCurLevel(3);
    titan()->setPurchaseLightBall(1200);
    HVRSafeObject<HVRTitanBuffDlg> buff(open<HVRTitanBuffDlg>("HVRTitanBuffDlg", buffArgs("2830002"), false));
    ASSERT_NE(buff.get(), nullptr);
    server.setReply("update.buff.hung", {{"supplyNum", "300"}});
    buff->onLearnBtnClick(nullptr, kTitanTap);
    // Removed in the same frame as the click, so the reply finds no open pop-up. The unlock, the
    // light balls and the wait view must be settled all the same.
    dialogs()->removeDialog(buff.get(), true);
    pumpFrames(5);
    ASSERT_TRUE(answered("update.buff.hung", 1));
    EXPECT_TRUE(skill("2820001")->getBuff("2830002")->isUnlocked());
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 300);
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(buff->getLearnBtn()->isVisible()) << "the closed pop-up is left as it was";
}

// Goes through the goods that cannot be bought, then buys the same item twice up to its limit of
// 2, the second time with the shop closed.
TEST_F(TitanDialogsRoadTest, TheShopChecksPriceAndLimitAndSettlesTheScrolls) {
    HVRToolController::getInstance()->addTool(8000001, 1, "");
    HVRSafeObject<HVRTitanScrollDlg> shop(
        openShop(json::array({{{"itemId", "2700002"}, {"num", "1"}}, {{"itemId", "2700004"}, {"num", "0"}}})));
    ASSERT_NE(shop.get(), nullptr);
    EXPECT_EQ(shop->getScrollNumLabel()->getString(), "12");
    EXPECT_DOUBLE_EQ(titan()->getPurchaseScroll(), 12);
    EXPECT_FALSE(waiting());
    EXPECT_EQ(boughtOf("2700002"), 1);
    ASSERT_NE(shop->getTable(), nullptr) << "the list comes with the reply";
    EXPECT_EQ(shop->numberOfCellsInTableView(shop->getTable()), 4);

    struct Refused {
        const char* itemId;
        const char* hint;
        const char* remaining;
    };
    for (const Refused& good : {Refused{"2700001", "Not enough scrolls", "3/3"},    // 30 scrolls asked, 12 owned
                                Refused{"2700002", "Nothing left to buy", "0/1"}}) {  // 5 asked, bought out
        SCOPED_TRACE(good.itemId);
        HVRTitanScrollCell* row = shopRow(shop.get(), good.itemId);
        ASSERT_NE(row, nullptr);
        // The label reads remaining/limit.
        EXPECT_EQ(row->getNumLabel()->getString(), good.remaining);
        row->onBuyBtnClick(nullptr, kTitanTap);
        pumpFrames(10);
        EXPECT_EQ(shownHintText(), good.hint);
        removeHintCards();
    }
    // "item" without a count: no goods, no icon, no purchase.
    HVRTitanScrollCell* broken = shopRow(shop.get(), "2700003");
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->canBeBought());
    EXPECT_EQ(broken->getIconNode()->getChildrenCount(), 0u);
    EXPECT_FALSE(broken->getBuyBtn()->isEnabled());
    // Calling the handler directly gets past the disabled button, so the handler's own check has
    // to stop the purchase.
    broken->onBuyBtnClick(nullptr, kTitanTap);
    pumpFrames(10);
    EXPECT_EQ(shownHintText(), "");
    // No request of this kind has gone out so far, which also covers the two refusals in the loop
    // above.
    EXPECT_TRUE(framesOf("exchange.hung").empty());
    HVRTitanScrollCell* good = shopRow(shop.get(), "2700004");
    ASSERT_NE(good, nullptr);
    EXPECT_GT(good->getIconNode()->getChildrenCount(), 0u);
    EXPECT_EQ(good->getNameLabel()->getString(), "Scroll box");

    // Baseline 3, the server's 5: the scrolls rise by 2; the shop shows the server's amount.
    titan()->setPurchaseScroll(3);
    server.setReply("exchange.hung", {{"itemNum", "5"}, {"reward", json::array()}});
    good->onBuyBtnClick(nullptr, kTitanTap);
    ASSERT_TRUE(answered("exchange.hung", 1));
    EXPECT_EQ(paramsOf("exchange.hung").back(), (json{{"id", "2700004"}}));
    EXPECT_DOUBLE_EQ(titan()->getScrollNum(), 14);
    EXPECT_DOUBLE_EQ(titan()->getPurchaseScroll(), 5);
    EXPECT_EQ(shop->getScrollNumLabel()->getString(), "5");
    EXPECT_EQ(boughtOf("2700004"), 1) << "counted once";
    EXPECT_EQ(good->getNumLabel()->getString(), "1/2");
    EXPECT_EQ(shownHintText(), "Bought");
    EXPECT_FALSE(waiting());

    // The last one bought with the shop closed before the reply: still counted.
    server.setReply("exchange.hung", {{"itemNum", "2"}, {"reward", json::array()}});
    good->onBuyBtnClick(nullptr, kTitanTap);
    // The click has already sent the request, so closing the shop must not cancel the purchase or
    // lose its count.
    dialogs()->removeDialog(shop.get(), true);
    pumpFrames(5);
    ASSERT_TRUE(answered("exchange.hung", 2));
    EXPECT_EQ(boughtOf("2700004"), 2);
    // 14 + (2 - 5) = 11, while the count reaches the limit of 2.
    EXPECT_DOUBLE_EQ(titan()->getScrollNum(), 11);
    EXPECT_FALSE(waiting());
    EXPECT_EQ(good->getNumLabel()->getString(), "1/2") << "the closed row is left as it was";
}

// The purchase counts belong to the controller and the list to the dialog, so a reply after
// closing updates the first and must not build the second.
TEST_F(TitanDialogsRoadTest, TheShopClosedBeforeItsLimitsArriveStillTakesThem) {
    server.setReply("open.exchange.hung", {{"hungBuy", json::array({{{"itemId", "2700001"}, {"num", "2"}}})}});
    // Opened and closed within one frame, before the reply can come.
    HVRSafeObject<HVRTitanScrollDlg> shop(dynamic_cast<HVRTitanScrollDlg*>(dialogs()->createDialog("HVRTitanScrollDlg")));
    ASSERT_NE(shop.get(), nullptr);
    dialogs()->addDialogInView(shop.get(), true, false);
    // The wait view is up before any frame has run, so adding the dialog is enough to send the
    // request.
    EXPECT_TRUE(waiting());
    dialogs()->removeDialog(shop.get(), true);
    ASSERT_TRUE(answered("open.exchange.hung", 1));
    EXPECT_EQ(boughtOf("2700001"), 2);
    EXPECT_FALSE(waiting());
    EXPECT_EQ(shop->getTable(), nullptr) << "no list for a shop that is gone";

    // "hungBuy" that is no array changes no count.
    server.setReply("open.exchange.hung", {{"hungBuy", "none"}});
    // The reply is unusable, yet the shop must still open and build its list, keeping the count of
    // 2 from before.
    HVRSafeObject<HVRTitanScrollDlg> again(open<HVRTitanScrollDlg>("HVRTitanScrollDlg"));
    ASSERT_TRUE(answered("open.exchange.hung", 2));
    EXPECT_EQ(boughtOf("2700001"), 2);
    ASSERT_NE(again->getTable(), nullptr);
}

// The notice only displays what it is given: both amounts arrive as finished texts, trailing space
// included, and a "0 " is shown and not hidden.
TEST_F(TitanDialogsRoadTest, TheIdleRewardNoticeShowsBothAmountsAndConfirms) {
    int confirmed = 0;
    Dictionary* args = Dictionary::create();
    args->setObject(String::create("0 "), "lightBall");
    args->setObject(String::create("3 "), "scroll");
    args->setObject(CallFunc::create([&confirmed] { ++confirmed; }), "onConfirm");
    HVRTitanNoticeDlg* notice = open<HVRTitanNoticeDlg>("HVRTitanNoticeDlg", args, false);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getContentLabel()->getString(), "While you were away");
    EXPECT_EQ(notice->getLightBallLabel()->getString(), "0 ");
    EXPECT_EQ(notice->getScrollLabel()->getString(), "3 ");
    notice->onConfirmClick(nullptr, kTitanTap);
    // The callback has run by the time the click handler returns, and only once; the pop-up itself
    // is given ten frames to close.
    EXPECT_EQ(confirmed, 1);
    pumpFrames(10);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

}  // namespace
