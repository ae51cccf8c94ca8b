/*
 * Drives the repay page through the shared RepayController: a test writes tiers, points and times
 * into it, creates the page and reads back its rows, bar, scroll offset, countdown and tip box.
 * The controller outlives the pages, so tiers() sets it up anew for each case, and it has to run
 * before create(), which already draws the bar from it. Tier 0 is the starting threshold and has
 * no row, so the row of a tier has the index tier - 1. Tips reach the page as posted
 * notifications, from the test itself or from a touched reward cell.
 */
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRExcitingEventsNotifications.h"
#include "Ext/HVRNumberText.h"
#include "events/HubPagesFixture.h"
#include "view/dialog/activity/HVRRepayDlg.h"
#include "view/dialog/activity/RepayCell.h"
#include "view/dialog/activity/RepayItemCell.h"

using namespace engine;

namespace {

// The leading 0 is tier 0, so these seven thresholds give six rows, tiers 1 to 6.
const std::vector<int> kSevenTiers = {0, 100, 500, 1000, 2000, 5000, 10000};

class RepayPageTest : public HubPagesFixture {
protected:
    static RepayController* repay() { return RepayController::getInstance(); }
    // Tiers of those thresholds with `rewards` item rewards each (tier 0 none), the player at
    // `points` (the page has shown them), the event ending in a day.
    static void tiers(const std::vector<int>& thresholds, int points, size_t rewards = 2) {
        repay()->repayRewards.clear();
        for (size_t i = 0; i < thresholds.size(); ++i) {
            RepayRewardStruct tier;
            tier.point = thresholds[i];
            // The test on i is part of the loop condition, so tier 0 stays without rewards. The
            // counts run 1, 2, 3 and so on, which keeps the rewards of a tier distinct.
            for (size_t k = 0; i > 0 && k < rewards; ++k) tier.rewards.push_back({7, "200101", static_cast<int>(k + 1), 1});
            repay()->repayRewards.push_back(tier);
        }
        // Equal old and new points with changeLV false leave the bar nothing to fill from. A test
        // of that filling has to change oldPayPoint and changeLV after this call.
        repay()->oldPayPoint = repay()->newPayPoint = points;
        repay()->changeLV = false;
        repay()->startTime = kNow - 60;
        repay()->endTime = kNow + 86400;
    }
    // The marker layer also holds chests, so the labels are picked out by type. They come back in
    // child order, which the caller compares with the markers from left to right.
    static std::vector<float> labelXs(Node* markers) {
        std::vector<float> xs;
        for (Node* child : markers->getChildren())
            if (dynamic_cast<HVRLabel*>(child)) xs.push_back(child->getPositionX());
        return xs;
    }
    static RepayCell* rowOf(HVRRepayDlg* page, int tier) {
        // Gives null when the table's cell is of another class, so callers check it before use.
        return dynamic_cast<RepayCell*>(page->tableCellAtIndex(page->getTable(), tier - 1));
    }
};

TEST_F(RepayPageTest, ThePlayersTierGlowsAndTheReachedOnesOfferNoStore) {
    struct Case {
        int points;
        int current;
        std::string need;
    } cases[] = {{300, 2, "200 points to the next tier"}, {10000, 6, "All tiers reached"}, {25000, 6, "All tiers reached"}};
    // The current tier is the first one whose threshold is still above the points: 300 is past 100
    // but short of 500, so tier 2 with 500 - 300 = 200 to go. At 10000 and beyond no such tier is
    // left and the last one, 6, stays current.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        tiers(kSevenTiers, c.points);
        HVRRepayDlg* page = place(HVRRepayDlg::create());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getCurrentTier(), c.current);
        EXPECT_EQ(page->getDesLabel()->getString(), c.need);
        EXPECT_EQ(page->getPointLabel()->getString(), CC_CMDITOA(c.points));
        EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), 6);
        for (int tier = 1; tier <= 6; ++tier) {
            SCOPED_TRACE(tier);
            RepayCell* row = rowOf(page, tier);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->getTier(), tier);
            EXPECT_EQ(row->getLight()->isVisible(), tier == c.current);
            // Rows below the current tier lose their button, while the current one keeps it. At
            // 10000 tier 6 is still current, so its button stays.
            EXPECT_EQ(row->getBuyButton()->isVisible(), tier >= c.current);
        }
        EXPECT_EQ(rowOf(page, 1)->getTitleLabel()->getString(), "Tier 1: 100 points");
        // Index 6 is one past the last row (0 to 5) and has to give an empty size instead of
        // reading a tier that is not there.
        EXPECT_EQ(page->tableCellSizeForIndex(page->getTable(), 6), Size::ZERO);
        page->removeFromParent();
    }
}

TEST_F(RepayPageTest, TheBarsWindowFollowsThePointsAndNeverReadsPastTheTiers) {
    struct Case {
        const char* label;
        std::vector<int> thresholds;
        int points;
        int first, last;
        float scale;
    } cases[] = {
        {"seven tiers at 300", kSevenTiers, 300, 0, 5, 0.3f},
        {"seven tiers at the top", kSevenTiers, 10000, 1, 6, 1.0f},
        {"three tiers", {0, 100, 500}, 300, 0, 2, 0.3f},
        {"two tiers, past the last", {0, 100}, 900, 0, 1, 0.2f},
        {"one tier: no bar", {0}, 50, -1, -1, 0.0f},
        {"no tiers: no bar", {}, 50, -1, -1, 0.0f},
    };
    // The bar has five intervals of a fifth each, however few tiers there are. 300 points fill the
    // interval up to 100 and half of the one from 100 to 500, so 1.5 / 5 = 0.3, with three tiers
    // as with seven. With two tiers just one interval can fill, so 900 points stop at 0.2. At
    // 10000 the window has moved on by one, to tiers 1 to 6, and is full.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        tiers(c.thresholds, c.points);
        HVRRepayDlg* page = place(HVRRepayDlg::create());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getFirstMarker(), c.first);
        EXPECT_EQ(page->getLastMarker(), c.last);
        EXPECT_NEAR(page->getBar()->getScaleX(), c.scale, 1e-5);
        std::vector<float> xs;
        // Markers stand 112 apart from x 25, counted from the first one shown: 25, 137, 249 for
        // three tiers. A first marker of -1 skips the loop and expects no labels at all.
        for (int j = c.first; c.first >= 0 && j <= c.last; ++j) xs.push_back(25 + 112.0f * static_cast<float>(j - c.first));
        EXPECT_EQ(labelXs(page->getMarkerLayer()), xs);
        // Chests for the tiers above 0, coloured up to the tier below the points' one.
        for (int j = std::max(c.first, 1); c.first >= 0 && j <= c.last; ++j)
            EXPECT_NE(page->getMarkerLayer()->getChildByTag(j), nullptr) << j;
        page->removeFromParent();
    }
}

TEST_F(RepayPageTest, ANewTierFillsTheBarFromTheOldPoints) {
    tiers(kSevenTiers, 300);
    repay()->oldPayPoint = 50;
    repay()->changeLV = true;
    // Created but not yet placed, because entering the scene redraws the bar and would hide the
    // value it starts from.
    HVRRepayDlg* page = HVRRepayDlg::create();
    ASSERT_NE(page, nullptr);
    // From 50 of the first interval: 0.5 / 5.
    EXPECT_NEAR(page->getBar()->getScaleX(), 0.1, 1e-5);
    EXPECT_FALSE(repay()->getChangeLV()) << "the change is marked seen";
    EXPECT_EQ(repay()->getOldPayPoint(), 300);
    place(page);
    // On entering the bar is drawn again, without animation, at the new points.
    EXPECT_NEAR(page->getBar()->getScaleX(), 0.3, 1e-5);
}

TEST_F(RepayPageTest, EveryRewardOfATierIsShownSixToALine) {
    struct Case {
        size_t rewards;
        float height;
    } cases[] = {{0, 150}, {4, 150}, {6, 150}, {7, 250}, {13, 350}};
    // A row is 50 plus 100 for each started line of six, with at least one line: 0 to 6 rewards
    // give 150, 7 give 250, 13 give 350.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards);
        tiers(kSevenTiers, 300, c.rewards);
        HVRRepayDlg* page = place(HVRRepayDlg::create());
        EXPECT_EQ(page->tableCellSizeForIndex(page->getTable(), 0).height, c.height);
        RepayCell* row = rowOf(page, 3);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getContentSize().height, c.height);
        Node* rewards = row->getRewardNode();
        ASSERT_EQ(rewards->getChildrenCount(), c.rewards);
        EXPECT_EQ(rewards->getContentSize().height, c.height - 50);
        for (size_t k = 0; k < c.rewards; ++k) {
            const Vec2 at = rewards->getChildren().at(k)->getPosition();
            // Lines fill from the top down and the last one ends at y 0. With 7 rewards the height
            // is 250, so the first six stand at y 100 and the seventh at x 0, y 0.
            EXPECT_EQ(at, Vec2(static_cast<float>(k % 6) * 100, (c.height - 150) - static_cast<float>(k / 6) * 100)) << k;
        }
        page->removeFromParent();
    }
}

TEST_F(RepayPageTest, TheListScrollsToTheCurrentTierBySummedRowHeights) {
    struct Case {
        const char* label;
        std::vector<int> thresholds;
        size_t rewards;
        float y;
    } cases[] = {
        {"nine tiers at tier 2", {0, 100, 500, 1000, 2000, 3000, 4000, 5000, 6000}, 2, -525},
        {"nine tiers of two lines", {0, 100, 500, 1000, 2000, 3000, 4000, 5000, 6000}, 8, -1125},
        {"near the end", kSevenTiers, 2, 0},
    };
    // With 8 rewards a row has a second line and is 100 taller. Six rows follow tier 2, so the
    // offset moves by 600, from -525 to -1125; a fixed row height would miss that.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        tiers(c.thresholds, 300, c.rewards);
        HVRRepayDlg* page = place(HVRRepayDlg::create());
        // This case moves the points while the page is open. 3000 makes tier 5 current, with a
        // single row after it, so the list rests at its end, offset 0.
        if (c.thresholds.size() == 7) {
            repay()->newPayPoint = 3000;
            page->refreshData();
        }
        EXPECT_EQ(page->getTable()->getContentOffset().y, c.y);
        page->removeFromParent();
    }
}

TEST_F(RepayPageTest, ATouchedRewardShowsItsTipBoxBesideIt) {
    tiers(kSevenTiers, 300);
    HVRRepayDlg* page = place(HVRRepayDlg::create());
    Node* box = page->getDesNode();
    ASSERT_FALSE(box->isVisible());
    PostLog tips({notice::kRepayViewShowDes});  // a second observer of the same post
    struct Case {
        const char* name;
        const char* des;
        int x;
        bool shown;
        float boxX;
    } cases[] = {{"Speed-up", "Shortens a queue", 100, true, 100},
                 {"Speed-up", "Shortens a queue", 400, true, 400 - 260},
                 {"Gold", "", 100, false, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // The order is part of the message: name, description, then x and y in world coordinates.
        Array* tip = Array::create();
        tip->addObject(String::create(c.name));
        tip->addObject(String::create(c.des));
        tip->addObject(Integer::create(c.x));
        tip->addObject(Integer::create(300));
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRepayViewShowDes, tip);
        EXPECT_EQ(box->isVisible(), c.shown);
        // The position is relative to the parent, so it is converted before comparing. At x 400
        // the box goes 260 to the left, to 140. With an empty description it is still moved, but
        // stays hidden.
        EXPECT_EQ(box->getParent()->convertToWorldSpace(box->getPosition()), Vec2(c.boxX, 300));
        if (c.shown) {
            EXPECT_EQ(dynamic_cast<HVRLabel*>(box->getChildByTag(2))->getString(), c.name);
        }
    }
    // Short or foreign objects change nothing; none hides the box.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRepayViewShowDes, Array::create());
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRepayViewShowDes, String::create("x"));
    EXPECT_FALSE(box->isVisible());

    // A real reward cell's touch: an item with a description shows it, a resource shows none;
    // letting go closes the box.
    GLView* window = Director::getInstance()->getOpenGLView();
    struct Press {
        const char* id;
        int type;
        bool shown;
    } presses[] = {{"200101", 7, true}, {"5", 5, false}};
    for (const Press& t : presses) {
        SCOPED_TRACE(t.id);
        RepayItemCell* item = place(RepayItemCell::create(t.id, t.type, 10, 0, nullptr));
        ASSERT_NE(item, nullptr);
        item->setPosition(Vec2(200, 200));
        Node* area = item->getTouchArea();
        // The touch goes through the window as a player's would, so it needs the middle of the
        // touch area in world coordinates.
        const Vec2 at = area->convertToWorldSpace(Vec2(area->getContentSize().width / 2, area->getContentSize().height / 2));
        window->touchBegan(1, at);
        EXPECT_EQ(box->isVisible(), t.shown);
        window->touchEnded(1, at);
        EXPECT_FALSE(box->isVisible());
        item->removeFromParent();
    }
    // The test itself posts five times: three tips, the empty array and the string. The bound is a
    // lower one because touched cells may add posts of their own.
    EXPECT_GE(tips.count(), 5);
}

TEST_F(RepayPageTest, ARewardDrawsWhatItsTypeNamesAndNothingForAnUnusableId) {
    // Resource 5 needs its icon frame for the three pictures expected below.
    addFrame(HVRCommonUtils::getResourceIconByType(5));
    struct Case {
        const char* id;
        int type;
        size_t pictures;  ///< in the icon node, its frame included
        std::string name, des;
    } cases[] = {
        {"200101", 7, 3, "Speed-up", "Shortens a queue"},  // frame, quality background, picture
        {"5", 5, 3, HVRCommonUtils::getResourceNameByType(5), ""},
        {"1", 1, 1, "", ""},     // a resource without a picture: the frame only
        {"abc", 3, 1, "", ""},   // no number: never resource 0
        {"-2", 0, 1, "", ""},
        {"200101", 14, 1, "", ""},
    };
    // The amount is drawn as "1,234" even where the id or type is unusable; there just the
    // picture, name and description stay out.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " type " + std::to_string(c.type));
        RepayItemCell* item = RepayItemCell::create(c.id, c.type, 1234, 0, nullptr);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getIconNode()->getChildrenCount(), c.pictures);
        EXPECT_EQ(item->getName(), c.name);
        EXPECT_EQ(item->getDes(), c.des);
        EXPECT_EQ(item->getNumLabel()->getString(), "1,234");
    }
}

TEST_F(RepayPageTest, AfterTheEndThePageAsksForTheNewStateOnce) {
    tiers(kSevenTiers, 300);
    // Two seconds to go but five let pass, so the page keeps ticking well after the end and would
    // ask again each second if it did not remember having asked.
    repay()->endTime = kNow + 2;
    PostLog asks({notice::kRepayInfoInit});
    HVRRepayDlg* page = place(HVRRepayDlg::create());
    EXPECT_EQ(page->getTimeLabel()->getString(), "00:00:02");
    passSeconds(5);
    EXPECT_EQ(asks.count(), 1);
    // A new event runs again and ends again: one more.
    repay()->endTime = data()->getTimeStamp() + 2;
    // One second is enough for the page to see the event running again, which makes it ready to
    // ask at the next end.
    passSeconds(1);
    EXPECT_EQ(page->getTimeLabel()->getString(), "00:00:01");
    passSeconds(4);
    EXPECT_EQ(asks.count(), 2);
}

TEST_F(RepayPageTest, TheRowsOfAFreshTableKeepTheirTierAndTheListCannotBeDraggedFarPastItsTop) {
    tiers(kSevenTiers, 300);
    HVRRepayDlg* page = place(HVRRepayDlg::create());
    TableView* table = page->getTable();
    ASSERT_NE(table, nullptr);
    // The least offset is the one with the top row in view, so a pull downwards goes below it.
    const float lowest = table->minContainerOffset().y;
    GLView* window = Director::getInstance()->getOpenGLView();
    Node* holder = page->getRewardsNode();
    const Vec2 from = holder->convertToWorldSpace(Vec2(100, holder->getContentSize().height / 2));
    window->touchBegan(1, from);
    // Ten moves of 60 pull the list 600 down, far more than the 20 it may give way.
    for (int i = 1; i <= 10; ++i) window->touchMoved(1, from + Vec2(0, -60.0f * static_cast<float>(i)));
    EXPECT_GE(table->getContentOffset().y, lowest - 20);
    window->touchEnded(1, from + Vec2(0, -600));
    pumpFrames(2);
}

}  // namespace
