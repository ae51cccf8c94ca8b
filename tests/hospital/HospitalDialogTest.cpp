#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/CCSliderBar.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTextHelpers.h"
#include "command/CommandBase.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRNetController.h"
#include "hospital/HospitalData.h"
#include "model/HVRClock.h"
#include "model/HVRDictReader.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "support/RecordingNotices.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/hospital/HVRFireSoldierDlg.h"
#include "view/dialog/hospital/HVRHospitalDlg.h"
#include "view/dialog/hospital/HealthingView.h"

using namespace engine;
using namespace hospital_data;

namespace {

// The hospital's dialogs on a fresh engine: text keys as texts, the world clock at kNow, the gold
// cost of time from "cd_gold", the notices recorded. Commands wait in the network controller.
class HospitalTest : public DialogTest {
protected:
    static constexpr int kNow = 1700000000;

    void SetUp() override {
        DialogTest::SetUp();
        HVRClock::setMonotonicSource([] { return int64_t{5000000}; });
        HVRClock::setDeviceTime(kNow);
        writeLocalTables(writableDir, "102377=Dismiss {0}?\nn107001=Rifleman\n102152=No free queue\n",
                         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n"
                         "  <Group id=\"goods\"><ItemSpec id=\"107001\" name=\"n107001\"/></Group>\n</tables>\n");
        FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        data()->setWorldTime(kNow, 0);
        data()->goldByTimeTable.cdGold = {{"k1", 60.f}, {"k2", 0.f}};
        HVRNetController::purgeShared();
        dialogs();
        m_previous = HVRNotices::current();
        HVRNotices::attach(&notices);
    }
    void TearDown() override {
        HVRNotices::detach(&notices);
        if (m_previous) HVRNotices::attach(m_previous);
        HVRClock::setMonotonicSource(nullptr);
        HVRClock::useSystemClock();
        DialogTest::TearDown();
        HVRNetController::purgeShared();  // the commands left waiting go with it
    }

    template <typename Dialog>
    Dialog* open(Dialog* dialog) {
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        EXPECT_GE(dialogs()->addDialogInView(dialog, true), 0);
        run(0.2f);
        return dialog;
    }
    HVRHospitalDlg* openHospital() { return open(HVRHospitalDlg::create(data()->buildings[kHospitalKey])); }
    static HVRHospitalCell* row(HVRHospitalDlg* dialog, size_t index) {
        TableViewCell* cell = dialog->getTable() ? dialog->getTable()->cellAtIndex(static_cast<ssize_t>(index)) : nullptr;
        return cell && cell->getChildrenCount() > 0 ? dynamic_cast<HVRHospitalCell*>(cell->getChildren().at(0)) : nullptr;
    }
    static std::string text(Node* node) {
        auto* label = dynamic_cast<HVRLabel*>(node);
        return label ? label->getString() : std::string("<none>");
    }
    static bool enabled(Node* node) {
        auto* control = dynamic_cast<Control*>(node);
        return control && control->isEnabled();
    }
    static void type(EditBox* box, const std::string& typed) {
        box->setText("");
        box->attachWithIME();
        IMEDispatcher::sharedDispatcher()->dispatchInsertText(typed);
    }
    static std::vector<CommandBase*> sent() {
        std::vector<CommandBase*> commands;
        for (const auto& command : HVRNetController::shared()->getRequestQueue()) commands.push_back(command.get());
        return commands;
    }
    static std::vector<std::string> sentNames() {
        std::vector<std::string> names;
        for (CommandBase* command : sent()) names.push_back(command->getCommand());
        return names;
    }
    // The message of the one-button notice in front; empty when none.
    std::string noticeShown() const {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }

    RecordingNotices notices;

private:
    HVRNotices* m_previous = nullptr;
};

// --- the hospital dialog ---

// A typed count is its digits cut to [0, wounded]: an entry too long for 32 bits, a minus sign or
// letters never give more than the wounded or less than 0; plus and minus stop at the ends.
TEST_F(HospitalTest, ARowsTypedCountIsCutToTheWounded) {
    putHospital(1000);
    putWounded("107001", 120);
    putHealQueue();
    setStock(100000, 100000);
    HVRHospitalDlg* dialog = openHospital();
    ASSERT_NE(dialog, nullptr);
    HVRHospitalCell* cell = row(dialog, 0);
    ASSERT_NE(cell, nullptr);
    struct Case {
        const char* typed;
        int count;
    } cases[] = {{"500", 120}, {"37", 37}, {"abc", 0}, {"-5", 0}, {"999999999999", 120}, {"4294967337", 120}, {"0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(cell->getEditBox(), std::string(c.typed) + "\n");
        EXPECT_EQ(data()->treats.at("107001").treatNum, c.count);
        EXPECT_EQ(cell->getEditBox()->getText(), std::to_string(c.count));
        EXPECT_FLOAT_EQ(cell->getSlider()->getValue(), c.count / 120.f);
    }
    cell->onSubClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(cell->getCount(), 0);
    type(cell->getEditBox(), "119\n");
    cell->onAddClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    cell->onAddClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(cell->getCount(), 120);
    // The whole count comes back from the slider it set, not one less by rounding.
    for (int count : {1, 3, 7, 59, 119}) {
        cell->setCount(count);
        EXPECT_EQ(cell->getCount(), count);
    }
}

// The cost block: a food need above what is owned is red and its shortfall's gold joins the
// time's in the instant price; enough of everything is white.
TEST_F(HospitalTest, AShortResourceIsRedAndPricedIntoTheInstantHealing) {
    putHospital(1000);
    putWounded("107001", 120);
    putHealQueue();
    setStock(400, 100000);
    HVRHospitalDlg* dialog = openHospital();
    ASSERT_NE(dialog, nullptr);
    HVRHospitalCell* cell = row(dialog, 0);
    ASSERT_NE(cell, nullptr);
    cell->setCount(100);  // 1000 food, 1000 s
    const HVRTreatInfo& entry = data()->treats.at("107001");
    ASSERT_EQ(HVRArmyController::getInstance()->getTreatFood(100, entry), 1000);
    const int time = HVRArmyController::getInstance()->getTreatTime(100, entry);
    EXPECT_EQ(dialog->getTreatTime(), time);
    auto* food = dynamic_cast<HVRLabel*>(dialog->getMember("m_foodText"));
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->getColor(), Color3B::RED);
    const int price = HVRCommonUtils::getGoldByTime(time) + HVRCommonUtils::getResGlodByType(3, 600);
    EXPECT_EQ(dialog->getGoldPrice(), price);
    EXPECT_EQ(text(dialog->getMember("m_goldText")), std::to_string(price));
    EXPECT_EQ(text(dialog->getMember("m_timeText")), HVRCommonUtils::timeLeftToCountDown(time, ":"));
    EXPECT_TRUE(enabled(dialog->getMember("m_healthBtn")));

    cell->setCount(40);  // 400 food: enough
    EXPECT_EQ(food->getColor(), Color3B::WHITE);
    EXPECT_EQ(dialog->getGoldPrice(), HVRCommonUtils::getGoldByTime(dialog->getTreatTime()));
}

// With no wounded or no capacity nothing can be chosen: every toggle, button and row control is
// disabled and stays so when a row's count change refreshes the cost block.
TEST_F(HospitalTest, NoWoundedOrNoCapacityDisablesEverySelectionControl) {
    struct Case {
        const char* label;
        int capacity;
        int wounded;
    } cases[] = {{"no capacity", 0, 120}, {"no wounded", 1000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        data()->treats.clear();
        putHospital(c.capacity);
        putWounded("107001", c.wounded);
        putHealQueue();
        setStock(100000, 100000);
        data()->treats.at("107001").treatNum = 50;
        HVRHospitalDlg* dialog = openHospital();
        ASSERT_NE(dialog, nullptr);
        data()->treats.at("107001").treatNum = 50;  // a count chosen elsewhere
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kTreatNumChange);
        for (const char* name : {"m_allBtn", "m_selectBtn", "m_healthBtn", "m_instantBtn"})
            EXPECT_FALSE(enabled(dialog->getMember(name))) << name;
        EXPECT_EQ(text(dialog->getMember("m_goldText")), "0");
        dialog->onAllClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_FALSE(dialog->getMember("m_yesSprite")->isVisible());
        if (HVRHospitalCell* cell = row(dialog, 0)) {
            EXPECT_FALSE(cell->getSlider()->isEnabled());
            cell->setCount(30);
            EXPECT_EQ(cell->getCount(), 0);
        }
        EXPECT_EQ(dialog->getMember("m_noJnjureTxt")->isVisible(), c.wounded == 0);
        dialog->treat(0);
        dialog->treat(1);
        EXPECT_TRUE(sentNames().empty());
        dialogs()->removeAllDialog();
        run(0.2f);
    }
}

// Each army notice lists and counts the wounded again; room or wounded arriving while the dialog
// is open enable the toggles a view with nothing to heal had disabled.
TEST_F(HospitalTest, AnArmyNoticeListsAndCountsTheWoundedAgain) {
    putHospital(0);
    putWounded("107001", 120);
    putWounded("107002", 0);
    putHealQueue();
    setStock(100000, 100000);
    HVRHospitalDlg* dialog = openHospital();
    ASSERT_NE(dialog, nullptr);
    struct Step {
        const char* label;
        int capacity;
        int wounded2;
        std::vector<std::string> ids;
        const char* troops;
        bool selectable;
    } steps[] = {{"no room", 0, 0, {"107001"}, "120/0", false},
                 {"room", 1000, 0, {"107001"}, "120/1,000", true},
                 {"more wounded", 1000, 30, {"107001", "107002"}, "150/1,000", true},
                 {"room gone", 0, 30, {"107001", "107002"}, "150/0", false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        putHospital(step.capacity);
        data()->treats.at("107002").dead = step.wounded2;
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kArmyNumChange);
        EXPECT_EQ(dialog->getShownIds(), step.ids);
        EXPECT_EQ(text(dialog->getMember("m_troopText")), step.troops);
        EXPECT_EQ(dialog->isSelectable(), step.selectable);
        for (const char* name : {"m_allBtn", "m_selectBtn"})
            EXPECT_EQ(enabled(dialog->getMember(name)), step.selectable) << name;
    }
}

// Sending: the heal button with enough of all sends the chosen counts; without a free queue
// text "102152" and nothing; the all-toggle selects every wounded soldier and clears them again.
TEST_F(HospitalTest, HealingNeedsAFreeQueueAndSendsTheChosenCounts) {
    putHospital(1000);
    putWounded("107001", 120);
    putWounded("107002", 0);
    setStock(100000, 100000);
    HVRQueueInfo& queue = putHealQueue(kNow - 10, kNow + 100);  // busy
    HVRHospitalDlg* dialog = openHospital();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getShownIds(), std::vector<std::string>{"107001"});
    dialog->onAllClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(data()->treats.at("107001").treatNum, 120);
    EXPECT_TRUE(enabled(dialog->getMember("m_healthBtn")));
    dialog->onHealthClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    run(0.2f);
    EXPECT_EQ(noticeShown(), "No free queue");
    EXPECT_TRUE(sentNames().empty());
    EXPECT_EQ(data()->treats.at("107001").treatNum, 120);  // the selection stays

    queue.key.clear();
    queue.updateTime = 0;
    dialog->onHealthClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_EQ(sentNames(), std::vector<std::string>{"hospital.cure"});
    Dictionary* params = sent()[0]->getData();
    EXPECT_EQ(HVRDictReader::getInt(params, "107001"), 120);
    EXPECT_EQ(HVRDictReader::getInt(params, "isBuyRes"), 0);
    EXPECT_EQ(params->objectForKey("107002"), nullptr);
    EXPECT_EQ(data()->treats.at("107001").treatNum, 0);
    EXPECT_FALSE(enabled(dialog->getMember("m_healthBtn")));
}

// A reload walks the hospital table for the cost block once, however many rows it makes.
TEST_F(HospitalTest, AReloadPricesTheSelectionOnce) {
    putHospital(100000);
    putHealQueue();
    for (int i = 0; i < 12; ++i) putWounded(std::to_string(107001 + i), 10 + i);
    HVRHospitalDlg* dialog = openHospital();
    ASSERT_NE(dialog, nullptr);
    const int before = dialog->getCostPasses();
    dialog->refreshView();
    EXPECT_EQ(dialog->getCostPasses() - before, 1);
    dialog->onAllClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(dialog->getCostPasses() - before, 2);
}

// Opening and closing the hospital leaves no sheet loaded that was not before.
TEST_F(HospitalTest, TheDialogsSheetsAreReleasedWhenItCloses) {
    putHospital(1000);
    putWounded("107001", 5);
    putHealQueue();
    // A sheet 7 of one frame of its own.
    FileUtils::getInstance()->createDirectory(writableDir + "Common");
    FileUtils::getInstance()->writeStringToFile(
        "{\"texture\": \"Common_7.png\", \"size\": [4, 4], \"frames\": {\"sheet7_only.png\": "
        "{\"rect\": [0, 0, 4, 4], \"sourceSize\": [4, 4]}}}",
        writableDir + "Common/Common_7.plist");
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    const size_t before = frames->count();
    for (int i = 0; i < 3; ++i) {
        HVRHospitalDlg* dialog = openHospital();
        ASSERT_NE(dialog, nullptr);
        dialogs()->removeAllDialog();
        run(0.3f);
    }
    EXPECT_EQ(frames->getSpriteFrameByName("sheet7_only.png"), nullptr);
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("Common/Common_7.plist"));
    EXPECT_EQ(frames->count(), before);
}

// --- the healing view ---

// 600 s started 150 s ago: a quarter of the bar, 00:07:30 and the price of 450 s, then a second
// less; a start after the finish (a clock correction) never gives a negative scale.
TEST_F(HospitalTest, TheHealingViewCountsDownFromTheQueue) {
    putHospital(1000);
    putHealQueue(kNow - 150, kNow + 450);
    HealthingView* view = open(HealthingView::create(kHospitalKey));
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->getMember("m_timeBar")->getScaleX(), 0.25f);
    EXPECT_EQ(text(view->getMember("m_timeLabel")), "00:07:30");
    EXPECT_EQ(text(view->getMember("m_inBtnGoldNum")), std::to_string(HVRCommonUtils::getGoldByTime(450)));
    run(1.0f);
    EXPECT_EQ(text(view->getMember("m_timeLabel")), "00:07:29");
    dialogs()->removeAllDialog();
    run(0.2f);

    putHealQueue(kNow + 100, kNow + 50);
    HealthingView* early = HealthingView::create(kHospitalKey);
    ASSERT_NE(early, nullptr);
    EXPECT_GE(early->getMember("m_timeBar")->getScaleX(), 0.f);
}

// A healing of no recorded length shows a full bar; one already over at opening closes the view
// once it is shown, not before.
TEST_F(HospitalTest, AHealingOfNoLengthOrAlreadyOverIsFullAndClosesOnceShown) {
    putHospital(1000);
    HVRQueueInfo& queue = putHealQueue(kNow + 30, kNow + 30);
    HealthingView* full = open(HealthingView::create(kHospitalKey));
    ASSERT_NE(full, nullptr);
    EXPECT_FLOAT_EQ(full->getMember("m_timeBar")->getScaleX(), 1.f);
    dialogs()->removeAllDialog();
    run(0.2f);

    queue.startTime = kNow - 600;
    queue.updateTime = kNow - 5;  // done, not yet collected
    HealthingView* view = HealthingView::create(kHospitalKey);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isFinished());
    EXPECT_EQ(view->getParent(), nullptr);
    HVRSafeObject<HealthingView> keep(view);
    ASSERT_GE(dialogs()->addDialogInView(view, true), 0);
    run(0.2f);
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
}

// A healing ended elsewhere (its queue emptied, "msg_queue_remove") closes the view and stops
// selling its end; a queue change that keeps the job re-reads the remaining time.
TEST_F(HospitalTest, AHealingEndedElsewhereClosesTheView) {
    putHospital(1000);
    HVRQueueInfo& queue = putHealQueue(kNow - 100, kNow + 500);
    HealthingView* view = open(HealthingView::create(kHospitalKey));
    ASSERT_NE(view, nullptr);
    HVRSafeObject<HealthingView> keep(view);
    queue.updateTime = kNow + 200;  // an item shortened it
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kQueueAdd);
    EXPECT_EQ(view->getRemaining(), 199) << "the second shown already is not shown again";
    queue.key.clear();
    queue.updateTime = 0;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kQueueRemove);
    run(0.2f);
    EXPECT_EQ(view->getParent(), nullptr);
    data()->playerInfo.gold = 100000;
    view->onInstantClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(sentNames().empty());
}

// Queue notices of any queue re-read the healing without holding the count back: the view shows
// each second once and closes in the tick of the healing's end.
TEST_F(HospitalTest, TheHealingViewStaysInStepWithTheQueueThroughQueueNotices) {
    putHospital(1000);
    putHealQueue(kNow - 100, kNow + 3);
    HealthingView* view = open(HealthingView::create(kHospitalKey));
    ASSERT_NE(view, nullptr);
    HVRSafeObject<HealthingView> keep(view);
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    EXPECT_EQ(text(view->getMember("m_timeLabel")), "00:00:03");
    center->postNotification(notice::kQueueAdd);  // another queue
    auto tick = [this] {
        HVRClock::advanceDeviceTime(1);
        run(1.0f);
    };
    tick();
    EXPECT_EQ(text(view->getMember("m_timeLabel")), "00:00:02");
    center->postNotification(notice::kQueueRemove);
    tick();
    EXPECT_EQ(text(view->getMember("m_timeLabel")), "00:00:01");
    tick();
    EXPECT_EQ(text(view->getMember("m_timeLabel")), "00:00:00");
    EXPECT_EQ(view->getParent(), nullptr) << "closed in the tick of the healing's end";
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
}

// --- the dismissal ---

// 1234 wounded read "/1,234"; 5000 typed gives 1,234 and a full slider; letters among digits keep
// the digits; an entry longer than 32 bits is cut, never wrapped.
TEST_F(HospitalTest, TheDismissalsCountIsAClampedWholeNumber) {
    putWounded("107001", 1234);
    HVRFireSoldierDlg* dialog = open(HVRFireSoldierDlg::create("107001"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(dialog->getMember("m_numMaxText")), "/1,234");
    EXPECT_EQ(text(dialog->getMember("m_fireLabel")), "Dismiss Rifleman?");
    EXPECT_FALSE(dialog->getFireButton()->isEnabled());
    struct Case {
        const char* typed;
        const char* shown;
        int count;
    } cases[] = {{"5000", "1,234", 1234}, {"1a2b3", "123", 123}, {"99999999999", "1,234", 1234}, {"xyz", "0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(dialog->getEditBox(), std::string(c.typed) + "\n");
        EXPECT_EQ(dialog->getEditBox()->getText(), c.shown);
        EXPECT_EQ(dialog->getNum(), c.count);
        EXPECT_FLOAT_EQ(dialog->getSlider()->getValue(), c.count / 1234.f);
    }
    type(dialog->getEditBox(), "1000000");
    EXPECT_EQ(dialog->getEditBox()->getText(), "1,000,000");  // the separators fit the box
    dialog->setNum(1233);
    dialog->onAddClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    dialog->onAddClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(dialog->getNum(), 1234);
    // A reply lowering the wounded lowers the count with it.
    data()->treats.at("107001").dead = 150;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kArmyNumChange);
    EXPECT_EQ(dialog->getNum(), 150);
    EXPECT_EQ(text(dialog->getMember("m_numMaxText")), "/150");
}

// Confirming clears every hospital selection, then sends "hospital.fire" {id, num} and closes;
// cancelling sends nothing and keeps the count.
TEST_F(HospitalTest, ConfirmingTheDismissalClearsTheSelectionsAndSends) {
    putWounded("107001", 250);
    putWounded("107002", 30).treatNum = 20;
    PostLog posts;
    posts.observe(notice::kResetTreatNum);
    HVRFireSoldierDlg* dialog = HVRFireSoldierDlg::create("107001");
    ASSERT_NE(dialog, nullptr);
    dialogs()->addDialog(dialog, false, false);  // a pop-up, as the hospital's rows open it
    run(0.2f);
    HVRSafeObject<HVRFireSoldierDlg> keep(dialog);
    dialog->setNum(100);
    dialog->onFireBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* confirm = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(confirm, nullptr);
    confirm->keyPressedBtnClose();
    run(0.2f);
    EXPECT_TRUE(sentNames().empty());
    EXPECT_EQ(dialog->getNum(), 100);

    dialog->goToDismissAction();
    EXPECT_EQ(posts.names, std::vector<std::string>{notice::kResetTreatNum});
    ASSERT_EQ(sentNames(), std::vector<std::string>{"hospital.fire"});
    Dictionary* params = sent()[0]->getData();
    EXPECT_EQ(HVRDictReader::getString(params, "id"), "107001");
    EXPECT_EQ(HVRDictReader::getInt(params, "num"), 100);
    EXPECT_EQ(dialog->getNum(), 0);
    run(0.3f);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

}  // namespace
