// The daily activity view, its box and task dialogs and the main screen's icon: the points bar,
// the grid and its sizes, locked and new cards, the box contents and the claim, the requirement
// texts, and the unlock mark taken once by the view.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Ext/GUI/HVRDailyActiveNode.h"
#include "achievements/AchievementsFixture.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRToolController.h"
#include "model/HVRClock.h"
#include "model/HVRToolInfo.h"
#include "support/ParticleFiles.h"
#include "view/dialog/IconDailyActivities/IconDailyActivities.h"
#include "view/dialog/activity/BoxInfoCell.h"
#include "view/dialog/activity/DailyActiveBoxInfoCell.h"
#include "view/dialog/activity/DailyActiveBoxInfoView.h"
#include "view/dialog/activity/DailyActiveCell.h"
#include "view/dialog/activity/DailyActiveItemInfoView.h"
#include "view/dialog/activity/DailyActiveView.h"
#include "view/dialog/alliance/AllianceSignCell.h"

using namespace engine;
using nlohmann::json;

namespace {

// An arbitrary fixed moment; the tests rely only on distances from it, such as the day's end 3600
// seconds later.
constexpr int kNow = 1700000000;

// Adds a fixed clock and an open daily feature to the shared fixture, plus builders for the day's
// data. The usual order in a test is load, then showView, then run to let animations and timers
// pass.
class DailyScreensTest : public achievements::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The source gives the same reading on each call, so no time elapses by it while a test
        // runs. A test that needs a later moment sets the world time itself.
        HVRClock::setMonotonicSource([] { return int64_t{5000000}; });
        HVRClock::setDeviceTime(kNow);
        HVRGlobalData::shared()->setWorldTime(kNow, 0);
        HVRGlobalData::shared()->tomorrowTime = kNow + 3600;
        // Comes after the base SetUp, whose purge would discard the flag. With flag 0 the view
        // sends no request for the day's data.
        daily()->setDailyActiveOpenFlag(1);
    }
    void TearDown() override {
        // The clock is global too: the replaced source and device time are undone here so that
        // they do not leak into the next test.
        HVRClock::setMonotonicSource(nullptr);
        HVRClock::useSystemClock();
        ScreensTest::TearDown();
    }
    // Points travel as strings, as in the rest of the day's data; info lists the box's rewards and
    // is empty unless a test needs them.
    static json box(int point, const json& info = json::array()) { return {{"point", std::to_string(point)}, {"info", info}}; }
    static json boxes(std::initializer_list<int> points) {
        json all = json::array();
        for (int point : points) all.push_back(box(point));
        return all;
    }
    // The day's data as "daily.quest.ls" answers it.
    static void load(const json& tasks, const json& rewardList, int curReward = 0) {
        // Tasks left out of the answer still appear in the view, since its list comes from the
        // database. curReward marks how far boxes are claimed: with 10, the box at 10 is done and
        // the one at 20 is not.
        daily()->init(achievements::dict({{"dailyQuest", tasks}, {"curReward", std::to_string(curReward)}, {"rewardList", rewardList}}));
    }
    // Each call makes a new view under the scene; a test that wants to see a fresh start removes
    // the previous one first.
    DailyActiveView* showView() {
        DailyActiveView* view = DailyActiveView::create();
        scene()->addChild(view);
        return view;
    }
    // The skeleton files of the unlock animation, found first on the search path.
    void putUnlockFiles() {
        // The fixture files are copied under the paths HVRDailyActiveNode loads, inside
        // writableDir, which leads the search path.
        const std::string fixtures = std::string(HVR_FIXTURES_DIR) + "/skeleton/";
        for (const auto& [file, path] : {std::pair<const char*, const char*>{"daily.json", HVRDailyActiveNode::kJsonPath},
                                         {"knight.atlas", HVRDailyActiveNode::kAtlasPath}}) {
            std::filesystem::create_directories(std::filesystem::path(writableDir + path).parent_path());
            // Overwriting lets the copy succeed when the file is already there; without it
            // copy_file would report an error.
            std::filesystem::copy_file(fixtures + file, writableDir + path, std::filesystem::copy_options::overwrite_existing);
        }
    }
    // Cards carry the tag 100 plus their index in getIds, so i is a position in the sorted list,
    // not a task number. The result is null when no card has that tag.
    static DailyActiveCell* card(DailyActiveView* view, size_t i) {
        return dynamic_cast<DailyActiveCell*>(view->getListNode()->getChildByTag(100 + static_cast<int>(i)));
    }
};

// Boxes stand 112 apart with the first at 70, and a bar with points reaches 44 further. For 30
// points between boxes 20 and 40, half of the gap gives 70 + 56 + 44 = 170. Past the last box the
// width stops at 182 + 44 = 226 while the marker still shows the real 90 points. A task earns its
// point value per time, so d02 done 3 times gives 30.
TEST_F(DailyScreensTest, TheBarReachesThePointsBetweenTheBoxesAroundThem) {
    struct Case {
        const char* name;
        json tasks;
        std::initializer_list<int> boxes;
        float width;
        int marker;
    } cases[] = {
        {"30 points between boxes 20 and 40", {{{"id", "d02"}, {"times", "3"}, {"totalTimes", "5"}}}, {20, 40, 60, 80, 100}, 170, 30},
        {"no points: no end offset", json::array(), {20, 40, 60, 80, 100}, 0, 0},
        {"exactly at the first box", {{{"id", "d02"}, {"times", "2"}, {"totalTimes", "5"}}}, {20, 40}, 70 + 44, 20},
        {"past the highest box: its end, the marker the points", {{{"id", "d02"}, {"times", "9"}, {"totalTimes", "9"}}}, {20, 40},
         182 + 44, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller remembers the points last shown; without the purge the second case would
        // not start from 0. The purge also drops the open flag, hence the next line.
        HVRDailyActiveController::purge();
        daily()->setDailyActiveOpenFlag(1);
        load(c.tasks, boxes(c.boxes));
        DailyActiveView* view = showView();
        EXPECT_FLOAT_EQ(view->getTargetWidth(), c.width);
        EXPECT_FLOAT_EQ(view->getCurrentWidth(), 0) << "from the points shown last time (none)";
        EXPECT_FLOAT_EQ(view->boxX(20), 70);
        // With no points the target equals the start, so there is nothing to grow.
        EXPECT_EQ(view->isGrowing(), c.width > 0);
        // Six seconds is ample for the bar to finish; scrolling by touch is expected to work once
        // it has.
        run(6);
        EXPECT_FALSE(view->isGrowing());
        EXPECT_FLOAT_EQ(view->getBar()->getPreferredSize().width, c.width);
        EXPECT_FLOAT_EQ(view->getHeadNode()->getPositionX(), c.width);
        EXPECT_EQ(view->getMarkerNumber(), c.marker);
        EXPECT_TRUE(view->getScrollView()->isTouchEnabled());
        view->removeFromParent();

        // The next view starts where this one ended.
        DailyActiveView* again = showView();
        EXPECT_FLOAT_EQ(again->getCurrentWidth(), c.width);
        EXPECT_FALSE(again->isGrowing());
        again->removeFromParent();
    }
}

// The bar had reached 70 points before and now has 80, so it starts at the seventh box and grows
// to the eighth.
TEST_F(DailyScreensTest, ALongBarStartsScrolledToItsEnd) {
    load({{{"id", "d02"}, {"times", "8"}, {"totalTimes", "8"}}}, boxes({10, 20, 30, 40, 50, 60, 70, 80}));
    daily()->setPreActPoint(70);
    DailyActiveView* view = showView();
    const float shown = view->getCurrentWidth();
    // Box seven stands at 7 * 112 - 42 = 742, and the 44 beyond it make 786.
    EXPECT_FLOAT_EQ(shown, 7 * 112 - 42 + 44);
    // The offset is 560 - 786 - 115 = -341, which brings the bar's end plus a margin of 115 to x
    // 560.
    EXPECT_FLOAT_EQ(view->getScrollView()->getContentOffset().x, 560 - shown - 115);
    EXPECT_FLOAT_EQ(view->getScrollView()->getContainer()->getContentSize().width, 112 * 8 + 115);
    run(4);
    // One box further: 896 - 42 + 44 = 898.
    EXPECT_FLOAT_EQ(view->getCurrentWidth(), 8 * 112 - 42 + 44);
    EXPECT_LT(view->getScrollView()->getContentOffset().x, 560 - shown - 115) << "it scrolls along while it grows";
}

// No task data is loaded, yet eight tasks appear, because d10 has show 0 and the other eight come
// from the database. Eight cards at three to a row need three rows, the last one with two cards.
TEST_F(DailyScreensTest, EightTasksMakeThreeRowsAndTheSignInSectionFitsThem) {
    load(json::array(), boxes({20, 40}));
    DailyActiveView* view = showView();
    ASSERT_EQ(view->getIds().size(), 8u) << "the hidden task is left out";
    EXPECT_EQ(view->getIds().back(), "d08") << "the locked tasks last";
    const Size background = view->getBackground()->getPreferredSize();
    EXPECT_FLOAT_EQ(background.width, 620);
    // Three rows of 268 make 804, and 260 is left for the rest of the background.
    EXPECT_FLOAT_EQ(background.height, 1064);
    // The sign-in section computes its height from the same list, so a change in row height or
    // task count has to reach both.
    EXPECT_EQ(AllianceSignCell::openHeight(1), 3 * 268 + 389);
    // Cards three to a row, 196 apart, rows 268 high.
    ASSERT_NE(card(view, 7), nullptr);
    // Index 4 is the second card of the second row: x is 1 * 196 and y is -2 * 268. Index 7 has
    // the same column one row lower.
    EXPECT_EQ(card(view, 4)->getPosition(), Vec2(196, -536));
    EXPECT_EQ(card(view, 7)->getPosition(), Vec2(196, -804));
    EXPECT_EQ(view->getListNode()->getChildrenCount(), 8u);
}

// At level 10 both d07 and d08 are locked but answer differently: d07, two levels away, names its
// level, while d08, twenty away, only says "Not yet".
TEST_F(DailyScreensTest, ACardShowsItsProgressAndALockedOneSaysWhenItUnlocks) {
    load({{{"id", "d01"}, {"times", "3"}, {"totalTimes", "4"}}, {{"id", "d02"}, {"times", "4"}, {"totalTimes", "4"}}},
         boxes({20}));
    DailyActiveView* view = showView();
    step();
    DailyActiveCell* open = nullptr;
    // The card is looked up by id because progress and locks change the order of the list.
    for (size_t i = 0; i < view->getIds().size(); ++i)
        if (view->getIds()[i] == "d01") open = card(view, i);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getTitleLabel()->getString(), "Gather");
    EXPECT_EQ(open->getPointsLabel()->getString(), "+5");
    // 3 of 4 times is 75%; the "+5" above is the gain for one time, not the total so far.
    EXPECT_EQ(open->getPercentLabel()->getString(), "75%");
    EXPECT_FALSE(open->getLockNode()->isVisible());
    EXPECT_FALSE(open->getCompleteNode()->isVisible());

    struct Case {
        const char* id;
        const char* tip;
    } cases[] = {{"d08", "Not yet"}, {"d07", "Unlocks at level 12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DailyActiveCell* locked = nullptr;
        for (size_t i = 0; i < view->getIds().size(); ++i)
            if (view->getIds()[i] == c.id) locked = card(view, i);
        ASSERT_NE(locked, nullptr);
        EXPECT_TRUE(locked->getLockNode()->isVisible());
        tap(locked, locked->getTouchArea());
        EXPECT_EQ(tipText(), c.tip);
        // Cleared so that the next tipText, and the check after the drag, cannot read an old
        // dialog.
        dialogs()->removeAllDialog();
    }
    // A drag is no tap; a tap on an open task opens its details.
    tap(open, open->getTouchArea(), Vec2(0, 12));
    // The touch ended 12 away from where it began, which is enough to count as a drag.
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
    tap(open, open->getTouchArea());
    auto* details = dynamic_cast<DailyActiveItemInfoView*>(dialogs()->getCurrentDialog());
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->getId(), "d01");
}

// The desc2 column picks what fills the text. Kind 1 (d01) gives totalNum times totalTimes and
// then totalNum: 5 * 4 = 20 in 5 rounds. Kind 2 (d02) gives totalNum, 7. Kind 0 (d03) gives
// totalTimes, 6.
TEST_F(DailyScreensTest, TheTaskDetailsFillTheRequirementByItsKind) {
    load({{{"id", "d01"}, {"totalNum", "5"}, {"totalTimes", "4"}, {"times", "3"}},
          {{"id", "d02"}, {"totalNum", "7"}, {"totalTimes", "2"}},
          {{"id", "d03"}, {"totalNum", "7"}, {"totalTimes", "6"}}},
         boxes({20}));
    struct Case {
        const char* id;
        const char* requirement;
    } cases[] = {{"d01", "Do 20 in 5 rounds"}, {"d02", "Do 7"}, {"d03", "Repeat 6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DailyActiveItemInfoView* details = DailyActiveItemInfoView::create(c.id);
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(details->getRequirementLabel()->getString(), c.requirement);
        EXPECT_EQ(details->getDescriptionLabel()->getString(), "Help out");
        EXPECT_TRUE(details->getGoButton()->isVisible());
    }
    DailyActiveItemInfoView* first = DailyActiveItemInfoView::create("d01");
    EXPECT_EQ(first->getTimesLabel()->getString(), "Today 3/4");
    // Points are the value of one time multiplied out: 5 * 3 = 15 earned of 5 * 4 = 20.
    EXPECT_EQ(first->getPointsLabel()->getString(), "Points 15/20");
    // One task id is set apart as having nowhere to go, and its button is hidden.
    EXPECT_FALSE(DailyActiveItemInfoView::create(DailyActiveItemInfoView::kNoGoTask)->getGoButton()->isVisible());

    // Go closes every dialog and points the main screen at the task's button.
    ASSERT_GE(dialogs()->addDialog(first, false, true), 0);
    first->onGoClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
}

// Three times d02 gives 30 points, and curReward 10 has taken the first box. So box 10 is claimed,
// box 20 can be claimed and box 40 is out of reach.
TEST_F(DailyScreensTest, TheBoxDialogTitlesByStateAndOnlyAClaimableBoxClaims) {
    load({{{"id", "d02"}, {"times", "3"}, {"totalTimes", "5"}}}, boxes({10, 20, 40}), 10);
    ASSERT_EQ(daily()->getBox(20)->state, 1);
    struct Case {
        const char* point;
        int index;
        const char* title;
        bool enabled;
        size_t claims;
    } cases[] = {
        {"10", 1, "Done", true, 0},
        {"40", 3, "Box 3 not reached", false, 0},
        {"20", 2, "Congratulations", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        // The queue keeps commands from earlier cases, so only the difference is checked.
        const size_t before = queuedCount("daily.quest.reward");
        DailyActiveBoxInfoView* contents = DailyActiveBoxInfoView::create(c.point, c.index);
        ASSERT_NE(contents, nullptr);
        ASSERT_GE(dialogs()->addDialog(contents, false, true), 0);
        EXPECT_EQ(contents->getTitleLabel()->getString(), c.title);
        EXPECT_EQ(contents->getOkButton()->isEnabled(), c.enabled);
        // The handler is called directly, past the button's enabled state, so the case of box 40
        // shows that the handler itself refuses to claim.
        contents->onOkClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(queuedCount("daily.quest.reward") - before, c.claims);
        EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr) << "the button always closes";
    }
    // No answer arrives here; the state moves from 1 to 2 when the command is queued, which keeps
    // a second press from claiming again.
    EXPECT_EQ(daily()->getBox(20)->state, 2) << "claimed while the claim is in flight";

    // A claimed box on the bar only says so; one out of reach opens its contents with its ordinal.
    DailyActiveView* view = showView();
    // Cells on the bar are tagged with their ordinal from 1, so tag 1 is the box at 10 and tag 3
    // the box at 40.
    auto* claimed = dynamic_cast<DailyActiveBoxInfoCell*>(view->getScrollView()->getContainer()->getChildByTag(1));
    ASSERT_NE(claimed, nullptr);
    EXPECT_FALSE(claimed->getRewardSprite()->isVisible());
    EXPECT_EQ(claimed->getClaimedFlag()->getChildrenCount(), 1u);
    // A claimed cell hides its reward sprite; it is shown again by hand to serve as the area of
    // the tap.
    claimed->getRewardSprite()->setVisible(true);
    // Earlier hints are removed so that the text read below belongs to this tap.
    removeHintCards();
    tap(claimed, claimed->getRewardSprite());
    EXPECT_EQ(shownHintText(), "Already claimed");
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
    auto* far = dynamic_cast<DailyActiveBoxInfoCell*>(view->getScrollView()->getContainer()->getChildByTag(3));
    ASSERT_NE(far, nullptr);
    tap(far, far->getRewardSprite());
    auto* opened = dynamic_cast<DailyActiveBoxInfoView*>(dialogs()->getCurrentDialog());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getTitleLabel()->getString(), "Box 3 not reached");
}

// Two shapes of reward are covered: type 7 carries a record with the goods id and amount, type 0
// carries the amount directly. Amounts are grouped by thousands, so 1500 reads "X1,500".
TEST_F(DailyScreensTest, TheBoxRowsShowEachRewardWithItsAmount) {
    // The goods row takes its name and icon from the tool map, so item 200 must be there before
    // the rows are built.
    HVRToolController::getInstance()->toolMap[200] =
        HVRToolInfo::create(achievements::dict({{"id", "200"}, {"name", "n_goods"}, {"icon", "goods_chest"}, {"type", "4"}}));
    load(json::array(), json::array({box(20, {{{"type", "7"}, {"value", {{"id", "200"}, {"num", "1500"}}}},
                                              {{"type", "0"}, {"value", "2500000"}}})}));
    DailyActiveBoxInfoView* contents = DailyActiveBoxInfoView::create("20", 1);
    ASSERT_EQ(contents->numberOfCellsInTableView(contents->getTable()), 2);
    auto* goods = dynamic_cast<BoxInfoCell*>(contents->getTable()->cellAtIndex(0));
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->getAmountLabel()->getString(), "X1,500");
    EXPECT_EQ(goods->getNameLabel()->getString(), "Chest");
    EXPECT_EQ(goods->getIconNode()->getChildrenCount(), 1u);
    auto* resource = dynamic_cast<BoxInfoCell*>(contents->getTable()->cellAtIndex(1));
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->getAmountLabel()->getString(), "X2,500,000");
    // A reward that is no record shows nothing and breaks nothing.
    BoxInfoCell* empty = BoxInfoCell::create(nullptr);
    EXPECT_EQ(empty->getAmountLabel()->getString(), "X0");
    // The tool map belongs to neither of the controllers the fixture purges, so the entry is taken
    // out here.
    HVRToolController::getInstance()->toolMap.erase(200);
}

// The unlock mark is spent by the first view that shows it. The sign-in section reads the same
// list for its height and must not use the mark up, or the animation would never be seen.
TEST_F(DailyScreensTest, TheViewTakesTheUnlockMarkOnceEvenAfterTheSignInCountedTheList) {
    // The files must be in place before the view builds the card that plays them.
    putUnlockFiles();
    load({{{"id", "d01"}, {"times", "3"}, {"totalTimes", "4"}}}, boxes({20}));
    // Raised after the load, from 10 to 12, which is exactly the level d07 asks for.
    mainLevel(12);
    daily()->setHasUnlockItem(true);
    EXPECT_EQ(AllianceSignCell::openHeight(1), 3 * 268 + 389) << "the sign-in dialog counts the list";
    ASSERT_TRUE(daily()->getHasUnlockItem()) << "counting leaves the mark";

    DailyActiveView* view = showView();
    EXPECT_FALSE(daily()->getHasUnlockItem()) << "the view took it";
    ASSERT_FALSE(view->getIds().empty());
    // While the mark is set, the new task goes ahead of the open ones; ordinarily it has its place
    // further down.
    EXPECT_EQ(view->getIds()[0], "d07") << "the task of the level just reached first";
    DailyActiveCell* unlocked = card(view, 0);
    EXPECT_TRUE(unlocked->getSpineNode()->isVisible());
    EXPECT_FALSE(unlocked->getLockNode()->isVisible());
    ASSERT_EQ(unlocked->getSpineNode()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<HVRDailyActiveNode*>(unlocked->getSpineNode()->getChildren()[0]), nullptr);
    EXPECT_FALSE(daily()->getItem("d07")->isNew) << "the card spends the mark";
    // Run past the end of the animation, after which the card hides the node.
    run(1.7f);
    EXPECT_FALSE(unlocked->getSpineNode()->isVisible()) << "the animation ended";

    view->removeFromParent();
    DailyActiveView* next = showView();
    // Task d07 is still open, but without the mark it loses the first place.
    EXPECT_NE(next->getIds()[0], "d07") << "the list after that carries no mark";
    EXPECT_FALSE(card(next, 0)->getSpineNode()->isVisible());
}

// Both tasks reach 2 of 2, worth 5 * 2 + 10 * 2 = 30 points. No particle files are put in place
// here, and the marks are gone after 1.2 seconds; with them, as in the next test, they last until
// the particles arrive.
TEST_F(DailyScreensTest, CompletedTasksAnimateOnceAndLoseTheirMark) {
    load(json::array(), boxes({20, 40}));
    for (const char* id : {"d01", "d02"})
        daily()->updateItemInfo(id, achievements::dict({{"times", "2"}, {"totalTimes", "2"}}), true);
    // The total is recomputed only on this call, so it follows the updates of the single tasks.
    daily()->updateActivePoint();
    ASSERT_TRUE(daily()->getItem("d01")->justCompleted);
    DailyActiveView* view = showView();
    EXPECT_EQ(view->getFlyStarts().size(), 2u) << "both cards fly";
    EXPECT_EQ(view->getIds()[0], "d01");
    EXPECT_TRUE(card(view, 0)->getCompleteNode()->isVisible());
    run(1.2f);
    EXPECT_FALSE(daily()->getItem("d01")->justCompleted);
    EXPECT_FALSE(daily()->getItem("d02")->justCompleted);
    // The day's end resets the counters and reloads the view.
    HVRGlobalData::shared()->setWorldTime(kNow + 3600, 0);
    run(1.1f);
    EXPECT_EQ(daily()->getActivePoints(), 0);
    EXPECT_FALSE(daily()->getItem("d01")->hasCom);
    EXPECT_FALSE(card(view, 0)->getCompleteNode()->isVisible());
    // The next reset moves on by one day of 86400 seconds.
    EXPECT_EQ(daily()->getTomorrowTime(), kNow + 3600 + 86400);
    // The reload rebuilt the bar: the bar, its head, the start, two boxes and the marker, once each.
    EXPECT_EQ(view->getScrollView()->getContainer()->getChildrenCount(), 6u);
    // The view must hold the marker of the rebuilt bar, not one left over from before the reload.
    EXPECT_EQ(view->getMarker()->getParent(), view->getScrollView()->getContainer());
}

// Checks the particles in two steps: at 1.1 seconds all are on their way and the completed marks
// still stand; three seconds later the particles are gone and the marks with them.
TEST_F(DailyScreensTest, ThePointsFlyFromEveryCompletedCardToTheBarsHeadOnce) {
    particlefiles::writeEffects(writableDir, {"Collection_expF_1", "Collection_expF_2", "Collection_expF_3",
                                              "Collection_expF_4", "Loading_1"});
    // Called after the effect files are written, so that they can be found.
    HVRParticleController::initParticle();
    load(json::array(), boxes({20, 40}));
    for (const char* id : {"d01", "d02"})
        daily()->updateItemInfo(id, achievements::dict({{"times", "2"}, {"totalTimes", "2"}}), true);
    daily()->updateActivePoint();
    DailyActiveView* view = showView();
    EXPECT_EQ(view->getHeadNode()->getChildrenCount(), 1u) << "the head's glow";
    run(1.1f);
    Node* flying = view->getParticleNode();
    // The count would be 16 if the flight were started a second time.
    ASSERT_EQ(flying->getChildrenCount(), 8u) << "four from each of the two cards, once";
    std::vector<ParticleSystem::PositionType> kinds;
    for (size_t i = 0; i < 4; ++i)
        if (auto* particle = dynamic_cast<ParticleSystem*>(flying->getChildren()[i])) kinds.push_back(particle->getPositionType());
    // The third of each card's four effects moves relative to its parent, the others as a group;
    // the order of creation is part of the check.
    EXPECT_EQ(kinds, (std::vector<ParticleSystem::PositionType>{
                         ParticleSystem::PositionType::GROUPED, ParticleSystem::PositionType::GROUPED,
                         ParticleSystem::PositionType::RELATIVE, ParticleSystem::PositionType::GROUPED}));
    EXPECT_TRUE(daily()->getItem("d01")->justCompleted) << "until the last particle arrives";
    run(3);
    EXPECT_EQ(flying->getChildrenCount(), 0u);
    EXPECT_FALSE(daily()->getItem("d01")->justCompleted);
    EXPECT_FALSE(daily()->getItem("d02")->justCompleted);
    EXPECT_EQ(view->getIds().size(), 8u) << "a fresh list; the cards stay";
}

// Covers the view before any data has come: it shows a waiting node, and only an open feature asks
// the server, once per view.
TEST_F(DailyScreensTest, WithoutTheDaysDataTheViewWaitsAndAClosedFeatureAsksNothing) {
    struct Case {
        int flag;
        size_t requests;
    } cases[] = {{0, 0}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        // Each case needs a controller that has loaded nothing; the new one has no flag yet, so it
        // is set again.
        HVRDailyActiveController::purge();
        daily()->setDailyActiveOpenFlag(c.flag);
        const size_t before = queuedCount("daily.quest.ls");
        DailyActiveView* view = showView();
        EXPECT_EQ(queuedCount("daily.quest.ls") - before, c.requests);
        EXPECT_NE(view->getWaitView(), nullptr);
        // The timer runs here without a loaded day; treating that as a finished day would reset
        // and reload, and the waiting node would be gone.
        run(2);
        EXPECT_NE(view->getWaitView(), nullptr) << "no reset before the day is loaded";
        view->removeFromParent();
    }
    // The controller of the last case is still in use: open, but without data. Here the view
    // exists before the load, the reverse of the other tests, so only the notice sent by init can
    // fill it.
    DailyActiveView* view = showView();
    load(json::array(), boxes({20}));
    EXPECT_EQ(view->getWaitView(), nullptr) << "the load's notice reloads the view";
    EXPECT_EQ(view->getIds().size(), 8u);
}

// The badge is hidden for 0 and also for a negative count, and going back to 0 clears the old
// number, not just the badge.
TEST_F(DailyScreensTest, TheIconShowsTheBadgeFromOne) {
    IconDailyActivities* icon = IconDailyActivities::create();
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->getBadge()->isVisible());
    icon->setValue(3);
    EXPECT_TRUE(icon->getBadge()->isVisible());
    EXPECT_EQ(icon->getNumberLabel()->getString(), "3");
    icon->setValue(0);
    EXPECT_FALSE(icon->getBadge()->isVisible());
    EXPECT_EQ(icon->getNumberLabel()->getString(), "");
    icon->setValue(-2);
    EXPECT_FALSE(icon->getBadge()->isVisible());
}

}  // namespace
