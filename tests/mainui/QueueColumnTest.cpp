/*
 * Exercises the build-queue column, the experience bar, the move-building bar and the march list
 * of the main screen. The tests write game state straight into the shared HVRGlobalData and the
 * building controller, call an update method of HVRGameUI, then read back cells, labels and
 * counters. Nothing on the screen is expected to change until that call, so state has to be set
 * first. The march tests need no screen object: they use static functions of HVRGameUI that list
 * queues and work out rows and labels.
 */
#include <gtest/gtest.h>

#include "controller/HVRBuildingController.h"
#include "model/HVRGlobalData.h"
#include "command/CommandBase.h"
#include "controller/HVRNetController.h"
#include "model/HVRRecordHelpers.h"
#include "support/EngineTest.h"
#include "view/HVRGameUI.h"
#include "view/dialog/building/HVRBuildingQueueNode.h"

namespace {
class QueueColumnTest : public EngineTest {
protected:
    // operator[] creates the building entry when it is absent, so a test can set a level without
    // preparing the building first.
    static void setMainLevel(int level) { HVRGlobalData::shared()->buildings[400000000].level = level; }
    static void openQueue(int qid) { HVRGlobalData::shared()->queues[qid] = HVRQueueInfo(); }
    // A queue whose lease ran out a minute ago.
    static void lockQueue(int qid) {
        // Unlike openQueue, this fills in the qid and an end time 60 seconds in the past; that
        // expired time is what makes the cell hidden.
        HVRQueueInfo queue;
        queue.qid = qid;
        queue.endTime = HVRGlobalData::shared()->getWorldTime() - 60;
        HVRGlobalData::shared()->queues[qid] = queue;
    }
};

// Cell 1101 stands apart at y 50; the others take rows 120 apart at -70, -190 and -310. With 1103
// locked at level 5, 1104 takes -70, 1102 moves up to -190, and the hidden 1103 gets the leftover
// -310. The table also fixes the levels: 1102 is absent at 2 and present at 3, 1104 is absent at 4
// and present at 5.
TEST_F(QueueColumnTest, ShownCellsFillRowsFromTopInOrder1104_1103_1102) {
    struct Case {
        int mainLevel;
        std::vector<int> open, locked;
        // expected y of 1101..1104; NAN for absent
        float y[4];
        // Separate from absence: a locked cell exists and has a position but is invisible, while
        // an absent cell has a null getter.
        bool visible[4];
    } cases[] = {
        {5, {1101, 1102, 1103, 1104}, {}, {50, -310, -190, -70}, {true, true, true, true}},
        {2, {1101}, {1103}, {50, NAN, -70, NAN}, {true, false, false, false}},
        {5, {1101, 1102, 1104}, {1103}, {50, -190, -310, -70}, {true, true, false, true}},
        {4, {1101, 1103}, {1102}, {50, -190, -70, NAN}, {true, false, true, false}},
        // A queue the game data does not hold reads as a free permanent queue.
        {3, {1101}, {}, {50, -190, -70, NAN}, {true, true, true, false}},
    };
    HVRGameUI* ui = HVRGameUI::getInstance();
    ASSERT_NE(ui->m_buildNode.get(), nullptr);
    for (const Case& c : cases) {
        // The cases share one data object, so queues of the previous case must go, or a locked
        // queue would still hide its cell in the next one.
        HVRGlobalData::shared()->queues.clear();
        setMainLevel(c.mainLevel);
        for (int qid : c.open) openQueue(qid);
        for (int qid : c.locked) lockQueue(qid);
        ui->updateBuildState(true);
        HVRBuildingQueueNode* cells[4] = {ui->getBuildQueueCell1(), ui->getBuildQueueCell2(),
                                         ui->getBuildQueueCell3(), ui->getBuildQueueCell4()};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "level " << c.mainLevel << " cell " << 1101 + i);
            // NAN compares unequal even to itself, so absence needs isnan; the continue keeps the
            // null cell from being dereferenced below.
            if (std::isnan(c.y[i])) {
                EXPECT_EQ(cells[i], nullptr);
                continue;
            }
            ASSERT_NE(cells[i], nullptr);
            EXPECT_EQ(cells[i]->getParent(), ui->m_buildNode.get());
            EXPECT_EQ(cells[i]->getQid(), 1101 + i);
            EXPECT_FLOAT_EQ(cells[i]->getPositionX(), 50);
            EXPECT_FLOAT_EQ(cells[i]->getPositionY(), c.y[i]);
            EXPECT_EQ(cells[i]->isVisible(), c.visible[i]);
        }
    }
    // Passing false takes the column down: the getter returns null and the parent node has no
    // children left.
    ui->updateBuildState(false);
    EXPECT_EQ(ui->getBuildQueueCell1(), nullptr);
    EXPECT_EQ(ui->m_buildNode->getChildrenCount(), 0u);
}

// The cell is added at exactly level 3. Starting the column at level 2 leaves it without a second
// cell, so level 4 can be seen to add nothing before level 3 adds one.
TEST_F(QueueColumnTest, SecondCellIsAddedOnlyWhenMainCityJustReachedLevel3) {
    HVRGameUI* ui = HVRGameUI::getInstance();
    openQueue(1101);
    setMainLevel(2);
    ui->updateBuildState(true);
    setMainLevel(4);
    ui->onOpenShowBuildQueue2();
    EXPECT_EQ(ui->getBuildQueueCell2(), nullptr);
    setMainLevel(3);
    ui->onOpenShowBuildQueue2();
    ASSERT_NE(ui->getBuildQueueCell2(), nullptr);
    EXPECT_FLOAT_EQ(ui->getBuildQueueCell2()->getPositionY(), -190);
    // The pointer is kept to show that a repeated call leaves the existing cell in place instead
    // of building another.
    HVRBuildingQueueNode* first = ui->getBuildQueueCell2();
    ui->onOpenShowBuildQueue2();
    EXPECT_EQ(ui->getBuildQueueCell2(), first);
}

// With 120 of 100 experience each refresh finds an overflow, yet five refreshes send four
// requests. The counter belongs to a level: at level 8 it starts again at 1, while the request
// queue keeps growing to 5.
TEST_F(QueueColumnTest, ExperienceOverflowAsksAtMostFourTimesPerLevel) {
    HVRGameUI* ui = HVRGameUI::getInstance();
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    player.level = 7;
    player.exp = 120;
    player.maxExp = 100;
    // Adds 1 for each queued command whose name matches, so requests of other kinds do not disturb
    // the count.
    const auto levelUps = [] {
        int n = 0;
        for (const auto& command : HVRNetController::shared()->getRequestQueue()) n += command->getCommand() == "user.lv";
        return n;
    };
    for (int i = 0; i < 5; ++i) ui->setUserData();
    EXPECT_EQ(ui->getLevelUpRequests(), 4);
    EXPECT_EQ(levelUps(), 4) << "a fifth overflow sends nothing";
    // The scale is capped: 120 / 100 would otherwise stretch the bar to 1.2.
    EXPECT_FLOAT_EQ(ui->m_expBar->getScaleX(), 1.0f);
    // A new level that overflows again is asked again.
    player.level = 8;
    ui->setUserData();
    EXPECT_EQ(ui->getLevelUpRequests(), 1);
    EXPECT_EQ(levelUps(), 5);
    // Below the maximum nothing is asked, so the counter stays at 1 and the bar shows 50 / 100.
    player.exp = 50;
    ui->setUserData();
    EXPECT_EQ(ui->getLevelUpRequests(), 1);
    EXPECT_FLOAT_EQ(ui->m_expBar->getScaleX(), 0.5f);
    EXPECT_EQ(ui->m_level->getString(), "8");
    // Once the player's level equals the maximum, the label shows a fixed text in place of the
    // number.
    HVRGlobalData::shared()->maxPlayerLevel = 8;
    ui->setUserData();
    EXPECT_EQ(ui->m_level->getString(), HVRRecordHelpers::text("102183"));
}
TEST_F(QueueColumnTest, MoveBarAsksForTheFirstPositionThenForTheSecond) {
    HVRGameUI* ui = HVRGameUI::getInstance();
    HVRBuildingController* city = HVRBuildingController::getInstance();
    // Hidden beforehand so that the visibility check proves onShowMoveBuild shows the bar.
    ui->m_MoveBuildMsgNode->setVisible(false);
    city->OpenMoveBuild();
    ui->onShowMoveBuild();
    EXPECT_TRUE(ui->m_MoveBuildMsgNode->isVisible());
    EXPECT_EQ(ui->m_moveBuildLabel->getString(), HVRRecordHelpers::text("102366"));
    // The prompt follows the controller's state: with a position set, the same call picks the
    // second text.
    city->SetMoveBuildPos(12);
    ui->onShowMoveBuild();
    EXPECT_EQ(ui->m_moveBuildLabel->getString(), HVRRecordHelpers::text("102368"));
}
}  // namespace

namespace {
class MarchListTest : public EngineTest {};

// Types 5, 14 and 24 are listed; 13, 25 and 0 are not. Queue 6 has a listed type but ended 100
// seconds ago, so it drops out too. Keys run against the qid order, so m1, m2, m3 can come from
// sorting by key but not from the map's order.
TEST_F(MarchListTest, RunningMarchesOfKnownTypesAreListedByKey) {
    struct Queue {
        int qid, type;
        double endFromNow;  // on the queue's own clock
        const char* key;
    } queues[] = {
        {1, 5, 100, "m3"}, {2, 14, 100, "m1"}, {3, 24, 100, "m2"}, {4, 13, 100, "x1"},
        {5, 25, 100, "x2"}, {6, 5, -100, "old"}, {7, 0, 100, "build"},
    };
    for (const Queue& q : queues) {
        HVRQueueInfo info;
        info.qid = q.qid;
        info.type = q.type;
        info.setKey(q.key);
        info.endTime = info.getTime() + q.endFromNow;
        HVRGlobalData::shared()->queues[q.qid] = info;
    }
    std::vector<std::string> keys;
    for (const HVRQueueInfo* queue : HVRGameUI::collectMarchQueues()) keys.push_back(queue->getKey());
    EXPECT_EQ(keys, (std::vector<std::string>{"m1", "m2", "m3"}));
}

// Collapsed, at most two rows show and the label counts the rest: 5 marches give 5 - 2 = 3.
// Expanded, all rows show and the label changes to another text. With two marches or fewer there
// is nothing to fold, so the label is empty whatever the flag says.
TEST_F(MarchListTest, ThreeMarchesCollapseToTwoRowsWithACountLabel) {
    struct Case {
        int n;
        bool expanded;
        int rows;
        std::string label;
    } cases[] = {
        {3, false, 2, "1 " + HVRRecordHelpers::text("102162")},
        {3, true, 3, HVRRecordHelpers::text("103667")},
        {5, false, 2, "3 " + HVRRecordHelpers::text("102162")},
        {2, false, 2, ""},
        {1, true, 1, ""},
        {0, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << (c.expanded ? " expanded" : " collapsed"));
        EXPECT_EQ(HVRGameUI::marchRowsShown(c.n, c.expanded), c.rows);
        EXPECT_EQ(HVRGameUI::marchExpansionLabel(c.n, c.expanded), c.label);
    }
}
}  // namespace
