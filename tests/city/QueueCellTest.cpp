/*
 * Checks the cells of the build-queue column: their states, the free-finish window, lease
 * reminders, the arrangement of the column and what a tap does. A test stores a queue with job()
 * and creates a cell for its id; the cell takes its state from the record, and onTick() brings it
 * up to date after the device clock or the lease has changed. Times are set relative to kNow, so
 * tests that move the clock set it back at the start of each case. The arrangement tests use the
 * real main screen, because the first cell there places the others.
 */
#include <gtest/gtest.h>

#include "support/QuestFill.h"

#include <cmath>

#include "Ext/HVRTextHelpers.h"
#include "city/CityFixture.h"
#include "model/HVRDictReader.h"
#include "controller/HVRTaskController.h"
#include "view/HVRGameUI.h"
#include "view/dialog/alliance/HVRAllianceIntroTip.h"
#include "view/dialog/building/HVRBuildingQueueNode.h"
#include "view/dialog/HVRUseToolDlg.h"

using namespace engine;

namespace {

using Cell = HVRBuildingQueueNode;

class QueueCellTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // Texts alone are loaded; no database is passed.
        loadLocalTables("103672=Free\n103046=Finish it for free\n102296=Hire a builder?\n102174=Hire\n"
                        "101540=Become VIP\n101544=Go\n101542=Renew VIP\n101546=Renew\n",
                        nullptr);
        // A job with 300 s or less left can be finished for free; the cases on both sides of the
        // window rest on this number.
        city()->freeSpeedUpThreshold = 300;
        setMainLevel(5);
    }
    static void setMainLevel(int level) { data()->buildings[HVRBuildingController::kMainBuildingKey].level = level; }
    // A queue whose job started `done` seconds ago and ends in `left`; a lease ending in `lease`
    // seconds (0: permanent).
    static HVRQueueInfo& job(int qid, int left, int done = 0, int lease = 0, const std::string& key = "423000001") {
        // The server numbers the build queues from 1 (1101 is "1").
        nlohmann::json dict = {{"qid", std::to_string(qid - 1100)}, {"type", "0"}, {"uuid", "q-" + std::to_string(qid)}};
        // With both times 0 the entry gets no start and end, which is how an idle queue looks. A
        // job needs at least one of them.
        if (left != 0 || done != 0) {
            dict["startTime"] = ms(kNow - done);
            dict["updateTime"] = ms(kNow + left);
        }
        // A lease of 0 leaves endTime out, meaning a permanent queue. An expired lease is given as
        // a negative value such as -60.
        if (lease != 0) dict["endTime"] = ms(kNow + lease);
        HVRQueueInfo& queue = putQueue(dict);
        // Catches a queue stored under an id other than the one asked for: 1102 is sent as 2 and
        // has to come back as 1102.
        EXPECT_EQ(queue.qid, qid);
        queue.setKey(key);
        return queue;
    }
    // The end is given in world seconds and converted by the queue itself, since the record stores
    // it in its own time base.
    static void lease(int qid, double worldEnd) {
        HVRQueueInfo& queue = data()->queues[qid];
        queue.endTime = queue.fromWorldSeconds(worldEnd);
    }
    // Empty when the cell has no animation manager, so a comparison fails with a readable message
    // instead of a crash.
    static std::string lastTimeline(Cell* cell) {
        AnimationManager* manager = cell->getAnimationManager();
        return manager ? manager->getRunningSequenceName() : std::string();
    }
};

TEST_F(QueueCellTest, FreeWindowLookStartsAtTheThresholdAndTheTipFromMainLevelFive) {
    // 301 and 300 s mark the edge of the window, which includes 300. The tip needs the window and
    // main level 5 together, so 300 s at level 4 give the free look without it.
    struct Case {
        int left, mainLevel;
        bool free, tip;
    } cases[] = {
        {301, 5, false, false}, {300, 5, true, true}, {300, 4, true, false}, {1, 9, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " s left, main level " << c.mainLevel);
        setMainLevel(c.mainLevel);
        // The elapsed time is chosen so that the job is 1000 s long in all rows.
        job(1101, c.left, 1000 - c.left);
        Cell* cell = Cell::create(1101);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getCurrState(), Cell::kStateWorking);
        EXPECT_EQ(cell->getTimeLabel()->getString(), CC_SECTOA(c.left));
        EXPECT_EQ(cell->isInFreeWindow(), c.free);
        EXPECT_EQ(cell->getFreeLabel()->getString(), c.free ? "Free" : "");
        EXPECT_EQ(lastTimeline(cell), c.free ? "Free" : "Uping");
        EXPECT_EQ(cell->getHammerNode()->getChildrenCount(), c.free ? 0u : 1u) << "the queue icon leaves in the window";
        ASSERT_EQ(cell->getIntroTip() != nullptr, c.tip);
        if (c.tip) {
            EXPECT_EQ(cell->getIntroTip()->getParent(), cell);
            EXPECT_EQ(cell->getIntroTip()->getText(), "Finish it for free");
            EXPECT_EQ(cell->getIntroTip()->getDirection(), 3);
            EXPECT_FLOAT_EQ(cell->getIntroTip()->getWidth(), 360);
            EXPECT_FLOAT_EQ(cell->getIntroTip()->getPositionX(), 60);
            EXPECT_EQ(cell->getIntroTip()->getAnimationKind(), 3);
            EXPECT_EQ(cell->getIntroTip()->getAnimationDirection(), 5);
        }
        // 100 - trunc(left x 100 / 1000)
        EXPECT_FLOAT_EQ(cell->getProgress()->getPercentage(), 100 - c.left * 100 / 1000);
    }
}

TEST_F(QueueCellTest, RingOfAJobWithoutLengthIsFull) {
    // A negative done puts the start in the future. With 100 and -100 start and end coincide and
    // the length is 0; with -150 the start lies 50 s after the end and the length is -50. Both
    // count as full, so there is no division by zero and no odd percentage. In the last row 99900
    // / 1000 is 99, which leaves 1.
    struct Case {
        int left, done;
        float percentage;
    } cases[] = {{100, -100, 100}, {100, -150, 100}, {250, 750, 75}, {999, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " left, started " << c.done << " s ago");
        job(1102, c.left, c.done);
        Cell* cell = Cell::create(1102);
        EXPECT_EQ(cell->getCurrState(), Cell::kStateWorking);
        EXPECT_FLOAT_EQ(cell->getProgress()->getPercentage(), c.percentage);
    }
}

TEST_F(QueueCellTest, TapOnAWorkingCellFinishesFreeOnlyInsideTheWindow) {
    struct Case {
        int left;
        bool finished;
    } cases[] = {{200, true}, {300, true}, {301, false}, {4000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " s left");
        clearSent();
        // The tap works on the building as well as on the queue. The default key of job() is
        // 423000001, the barracks at position 1, so this record must be upgrading with the same
        // end time.
        HVRFunBuildInfo& barracks = putBuilding(423000, 1, 4, "b-1");
        barracks.state = FUN_BUILD_UPGRADING;
        barracks.updateTime = kNow + c.left;
        job(1101, c.left, 100);
        Cell* cell = Cell::create(1101);
        // The tap needs no touch data here, so null is passed for both arguments.
        cell->onTouchEnded(nullptr, nullptr);
        EXPECT_EQ(city()->getFunbuildById(423000001).state, c.finished ? FUN_BUILD_UPGRADE_DONE : FUN_BUILD_UPGRADING);
        const std::vector<std::string> names = sentNames();
        // Outside the window the tap must leave the building upgrading and must not send the
        // finishing command.
        EXPECT_EQ(std::count(names.begin(), names.end(), "queue.ccd"), c.finished ? 1 : 0);
    }
}

TEST_F(QueueCellTest, RentalReminderAtExactlyADayAnHourAndTenMinutes) {
    struct Case {
        int leaseLeft;
        bool shown;
    } cases[] = {{86401, false}, {86400, true}, {86399, false}, {3601, false}, {3600, true},
                 {601, false},   {600, true},   {599, false},   {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leaseLeft << " s of lease");
        HVRClock::setDeviceTime(kNow);
        // The lease is one second longer than the case says, because the clock moves on by one
        // second before the tick. For 3600 the cell is made with 3601 s left and sees exactly 3600
        // in onTick().
        job(1102, 0, 0, c.leaseLeft + 1);
        // The last case means a permanent queue, so the one second set above is taken out again;
        // otherwise the tick would find a lease that has just run out.
        if (c.leaseLeft == 0) data()->queues[1102].endTime = 0;
        Cell* cell = Cell::create(1102);
        ASSERT_EQ(cell->getCurrState(), Cell::kStateFree);
        // Confirms that creating the cell doesn't show the bubble, so a visible one below comes
        // from the tick.
        ASSERT_FALSE(cell->getRentBubble()->isVisible());
        HVRClock::advanceDeviceTime(1);
        cell->onTick();
        EXPECT_EQ(cell->getRentBubble()->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(cell->getRentLabel()->getString(), CC_SECTOA(c.leaseLeft));
        }
    }
}

TEST_F(QueueCellTest, LeaseEndingMidJobLocksAtTheNextTickAndARentWorksAgainAtOnce) {
    for (int qid : {1102, 1103}) {
        SCOPED_TRACE(qid);
        HVRClock::setDeviceTime(kNow);
        // The job has 1000 s left but the lease only 1, so after the next second the lease is over
        // while 999 s of work remain. The lock wins over the running job.
        job(qid, 1000, 10, 1);
        Cell* cell = Cell::create(qid);
        ASSERT_EQ(cell->getCurrState(), Cell::kStateWorking);
        HVRClock::advanceDeviceTime(1);
        cell->onTick();
        EXPECT_EQ(cell->getCurrState(), Cell::kStateLocked);
        EXPECT_EQ(lastTimeline(cell), "Lock");
        EXPECT_EQ(cell->isNotInForce(), qid == 1103) << "the VIP queue greys, the others glow";
        // A second tick with nothing changed must keep the lock and not fall back to the working
        // state because of the unfinished job.
        cell->onTick();
        EXPECT_EQ(cell->getCurrState(), Cell::kStateLocked);
        // The job was kept during the lock, so the new lease brings the cell straight back to work
        // without a step through the idle state. No reminder shows, although the lease is a full
        // day.
        lease(qid, kNow + 86400);
        cell->onTick();
        EXPECT_EQ(cell->getCurrState(), Cell::kStateWorking);
        EXPECT_EQ(lastTimeline(cell), "Uping");
        EXPECT_FALSE(cell->getRentBubble()->isVisible());
    }
}

TEST_F(QueueCellTest, ALockedQueueThatIsRentedAgainShowsItsLease) {
    HVRClock::setDeviceTime(kNow);
    job(1104, 0, 0, 1);
    Cell* cell = Cell::create(1104);
    HVRClock::advanceDeviceTime(1);
    cell->onTick();
    ASSERT_EQ(cell->getCurrState(), Cell::kStateLocked);
    // The clock stands at kNow + 1, so 7200 s remain. That is none of the reminder marks of a day,
    // an hour or ten minutes; the bubble shows because the queue has just changed from locked to
    // rented.
    lease(1104, kNow + 1 + 7200);
    cell->onTick();
    EXPECT_EQ(cell->getCurrState(), Cell::kStateFree);
    EXPECT_TRUE(cell->getRentBubble()->isVisible());
    EXPECT_EQ(cell->getRentLabel()->getString(), CC_SECTOA(7200));
    EXPECT_EQ(lastTimeline(cell), "Untitled");
}

TEST_F(QueueCellTest, FirstCellArrangesTheOthersWhileItWorks) {
    // The places below the first cell are 120 apart: -70, -190 and -310. The fourth queue takes
    // the nearest when it exists; then 1102 comes before 1103 without VIP and after it with VIP.
    // NAN marks a position that is left unchecked, as for hidden cells.
    struct Case {
        const char* name;
        bool vip, fourth;
        int secondLeft, vipLeft;       // job seconds; 0 idle, -1 lease over
        float y[3];                    // 1102, 1103, 1104
        bool visible[3];
    } cases[] = {
        {"no VIP, 1104, 1102 working", false, true, 500, 0, {-190, -310, -70}, {true, true, true}},
        {"no VIP, 1102 idle, 1103 locked", false, false, 0, -1, {-70, NAN, NAN}, {true, false, false}},
        {"no VIP, 1102 idle, 1103 free", false, false, 0, 0, {-70, NAN, NAN}, {true, true, false}},
        {"VIP, 1104, 1103 working", true, true, 0, 500, {-310, -190, -70}, {true, true, true}},
        {"VIP, 1103 idle, 1102 locked", true, false, -1, 0, {-190, -70, NAN}, {false, true, false}},
    };
    HVRGameUI* ui = HVRGameUI::getInstance();
    ASSERT_NE(ui->getBuildQueueNode(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRClock::setDeviceTime(kNow);
        // Queues of the previous case would otherwise stay, above all 1104, whose absence is part
        // of three cases.
        data()->queues.clear();
        data()->playerInfo.vipPoints = c.vip ? 500 : 0;
        data()->playerInfo.vipEndTime = c.vip ? kNow + 3600 : 0;
        job(1101, 5000, 100);
        for (auto [qid, left] : {std::pair{1102, c.secondLeft}, std::pair{1103, c.vipLeft}}) {
            // 0 gives an idle queue and a positive value a running job; -1 gives an idle queue
            // whose lease ended a minute ago, which makes it locked.
            if (left >= 0) job(qid, left, left ? 100 : 0, 0, "412000002");
            else job(qid, 0, 0, -60);
        }
        if (c.fourth) job(1104, 0);
        // Builds or refreshes the cells from the queues stored above, so it must come after them.
        // The positions are then set by the first cell's tick.
        ui->updateBuildState(true);
        ASSERT_NE(ui->getBuildQueueCell1(), nullptr);
        ui->getBuildQueueCell1()->onTick();
        Cell* cells[3] = {ui->getBuildQueueCell2(), ui->getBuildQueueCell3(), ui->getBuildQueueCell4()};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(1102 + i);
            // Without a 1104 queue there must be no fourth cell at all, not just a hidden one.
            if (!c.fourth && i == 2) {
                EXPECT_EQ(cells[i], nullptr);
                continue;
            }
            ASSERT_NE(cells[i], nullptr);
            EXPECT_EQ(cells[i]->isVisible(), c.visible[i]);
            // NAN is unequal to everything, itself included, so it has to be recognised by isnan
            // and not by a comparison.
            if (!std::isnan(c.y[i])) {
                EXPECT_FLOAT_EQ(cells[i]->getPositionX(), Cell::kColumnX);
                EXPECT_FLOAT_EQ(cells[i]->getPositionY(), c.y[i]);
            }
        }
        EXPECT_FLOAT_EQ(ui->getBuildQueueCell1()->getPositionY(), Cell::kFirstCellY);
    }
}

TEST_F(QueueCellTest, FreeFirstCellHidesTheLockedOthers) {
    HVRGameUI* ui = HVRGameUI::getInstance();
    job(1101, 0);
    job(1102, 0, 0, -60);
    job(1103, 0);
    ui->updateBuildState(true);
    // Both cells are made visible first, so the hidden state found below is the work of the tick.
    // 1103 has a permanent queue here and isn't locked, so it stays.
    ui->getBuildQueueCell2()->setVisible(true);
    ui->getBuildQueueCell3()->setVisible(true);
    ui->getBuildQueueCell1()->onTick();
    EXPECT_FALSE(ui->getBuildQueueCell2()->isVisible());
    EXPECT_TRUE(ui->getBuildQueueCell3()->isVisible());
}

TEST_F(QueueCellTest, IdleTapGoesToABuildOrUpgradeQuestElseHintsOnce) {
    struct Case {
        const char* go;  // null: no recommended quest
        bool toQuest;
    } cases[] = {{nullptr, false}, {"1", true}, {"2", true}, {"3", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.go ? c.go : "no quest");
        // Clears the quest of the previous case, so the case without a quest really has none and
        // the last target starts empty.
        HVRTaskController::purgeData();
        if (c.go) fillRecommendedQuest(cityDict({{"id", "2102501"}, {"go", c.go}}));
        job(1101, 0);
        Cell* cell = Cell::create(1101);
        cell->onTouchEnded(nullptr, nullptr);
        // The second tap comes while the hint is still up and must not disturb it; with a quest it
        // leads to the same target again.
        cell->onTouchEnded(nullptr, nullptr);
        EXPECT_EQ(HVRTaskController::getInstance()->lastTargetQuest(), c.toQuest ? "2102501" : "");
        EXPECT_EQ(cell->isHintShown(), !c.toQuest);
    }
}

// The idle hint shows again only once its 1.6 s are over.
TEST_F(QueueCellTest, TheIdleHintShowsAgainAfterItsTime) {
    job(1101, 0);
    Cell* cell = Cell::create(1101);
    ASSERT_NE(cell, nullptr);
    // The cell has to be in the running scene for its scheduled reset to be driven by step().
    scene()->addChild(cell);
    cell->onTouchEnded(nullptr, nullptr);
    EXPECT_TRUE(cell->isHintShown());
    EXPECT_TRUE(cell->isScheduled(Cell::kHintResetKey));
    // Three steps of 0.5 s make 1.5 s, just short of the 1.6; the next 0.2 s reach 1.7 and the
    // hint goes.
    step(0.5f, 3);
    EXPECT_TRUE(cell->isHintShown());
    step(0.2f);
    EXPECT_FALSE(cell->isHintShown());
    // Tapping once more shows that the reset really cleared the state, since a hint still marked
    // as shown would not come back.
    cell->onTouchEnded(nullptr, nullptr);
    EXPECT_TRUE(cell->isHintShown());
    cell->removeFromParent();
}

TEST_F(QueueCellTest, LockedRentableQueueOffersOneRentUnitForItsPrice) {
    // One unit is a day and costs 50 gold. The 120 gold would pay for two, but the cell offers a
    // single one.
    city()->buildingBase[7] = 86400;
    city()->buildingBase[8] = 50;
    data()->playerInfo.gold = 120;
    job(1102, 0, 0, -60);
    Cell* cell = Cell::create(1102);
    ASSERT_EQ(cell->getCurrState(), Cell::kStateLocked);
    cell->onTouchEnded(nullptr, nullptr);
    auto* confirm = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getMessageLabel()->getString(), "Hire a builder?");
    EXPECT_EQ(confirm->getGoldNumLabel()->getString(), "50");
    // The tap alone rents nothing; the command goes out when the confirmation is accepted.
    EXPECT_TRUE(sentNames().empty());
    confirm->keyPressedBtnOk();
    ASSERT_EQ(sentNames(), std::vector<std::string>{"queue.rent"});
    EXPECT_EQ(HVRDictReader::getInt(sent()[0]->getData(), "rentTime"), 86400);
}

TEST_F(QueueCellTest, LockedVipQueueAnswersByVipLevelAndTime) {
    // With 500 points and time left the VIP is in force and no notice opens, although the queue's
    // lease is over. With the time over by 10 s a renewal is offered. 200 points are too few even
    // while time remains, so that player is told to become VIP, like one without points.
    struct Case {
        int points, vipLeft;
        const char* message;  // null: nothing opens
        const char* listKey;
    } cases[] = {
        {500, 3600, nullptr, nullptr},
        {500, -10, "Renew VIP", "use.vip.activity"},
        {200, 3600, "Become VIP", "use.vip"},
        {0, 0, "Become VIP", "use.vip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points, " << c.vipLeft << " s of VIP");
        // A notice or item list from the previous case would otherwise be found as the current
        // dialog.
        dialogs()->removeAllDialog();
        data()->playerInfo.vipPoints = c.points;
        data()->playerInfo.vipEndTime = kNow + c.vipLeft;
        job(1103, 0, 0, -60);
        Cell* cell = Cell::create(1103);
        ASSERT_EQ(cell->getCurrState(), Cell::kStateLocked);
        EXPECT_TRUE(cell->isNotInForce());
        cell->onTouchEnded(nullptr, nullptr);
        auto* notice = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        if (!c.message) {
            EXPECT_EQ(notice, nullptr);
            continue;
        }
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getMessageLabel()->getString(), c.message);
        // Accepting replaces the notice by the item list whose key matches the message: renewing
        // lists the activity items, becoming VIP lists the others.
        notice->keyPressedBtnOk();
        auto* items = dynamic_cast<HVRUseToolDlg*>(dialogs()->getCurrentDialog());
        ASSERT_NE(items, nullptr);
        EXPECT_EQ(items->getListKey(), c.listKey);
        ASSERT_NE(items->getDict(), nullptr);
        // The dictionary passed along must exist but hold nothing.
        EXPECT_EQ(items->getDict()->count(), 0u);
    }
}

}  // namespace
