#include <gtest/gtest.h>

#include "support/QuestFill.h"

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRTextHelpers.h"
#include "Ext/GUI/HVRClipNode.h"
#include "command/CCBoolean.h"
#include "command/NetResult.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRTaskController.h"
#include "model/HVRDictReader.h"
#include "training/TrainingFixture.h"
#include "view/dialog/soldier/HVRSoldierInfoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

using R = HVRDictReader;
using TrainingDialogTest = TrainingTest;

// The trap building's walls hold ten traps and ten are owned: one is the most, neither order can be
// given, the owned count shows against the capacity; the slider's left end is one unit, drawn
// once; typed text is shown as a number.
TEST_F(TrainingDialogTest, ATrapBuildingAtFullCapacityOffersOneAndNoOrder) {
    putBuilding(416000, 7, 5, "1;300001");
    putBuilding(419000, 8, 1, "").para1 = 10;
    putTrap("300001", 10);
    setStock(100000);
    HVRProduceSoldierDlg* dialog = open(HVRProduceSoldierDlg::create(kTrapBuilding, 0, false));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isTrap());
    EXPECT_EQ(dialog->getCurrentId(), "300001");
    EXPECT_EQ(dialog->getTrainMax(), 1);
    EXPECT_FALSE(dialog->getTrainButton()->isEnabled());
    EXPECT_FALSE(dialog->getImmediateButton()->isEnabled());
    EXPECT_EQ(text(dialog, "m_numValueTxt2"), "Traps:10/10");
    EXPECT_TRUE(dialog->getMember("m_numValueTxt2")->isVisible());

    const int redraws = dialog->getCostRedraws();
    dialog->getSlider()->setValue(0);
    EXPECT_EQ(dialog->getCount(), 1);
    EXPECT_FLOAT_EQ(dialog->getSlider()->getValue(), 1.0f);
    EXPECT_EQ(dialog->getCostRedraws(), redraws + 1);

    type(dialog, "12a,34");
    EXPECT_EQ(dialog->getEditBox()->getText(), "1,234");
    // Nothing is ordered from a full building.
    dialog->onTrainBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    dialog->onImmediateBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(sentNames().empty());
}

// The count is a whole number the step buttons move by one, within [1, maximum]; the slider
// follows it.
TEST_F(TrainingDialogTest, TheStepButtonsMoveTheCountByOneWithinItsBounds) {
    data()->buildings.at(410000002).para1 = 10;
    setStock(100000);
    HVRProduceSoldierDlgNew* dialog = open(HVRProduceSoldierDlgNew::create(kBarracks, 0, false));
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getTrainMax(), 10);
    struct Case {
        int from;
        bool add;
        int to;
    } cases[] = {{7, true, 8}, {8, false, 7}, {1, false, 1}, {10, true, 10}, {2, false, 1}, {9, true, 10}};
    for (const Case& c : cases) {
        dialog->setCount(c.from);
        if (c.add)
            dialog->onAddClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        else
            dialog->onReduceClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(dialog->getCount(), c.to) << c.from << (c.add ? " plus" : " minus");
        EXPECT_FLOAT_EQ(dialog->getSlider()->getValue(), c.to / 10.0f) << c.from;
        EXPECT_EQ(dialog->getEditBox()->getText(), std::to_string(c.to));
    }
    // A drag lands on the nearest count; the box's return clamps to the maximum, an empty box is 1.
    dialog->getSlider()->setValue(0.349f);
    EXPECT_EQ(dialog->getCount(), 3);
    type(dialog, "5,000\n");
    EXPECT_EQ(dialog->getCount(), 10);
    dialog->getEditBox()->setText("");
    dialog->editBoxReturn(dialog->getEditBox());
    EXPECT_EQ(dialog->getCount(), 1);
}

// A normal order that the server accepts adds the building's job, closes the dialog and tells the
// barracks; the soldiers' count in training is the one ordered.
TEST_F(TrainingDialogTest, AnAcceptedOrderAddsTheJobAndTellsTheBuilding) {
    setStock(100000);
    HVRProduceSoldierDlgNew* dialog = open(HVRProduceSoldierDlgNew::create(kBarracks, 0, false));
    ASSERT_NE(dialog, nullptr);
    dialog->retain();
    dialog->setCount(25);
    dialog->onTrainBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_EQ(sentNames(), (std::vector<std::string>{"army.add"}));
    Dictionary* params = sent().back()->getData();
    EXPECT_EQ(R::getString(params, "id"), "107001");
    EXPECT_EQ(R::getInt(params, "num"), 25);
    EXPECT_EQ(params->objectForKey("isGuide"), nullptr);
    EXPECT_TRUE(dialog->isBusy());
    dialog->onTrainBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);  // busy: no second order
    EXPECT_EQ(sentNames().size(), 1u);

    ASSERT_TRUE(answerLast("army.add", {{"finish", std::to_string((kNow + 250) * 1000LL)},
                                        {"queue",
                                         {{"qid", "1"}, {"type", "1"}, {"uuid", "q-s1"},
                                          {"startTime", std::to_string(kNow * 1000LL)},
                                          {"updateTime", std::to_string((kNow + 250) * 1000LL)},
                                          {"itemObj", {{"itemId", "107001"}}}}}}));
    EXPECT_EQ(posts.objectsOf(notice::kQuickTroops), (std::vector<std::string>{"423000006;0"}));
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), (std::vector<std::string>{"SO_train"}));
    EXPECT_EQ(data()->soldiers.at("107001").train, 25);
    EXPECT_NE(HVRQueueController::getInstance()->getQueueQidByUuid("q-s1"), 0);
    EXPECT_FALSE(dialog->isBusy());
    run(0.5f);
    EXPECT_EQ(dialog->getParent(), nullptr) << "the dialog went back";
    run(31);
    EXPECT_TRUE(askedOps().empty());
    dialog->release();
}

// An error reply or a time-out frees the dialog: the error is shown, the dialog stays open, no
// reload prompt follows after 30 seconds and a second order can be given.
TEST_F(TrainingDialogTest, ARefusedOrUnansweredOrderFreesTheDialog) {
    struct Case {
        const char* name;
        bool timeout;
        const char* shown;
    } cases[] = {{"error", false, "Not now"}, {"time-out", true, ""}};
    setStock(100000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRNetController::purgeShared();
        notices.asked.clear();
        HVRProduceSoldierDlgNew* dialog = open(HVRProduceSoldierDlgNew::create(kBarracks, 0, false));
        ASSERT_NE(dialog, nullptr);
        dialog->onTrainBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        ASSERT_EQ(sentNames(), (std::vector<std::string>{"army.add"}));
        if (c.timeout)
            sent().back()->failUnanswered(NetResult::create(NetResult::kTimeout, nullptr));
        else
            ASSERT_TRUE(answerLast("army.add", {{"errorCode", "E200001"}}));
        EXPECT_FALSE(dialog->isBusy());
        EXPECT_FALSE(dialog->isAwaitingReply());
        EXPECT_EQ(noticeShown(), c.shown);
        run(31);
        EXPECT_TRUE(askedOps().empty()) << testing::PrintToString(askedOps());
        EXPECT_FALSE(dialog->isReloadPromptShown());
        EXPECT_NE(dialog->getParent(), nullptr) << "still open";
        EXPECT_EQ(posts.count(notice::kQuickTroops), 0);
        dialog->onTrainBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(sentNames().size(), 2u) << "a second order";
        dialogs()->removeAllDialog();
        run(0.5f);
    }
}

// An order whose reply never comes at all offers the reload after 30 seconds, once; a late accept
// then changes nothing.
TEST_F(TrainingDialogTest, AnOrderStillAwaitedAfterThirtySecondsOffersTheReload) {
    setStock(100000);
    HVRProduceSoldierDlgNew* dialog = open(HVRProduceSoldierDlgNew::create(kBarracks, 0, false));
    ASSERT_NE(dialog, nullptr);
    dialog->onTrainBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    run(29);
    EXPECT_TRUE(notices.asked.empty());
    run(2);
    ASSERT_EQ(askedOps(), (std::vector<std::string>{"showVariableTitle Reload?"}));
    EXPECT_EQ(notices.asked[0].okTitle, "Reload");
    EXPECT_TRUE(notices.asked[0].alsoOnClose);
    EXPECT_TRUE(notices.asked[0].networkCheck);
    EXPECT_TRUE(dialog->isReloadPromptShown());
    ASSERT_TRUE(answerLast("army.add", json::object()));
    EXPECT_EQ(posts.count(notice::kQuickTroops), 0);
}

// The confirmation of a busy queue goes back like an accepted order but sets no count in training
// (here after a refused order of 40).
TEST_F(TrainingDialogTest, TheBusyQueueConfirmationSetsNoCountInTraining) {
    setStock(100000);
    HVRProduceSoldierDlgNew* dialog = open(HVRProduceSoldierDlgNew::create(kBarracks, 0, false));
    ASSERT_NE(dialog, nullptr);
    dialog->setCount(40);
    dialog->onTrainBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(answerLast("army.add", {{"errorCode", "E200001"}}));
    HVRQueueInfo& busy = data()->queues[HVRQueueInfo::makeQueueId(1, 1)];
    busy.qid = HVRQueueInfo::makeQueueId(1, 1);
    busy.type = 1;
    busy.updateTime = kNow + 100;
    dialog->onTrainBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_EQ(askedOps(), (std::vector<std::string>{"showVariableTitle Busy"}));
    EXPECT_EQ(notices.asked[0].okTitle, "Speed up");
    EXPECT_EQ(sentNames().size(), 1u);
    notices.asked[0].pressYes();
    EXPECT_EQ(posts.objectsOf(notice::kQuickTroops), (std::vector<std::string>{"423000006;0"}));
    EXPECT_EQ(data()->soldiers.at("107001").train, 0);
}

// The instant order: what the box shows beyond the maximum is ordered and priced as the maximum.
TEST_F(TrainingDialogTest, TheInstantOrderSendsAndPricesOneClampedCount) {
    data()->buildings.at(410000002).para1 = 1200;
    setStock(0);  // every unit's wood and food bought with gold
    data()->resGoldTables.resourceNum2 = {{"k1", 1.f}, {"k2", 1.f}, {"k3", 0.f}};
    data()->resGoldTables.resourceNum3 = {{"k1", 0.05f}, {"k2", 0.2f}, {"k3", 0.5f}, {"k4", 0.1f}};
    HVRProduceSoldierDlgNew* dialog = open(HVRProduceSoldierDlgNew::create(kBarracks, 0, false));
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getTrainMax(), 1200);
    const HVRArmyInfo& unit = data()->soldiers.at("107001");
    const int price = HVRCommonUtils::getResGlodByType(0, 1200 * unit.wood) +
                      HVRCommonUtils::getResGlodByType(3, 1200 * unit.food) +
                      HVRCommonUtils::getGoldByTime(HVRArmyController::getInstance()->getTrainTime(1200, unit));
    ASSERT_GT(price, 0);
    data()->playerInfo.gold = price;  // enough for 1200, not for 5000
    type(dialog, "5000");
    EXPECT_EQ(dialog->getEditBox()->getText(), "5,000");
    dialog->onImmediateBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(askedOps().empty()) << testing::PrintToString(askedOps());
    ASSERT_EQ(sentNames(), (std::vector<std::string>{"army.cd"}));
    Dictionary* params = sent().back()->getData();
    EXPECT_EQ(R::getInt(params, "num"), 1200);
    EXPECT_EQ(R::getInt(params, "max"), 1);
    EXPECT_EQ(text(dialog, "m_btnUseGoldTxt"), std::to_string(price));
    EXPECT_EQ(dialog->getLastOrderCount(), 1200);

    // The reply: the building collects at once; the dialog is free once the units are collected.
    ASSERT_TRUE(answerLast("army.cd", {{"gold", "0"}}));
    EXPECT_EQ(posts.objectsOf(notice::kQuickTroops), (std::vector<std::string>{"423000006;1"}));
    EXPECT_EQ(data()->soldiers.at("107001").train, 1200);
    EXPECT_TRUE(dialog->isBusy());
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kQuickTroopsHarvest);
    EXPECT_FALSE(dialog->isBusy());

    // Not enough gold: the gold store's notice, nothing sent.
    data()->playerInfo.gold = price - 1;
    dialog->onImmediateBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(askedOps(), (std::vector<std::string>{"gotoPayTips "}));
    EXPECT_EQ(sentNames().size(), 1u);
}

// During two tutorial steps the training takes 3 seconds and the order says so with "isGuide".
TEST_F(TrainingDialogTest, TheTutorialStepsTrainInThreeSecondsAndSayIsGuide) {
    setStock(100000);
    struct Case {
        const char* step;
        bool guide;
    } cases[] = {{"4084200", true}, {"4089500", true}, {"4084201", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        HVRNetController::purgeShared();
        HVRGuideController::getInstance()->setCurrentStepId(c.step);
        HVRProduceSoldierDlgNew* dialog = open(HVRProduceSoldierDlgNew::create(kBarracks, 0, false));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->isInGuide(), c.guide);
        dialog->setCount(100);
        const int seconds = c.guide ? 3 : HVRArmyController::getInstance()->getTrainTime(100, dialog->currentUnit());
        EXPECT_EQ(text(dialog, "m_timeTxt"), HVRCommonUtils::timeLeftToCountDown(seconds, ":"));
        dialog->onTrainBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        ASSERT_EQ(sentNames(), (std::vector<std::string>{"army.add"}));
        Ref* guide = sent().back()->getData()->objectForKey("isGuide");
        EXPECT_EQ(guide != nullptr, c.guide);
        if (guide) {
            auto* flag = dynamic_cast<CCBoolean*>(guide);
            ASSERT_NE(flag, nullptr);
            EXPECT_TRUE(flag->getValue());
        }
        dialogs()->removeAllDialog();
        run(0.5f);
    }
}

// In the new-player tutorial an order sends nothing: a job of one second is made up and the
// dialog goes back as after an accepted order.
TEST_F(TrainingDialogTest, TheNewPlayerTutorialMakesUpAOneSecondJob) {
    setStock(100000);
    HVRGuideController::getInstance()->setInNewGuide(true);
    data()->buildings.at(kBarracks).openArms = "1;107000";  // the tutorial's unit
    putSoldier("107000", 0);
    HVRProduceSoldierDlgNew* dialog = open(HVRProduceSoldierDlgNew::create(kBarracks, 0, false));
    ASSERT_NE(dialog, nullptr);
    HVRSafeObject<HVRProduceSoldierDlgNew> keep(dialog);  // it goes back
    dialog->autoClickTrain();
    EXPECT_EQ(dialog->guideAutoTrains(), 1);
    EXPECT_TRUE(sentNames().empty());
    ASSERT_EQ(data()->queues.size(), 1u);
    const HVRQueueInfo& job = data()->queues.begin()->second;
    EXPECT_EQ(job.type, 1);
    EXPECT_EQ(job.qid, HVRQueueInfo::makeQueueId(1, 1));
    EXPECT_EQ(job.uuid, "50ac8cebcbf56350d03b9a94f9acb3b5");
    EXPECT_DOUBLE_EQ(job.finishSeconds() - job.startSeconds(), 1.0);
    EXPECT_EQ(posts.objectsOf(notice::kQuickTroops), (std::vector<std::string>{"423000006;0"}));
    EXPECT_EQ(dialog->getLastOrderCount(), dialog->getTrainMax());
}

// Buildings whose unit list gives nothing usable: the dialog opens, shows no unit and sends
// nothing; a unit missing from the tables is skipped.
TEST_F(TrainingDialogTest, AnEmptyOrUnknownUnitListSendsNothing) {
    setStock(100000);
    struct Case {
        const char* openArms;
        const char* selected;
    } cases[] = {{"", ""}, {"1;999999", ""}, {"|;|1", ""}, {"1;999999|2;107001", "107001"}, {"5;", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.openArms);
        HVRNetController::purgeShared();
        data()->buildings.at(kBarracks).openArms = c.openArms;
        HVRProduceSoldierDlgNew* dialog = open(HVRProduceSoldierDlgNew::create(kBarracks, 0, false));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getCurrentId(), c.selected);
        dialog->onTrainBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        dialog->onImmediateBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        if (std::string(c.selected).empty()) {
            EXPECT_TRUE(sentNames().empty());
            EXPECT_FALSE(dialog->getTrainButton()->isEnabled());
            EXPECT_FALSE(dialog->isBusy());
        } else {
            EXPECT_EQ(sentNames().size(), 1u);
        }
        dialogs()->removeAllDialog();
        run(0.5f);
    }
}

// The running job of the building: the bar grows with the job, the remaining time and its gold;
// at its end the panel hides and every dialog closes.
TEST_F(TrainingDialogTest, TheQueuePanelFollowsTheRunningJobAndClosesAtItsEnd) {
    setStock(100000);
    HVRQueueInfo& job = data()->queues[HVRQueueInfo::makeQueueId(1, 1)];
    job.qid = HVRQueueInfo::makeQueueId(1, 1);
    job.type = 1;
    job.key = HVRQueueInfo::makeKey(107001, 1);
    job.startTime = kNow - 50;
    job.updateTime = kNow + 50;
    HVRProduceSoldierDlgNew* dialog = open(HVRProduceSoldierDlgNew::create(kBarracks, 0, false));
    ASSERT_NE(dialog, nullptr);
    HVRSafeObject<HVRProduceSoldierDlgNew> keep(dialog);  // it closes at the end of the job
    EXPECT_EQ(dialog->getShownQueueId(), job.qid);
    EXPECT_TRUE(dialog->getMember("m_cdBarNode")->isVisible());
    EXPECT_FALSE(dialog->getMember("m_bottomNode")->isVisible());
    EXPECT_FLOAT_EQ(dialog->getProgressClip()->getContentSize().width, 150);
    EXPECT_EQ(dialog->getSpeedUpGold(), HVRCommonUtils::getGoldByTime(50));
    EXPECT_EQ(text(dialog, "m_timeText"), std::string(CC_SECTOA(50)));
    HVRClock::setDeviceTime(kNow + 50);
    run(0.1f);
    EXPECT_EQ(dialog->getShownQueueId(), HVRProduceSoldierDlg::kNoQueue);
    EXPECT_FALSE(dialog->getMember("m_cdBarNode")->isVisible());
    EXPECT_TRUE(dialog->getMember("m_bottomNode")->isVisible());
    run(0.5f);
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
}

// The second layout's figures: the grade's numeral before the name, the range in tens (at least
// 1), the two last bars by grade; the title by building type; the info button opens the unit
// information dialog with the unit's record.
TEST_F(TrainingDialogTest, TheSecondLayoutShowsTheGradeTheFiguresAndTheTitle) {
    setStock(100000);
    data()->buildings.at(kBarracks).openArms = "1;107004";
    HVRArmyInfo& unit = putSoldier("107004", 3);
    unit.range = 15;
    unit.attack = 40;
    data()->soldierStatMaxima["attack"] = 80;
    HVRProduceSoldierDlgNew* dialog = open(HVRProduceSoldierDlgNew::create(kBarracks, 0, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(dialog, "m_nameLabel").substr(0, 2), "V ");
    EXPECT_EQ(text(dialog, "m_attr_num4"), "1");
    EXPECT_FLOAT_EQ(dialog->getMember("m_attrBar1")->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(dialog->getMember("m_attrBar7")->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(dialog->getMember("m_attrBar8")->getScaleX(), 0.5f);
    EXPECT_EQ(dialog->getTitle(), "T0");

    dialog->onInfoBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* info = dynamic_cast<HVRSoldierInfoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getUnit(), &data()->soldiers.at("107004"));
    EXPECT_EQ(info->getBuildingKey(), kBarracks);

    struct Case {
        int type;
        const char* title;
    } titles[] = {{424000, "T2"}, {425000, "T1"}, {426000, "T3"}, {427000, ""}};
    for (const Case& c : titles) {
        putBuilding(c.type, 9, 1, "1;107001");
        HVRProduceSoldierDlgNew* other = HVRProduceSoldierDlgNew::create(c.type * 1000 + 9, 0, false);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->getTitle(), c.title) << c.type;
    }
}

}  // namespace

namespace {

// Where the count starts: traps and missiles at what the resources pay for (one after an order
// that needed gold), soldiers at the most (15 for the recommended first training quest).
TEST_F(TrainingDialogTest, TheCountStartsWhereTheKindSays) {
    putBuilding(416000, 7, 5, "1;300001");
    putBuilding(419000, 8, 1, "").para1 = 100;
    putTrap("300001", 0);
    setStock(50);  // ten traps of 5 wood
    struct Case {
        const char* label;
        int storedGoldOrder;
        int count;
    } cases[] = {{"affordable", 0, 10}, {"after a gold order", 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        UserDefault::getInstance()->setIntegerForKey("trap_300001", c.storedGoldOrder);
        HVRProduceSoldierDlg* dialog = open(HVRProduceSoldierDlg::create(kTrapBuilding, 0, false));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getCount(), c.count);
        dialogs()->removeAllDialog();
        run(0.5f);
    }

    setStock(100000);
    Dictionary* quest = Dictionary::create();
    quest->setObject(String::create("2202101"), "id");
    fillRecommendedQuest(quest);
    HVRProduceSoldierDlgNew* soldiers = open(HVRProduceSoldierDlgNew::create(kBarracks, 0, false));
    ASSERT_NE(soldiers, nullptr);
    EXPECT_EQ(soldiers->getCount(), 15);
}

// A unit above the building's level: the lock line in place of the controls, count "0", no order.
TEST_F(TrainingDialogTest, ALockedUnitShowsTheLockLineAndOrdersNothing) {
    setStock(100000);
    data()->buildings.at(kBarracks).openArms = "20;107001";
    HVRProduceSoldierDlgNew* dialog = open(HVRProduceSoldierDlgNew::create(kBarracks, 0, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getCurrentId(), "107001");
    EXPECT_EQ(text(dialog, "m_lockTxt"), "Needs Barracks 20");
    EXPECT_FALSE(dialog->getMember("m_sliderNode")->isVisible());
    EXPECT_FALSE(dialog->getMember("m_bottomNode")->isVisible());
    EXPECT_EQ(text(dialog, "m_numValueTxt"), "0");
    EXPECT_FALSE(dialog->getTrainButton()->isEnabled());
    dialog->autoClickTrain();
    dialog->onImmediateBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(sentNames().empty());
}

}  // namespace

namespace {

// The missile building: its most is the buildings' "para1", a short order carries "gold" and keeps
// its count for the next opening; the instant order is "missile.cd".
TEST_F(TrainingDialogTest, TheMissileBuildingOrdersMissiles) {
    putBuilding(431000, 9, 3, "1;500001").para1 = 4;
    HVRArmyInfo& missile = data()->missiles["500001"];
    missile.id = "500001";
    missile.isSoldier = false;
    missile.isMissile = true;
    missile.trainTime = 100;
    missile.wood = 1000;
    missile.power = 2.5f;
    setStock(1500);
    HVRProduceSoldierDlg* dialog = open(HVRProduceSoldierDlg::create(431000009, 0, false));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isMissile());
    EXPECT_EQ(dialog->getTrainMax(), 4);
    EXPECT_EQ(dialog->getCount(), 1) << "what the wood pays for";
    EXPECT_EQ(text(dialog, "m_missle_des1"), "2.5");
    EXPECT_FALSE(dialog->getMember("m_infoBtn")->isVisible());
    dialog->setCount(3);
    EXPECT_TRUE(dialog->isResourcesShort());
    dialog->confirmCallBack();  // the purchase confirmation's OK
    ASSERT_EQ(sentNames(), (std::vector<std::string>{"missile.build"}));
    EXPECT_EQ(R::getInt(sent().back()->getData(), "num"), 3);
    EXPECT_TRUE(dynamic_cast<CCBoolean*>(sent().back()->getData()->objectForKey("gold"))->getValue());
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("trap_500001"), 3);
}

// The speed-up of the running job: short of gold the gold store's notice, else the job's speed-up
// sent and every dialog closed.
TEST_F(TrainingDialogTest, TheSpeedUpIsPaidOrSendsThePlayerToTheGoldStore) {
    setStock(100000);
    HVRQueueInfo& job = data()->queues[HVRQueueInfo::makeQueueId(1, 1)];
    job.qid = HVRQueueInfo::makeQueueId(1, 1);
    job.type = 1;
    job.uuid = "q-s1";
    job.key = HVRQueueInfo::makeKey(107001, 1);
    job.startTime = kNow - 50;
    job.updateTime = kNow + 600;
    HVRProduceSoldierDlgNew* dialog = open(HVRProduceSoldierDlgNew::create(kBarracks, 0, false));
    ASSERT_NE(dialog, nullptr);
    HVRSafeObject<HVRProduceSoldierDlgNew> keep(dialog);
    ASSERT_GT(dialog->getSpeedUpGold(), 0);
    data()->playerInfo.gold = dialog->getSpeedUpGold() - 1;
    dialog->onClearCDClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(askedOps(), (std::vector<std::string>{"gotoPayTips "}));
    EXPECT_TRUE(sentNames().empty());
    data()->playerInfo.gold = dialog->getSpeedUpGold();
    dialog->onClearCDClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(sentNames(), (std::vector<std::string>{"queue.ccd"}));
    run(0.5f);
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
}

}  // namespace
