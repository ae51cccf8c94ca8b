/*
 * Tests the play-time task pages: the list of open tasks, a row with its countdown, and the pop-up
 * that shows and claims a task's rewards. The task records belong to a shared controller;
 * setTask() edits them in place, and pages and rows built or refilled afterwards show the result.
 * Two notifications link the list to the hub, one that makes it reload and one by which it asks
 * for another page when it is empty. The scripted server counts requests and can refuse a claim.
 */
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRExcitingEventsNotifications.h"
#include "events/HubPagesFixture.h"
#include "view/dialog/activity/CompTimeForPlay.h"
#include "view/dialog/activity/CompTimeForPlayCell.h"
#include "view/dialog/activity/HVRCompTimeForPlayRewardShow.h"
#include "view/dialog/activity/HVRCompTimeForPlayRewardShowCell.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The choices posted to the hub, each as "kind,index".
class ChoiceLog : public PostLog {
public:
    // Observing starts with construction, so a log made before a page also catches what the page
    // posts while it is being created.
    ChoiceLog() { observe(notice::kExcitingEventsChooseIndex); }
    void onPost(Ref* object, const std::string& name) override {
        // The base log still gets each post, so its own counting goes on working.
        PostLog::onPost(object, name);
        std::string text;
        if (auto* choice = dynamic_cast<Array*>(object))
            for (size_t i = 0; i < choice->count(); ++i) {
                // An array of the integers 0 and 1 becomes "0,1". An element of another type is
                // written as "?", and an object that is no array adds an empty string, so an odd
                // post shows up instead of being lost.
                auto* number = dynamic_cast<Integer*>(choice->objectAtIndex(i));
                text += (i ? "," : "") + (number ? std::to_string(number->getValue()) : std::string("?"));
            }
        choices.push_back(text);
    }
    std::vector<std::string> choices;
};

class PlayTimePagesTest : public HubPagesFixture {
protected:
    void SetUp() override {
        HubPagesFixture::SetUp();
        for (const char* frame : {"btn_blue_5_2.png", "btn_yellow_2_2.png", "btn_gray_1.png"}) addFrame(frame);
        // The node has no parent and comes autoreleased, so the member's reference is what keeps
        // it through the test. Its height of 600 is the one the list's table must take over.
        holder = Node::create();
        holder->setContentSize(Size(640, 600));
    }
    void TearDown() override {
        // The scripted refusal is lifted here, so that it does not outlast a test that stopped at
        // a failed assertion.
        server.useScriptedError("receive.task7day.the.award", false);
        HubPagesFixture::TearDown();
    }
    static HVRCompTimeForPlayController* tasks() { return HVRCompTimeForPlayController::getInstance(); }
    // The task's server state and window (stop time from now).
    static _taskInfo* setTask(const char* id, int state, int stopIn = 3600) {
        _taskInfo* task = tasks()->getCompTimeForPlayTaskInfoById(id);
        task->state = state;
        task->startTime = kNow - 60;
        task->stopTime = kNow + stopIn;
        return task;
    }
    // A row of the task, on the scene.
    CompTimeForPlayCell* row(const char* taskId) {
        // The row is put on the scene first and filled afterwards, the same order in which a
        // reused row gets new data.
        CompTimeForPlayCell* cell = place(CompTimeForPlayCell::create());
        cell->setData(taskId, "7001");
        return cell;
    }
    // Finds the name by comparing frame pointers with those in the cache, which is why SetUp
    // registers the frames. A button without a background, or with a frame other than these two,
    // gives an empty string.
    static std::string normalFrameOf(ControlButton* button) {
        Scale9Sprite* background = button->getBackgroundSpriteForState(Control::State::NORMAL);
        SpriteFrame* frame = background ? background->getSpriteFrame() : nullptr;
        for (const char* name : {"btn_blue_5_2.png", "btn_yellow_2_2.png"})
            if (frame && frame == SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return name;
        return "";
    }
    size_t asks() const { return framesOf("show.task7day.info").size(); }

    HVRSafeObject<Node> holder;
};

TEST_F(PlayTimePagesTest, OnlyOpenTasksAreListedAndAnEmptyListAsksForTheMonthCard) {
    // States 4 and 5 take a task off the list. With {4, 1, 5} the middle task alone is left, so
    // the list holds 70012.
    struct Case {
        const char* label;
        const char* activity;
        std::vector<int> states;  ///< of 70011, 70012, 70013
        std::vector<std::string> listed;
    } cases[] = {
        {"finished and claimed tasks drop out", "7001", {4, 1, 5}, {"70012"}},
        {"all finished", "7001", {4, 5, 4}, {}},
        {"an activity without definition", "7999", {1, 1, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const char* ids[] = {"70011", "70012", "70013"};
        // All three states are set on each pass, so none is carried over from the case before.
        for (size_t i = 0; i < 3; ++i) setTask(ids[i], c.states[i]);
        // The log is made before the page, because the request for the other page is checked right
        // after creation, with no frame run in between.
        ChoiceLog choices;
        CompTimeForPlay* page = place(CompTimeForPlay::create(holder.get(), c.activity));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getTaskIds(), c.listed);
        EXPECT_EQ(page->getTable()->getViewSize().height, 600);
        EXPECT_EQ(choices.choices, c.listed.empty() ? std::vector<std::string>{"0,1"} : std::vector<std::string>{});
        page->removeFromParent();
    }
}

TEST_F(PlayTimePagesTest, TheHubsRefreshRebuildsTheListOfTheActivitySet) {
    for (const char* id : {"70011", "70012", "70013"}) setTask(id, 1);
    // The page starts on an activity without tasks, so a filled list later can come only from the
    // change of activity and the refresh. The reference keeps it usable after it has left the
    // scene.
    HVRSafeObject<CompTimeForPlay> page(place(CompTimeForPlay::create(holder.get(), "7999")));
    ASSERT_TRUE(page->getTaskIds().empty());
    page->setActivityId("7001");
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCompTimeForPalyRefresh);
    EXPECT_EQ(page->getTaskIds(), (std::vector<std::string>{"70011", "70012", "70013"}));
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), 3);
    EXPECT_EQ(page->tableCellSizeForIndex(page->getTable(), 2), Size(640, 125));
    EXPECT_EQ(page->tableCellSizeForIndex(page->getTable(), 3), Size::ZERO);
    // Index 3 is one past the last row: it has no size and no cell.
    EXPECT_EQ(page->tableCellAtIndex(page->getTable(), 3), nullptr);
    page->removeFromParent();
    // Off the scene it no longer follows the notification.
    setTask("70011", 5);
    // Had the page still listened, the claimed task would have dropped out and left two ids; the
    // list keeps its three.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCompTimeForPalyRefresh);
    EXPECT_EQ(page->getTaskIds().size(), 3u);
}

TEST_F(PlayTimePagesTest, ARowShowsItsTasksState) {
    // This is the value that task 70012 measures: 12 of 30 gives the text "12/30" and a bar at 40
    // percent.
    data()->playerInfo.armyPower = 12;
    struct Case {
        const char* task;
        int state;
        std::string time, time2, progress, title, frame;
        float percent;
        bool active;
    } cases[] = {
        // Not open: the day it opens (the id's last digit is the day); the layout's backgrounds.
        {"70013", 0, "", "Opens on day 4", "", "Details", "btn_blue_5_2.png", 0, false},
        // Running: the value over the target; a target of 0 leaves the bar empty.
        {"70012", 1, "01:00:00", "", "12/30", "Details", "btn_blue_5_2.png", 40, true},
        {"70013", 1, "01:00:00", "", "", "Details", "btn_blue_5_2.png", 0, true},
        // Ready: full, yellow, claimable.
        {"70012", 2, "Completed", "", "30/30", "Claim", "btn_yellow_2_2.png", 100, true},
        {"70012", 3, "Completed", "", "30/30", "Claimed", "btn_blue_5_2.png", 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.task) + " state " + std::to_string(c.state));
        setTask(c.task, c.state);
        CompTimeForPlayCell* cell = row(c.task);
        EXPECT_EQ(cell->getTimeLabel()->getString(), c.time);
        // The second time label is checked for tasks that are not open; it is where the opening
        // day is written.
        if (c.state == 0) {
            EXPECT_EQ(cell->getTimeLabel2()->getString(), c.time2);
        }
        EXPECT_EQ(cell->getInactiveNode()->isVisible(), !c.active);
        EXPECT_EQ(cell->getActiveNode()->isVisible(), c.active);
        EXPECT_EQ(cell->getInfoButton()->getTitleForState(Control::State::NORMAL), c.title);
        EXPECT_EQ(normalFrameOf(cell->getInfoButton()), c.frame);
        // State 1 alone has a running countdown; the later states show a fixed text in the same
        // label.
        EXPECT_EQ(cell->isCounting(), c.state == 1);
        if (c.active) {
            // The value of task 70013 is not set by this test, so it is read from the controller.
            // Its target is 0, and the bar must stay at 0 instead of dividing by it.
            const std::string progress = std::string(c.task) == "70013"
                                                 ? tasks()->getParaValue("70013") + "/0"
                                                 : c.progress;
            EXPECT_EQ(cell->getProgressText()->getString(), progress);
            EXPECT_FLOAT_EQ(cell->getBar()->getPercentage(), c.percent);
        }
        EXPECT_EQ(cell->getTitleNode()->getChildrenCount(), 1u);
        cell->removeFromParent();
    }
    // Texts of the task's definition: the item of para1 (or troop power for "2") and the target;
    // the first reward's name.
    setTask("70011", 1);
    CompTimeForPlayCell* level = row("70011");
    EXPECT_EQ(level->getDesLabel()->getString(), "Raise Speed-up to 10");
    EXPECT_EQ(level->getRewardLabel()->getString(), "Speed-up");
    CompTimeForPlayCell* power = row("70012");
    EXPECT_EQ(power->getDesLabel()->getString(), "Raise Troop power to 30");
    // A refill with a task in another state stops the countdown.
    setTask("70011", 2);
    // The same row object is filled again, so a countdown started by the first fill must be
    // stopped by the second.
    level->setData("70011", "7001");
    EXPECT_FALSE(level->isCounting());
    // An unknown task leaves the row unfilled.
    CompTimeForPlayCell* unknown = row("79999");
    // The row has just been created, so the empty text shows that an id without a definition is
    // left alone and does not crash.
    EXPECT_EQ(unknown->getDesLabel()->getString(), "");
    EXPECT_FALSE(unknown->isCounting());
}

TEST_F(PlayTimePagesTest, PastItsStopTimeARunningTaskAsksOnceThenBacksOff) {
    // The stop time is 90 seconds ahead. One second passes, then 89, which puts the clock on the
    // stop time itself; the ask comes with the next second, at 91.
    setTask("70011", 1, 90);
    CompTimeForPlayCell* cell = row("70011");
    EXPECT_EQ(cell->getTimeLabel()->getString(), "00:01:30");
    passSeconds(1);
    EXPECT_EQ(cell->getTimeLabel()->getString(), "00:01:29");

    // One second past the stop time: the wait mark and one ask for the activity's tasks.
    HVRClock::advanceDeviceTime(89);
    pumpFrames(60);
    EXPECT_EQ(cell->getTimeLabel()->getString(), "00:00:00");
    EXPECT_EQ(asks(), 0u) << "at the stop time itself";
    HVRClock::advanceDeviceTime(1);
    pumpFrames(60);
    EXPECT_NE(game()->getWaitView(), nullptr);
    ASSERT_TRUE(waitFor("show.task7day.info", 1));
    EXPECT_EQ(asks(), 1u);
    EXPECT_EQ(lastSent("show.task7day.info"), json({{"actId", "7001"}}));
    EXPECT_EQ(game()->getWaitView(), nullptr) << "the reply frees the screen";
    // The reply leaves the task running past its stop time. This is the condition that would make
    // the row ask on each tick if nothing held it back.
    ASSERT_EQ(tasks()->getCompTimeForPlayTaskInfoById("70011")->state, 1) << "the server still says running";

    // Refills and ticks within 30 s ask nothing more, nor does another row of the same task.
    cell->setData("70011", "7001");
    // A second row has no history of its own, so the wait must be kept per task and not per row.
    row("70011");
    passSeconds(2);
    settleReplies();
    EXPECT_EQ(asks(), 1u);
    // Then the waits double: 30 s, 60 s, 120 s, 240 s, and 300 s from then on.
    int sinceFirst = 2;
    // The first wait counts from the first ask, and 2 seconds of it are already gone. The early
    // check therefore comes after 30 - 2 - 1 = 27 more seconds, at 29, and the ask one second
    // later. The repeated 300 shows that the wait has stopped growing.
    for (int wait : {30, 60, 120, 240, 300, 300}) {
        SCOPED_TRACE(wait);
        const size_t before = asks();
        const int early = wait - sinceFirst - 1;
        HVRClock::advanceDeviceTime(early);
        pumpFrames(61);
        settleReplies();
        EXPECT_EQ(asks(), before) << "one second early";
        HVRClock::advanceDeviceTime(1);
        pumpFrames(61);
        ASSERT_TRUE(waitFor("show.task7day.info", before + 1));
        // The ask has just been made, so the next wait is counted in full: 59 seconds and then 1
        // for the wait of 60.
        sinceFirst = 0;
    }
    // Another stop time of the task is asked about at once.
    tasks()->getCompTimeForPlayTaskInfoById("70011")->stopTime = data()->getTimeStamp() - 1;
    const size_t before = asks();
    cell->setData("70011", "7001");
    // The wait had grown to 300 seconds, and no time has passed since the last ask. The new stop
    // time alone lets this one through.
    ASSERT_TRUE(waitFor("show.task7day.info", before + 1));
}

TEST_F(PlayTimePagesTest, TheInformationButtonOpensTheRewardsOfAnUnfinishedTask) {
    struct Case {
        int state;
        bool opens, claimable;
        std::string title;
    } cases[] = {{4, false, false, ""}, {1, true, false, "Claim"}, {2, true, true, "Claim"}, {3, true, false, "Claimed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // A pop-up left from the pass before would otherwise be taken for the one this pass should
        // or should not open.
        dialogs()->removeAllDialog();
        setTask("70011", c.state);
        CompTimeForPlayCell* cell = row("70011");
        cell->onClickInfor();
        pumpFrames(2);
        auto* shown = dynamic_cast<HVRCompTimeForPlayRewardShow*>(dialogs()->getCurrentDialog());
        // This works both ways: the pop-up must open for states 1, 2 and 3 and must stay away for
        // state 4, where the rest of the pass has nothing to look at.
        ASSERT_EQ(shown != nullptr, c.opens);
        if (!shown) continue;
        EXPECT_EQ(shown->getRewardButton()->isEnabled(), c.claimable);
        EXPECT_EQ(shown->getRewardButton()->getTitleForState(Control::State::NORMAL), c.title);
        EXPECT_EQ(shown->getRewardTitle()->getString(), "Rewards");
        // One grid per reward: icon, name and count.
        ASSERT_EQ(shown->numberOfCellsInTableView(shown->getGrid()), 2);
        auto* first = dynamic_cast<HVRCompTimeForPlayRewardShowCell*>(shown->gridAtIndex(shown->getGrid(), 0));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getItemId(), "200101");
        EXPECT_EQ(first->getNameText()->getString(), "Speed-up");
        EXPECT_EQ(first->getNumText()->getString(), "3");
        EXPECT_EQ(first->getPicNode()->getChildrenCount(), 1u);
        // The task has two rewards, so index 2 is one past the end and gives no cell.
        EXPECT_EQ(shown->gridAtIndex(shown->getGrid(), 2), nullptr);
    }
}

TEST_F(PlayTimePagesTest, AClaimKeepsItsButtonDisabledUntilItIsRefused) {
    struct Case {
        const char* label;
        bool refused;
        bool enabledAfter;
        int stateAfter;
    } cases[] = {{"refused", true, true, 2}, {"granted", false, false, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        dialogs()->removeAllDialog();
        // The refused pass comes first; hints it may have left are cleared before the next one
        // starts.
        removeHintCards();
        // The state is set again because the claim may have changed it, and the button is enabled
        // in state 2 alone.
        setTask("70011", 2);
        server.useScriptedError("receive.task7day.the.award", c.refused);
        HVRCompTimeForPlayRewardShow* shown = HVRCompTimeForPlayRewardShow::create("7001", "70011");
        dialogs()->addDialog(shown, false, true);
        pumpFrames(2);
        ASSERT_TRUE(shown->getRewardButton()->isEnabled());
        const size_t before = framesOf("receive.task7day.the.award").size();
        shown->onRewardBtnClick();
        // This is checked before a frame runs, so the click itself must disable the button;
        // waiting for the reply would leave time for a second claim.
        EXPECT_FALSE(shown->getRewardButton()->isEnabled()) << "no second claim while the first is out";
        EXPECT_NE(game()->getWaitView(), nullptr);
        ASSERT_TRUE(waitFor("receive.task7day.the.award", before + 1));
        EXPECT_EQ(lastSent("receive.task7day.the.award"), json({{"actId", "7001"}, {"taskId", "70011"}}));
        // A refusal leaves the task in state 2 and the button usable for another try. A grant
        // moves it to state 5 and the button stays disabled.
        EXPECT_EQ(shown->getRewardButton()->isEnabled(), c.enabledAfter);
        EXPECT_EQ(game()->getWaitView(), nullptr);
        EXPECT_EQ(tasks()->getCompTimeForPlayTaskInfoById("70011")->state, c.stateAfter);
    }
}

TEST_F(PlayTimePagesTest, ATapOutsideThePanelClosesThePopUp) {
    setTask("70011", 1);
    HVRCompTimeForPlayRewardShow* shown = HVRCompTimeForPlayRewardShow::create("7001", "70011");
    dialogs()->addDialog(shown, false, true);
    pumpFrames(2);
    GLView* window = Director::getInstance()->getOpenGLView();
    Node* panel = shown->getTouchNode();
    const Vec2 inside = panel->convertToWorldSpace(Vec2(panel->getContentSize().width / 2, panel->getContentSize().height / 2));
    // The touches enter through the window and pass through the normal touch dispatch, so the
    // pop-up's registration for touches is tested as well as its handler.
    window->touchBegan(1, inside);
    window->touchEnded(1, inside);
    pumpFrames(2);
    EXPECT_EQ(dialogs()->getCurrentDialog(), shown) << "inside the panel";
    // The point is in the panel's own coordinates, 20 units left of and below its lower left
    // corner, so it misses the panel wherever that is placed on the screen.
    const Vec2 outside = panel->convertToWorldSpace(Vec2(-20, -20));
    window->touchBegan(1, outside);
    window->touchEnded(1, outside);
    pumpFrames(2);
    EXPECT_NE(dialogs()->getCurrentDialog(), shown);
}

}  // namespace
