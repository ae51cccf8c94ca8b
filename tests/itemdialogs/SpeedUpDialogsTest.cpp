// The speed-up selection's choice of item and count, its controls and its use; the march speed-up
// list, its countdown and its refusal of a march it cannot find; the status item dialog's time bar,
// rows and the captured lords' question; the use-item dialog's rows by action. All on a fresh
// engine with commands held in the queue (no server).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/CCSliderBar.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/CommandBase.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRNetController.h"
#include "controller/HVRToolController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRToolInfo.h"
#include "scene/world/HVRWorldController.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "view/dialog/HVRPropSpeedupDlg.h"
#include "view/dialog/HVRUseCDToolDlg.h"
#include "view/dialog/HVRUseItemStatusDlg.h"
#include "view/dialog/HVRUseToolDlg.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;

namespace {

// A fixed moment in seconds, used for the device clock and both world clocks, so every time left
// in these tests is exact and does not depend on when they run.
constexpr int64_t kSpeedUpNow = 1700000000;
constexpr int kResearchQueue = 3;
constexpr int kResearchKind = 6;

// Item names are keyed "n" plus the number, the form that item() writes into the record, so n1
// belongs to item 1.
const char* const kSpeedUpTexts =
    "101036=More than needed. Use anyway?\n102137=Use\n104909=Used {0}\n105805=Left {0}\n78000190=Release the lords?\n"
    "104903=Items\n104039=Recall\n104919=Cost\nn1=One hour\nn8=Eight hours\nn5=Five minutes\nn30=Half hour\n";

// Freezes the clocks, empties the shared item and lord data, and holds commands in the queue. The
// helpers fill in just the items, queue or march a test needs, and sent() and param() read what a
// dialog would have told the server.
class SpeedUpDialogsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        writeLocalTables(writableDir, kSpeedUpTexts, nullptr);
        FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        HVRNetController::purgeShared();
        // While the controller counts as connecting, commands stay in its queue, where sent()
        // finds them.
        HVRNetController::shared()->setIsConnecting(true);
        HVRToolController::purgeData();
        HVRGeneralManager::purgeData();
        HVRClock::setDeviceTime(kSpeedUpNow);
        HVRGlobalData::shared()->setWorldTime(kSpeedUpNow, 0);
        // The world controller counts in milliseconds, the clocks above in seconds, hence the
        // factor of 1000. A mix-up would put each march's end far off the time left that a test
        // asks for.
        HVRWorldController::getInstance()->resetTime(static_cast<double>(kSpeedUpNow) * 1000);
        HVRGlobalData::shared()->freeSpeedupSeconds = 0;
        dialogs();
    }
    void TearDown() override {
        // Dialogs go first and get a step to leave, because open ones read the tables cleared
        // next; the speed-up selection, for one, closes itself when its queue disappears.
        dialogs()->removeAllDialog();
        step();
        HVRWorldController::getInstance()->marchs.clear();
        HVRGlobalData::shared()->queues.clear();
        HVRGlobalData::shared()->leaders.clear();
        // The device time was fixed in the set-up; without this, later suites would go on with a
        // clock that stands still.
        HVRClock::useSystemClock();
        DialogTest::TearDown();
        HVRNetController::purgeShared();
    }
    // The speed-up's seconds go into the third field of para, the one getSpeedUpSeconds reads. The
    // uuid and name come from the number, so item 1 is "u-1" in a command and "n1" in the texts.
    // An owned of 0 with a price above 0 makes an item that can only be bought.
    static HVRToolInfo* item(int id, int type, int type2, int seconds, int owned, double price) {
        HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(id);
        tool->type = type;
        tool->type2 = type2;
        tool->para = "0;0;" + std::to_string(seconds);
        tool->cnt = owned;
        tool->price = price;
        tool->uuid = "u-" + std::to_string(id);
        tool->name = "n" + std::to_string(id);
        return tool;
    }
    // Stores a research job that began 1000 s ago and ends secondsLeft from now. The queue's times
    // are in seconds, unlike those of a march.
    static void research(double secondsLeft) {
        HVRQueueInfo queue;
        queue.qid = kResearchQueue;
        queue.type = 6;
        queue.uuid = "q-research";
        queue.startTime = static_cast<double>(kSpeedUpNow) - 1000;
        queue.updateTime = static_cast<double>(kSpeedUpNow) + secondsLeft;
        HVRGlobalData::shared()->queues[kResearchQueue] = queue;
    }
    // Registers a march under its uuid, replacing an earlier one of that name. It started a minute
    // ago and ends secondsLeft from now, both in milliseconds of the world controller's clock.
    static HVRMarchInfo* march(const std::string& uuid, double secondsLeft) {
        auto* m = HVRMarchInfo::create();
        m->uuid = uuid;
        m->ownerType = 0;
        m->startTime = HVRWorldController::getInstance()->getTime() - 60000;
        m->endTime = HVRWorldController::getInstance()->getTime() + secondsLeft * 1000;
        HVRWorldController::getInstance()->marchs[uuid] = m;
        return m;
    }
    // The pointers are borrowed from the queue's own handles. They are good only while the queue
    // keeps the commands, so do not hold them across clearRequestQueue.
    static std::vector<CommandBase*> sent(const std::string& name) {
        std::vector<CommandBase*> found;
        for (const auto& command : HVRNetController::shared()->getRequestQueue())
            if (command->getCommand() == name) found.push_back(command.get());
        return found;
    }
    static std::string param(CommandBase* command, const char* key) {
        auto* text = dynamic_cast<String*>(command->getData()->objectForKey(key));
        if (text) return text->getCString();
        auto* number = dynamic_cast<Integer*>(command->getData()->objectForKey(key));
        return number ? std::to_string(number->getValue()) : std::string("<none>");
    }
    // Looks only at the dialog in front. An empty result means that no question with a message is
    // there, which is how the tests express that nothing was asked.
    std::string topMessage() const {
        auto* question = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        return question && question->getMessageLabel() ? question->getMessageLabel()->getString() : "";
    }
};

using Candidate = HVRPropSpeedupDlg::Candidate;

// --- the speed-up selection ---

TEST_F(SpeedUpDialogsTest, BestSolutionChoosesTheItemThatCoversTheTimeLeft) {
    // The kind's own items are tried before the universal ones (first number 1), but only if they
    // do not overrun the time left. If all overrun it, the nearest wins: for 3000 s that is 3600
    // and not 28800. For a building job the free seconds come off first: 1000 - 300 = 700 has room
    // for 600, while 700 - 300 = 400 does not and falls to the universal 60.
    const struct {
        const char* name;
        std::vector<Candidate> strip;
        int propType;
        double remaining;
        int freeSeconds;
        int chosen;
    } cases[] = {
        {"universal only, all worth more: the nearest", {{1, 1, 28800}, {1, 2, 3600}}, 6, 3000, 0, 1},
        {"the kind's own item first", {{6, 3, 1800}, {1, 5, 3600}}, 6, 5000, 0, 0},
        {"own items worth more: the universal pass", {{6, 1, 28800}, {1, 4, 600}}, 6, 3000, 0, 1},
        {"a value of 0 is never chosen", {{1, 9, 0}, {1, 1, 60}}, 3, 600, 0, 1},
        {"exactly the time left counts as longer", {{1, 3, 3600}, {1, 3, 300}}, 6, 3600, 0, 0},
        {"the free threshold of a building job", {{7, 2, 600}, {1, 2, 60}}, 7, 1000, 300, 0},
        {"the building's own items worth more: the universal pass", {{7, 2, 600}, {1, 2, 60}}, 7, 700, 300, 1},
        {"empty strip", {}, 6, 3000, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer is a position in the strip, not an item number, and -1 for an empty strip.
        EXPECT_EQ(HVRPropSpeedupDlg::bestSolution(c.strip, c.propType, c.remaining, c.freeSeconds), c.chosen);
    }
}

TEST_F(SpeedUpDialogsTest, CountRangeRoundsByTheValueAndStaysWithinTheOwnedUnits) {
    // The rounding depends on the item's value: 3001 s in units of 300 gives 11, but 7300 s in
    // units of 3600 gives 2 and not 3. Free seconds come off before dividing, so (900 - 300) / 300
    // = 2. The result never exceeds the owned units and stays at 1 even when the time left is
    // negative.
    const struct {
        double remaining;
        int freeSeconds, value, owned, range;
    } cases[] = {
        {3000, 0, 3600, 2, 1},  {3000, 0, 300, 20, 10}, {3001, 0, 300, 20, 11}, {7300, 0, 3600, 5, 2},
        {7300, 0, 3600, 1, 1},  {100, 0, 60, 9, 2},     {-50, 0, 60, 9, 1},     {900, 300, 300, 9, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.remaining) + " / " + std::to_string(c.value));
        EXPECT_EQ(HVRPropSpeedupDlg::countRange(c.remaining, c.freeSeconds, c.value, c.owned), c.range);
    }
}

// The question depends on the seconds wasted: 3600 - 3000 = 600 asks, and 3600 - 3300 = 300 does
// not, so exactly 300 is still accepted silently.
TEST_F(SpeedUpDialogsTest, ResearchQueueChoosesTheHourAndAsksOnlyWhenItRunsFarOver) {
    const struct {
        const char* name;
        double left;
        bool asks;
    } cases[] = {{"3000 s left: one hour runs 600 s over", 3000, true}, {"3300 s left: within 300 s", 3300, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row left its queue.ccd in the queue, and the check below wants exactly one.
        HVRNetController::shared()->clearRequestQueue();
        item(1, 2, 1, 3600, 2, 0);
        item(8, 2, 1, 28800, 1, 0);
        item(5, 2, 3, 300, 4, 0);  // training speed-up: not for research
        research(c.left);
        HVRSafeObject<HVRPropSpeedupDlg> dialog(HVRPropSpeedupDlg::show(kResearchKind, 403000001, kResearchQueue));
        ASSERT_TRUE(dialog);
        run(0.2f);
        // The strip holds the two universal items, the longer one first, and leaves out the
        // training item. The selection still falls on item 1, since an hour overruns the time left
        // by less than eight hours do.
        EXPECT_EQ(dialog->getItems(), (std::vector<int>{8, 1}));
        EXPECT_EQ(dialog->getSelectedItem(), 1);
        // Two units are owned, but one already covers the job, so the range ends at 1.
        EXPECT_EQ(dialog->getMaxCount(), 1);
        EXPECT_EQ(dialog->getChosenCount(), 1);
        dialog->onUseClick();
        EXPECT_EQ(topMessage(), c.asks ? "More than needed. Use anyway?" : "");
        if (c.asks) {
            // Until the question is answered nothing may be queued; the yes then sends the same
            // command that the other row sends directly.
            EXPECT_TRUE(sent("queue.ccd").empty());
            dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog())->keyPressedBtnOk();
        }
        const auto ccd = sent("queue.ccd");
        ASSERT_EQ(ccd.size(), 1u);
        EXPECT_EQ(param(ccd[0], "count"), "1");
        EXPECT_EQ(param(ccd[0], "itemUUID"), "u-1");
        EXPECT_EQ(param(ccd[0], "qUUID"), "q-research");
        // The count falls only when the server confirms; the strip waits for it.
        EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(1)->getCNT(), 2);
        EXPECT_TRUE(dialog->isWaiting());
        dialog->closeDialog();
        run(0.2f);
    }
}

TEST_F(SpeedUpDialogsTest, CountControlsKeepAWholeCountWithinTheRange) {
    // Fifty units are more than the job can take, so the maximum of 10 comes from the time left
    // and not from the stock.
    item(5, 2, 6, 300, 50, 0);
    research(3000);  // 3000 / 300: a range of 10
    HVRSafeObject<HVRPropSpeedupDlg> dialog(HVRPropSpeedupDlg::show(kResearchKind, 403000001, kResearchQueue));
    ASSERT_TRUE(dialog);
    run(0.2f);
    ASSERT_EQ(dialog->getMaxCount(), 10);
    // Each row starts from a count set through the slider and then takes one step. plus is a
    // signed number of clicks: 1 presses plus, -1 presses minus. A null typed means no typing,
    // while "" means that the box was cleared, which ends at 1. A slider below 0 is left alone.
    const struct {
        const char* name;
        int start;
        const char* typed;
        int plus;
        float slider;
        int count;
    } cases[] = {
        {"typed with separators", 10, "1,2", 0, -1, 10},
        {"typed letters", 10, "3a", 0, -1, 3},
        {"typed twelve digits", 10, "999999999999", 0, -1, 10},
        {"typed nothing", 10, "", 0, -1, 1},
        {"plus at the top", 10, nullptr, 1, -1, 10},
        {"minus from two", 2, nullptr, -1, -1, 1},
        {"minus at one", 1, nullptr, -1, -1, 1},
        {"plus from three", 3, nullptr, 1, -1, 4},
        {"slider at 0.34", 10, nullptr, 0, 0.34f, 3},
        {"slider at 0.36", 10, nullptr, 0, 0.36f, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->getSlider()->setValue(static_cast<float>(c.start) / 10);
        // Stops the test if the starting count is wrong, as the rows that press plus or minus are
        // worked out from it.
        ASSERT_EQ(dialog->getChosenCount(), c.start);
        if (c.typed) {
            dialog->getEditBox()->setText(c.typed);
            dialog->editBoxTextChanged(dialog->getEditBox(), c.typed);
            dialog->editBoxReturn(dialog->getEditBox());
        }
        // At most one of these two loops runs: a positive number of clicks goes to plus, a
        // negative one to minus, and 0 to neither.
        for (int i = 0; i < c.plus; ++i) dialog->onAddClick();
        for (int i = 0; i > c.plus; --i) dialog->onSubClick();
        if (c.slider >= 0) dialog->getSlider()->setValue(c.slider);
        EXPECT_EQ(dialog->getChosenCount(), c.count);
        EXPECT_EQ(dialog->getEditBox()->getText(), std::to_string(c.count));
        // Here the knob snaps to the whole count even after a slide: 0.34 gives the count 3 and
        // moves back to 0.3, and 0.36 gives 4 and moves on to 0.4.
        EXPECT_NEAR(dialog->getSlider()->getValue(), static_cast<float>(c.count) / 10, 1e-5);
    }
}

// Two ways for a job to end. A removal notice names the queue that ended, and one for queue 99
// must not close a selection opened for queue 3. An entry that disappears without a notice has to
// be noticed by the dialog itself.
TEST_F(SpeedUpDialogsTest, SelectionClosesWhenItsQueueIsGoneOrRemoved) {
    item(1, 2, 1, 3600, 2, 0);
    research(3000);
    HVRSafeObject<HVRPropSpeedupDlg> dialog(HVRPropSpeedupDlg::show(kResearchKind, 403000001, kResearchQueue));
    ASSERT_TRUE(dialog);
    run(0.2f);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification("msg_queue_remove", Integer::create(99));
    run(0.5f);
    EXPECT_NE(dialog->getParent(), nullptr) << "another queue's end";
    HVRGlobalData::shared()->queues.erase(kResearchQueue);
    // Long enough for a check made once a second to come round.
    run(1.2f);
    EXPECT_EQ(dialog->getParent(), nullptr) << "a queue that no longer exists counts as finished";
}

TEST_F(SpeedUpDialogsTest, SpeedUpValueIsTheThirdParameterOrZero) {
    // A missing, unreadable or negative third field counts as 0, further fields are ignored, and a
    // huge one is capped at 2000000000, which still fits a 32-bit int. Callers can therefore use
    // the result without a range check of their own.
    const struct {
        const char* para;
        int seconds;
    } cases[] = {{"0;0;3600", 3600}, {"1;2;300;9", 300}, {"1;2", 0},          {"", 0},
                 {"a;b;x", 0},      {"0;0;-5", 0},      {"0;0;99999999999", 2000000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.para);
        HVRToolInfo* tool = item(7, 2, 1, 0, 1, 0);
        // Replaces the para that item() has just written, so the 0 seconds passed there play no
        // part.
        tool->para = c.para;
        EXPECT_EQ(tool->getSpeedUpSeconds(), c.seconds);
    }
}

TEST_F(SpeedUpDialogsTest, UsingTheLastItemsEmptiesTheStripAndClosesTheSelection) {
    item(5, 2, 6, 300, 2, 0);
    research(3000);
    HVRSafeObject<HVRPropSpeedupDlg> dialog(HVRPropSpeedupDlg::show(kResearchKind, 403000001, kResearchQueue));
    ASSERT_TRUE(dialog);
    run(0.2f);
    // The job could take 3000 / 300 = 10 units, but two are owned, and the selection starts at the
    // most it can use.
    ASSERT_EQ(dialog->getChosenCount(), 2);
    dialog->onUseClick();
    ASSERT_EQ(sent("queue.ccd").size(), 1u);
    ASSERT_TRUE(dialog->isWaiting());
    // The server's answer: both used, the job goes on.
    HVRToolController::getInstance()->getToolInfoById(5)->cnt = 0;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification("msg_queue_time_update");
    run(0.2f);
    EXPECT_TRUE(dialog->getItems().empty());
    EXPECT_EQ(dialog->getParent(), nullptr);
}

// --- the march speed-up ---

TEST_F(SpeedUpDialogsTest, MarchListHoldsOwnedAndPricedMarchItemsByTheTimeLeft) {
    using C = HVRUseCDToolDlg::Candidate;
    // Each candidate is id, owned units, price and seconds. Item 3 has neither units nor a price,
    // so no list may show it.
    const std::vector<C> items = {{1, 0, 10, 3600}, {2, 1, 0, 300}, {3, 0, 0, 60}, {4, 0, 20, 28800}, {5, 2, 30, 900}};
    // With time left, each owned or priced item is listed and the largest value reported. For an
    // arrived march the owned ones 2 and 5 stay, but of the priced ones 1 and 4 only the first
    // remains, and the largest is 0.
    const struct {
        const char* name;
        int remaining;
        std::vector<int> listed;
        int largest;
    } cases[] = {
        {"time left: every owned and priced one", 1000, {1, 2, 4, 5}, 28800},
        {"arrived: the first priced one only", 0, {1, 2, 5}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at -1 because 0 is an expected answer; a rule that forgot to set it would show
        // up.
        int largest = -1;
        EXPECT_EQ(HVRUseCDToolDlg::listRule(items, c.remaining, largest), c.listed);
        EXPECT_EQ(largest, c.largest);
    }
    // An owned item worth the time left stops the priced ones of an arrived march.
    int largest = 0;
    // The order of the candidates counts: item 1 was listed above because it came before the owned
    // ones. Here the owned item 7 comes first, so item 1 is left out.
    EXPECT_EQ(HVRUseCDToolDlg::listRule({{7, 1, 0, 60}, {1, 0, 10, 3600}}, 0, largest), (std::vector<int>{7}));
}

// An unknown march gives a null dialog, and the refusal must have no side effect: a dialog already
// open stays on screen.
TEST_F(SpeedUpDialogsTest, MarchNotInTheTableOpensNothingAndClosesNothing) {
    HVRYesNoDlg* other = HVRYesNoDlg::showTipsDiaLog("kept");
    ASSERT_NE(other, nullptr);
    run(0.2f);
    EXPECT_EQ(HVRUseCDToolDlg::create("m-unknown", -1), nullptr);
    run(0.2f);
    EXPECT_NE(other->getParent(), nullptr);
}

TEST_F(SpeedUpDialogsTest, RallyJoiningMarchSpeedsUpItsTeam) {
    // owned and bought are the ids expected for using an owned unit and for buying one. Only type
    // 4 with a team turns to the team's id. For an owned unit that holds only in state 0; a
    // purchase goes to the team in state 1 as well.
    const struct {
        const char* name;
        int type;
        const char* team;
        int state;
        const char* owned;
        const char* bought;
    } cases[] = {
        {"joining a rally, out", 4, "T1", 0, "T1", "T1"},
        {"joining a rally, at the target", 4, "T1", 1, "m-1", "T1"},
        {"joining, no team", 4, "", 0, "m-1", "m-1"},
        {"an attack", 1, "T1", 0, "m-1", "m-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HVRMarchInfo* m = march("m-1", 100);
        m->marchType = c.type;
        m->team = c.team;
        m->state = c.state;
        EXPECT_EQ(UseToolCell::marchIdFor("m-1", true), c.owned);
        EXPECT_EQ(UseToolCell::marchIdFor("m-1", false), c.bought);
    }
    // A march that is no longer in the table gives back the id it was asked for, so the caller
    // never gets an empty one.
    EXPECT_EQ(UseToolCell::marchIdFor("m-gone", true), "m-gone");
}

TEST_F(SpeedUpDialogsTest, PricedItemBeyondTheTimeLeftRebuildsOnlyItsOwnListWhenRowsChange) {
    // The dialog takes its rows from this list, so it is set to just the two items made below.
    auto& speedUps = HVRToolController::getInstance()->typeMap[2];
    speedUps = {10, 11};
    item(10, 2, 2, 60, 1, 0);
    // Not owned, only priced, and worth 3600 s against the 100 s left. It belongs in the list, but
    // its overrun must not cause a rebuild at each tick.
    item(11, 2, 2, 3600, 0, 50);
    march("m-1", 100);
    HVRSafeObject<HVRUseCDToolDlg> dialog(HVRUseCDToolDlg::create("m-1", -1));
    ASSERT_TRUE(dialog);
    dialogs()->addDialogInView(dialog.get(), true);
    PostLog* log = new PostLog({"msg_refreash_tool_data"});
    run(0.2f);
    EXPECT_EQ(dialog->getItems(), (std::vector<int>{10, 11}));
    const int rebuilds = dialog->getRebuilds();
    // Several countdown ticks pass. They may change the time shown, but as long as the rows are
    // the same the dialog neither rebuilds nor posts to the other lists.
    run(3.2f);
    EXPECT_EQ(log->count("msg_refreash_tool_data"), 0) << "no post to every list each second";
    EXPECT_EQ(dialog->getRebuilds(), rebuilds) << "the rows did not change";
    // The last owned unit is used up: the unpriced row goes at the rebuild.
    HVRToolController::getInstance()->getToolInfoById(10)->cnt = 0;
    run(1.1f);
    EXPECT_EQ(dialog->getItems(), (std::vector<int>{11}));
    log->release();
}

TEST_F(SpeedUpDialogsTest, MarchWhoseStartAndEndCoincideShowsAnEmptyBar) {
    HVRMarchInfo* m = march("m-1", 100);
    // A march of no length would make the bar's share a division by zero; the bar has to come out
    // as 0 and not as an invalid scale.
    m->startTime = m->endTime;
    HVRSafeObject<HVRUseCDToolDlg> dialog(HVRUseCDToolDlg::create("m-1", -1));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getTotalTime(), 0);
    EXPECT_FLOAT_EQ(dialog->getBar()->getScaleX(), 0.f);
}

// --- the status items ---

TEST_F(SpeedUpDialogsTest, StatusDialogWithoutAnEffectHidesTheBarAndGivesTheListItsRoom) {
    item(201, 4, 1, 0, 0, 0);    // neither owned nor priced: not listed
    item(202, 4, 1, 0, 0, 100);  // priced
    item(203, 4, 1, 0, 2, 0);    // owned
    // Ids arrive as text. "x" is not a number and 999999 has no record, so both are dropped along
    // with item 201, and the dialog still opens with the rest.
    HVRToolController::getInstance()->statusItemLists[1] = {"201", "202", "203", "x", "999999"};
    HVRSafeObject<HVRUseItemStatusDlg> dialog(HVRUseItemStatusDlg::create(1, "Protection", "Keeps the city"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getItems(), (std::vector<int>{202, 203}));
    EXPECT_EQ(dialog->getRemaining(), 0);
    EXPECT_FALSE(dialog->getTimeNode()->isVisible());
    // No effect is running, so the time bar is hidden and its 60 units of height go to the list.
    EXPECT_FLOAT_EQ(dialog->getInfoList()->getContentSize().height, dialog->getListHeight() + 60);
    EXPECT_EQ(dialog->getTimeLabel()->getString(), "Left 00:00:00");
}

TEST_F(SpeedUpDialogsTest, StatusDialogListHoldsEveryRowWithTheTopRowsShownFirst) {
    std::vector<std::string> ids;
    // Twelve rows of 156 make 1872 units, meant to be more than the view holds; the check on rows
    // further down keeps that assumption honest.
    for (int id = 210; id < 222; ++id) {
        item(id, 4, 1, 0, 1, 100);
        ids.push_back(std::to_string(id));
    }
    HVRToolController::getInstance()->statusItemLists[1] = ids;
    HVRSafeObject<HVRUseItemStatusDlg> dialog(HVRUseItemStatusDlg::create(1, "Protection", "Keeps the city"));
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->getItems().size(), ids.size());
    ScrollView* list = dialog->getList();
    ASSERT_NE(list, nullptr);
    const Size view = dialog->getInfoList()->getContentSize();
    const float rows = 156.f * static_cast<float>(ids.size());
    ASSERT_GT(rows, view.height) << "the rows overflow the view";
    EXPECT_FLOAT_EQ(list->getViewSize().height, view.height) << "the window keeps the list's frame";
    EXPECT_FLOAT_EQ(list->getContainerSize().height, rows) << "the content takes the rows' height";
    // The top of the content (the last rows) sits at the view's top, and it stays there.
    EXPECT_FLOAT_EQ(list->getContentOffset().y, view.height - rows);
    // Relocating moves an offset that lies outside the allowed range. The value has to survive it,
    // or the list would jump at the first touch.
    list->relocateContainer(false);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, view.height - rows);
}

// A list shorter than its view starts at the view's top too, also after the list took the bar's
// room and was fitted again.
TEST_F(SpeedUpDialogsTest, AShortStatusListSitsAtTheTopOfItsView) {
    item(202, 4, 1, 0, 0, 100);
    item(203, 4, 1, 0, 2, 0);
    HVRToolController::getInstance()->statusItemLists[1] = {"202", "203"};
    HVRSafeObject<HVRUseItemStatusDlg> dialog(HVRUseItemStatusDlg::create(1, "Protection", "Keeps the city"));
    ASSERT_TRUE(dialog);
    ScrollView* list = dialog->getList();
    ASSERT_NE(list, nullptr);
    // Two rows of 156 make 312, less than the view, so the same formula now gives a positive
    // offset that lifts the rows to the top.
    const float rows = 156.f * 2;
    const float view = dialog->getInfoList()->getContentSize().height;
    ASSERT_LT(rows, view) << "the rows leave room below";
    EXPECT_FLOAT_EQ(list->getViewSize().height, view) << "fitted to the list's frame with the bar's room";
    EXPECT_FLOAT_EQ(list->getContentOffset().y, view - rows) << "the highest row at the view's top";
    list->relocateContainer(false);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, view - rows);
}

TEST_F(SpeedUpDialogsTest, StatusDialogCountsTheEffectDownAndRebuildsWhenItsEndMoves) {
    item(202, 4, 1, 0, 1, 100);
    HVRToolController::getInstance()->statusItemLists[1] = {"202"};
    auto* effect = Dictionary::create();
    const double now = HVRWorldController::getInstance()->getTime();
    // Effect times are kept as text in milliseconds. The effect began ten minutes ago and ends in
    // ten, so 600 s remain.
    effect->setObject(String::create(std::to_string(static_cast<long long>(now - 600000))), "startTime");
    effect->setObject(String::create(std::to_string(static_cast<long long>(now + 600000))), "endTime");
    HVRToolController::getInstance()->statusTimeMap[1] = effect;
    HVRSafeObject<HVRUseItemStatusDlg> dialog(HVRUseItemStatusDlg::create(1, "Protection", "Keeps the city"));
    ASSERT_TRUE(dialog);
    dialogs()->addDialogInView(dialog.get(), true);
    run(0.2f);
    EXPECT_TRUE(dialog->getTimeNode()->isVisible());
    // One second of tolerance covers the 0.2 s that has already run.
    EXPECT_NEAR(dialog->getRemaining(), 600, 1);
    EXPECT_FLOAT_EQ(dialog->getInfoList()->getContentSize().height, dialog->getListHeight());
    const int rebuilds = dialog->getRebuilds();
    run(2.1f);
    EXPECT_EQ(dialog->getRebuilds(), rebuilds);
    // The map holds this same dictionary, so changing it here changes what the dialog reads. The
    // end moves from 600 s to 4200 s ahead, and the notification names status 1, the one the
    // dialog was opened for.
    effect->setObject(String::create(std::to_string(static_cast<long long>(now + 4200000))), "endTime");
    HVRNotificationCenter::sharedNotificationCenter()->postNotification("msg.item.status.time.change",
                                                                       Integer::create(1));
    // The rebuild happens within the post itself, as no time has run since. The ticks that follow
    // must not rebuild again, which shows that the new end has been taken over.
    EXPECT_EQ(dialog->getRebuilds(), rebuilds + 1);
    run(2.1f);
    EXPECT_EQ(dialog->getRebuilds(), rebuilds + 1);
}

TEST_F(SpeedUpDialogsTest, ProtectionWithCapturedLordsAsksFirst) {
    const struct {
        const char* name;
        bool captives;
        bool asks;
    } cases[] = {{"captured lords", true, true}, {"no captives", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs()->removeAllDialog();
        step();
        HVRNetController::shared()->clearRequestQueue();
        HVRGlobalData* data = HVRGlobalData::shared();
        data->playerInfo.uid = "me";
        data->leaders.clear();
        // Indexing alone creates the entry. The player's own lord is not a captive, so this entry
        // must not raise the question; an entry under another uid does.
        data->leaders["me"];
        if (c.captives) data->leaders["other"];
        item(202, 4, 1, 0, 1, 100);
        UseItemStatusCell* row = UseItemStatusCell::create(202, "", 0);
        ASSERT_NE(row, nullptr);
        // The row belongs to no list here, so the handle keeps it alive while time runs and the
        // question is answered.
        HVRSafeObject<UseItemStatusCell> keep(row);
        row->onClickUseBtn();
        run(0.2f);
        EXPECT_EQ(topMessage(), c.asks ? "Release the lords?" : "");
        EXPECT_EQ(sent("item.use").size(), c.asks ? 0u : 1u);
        if (c.asks) {
            dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog())->keyPressedBtnOk();
            // The yes sends exactly one command, the same number as the row without captives sends
            // at once.
            EXPECT_EQ(sent("item.use").size(), 1u);
        }
    }
}

// --- the use-item dialog ---

TEST_F(SpeedUpDialogsTest, UseItemRowsFollowTheActionKey) {
    HVRToolController* tools = HVRToolController::getInstance();
    item(200002, 1, 0, 0, 0, 500);
    item(200004, 1, 0, 0, 1, 0);
    tools->typeMap[6] = {300, 301, 302};
    item(300, 6, 11, 0, 0, 0);   // neither owned nor priced
    item(301, 6, 11, 0, 0, 10);  // priced
    item(302, 6, 12, 0, 3, 0);   // another sub-type
    // Row by row: the advanced move 200005 comes first but only when owned, as its price of 800
    // alone does not list it. The recall list adds 300000, for which no item record was made here.
    // use.vip takes type 6 with sub-type 11 that is owned or priced, which leaves 301 of the
    // three. An unknown key gives an empty list.
    const struct {
        const char* name;
        int ownMoves;
        const char* key;
        std::vector<int> rows;
    } cases[] = {
        {"city move without the advanced move", 0, "city.move", {200002}},
        {"city move with one", 1, "city.move", {200005, 200002}},
        {"recall and the lord skill", 0, "march.cancel", {200004, 300000}},
        {"rally recall of an item not in the table", 0, "march.cancel.rally", {}},
        {"VIP points owned or priced", 0, "use.vip", {301}},
        {"unknown key", 0, "use.nothing", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Renewed in each row, since only the number of owned advanced moves differs between the
        // two city moves.
        item(200005, 1, 0, 0, c.ownMoves, 800);
        EXPECT_EQ(HVRUseToolDlg::listOf(c.key), c.rows);
    }
}

// The item costs 500 and the player has 10 gold. The refusal must come before anything is sent or
// locked.
TEST_F(SpeedUpDialogsTest, UseItemPurchaseRefusedForGoldLeavesTheRowUsable) {
    item(200002, 1, 0, 0, 0, 500);
    HVRGlobalData::shared()->playerInfo.gold = 10;
    HVRSafeObject<HVRUseToolDlg> dialog(HVRUseToolDlg::create("city.move", Dictionary::create(), ""));
    ASSERT_TRUE(dialog);
    HVRUseToolCell* row = HVRUseToolCell::create(200002, "city.move", dialog->getDict(), dialog->getInfoList());
    ASSERT_NE(row, nullptr);
    HVRSafeObject<HVRUseToolCell> keep(row);
    dialog->getInfoList()->addChild(row);
    EXPECT_TRUE(row->getBuyButton()->isEnabled());
    EXPECT_FALSE(row->getUseButton()->isEnabled());
    row->onClickBuyBtn();
    EXPECT_TRUE(sent("item.buy").empty());
    // With no command queued, no answer would ever come to end a wait, so the row must not show
    // one and its button must stay enabled.
    EXPECT_EQ(row->getWaitView(), nullptr);
    EXPECT_TRUE(row->getBuyButton()->isEnabled());
}

TEST_F(SpeedUpDialogsTest, LordSkillRowIsUsableOnlyWhenLearntAndCool) {
    const struct {
        const char* name;
        bool learnt;
        // A value of 0 creates no cool-down record at all, while -1 creates one that ended a
        // second ago. Both leave the skill usable, but by different paths.
        double coolDownEnd;  ///< world seconds from now; 0 none
        bool usable;
    } cases[] = {
        {"not learnt", false, 0, false},
        {"learnt, never used", true, 0, true},
        {"learnt, cooling down", true, 600, false},
        {"learnt, cooled down", true, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the cool-down record of the previous row; otherwise the row that was never used
        // would start with an old one.
        HVRGeneralManager::purgeData();
        HVRGlobalData* data = HVRGlobalData::shared();
        data->generals.clear();
        HVRGeneralInfo& lord = data->generals["lord"];
        lord.uuid = "g-lord";
        // The skill counts as learnt when it has an entry in the lord's skill tree; the nested
        // maps are created by the indexing.
        if (c.learnt) {
            lord.skillTrees["50000"]["601000"] = HVRGeneralSkillInfo::create("601000", 1, "g-lord", "50000");
        }
        if (c.coolDownEnd != 0) {
            HVRSafeObject<HVRSkillCDInfo>& record = HVRGeneralManager::getInstance()->skillCDs["601000"];
            record = HVRSkillCDInfo::create();
            // Cool-downs end in world seconds, unlike the milliseconds of a march.
            record->endTime = data->getWorldTime() + c.coolDownEnd;
        }
        HVRUseToolCell* row = HVRUseToolCell::create(HVRUseToolCell::kSkillRow, "march.cancel", nullptr, nullptr);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getUseButton()->isEnabled(), c.usable);
        // A skill is never for sale, so the buy button stays off whatever its state.
        EXPECT_FALSE(row->getBuyButton()->isEnabled());
    }
    // The fixture's tear-down clears marches, queues and leaders but does not name the generals,
    // so they are cleared here.
    HVRGlobalData::shared()->generals.clear();
}

}  // namespace
